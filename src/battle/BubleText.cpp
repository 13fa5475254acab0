/*
 * Animates a speech bubble by its age alone: Create hands over the lifetime, Update ages the
 * bubble and destroys it once StepPop reports the end, and Hide only moves the age forward.
 */
#include "battle/BubleText.h"

#include <algorithm>

#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The pop overshoots to 1 / 0.91 of full size and settles at exactly 1 when it ends.
constexpr float POP_SPAN = 1.3f;
constexpr float POP_PEAK = 0.91f;

// x runs from -1 to 0.3 over the pop, so the size starts at 0, peaks at x = 0, about 0.23 s in,
// and ends at 0.91 / 0.91 = 1.
float Pop(float t) {
  const float x = t * POP_SPAN / BubleText::POP_TIME - 1;
  return (1 - x * x) / POP_PEAK;
}

}  // namespace

BubleText* BubleText::Create(engine::Vector3 position, int index, float time) {
  BubleText* original = TemplateRegistry::Entry(TemplateRegistry::bubleTexts(), index, "bubleTexts");
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), Enemies::GetTransform());
  copy->transform()->SetPosition({position.x, position.y, DEPTH});
  copy->transform()->SetLocalScale(engine::Vector3::zero());
  auto* bubble = copy->GetComponent<BubleText>();
  bubble->_maxTime = time;
  copy->SetActive(true);
  return bubble;
}

void BubleText::Hide() {
  engine::Log("BubleText Hide");
  // A 5 s bubble jumps to age 4.7; one already past that keeps its age, so popping out does not
  // restart.
  _time = std::max(_maxTime - POP_TIME, _time);
}

float BubleText::PopCurve(float age, float lifetime) {
  if (age > lifetime) return 0;
  // Tested before the pop-in, so popping out wins where the two overlap, in a lifetime under 0.6
  // s.
  if (age > lifetime - POP_TIME) return Pop(lifetime - age);
  if (age > POP_TIME) return 1;
  return Pop(age);
}

bool BubleText::StepPop(engine::Transform& transform, float& age, float lifetime) {
  age += engine::Time::deltaTime;
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER * BASE_SCALE * PopCurve(age, lifetime);
  transform.SetLocalScale({scale, scale, scale});
  return age <= lifetime;
}

void BubleText::Update() {
  if (!StepPop(*transform(), _time, _maxTime)) engine::Destroy(gameObject());
}

}  // namespace rootmire
