/*
 * Builds the battle's interface in code: a canvas, the display, the full screens, the popups and
 * the loading screen, made in that order because later siblings lie over earlier ones. Each Make
 * function creates one part, hangs it under the shared menus rectangle and stores the pieces its
 * menu component changes later, such as labels, images and badges, in that component's fields.
 * Buttons reach their menus through method names given as text, so renaming such a method means
 * changing the text here too. Build runs the Make functions first and then links the menus to one
 * another, since a link needs both ends to exist.
 */
#include "assets/BattleLayout.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/AchievementsLayout.h"
#include "assets/BattleSounds.h"
#include "assets/HudArt.h"
#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/ShopArt.h"
#include "assets/ShopLayout.h"
#include "battle/GameMenu.h"
#include "battle/PowerupButton.h"
#include "data/CONST.h"
#include "data/TEXT_ID.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Slider.h"
#include "engine/uikit/Text.h"
#include "ui/HintMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/AdditionalLifeMenu.h"
#include "ui/battle/BuyPowerupMenu.h"
#include "ui/battle/PauseMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/shop/AchievementsNewWindow.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/widgets/CanvasScalerQW.h"

namespace rootmire::BattleLayout {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;
using ICON = MenuArt::ICON;
using TINT = MenuArt::TINT;
using HUD = HudArt::ICON;

constexpr int NUMBER_SIZE = 72;
constexpr float MARGIN = 40;
constexpr float ROUND = 150;
// The power-ups sit in a row at the top left, beside the pause button: a press there could only
// aim a plant steeply upward, which the battle hardly needs.
constexpr float POWERUP = 150;
// Buttons of 150 at steps of 175 leave gaps of 25.
constexpr float POWERUP_STEP = 175;
// The pause button and the first power-up have the same size and anchor, so 190 between them is
// the button's 150 and a gap of 40.
constexpr float FIRST_POWERUP = MARGIN + 190;
constexpr Vector2 BOX_BUTTON{300, 140};
constexpr float CLOSE = 130;

constexpr Vector2 PROGRESS_SIZE{760, 56};
// Leaves a fill area of 744 x 40 inside the 760 x 56 bar.
constexpr float PROGRESS_INSET = 8;
constexpr float PROGRESS_ICON = 130;
// Opaque, like all of the display: nothing of the battle shows through it.
constexpr Color BAR_BACK = Color::Hex(0x3A2A1A);
constexpr Color REMAINING_FILL = Color::Hex(0xD9573A);
constexpr Color PASSED_FILL = Color::Hex(0x6DBE45);
constexpr Vector2 WAVE_MARK{48, 76};
// The same corner and offset as the progress bar, so the two would overlap if both were shown; the
// carrot mark starts hidden.
constexpr Vector2 CARROT_MARK_PLACE{-MARGIN, -60};
constexpr float CARROT_MARK = 120;

constexpr Vector2 PAUSE_BOX{1000, 980};
// The screen widens its layouts to its own width on its first frame: the box is that wide.
constexpr Vector2 END_BOX{WinLoseMenu::LAYOUT_WIDTH, 1060};
constexpr Vector2 CONTINUE_BOX{900, 720};
constexpr Vector2 BUY_BOX{1400, 860};
constexpr Vector2 QUESTION_BOX{1200, 700};
// The question box's picture at its left; its text keeps clear of the picture on both sides, so
// that it is centred when the picture is not shown.
constexpr float QUESTION_PICTURE = 200;
constexpr float QUESTION_MARGIN = 60;
constexpr Vector2 LIVES_BOX{1100, 700};
// The offer box stacks its caption, the offered item's picture and the question.
constexpr Vector2 OFFER_BOX{1300, 820};
constexpr float OFFER_PICTURE = 200;
// The leaving buttons of the end-of-level screen, in a row centred on the box.
constexpr Vector2 LEAVING_BUTTON{300, 150};
constexpr float LEAVING_GAP = 40;

constexpr float STAR = 230;
// The stamp starts at this many times its size and shrinks to 1 within STAMP_TIME.
constexpr float STAMP_GROW = 2.2f;
constexpr float STAMP_TIME = 0.33f;
constexpr float X2_PULSE = 1.25f;
constexpr float X2_TIME = 1;
constexpr Color STAR_BURST = Color::Hex(0xFFE070);
constexpr Color RING_TINT = Color::Hex(0xF2B632);

// For parts of which a helper returns just the component; the object must carry a RectTransform,
// as the callers use the result unchecked.
RectTransform* RectOf(const engine::Component* part) {
  return part->gameObject()->GetComponent<RectTransform>();
}

// An icon button (round or rounded) whose pictogram is one of the battle's own pictures.
ButtonOnlyLeft* Pictured(ButtonOnlyLeft* button, std::shared_ptr<engine::ui::Sprite> sprite) {
  // Looks the pictogram up by its child name, so the widget helpers must go on calling it Icon. A
  // button without such a child is returned unchanged. Callers pass ICON::COUNT to the helper
  // because the picture is replaced here.
  if (engine::Transform* icon = button->transform()->Find("Icon"))
    icon->gameObject()->GetComponent<engine::ui::Image>()->SetSprite(std::move(sprite));
  return button;
}

// The target must have a ClickBackButton method, as the call is made by name.
ButtonOnlyLeft* CloseButton(RectTransform* box, engine::Behaviour* target) {
  return RoundButton("Close", box, {1, 1}, {-20, -20}, CLOSE, TINT::RED, ICON::CROSS, target,
                     "ClickBackButton");
}

// ---- the display ----

engine::ui::Slider* Bar(GameMenu& hud, const std::string& name, RectTransform* progress, Color fill) {
  // Both bars are stretched over the same progress rectangle. The function also appends the bar's
  // icon to hud.progressIcons, so the order of calls decides which index an icon gets.
  RectTransform* rect = Stretch(name, progress);
  Decoration(rect, ShopArt::Bar(), BAR_BACK);
  RectTransform* filled = Stretch("Fill", Stretch("FillArea", rect, PROGRESS_INSET));
  Decoration(filled, ShopArt::Bar(), fill);
  auto* slider = rect->gameObject()->AddComponent<engine::ui::Slider>();
  slider->fillRect = filled;
  // What has passed grows from the right, so that a wave mark is reached when its wave comes.
  slider->direction = engine::ui::SLIDER_DIRECTION::RIGHT_TO_LEFT;
  // The bar only shows a value. Without a transition, being switched off for input on the next
  // line gives it no different look.
  slider->transition = engine::ui::TRANSITION::NONE;
  slider->SetInteractable(false);
  // The offset of -130 * 0.75 = -97.5 moves the icon out past the bar's left end. It has no sprite
  // yet; the candidates are put in progressIconSprites.
  hud.progressIcons.emplace_back(Decoration(
      Place("Icon", rect, {0, 0.5f}, {-PROGRESS_ICON * 0.75f, 0}, {PROGRESS_ICON, PROGRESS_ICON}), nullptr));
  return slider;
}

void MakeProgress(GameMenu& hud, RectTransform* rect) {
  RectTransform* progress = Place("Progress", rect, {1, 1}, {-MARGIN, -60}, PROGRESS_SIZE);
  // Calls inside braces run from left to right, so Remaining is slider 0 with icon 0 and Passed is
  // slider 1 with icon 1. Making the bars as plain function arguments would lose that guarantee.
  hud.sliders = {Bar(hud, "Remaining", progress, REMAINING_FILL), Bar(hud, "Passed", progress, PASSED_FILL)};
  hud.progressIconSprites = HudArt::ProgressIcons();
  // The mark hangs on the Passed bar, so it moves and hides with it.
  RectTransform* mark = Place("Wave", RectOf(hud.sliders[1].get()), {1, 1}, {}, WAVE_MARK);
  // Place is called first and the pivot changed after it: the point 9.6 from the flag's left and
  // 22.8 from its bottom now lies on the given position.
  mark->SetPivot({0.2f, 0.3f});
  Decoration(mark, HudArt::Icon(HUD::FLAG));
  hud.toolbarWave = mark;
}

void MakeCarrotMark(GameMenu& hud, RectTransform* rect) {
  RectTransform* frame = Place("CarrotMark", rect, {1, 1}, CARROT_MARK_PLACE, {CARROT_MARK, CARROT_MARK});
  Decoration(frame, HudArt::Icon(HUD::CARROT));
  // An inset of 18 on every side leaves 84 x 84 of the carrot's 120 x 120. The check has no sprite
  // until one of the two below is chosen.
  hud.carrotCheck = Decoration(Stretch("Check", frame, 18), nullptr);
  // The order matters to whoever indexes it: 0 is the killed picture, 1 the done mark.
  hud.carrotCheckSprites = {HudArt::Icon(HUD::KILLED), ShopArt::Mark(ShopArt::MARK::DONE)};
  frame->gameObject()->SetActive(false);
}

// A power-up's button: its face carries its picture, a padlock over it while it is locked.
void MakePowerupButton(GameMenu& hud, RectTransform* rect, int id) {
  // With FIRST_POWERUP at 230, ids 0, 1 and 2 land at x = 230, 405 and 580.
  const Vector2 place{FIRST_POWERUP + POWERUP_STEP * static_cast<float>(id), -MARGIN};
  RectTransform* buttonRect = Place("Powerup" + std::to_string(id), rect, {0, 1}, place, {POWERUP, POWERUP});
  const Parts::Sprites faces = HudArt::PowerupFaces(id);
  // The button starts with face 1; both faces go to the control below in the same order, so that
  // it can swap them.
  Picture(buttonRect, faces[1]);
  auto* button = buttonRect->gameObject()->AddComponent<ButtonOnlyLeft>();
  // The id travels with the click, so one UsePowerup method serves the whole row.
  button->AddCall(&hud, "UsePowerup", id);
  auto* control = button->gameObject()->AddComponent<PowerupButton>();
  control->id = id;
  control->button = button;
  control->backButtonSprite = {faces[0], faces[1]};
  control->count = Badge(buttonRect);
  // At 150 * 1.35 = 202.5 the flash is wider than the button and shows around its edge.
  RectTransform* flash = Place("Flash", buttonRect, {0.5f, 0.5f}, {}, {POWERUP * 1.35f, POWERUP * 1.35f});
  Decoration(flash, HudArt::Icon(HUD::FLASH));
  flash->gameObject()->SetActive(false);
  control->flash = flash->gameObject();
  // The tutorial's pointer below the button, pointing up at it.
  RectTransform* hint = Place("Hint", buttonRect, {0.5f, 0}, {0, -POWERUP * 0.9f}, {120, 120});
  hint->transform()->SetLocalEulerAngles({0, 0, 180});
  Decoration(hint, ShopArt::Mark(ShopArt::MARK::POINTER));
  hint->gameObject()->SetActive(false);
  control->hint = hint->gameObject();
  // The id is the index here as well as the column, so powerupButton needs room for POWERUP_COUNT
  // entries.
  hud.powerupButton[static_cast<std::size_t>(id)] = control;
}

// The order of the calls is also the order of drawing: pause, progress and carrot mark come first,
// then the hint's dimming sheet, then the power-up buttons and the earthquake button.
GameMenu* MakeDisplay(RectTransform* menus) {
  auto* hud = Overlay<GameMenu>("GameMenu", menus);
  RectTransform* rect = RectOf(hud);
  Pictured(
      RoundButton("Pause", rect, {0, 1}, {MARGIN, -MARGIN}, ROUND, TINT::WOOD, ICON::COUNT, hud, "Pause"),
      HudArt::Icon(HUD::PAUSE));
  MakeProgress(*hud, rect);
  MakeCarrotMark(*hud, rect);
  // Made after the pause button and the progress bar but before the power-ups, so as built it
  // covers the former and lies under the latter. Moving it below the loop would cover the
  // power-ups too.
  RectTransform* back = Stretch("PowerupHintBack", rect);
  Picture(back, nullptr, MenuArt::DIM);  // holds every touch but the highlighted button's
  back->gameObject()->SetActive(false);
  hud->powerupHintBack = back->gameObject();
  for (int id = 0; id < GameMenu::POWERUP_COUNT; ++id) MakePowerupButton(*hud, rect, id);
  // Takes the first power-up's column one step lower, at y = -40 - 175 = -215, and stays hidden
  // until it is switched on.
  ButtonOnlyLeft* quake = RoundButton("EarthQuake", rect, {0, 1}, {FIRST_POWERUP, -MARGIN - POWERUP_STEP},
                                      POWERUP, TINT::GOLD, ICON::COUNT, hud, "EarthQuake");
  Pictured(quake, HudArt::Icon(HUD::ROCKS));
  quake->gameObject()->SetActive(false);
  hud->earthQuakeButton = quake;
  return hud;
}

// ---- boxes ----

// A question over the battle, with the lost-life picture at its left when a life is at stake.
WaitMenu* MakeQuestionBox(RectTransform* menus) {
  // Popup fills this in through its last parameter, so the contents can be placed only after that
  // call.
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("RestartExitMenu", menus, QUESTION_BOX, box);
  menu->caption =
      Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {QUESTION_BOX.x - 320, 110}), "", TITLE_SIZE);
  // 60 + 200 + 20 = 280 is kept free on both sides, which leaves the text 1200 - 2 * 280 = 640
  // wide.
  constexpr float clear = QUESTION_MARGIN + QUESTION_PICTURE + 20;
  menu->description = Label(
      Place("Description", box, {0.5f, 0.5f}, {0, 40}, {QUESTION_BOX.x - 2 * clear, 280}), "", BODY_SIZE);
  Fit(menu->description.get(), BODY_SIZE);
  menu->camoline = Decoration(
      Place("LifeLost", box, {0, 0.5f}, {QUESTION_MARGIN, 40}, {QUESTION_PICTURE, QUESTION_PICTURE}),
      HudArt::Icon(HUD::LIFE_LOST));
  menu->okButton = IconButton(Place("Ok", box, {0.5f, 0}, {-190, 50}, BOX_BUTTON), TINT::GREEN, ICON::CHECK,
                              menu, "Confirm");
  // noButton holds objects rather than buttons, hence the step to gameObject(); the other boxes do
  // the same.
  menu->noButton[0] = IconButton(Place("No", box, {0.5f, 0}, {190, 50}, BOX_BUTTON), TINT::RED, ICON::CROSS,
                                 menu, "ClickBackButton")
                          ->gameObject();
  return menu;
}

