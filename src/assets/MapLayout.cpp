#include "assets/MapLayout.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "assets/BriefingLayout.h"
#include "assets/MapArt.h"
#include "assets/MapPath.h"
#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/TemplateKit.h"
#include "content/AllBriefing.h"
#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "data/LocalizedTexts.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "ui/WaitMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/CutoffImage.h"
#include "ui/map/Flags.h"
#include "ui/map/HealthBar.h"
#include "ui/map/LevelButtonNew.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/map/LocationMapNew.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;

constexpr float CONTENT_WIDTH = LevelSelectMenu::MAP_SCREENS * CANVAS_HEIGHT;
// The buttons' layer is 4/3 as wide as the map, as the map's focusing step assumes.
constexpr float BUTTON_LAYER_WIDTH = 4.0f / 3.0f;
constexpr float BUTTON_DIAMETER = 130;
constexpr float STAR_SIZE = 52;
constexpr Vector2 FIGURE_SIZE{120, 170};
constexpr Vector2 BOSS_SIZE{150, 190};
// Figures stand with their feet a little below the button's middle: the bosses on it, the
// player's just left of it, so that the level's number stays readable (a pivot past the
// rectangle's right edge).
constexpr Vector2 BOSS_PIVOT{0.5f, 0.2f};
constexpr Vector2 PLAYER_PIVOT{1.4f, 0.2f};
constexpr Vector2 FLAG_SIZE{110, 150};
constexpr Vector2 FLAG_OFFSET{55, 80};
constexpr Vector2 BALLOON_SIZE{260, 360};
constexpr float HOLE_SIZE = 8 * CANVAS_HEIGHT;
constexpr float ROUND = 150;
constexpr int COUNTER_SIZE = 56;
constexpr int NUMBER_SIZE = 54;
constexpr int HEART_COUNT = 5;
constexpr Vector2 HEART{80, 74};
constexpr float HEART_GAP = 8;
constexpr Vector2 LIVES_BOX{1100, 760};
// The map's world: its pieces in a row behind everything, seen by the map's own camera.
constexpr float PIECE_DEPTH = 20;
constexpr float CLOUD_DEPTH = 10;
constexpr float CAMERA_DEPTH = -10;
constexpr float CAMERA_ORDER = 1;  // after the menu scene's camera
constexpr int CLOUD_COUNT = 14;
constexpr Color MAP_CLEAR = Color::Hex(0x3E6B2F);
// The lock of a location: its darkening from just before its first level to the map's end.
constexpr float LOCK_MARGIN = 0.35f;
constexpr int LOCATIONS = CONST::ALL_LOCATION_COUNT;

Vector2 ContentAnchor(Vector2 mapPoint) {
  return {mapPoint.x / LevelSelectMenu::MAP_SCREENS, mapPoint.y};
}

Vector2 LayerAnchor(Vector2 mapPoint) {
  return {mapPoint.x / (LevelSelectMenu::MAP_SCREENS * BUTTON_LAYER_WIDTH), mapPoint.y};
}

// A rectangle anchored at one point of its parent, its pivot where given.
RectTransform* At(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 pivot,
                  Vector2 offset = {}) {
  RectTransform* rect = Place(name, parent, anchor, offset, size);
  rect->SetPivot(pivot);
  return rect;
}

void NoTouch(engine::ui::Graphic* graphic) {
  graphic->raycastTarget = false;
}

// --- The world ---------------------------------------------------------------------------------

// A sheet of the world facing the camera, with a material of its own.
engine::MeshRenderer* Sheet(const std::string& name, engine::Transform* parent, Vector2 size,
                            std::shared_ptr<engine::Texture> texture = nullptr) {
  GameObject* object = TemplateKit::Child(name, parent);
  return TemplateKit::AddQuad(*object, TemplateKit::Quad(name, {}, size),
                              TemplateKit::Textured(std::move(texture)));
}

