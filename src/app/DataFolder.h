#pragma once

#include <string>

namespace rootmire {

// The folder of the saved game, the statistics and the log: the one given, else
// $XDG_DATA_HOME/rootmire, else ~/.local/share/rootmire. Created when missing; empty, with a log
// line, when it cannot be.
std::string PrepareDataFolder(const std::string& given);

}  // namespace rootmire