// The lives box: its restore button spends two medals for all lives.
WaitMenu* MakeLivesBox(RectTransform* menus) {
  // Its texts are fixed by their identifiers, so no caption or description label is handed to the
  // menu. Restore and Close use the same Confirm and ClickBackButton methods as the question box's
  // buttons.
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("HealthMenu", menus, LIVES_BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {800, 110}), TEXT_ID::BUY_LIFE_CAPTION, TITLE_SIZE);
  Decoration(Place("Heart", box, {0.5f, 0.5f}, {0, 60}, {200, 200}), HudArt::Icon(HUD::LIFE_LOST));
  Label(Place("Question", box, {0.5f, 0}, {0, 210}, {980, 80}), TEXT_ID::BUY_LIFE_TEXT, 48);
  RectTransform* restore = Place("Restore", box, {0.5f, 0}, {0, 50}, {420, 140});
  Button(restore, TINT::GREEN, menu, "Confirm");
  Decoration(Place("Medal", restore, {0, 0.5f}, {20, 0}, {90, 90}), MenuArt::Medal());
  Label(Place("Label", restore, {1, 0.5f}, {-20, 0}, {280, 100}), TEXT_ID::RESTORE_YES, 56,
        MenuArt::LIGHT_INK);
  menu->noButton[0] = CloseButton(box, menu)->gameObject();
  return menu;
}

