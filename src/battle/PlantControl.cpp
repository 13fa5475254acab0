/*
 * Runs the player's three plant slots through a level: the opening drop, selecting, aiming and
 * firing by touch or keys, the area attacks and the closing payout. StartLevel fills the slots and
 * Tick then drives everything on timers, handling the drop alone until the last plant has landed.
 * A press either selects or aims, and _newActivePlant tells which: zero or more means a selection
 * is under way, -1 means the press may aim and its release may fire. The same field counts the
 * slots down during the drop, and _time serves both the drop and the arrow's slide. Release is the
 * common end of a touch, also used by Quake, Victory and Lose.
 */
#include "battle/PlantControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Bonuses.h"
#include "battle/Boom.h"
#include "battle/CameraDebug.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "battle/PointText.h"
#include "battle/TemplateRegistry.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/PointerEventData.h"
#include "framework/BaseMenu.h"
#include "plants/BasePlant.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;

// The slot whose plant falls first; the drop counts down from here.
constexpr int BEFORE_FIRST_SLOT = 3;
// The delayed call of the second bed's points, by the name it is bound under.
constexpr const char* SECOND_BED_POINTS = "SecondFertilizerPoints";
constexpr float SLOT_COLUMN = 0.5f;
constexpr float PLANT_DEPTH = 0.8f;
constexpr float DROP_ROWS = 8;     // a plant starts this far above its slot
constexpr float DROP_TIME = 0.5f;  // seconds in the air
constexpr float LANDING_ROW_BELOW = 0.5f;

// The arrow beside the active plant, and its and the marker's sizes (times the character size).
constexpr float ARROW_SCALE = 0.8f * 0.7f;
constexpr float MARKER_SCALE = 0.8f * 1.2f;
constexpr Vector2 ARROW_OFFSET{-0.7f * 0.8f, -0.25f * 0.8f};  // times the character size
constexpr float ARROW_DEPTH = -6.7f;
constexpr float MARKER_DEPTH = -8.9f;
constexpr float MARKER_HELD = 1.1f;  // above 1 the marker is held, from 1 to 0 it fades
constexpr float MARKER_FADE_RATE = 2;

// A press this little right of the active plant selects it again instead of aiming it.
constexpr float RESELECT_RIGHT = 0.85f;  // R

constexpr float ROCK_FIRST_COLUMN = 3, ROCK_COLUMNS = 7;
constexpr float ABOVE_BOARD = -1;  // the row the rocks and bombs start from
constexpr int ANNIHILATION_LAST_COLUMN = 10;

constexpr float STOMP_FALL_RATE = 2;  // the stones fall for half a second
constexpr float STONE_ROW = 1.75f;    // above the slot's row, where the stones land
constexpr float STONE_FALL_ROWS = 8;
constexpr float DUST_RADIUS = 0.5f;
constexpr int DUST_EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::DUST);

constexpr float BED_POINTS_DELAY = 1;

bool IsPumpkin(const BasePlant& plant) {
  return plant.type() == PLANT_TYPE::PUMPKIN;
}

Vector2 ScreenCentre() {
  return Vector2{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)} / 2;
}

}  // namespace

PlantControl::PlantControl() {
  // Victory starts the delayed call by this name, so the binding has to exist before then.
  Bind(SECOND_BED_POINTS, &PlantControl::SecondFertilizerPoints);
}

// World x and y have their origin at the screen centre, so a press there gives (0, 0).
Vector2 PlantControl::ScreenToWorld(Vector2 pixels) {
  return (pixels - ScreenCentre()) * BaseMenu::pixelSize();
}

Vector2 PlantControl::WorldToScreen(Vector2 world) {
  const float size = BaseMenu::pixelSize();
  // A pixel size of zero or less cannot be divided by; the screen centre stands in.
  return size > 0 ? world / size + ScreenCentre() : ScreenCentre();
}

BasePlant* PlantControl::plant(int slot) const {
  // Any index outside the slots gives null, so callers may pass _activePlant or _newActivePlant
  // while it is -1.
  return slot >= 0 && slot < SLOT_COUNT ? _plants[static_cast<std::size_t>(slot)].get() : nullptr;
}

Vector3 PlantControl::SlotPosition(int slot) {
  // Slots 0, 1 and 2 stand at rows 2, 4 and 6, midway between columns 0 and 1.
  return PathClass::XYToCellCenter(SLOT_COLUMN, static_cast<float>(2 + 2 * slot));
}

