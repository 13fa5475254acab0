/*
 * Times the battle's air drops and decides by chance what they bring. Update counts down to
 * DropParachute, and each parachute sent raises count, which stops the dropping once it reaches
 * the level's total. GetChanses supplies the odds both for the parachute and, later, for
 * GetBonusType, so a pickup is drawn from the state of the battle when it appears, not when its
 * box was dropped. StartLevel and Reload reach the dropper through _this, so Awake has to run
 * before them.
 */
#include "battle/Bonuses.h"

#include "battle/AeroBase.h"
#include "battle/Bonus.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Parachute.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// Well off the screen: the parachute places itself on its first frame.
constexpr engine::Vector3 DROP_POSITION{50, 0, 0};
constexpr int FULL_BEDS = CONST::ALL_BED_POINTS;
constexpr int LOW_BEDS = 2;

}  // namespace

void Bonuses::Awake() {
  _this = this;
}

// Only the current dropper clears the pointer, so an old one that goes late does not cut off its
// successor.
void Bonuses::OnDestroy() {
  if (_this == this) _this = nullptr;
}

void Bonuses::StartLevel() {
  if (!_this) {
    engine::LogError("Bonuses NULL!");
    return;
  }
  engine::Transform* own = _this->transform();
  // Counting down keeps the indices still to come valid even if a child leaves the list at once.
  for (int i = own->childCount() - 1; i >= 0; --i) engine::Destroy(own->GetChild(i)->gameObject());
  const BonusChanses* chances = GameLogic::bonusChanses();
  _this->_aeroBonusTime = chances ? chances->maxTime : 0;
  count = 0;
  goldCount = 0;
  silverCount = 0;
  canShake = false;
  _this->_reloatTime = 0;
}

void Bonuses::Update() {
  if (GameLogic::isPause() || GameLogic::isEnd()) return;
  const BonusChanses* level = GameLogic::bonusChanses();
  if (!level || (level->totalCount > 0 && count >= level->totalCount)) return;
  const float dt = engine::Time::deltaTime;
  // A timer that was already out (a level without drops) never runs again.
  if (_aeroBonusTime > 0) {
    _aeroBonusTime -= dt;
    if (_aeroBonusTime <= 0) {
      DropParachute();
      // Set even when nothing was dropped, so another try still comes. Limits of 4 and 10 with a
      // draw of 0.5 give 7 seconds.
      _aeroBonusTime = level->minTime + (level->maxTime - level->minTime) * engine::Random::value();
    }
  }
  if (_reloatTime > 0) _reloatTime -= dt;
}

void Bonuses::DropParachute() {
  const BonusChanses chances = GetChanses();
  if (chances.Total() <= 0) {
    engine::Log("no need bonus");
    return;
  }
  const auto kind = engine::Random::value() >= chances.aerobomb ? TemplateRegistry::AERO_SLOT::BOX
                                                                : TemplateRegistry::AERO_SLOT::BOMB;
  const Parachute* original =
      TemplateRegistry::Entry(TemplateRegistry::aeroTemplates(), kind, "aeroTemplates");
  if (!original) return;
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), transform());
  copy->transform()->SetPosition(DROP_POSITION);
  copy->SetActive(true);
  ++count;
}

BonusChanses Bonuses::GetChanses() {
  const BonusChanses* level = GameLogic::bonusChanses();
  BonusChanses chances = level ? *level : BonusChanses{};
  const int beds = Fertilizer::GetCount();
  if (beds == FULL_BEDS) {
    chances.Set(BONUS_TYPE::HEALTH, 0);
  } else if (beds <= LOW_BEDS) {
    chances.Set(BONUS_TYPE::HEALTH, chances[BONUS_TYPE::HEALTH] * CONST::FERTILIZER_EXTRA_MUL);
  }
  if (chances.coinSilverCount > 0 && silverCount >= chances.coinSilverCount)
    chances.Set(BONUS_TYPE::COIN_SILVER, 0);
  if (chances.coinGoldCount > 0 && goldCount >= chances.coinGoldCount) chances.Set(BONUS_TYPE::COIN_GOLD, 0);
  if (canShake) chances.Set(BONUS_TYPE::EARTHQUAKE, 0);
  // Done last, after the chances were changed, so that the share of a zeroed kind passes to the
  // others.
  chances.Normalize();
  return chances;
}

// With chances of 0.2, 0.5 and 0.3, a draw of 0.6 passes the first sum, 0.2, and stops at the
// second, 0.7.
std::optional<BONUS_TYPE> Bonuses::PickBonusType(float r, const BonusChanses& chances) {
  float sum = 0;
  for (int i = static_cast<int>(BONUS_TYPE::RELOAD); i < static_cast<int>(BONUS_TYPE::TOTAL); ++i) {
    const auto type = static_cast<BONUS_TYPE>(i);
    sum += chances[type];
    if (r <= sum) return type;
  }
  return std::nullopt;
}

BONUS_TYPE Bonuses::GetBonusType() {
  const float r = engine::Random::value();
  const std::optional<BONUS_TYPE> type = PickBonusType(r, GetChanses());
  if (!type) {
    engine::LogWarning("Bonuses: no bonus could be drawn");
    return BONUS_TYPE::COIN_SILVER;
  }
  // Coins count when drawn, not when tapped, so a missed coin still uses up its quota.
  if (*type == BONUS_TYPE::COIN_GOLD) ++goldCount;
  if (*type == BONUS_TYPE::COIN_SILVER) ++silverCount;
  return *type;
}

void Bonuses::CheckDropQuotaEnd() {
  const BonusChanses* level = GameLogic::bonusChanses();
  if (!level || level->totalCount <= 0 || count < level->totalCount) return;
  // An air drop still on its way may yet release a pickup, so both lists have to be empty.
  if (Bonus::all().empty() && AeroBase::all().empty()) GameLogic::GameOver(true);
}

void Bonuses::Reload() {
  if (_this) _this->_reloatTime = CONST::RELOAD_TIME;
}

}  // namespace rootmire