// The end of a level's shop offer: the item's picture beside the question.
WaitMenu* MakeOfferBox(RectTransform* menus) {
  // Measured from the top of the 820 high box, the caption ends at 160, the picture runs from 170
  // to 370, the description from 390 to 610, and the buttons begin at 630. Making one part taller
  // means moving those below it.
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("ProposalMenu", menus, OFFER_BOX, box);
  menu->caption = Label(Place("Caption", box, {0.5f, 1}, {0, -50}, {OFFER_BOX.x - 320, 110}), "", TITLE_SIZE);
  Fit(menu->caption.get(), TITLE_SIZE);
  // camoline, which holds the lost-life picture in the question box, holds the offered item's
  // picture here and starts without a sprite.
  menu->camoline =
      Decoration(Place("Offer", box, {0.5f, 1}, {0, -170}, {OFFER_PICTURE, OFFER_PICTURE}), nullptr);
  menu->description =
      Label(Place("Description", box, {0.5f, 1}, {0, -390}, {OFFER_BOX.x - 140, 220}), "", BODY_SIZE);
  Fit(menu->description.get(), BODY_SIZE);
  menu->okButton = IconButton(Place("Ok", box, {0.5f, 0}, {-190, 50}, BOX_BUTTON), TINT::GREEN, ICON::SHOP,
                              menu, "Confirm");
  menu->noButton[0] = IconButton(Place("No", box, {0.5f, 0}, {190, 50}, BOX_BUTTON), TINT::RED, ICON::CROSS,
                                 menu, "ClickBackButton")
                          ->gameObject();
  return menu;
}

