#include "ui/map/BriefingMenu.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "content/AllBriefing.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "ui/WaitMenu.h"
#include "ui/map/LivesRefill.h"

namespace rootmire {

namespace {

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

BriefingMenu::BriefingMenu() {
  Bind("Play", &BriefingMenu::Play);
}

void BriefingMenu::Setup(int number) {
  _number = number;
  _briefing = &AllBriefing::Get(number);
  const Lecture* lecture = _briefing->lectures.empty() ? nullptr : &_briefing->lectures.front();
  SetText(caption.get(), LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER) + std::to_string(number + 1));
  SetText(missionCaption.get(), lecture ? lecture->caption() : "");
  SetText(missionDescription.get(), lecture ? lecture->text() : "");
  const auto lecturer = static_cast<std::size_t>(_briefing->lecturer);
  for (std::size_t i = 0; i < missionLecturers.size(); ++i) {
    if (missionLecturers[i]) missionLecturers[i]->SetActive(i == lecturer);
  }
  ShowIcon(lecture ? static_cast<int>(lecture->deskObject) : static_cast<int>(DESK_OBJECT::NO));
  GameLogic::SetLevelLocationNumber(GameLogic::LevelOf(number), GameLogic::LocationOf(number));
}

void BriefingMenu::ShowIcon(int deskObject) {
  const std::string path = Briefing::IconPath(deskObject);
  const std::size_t folder = std::string_view(Briefing::ICON_FOLDER).size();
  // An error line on purpose, not a leftover: it makes the icon each briefing asks for stand out
  // in the log.
  engine::LogError("missionIcon ===========" + (path.empty() ? path : path.substr(folder)));
  if (!missionIcon) return;
  const std::shared_ptr<engine::Texture> texture = path.empty() ? nullptr : engine::Texture::Load(path);
  missionIcon->SetSprite(texture ? engine::ui::Sprite::Create(texture) : nullptr);
  // An image without a sprite would draw a plain square: a missing icon shows nothing.
  missionIcon->SetEnabled(texture != nullptr);
}

void BriefingMenu::Play() {
  _Play();
}

void BriefingMenu::_Play() {
  if (Upgrade::GetLifes() <= 0) {
    // Whatever the player chose in the box, the level is tried again: it starts after a refill
    // and shows the box once more without one.
    LivesRefill::Show(healthMenu.get(), this, [self = engine::Ref<BriefingMenu>(this)](bool) {
      if (self) self->_Play();
    });
    return;
  }
  if (loadingMenu) loadingMenu->Open();
  engine::SceneManager::LoadSceneAsync(GameScenes::Backdrop(GameLogic::locationNumber()));
}

void BriefingMenu::OnDestroy() {
  if (!missionIcon || !missionIcon->sprite()) return;
  missionIcon->SetSprite(nullptr);
  engine::Texture::UnloadUnused();
}

}  // namespace rootmire
