/*
 * Builds small developer readouts out of ordinary interface objects: a canvas, boxes with a
 * caption, and plain labels. Canvas comes first, as its rectangle is the parent the other two
 * need; both place themselves through FromTopLeft and get their text from Caption.
 */
#include "engine/uikit/DeveloperGui.h"

#include "engine/GameObject.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"

namespace engine::ui::DeveloperGui {

namespace {

constexpr Color BOX_COLOR = Color::Hex(0x333333, 0.8f);

RectTransform* FromTopLeft(RectTransform* canvas, const std::string& name, Vector2 at, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, canvas);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  // Anchors and pivot are all the upper-left corner and y grows upwards, so y is negated: at (10,
  // 20) becomes (10, -20).
  rect->SetAnchoredPosition({at.x, -at.y});
  return rect;
}

Text* Caption(RectTransform* rect, int fontSize, TEXT_ANCHOR alignment) {
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  // Without this the label could take the hit meant for the box behind it.
  text->raycastTarget = false;
  return text;
}

}  // namespace

RectTransform* Canvas(const std::string& name, int sortingOrder) {
  RectTransform* root = RectTransform::Create(name, nullptr);
  // The qualifier is needed because inside this namespace Canvas names the function.
  root->gameObject()->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
  return root;
}

Text* Button(RectTransform* canvas, const std::string& name, Vector2 at, Vector2 size, int fontSize) {
  RectTransform* box = FromTopLeft(canvas, name, at, size);
  box->gameObject()->AddComponent<Image>()->SetColor(BOX_COLOR);
  RectTransform* label = RectTransform::Create("Label", box);
  // Anchors at opposite corners with a zero size delta make the label fill the box.
  label->SetAnchors({0, 0}, {1, 1});
  label->SetSizeDelta({});
  return Caption(label, fontSize, TEXT_ANCHOR::MIDDLE_CENTER);
}

Text* Label(RectTransform* canvas, const std::string& name, Vector2 at, Vector2 size, int fontSize) {
  return Caption(FromTopLeft(canvas, name, at, size), fontSize, TEXT_ANCHOR::UPPER_LEFT);
}

}  // namespace engine::ui::DeveloperGui