// The plants' portraits by UPGRADE_ENTITY value, for the trial notice.
std::vector<std::shared_ptr<engine::ui::Sprite>> PlantsByEntity() {
  // The adapter gives the entity for each shop slot, and this turns the table round: if adapter[2]
  // had the value 5, portraits[2] would go to byEntity[5]. The result is as long as the adapter,
  // so each entity value in it must be smaller than its length.
  const auto portraits = ShopArt::PlantIcons();
  std::vector<std::shared_ptr<engine::ui::Sprite>> byEntity(ShopPlantsTab::adapter.size());
  for (std::size_t slot = 0; slot < ShopPlantsTab::adapter.size(); ++slot)
    byEntity[static_cast<std::size_t>(ShopPlantsTab::adapter[slot])] = portraits[slot];
  return byEntity;
}

// The offer pictures by SHOP_ITEM value: the plants' steps, the power-ups and the extra damage.
std::vector<std::shared_ptr<engine::ui::Sprite>> OfferPictures() {
  // Two neighbouring items share a plant: slot 3 fills pictures 6 and 7. The power-up packs also
  // go in pairs but backwards through the power-up pictures: packs 0 and 1 take picture 2, packs 2
  // and 3 picture 1, packs 4 and 5 picture 0.
  const auto plants = ShopArt::PlantIcons();
  const auto powerups = ShopArt::Powerups();
  // Starts with null sprites, so an item not filled in below has no picture.
  std::vector<std::shared_ptr<engine::ui::Sprite>> pictures(SHOP_ITEM_COUNT);
  for (std::size_t slot = 0; slot < ShopPlantsTab::adapter.size(); ++slot) {
    pictures[2 * slot] = plants[slot];
    pictures[2 * slot + 1] = plants[slot];
  }
  // First aid, untouchable and the airstrike, one and three charges each.
  for (std::size_t pack = 0; pack < 6; ++pack)
    pictures[static_cast<std::size_t>(SHOP_ITEM::FIRS_AID) + pack] = powerups[2 - pack / 2];
  // The extra damage has its picture in the plants' icon list, so that list must reach to index
  // ADD_DAMAGE.
  pictures[static_cast<std::size_t>(SHOP_ITEM::ADD_DAMAGE)] = plants[ShopPlantsTab::ADD_DAMAGE];
  return pictures;
}

// ---- the screens ----