void PlantControl::Prepare() {
  const float size = CONST::CHARACTER_SIZE_MULTIPLIER;
  if (arrow) arrow->SetLocalScale(Vector3::one() * (size * ARROW_SCALE));
  if (noCursor) {
    noCursor->transform()->SetLocalScale(Vector3::one() * (size * MARKER_SCALE));
    noCursor->SetActive(false);
  }
  _newActivePlant = -1;
  _offset = {ARROW_OFFSET.x * size, ARROW_OFFSET.y * size, ARROW_DEPTH};
  // Starting the smoothed value at the present reading keeps the resting pull of gravity from
  // counting as a jolt in the first frame.
  lowPassValue = engine::Input::acceleration();
}

// ---- the level's start ----

void PlantControl::StartLevel(const std::array<PLANT_TYPE, CONST::PLANT_COUNT>& plantTypes) {
  _canChange = true;
  RemoveAll();
  _activePlant = -1;
  // No plant has this index. With _time at 0, the first UpdateDrop finds nothing to land and steps
  // straight down to the lowest filled slot on the board.
  _newActivePlant = BEFORE_FIRST_SLOT;
  _time = 0;
  for (int k = 0; k < SLOT_COUNT; ++k) {
    engine::Ref<BasePlant>& slot = _plants[static_cast<std::size_t>(k)];
    slot = nullptr;
    const auto type = static_cast<int>(plantTypes[static_cast<std::size_t>(k)]);
    // NONE, TOTAL and anything beyond them leave the slot empty; the rest of the code copes with a
    // null slot.
    if (type <= static_cast<int>(PLANT_TYPE::NONE) || type >= static_cast<int>(PLANT_TYPE::TOTAL)) continue;
    const auto& templates = TemplateRegistry::plantTemplates();
    BasePlant* original = TemplateRegistry::Entry(templates, type, "plantTemplates");
    if (!original) continue;
    if (const std::string_view missing = original->MissingClip(); !missing.empty()) {
      engine::LogError("PlantControl: the plant template " + original->gameObject()->name +
                       " has no clip \"" + std::string(missing) + "\"; its slot stays empty");
      continue;
    }
    // A plant that a level gives becomes available at level 0.
    if (Upgrade::GetValue(original->upgradeEntity) < 0) Upgrade::SetValue(original->upgradeEntity, 0);
    // The copy becomes a child of this object, which is how RemoveAll finds it at the next level
    // start.
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), transform());
    copy->transform()->SetPosition(SlotPosition(k) + Vector3{0, DROP_ROWS * CONST::CELL_SIZE.y, PLANT_DEPTH});
    copy->SetActive(true);
    slot = copy->GetComponent<BasePlant>();
    // The first filled slot, the uppermost on the board, starts as the active one. With no plants
    // at all _activePlant stays -1.
    if (_activePlant < 0) _activePlant = k;
  }
  ShowArrow();
  Fertilizer::CreatePair(transform());
  _earthquakeTime = 0;
  // A negative count or wave means that the attack is not running, so a new level starts with
  // neither rocks nor bombs falling.
  _earthquakeCount = -1;
  _annihilationTime = 0;
  _annihilationWave = -1;
  _annihilationCount = -1;
}

void PlantControl::RemoveAll() {
  // Besides the plants this takes whatever else was created under this object: beds, landing dust,
  // rocks and bombs.
  for (engine::Transform* child : transform()->children()) engine::Destroy(child->gameObject());
}

void PlantControl::ShowArrow() {
  if (!arrow) return;
  BasePlant* active = plant(_activePlant);
  arrow->gameObject()->SetActive(active != nullptr);
  if (active) arrow->SetPosition(active->transform()->position() + _offset);
}

// ---- the frame ----

void PlantControl::Tick() {
  // Both conditions matter: once the last plant lands, _newActivePlant is -1 and the normal frame
  // takes over.
  if (GameLogic::isStartingLevel() && _newActivePlant >= 0) {
    UpdateDrop();
    return;
  }
  UpdateArrow();
  UpdateStomp();
  // The key does the same as shaking the device and passes through the same checks in Earthquake.
  if (engine::Input::GetKeyDown(engine::KeyCode::ALPHA4)) Earthquake();
  UpdateShake();
  const bool playing = !GameLogic::isPause() && !GameLogic::isEnd();
  if (playing) {
    UpdateRain();
    AnnihilationUpdate(engine::Time::deltaTime);
  }
  // _canChange is false from the start of an aim until Release, so the number keys cannot swap the
  // plant in the middle of aiming.
  if (_canChange && playing) UpdateKeys();
  UpdateMarker();
}

