/*
 * Makes a score text by copying the registry's template under the enemy container and then runs
 * its short life frame by frame. Create leaves the copy at scale zero, and Update hands the
 * transform and the clock to BubleText::StepPop, which does the popping and whose false result
 * ends the object.
 */
#include "battle/PointText.h"

#include "battle/BubleText.h"
#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

PointText* PointText::Create(engine::Vector3 position, const std::string& text) {
  const engine::Ref<PointText> original = TemplateRegistry::pointText();
  if (!original) {
    engine::LogWarning("PointText: no template");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), Enemies::GetTransform());
  copy->transform()->SetPosition({position.x, position.y, BubleText::DEPTH});
  copy->transform()->SetLocalScale(engine::Vector3::zero());
  auto* shown = copy->GetComponent<PointText>();
  if (shown->text) shown->text->text = text;
  copy->SetActive(true);
  return shown;
}

void PointText::Update() {
  if (!BubleText::StepPop(*transform(), _time, LIFETIME)) {
    engine::Destroy(gameObject());
    return;
  }
  // The text moves only between the two pops: with LIFETIME 3, a POP_TIME of 0.5 would let it
  // drift from 0.5 to 2.5 seconds.
  if (_time > BubleText::POP_TIME && _time <= LIFETIME - BubleText::POP_TIME)
    transform()->SetLocalPosition(transform()->localPosition() +
                                  DRIFT * (engine::Time::deltaTime * CONST::CELL_RADIUS));
}

}  // namespace rootmire