ButtonOnlyLeft* ScreenButton(const std::string& name, RectTransform* box, Vector2 anchor, Vector2 position,
                             Vector2 size, TINT tint, std::shared_ptr<engine::ui::Sprite> icon,
                             engine::Behaviour* target, const std::string& method) {
  // Makes the button without a pictogram of its own and then puts the battle's picture in it. A
  // null target with an empty method leaves the call to be added later, as the restart button
  // needs for its argument.
  return Pictured(IconButton(Place(name, box, anchor, position, size), tint, ICON::COUNT, target, method),
                  std::move(icon));
}

// The mission text, the sound toggle and the shop badge are stored because they change. The other
// buttons are not kept; they just call the menu's methods.
PauseMenu* MakePauseMenu(RectTransform* menus) {
  auto* pause = Screen<PauseMenu>("PauseMenu", menus, MenuArt::DIM);
  RectTransform* rect = RectOf(pause);
  RectTransform* box = Place("Box", rect, {0.5f, 0.5f}, {}, PAUSE_BOX);
  Picture(box, MenuArt::Panel());
  Label(Place("Title", box, {0.5f, 1}, {0, -50}, {700, 110}), TEXT_ID::PAUSE, TITLE_SIZE);
  pause->mission = Label(Place("Mission", box, {0.5f, 1}, {0, -170}, {700, 80}), "", BODY_SIZE);
  ScreenButton("Resume", box, {0.5f, 0.5f}, {0, 40}, {560, 180}, TINT::GREEN, HudArt::Icon(HUD::RESUME),
               pause, "Resume");
  // Restart and Exit are 300 wide with centres 340 apart, which leaves 40 between them.
  ScreenButton("Restart", box, {0.5f, 0}, {-170, 220}, {300, 150}, TINT::WOOD, HudArt::Icon(HUD::RESTART),
               pause, "Restart");
  IconButton(Place("Exit", box, {0.5f, 0}, {170, 220}, {300, 150}), TINT::RED, ICON::MAP, pause,
             "OpenLevelSelect");
  pause->toggleSoundButton = SoundToggle(box, {0, 0}, {MARGIN, MARGIN}, ROUND, pause);
  ButtonOnlyLeft* shopButton =
      RoundButton("Shop", box, {1, 0}, {-MARGIN, MARGIN}, ROUND, TINT::GOLD, ICON::SHOP, pause, "OpenShop");
  pause->shopCount = Badge(RectOf(shopButton));
  return pause;
}

// A star of the end-of-level screen: its empty place, its fill, and the burst with its chime.
void MakeStar(WinLoseMenu& menu, RectTransform* layout, int index) {
  // Stars stand 230 * 1.1 = 253 apart, at x = -253, 0 and 253, and the middle one sits 30 higher.
  // The formula centres the row on index 1, so it suits three stars.
  const float x = STAR * 1.1f * static_cast<float>(index - 1);
  const float y = index == 1 ? -170.0f : -200.0f;
  RectTransform* place = Place("Star" + std::to_string(index), layout, {0.5f, 1}, {x, y}, {STAR, STAR});
  Decoration(place, HudArt::Icon(HUD::STAR_SLOT));
  engine::ui::Image* fill = Decoration(Stretch("Fill", place), HudArt::Icon(HUD::STAR));
  fill->SetType(engine::ui::IMAGE_TYPE::FILLED);
  fill->SetFillMethod(engine::ui::FILL_METHOD::RADIAL_360);
  // At 0 nothing of the star shows; raising the amount sweeps it open round its centre over the
  // empty slot.
  fill->SetFillAmount(0);
  // The fill and the burst are appended once per call, so stars[i] and starFXs[i] belong together
  // as long as both lines stay and the stars are made in index order.
  menu.stars.emplace_back(fill);
  GameObject* burst = GameObject::Create("Burst", place->transform());
  auto* emitter = burst->AddComponent<engine::ParticleEmitter>();
  // Keeps the burst from going off as soon as the screen appears; it has to be started for its
  // star.
  emitter->playOnAwake = false;
  emitter->burstCount = 24;
  emitter->startColor = STAR_BURST;
  // The chime shares the burst's object, since the menu is given the emitter alone and can find
  // the sound beside it.
  auto* chime = burst->AddComponent<engine::AudioSource>();
  chime->clip = BattleSounds::Get(SOUND::STAR_CHIME);
  menu.starFXs.emplace_back(emitter);
}

// The new-best picture beside the score, and the stamp that falls onto it.
void MakeStamp(WinLoseMenu& menu, RectTransform* layout) {
  const Vector2 place{-560, -30};
  // Fully transparent at first and at the same place and size as the stamp, so it can take over
  // where the stamp lands without a jump.
  menu.newHighScore = Decoration(Place("NewHighScore", layout, {0.5f, 0.5f}, place, {200, 200}),
                                 HudArt::Icon(HUD::STAMP), Color::clear());
  RectTransform* stamp = Place("Stamp", layout, {0.5f, 0.5f}, place, {200, 200});
  Decoration(stamp, HudArt::Icon(HUD::STAMP));
  auto clip = std::make_shared<engine::AnimationClip>("stamp", STAMP_TIME);
  // The scale falls from 2.2 to 1 in 0.33 seconds, which looks like the stamp dropping onto the
  // box.
  auto& scale = clip->AddCurve("", engine::CurveProperty::LOCAL_SCALE);
  scale.Key(0, engine::Vector3{STAMP_GROW, STAMP_GROW, 1});
  scale.Key(STAMP_TIME, engine::Vector3{1, 1, 1});
  auto* animation = stamp->gameObject()->AddComponent<engine::Animation>();
  animation->AddClip(clip);
  stamp->gameObject()->AddComponent<engine::AudioSource>()->clip = BattleSounds::Get(SOUND::STAMP);
  // Hidden after its clip and sound are in place; the menu gets the animation and reaches the
  // object through it.
  stamp->gameObject()->SetActive(false);
  menu.stampAnim = animation;
}

