#include "data/ShelfRecords.h"

#include <utility>

#include "data/LevelLine.h"

namespace rootmire {

ShelfPosition::ShelfPosition(int x_, int y_, int width_) : x(x_), y(y_), width(width_) {}

std::optional<ShelfPosition> ShelfPosition::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<ShelfPosition>(line, error, [](LevelLine& tokens) {
    ShelfPosition shelf;
    shelf.x = tokens.Int(0, shelf.x);
    shelf.y = tokens.Int(1, shelf.y);
    shelf.width = tokens.Int(2, shelf.width);
    return shelf;
  });
}

std::string ShelfPosition::ToString() const {
  return LevelLine::Join({LevelLine::FormatInt(x), LevelLine::FormatInt(y), LevelLine::FormatInt(width)});
}

ShelfStuff::ShelfStuff(float x_, float y_, std::string name_, float scale_, bool flip_)
    : x(x_), y(y_), name(std::move(name_)), scale(scale_), flip(flip_) {}

std::optional<ShelfStuff> ShelfStuff::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<ShelfStuff>(line, error, [](LevelLine& tokens) {
    ShelfStuff stuff;
    stuff.name = tokens.Token(0);
    stuff.x = tokens.Float(1, stuff.x);
    stuff.y = tokens.Float(2, stuff.y);
    stuff.scale = tokens.Float(3, stuff.scale);
    stuff.flip = tokens.Flag(4, stuff.flip);
    return stuff;
  });
}

std::string ShelfStuff::ToString() const {
  return LevelLine::Join({name, LevelLine::FormatFloat(x), LevelLine::FormatFloat(y),
                          LevelLine::FormatFloat(scale), LevelLine::FormatFlag(flip)});
}

}  // namespace rootmire
