#pragma once

#include <optional>

namespace engine {
class Component;
}
namespace engine::ui {
class RectTransform;
}

namespace rootmire {

// The rows of a scrolled list laid out from the top of its content, one under the other with a
// gap, as the shop's tabs and the achievements list fold and unfold them. Rows that are not shown
// take no room; the content grows to hold the rest.
class SlotStack {
 public:
  static constexpr float GAP = 8;

  explicit SlotStack(engine::ui::RectTransform* content) : _content(content) {}

  // The row goes under the previous ones at (0, -y), given height first when there is one (its
  // width follows its anchors). Nothing for a row not active in the hierarchy.
  void Add(const engine::Component* row, std::optional<float> height = {});
  // The content becomes as high as the rows with a gap under the last.
  void Finish() const;

  // The slot a fold button selects: -1 (all folded) when it is the selected one, else index.
  static int Toggle(int selected, int index) { return index == selected ? -1 : index; }

 private:
  engine::ui::RectTransform* _content;
  float _y = 0;
};

}  // namespace rootmire