// Two columns at x = -260 and 260, each with its label above its number. The numbers start at "0"
// and are kept in the menu so that they can be changed.
void MakeCounters(WinLoseMenu& menu, RectTransform* layout) {
  Label(Place("ScoreLabel", layout, {0.5f, 0.5f}, {-260, 10}, {400, 80}), TEXT_ID::SCORE, BODY_SIZE);
  menu.pointsCount = Label(Place("Points", layout, {0.5f, 0.5f}, {-260, -70}, {400, 100}), "0", NUMBER_SIZE);
  Label(Place("RewardLabel", layout, {0.5f, 0.5f}, {260, 10}, {400, 80}), TEXT_ID::REWARD, BODY_SIZE);
  RectTransform* coins = Place("Coins", layout, {0.5f, 0.5f}, {260, -70}, {400, 100});
  Decoration(Place("Coin", coins, {0, 0.5f}, {}, {90, 90}), MenuArt::Coin());
  menu.coinsCount = Label(Place("Count", coins, {1, 0.5f}, {}, {300, 100}), "0", NUMBER_SIZE);
  // A child of the coins, placed from their upper right corner, so it moves with the reward.
  RectTransform* x2 = Place("X2", coins, {1, 1}, {60, 60}, {140, 100});
  Label(x2, "x2", NUMBER_SIZE, Color::Hex(0xC8553A));
  auto pulse = std::make_shared<engine::AnimationClip>("x2", X2_TIME);
  auto& scale = pulse->AddCurve("", engine::CurveProperty::LOCAL_SCALE);
  // The pulse goes 1, 1.25, 1 at 0, 0.5 and 1 second. Equal first and last keys let it repeat
  // without a jump.
  scale.Key(0, engine::Vector3{1, 1, 1});
  scale.Key(X2_TIME / 2, engine::Vector3{X2_PULSE, X2_PULSE, 1});
  scale.Key(X2_TIME, engine::Vector3{1, 1, 1});
  auto* animation = x2->gameObject()->AddComponent<engine::Animation>();
  animation->AddClip(pulse);
  // Names the default clip, so the animation can be played without giving a name; the stamp's
  // animation gets none here.
  animation->clip = pulse->name;
  x2->gameObject()->SetActive(false);
  menu.doubleCoinsAnim = animation;
}

// The leaving buttons along the foot of a layout; the restart tells whether the level was won.
void MakeLeavingButtons(WinLoseMenu& menu, RectTransform* layout, bool win) {
  // 300 + 40 = 340, so the three buttons stand at x = -340, 0 and 340, and the row is 980 wide.
  constexpr float step = LEAVING_BUTTON.x + LEAVING_GAP;
  ButtonOnlyLeft* restart = ScreenButton("Restart", layout, {0.5f, 0}, {-step, 60}, LEAVING_BUTTON,
                                         TINT::WOOD, HudArt::Icon(HUD::RESTART), nullptr, "");
  // The win flag is bound to the click, which is why the button was made without a call. Both
  // layouts use RestartLevel, each with its own value.
  restart->AddCall(&menu, "RestartLevel", win);
  IconButton(Place("Map", layout, {0.5f, 0}, {0, 60}, LEAVING_BUTTON), TINT::RED, ICON::MAP, &menu,
             "OpenLevelSelect");
  ScreenButton("Next", layout, {0.5f, 0}, {step, 60}, LEAVING_BUTTON, TINT::GREEN, HudArt::Icon(HUD::RESUME),
               &menu, "NextLevel");
}

