#include "assets/StartScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/AchievementsLayout.h"
#include "assets/BattleBackgrounds.h"
#include "assets/BattleSounds.h"
#include "assets/CutsceneArt.h"
#include "assets/MapLayout.h"
#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/ShopLayout.h"
#include "battle/GameScenes.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/ContentSizeFitter.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/Text.h"
#include "engine/uikit/Toggle.h"
#include "framework/MenuController.h"
#include "services/QWAlerts.h"
#include "services/VEX_ADV.h"
#include "services/VEX_Test.h"
#include "services/VEX_Test2.h"
#include "ui/ExitMenu.h"
#include "ui/SingleTouchInputModule.h"
#include "ui/WaitMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/start/CameraHorFOV.h"
#include "ui/start/CreditsMove.h"
#include "ui/start/LogoLoader.h"
#include "ui/start/MainMenu.h"
#include "ui/visuals/Rotate.h"
#include "ui/visuals/TestBehaviours.h"
#include "ui/widgets/CanvasScalerQW.h"
#include "ui/widgets/FPS.h"
#include "ui/widgets/Gradient.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;

constexpr float CAMERA_DEPTH = -10;
// The logos fill a 1024 x 768 view: 7.68 units high.
constexpr float LOGO_VIEW = 3.84f;
constexpr Vector2 LOGO_SIZE{10.24f, 7.68f};
// The logo material's tint is doubled by its colours, so that its grey (0.5) shows the picture
// as painted.
constexpr Color LOGO_VERTEX_COLOR{2, 2, 2, 1};
constexpr float SPINNER_SIZE = 0.9f;
constexpr float SPINNER_TICKS = 8;
constexpr Color MENU_CLEAR = Color::Hex(0x263B2A);
constexpr Color BACKDROP_SHADE = Color::Hex(0xFFFFFF, 1);
constexpr float ROUND = 190;
constexpr int PLATE_TEXT_SIZE = 150;
constexpr int HEADER_SIZE = 80;
constexpr int CREDITS_SIZE = 44;
constexpr float CREDITS_WIDTH = 1180;
// A line and a half: the credits fade over it at their window's top and bottom, so that a line is
// all but gone where an edge cuts it; the first line rests under it.
constexpr float CREDITS_FADE = 80;
// Long enough for the skip button, which comes after 8 s, to be seen in either cut-scene.
constexpr float SLIDE_SECONDS = 5;
constexpr Vector2 SKIP_SIZE{260, 130};
// The developer's second placement, beside the rewarded one.
constexpr const char* SECOND_VIDEO_PLACEMENT = "video";

GameObject* MakeCamera(const std::string& name, Color background, float orthographicSize) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition({0, 0, CAMERA_DEPTH});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = background;
  return object;
}

void MakeEventSystem() {
  GameObject* object = GameObject::Create("EventSystem");
  object->AddComponent<engine::ui::EventSystem>();
  object->AddComponent<SingleTouchInputModule>();
}

RectTransform* MakeCanvas(const std::string& name, engine::Transform* parent = nullptr) {
  RectTransform* root = RectTransform::Create(name);
  if (parent) root->transform()->SetParent(parent, false);
  root->gameObject()->AddComponent<engine::ui::Canvas>();
  root->gameObject()->AddComponent<CanvasScalerQW>();
  root->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  return root;
}

// The developer components, only in runs started with --debug.
void MakeDeveloperObjects() {
  if (!engine::Application::isDebugBuild) return;
  GameObject* object = GameObject::Create("Developer");
  object->AddComponent<FPS>();
  object->AddComponent<Test>();
  object->AddComponent<Prexo>();
  auto* ads = object->AddComponent<VEX_Test>();
  ads->zoneId = VEX_ADV::zoneId;
  ads->zoneId2 = SECOND_VIDEO_PLACEMENT;
  object->AddComponent<VEX_Test2>();
}

// The services the screens call on a scene object: the advertising hook, whose first frame
// readies its video results, and the alerts' message entry.
void MakeServices() {
  GameObject* object = GameObject::Create("Services");
  object->AddComponent<VEX_ADV>();
  object->AddComponent<QWAlerts>();
}

