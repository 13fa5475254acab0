/*
 * Runs one bonus pickup from the draw of its kind to its end. Start asks Bonuses for the kind and
 * fixes the point from which Fall measures the drop. Update then ages, moves and fades the token
 * until its time, the board's lower edge or the level's end destroys it, while Press hands the
 * kind to GameLogic and destroys it early. Unregister closes the path by letting Bonuses check
 * whether the level is won.
 */
#include "battle/Bonus.h"

#include <cstddef>

#include "battle/Bonuses.h"
#include "battle/ComicsText.h"
#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/Gemtrix.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The comic word each pickup shows when taken, by BONUS_TYPE value; the reload shows none.
constexpr std::array<COMICS_TEXT, 8> PICKUP_WORDS = {
    COMICS_TEXT::UNKNOWN,      COMICS_TEXT::SEEDS,      COMICS_TEXT::FREEZE, COMICS_TEXT::STUN,
    COMICS_TEXT::COINS_SILVER, COMICS_TEXT::COINS_GOLD, COMICS_TEXT::POISON, COMICS_TEXT::ROCKS,
};
// The pickup lands on a shelf with the bottom of its circle.
constexpr float LANDING_RADIUS = 0.25f;
// Below this row a pickup has fallen past the board.
constexpr float LOWEST_ROW = 9;
// Taken off z, where smaller is nearer the camera: the burst of a landed pickup at -7.7 sits at
// -8.2.
constexpr float EFFECT_NEARER = 0.5f;
// Half of the free-fall term: the pickup falls at half the gravity.
constexpr float FALL_SHARE = 0.25f;

std::size_t Index(BONUS_TYPE type) {
  return static_cast<std::size_t>(type);
}

}  // namespace

// clang-format off
const std::array<engine::Vector2, 8> Bonus::_offset = {{
    {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.75f}, {0.25f, 0.25f},
    {0.5f, 0.5f},  {0.75f, 0.5f}, {0, 0.5f},      {0, 0.25f},
}};
// clang-format on

void Bonus::Register() {
  InputElementBase::Register();
  _entry.Join(_all, this);
}

// The entry must leave before the quota check, which wants the list of pickups empty: still
// listed, the last pickup would keep the level from being won.
void Bonus::Unregister() {
  InputElementBase::Unregister();
  _entry.Leave();
  Bonuses::CheckDropQuotaEnd();
}

engine::MeshRenderer* Bonus::renderer() const {
  return GetComponent<engine::MeshRenderer>();
}

void Bonus::Start() {
  _type = Bonuses::GetBonusType();
  if (_type == BONUS_TYPE::EARTHQUAKE) GameLogic::ViewEnemy(EnemyClass::BONUS);
  if (engine::MeshRenderer* look = renderer(); look && Index(_type) < _offset.size())
    look->material()->mainTextureOffset = _offset[Index(_type)];
  const engine::Vector3 here = transform()->position();
  _startPosition = {here.x, here.y, DEPTH};
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform()->SetLocalScale({scale, scale, scale});
}

void Bonus::Update() {
  // The end is tested before the pause, so pickups are cleared even if the battle is paused when
  // the level ends.
  if (GameLogic::isEnd()) {
    ShowEffect();
    engine::Destroy(gameObject());
    return;
  }
  if (GameLogic::isPause()) return;
  _time += engine::Time::deltaTime;
  if (_fall) Fall();
  const float life = _time / static_cast<float>(CONST::BONUS_VISIBLE_TIME);
  if (life > 1 || transform()->position().y < PathClass::YToCellCenterY(LOWEST_ROW)) {
    engine::Destroy(gameObject());
    return;
  }
  if (engine::MeshRenderer* look = renderer()) look->material()->color.a = getFlastValue(life);
}

// The place is worked out anew from the start point and the whole age, not added up frame by
// frame, so the frame rate does not bend the path. With startSpeed 0, one second moves it by a
// quarter of GRAVITY times the cell height, two seconds by the whole.
void Bonus::Fall() {
  const float before = transform()->position().y;
  const engine::Vector3 place =
      _startPosition +
      (engine::Vector3{0, startSpeed, 0} + CONST::GRAVITY * (FALL_SHARE * _time * CONST::CELL_SIZE.y)) *
          _time;
  transform()->SetPosition(place);
  // Rising, it passes through the shelves.
  if (place.y > before) return;
  const float radius = CONST::CHARACTER_SIZE_MULTIPLIER * LANDING_RADIUS;
  const Gemtrix::Circle circle({place.x, place.y}, radius);
  for (const auto& shelf : Shelf::all()) {
    const Gemtrix::IntersectResult hit = shelf->IsCollision(circle);
    if (!hit.isExist()) continue;
    transform()->SetPosition({hit.position().x, hit.position().y + radius, DEPTH});
    // Nothing sets this back to true, so a landed pickup stays put while it goes on ageing.
    _fall = false;
    return;
  }
}

float Bonus::getFlastValue(float p) {
  const auto& times = CONST::BONUS_FLASH_TIMES;
  const auto& values = CONST::BONUS_FLASH_VALUES;
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    // The first segment that ends at or after p is used, so the times must rise. Halfway along a
    // segment from 1 to 0 the answer is 0.5.
    if (p > times[i + 1]) continue;
    const float t = (p - times[i]) / (times[i + 1] - times[i]);
    return (1 - t) * values[i] + t * values[i + 1];
  }
  return 0;
}

bool Bonus::HitTest(engine::Vector2 position) const {
  const engine::Vector3 here = transform()->position();
  const float dx = position.x - here.x;
  const float dy = position.y - here.y;
  return dx * dx + dy * dy <= CONST::CHARACTER_SIZE_MULTIPLIER * SIZE * SIZE;
}

InputElementBase* Bonus::Press(engine::Vector2 position) {
  if (!InputElementBase::Press(position) || GameLogic::isPause() || !HitTest(position)) return nullptr;
  const engine::Vector3 here = transform()->position();
  if (const COMICS_TEXT word = PICKUP_WORDS[Index(_type)]; word != COMICS_TEXT::UNKNOWN)
    ComicsText::Appearance({here.x, here.y}, word);
  GameLogic::TakeBonus(_type);
  ShowEffect();
  engine::Destroy(gameObject());
  return this;
}

void Bonus::ShowEffect() const {
  if (!effect) return;
  // The burst hangs under the pickup's parent, as a child of the pickup would go with it.
  engine::GameObject* burst = engine::Instantiate(effect.get(), transform()->parent());
  burst->transform()->SetPosition(transform()->position() - engine::Vector3{0, 0, EFFECT_NEARER});
  burst->SetActive(true);
}

}  // namespace rootmire