// The winning and losing layouts lie on top of each other, each as large as the box, and are meant
// to be shown one at a time. What both share, the caption, shop and free coins buttons, hangs on
// the box itself.
WinLoseMenu* MakeWinLoseMenu(RectTransform* menus) {
  auto* menu = Screen<WinLoseMenu>("WinLoseMenu", menus, MenuArt::DIM);
  RectTransform* rect = RectOf(menu);
  RectTransform* box = Place("Box", rect, {0.5f, 0.5f}, {}, END_BOX);
  Picture(box, MenuArt::Panel());
  menu->caption = Label(Place("Caption", box, {0.5f, 1}, {0, -50}, {900, 110}), "", TITLE_SIZE);
  RectTransform* win = Place("Win", box, {0.5f, 0.5f}, {}, END_BOX);
  for (int i = 0; i < WinLoseMenu::STAR_COUNT; ++i) MakeStar(*menu, win, i);
  MakeStamp(*menu, win);
  MakeCounters(*menu, win);
  MakeLeavingButtons(*menu, win, true);
  RectTransform* lose = Place("Lose", box, {0.5f, 0.5f}, {}, END_BOX);
  Label(Place("Caption", lose, {0.5f, 1}, {0, -190}, {1000, 110}), TEXT_ID::LOSER_CAPTION, TITLE_SIZE,
        Color::Hex(0xC8553A));
  Label(Place("Text", lose, {0.5f, 0.5f}, {0, 40}, {1100, 220}), TEXT_ID::LOSER_TEXT, BODY_SIZE);
  MakeLeavingButtons(*menu, lose, false);
  // Index 0 is the winning layout and 1 the losing one; the menu depends on this order.
  menu->winOrLose = {win->gameObject(), lose->gameObject()};
  ButtonOnlyLeft* shopButton =
      RoundButton("Shop", box, {1, 0}, {-MARGIN, 250}, ROUND, TINT::GOLD, ICON::SHOP, menu, "OpenShop");
  menu->shopCount = Badge(RectOf(shopButton));
  // 180 above the shop button, which leaves 30 between the two buttons of 150.
  RoundButton("FreeCoins", box, {1, 0}, {-MARGIN, 430}, ROUND, TINT::BLUE, ICON::GIFT, menu, "FreeCoins");
  // The pointer to the shop after level 4 is won without the sunflower; the screen places it.
  RectTransform* hint = Stretch("Hint", box);
  Decoration(Place("Pointer", hint, {1, 1}, {}, {120, 120}), ShopArt::Mark(ShopArt::MARK::POINTER));
  hint->gameObject()->SetActive(false);
  menu->hint = hint->gameObject();
  // Indexed by SHOP_ITEM value, so an offered item finds its picture directly.
  menu->proposalSprites = OfferPictures();
  return menu;
}

AdditionalLifeMenu* MakeContinuePopup(RectTransform* menus) {
  RectTransform* box = nullptr;
  auto* menu = Popup<AdditionalLifeMenu>("AdditionalLifeMenu", menus, CONTINUE_BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {700, 110}), TEXT_ID::CONTINUE_GAME, TITLE_SIZE);
  // The ring is drawn twice with one sprite: faint underneath as the track, and gold on top as the
  // part that is filled round. The medal is made last, so it lies over both.
  RectTransform* ring = Place("Timer", box, {0.5f, 0.5f}, {0, 30}, {280, 280});
  Decoration(ring, HudArt::Icon(HUD::RING), Color::Hex(0x5A4630, 0.35f));
  engine::ui::Image* timer = Decoration(Stretch("Fill", ring), HudArt::Icon(HUD::RING), RING_TINT);
  timer->SetType(engine::ui::IMAGE_TYPE::FILLED);
  timer->SetFillMethod(engine::ui::FILL_METHOD::RADIAL_360);
  menu->timer = timer;
  Decoration(Place("Medal", ring, {0.5f, 0.5f}, {}, {150, 150}), MenuArt::Medal());
  RectTransform* pay = Place("Continue", box, {0.5f, 0}, {-170, 50}, {320, 140});
  Button(pay, TINT::GREEN, menu, "Continue");
  Decoration(Place("Medal", pay, {0, 0.5f}, {20, 0}, {90, 90}), MenuArt::Medal());
  // Taken from the constant, so the label follows a change of the price.
  Label(Place("Price", pay, {1, 0.5f}, {-30, 0}, {160, 100}), std::to_string(CONST::CONTINUE_PRICE),
        NUMBER_SIZE, MenuArt::LIGHT_INK);
  IconButton(Place("Lose", box, {0.5f, 0}, {190, 50}, BOX_BUTTON), TINT::RED, ICON::CROSS, menu, "Lose");
  return menu;
}

