// The build's icon painter: paints the game's icon with the game's own art code and writes it as a
// PNG, for the install to put among the desktop's icons. PaintIcon SIZE FILE
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "assets/MenuArt.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "engine/backend/ImageFile.h"

namespace {

constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 1024;
constexpr int EXIT_USAGE = 2;

}  // namespace

int main(int argc, char** argv) {
  const auto size = argc == 3 ? engine::text::ParseInt(argv[1]) : std::nullopt;
  if (!size || *size < MIN_SIZE || *size > MAX_SIZE) {
    std::cerr << "Usage: PaintIcon SIZE FILE (SIZE from " << MIN_SIZE << " to " << MAX_SIZE << ")\n";
    return EXIT_USAGE;
  }
  const std::shared_ptr<engine::Texture> icon = rootmire::MenuArt::GameIcon(*size);
  return icon && engine::SavePng(*icon, argv[2]) ? 0 : 1;
}