// A flat sheet of size facing the camera, with its own material.
engine::MeshRenderer* Sheet(const std::string& name, Vector2 size, std::shared_ptr<engine::Texture> texture,
                            Color vertexColor) {
  GameObject* object = GameObject::Create(name);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  mesh->vertices = {{-size.x / 2, -size.y / 2, 0},
                    {-size.x / 2, size.y / 2, 0},
                    {size.x / 2, size.y / 2, 0},
                    {size.x / 2, -size.y / 2, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->colors.assign(4, vertexColor);
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->mainTexture = std::move(texture);
  return renderer;
}

// Makes the title logo at the end of the logos' first frame and paints it a band a frame while the
// studio's mark shows, so that no frame waits for the whole of it; what is left of it, at once when
// the title comes sooner (a slow screen), while it is still faded out.
class TitlePainter : public engine::Behaviour {
 protected:
  void Start() override { StartRoutine(Paint()); }

 private:
  engine::Routine Paint() {
    co_await engine::EndOfFrame{};
    auto* loader = GetComponent<LogoLoader>();
    if (!loader || loader->logos.empty()) co_return;
    // The title is the last logo.
    const std::shared_ptr<engine::Texture> title = MenuArt::Logo(1);
    loader->logos.back() = title;
    for (int band = 0; band < MenuArt::TITLE_BANDS; ++band) {
      MenuArt::PaintTitle(*title, band, loader->LastLogoShownShare());
      if (loader->curTexture() + 1 < static_cast<int>(loader->logos.size())) co_await engine::NextFrame{};
    }
  }
};

// A title plate with a text lit from above.
void TitlePlate(RectTransform* parent, Vector2 position, Vector2 size, const std::string& text) {
  RectTransform* plate = Place("Title", parent, {0.5f, 1}, position, size);
  Picture(plate, MenuArt::Panel());
  engine::ui::Text* label = Label(Stretch("Text", plate, 30), text, PLATE_TEXT_SIZE);
  auto* gradient = label->gameObject()->AddComponent<Gradient>();
  gradient->topColor = {120, 190, 80, 255};
  gradient->bottomColor = {50, 100, 40, 255};
}

// The shop button with its badge, which shows how many things the coins can buy now.
void MakeShopButton(MainMenu* menu, RectTransform* parent) {
  ButtonOnlyLeft* shop = RoundButton("Shop", parent, {1, 0}, {-60, 60}, ROUND, MenuArt::TINT::GOLD,
                                     MenuArt::ICON::SHOP, menu, "OpenShop");
  menu->shopCount = Badge(shop->gameObject()->GetComponent<RectTransform>());
}

void MakeSocialButton(MainMenu* menu, RectTransform* parent) {
  ButtonOnlyLeft* social = RoundButton("Social", parent, {1, 0}, {-500, 60}, ROUND, MenuArt::TINT::BLUE,
                                       MenuArt::ICON::SOCIAL, menu, "FacebookLoginLogout");
  RectTransform* rect = social->gameObject()->GetComponent<RectTransform>();
  auto* avatar = Stretch("Avatar", rect, 24)->gameObject()->AddComponent<engine::ui::RawImage>();
  avatar->raycastTarget = false;
  menu->avatar = avatar;
  menu->fbButton = social;
  // The network marks of the editions, in the button's corner.
  for (std::size_t i = 0; i < menu->socialIcons.size(); ++i) {
    RectTransform* mark = Place("Network" + std::to_string(i), rect, {0, 1}, {-10, 10}, {70, 70});
    Picture(mark, MenuArt::Round(i == 1 ? MenuArt::TINT::GREEN : MenuArt::TINT::RED))->raycastTarget = false;
    menu->socialIcons[i] = mark->gameObject();
  }
}

MainMenu* MakeMainMenu(RectTransform* menus) {
  auto* menu = Screen<MainMenu>("MainMenu", menus);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  TitlePlate(rect, {0, -110}, {1200, 300}, "ROOTMIRE");
  LabelButton(Place("Play", rect, {0.5f, 0.5f}, {0, -40}, {640, 230}), MenuArt::TINT::GREEN,
              TEXT_ID::PLAY_BUTTON, menu, "Play");
  menu->toggleSoundButton = SoundToggle(rect, {0, 0}, {60, 60}, ROUND, menu);
  RoundButton("Info", rect, {0, 0}, {280, 60}, ROUND, MenuArt::TINT::WOOD, MenuArt::ICON::INFO, menu,
              "OpenInfo");
  RoundButton("Achievements", rect, {0, 0}, {500, 60}, ROUND, MenuArt::TINT::WOOD, MenuArt::ICON::TROPHY,
              menu, "OpenSocial");
  MakeShopButton(menu, rect);
  RoundButton("Promo", rect, {1, 0}, {-280, 60}, ROUND, MenuArt::TINT::GREEN, MenuArt::ICON::GIFT, menu,
              "EnterPromoCode");
  MakeSocialButton(menu, rect);
  menu->exitButton = RoundButton("Exit", rect, {1, 1}, {-60, -60}, ROUND, MenuArt::TINT::RED,
                                 MenuArt::ICON::EXIT, menu, "ExitPrompt")
                         ->gameObject();
  menu->exitButton->SetActive(false);  // the menu shows it when it wakes
  return menu;
}

BaseMenu* MakeInfoMenu(RectTransform* menus) {
  BaseMenu* menu = StandIn("InfoMenu", menus, TEXT_ID::CREDITS_HEADER, MenuArt::ICON::COUNT);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  RectTransform* roll = Place("Roll", rect, {0.5f, 0.5f}, {0, -120}, {1300, 900});
  Picture(roll, MenuArt::Panel());
  RectTransform* window = Stretch("Window", roll, 40);
  // Lines fade in at the window's bottom and out at its top, never seen cut; the credits start just
  // under the top's fade, so that they read at once, rise through their last line and start again;
  // their rectangle is as tall as their lines.
  window->gameObject()->AddComponent<engine::ui::RectMask2D>()->softness = CREDITS_FADE;
  RectTransform* start = Band("Start", window, CREDITS_FADE, 0, 0, 0);
  RectTransform* credits = Place("Credits", start, {0.5f, 1}, {}, {CREDITS_WIDTH, 0});
  Label(credits, TEXT_ID::CREDITS_TEXT, CREDITS_SIZE, MenuArt::INK, engine::TEXT_ANCHOR::UPPER_CENTER);
  credits->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::FIT_MODE::PREFERRED_SIZE;
  credits->gameObject()->AddComponent<CreditsMove>();
  return menu;
}

ExitMenu* MakeExitMenu(RectTransform* menus) {
  auto* menu = Screen<ExitMenu>("ExitMenu", menus, MenuArt::DIM);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  RectTransform* box = Place("Box", rect, {0.5f, 0.5f}, {}, {1100, 640});
  Picture(box, MenuArt::Panel());
  Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {900, 110}), TEXT_ID::POPUP_EXIT_HEADER, HEADER_SIZE);
  Label(Place("Question", box, {0.5f, 0.5f}, {0, 30}, {960, 200}), TEXT_ID::POPUP_EXIT_TEXT, BODY_SIZE);
  IconButton(Place("Quit", box, {0.5f, 0}, {-190, 50}, {300, 140}), MenuArt::TINT::GREEN,
             MenuArt::ICON::CHECK, menu, "Quit");
  IconButton(Place("Stay", box, {0.5f, 0}, {190, 50}, {300, 140}), MenuArt::TINT::RED, MenuArt::ICON::CROSS,
             menu, "ClickBackButton");
  return menu;
}

