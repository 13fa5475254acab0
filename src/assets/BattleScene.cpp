#include "assets/BattleScene.h"

#include <memory>
#include <string>

#include "assets/AllyTemplates.h"
#include "assets/AmmoTemplates.h"
#include "assets/BattleBackgrounds.h"
#include "assets/BattleLayout.h"
#include "assets/BattleMusic.h"
#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/BoardTemplates.h"
#include "assets/BonusTemplates.h"
#include "assets/BoomTemplates.h"
#include "assets/BossTemplates.h"
#include "assets/EffectTemplates.h"
#include "assets/FlierTemplates.h"
#include "assets/PlantTemplates.h"
#include "assets/WalkerTemplates.h"
#include "battle/Bonuses.h"
#include "battle/CameraDebug.h"
#include "battle/Enemies.h"
#include "battle/FogAnim.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/EventTrigger.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/RectTransform.h"
#include "framework/BaseMenu.h"
#include "services/VEX_ADV.h"
#include "ui/SingleTouchInputModule.h"

namespace rootmire {

namespace {

using engine::GameObject;

// Shown where nothing is drawn; the backdrop covers it.
constexpr engine::Color CLEAR_COLOR = engine::Color::Hex(0x263B2A);
// In front of everything else, just beyond the camera's near plane.
constexpr float FADE_DEPTH = -9;
constexpr float FADE_OVERFILL = 1.5f;
// Under every canvas of the battle's display and menus.
constexpr int TOUCH_CANVAS_ORDER = -100;

// The backdrop of level number n: its location's, or the introductory level's.
int BackdropOf(int n) {
  return n < 0 ? GameScenes::INTRO_BACKDROP : GameLogic::LocationOf(n);
}

GameObject* MakeCamera() {
  GameObject* object = GameObject::Create("Main Camera");
  object->transform()->SetPosition({0, 0, BattleScene::CAMERA_DEPTH});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = BattleScene::VIEW_HEIGHT / 2;
  camera->backgroundColor = CLEAR_COLOR;
  object->AddComponent<CameraDebug>();
  return object;
}

// A black sheet over the whole view, clear until the controller darkens it.
engine::MeshRenderer* MakeFade() {
  engine::MeshRenderer* renderer = BattleScene::CoverView("Fade", "fade", FADE_DEPTH, FADE_OVERFILL);
  renderer->sharedMaterial->color = engine::Color::clear();
  renderer->gameObject()->SetActive(false);
  return renderer;
}

TemplateRegistry* MakeRegistry(engine::Transform* holder) {
  auto* registry = GameObject::Create("TemplateRegistry")->AddComponent<TemplateRegistry>();
  BoardTemplates::FillRegistry(registry->templates, holder);
  WalkerTemplates::FillRegistry(registry->templates, holder);
  FlierTemplates::FillRegistry(registry->templates, holder);
  AllyTemplates::FillRegistry(registry->templates, holder);
  BoomTemplates::FillRegistry(registry->templates, holder);
  EffectTemplates::FillRegistry(registry->templates, holder);
  PlantTemplates::FillRegistry(registry->templates, holder);
  AmmoTemplates::FillRegistry(registry->templates, holder);
  BossTemplates::FillRegistry(registry->templates, holder);
  BonusTemplates::FillRegistry(registry->templates, holder);
  return registry;
}

Enemies* MakeTimeline(engine::Transform* holder) {
  GameObject* object = GameObject::Create("Enemies");
  object->AddComponent<engine::AudioSource>();
  auto* timeline = object->AddComponent<Enemies>();
  timeline->sounds = BattleSounds::TimelineSounds();
  AllyTemplates::FillTimeline(*timeline, holder);
  return timeline;
}

// Made switched off, so that it wakes with its scene data in place.
PlantControl* MakePlantControl(engine::Transform* holder) {
  GameObject* object = GameObject::Create("PlantControl");
  object->SetActive(false);
  object->AddComponent<engine::AudioSource>();
  auto* control = object->AddComponent<PlantControl>();
  PlantTemplates::FillControl(*control, holder);
  AllyTemplates::FillControl(*control, holder);
  object->SetActive(true);
  return control;
}

// A clear sheet over the whole screen, under every other interface, that hands the plant control
// the press, drag and release of the pointer.
void MakeTouchSurface(PlantControl& control) {
  GameObject* system = GameObject::Create("EventSystem");
  system->AddComponent<engine::ui::EventSystem>();
  system->AddComponent<SingleTouchInputModule>();
  engine::ui::RectTransform* root = engine::ui::RectTransform::Create("TouchCanvas");
  root->gameObject()->AddComponent<engine::ui::Canvas>()->sortingOrder = TOUCH_CANVAS_ORDER;
  root->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  engine::ui::RectTransform* sheet = engine::ui::RectTransform::Create("TouchSurface", root);
  sheet->SetAnchors({0, 0}, {1, 1});
  sheet->SetSizeDelta({0, 0});
  sheet->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::clear());
  auto* trigger = sheet->gameObject()->AddComponent<engine::ui::EventTrigger>();
  const engine::Ref<PlantControl> target = &control;
  trigger->onPointerDown.Subscribe([target](engine::ui::PointerEventData& event) {
    if (target) target->PointerDown(event);
  });
  trigger->onDrag.Subscribe([target](engine::ui::PointerEventData& event) {
    if (target) target->PointerMove(event);
  });
  trigger->onPointerUp.Subscribe([target](engine::ui::PointerEventData& event) {
    if (target) target->PointerUp(event);
  });
}

void SetUpController(GameLogic& logic, std::shared_ptr<engine::Material> shelfMaterial) {
  logic.allLevels = logic.gameObject()->AddComponent<AllLevels>();
  const auto atlases = BoardArt::ShelfAtlases();
  std::copy(atlases.begin(), atlases.end(), logic.shelfTextures.begin());
  logic.shelfMaterial = std::move(shelfMaterial);
  logic.musics = {BattleMusic::Loop(BackdropOf(GameLogic::levelLocationNumber())), BattleMusic::WinJingle(),
                  BattleMusic::LossJingle()};
  // Where it is heard the loop is made (or read back) while the scene loads, not as play begins.
  if (logic.musics[0]) engine::Audio::Prepare(*logic.musics[0]);
}

}  // namespace

