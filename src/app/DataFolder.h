#pragma once

#include <string>

namespace rootmire {

// The folder of the saved game, the statistics and the log: the one given, else
// $XDG_DATA_HOME/rootmire, else ~/.local/share/rootmire. Created private (0700) when missing, and
// the default folder made private when it exists; empty, with a log line, when it cannot be made.
std::string PrepareDataFolder(const std::string& given);

}  // namespace rootmire