BuyPowerupMenu* MakeBuyPopup(RectTransform* menus) {
  RectTransform* box = nullptr;
  auto* menu = Popup<BuyPowerupMenu>("BuyPowerupMenu", menus, BUY_BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {900, 110}), TEXT_ID::CHARGES_POPUP_HEADER, TITLE_SIZE);
  RectTransform* wallet = Place("Wallet", box, {0, 1}, {MARGIN + 20, -60}, {300, 100});
  Decoration(Place("Coin", wallet, {0, 0.5f}, {}, {80, 80}), MenuArt::Coin());
  menu->coinsCount = Label(Place("Count", wallet, {1, 0.5f}, {}, {210, 90}), "0", BODY_SIZE, MenuArt::INK,
                           engine::TEXT_ANCHOR::MIDDLE_LEFT);
  for (int row = 0; row < 2; ++row) {
    // Rows start 200 and 490 below the top and are 260 high, so 30 lies between them and the
    // second ends at 750 of the box's 860.
    RectTransform* line =
        Band("Row" + std::to_string(row), box, 200 + 290 * static_cast<float>(row), 260, 60, 60);
    Decoration(Stretch("Back", line), ShopArt::RowBacks()[0]);
    // A reference, so that the parts made below land in the menu's own slot and not in a copy.
    BuyPowerupMenu::Slot& slot = menu->slots[static_cast<std::size_t>(row)];
    slot.icon = Decoration(Place("Icon", line, {0, 0.5f}, {30, 0}, {200, 200}), nullptr);
    // The text keeps 260 free on the left, where the icon ends at 230, and 420 on the right, where
    // the buy button takes 390.
    slot.caption = TextBand("Caption", line, 30, 80, 260, 420, BODY_SIZE + 6);
    slot.description = TextBand("Description", line, 120, 110, 260, 420, 40);
    RectTransform* buy = Place("Buy", line, {1, 0.5f}, {-30, 0}, {360, 150});
    ButtonOnlyLeft* button = Button(buy, TINT::GOLD, nullptr, "");
    // The row number goes with the click and matches the index in slots, so Buy knows which pack
    // was chosen.
    button->AddCall(menu, "Buy", row);
    Decoration(Place("Coin", buy, {0, 0.5f}, {20, 0}, {80, 80}), MenuArt::Coin());
    slot.price =
        Label(Place("Price", buy, {1, 0.5f}, {-20, 0}, {240, 100}), "", BODY_SIZE, MenuArt::LIGHT_INK);
  }
  // Emptied first because the loop appends: an entry left over would shift the pack numbers.
  menu->powerupSprites.clear();
  // Two packs share a picture, in reverse order: packs 0 and 1 show picture 2, and packs 2 and 3
  // picture 1. OfferPictures uses the same rule, so change both together.
  for (int pack = 0; pack < BuyPowerupMenu::PACK_COUNT; ++pack)
    menu->powerupSprites.push_back(ShopArt::Powerups()[static_cast<std::size_t>(2 - pack / 2)]);
  CloseButton(box, menu);
  return menu;
}

// The box comes from the common widgets; the battle adds the portraits, ordered by entity rather
// than by shop slot.
TempUpgradeMenu* MakeTrialBox(RectTransform* menus) {
  TempUpgradeMenu* trial = MakeTempUpgradeMenu(menus);
  trial->plantSprites = PlantsByEntity();
  return trial;
}

// The raycaster is what lets touches find the buttons; the canvas alone would just draw them.
RectTransform* MakeCanvas() {
  RectTransform* root = RectTransform::Create("BattleInterface");
  root->gameObject()->AddComponent<engine::ui::Canvas>();
  root->gameObject()->AddComponent<CanvasScalerQW>();
  root->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  return root;
}

}  // namespace

// The screens come first, the popups over them (the shop's boxes among them), the loading screen
// over all.
GameMenu* Build() {
  // One stretched rectangle holds all the menus, so their order under it decides which covers
  // which.
  RectTransform* menus = Stretch("Menus", MakeCanvas());
  GameMenu* hud = MakeDisplay(menus);
  PauseMenu* pause = MakePauseMenu(menus);
  WinLoseMenu* end = MakeWinLoseMenu(menus);
  // Built before the popups because its own boxes are shared with them: the links below take
  // waitMenu and successMenu from it.
  ShopMenu* shop = ShopLayout::Build(menus);
  hud->hintMenu = MakeHintMenu(menus);
  hud->tempUpgradeMenu = MakeTrialBox(menus);
  hud->buyPowerupMenu = MakeBuyPopup(menus);
  hud->additionalLifeMenu = MakeContinuePopup(menus);
  hud->achievementsNewWindow = AchievementsLayout::BuildNewWindow(menus);
  WaitMenu* lives = MakeLivesBox(menus);
  pause->restartExitMenu = MakeQuestionBox(menus);
  end->proposalMenu = MakeOfferBox(menus);
  // Must stay the last menu made, or a later one would show over the loading screen.
  BaseMenu* loading = MakeLoadingMenu(menus);

  // From here on the menus are only linked. The pause and end screens point to the same shop,
  // lives box, wait box and loading screen, so a change one of them makes to such a box is seen by
  // the other.
  hud->pauseMenu = pause;
  hud->winLoseMenu = end;
  pause->shopMenu = shop;
  pause->healthMenu = lives;
  pause->waitMenu = shop->waitMenu;
  pause->loadingMenu = loading;
  end->shopMenu = shop;
  end->healthMenu = lives;
  end->waitMenu = shop->waitMenu;
  end->successMenu = shop->successMenu;
  // Copies the pointer set on the display above, so both use one trial box; this line has to
  // follow that assignment.
  end->tempUpgradeMenu = hud->tempUpgradeMenu;
  end->loadingMenu = loading;
  // Goes through the display's field, which must already hold the buy popup.
  hud->buyPowerupMenu->waitMenu = shop->waitMenu;
  hud->buyPowerupMenu->successMenu = shop->successMenu;
  // The display is the entry to the rest: the caller reaches the other menus through its fields.
  return hud;
}

}  // namespace rootmire::BattleLayout