LocationMapNew* MakeWorld(const std::vector<GameObject*>& covered) {
  GameObject* cameraObject = GameObject::Create("MapCamera");
  cameraObject->transform()->SetPosition({0, 0, CAMERA_DEPTH});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = LevelSelectMenu::SCREEN_HEIGHT_UNITS / 2;
  camera->backgroundColor = MAP_CLEAR;
  camera->depth = CAMERA_ORDER;
  camera->enabled = false;

  GameObject* root = GameObject::Create("LocationMapNew");
  auto* map = root->AddComponent<LocationMapNew>();
  map->mapCamera = camera;
  for (GameObject* cover : covered) map->covers.emplace_back(cover);
  const float unit = LevelSelectMenu::SCREEN_HEIGHT_UNITS;
  for (int i = 0; i < MapArt::PIECE_COUNT; ++i) {
    engine::MeshRenderer* piece = Sheet("Piece" + std::to_string(i), root->transform(), {unit, unit});
    piece->transform()->SetLocalPosition({unit * static_cast<float>(i), 0, PIECE_DEPTH});
    piece->gameObject()->SetActive(false);
    map->mapTransforms.emplace_back(piece->transform());
    map->mapMaterials.push_back(piece->sharedMaterial);
  }
  for (int k = 0; k < CLOUD_COUNT; ++k) {
    // The map shows a decoration only within 11 units of the screen's middle: a cloud at most
    // 3.8 units wide has left even a 16:9 screen (9.1 units to its side) before it is hidden.
    const float scale = 1.3f + 0.3f * static_cast<float>(k % 3);
    engine::MeshRenderer* cloud =
        Sheet("Cloud" + std::to_string(k), root->transform(), {scale * 2, scale}, MapArt::Cloud());
    // Spread along the map and up and down over the top half, where the path does not run.
    const float x = unit * (0.8f + 1.7f * static_cast<float>(k)) - unit / 2;
    const float y = unit * (0.32f + 0.1f * static_cast<float>(k % 2));
    cloud->transform()->SetLocalPosition({x, y, CLOUD_DEPTH});
    map->decorTransforms.emplace_back(cloud->transform());
  }
  root->SetActive(false);  // the map shows it
  return map;
}

// --- The scrolled map --------------------------------------------------------------------------

LevelButtonNew* MakeButton(LevelSelectMenu* map, RectTransform* layer, int number) {
  const Vector2 at = MapPath::ButtonAt(number);
  RectTransform* rect = At("Level" + std::to_string(number), layer, LayerAnchor(at),
                           {BUTTON_DIAMETER, BUTTON_DIAMETER}, {0.5f, 0.5f});
  auto* button = rect->gameObject()->AddComponent<LevelButtonNew>();
  button->index = number;
  Picture(rect, MapArt::LevelButton());
  button->back = rect->gameObject()->AddComponent<ButtonOnlyLeft>();
  button->back->AddCall(map, "PlayLevel", number);
  button->number = Label(Stretch("Number", rect, 20), std::to_string(LevelInPlay::LevelOf(number) + 1),
                         NUMBER_SIZE, MenuArt::LIGHT_INK);
  const Vector2 starPlaces[] = {{-48, -66}, {0, -80}, {48, -66}};
  for (std::size_t s = 0; s < button->stars.size(); ++s) {
    RectTransform* frame =
        Place("Frame" + std::to_string(s), rect, {0.5f, 0.5f}, starPlaces[s], {STAR_SIZE, STAR_SIZE});
    NoTouch(Picture(frame, MapArt::StarFrame()));
    button->stars[s] = Picture(Stretch("Star", frame), MapArt::Star());
    NoTouch(button->stars[s].get());
  }
  RectTransform* lock =
      Place("Lock", rect, {0.5f, 0.5f}, {}, {BUTTON_DIAMETER * 0.7f, BUTTON_DIAMETER * 0.7f});
  NoTouch(Picture(lock, MapArt::Padlock()));
  button->lockMark = lock->gameObject();
  // The control points of the path, where it arrives and where it leaves, in the map's measure.
  const auto tangent = [&](const char* name, Vector2 point) {
    RectTransform* place = At(name, rect, {0.5f, 0.5f}, {0, 0}, {0.5f, 0.5f}, (point - at) * CANVAS_HEIGHT);
    return place;
  };
  button->inTangent = tangent("In", MapPath::InTangent(number));
  button->outTangent = tangent("Out", MapPath::OutTangent(number));
  // Buttons past the map exist only so that boss figures can be placed on them.
  if (number > LevelSelectMenu::LAST_CURRENT_LEVEL + 1) rect->gameObject()->SetActive(false);
  return button;
}

RectTransform* MakeFigure(const std::string& name, RectTransform* layer, Vector2 size, Vector2 pivot) {
  return At(name, layer, LayerAnchor(MapPath::ButtonAt(0)), size, pivot);
}

