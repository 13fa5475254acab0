#include "enemies/CarrotBomber.h"

#include "battle/Enemies.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/ENEMY_TYPE.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

constexpr float ENTRY_COLUMN = -1;
constexpr float ENTRY_ROW = 0;
constexpr float DEPTH = 0.05f;
// The crate falls at slot 4 or 5: between columns 7.25 and 9.25.
constexpr int FIRST_SLOT = 4;
constexpr int CRATES = 1;
constexpr float HEALTH = 5;
// The next window, slot d_num + 1, lies between the columns d_num + 4.25 and d_num + 5.25.
constexpr float WINDOW_OFFSET = 4.25f;
// The crate has no timeline name: it is the type of its template's number.
constexpr auto CRATE =
    static_cast<ENEMY_TYPE>(TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT));

}  // namespace

void CarrotBomber::Init() {
  PlaneEnemy::Init();
  _descentCount = CRATES;
  d_num = -1;
  _direction = 1;
  MarkSlots(CRATES, FIRST_SLOT);
  _speed = CONST::CARROT_BOMBER_MOVE_SPEED;
  _health = _healthMax = HEALTH;
}

void CarrotBomber::Appearance() {
  Enter({PathClass::XToCellCenterX(ENTRY_COLUMN), PathClass::YToCellBottomY(ENTRY_ROW), DEPTH}, true);
}

void CarrotBomber::CheckDropWindows(float x) {
  const auto window = static_cast<float>(d_num);
  const bool inside = x > PathClass::XToCellCenterX(window + WINDOW_OFFSET) &&
                      x < PathClass::XToCellCenterX(window + WINDOW_OFFSET + 1);
  if (!inside || d_num >= SLOT_COUNT - 1) return;
  ++d_num;
  if (descentPositions[static_cast<std::size_t>(d_num)]) StartDescent(d_num);
}

void CarrotBomber::StartDescent(int position) {
  if (BaseEnemy* dropped = Enemies::DescentEnemy(CRATE)) {
    if (auto* walker = dropped->GetComponent<JumpEnemy>()) {
      walker->Appearance(true, position);
      // The scene sets the registry's crate slot; a walker of another kind there is reported and
      // keeps its own kind rather than being taken for a crate.
      if (auto* crate = dropped->GetComponent<CarrotBox>()) {
        crate->boxType = boxType;
      } else {
        engine::LogError("CRITICAL ERROR!!!!");
      }
    } else {
      engine::LogError("CarrotBomber: the crate template is no walker");
      engine::Destroy(dropped->gameObject());
    }
  }
  BeginDrop();
}

}  // namespace rootmire
