#include "plants/ammo/PepperAmmo.h"

#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/ammo/Fire.h"

namespace rootmire {

// Its damage fields are not read: the burning ground deals the damage.
void PepperAmmo::Init() {
  _radius = CONST::PEPPER_AMMO_RADIUS;
}

void PepperAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  Finish();
  if (!fire) return;
  engine::GameObject* ground = engine::Instantiate(fire->gameObject(), transform()->parent());
  ground->transform()->SetPosition(position());
  ground->SetActive(true);
}

}  // namespace rootmire