// One flag per desk object, in value order, each on the first level that introduces its thing
// (a plain defence introduces nothing).
Flags* MakeFlags(RectTransform* layer) {
  RectTransform* holder = Stretch("Flags", layer);
  auto* flags = holder->gameObject()->AddComponent<Flags>();
  flags->iconMaterial = std::make_shared<engine::Material>();
  std::array<Flags::Location*, LOCATIONS> locations{&flags->location1, &flags->location2, &flags->location3,
                                                    &flags->location4};
  std::array<bool, DESK_OBJECT_COUNT> placed{};
  std::array<RectTransform*, DESK_OBJECT_COUNT> objects{};
  for (int d = 0; d < DESK_OBJECT_COUNT; ++d) {
    RectTransform* flag =
        RectTransform::Create(Briefing::TEXTURE_NAMES()[static_cast<std::size_t>(d)], holder);
    flag->SetSizeDelta(FLAG_SIZE);
    flag->SetPivot({0, 0});
    NoTouch(Picture(Stretch("Cloth", flag), MapArt::Flag()));
    auto* icon = Place("Icon", flag, {0.62f, 0.7f}, {}, {FLAG_SIZE.x * 0.62f, FLAG_SIZE.x * 0.62f})
                     ->gameObject()
                     ->AddComponent<engine::ui::RawImage>();
    icon->material = flags->iconMaterial;
    NoTouch(icon);
    flag->gameObject()->SetActive(false);
    objects[static_cast<std::size_t>(d)] = flag;
  }
  for (int n = 0; n <= LevelSelectMenu::LAST_CURRENT_LEVEL; ++n) {
    const Briefing& briefing = AllBriefing::Get(n);
    const auto desk = static_cast<std::size_t>(briefing.lectures.at(0).deskObject);
    if (briefing.lectures[0].deskObject == DESK_OBJECT::BONUS_SEEDS_HEALTH || placed[desk]) continue;
    placed[desk] = true;
    RectTransform* flag = objects[desk];
    const Vector2 anchor = LayerAnchor(MapPath::ButtonAt(n));
    flag->SetAnchors(anchor, anchor);
    flag->SetAnchoredPosition(FLAG_OFFSET - Vector2{0, FLAG_SIZE.y / 2});
    (*locations[static_cast<std::size_t>(LevelInPlay::LocationOf(n))])[static_cast<std::size_t>(
        LevelInPlay::LevelOf(n))] = flag->gameObject();
  }
  return flags;
}

// The lock of location l: the darkening over it, the balloon with the star count and the button
// that offers the location for coins.
LevelSelectMenu::LocationLock MakeLock(LevelSelectMenu* map, RectTransform* content, int l) {
  LevelSelectMenu::LocationLock lock;
  const float start = MapPath::LocationStart(l) - LOCK_MARGIN;
  RectTransform* dark = RectTransform::Create("Dark" + std::to_string(l), content);
  dark->SetAnchors({start / LevelSelectMenu::MAP_SCREENS, 0}, {1, 1});
  dark->SetSizeDelta({0, 0});
  lock.dark = dark->gameObject()->AddComponent<engine::ui::RawImage>();
  lock.dark->SetTexture(MapArt::Darkening());
  lock.dark->material = std::make_shared<engine::Material>();
  NoTouch(lock.dark.get());
  lock.dark->gameObject()->SetActive(false);

  const Vector2 place = ContentAnchor({MapPath::LocationStart(l) + 0.15f, 0.5f});
  RectTransform* balloon = At("Balloon" + std::to_string(l), content, place, BALLOON_SIZE, {0.5f, 0.25f});
  NoTouch(Picture(balloon, MapArt::Balloon()));
  // The star count over the price, written on the balloon itself.
  RectTransform* stars = Place("Stars", balloon, {0.5f, 1}, {0, -110}, {BALLOON_SIZE.x * 0.7f, 80});
  lock.starLabels = Label(stars, "", COUNTER_SIZE, MenuArt::LIGHT_INK);
  lock.baloon = balloon;

  // The offer to buy the location hangs under the balloon, and leaves with it.
  RectTransform* unlock = At("Unlock", balloon, {0.5f, 0}, {300, 120}, {0.5f, 1}, {0, -10});
  ButtonOnlyLeft* button = Button(unlock, MenuArt::TINT::GOLD, nullptr, "");
  button->AddCall(map, "OpenLocation", l);
  NoTouch(Picture(Place("Coin", unlock, {0, 0.5f}, {20, 0}, {80, 80}), MenuArt::Coin()));
  Label(Place("Price", unlock, {1, 0.5f}, {-20, 0}, {180, 90}), LocalizedTexts::GetValue(TEXT_ID::OPEN), 48,
        MenuArt::LIGHT_INK);
  lock.unlockButton = unlock->gameObject();
  return lock;
}

