#include "plants/Peas.h"

#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "plants/AimLine.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/PeasAmmo.h"

namespace rootmire {

namespace {

constexpr float HEAD_TURN = -0.85f;                    // of the aim angle
constexpr float SPEED_FROM = 0.9f, SPEED_SPAN = 0.2f;  // of the peas' speed, per pea
constexpr int MIDDLE = Peas::VOLLEY / 2;

}  // namespace

void Peas::Init() {
  param = PlantParameter(0, CONST::PEAS_CHARGE_COUNT, CONST::PEAS_AMMO_COUNT, CONST::PEAS_DISPERSION,
                         CONST::PEAS_PERIOD);
  BasePlant::Init();
}

// One volley: the same five peas every time, in a fan around the aim line. A pea still in flight
// from the last volley is taken back all the same.
BaseAmmo* Peas::MakeShot() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
  const engine::Vector3 direction = AimDirection();
  for (int i = 0; i < VOLLEY; ++i) {
    engine::Ref<PeasAmmo>& slot = _ammos[static_cast<std::size_t>(i)];
    if (!slot) {
      BaseAmmo* made = BasePlant::MakeShot();
      if (!made) continue;
      slot = made->GetComponent<PeasAmmo>();
    } else {
      slot->transform()->SetPosition(MouthPosition());
      slot->gameObject()->SetActive(true);
      slot->wave = _wave;
      slot->plant = this;
    }
    slot->PeasAmmoInit();
    // The fresh start drops what the gadget added to a new pea: every pea gets it here.
    AddGadgetDamage(*slot);
    const float turn = static_cast<float>(i - MIDDLE) * param.ammoDispersion;
    const float speed = CONST::PEAS_AMMO_MAX_SPEED * (SPEED_FROM + SPEED_SPAN * engine::Random::value());
    const engine::Vector3 velocity = engine::Quaternion::AngleAxis(turn, {0, 0, 1}) * direction * speed;
    slot->Throw({velocity.x, velocity.y});
  }
  if (hitCount < VOLLEY) Tovrek_Progress::ResetParam(ACHIEVEMENT::PEAS_AMMO);
  hitCount = 0;
  return nullptr;
}

void Peas::RotateHead() {
  TurnHead(HEAD_AXIS::Y, HEAD_TURN * AimAngle(), HeadTurn::Added);
}

void Peas::ShowAim() {
  ShowStraightAim(AimLine::OnBoard);
}

}  // namespace rootmire