// The menu scene's screens, in the registry's order: the main menu first, the screen shown after
// the final cut-scene second, the location map third.
void MakeMenus(RectTransform* canvas, const std::vector<GameObject*>& underTheMap) {
  RectTransform* menus = Stretch("Menus", canvas);
  MainMenu* main = MakeMainMenu(menus);
  main->infoMenu = MakeInfoMenu(menus);
  LevelSelectMenu* map = MapLayout::Build(menus, underTheMap);
  main->levelSelectMenu = map;
  main->achievementsMenu = AchievementsLayout::Build(menus);
  ShopMenu* shop = ShopLayout::Build(menus);
  main->shopMenu = shop;
  map->shopMenu = shop;
  // The shop's layout builds the offer popup, which the map opens too.
  for (HotDealMenu* offers : menus->gameObject()->GetComponentsInChildren<HotDealMenu>(true))
    map->hotDealMenu = offers;
  main->exitMenu = MakeExitMenu(menus);
  main->loadingMenu = MakeLoadingMenu(menus);
  main->waitMenu = MakeWaitMenu(menus);
  map->mainMenu = main;
  map->briefingMenu->loadingMenu = main->loadingMenu;
  auto* click = menus->gameObject()->AddComponent<engine::AudioSource>();
  click->clip = BattleSounds::Get(SOUND::CLICK);
  menus->gameObject()->AddComponent<MenuController>();
}