void MakeScroll(LevelSelectMenu* map, RectTransform* rect) {
  RectTransform* view = Stretch("Scroll", rect);
  Picture(view, nullptr, Color::clear());  // catches the drags that scroll the map
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = engine::ui::MOVEMENT_TYPE::CLAMPED;
  engine::ui::MessageBinding moved;
  moved.target = map;
  moved.method = "ScrollMap";
  moved.passValue = true;
  scroll->onValueChangedCalls.push_back(moved);
  map->mapScroll = scroll;

  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({CONTENT_WIDTH, 0});
  scroll->content = content;

  map->locationLocks.resize(LOCATIONS);
  for (int l = 1; l < LOCATIONS - 1; ++l)
    map->locationLocks[static_cast<std::size_t>(l)] = MakeLock(map, content, l);

  RectTransform* layer = RectTransform::Create("Buttons", content);
  layer->SetAnchors({0, 0}, {BUTTON_LAYER_WIDTH, 1});
  layer->SetSizeDelta({0, 0});
  map->flags = MakeFlags(layer);
  for (int n = 0; n < LevelSelectMenu::BUTTON_COUNT; ++n)
    map->buttons.emplace_back(MakeButton(map, layer, n));
  for (std::size_t j = 0; j < map->bossAvatars.size(); ++j) {
    RectTransform* boss = MakeFigure("Boss" + std::to_string(j), layer, BOSS_SIZE, BOSS_PIVOT);
    NoTouch(Picture(Stretch("Picture", boss), MapArt::Boss(static_cast<int>(j))));
    boss->gameObject()->SetActive(false);
    map->bossAvatars[j] = boss;
  }
  auto* avatar = MakeFigure("Avatar", layer, FIGURE_SIZE, PLAYER_PIVOT)
                     ->gameObject()
                     ->AddComponent<engine::ui::RawImage>();
  avatar->SetTexture(MapArt::Avatar());
  NoTouch(avatar);
  map->myAvatar = avatar;
  // Balloons over the path, as they carry the locks away over it.
  for (int l = 1; l < LOCATIONS - 1; ++l)
    map->locationLocks[static_cast<std::size_t>(l)].baloon->transform()->SetAsLastSibling();

  // The reveal: a dark veil over the first level that opens from its middle.
  RectTransform* holeRect =
      At("Hole", content, ContentAnchor(MapPath::ButtonAt(0)), {HOLE_SIZE, HOLE_SIZE}, {0.5f, 0.5f});
  auto* hole = holeRect->gameObject()->AddComponent<CutoffImage>();
  hole->SetTexture(MapArt::Hole());
  hole->material = std::make_shared<engine::Material>();
  holeRect->gameObject()->SetActive(false);
  map->hole = hole;
}

// --- The bars ----------------------------------------------------------------------------------

engine::ui::Text* Counter(const std::string& name, RectTransform* parent, Vector2 position,
                          std::shared_ptr<engine::ui::Sprite> icon) {
  RectTransform* pill = Place(name, parent, {0.5f, 1}, position, {360, 110});
  NoTouch(Picture(pill, MenuArt::Panel()));
  NoTouch(Picture(Place("Icon", pill, {0, 0.5f}, {10, 0}, {90, 90}), std::move(icon)));
  return Label(Place("Count", pill, {1, 0.5f}, {-24, 0}, {230, 90}), "0", COUNTER_SIZE, MenuArt::INK,
               engine::TEXT_ANCHOR::MIDDLE_RIGHT);
}

