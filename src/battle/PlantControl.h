#pragma once

#include <array>
#include <memory>

#include "data/CONST.h"
#include "data/PLANT_TYPE.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
namespace ui {
class PointerEventData;
}
}  // namespace engine

namespace rootmire {

class BaseAmmo;
class BasePlant;
class Fertilizer;

// The battle's hand on the plants. At a level's start it creates the three plants and the beds,
// drops the plants into their slots one after the other and then lets play begin. During play it
// offers every press first to the tap targets (bonuses, allies, wicks); otherwise a press on a
// plant selects it, a press elsewhere aims the selected plant, dragging moves the aim and the
// release fires. It also runs the earthquake's rain of rocks (its button, a shake of the device
// or the key 4), the airstrike's row of bombs, a boss stomp that knocks the plants into
// reloading, and the plants' part of a win. Slot k holds the cell position (0.5, 2 + 2k).
class PlantControl : public engine::Behaviour {
 public:
  static constexpr int SLOT_COUNT = CONST::PLANT_COUNT;
  static constexpr int SOUND_EARTHQUAKE = 0;
  static constexpr int SOUND_BED_REWARD = 1;

  // Set on the scene: the marker at the active plant, the marker under a finger that cannot aim
  // (its first child's material fades; it has a sound source), the earthquake's and the win's
  // sounds, the rock and bomb templates and the stones of a boss stomp.
  engine::Ref<engine::Transform> arrow;
  engine::Ref<engine::GameObject> noCursor;
  std::array<std::shared_ptr<engine::AudioClip>, 2> sounds;
  engine::Ref<BaseAmmo> rockAmmo;
  engine::Ref<BaseAmmo> bombAmmo;
  std::array<engine::Ref<engine::Transform>, SLOT_COUNT> stones;

  // The shake test: the accelerometer read every 1/15 s through a one-second low-pass filter.
  static constexpr float accelerometerUpdateInterval = 1.0f / 15.0f;
  static constexpr float lowPassKernelWidthInSeconds = 1.0f;
  float lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  engine::Vector3 lowPassValue;  // the smoothed acceleration, in g
  engine::Vector3 acceleration;  // the last reading

  PlantControl();

  // The world point of a screen pixel: the battle camera is centred on the board.
  static engine::Vector2 ScreenToWorld(engine::Vector2 pixels);
  // The screen pixel that shows a world point.
  static engine::Vector2 WorldToScreen(engine::Vector2 world);

  // The level controller prepares a level: the previous run's objects go, the plants of the
  // level's three types are made above their slots and the beds are placed.
  void StartLevel(const std::array<PLANT_TYPE, CONST::PLANT_COUNT>& plantTypes);
  // Destroys everything made under the control: plants, beds, shots, rocks, bombs, effects.
  void RemoveAll();

  // The touch surface's press, drag and release; only the primary button counts.
  void PointerDown(engine::ui::PointerEventData& event);
  void PointerMove(engine::ui::PointerEventData& event);
  void PointerUp(engine::ui::PointerEventData& event);
  // A release without a pointer: a press in progress ends as if lifted. Where and how fast it
  // was lifted do not matter.
  void Release(engine::Vector2 position = {}, engine::Vector2 speed = {});

  // The rain of rocks, when the earthquake bonus armed it and none runs.
  void Earthquake();
  // The airstrike: nine bombs over columns 2 to 10, left to right, half a second apart.
  void Annihilation();
  bool CanAnnihilation() const { return _annihilationWave < 0; }
  void AfterUpgrade();
  // The level is won: victory poses and the beds' coins, the first bed now, the second a second later.
  void Victory(int fertilizerPrice);
  void SecondFertilizerPoints();
  void Lose();
  // A boss stomp: an aiming plant fires at once, stones fall onto the slots and every plant reloads.
  void Quake();
  // A carrot box's gadget for the plant in slot index; nothing for an empty slot.
  void TakeGadget(int index);

  // The plant in a slot, or null.
  BasePlant* plant(int slot) const;
  int activePlant() const { return _activePlant; }
  int newActivePlant() const { return _newActivePlant; }
  bool canChange() const { return _canChange; }
  bool quaking() const { return _quakeTime > 0; }
  int earthquakeCount() const { return _earthquakeCount; }
  float noCursorTime() const { return _noCursorTime; }

 protected:
  // On creation: the markers' sizes and the accelerometer's rest.
  void Prepare();
  // Every frame: the drop while the level starts; then the arrow, the stomp, the shake test, the
  // area attacks, the keys and the marker.
  void Tick();
  void Awake() override { Prepare(); }
  void Update() override { Tick(); }

 private:
  void UpdateDrop();
  void UpdateArrow();
  void UpdateStomp();
  void UpdateShake();
  void UpdateRain();
  void AnnihilationUpdate(float deltaTime);
  void UpdateKeys();
  void UpdateMarker();
  void Land(int slot);
  void Select(int slot);
  void ShowArrow();
  void ShowMarker(engine::Vector2 at);
  void PayBed(const Fertilizer* bed);
  static engine::Vector3 SlotPosition(int slot);

  std::array<engine::Ref<BasePlant>, SLOT_COUNT> _plants;
  float _time = 0;  // the drop: time left for the falling plant; play: the arrow's glide
  engine::Vector3 _offset;
  float _earthquakeTime = 0;
  int _earthquakeCount = -1;
  float _annihilationTime = 0;
  int _annihilationWave = -1;
  int _annihilationCount = -1;
  engine::Vector3 _startArrowPosition;
  int _activePlant = -1;
  int _newActivePlant = -1;  // the drop: the falling slot; play: the slot this press selected
  bool _canChange = true;
  bool _pressTaken = false;  // a tap target took the press: no drag of it aims
  float _noCursorTime = 0;
  int _fertilizerPrice = -1;
  float _quakeTime = 0;
};

}  // namespace rootmire
