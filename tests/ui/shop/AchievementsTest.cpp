/*
 * Checks the achievements list and the popup that announces new achievements, using real menus
 * wired to small hand-made objects. The first fixture builds one row per achievement, and its
 * tests write progress before opening the screen and then compare texts, icons and buttons. The
 * second fixture plays a battle level to a win or a loss, queues three achievements and shows the
 * popup over the battle's display. Both rest on the static state of Tovrek_Progress, so the order
 * of writing progress and showing a menu matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "content/AchievementDesc.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "support/MenuFixture.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/AchievementsNewWindow.h"
#include "ui/shop/AchievementsSlot.h"
#include "ui/shop/AchievementsTab.h"
#include "ui/shop/ShopFixture.h"

namespace rootmire::test {
namespace {

using engine::ui::RectTransform;

// Creates the child and returns its new component, so that a part can be made and assigned to a
// menu's field in one expression.
template <class Part>
Part* ChildWith(const std::string& name, engine::GameObject* parent) {
  return RectTransform::Create(name, RectTransform::Of(parent))->gameObject()->AddComponent<Part>();
}

std::string_view Line(ACHIEVEMENT a, int line) {
  return AchievementDesc::Get(a).Lines(LANGUAGE::CHINESE_2)[static_cast<std::size_t>(line)];
}

bool Active(const engine::Component* part) {
  return part->gameObject()->activeSelf();
}

// The achievements screen with a row per achievement, in the order the list shows them.
class AchievementsTest : public MenuTest {
 protected:
  AchievementsTest() {
    menu = Menu<AchievementsMenu>("achievements", false);
    RectTransform* content = RectTransform::Create("content", RectTransform::Of(menu->gameObject()));
    tab = content->gameObject()->AddComponent<AchievementsTab>();
    tab->content = content;
    tab->foldoutSprites = NamedSprites("arrow", 2);
    // A row's index is the achievement's own value, while its position follows the display order.
    // The two can differ, which is why Row searches instead of indexing the slots.
    for (const ACHIEVEMENT a : CONST::ACHIEVEMENT_ORDER) {
      RectTransform* rect = RectTransform::Create("row", content);
      // Anchored to the top edge across the full width, with the pivot at the top, so a row that
      // gets taller grows downwards.
      rect->SetAnchors({0, 1}, {1, 1});
      rect->SetPivot({0.5f, 1});
      auto* row = rect->gameObject()->AddComponent<AchievementsSlot>();
      row->index = static_cast<int>(a);
      row->caption = ChildWith<engine::ui::Text>("caption", rect->gameObject());
      row->description = {ChildWith<engine::ui::Text>("line0", rect->gameObject()),
                          ChildWith<engine::ui::Text>("line1", rect->gameObject())};
      // The order of toDisable matters: the two detail parts take places 0 and 1, and the post
      // buttons added next take the places that AchievementsSlot::FACEBOOK and TWITTER are used to
      // read.
      for (const char* part : {"details", "more"})
        row->toDisable.emplace_back(RectTransform::Create(part, rect)->gameObject());
      for (const char* post : {"facebook", "twitter"}) {
        auto* button = ChildWith<ButtonOnlyLeft>(post, rect->gameObject());
        // The mark has to be the button's first child, since Marked looks only at the front one.
        RectTransform::Create("posted", RectTransform::Of(button->gameObject()));
        row->toDisable.emplace_back(button->gameObject());
      }
      for (std::size_t i = 0; i < row->icons.size(); ++i)
        row->icons[i] = ChildWith<engine::ui::Image>("icon" + std::to_string(i), rect->gameObject());
      row->foldout = ChildWith<engine::ui::Image>("arrow", rect->gameObject());
      tab->slots.emplace_back(row);
    }
    menu->achievementsTab = tab;
    // Entry 0 is the object that is tapped; entries 1 and 2 are filled below with the counters it
    // reveals.
    menu->adsButtons = {RectTransform::Create("trigger", RectTransform::Of(menu->gameObject()))->gameObject(),
                        nullptr, nullptr};
    for (std::size_t i = 1; i < 3; ++i) {
      engine::GameObject* counter =
          RectTransform::Create("counter", RectTransform::Of(menu->gameObject()))->gameObject();
      // The number after the line break is the whole state of a counter: counting reads it from
      // the label and writes it back. The label must stay the first child, where the test looks
      // for it.
      ChildWith<engine::ui::Text>("label", counter)->SetText("counter\n004");
      menu->adsButtons[i] = counter;
    }
    social = RectTransform::Create("leaderboards", RectTransform::Of(menu->gameObject()))->gameObject();
    menu->socialButtons = {social};
  }

  AchievementsSlot& Row(ACHIEVEMENT a) const {
    for (const auto& row : tab->slots) {
      if (row->index == static_cast<int>(a)) return *row;
    }
    // An unknown achievement throws, so the test fails at the lookup and never goes on with a
    // wrong row.
    throw std::logic_error("no row");
  }
  static bool Interactable(const engine::GameObject* button) {
    return button->GetComponent<engine::ui::Button>()->interactable();
  }
  static bool Marked(const engine::GameObject* button) {
    return button->transform()->children().front()->gameObject()->activeSelf();
  }

  AchievementsMenu* menu = nullptr;
  AchievementsTab* tab = nullptr;
  // Held as a Ref because the screen destroys this object: the test asks the Ref whether the
  // object still exists, which a raw pointer could not answer.
  engine::Ref<engine::GameObject> social;
};

TEST_F(AchievementsTest, RowsShowTheTaskWithItsProgressOrTheCompletion) {
  // With a count of 40 the achievement is under way, while TOMATO, given no count, is complete.
  // The two fills expected below share out the whole: 0.4 for what is done and 0.6 for what is
  // left.
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::BONUS, 40);
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);
  // Posted to one network only, so a single row shows both cases: a free button without its mark
  // and a spent button with it.
  Tovrek_Progress::PostTwitter(ACHIEVEMENT::TOMATO);
  menu->Open();

  const AchievementsSlot& bonus = Row(ACHIEVEMENT::BONUS);
  EXPECT_EQ(bonus.caption->text(), Line(ACHIEVEMENT::BONUS, 0));
  EXPECT_EQ(bonus.description[0]->text(), Line(ACHIEVEMENT::BONUS, 1));
  EXPECT_EQ(bonus.description[1]->text(), Line(ACHIEVEMENT::BONUS, 2));
  EXPECT_EQ(bonus.icons[0]->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(bonus.icons[1]->fillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(bonus.icons[2]->fillAmount(), 0.6f);
  EXPECT_TRUE(Active(bonus.icons[1]));
  EXPECT_FALSE(Active(bonus.icons[3]));

  const AchievementsSlot& tomato = Row(ACHIEVEMENT::TOMATO);
  EXPECT_EQ(tomato.description[0]->text(), Line(ACHIEVEMENT::TOMATO, 3));
  EXPECT_EQ(tomato.description[1]->text(), Line(ACHIEVEMENT::TOMATO, 4));
  EXPECT_EQ(tomato.icons[0]->color(), engine::Color::white());
  EXPECT_FALSE(Active(tomato.icons[1]));
  EXPECT_FALSE(Active(tomato.icons[2]));
  EXPECT_TRUE(Active(tomato.icons[3]));
  EXPECT_TRUE(Interactable(tomato.toDisable[AchievementsSlot::FACEBOOK]));
  EXPECT_FALSE(Marked(tomato.toDisable[AchievementsSlot::FACEBOOK]));
  EXPECT_FALSE(Interactable(tomato.toDisable[AchievementsSlot::TWITTER]));
  EXPECT_TRUE(Marked(tomato.toDisable[AchievementsSlot::TWITTER]));
}

TEST_F(AchievementsTest, ATappedRowUnfoldsAloneAndShowsItsPostsOnlyWhenDone) {
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);
  menu->Open();
  test.StepFrames(1);  // the screen's first frame wires the fold buttons
  // The 32 folded rows take 196 units each and 8 are added once: 32 * 196 + 8 = 6280.
  EXPECT_EQ(tab->content->sizeDelta().y, 32 * 196 + 8);
  AchievementsSlot& tomato = Row(ACHIEVEMENT::TOMATO);
  AchievementsSlot& bonus = Row(ACHIEVEMENT::BONUS);
  tomato.Foldout();
  // One unfolded row adds 108, giving 6388. Tapping another row later folds this one, so the extra
  // height is never counted twice.
  EXPECT_EQ(tab->content->sizeDelta().y, 32 * 196 + 8 + 108);
  EXPECT_EQ(RectTransform::Of(tomato.gameObject())->size().y, AchievementsTab::UNFOLDED_HEIGHT);
  for (const engine::GameObject* part : tomato.toDisable) EXPECT_TRUE(part->activeSelf());
  EXPECT_EQ(SpriteName(tomato.foldout), "arrow1");

  bonus.Foldout();  // the other row folds
  EXPECT_EQ(RectTransform::Of(tomato.gameObject())->size().y, AchievementsTab::FOLDED_HEIGHT);
  EXPECT_FALSE(tomato.toDisable[0]->activeSelf());
  EXPECT_TRUE(bonus.toDisable[0]->activeSelf());
  EXPECT_TRUE(bonus.toDisable[1]->activeSelf());
  EXPECT_FALSE(bonus.toDisable[AchievementsSlot::FACEBOOK]->activeSelf()) << "not done: nothing to post";
  EXPECT_FALSE(bonus.toDisable[AchievementsSlot::TWITTER]->activeSelf());
  // A second tap on the open row folds it and leaves none open, so the height returns to 6280.
  bonus.Foldout();
  EXPECT_EQ(tab->content->sizeDelta().y, 32 * 196 + 8);

  menu->ClickBackButton();
  menu->Open();  // shown again: folded again
  EXPECT_FALSE(bonus.toDisable[0]->activeSelf());
}

TEST_F(AchievementsTest, FiveTapsOpenTheCounterPanelWhoseCountersCountUp) {
  menu->Open();
  test.StepFrames(2);
  EXPECT_FALSE(social) << "no games-services account on this edition: the social buttons go";
  // Starting at 1 makes one tap fewer than needed, which shows that the panel stays closed right
  // up to the last tap.
  for (int tap = 1; tap < AchievementsMenu::TAPS_TO_OPEN; ++tap) menu->ShowAds();
  EXPECT_TRUE(menu->adsButtons[0]->activeSelf());
  EXPECT_FALSE(menu->adsButtons[1]->activeSelf());
  menu->ShowAds();
  EXPECT_FALSE(menu->adsButtons[0]->activeSelf());
  EXPECT_TRUE(menu->adsButtons[2]->activeSelf());

  const auto label = [&](std::size_t i) {
    return menu->adsButtons[i]
        ->transform()
        ->children()
        .front()
        ->gameObject()
        ->GetComponent<engine::ui::Text>();
  };
  // With an argument, ShowAds counts instead of registering a tap, and counter n is adsButtons[n +
  // 1]. The leading zeros are kept, 004 becoming 005, but three digits are only the least width:
  // 999 becomes 1000 below.
  menu->ShowAds(0);
  EXPECT_EQ(label(1)->text(), "counter\n005");
  label(2)->SetText("counter\n999");
  menu->ShowAds(1);
  EXPECT_EQ(label(2)->text(), "counter\n1000");
  menu->ShowAds(2);  // no such counter
  EXPECT_EQ(label(2)->text(), "counter\n1000");

  // Reopening brings the trigger back, so the taps have to be made again, while the labels keep
  // their numbers.
  menu->ClickBackButton();
  menu->Open();
  EXPECT_TRUE(menu->adsButtons[0]->activeSelf());
  EXPECT_EQ(label(1)->text(), "counter\n005") << "the counts stay with the scene";
}

// The battle's display as the popup's back target, and the popup itself.
class AchievementsNewWindowTest : public ::testing::Test {
 protected:
  // Plays level 7 to its end with three achievements queued, and shows the first of them.
  void EndLevel(bool win) {
    GameLogic* logic = OpenBattle(app, 7, QUIET_LEVEL);
    // An ASSERT leaves only this function, not the test that called it, and it needs a function
    // returning void.
    ASSERT_NE(logic, nullptr);
    display = logic->gameMenu;
    ASSERT_EQ(CloseHint(*display), 2);  // the level's opening hint holds the battle
    engine::GameObject* object = engine::GameObject::Create("newAchievement");
    // Inactive while it is being wired, so the popup first appears through Show, with its parts in
    // place.
    object->SetActive(false);
    window = object->AddComponent<AchievementsNewWindow>();
    window->caption = ChildWith<engine::ui::Text>("caption", object);
    window->description = ChildWith<engine::ui::Text>("description", object);
    window->icon = ChildWith<engine::ui::Image>("icon", object);
    window->achievementSprites = NamedSprites("achievement", 32);
    window->postButtons = {ChildWith<ButtonOnlyLeft>("facebook", object),
                           ChildWith<ButtonOnlyLeft>("twitter", object)};
    if (win) {
      GameLogic::GameOver(true);
    } else {
      GameLogic::ForceLose();
    }
    // Assigned after the level has ended, so it replaces whatever the ending itself may have
    // queued and the tests know the exact order.
    Tovrek_Progress::newAchievements = {static_cast<int>(ACHIEVEMENT::CAPTAIN),
                                        static_cast<int>(ACHIEVEMENT::BONUS),
                                        static_cast<int>(ACHIEVEMENT::POLKAN)};
    // Posts only the first achievement to one network, so the popup's buttons have to change when
    // it moves on to the second.
    Tovrek_Progress::PostFacebook(ACHIEVEMENT::CAPTAIN);
    window->Show(display);
  }

  static constexpr const char* QUIET_LEVEL =
      "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";

  TestApp app;
  GameMenu* display = nullptr;
  AchievementsNewWindow* window = nullptr;
};

// Going back moves through the queue of CAPTAIN, BONUS and POLKAN, whether by the button or by
// Escape. The end screen stays hidden until the third step, which finds nothing left, closes the
// popup and hands over to the battle's display.
TEST_F(AchievementsNewWindowTest, EachQueuedAchievementIsAnnouncedThenTheWonLevelsEndIsShown) {
  EndLevel(true);
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_EQ(window->achievement(), static_cast<int>(ACHIEVEMENT::CAPTAIN));
  EXPECT_EQ(window->caption->text(), Line(ACHIEVEMENT::CAPTAIN, 0));
  EXPECT_EQ(window->description->text(),
            std::string(Line(ACHIEVEMENT::CAPTAIN, 3)) + "\n" + std::string(Line(ACHIEVEMENT::CAPTAIN, 4)));
  EXPECT_EQ(SpriteName(window->icon), "achievement4");
  EXPECT_FALSE(window->postButtons[0]->interactable()) << "already posted";
  EXPECT_TRUE(window->postButtons[1]->interactable());

  window->ClickBackButton();
  EXPECT_EQ(window->achievement(), static_cast<int>(ACHIEVEMENT::BONUS));
  EXPECT_TRUE(window->postButtons[0]->interactable()) << "the buttons follow the achievement shown";
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_EQ(window->achievement(), static_cast<int>(ACHIEVEMENT::POLKAN));
  EXPECT_FALSE(EndScreenShown(*display));

  window->ClickBackButton();
  EXPECT_FALSE(window->gameObject()->activeSelf());
  EXPECT_TRUE(Tovrek_Progress::newAchievements.empty());
  EXPECT_TRUE(EndScreenShown(*display));
  EXPECT_GT(display->winLoseMenu->points(), 0);
}

TEST_F(AchievementsNewWindowTest, AfterALostLevelTheEndOfLevelScreenIsTheLosers) {
  EndLevel(false);
  // Three steps for three queued achievements. The points then tell the outcomes apart: 0 here,
  // more than 0 after a win.
  for (int back = 0; back < 3; ++back) window->ClickBackButton();
  EXPECT_TRUE(EndScreenShown(*display));
  EXPECT_EQ(display->winLoseMenu->points(), 0);
}

}  // namespace
}  // namespace rootmire::test
