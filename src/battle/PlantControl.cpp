#include "battle/PlantControl.h"

#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The slot whose plant falls first; the drop counts down from here.
constexpr int BEFORE_FIRST_SLOT = 3;

constexpr int ANNIHILATION_BOMBS = 9;  // over columns 2 to 10
constexpr int ANNIHILATION_LAST_COLUMN = 10;
constexpr float ANNIHILATION_ROW = -1;  // one row above the board
constexpr float ANNIHILATION_PERIOD = 0.5f;

}  // namespace

void PlantControl::StartLevel(const std::array<PLANT_TYPE, CONST::PLANT_COUNT>& /*plantTypes*/) {
  RemoveAll();
  // No plant kind exists yet, so every slot stays empty and the drop ends in its first step.
  _newActivePlant = BEFORE_FIRST_SLOT;
  _time = 0;
  Fertilizer::CreatePair(transform());
  _annihilationTime = 0;
  _annihilationWave = -1;
  _annihilationCount = -1;
}

void PlantControl::RemoveAll() {
  for (engine::Transform* child : transform()->children()) engine::Destroy(child->gameObject());
}

void PlantControl::Update() {
  if (GameLogic::isStartingLevel() && _newActivePlant >= 0) {
    UpdateDrop();
    return;
  }
  if (!GameLogic::isPause() && !GameLogic::isEnd()) AnnihilationUpdate(engine::Time::deltaTime);
}

// The plants land bottom slot first, half a second apart; with every slot empty there is none
// to wait for, and play begins in the first step.
void PlantControl::UpdateDrop() {
  _time -= engine::Time::deltaTime;
  if (_time > 0) return;
  _newActivePlant = -1;
  _time = 0;
  if (GameLogic* logic = GameLogic::instance()) logic->StartLevel();
  GameLogic::ViewEnemy("");
}

void PlantControl::Annihilation() {
  if (_annihilationWave >= 0) return;
  _annihilationTime = 0;
  _annihilationWave = 0;
  _annihilationCount = ANNIHILATION_BOMBS - 1;
}

void PlantControl::AnnihilationUpdate(float deltaTime) {
  if (_annihilationWave < 0) return;
  _annihilationTime -= deltaTime;
  if (_annihilationTime > 0) return;
  // The bomb falls by itself from where it is made.
  if (bombAmmo) {
    engine::GameObject* bomb = engine::Instantiate(bombAmmo.get(), transform());
    bomb->transform()->SetPosition(PathClass::XYToCellCenter(
        static_cast<float>(ANNIHILATION_LAST_COLUMN - _annihilationCount), ANNIHILATION_ROW));
    bomb->SetActive(true);
  }
  _annihilationTime = ANNIHILATION_PERIOD;
  if (--_annihilationCount < 0) {
    --_annihilationWave;
    _annihilationCount = ANNIHILATION_BOMBS - 1;
  }
}

}  // namespace rootmire
