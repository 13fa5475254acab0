#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

// What the shop's and the achievements' screens do to the parts of their scenes. A scene may
// leave any part out: every helper skips a missing one.
namespace Parts {

using Sprites = std::vector<std::shared_ptr<engine::ui::Sprite>>;

void Show(engine::GameObject* object, bool value);
// Shows or hides the object the component is on.
void Show(const engine::Component* part, bool value);
void SetText(engine::ui::Text* text, std::string_view value);
// The sprite at index of a scene's list; null, with a warning naming owner, outside the list.
std::shared_ptr<engine::ui::Sprite> SpriteAt(const Sprites& sprites, int index, std::string_view owner);
void SetSprite(engine::ui::Image* image, std::shared_ptr<engine::ui::Sprite> sprite);

}  // namespace Parts

}  // namespace rootmire
