/*
 * Copies the template into a new comic word, poses it each frame and settles which of two words
 * from one frame survives. Appearance sets the copy's type first, because both the picture and the
 * same-frame rule read it. The static _prev carries the rule from one call to the next.
 */
#include "battle/ComicsText.h"

#include <cstddef>
#include <string>

#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/SpriteRenderer.h"

namespace rootmire {

ComicsText* ComicsText::Appearance(engine::Vector2 position, COMICS_TEXT type, float rotation) {
  const engine::Ref<ComicsText> original = TemplateRegistry::comicsTextTemplate();
  const int index = static_cast<int>(type);
  // UNKNOWN is -1, so the sign test has to precede the unsigned cast.
  if (!original || index < 0 || static_cast<std::size_t>(index) >= original->sprites.size()) {
    engine::LogWarning("ComicsText: no word " + std::to_string(index));
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), Enemies::GetTransform());
  copy->transform()->SetPosition({position.x, position.y, DEPTH});
  auto* word = copy->GetComponent<ComicsText>();
  // Read back after SetPosition to get the place relative to the parent, the space LateUpdate adds
  // it in.
  word->_position = copy->transform()->localPosition();
  word->_rotation = rotation;
  word->type = type;
  word->ShowWord();
  copy->SetActive(true);
  engine::Destroy(copy, LIFETIME);
  ApplySameFrameRule(word);
  return word;
}

bool ComicsText::IsHitWord(COMICS_TEXT word) {
  return word == COMICS_TEXT::SMASHED || word == COMICS_TEXT::GODLIKE || word == COMICS_TEXT::CLINK ||
         word == COMICS_TEXT::POW;
}

void ComicsText::ApplySameFrameRule(ComicsText* word) {
  // KABOOM then POW in one frame removes the KABOOM and remembers POW; POW then KABOOM removes the
  // newcomer and POW stays remembered.
  if (_prev && _prevFrameCount >= engine::Time::frameCount) {
    const COMICS_TEXT p = _prev->type;
    if (p == COMICS_TEXT::KABOOM && IsHitWord(word->type)) {
      engine::Destroy(_prev->gameObject());
      _prev = word;
    } else if (IsHitWord(p) && word->type == COMICS_TEXT::KABOOM) {
      engine::Destroy(word->gameObject());
    }
    return;
  }
  _prev = word;
  _prevFrameCount = engine::Time::frameCount;
}

void ComicsText::ShowWord() {
  // The index is unchecked here because Appearance has already tested it.
  if (spriteRenderer) spriteRenderer->sprite = sprites[static_cast<std::size_t>(type)];
}

// Runs after the animation has posed the word for this frame, so nothing compounds.
void ComicsText::LateUpdate() {
  engine::Transform* t = transform();
  const engine::Vector3 animated = t->localScale();
  const float size = CONST::CHARACTER_SIZE_MULTIPLIER;
  t->SetLocalScale({animated.x * size * _ls.x, animated.y * size * _ls.y, animated.z * size * _ls.z});
  t->SetLocalPosition(t->localPosition() + _position);
  const engine::Vector3 angles = t->localEulerAngles();
  t->SetLocalEulerAngles({angles.x, angles.y, angles.z + _rotation});
}

void ComicsText::OnDestroy() {
  // An older word expiring must not make the rule forget a newer one.
  if (_prev == this) _prev = nullptr;
}

}  // namespace rootmire