// The plants land bottom slot first, half a second apart; play begins in the frame the last one
// lands.
void PlantControl::UpdateDrop() {
  _time -= engine::Time::deltaTime;
  BasePlant* falling = plant(_newActivePlant);
  if (_time > 0) {
    // The height shrinks evenly with the time left: 0.5 seconds is 8 rows up, 0.25 seconds is 4.
    // The factor 2 is one over DROP_TIME and has to change with it.
    if (falling)
      falling->transform()->SetPosition(SlotPosition(_newActivePlant) +
                                        Vector3{0, 2 * DROP_ROWS * _time * CONST::CELL_SIZE.y, PLANT_DEPTH});
    return;
  }
  if (falling) Land(_newActivePlant);
  // Empty slots are skipped without a wait. With only slots 0 and 2 filled, 2 lands and 0 follows
  // at once; with none filled, the index runs to -1 and play begins in the first frame.
  do {
    --_newActivePlant;
  } while (_newActivePlant >= 0 && !plant(_newActivePlant));
  if (_newActivePlant >= 0) {
    _time = DROP_TIME;
    return;
  }
  _time = 0;
  if (GameLogic* logic = GameLogic::instance()) logic->StartLevel();
  GameLogic::ViewEnemy("");
  // StartLevel placed the arrow beside a plant still high above the board, so it is placed again
  // now that the plant stands in its slot.
  ShowArrow();
}

void PlantControl::Land(int slot) {
  // The slot must hold a plant; UpdateDrop checks this before calling.
  BasePlant* landed = plant(slot);
  // The last frame of the fall rarely ends at exactly zero height, so the plant is set on its
  // final place here.
  landed->transform()->SetPosition(SlotPosition(slot) + Vector3{0, 0, PLANT_DEPTH});
  if (engine::GameObject* dust = TemplateRegistry::Effect(TemplateRegistry::EFFECT_SLOT::LANDING_DUST)) {
    engine::GameObject* copy = engine::Instantiate(dust, transform());
    copy->transform()->SetPosition(
        PathClass::XYToCellCenter(SLOT_COLUMN, static_cast<float>(2 * slot) + 2 + LANDING_ROW_BELOW));
    copy->SetActive(true);
  }
  landed->SetInfo();
}

void PlantControl::UpdateArrow() {
  if (_time <= 0 || !arrow) return;
  _time -= engine::Time::deltaTime;
  // s runs from 1 to 0 and its square is the share of the way still left. Halfway through the time
  // s is 0.5 and three quarters are done, so the arrow starts fast and settles gently. Clamping at
  // 0 ends it exactly on the target.
  const float s = std::max(_time, 0.0f) / CONST::CHANGE_PLANT_ARROW_TIME;
  const Vector3 target = SlotPosition(_activePlant) + _offset;
  arrow->SetPosition(target * (1 - s * s) + _startArrowPosition * (s * s));
}

void PlantControl::UpdateStomp() {
  if (_quakeTime <= 0) return;
  // _quakeTime goes from 1 to 0 and is also the share of the fall still ahead. The stone of slot 1
  // starts at row 3.75 - 8 = -4.25 and lands at 3.75.
  _quakeTime -= STOMP_FALL_RATE * engine::Time::deltaTime;
  for (int k = 0; k < SLOT_COUNT; ++k) {
    if (engine::Transform* stone = stones[static_cast<std::size_t>(k)].get())
      stone->SetPosition(PathClass::XYToCellBottom(
          SLOT_COLUMN, static_cast<float>(2 * k) + STONE_ROW - STONE_FALL_ROWS * std::max(_quakeTime, 0.0f)));
  }
  // What follows runs once per stomp, in the frame the stones land: each plant present has to
  // reload and gets a dust cloud.
  if (_quakeTime > 0) return;
  for (int k = 0; k < SLOT_COUNT; ++k) {
    BasePlant* hit = plant(k);
    if (!hit) continue;
    hit->StartReload();
    Boom::Show(PathClass::XYToCellBottom(SLOT_COLUMN, static_cast<float>(2 * k) + STONE_ROW), DUST_RADIUS, 0,
               false, DUST_EXPLOSION, false);
  }
  for (const engine::Ref<engine::Transform>& stone : stones) {
    // The stones are hidden and not destroyed, because the next Quake shows the same ones again.
    if (stone) stone->gameObject()->SetActive(false);
  }
}

