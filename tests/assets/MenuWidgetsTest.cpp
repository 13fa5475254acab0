#include <gtest/gtest.h>

#include "assets/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/HintMenu.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"

namespace rootmire::test {
namespace {

class MenuWidgetsTest : public ::testing::Test {
 protected:
  bool Shown(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }

  TestApp test;
  UiHarness ui{test};
};

TEST_F(MenuWidgetsTest, TheHintBoxShowsTheTutorialPictures) {
  HintMenu* box = MenuWidgets::MakeHintMenu(ui.root());
  box->Show(7, nullptr, nullptr);
  ASSERT_EQ(box->hintList.size(), 16u);
  EXPECT_TRUE(Shown(box->hintList[7]));
  EXPECT_EQ(box->hintList[7]->GetComponent<engine::ui::Image>()->sprite()->name, "hint_frog");
  // Hint 9 has no picture in the atlas and keeps the box's own.
  EXPECT_NE(box->hintList[9]->GetComponent<engine::ui::Image>()->sprite(), nullptr);
  EXPECT_TRUE(Shown(box->noButton[0]));
  EXPECT_FALSE(Shown(box->okButton->gameObject()));
  box->ClickBackButton();
  EXPECT_FALSE(Shown(box->gameObject()));
}

TEST_F(MenuWidgetsTest, TheSharedBoxesHaveEveryPartTheirShowsSet) {
  WaitMenu* wait = MenuWidgets::MakeWaitMenu(ui.root());
  wait->Show("Caption", "Text", true, false, false, nullptr, nullptr);
  EXPECT_EQ(wait->caption->text(), "Caption");
  EXPECT_TRUE(Shown(wait->camoline->gameObject()));
  EXPECT_EQ(wait->popupScale.size(), 1u);

  SuccessMenu* success = MenuWidgets::MakeSuccessMenu(ui.root());
  success->Show("", "", nullptr, SuccessMenu::SUCCESS_TYPE::MEDALS, 0, nullptr);
  EXPECT_TRUE(Shown(success->coinsIcon->gameObject()));
  EXPECT_EQ(success->coinsIcon->sprite(), success->medalsSprites[0]);

  TempUpgradeMenu* trial = MenuWidgets::MakeTempUpgradeMenu(ui.root());
  trial->Show(0, 1, "9500", nullptr, nullptr);
  EXPECT_EQ(trial->description->text(), "9500");
  EXPECT_TRUE(Shown(trial->noButton[0]));
}

}  // namespace
}  // namespace rootmire::test
