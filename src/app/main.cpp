/*
 * Parses the arguments into options, then either prints the usage and returns or hands the options
 * to RunGame, whose result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

namespace {

constexpr int EXIT_USAGE = 2;

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const rootmire::CommandLineResult parsed = rootmire::ParseCommandLine(arguments);
  if (!parsed.ok()) {
    std::cerr << "rootmire: " << parsed.error << "\n\n" << rootmire::CommandLineUsage();
    return EXIT_USAGE;
  }
  if (parsed.options.help) {
    std::cout << rootmire::CommandLineUsage();
    return 0;
  }
  return rootmire::RunGame(parsed.options);
}