// One slide after the other, then the cut-scene ends by itself.
std::shared_ptr<engine::AnimationClip> SlideClip(int count) {
  auto clip = std::make_shared<engine::AnimationClip>("cutscene", SLIDE_SECONDS * static_cast<float>(count));
  for (int k = 0; k < count; ++k) {
    auto& curve = clip->AddCurve("Slides/Slide" + std::to_string(k), engine::CurveProperty::ACTIVE,
                                 engine::Interpolation::CONSTANT);
    curve.Key(0, k == 0);
    if (k > 0) curve.Key(SLIDE_SECONDS * static_cast<float>(k), true);
    if (k + 1 < count) curve.Key(SLIDE_SECONDS * static_cast<float>(k + 1), false);
  }
  clip->AddEvent(clip->length, "Load");
  return clip;
}

}  // namespace

void StartScenes::Register() {
  engine::SceneRegistry::Register(GameScenes::LOGO, GameScenes::LOGO_INDEX, &BuildLogo);
  engine::SceneRegistry::Register(GameScenes::INTERFACE, GameScenes::INTERFACE_INDEX, &BuildInterface);
  engine::SceneRegistry::Register(GameScenes::INTRO, GameScenes::INTRO_INDEX, [] { BuildCutScene(true); });
  engine::SceneRegistry::Register(GameScenes::FINAL, GameScenes::FINAL_INDEX, [] { BuildCutScene(false); });
}

void StartScenes::BuildLogo() {
  GameObject* camera = MakeCamera("LogoCamera", Color::Hex(0x1E2A1A), LOGO_VIEW);
  engine::MeshRenderer* quad = Sheet("Logo", LOGO_SIZE, nullptr, LOGO_VERTEX_COLOR);
  engine::MeshRenderer* spinner =
      Sheet("Loading", {SPINNER_SIZE, SPINNER_SIZE}, MenuArt::Spinner(), Color::white());
  spinner->transform()->SetPosition({0, 0, -1});
  spinner->gameObject()->AddComponent<Rotate>()->speed = SPINNER_TICKS;
  auto* loader = quad->gameObject()->AddComponent<LogoLoader>();
  loader->logos = {MenuArt::Logo(0), nullptr};  // the title, which its painter makes
  loader->colors = {Color::Hex(0x1E2A1A), Color::Hex(0xFFE7B0)};
  loader->ortoCamera = camera->GetComponent<engine::Camera>();
  loader->chamoline = spinner->gameObject();
  quad->gameObject()->AddComponent<TitlePainter>();
  MakeDeveloperObjects();
}

void StartScenes::BuildInterface() {
  GameObject* camera = MakeCamera("Main Camera", MENU_CLEAR, LOGO_VIEW);
  MakeEventSystem();
  RectTransform* canvas = MakeCanvas("Interface");
  auto* backdrop = Stretch("Backdrop", canvas)->gameObject()->AddComponent<engine::ui::RawImage>();
  backdrop->SetTexture(BattleBackgrounds::Backdrop(GameScenes::INTRO_BACKDROP));
  backdrop->SetColor(BACKDROP_SHADE);
  // The map shows its world through a camera of its own, in place of these two.
  MakeMenus(canvas, {camera, backdrop->gameObject()});
  MakeServices();
  MakeDeveloperObjects();
}

void StartScenes::BuildCutScene(bool intro) {
  GameObject* object = MakeCamera("CutSceneCamera", Color::black(), LOGO_VIEW);
  MakeEventSystem();
  RectTransform* canvas = MakeCanvas("Slides", object->transform());
  const int slides = CutsceneArt::MakeSlides(canvas, intro);

  auto* scene = object->AddComponent<CameraHorFOV>();
  RectTransform* skip = Place("Skip", canvas, {1, 0}, CameraHorFOV::SKIP_HIDDEN, SKIP_SIZE);
  IconButton(skip, MenuArt::TINT::WOOD, MenuArt::ICON::BACK, scene, "Load");
  skip->transform()->Find("Icon")->SetLocalScale({-1, 1, 1});  // the arrow points on, to the right
  scene->skipButton = skip;
  RectTransform* loading = Place("Loading", canvas, {0.5f, 0.5f}, {}, {900, 120});
  Label(loading, TEXT_ID::LOADING, HEADER_SIZE, MenuArt::LIGHT_INK);
  loading->gameObject()->SetActive(false);
  scene->loadingText = loading->gameObject();
  auto* fade = Picture(Stretch("Fade", canvas), nullptr, Color::clear());
  fade->raycastTarget = false;
  fade->gameObject()->SetActive(false);
  scene->fade = fade;

  auto* animation = object->AddComponent<engine::Animation>();
  const auto clip = SlideClip(slides);
  animation->AddClip(clip);
  animation->clip = clip->name;
  MakeDeveloperObjects();
}

}  // namespace rootmire