void MakeTopBar(LevelSelectMenu* map, RectTransform* rect) {
  RoundButton("Back", rect, {0, 1}, {60, -60}, ROUND, MenuArt::TINT::WOOD, MenuArt::ICON::BACK, map,
              "ClickBackButton");
  map->coinsCount = Counter("Coins", rect, {-220, -50}, MenuArt::Coin());
  map->medalsCount = Counter("Medals", rect, {220, -50}, MenuArt::Medal());

  ButtonOnlyLeft* shop = RoundButton("Shop", rect, {1, 1}, {-60, -60}, ROUND, MenuArt::TINT::GOLD,
                                     MenuArt::ICON::SHOP, nullptr, "");
  shop->AddCall(map, "OpenShop", 0);
  RectTransform* badge =
      Place("Badge", shop->gameObject()->GetComponent<RectTransform>(), {1, 1}, {10, 10}, {76, 76});
  NoTouch(Picture(badge, MenuArt::Round(MenuArt::TINT::RED)));
  map->shopCount = Label(Stretch("Count", badge, 8), "0", 42, MenuArt::LIGHT_INK);

  for (std::size_t i = 0; i < map->buttonIcons.size(); ++i) {
    const Vector2 place{-70, -250 - 170 * static_cast<float>(i)};
    ButtonOnlyLeft* offer = RoundButton("Offer" + std::to_string(i), rect, {1, 1}, place, ROUND - 10,
                                        MenuArt::TINT::RED, MenuArt::ICON::GIFT, nullptr, "");
    offer->AddCall(map, "OpenHotDeal", static_cast<int>(i));
    map->buttonIcons[i] = offer->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>();
    offer->gameObject()->SetActive(false);
  }
  for (int type = 0; type < static_cast<int>(Discount::TYPE::ALL); ++type)
    map->buttonIconSprites.push_back(MapArt::Offer(static_cast<Discount::TYPE>(type)));
}

// The hearts with the countdown to the next life.
HealthBar* MakeLives(RectTransform* parent, Vector2 anchor, Vector2 position) {
  RectTransform* rect = Place("Lives", parent, anchor, position, {450, 150});
  auto* bar = rect->gameObject()->AddComponent<HealthBar>();
  for (int i = 0; i < HEART_COUNT; ++i) {
    const Vector2 place{8 + (HEART.x + HEART_GAP) * static_cast<float>(i), -4};
    RectTransform* heart = Place("Heart" + std::to_string(i), rect, {0, 1}, place, HEART);
    bar->hearts.emplace_back(Picture(heart, MapArt::Heart()));
    NoTouch(bar->hearts.back().get());
  }
  // The frame shows only with the countdown; the text over it also says when all lives are there.
  RectTransform* frame = Place("TimerFrame", rect, {0, 0}, {}, {450, 64});
  NoTouch(Picture(frame, MenuArt::Panel()));
  bar->showTimers.emplace_back(frame->gameObject());
  bar->timer = Label(Place("Timer", rect, {0, 0}, {}, {450, 64}), "", 40);
  return bar;
}

// The lower bar: the lives and the button of the lives box, which calls for attention when no
// life is left.
void MakeLowerBar(LevelSelectMenu* map, RectTransform* rect) {
  HealthBar* lives = MakeLives(rect, {0, 0}, {40, 40});
  RectTransform* livesRect = lives->gameObject()->GetComponent<RectTransform>();
  ButtonOnlyLeft* more = RoundButton("MoreLives", livesRect, {1, 1}, {120, 0}, 110, MenuArt::TINT::GREEN,
                                     MenuArt::ICON::GIFT, map, "ShowLifes");
  more->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>()->SetSprite(MapArt::Plus());
  RectTransform* alarm =
      Place("NoLives", more->gameObject()->GetComponent<RectTransform>(), {1, 1}, {14, 14}, {56, 56});
  NoTouch(Picture(alarm, MenuArt::Round(MenuArt::TINT::RED)));
  Label(Stretch("Mark", alarm, 4), "!", 40, MenuArt::LIGHT_INK);
  lives->noLifes.emplace_back(alarm->gameObject());
}

// --- The boxes ---------------------------------------------------------------------------------

void AddClose(WaitMenu* box, RectTransform* rect) {
  box->noButton[0] = RoundButton("Close", rect, {1, 1}, {-20, -20}, 130, MenuArt::TINT::RED,
                                 MenuArt::ICON::CROSS, box, "ClickBackButton")
                         ->gameObject();
}