void BattleScene::Register() {
  engine::SceneRegistry::Register(GameScenes::BATTLE, GameScenes::BATTLE_INDEX, &Build);
  BattleBackgrounds::Register();
}

// Objects are made in the order their updates should run: the controller, the timeline, the
// bonus dropper, then the plant control and the touch surface that drives it.
void BattleScene::Build() {
  engine::Transform* holder = GameObject::Create("Templates")->transform();
  MakeCamera();
  MakeRegistry(holder);
  GameObject* controller = GameObject::Create("GameLogic");
  controller->AddComponent<engine::AudioSource>();
  auto* logic = controller->AddComponent<GameLogic>();
  auto* board = GameObject::Create("Board")->AddComponent<PathClass>();
  SetUpController(*logic, BoardTemplates::FillBoard(*board, holder));
  MakeTimeline(holder);
  GameObject::Create("Bonuses")->AddComponent<Bonuses>();
  logic->plants = MakePlantControl(holder);
  MakeTouchSurface(*logic->plants);
  logic->gameMenu = BattleLayout::Build();
  logic->fade = MakeFade();
  logic->fog =
      EffectTemplates::MakeFog(BattleScene::VIEW_HEIGHT * engine::Camera::aspect(), BattleScene::VIEW_HEIGHT);
  // The end of level asks for videos too; a battle opened without the menus readies them here.
  GameObject::Create("VEX_ADV")->AddComponent<VEX_ADV>();
}

bool BattleScene::Open(int levelLocationNumber) {
  const int n = levelLocationNumber;
  if (n != GameLogic::INTRO_LEVEL_NUMBER && (n < 0 || n >= CONST::LEVEL_NUMBER_COUNT)) {
    engine::LogError("BattleScene: no level number " + std::to_string(n));
    return false;
  }
  // The first menu measures the board; a battle opened without menus does it here.
  BaseMenu::Init();
  if (!BaseMenu::inited()) return false;
  GameLogic::SetLevelLocationNumber(GameLogic::LevelOf(n), GameLogic::LocationOf(n));
  return engine::SceneManager::LoadScene(GameScenes::Backdrop(BackdropOf(n)));
}

engine::MeshRenderer* BattleScene::CoverView(const char* objectName, const char* meshName, float depth,
                                             float overfill) {
  GameObject* object = GameObject::Create(objectName);
  object->transform()->SetPosition({0, 0, depth});
  const float height = VIEW_HEIGHT * overfill;
  const float width =
      height * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = meshName;
  mesh->vertices = {{-width / 2, -height / 2, 0},
                    {-width / 2, height / 2, 0},
                    {width / 2, height / 2, 0},
                    {width / 2, -height / 2, 0}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  return renderer;
}

}  // namespace rootmire
