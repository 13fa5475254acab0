#pragma once

namespace rootmire {

struct CommandLineOptions;

// Runs the game as the command line asks: picks the backend, opens the data folder and the
// store, seeds the random numbers, loads the first scene and runs frames until the window closes
// or the frame count is reached, then saves. Answers the process's exit code.
int RunGame(const CommandLineOptions& options);

}  // namespace rootmire
