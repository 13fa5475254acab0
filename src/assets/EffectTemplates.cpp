#include "assets/EffectTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "battle/ComicsText.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector3;

// Indexed by COMICS_TEXT.
const std::array<const char*, 15> WORDS{"KABOOM!", "GODLIKE!", "SMASHED!", "CLINK!",  "POW!",
                                        "FLASH!",  "FREEZE!",  "STUN!",    "POISON!", "+SEEDS",
                                        "+ROCKS",  "+SILVER",  "+GOLD",    "ATTACK!", "ALL!"};
constexpr Color WORD_FILL = Color::Hex(0xFFE14A);
constexpr Color WORD_OUTLINE = Color::Hex(0x7A1410);
// The word's em height before the word's own scaling: about half a cell on screen.
constexpr float WORD_SIZE = 1;
// The word is squeezed to half its width by its placement; its text undoes that.
constexpr Vector3 WORD_STRETCH{2, 1, 1};
constexpr float OUTLINE_OFFSET = 0.04f;
constexpr float OUTLINE_DEPTH = 0.01f;  // just behind the fill
constexpr std::array<std::pair<float, float>, 8> OUTLINE_DIRECTIONS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};

engine::TextMesh* WordText(const char* name, engine::Transform* parent, Vector3 position, Color color) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  auto* text = object->AddComponent<engine::TextMesh>();
  text->characterSize = WORD_SIZE;
  text->anchor = engine::TEXT_ANCHOR::MIDDLE_CENTER;
  text->alignment = engine::TEXT_ALIGNMENT::CENTER;
  text->color = color;
  return text;
}

// Pops in past full size, settles, rises a little and shrinks away at the end. Every channel
// is keyed to the end, since the word adds its placement on top of this pose each frame.
std::shared_ptr<engine::AnimationClip> PopClip() {
  auto clip = std::make_shared<engine::AnimationClip>("comics", EffectTemplates::POP_LENGTH,
                                                      engine::WrapMode::CLAMP_FOREVER);
  clip->AddCurve("", engine::CurveProperty::LOCAL_SCALE)
      .Key(0, Vector3{0.2f, 0.2f, 1})
      .Key(0.12f, Vector3{1.25f, 1.25f, 1})
      .Key(0.2f, Vector3{1, 1, 1})
      .Key(0.85f, Vector3{1, 1, 1})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0, 1});
  clip->AddCurve("", engine::CurveProperty::LOCAL_POSITION)
      .Key(0, Vector3{0, 0, 0})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0.3f, 0});
  clip->AddCurve("", engine::CurveProperty::LOCAL_EULER_ANGLES)
      .Key(0, Vector3{0, 0, -6})
      .Key(0.2f, Vector3{0, 0, 0})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0, 0});
  return clip;
}

ComicsText* ComicsPrototype(engine::Transform* holder) {
  engine::GameObject* object = engine::GameObject::Create("ComicsText", holder);
  object->SetActive(false);
  auto* animation = object->AddComponent<engine::Animation>();
  animation->AddClip(PopClip());
  animation->clip = "comics";
  engine::Transform* body = engine::GameObject::Create("Word", object->transform())->transform();
  body->SetLocalScale(WORD_STRETCH);
  auto* word = object->AddComponent<ComicsText>();
  for (const auto& [x, y] : OUTLINE_DIRECTIONS)
    word->outlines.emplace_back(
        WordText("Outline", body, {x * OUTLINE_OFFSET, y * OUTLINE_OFFSET, OUTLINE_DEPTH}, WORD_OUTLINE));
  word->spriteRenderer = WordText("Fill", body, {0, 0, 0}, WORD_FILL);
  word->sprites.assign(WORDS.begin(), WORDS.end());
  return word;
}

}  // namespace

void EffectTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  templates.comicsTextTemplate = ComicsPrototype(holder);
}

}  // namespace rootmire
