/*
 * Checks the component that writes a row of the text table into the text element of its own
 * object, be it a world TextMesh or an interface Text. The filling happens when the object wakes
 * with the component on it, and SetText repeats it on demand. TEXT_ID::NO leaves the text alone
 * silently, while an id outside the table leaves it alone with a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LANGUAGE.h"
#include "data/LocalizedTexts.h"
#include "data/LocalizedUIText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

// Marks a text that the component has not touched.
const std::string BEFORE = "before";

class LocalizedUITextTest : public ::testing::Test {
 protected:
  // An object with a world text reading BEFORE, then the component with textId.
  engine::TextMesh* LabelWith(TEXT_ID textId) {
    engine::GameObject* object = engine::GameObject::Create("label");
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->text = BEFORE;
    // Added after the start text is set; the other way round, BEFORE would overwrite the text of
    // the row.
    object->AddComponent<LocalizedUIText>(textId);
    _app.StepFrames();
    return mesh;
  }

  int Warnings() { return _app.log().Count(engine::LogLevel::WARNING, "LocalizedUIText"); }

  test::TestApp _app;
};

TEST_F(LocalizedUITextTest, FillsTheWorldTextOfItsObjectWhenCreated) {
  struct Case {
    TEXT_ID textId;
    std::string expected;
    int warnings;
  };
  const std::vector<Case> cases{
      {TEXT_ID::PLAY_BUTTON, LocalizedTexts::Row(TEXT_ID::PLAY_BUTTON)[LANGUAGE::CHINESE_2], 0},
      {TEXT_ID::HEART_FULL, "体力已满", 0},
      {TEXT_ID::NO, BEFORE, 0},
      {static_cast<TEXT_ID>(TEXT_ID_COUNT), BEFORE, 1},
      {static_cast<TEXT_ID>(-5), BEFORE, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.textId));
    // The cases share one app and one log, so without this the warning of the fourth case would be
    // counted again in the fifth.
    _app.log().Clear();
    EXPECT_EQ(LabelWith(c.textId)->text, c.expected);
    EXPECT_EQ(Warnings(), c.warnings);
  }
}

TEST_F(LocalizedUITextTest, DoesNothingWithoutATextElement) {
  engine::GameObject* object = engine::GameObject::Create("plain");
  auto* component = object->AddComponent<LocalizedUIText>(TEXT_ID::PLAY_BUTTON);
  _app.StepFrames();
  // Both a component without a text element beside it and a null pointer must be accepted, without
  // a warning.
  LocalizedUIText::SetText(component);
  LocalizedUIText::SetText(nullptr);
  EXPECT_EQ(object->GetComponent<engine::TextMesh>(), nullptr);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(LocalizedUITextTest, RowSetOnAnInactiveObjectIsShownWhenTheObjectFirstWakes) {
  engine::GameObject* object = engine::GameObject::Create("template");
  object->SetActive(false);
  auto* mesh = object->AddComponent<engine::TextMesh>();
  mesh->text = BEFORE;
  // The id is set after the component was added. That is early enough on an inactive object,
  // because the row is looked up at its first waking.
  object->AddComponent<LocalizedUIText>()->textId = TEXT_ID::PAUSE;
  _app.StepFrames();
  EXPECT_EQ(mesh->text, BEFORE);

  object->SetActive(true);
  _app.StepFrames();
  EXPECT_EQ(mesh->text, LocalizedTexts::Row(TEXT_ID::PAUSE)[LANGUAGE::CHINESE_2]);
}

TEST_F(LocalizedUITextTest, FillsAnInterfaceText) {
  engine::GameObject* object = engine::GameObject::Create("button label");
  object->SetActive(false);
  auto* text = object->AddComponent<engine::ui::Text>();
  object->AddComponent<LocalizedUIText>(TEXT_ID::PLAY_BUTTON);
  // Waking fills the text within this call: it is compared below without stepping a frame.
  object->SetActive(true);
  EXPECT_EQ(text->text(), "开始游戏");
}

TEST_F(LocalizedUITextTest, SetTextRefreshesAfterTheRowChanges) {
  engine::TextMesh* mesh = LabelWith(TEXT_ID::PAUSE);
  auto* component = mesh->GetComponent<LocalizedUIText>();
  component->textId = TEXT_ID::LOADING;
  // Reads textId anew, so the mesh changes to the other row without the object waking again.
  LocalizedUIText::SetText(component);
  EXPECT_EQ(mesh->text, LocalizedTexts::Row(TEXT_ID::LOADING)[LANGUAGE::CHINESE_2]);
}

}  // namespace
}  // namespace rootmire
