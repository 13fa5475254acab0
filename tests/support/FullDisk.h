#pragma once

#include <cstddef>
#include <functional>

namespace rootmire::test {

// In this process, no file may grow past bytes from now on, as on a disk that fills up: a write
// past it fails (instead of ending the process). Safe between fork and exec.
void LimitFileSizes(std::size_t bytes);

// Runs check in a child process whose files may grow to bytes at most; answers what check
// answered (false when the child did not end by itself).
bool OnAFullDisk(std::size_t bytes, const std::function<bool()>& check);

}  // namespace rootmire::test