// A jolt away from the smoothed reading: its square against the threshold, about 1.41 g.
void PlantControl::UpdateShake() {
  acceleration = engine::Input::acceleration();
  // The average moves before the comparison, so a sudden change d counts as d times (1 -
  // lowPassFilterFactor). A larger factor therefore makes shaking harder to detect.
  lowPassValue += (acceleration - lowPassValue) * lowPassFilterFactor;
  if ((acceleration - lowPassValue).SqrMagnitude() >= CONST::EARTHQUAKE_THRESHOLD) Earthquake();
}

void PlantControl::UpdateKeys() {
  constexpr engine::KeyCode KEYS[SLOT_COUNT] = {engine::KeyCode::ALPHA1, engine::KeyCode::ALPHA2,
                                                engine::KeyCode::ALPHA3};
  for (int k = 0; k < SLOT_COUNT; ++k) {
    if (engine::Input::GetKeyDown(KEYS[k]) && plant(k)) Select(k);
  }
}

void PlantControl::Select(int slot) {
  if (slot != _activePlant && arrow) {
    // The slide starts from wherever the arrow is now, so changing plants during a slide causes no
    // jump. Choosing the active slot again leaves the arrow alone.
    _startArrowPosition = arrow->position();
    _time = CONST::CHANGE_PLANT_ARROW_TIME;
  }
  _activePlant = slot;
}

void PlantControl::UpdateMarker() {
  if (!noCursor) return;
  if (GameLogic::isPause() || GameLogic::isEnd()) {
    noCursor->SetActive(false);
    return;
  }
  // Values above 1 hold the marker at full strength. Release sets the time to 1, and at a rate of
  // 2 the fade then takes half a second.
  if (_noCursorTime <= 0 || _noCursorTime > 1) return;
  _noCursorTime -= MARKER_FADE_RATE * engine::Time::deltaTime;
  if (engine::Transform* look = noCursor->transform()->GetChild(0)) {
    if (auto* renderer = look->gameObject()->GetComponent<engine::MeshRenderer>())
      renderer->material()->color = engine::Color(1, 1, 1, std::max(_noCursorTime, 0.0f));
  }
  if (_noCursorTime <= 0) noCursor->SetActive(false);
}

void PlantControl::ShowMarker(Vector2 at) {
  if (!noCursor) return;
  noCursor->transform()->SetPosition({at.x, at.y, MARKER_DEPTH});
  noCursor->SetActive(true);
  if (auto* source = noCursor->GetComponent<engine::AudioSource>()) source->Play();
  if (engine::Transform* look = noCursor->transform()->GetChild(0)) {
    if (auto* renderer = look->gameObject()->GetComponent<engine::MeshRenderer>())
      renderer->material()->color = engine::Color::white();
  }
  // A value above 1 keeps UpdateMarker from fading the marker while the finger is still down.
  _noCursorTime = MARKER_HELD;
}

// ---- the player's touch ----

void PlantControl::PointerDown(engine::ui::PointerEventData& event) {
  if (event.button != engine::ui::INPUT_BUTTON::LEFT) return;
  const Vector2 position = ScreenToWorld(event.position);
  // The input module names the drag target after the press handlers have run, so a press a tap
  // target takes is remembered here instead of clearing the event's drag target.
  _pressTaken = InputElementBase::PressAll(position) != nullptr;
  // Tap targets have already been offered the press by now, even in a pause; only the plants
  // ignore it then.
  if (_pressTaken || GameLogic::isPause() || GameLogic::isEnd()) return;
  for (int k = 0; k < SLOT_COUNT; ++k) {
    if (BasePlant* candidate = plant(k); candidate && candidate->HitTest(position)) {
      _newActivePlant = k;
      break;
    }
  }
  if (_newActivePlant >= 0) {
    // A press that selects never aims, and its release never fires.
    Select(_newActivePlant);
    return;
  }
  BasePlant* active = plant(_activePlant);
  // While the stones fall a plant can still be selected, but not aimed.
  if (_quakeTime > 0 || !active) return;
  // The test is on x alone, so a press anywhere to the left of the active plant also counts as
  // selecting it. A pumpkin is exempt and aims in every direction.
  if (position.x - active->transform()->position().x < RESELECT_RIGHT * CONST::CELL_RADIUS &&
      !IsPumpkin(*active)) {
    _newActivePlant = _activePlant;
    return;
  }
  active->Aim(position);
  _canChange = false;
}

