// The player's store opened on a damaged file. The input is either a whole file (it starts with
// SQLite's header) or patches to a sound store made at start: each patch is a two-byte offset, a
// length byte and that many bytes written there. Whatever the file holds, the store:
// - opens it as it is, and then a store it saved opens again with the same values; or
// - leaves it exactly as it is and says why; or
// - moves it aside whole and starts an empty store.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr std::string_view SQLITE_HEADER{"SQLite format 3\0", 16};
constexpr std::size_t PATCH_HEAD = 3;  // offset high, offset low, length

// In memory where the system offers a folder there: every save waits for the disk otherwise.
const fs::path& Folder() {
  static const fs::path base =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  static const fs::path folder = base / ("rootmire-fuzz-store-" + std::to_string(getpid()));
  return folder;
}

std::string StorePath() {
  return (Folder() / "prefs.db").string();
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A store of every value type, over a few pages, as the game saves it.
std::string SoundStore() {
  fs::remove_all(Folder());
  Prefs::Open(StorePath());
  Prefs::SetInt("coins", 12345);
  Prefs::SetFloat("ap_tovrek_ach_x_p", 66.5f);
  Prefs::SetString("Discount", "COINS;COINS,POT;198000000000;False;False");
  for (int i = 0; i < 60; ++i) Prefs::SetString("points_" + std::to_string(i), std::string(40, 'p'));
  Prefs::Save();
  Prefs::Close();
  return ReadBytes(StorePath());
}

std::string Damaged(std::string_view input) {
  static const std::string sound = SoundStore();
  if (input.starts_with(SQLITE_HEADER)) return std::string(input);
  std::string file = sound;
  for (std::size_t at = 0; at + PATCH_HEAD <= input.size();) {
    const std::size_t offset =
        (static_cast<unsigned char>(input[at]) << 8 | static_cast<unsigned char>(input[at + 1])) %
        file.size();
    const std::size_t length = static_cast<unsigned char>(input[at + 2]);
    const std::string_view bytes = input.substr(at + PATCH_HEAD, length);
    file.replace(offset, std::min(bytes.size(), file.size() - offset), bytes);
    at += PATCH_HEAD + bytes.size();
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rootmire::fuzz::QuietLog();
  const std::string file = Damaged(std::string_view(reinterpret_cast<const char*>(data), size));
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  WriteBytes(StorePath(), file);

  if (Prefs::Open(StorePath())) {
    const Prefs::Values values = Prefs::All();
    if (Prefs::Save()) {
      Prefs::Close();
      rootmire::fuzz::Check(Prefs::Open(StorePath()), "a store it saved opens again", file);
      rootmire::fuzz::Check(Prefs::All() == values, "a store it saved holds the same values", file);
    }
  } else if (!Prefs::OpenFailure().empty()) {
    rootmire::fuzz::Check(Prefs::LastMovedAside().empty(), "a file it may not use is not moved", file);
    rootmire::fuzz::Check(ReadBytes(StorePath()) == file, "a file it may not use is left as it is", file);
  } else {
    rootmire::fuzz::Check(ReadBytes(Prefs::LastMovedAside()) == file, "a damaged file is moved aside whole",
                          file);
  }
  Prefs::Close();
  return 0;
}