// The lives box: the hearts and, while lives are missing, the countdown and the restore button,
// which spends two medals; with every life there it says so and sells nothing.
WaitMenu* MakeLivesBox(RectTransform* menus) {
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("HealthMenu", menus, LIVES_BOX, box);
  auto* lives = box->gameObject()->AddComponent<HealthBar>();
  const auto caption = [box](const std::string& name, TEXT_ID text) {
    return Label(Place(name, box, {0.5f, 1}, {0, -50}, {LIVES_BOX.x - 300, 110}), text, 80)->gameObject();
  };
  lives->noLifes.emplace_back(caption("Caption", TEXT_ID::BUY_LIFE_CAPTION));
  lives->isLifes.emplace_back(caption("LivesCaption", TEXT_ID::LIVES));
  RectTransform* hearts = CentredRow("Hearts", box, 180, HEART.y, HEART_GAP);
  for (int i = 0; i < HEART_COUNT; ++i) {
    lives->hearts.emplace_back(RowPicture("Heart" + std::to_string(i), hearts, MapArt::Heart(), HEART));
    NoTouch(lives->hearts.back().get());
  }
  // "Next life in:" over the countdown while it runs; the countdown's text says when all are there.
  RectTransform* next = Place("Next", box, {0.5f, 1}, {0, -280}, {LIVES_BOX.x - 140, 56});
  Label(next, TEXT_ID::BUY_LIFE_TIMER, 40);
  lives->showTimers.emplace_back(next->gameObject());
  RectTransform* frame = Place("TimerFrame", box, {0.5f, 1}, {0, -340}, {300, 64});
  NoTouch(Picture(frame, MenuArt::Panel()));
  lives->showTimers.emplace_back(frame->gameObject());
  lives->timer = Label(Place("Timer", box, {0.5f, 1}, {0, -340}, {LIVES_BOX.x - 140, 64}), "", 44);
  RectTransform* question = Place("Question", box, {0.5f, 0}, {0, 210}, {LIVES_BOX.x - 120, 80});
  Fit(Label(question, TEXT_ID::BUY_LIFE_TEXT, 48), 48);
  lives->showTimers.emplace_back(question->gameObject());
  RectTransform* restore = Place("Restore", box, {0.5f, 0}, {0, 50}, {420, 140});
  Button(restore, MenuArt::TINT::GREEN, menu, "Confirm");
  NoTouch(Picture(Place("Medal", restore, {0, 0.5f}, {20, 0}, {90, 90}), MenuArt::Medal()));
  Label(Place("Label", restore, {1, 0.5f}, {-20, 0}, {280, 100}), TEXT_ID::RESTORE_YES, 56,
        MenuArt::LIGHT_INK);
  lives->showTimers.emplace_back(restore->gameObject());
  AddClose(menu, box);
  return menu;
}

// The box that sells a location for coins: its name, the stars over its price, and the coins.
WaitMenu* MakeLocationBox(RectTransform* menus) {
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("OpenLocationWindow", menus, {1100, 700}, box);
  menu->caption = Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {800, 110}), "", 80);
  Label(Place("Collect", box, {0.5f, 1}, {0, -190}, {980, 80}), TEXT_ID::OPEN_LOCATION_LABEL, 48);
  // The stars collected over the location's price, beside a star.
  RectTransform* stars = CentredRow("Stars", box, 280, 110, 24);
  NoTouch(RowPicture("Star", stars, MapArt::Star(), {100, 100}));
  menu->description = RowLabel("Count", stars, "", 64);
  Label(Place("Or", box, {0.5f, 0}, {0, 210}, {300, 70}), TEXT_ID::OPEN_LOCATION_OR, 48);
  RectTransform* buy = Place("Buy", box, {0.5f, 0}, {0, 50}, {420, 140});
  menu->okButton = Button(buy, MenuArt::TINT::GOLD, menu, "Confirm");
  NoTouch(Picture(Place("Coin", buy, {0, 0.5f}, {20, 0}, {90, 90}), MenuArt::Coin()));
  Label(Place("Price", buy, {1, 0.5f}, {-20, 0}, {280, 100}),
        std::to_string(CONST::PRICE_SPEC[LevelSelectMenu::LOCATION_PRICE]), 56, MenuArt::LIGHT_INK);
  AddClose(menu, box);
  return menu;
}

}  // namespace

LevelSelectMenu* MapLayout::Build(RectTransform* menus, const std::vector<GameObject*>& covered) {
  MapArt::RegisterPictures();
  auto* map = Screen<LevelSelectMenu>("LevelSelectMenu", menus);
  RectTransform* rect = map->gameObject()->GetComponent<RectTransform>();
  MakeScroll(map, rect);
  MakeTopBar(map, rect);
  MakeLowerBar(map, rect);
  RectTransform* blocker = Stretch("LockInput", rect);
  Picture(blocker, nullptr, Color::clear());  // holds every touch while the figure walks
  blocker->gameObject()->SetActive(false);
  map->lockInput = blocker->gameObject();

  map->locationMapNew = MakeWorld(covered);
  map->healthMenu = MakeLivesBox(menus);
  map->openLocationWindow = MakeLocationBox(menus);
  map->waitMenu = MakeWaitMenu(menus);
  map->briefingMenu = BriefingLayout::Build(menus, map->healthMenu.get());
  return map;
}

}  // namespace rootmire