void PlantControl::PointerMove(engine::ui::PointerEventData& event) {
  if (event.button != engine::ui::INPUT_BUTTON::LEFT) return;
  const Vector2 position = ScreenToWorld(event.position);
  BasePlant* active = plant(_activePlant);
  if (_pressTaken || GameLogic::isPause() || GameLogic::isEnd() || _newActivePlant >= 0 || !active ||
      _quakeTime > 0)
    return;
  // The plant is given the aim in every phase; canAim below decides just whether the marker shows.
  active->Aim(position);
  // The marker says the plant cannot aim now: it reloads or has won, or a pumpkin is away.
  const int phase = static_cast<int>(active->phase());
  const bool canAim = phase >= static_cast<int>(PHASE::IDLE) &&
                      phase <= static_cast<int>(PHASE::ATTACK_END) &&
                      (phase == static_cast<int>(PHASE::IDLE) || !IsPumpkin(*active));
  if (canAim) {
    if (noCursor) noCursor->SetActive(false);
  } else {
    ShowMarker(position);
  }
}

void PlantControl::PointerUp(engine::ui::PointerEventData& event) {
  // During the drop _newActivePlant is the falling slot. Letting Release reset it to -1 would end
  // the drop before the remaining plants have landed.
  if (event.button != engine::ui::INPUT_BUTTON::LEFT || GameLogic::isStartingLevel()) return;
  Release();
}

void PlantControl::Release(Vector2 /*position*/, Vector2 /*speed*/) {
  // The touch was an aim, so the active plant is asked to shoot, unless stones are falling.
  // Otherwise it was a selection, which just ends.
  if (_newActivePlant < 0) {
    BasePlant* active = plant(_activePlant);
    if (active && _quakeTime <= 0) active->Shot();
    _noCursorTime = 1;
  } else {
    _newActivePlant = -1;
  }
  _canChange = true;
  _pressTaken = false;
}

// ---- area attacks ----

void PlantControl::Earthquake() {
  if (!Bonuses::canShake || GameLogic::isPause() || GameLogic::isEnd() || _earthquakeCount >= 0) return;
  _earthquakeTime = 0;
  // Rocks fall while the count is zero or more, so starting at one less than the total gives the
  // full number: a total of 5 would run 4, 3, 2, 1, 0.
  _earthquakeCount = CONST::EARTHQUAKE_COUNT - 1;
  Bonuses::canShake = false;
  GameLogic::SetEnableEarthQuake(false);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->clip = sounds[SOUND_EARTHQUAKE];
    source->Play();
  }
  Tovrek_Progress::IncParam(ACHIEVEMENT::EARTHQUAKE);
}

void PlantControl::UpdateRain() {
  if (_earthquakeCount < 0) return;
  _earthquakeTime -= engine::Time::deltaTime;
  if (_earthquakeTime > 0) return;
  _earthquakeTime = CONST::EARTHQUAKE_PERIOD;
  // The count goes down even without a rock template, so the earthquake still ends, with camera
  // shakes alone.
  --_earthquakeCount;
  if (rockAmmo) {
    engine::GameObject* rock = engine::Instantiate(rockAmmo->gameObject(), transform());
    rock->transform()->SetPosition(
        PathClass::XYToCellCenter(ROCK_FIRST_COLUMN + ROCK_COLUMNS * engine::Random::value(), ABOVE_BOARD));
    rock->SetActive(true);
    // The draw is stretched to -1 to 1, so the speed varies by up to EARTHQUAKE_DISPERSION, as a
    // fraction, either way.
    const float spread = CONST::EARTHQUAKE_DISPERSION * (2 * engine::Random::value() - 1);
    rock->GetComponent<BaseAmmo>()->Throw({0, -CONST::EARTHQUAKE_VELOCITY * (1 + spread)});
  }
  CameraDebug::Shake();
}

