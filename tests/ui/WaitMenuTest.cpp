/*
 * Shows the game's message boxes and checks which parts appear, which picture is chosen and how
 * the answer comes back. Box builds the parts shared by the waiting, success and trial boxes, and
 * the hint box gets its own. Show fills a box and opens it; it closes through an answer, which
 * reaches the callback as true or false, or through its owner hiding it without one. Pictures
 * carry their index in their name, so a test can read from an image which one was picked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Upgrade.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "support/MenuFixture.h"
#include "ui/HintMenu.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"

namespace rootmire::test {
namespace {

engine::GameObject* Part(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}

// The name is all the tests look at, so the sprite needs no texture.
std::shared_ptr<engine::ui::Sprite> Picture(const std::string& name) {
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = name;
  return sprite;
}

// A box with every part of the scene's boxes: texts, the waiting picture, ok and no buttons.
template <class T>
T* Box(MenuTest& test, engine::GameObject*& noPart, engine::GameObject*& noAlternative) {
  T* box = test.template Menu<T>("box", true);
  engine::Transform* at = box->transform();
  box->caption = Part("caption", at)->template AddComponent<engine::ui::Text>();
  box->description = Part("description", at)->template AddComponent<engine::ui::Text>();
  box->camoline = Part("camoline", at)->template AddComponent<engine::ui::Image>();
  box->okButton = Part("ok", at)->template AddComponent<ButtonOnlyLeft>();
  noPart = Part("no", at);
  noAlternative = Part("noAlternative", at);
  // Two alternatives for one place: the first is shown when the box offers a no button, the second
  // when it does not.
  box->noButton = {noPart, noAlternative};
  return box;
}

class WaitMenuTest : public MenuTest {
 protected:
  bool OkShown() const { return box->okButton->gameObject()->activeSelf(); }
  bool CamolineShown() const { return box->camoline->gameObject()->activeSelf(); }

  BaseMenu* screen = Menu("screen", false);
  // These two must stay declared before the box. Box fills them through references while the box
  // member is being initialised; declared later, their own null initialisers would run afterwards
  // and wipe the parts out.
  engine::GameObject* noPart = nullptr;
  engine::GameObject* noAlternative = nullptr;
  WaitMenu* box = Box<WaitMenu>(*this, noPart, noAlternative);
  std::vector<bool> answers;
  // Appends instead of overwriting, so a test sees how often the box answered as well as what it
  // answered.
  WaitMenu::Callback record = [this](bool value) { answers.push_back(value); };
};

TEST_F(WaitMenuTest, AQuestionAnswersFalseOnceOnBackAndTrueOnOk) {
  screen->Open();
  // The first flag asks for the waiting picture, the other two for the ok and no buttons.
  box->Show("Caption", "Text", false, true, true, screen, record);
  EXPECT_EQ(box->caption->text(), "Caption");
  EXPECT_EQ(box->description->text(), "Text");
  EXPECT_TRUE(OkShown());
  EXPECT_TRUE(noPart->activeSelf());
  EXPECT_FALSE(noAlternative->activeSelf());
  PressBack();
  // Exactly one entry: closing the box must not report a second answer after the back key has
  // given the first.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Shown(box));
  EXPECT_TRUE(Shown(screen));
  EXPECT_EQ(BaseMenu::activeMenu(), screen);

  // The same box is used again, so the earlier answer stays in the list and the new one follows
  // it.
  box->Show("Caption", "Text", false, true, true, screen, record);
  box->SendMessage("Confirm");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Shown(box));
}

TEST_F(WaitMenuTest, AProgressBoxIgnoresTheBackKey) {
  screen->Open();
  box->Show("Please wait", "", true, false, false, screen, record);
  EXPECT_TRUE(CamolineShown());
  EXPECT_FALSE(OkShown());
  EXPECT_FALSE(noPart->activeSelf());
  EXPECT_TRUE(noAlternative->activeSelf());
  PressBack();
  // With no button to answer with, the close button is as powerless as the back key; only the
  // owner may end the wait.
  box->ClickBackButton();
  EXPECT_TRUE(Shown(box));
  EXPECT_TRUE(answers.empty());
  box->SetActive(false);  // its owner closes it
  // Hiding the box through its menu call also gives up the popup slot, so another popup can take
  // it.
  EXPECT_EQ(BaseMenu::activePopupMenu(), nullptr);
}

TEST_F(WaitMenuTest, TheCloseButtonAnswersEvenWhenTheBoxHoldsNoSlot) {
  box->Show("", "", false, true, false, screen, record);
  // The menu call gives up the slot, and activating the bare object afterwards shows the box
  // without taking it back. The callback from Show must still be there for the close button.
  box->SetActive(false);
  box->gameObject()->SetActive(true);
  box->ClickBackButton();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(WaitMenuTest, AnAnswerMayShowTheBoxAgain) {
  box->Show("first", "", false, true, false, screen,
            [this](bool) { box->Show("second", "", false, true, false, screen, record); });
  // The callback opens the box again while the first answer is still being handled. Closing must
  // therefore come before the callback or leave the new display alone, or the second box would
  // vanish at once or lose its callback.
  box->Confirm();
  EXPECT_TRUE(Shown(box));
  EXPECT_EQ(box->caption->text(), "second");
  box->Confirm();
  // Only the second display records, so a single true shows that its callback was kept and ran
  // once.
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(MenuTest, TheSuccessBoxShowsThePlantInLayersOrOneIcon) {
  engine::GameObject* noPart = nullptr;
  engine::GameObject* noAlternative = nullptr;
  auto* box = Box<SuccessMenu>(*this, noPart, noAlternative);
  box->coinsIcon = Part("icon", box->transform())->AddComponent<engine::ui::Image>();
  for (auto& image : box->plantIcons)
    image = Part("layer", box->transform())->AddComponent<engine::ui::Image>();
  for (int i = 0; i < 3; ++i) {
    box->backPlantIconSprites.push_back(Picture("back" + std::to_string(i)));
    box->frontPlantIconSprites.push_back(Picture("front" + std::to_string(i)));
    box->coinsSprites.push_back(Picture("coins" + std::to_string(i)));
  }
  for (int i = 0; i < 9; ++i) box->plantIconSprites.push_back(Picture("plant" + std::to_string(i)));
  // The layers below depend on this value: with 1 stored, the back and front pictures are those of
  // index 1.
  Upgrade::SetValue(UPGRADE_ENTITY::PEPPER, 1);

  box->Show("", "", nullptr, SuccessMenu::SUCCESS_TYPE::PLANTS, 6, nullptr);
  EXPECT_FALSE(box->okButton == nullptr);
  EXPECT_FALSE(box->coinsIcon->gameObject()->activeSelf());
  // Plant 6 is drawn in three layers, back, plant and front, and the single icon is hidden for it.
  EXPECT_EQ(box->plantIcons[0]->sprite()->name, "back1");
  EXPECT_EQ(box->plantIcons[1]->sprite()->name, "plant6");
  EXPECT_EQ(box->plantIcons[2]->sprite()->name, "front1");

  // Plant 7 uses the single icon, so the layers left visible by the previous call have to be
  // hidden again.
  box->Show("", "", nullptr, SuccessMenu::SUCCESS_TYPE::PLANTS, 7, nullptr);
  EXPECT_TRUE(box->coinsIcon->gameObject()->activeSelf());
  EXPECT_FALSE(box->plantIcons[1]->gameObject()->activeSelf());
  EXPECT_EQ(box->coinsIcon->sprite()->name, "plant7");

  box->Show("", "", nullptr, SuccessMenu::SUCCESS_TYPE::COINS, 2, nullptr);
  EXPECT_EQ(box->coinsIcon->sprite()->name, "coins2");
  // A type the box does not know leaves the last picture in place instead of failing.
  box->Show("", "", nullptr, static_cast<SuccessMenu::SUCCESS_TYPE>(9), 0, nullptr);
  EXPECT_EQ(box->coinsIcon->sprite()->name, "coins2");
  EXPECT_TRUE(box->okButton->gameObject()->activeSelf());
  EXPECT_FALSE(noPart->activeSelf());
}

TEST_F(MenuTest, TheTrialBoxIsANoticeWithoutPriceAndAnOfferWithOne) {
  engine::GameObject* noPart = nullptr;
  engine::GameObject* noAlternative = nullptr;
  auto* box = Box<TempUpgradeMenu>(*this, noPart, noAlternative);
  // Each image gets a layout object of its own, since the box hides the whole layout and not just
  // the picture; visibility is therefore read from the parent.
  for (auto& image : box->plantIcon)
    image = Part("image", Part("layout", box->transform())->transform())->AddComponent<engine::ui::Image>();
  for (int i = 0; i < 7; ++i) box->plantSprites.push_back(Picture("plant" + std::to_string(i)));
  const auto layoutShown = [&](int i) {
    return box->plantIcon[i]->transform()->parent()->gameObject()->activeSelf();
  };

  // An empty price makes it a notice: ok is the only button and the price parts stay hidden.
  box->Show(4, 0, "", nullptr, nullptr);
  EXPECT_TRUE(box->okButton->gameObject()->activeSelf());
  EXPECT_FALSE(box->camoline->gameObject()->activeSelf());
  EXPECT_FALSE(noPart->activeSelf());
  EXPECT_EQ(box->plantIcon[2]->sprite()->name, "plant4");
  EXPECT_FALSE(layoutShown(0));
  EXPECT_TRUE(layoutShown(1));

  // With a price the text goes into the description, and ok gives way to the camoline picture and
  // the no button. The box is reused, so whatever the notice had shown or hidden must be set anew.
  box->Show(2, 1, "9500", nullptr, nullptr);
  EXPECT_EQ(box->description->text(), "9500");
  EXPECT_FALSE(box->okButton->gameObject()->activeSelf());
  EXPECT_TRUE(box->camoline->gameObject()->activeSelf());
  EXPECT_TRUE(noPart->activeSelf());
  EXPECT_TRUE(layoutShown(0));
  EXPECT_FALSE(layoutShown(2));
}

TEST_F(MenuTest, TheHintBoxShowsOnePictureFromTheAtlas) {
  // Registered before the box is made, so the sheet is there whenever the box looks for it. One of
  // its names belongs to a hint, the other to none.
  engine::ui::Sprite::RegisterSheet(std::string(HintMenu::ATLAS),
                                    {Picture("hint_frog"), Picture("hint_unused")});
  auto* box = Menu<HintMenu>("hints", true);
  // The second alternative is null here, so the box has to cope with a close button that has no
  // counterpart.
  box->noButton = {Part("close", box->transform()), nullptr};
  for (int i = 0; i < HINT_COUNT; ++i) {
    engine::GameObject* hint = Part("hint" + std::to_string(i), box->transform());
    hint->AddComponent<engine::ui::Image>()->SetSprite(Picture("scene" + std::to_string(i)));
    box->hintList.emplace_back(hint);
  }
  box->Show(HINT::POWERUPS, nullptr, nullptr);
  EXPECT_EQ(box->hintList[7]->GetComponent<engine::ui::Image>()->sprite()->name, "hint_frog");
  // A hint without a picture in the sheet keeps the one from the scene.
  EXPECT_EQ(box->hintList[9]->GetComponent<engine::ui::Image>()->sprite()->name, "scene9");
  for (int i = 0; i < HINT_COUNT; ++i) EXPECT_EQ(box->hintList[i]->activeSelf(), i == 9);
  EXPECT_TRUE(box->noButton[0]->activeSelf());
  // One past the last hint matches no entry, so all are hidden, including the one shown before.
  box->Show(static_cast<HINT>(HINT_COUNT), nullptr, nullptr);
  for (int i = 0; i < HINT_COUNT; ++i) EXPECT_FALSE(box->hintList[i]->activeSelf());
}

}  // namespace
}  // namespace rootmire::test