void PlantControl::Annihilation() {
  // A call during a running attack is ignored and does not restart it.
  if (_annihilationWave >= 0) return;
  _annihilationTime = 0;
  _annihilationWave = 0;
  _annihilationCount = CONST::ANNIHILATION_COUNT - 1;
}

void PlantControl::AnnihilationUpdate(float deltaTime) {
  if (_annihilationWave < 0) return;
  _annihilationTime -= deltaTime;
  if (_annihilationTime > 0) return;
  // The bomb falls by itself from where it is made.
  if (bombAmmo) {
    engine::GameObject* bomb = engine::Instantiate(bombAmmo->gameObject(), transform());
    // The count falls as the column rises, so the bombs go from left to right and end in column
    // 10. With a total of 8 the first would fall in column 10 - 7 = 3.
    bomb->transform()->SetPosition(PathClass::XYToCellCenter(
        static_cast<float>(ANNIHILATION_LAST_COLUMN - _annihilationCount), ABOVE_BOARD));
    bomb->SetActive(true);
    bomb->GetComponent<BaseAmmo>()->Throw({0, 0});
  }
  _annihilationTime = CONST::ANNIHILATION_PERIOD;
  if (--_annihilationCount < 0) {
    // Annihilation sets the wave to 0, so the first full sweep brings it to -1 and the attack
    // stops.
    --_annihilationWave;
    _annihilationCount = CONST::ANNIHILATION_COUNT - 1;
  }
}

void PlantControl::Quake() {
  CameraDebug::Shake();
  // This has to be set before the Release below, which asks for a shot of its own when _quakeTime
  // is not positive.
  _quakeTime = 1;
  if (BasePlant* active = plant(_activePlant); active && _newActivePlant < 0) {
    // An aiming plant fires at once; the release after it fires nothing more.
    active->Shot(true);
    Release();
  }
  for (int k = 0; k < SLOT_COUNT; ++k) {
    engine::Transform* stone = stones[static_cast<std::size_t>(k)].get();
    if (!stone) continue;
    // Stones appear over filled slots only, 8 rows above where they land.
    stone->gameObject()->SetActive(plant(k) != nullptr);
    stone->SetPosition(
        PathClass::XYToCellBottom(SLOT_COLUMN, static_cast<float>(2 * k) + STONE_ROW - STONE_FALL_ROWS));
  }
}

// ---- the level's end and upgrades ----

void PlantControl::AfterUpgrade() {
  for (const engine::Ref<BasePlant>& each : _plants) {
    if (each) each->AfterUpgrade();
  }
}

void PlantControl::Victory(int fertilizerPrice) {
  // Ending the touch first lets a shot being aimed go off before the plants are told of the
  // victory.
  Release();
  // Kept in a field because the second bed is paid by a delayed call, which takes no arguments.
  _fertilizerPrice = fertilizerPrice;
  for (const engine::Ref<BasePlant>& each : _plants) {
    if (each) each->Victory();
  }
  const auto& beds = Fertilizer::all();
  // If the first bed is missing or has no health left, the second is paid at once and not after
  // the delay.
  if (beds.empty() || beds.front()->GetHealth() <= 0) {
    SecondFertilizerPoints();
    return;
  }
  PayBed(beds.front());
  Invoke(SECOND_BED_POINTS, BED_POINTS_DELAY);
}

void PlantControl::SecondFertilizerPoints() {
  // The list is read again here, since a second may have passed since Victory looked at it.
  const auto& beds = Fertilizer::all();
  if (!beds.empty() && beds.back()->GetHealth() > 0) PayBed(beds.back());
}

// The bed's coins rise from it, and the bed goes.
void PlantControl::PayBed(const Fertilizer* bed) {
  // The amount is the bed's remaining health times the price: health 3 at a price of 50 shows 150.
  // It has to be read before the bed is destroyed.
  PointText::Create(bed->transform()->position(), std::to_string(bed->GetHealth() * _fertilizerPrice));
  engine::Destroy(bed->gameObject());
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->clip = sounds[SOUND_BED_REWARD];
    source->Play();
  }
}

void PlantControl::Lose() {
  // Ends a touch in progress as lifting the finger would, which also unlocks the number keys.
  Release();
}

void PlantControl::TakeGadget(int index) {
  // An empty slot or an index out of range is ignored.
  if (BasePlant* target = plant(index)) target->TakeGadget();
}

}  // namespace rootmire
