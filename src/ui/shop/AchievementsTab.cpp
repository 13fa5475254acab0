/*
 * Fills the rows from the player's progress and stacks them around one selected row. Init connects
 * the rows' fold buttons to Foldout; Setup writes the contents, sizes the list for folded rows and
 * lays them out through Foldout, which also runs on each tap. The selection is held as an
 * achievement index, not as a position in slots, with -1 for none.
 */
#include "ui/shop/AchievementsTab.h"

#include "content/AchievementDesc.h"
#include "data/Localization_Tovrek.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "services/Tovrek_Platform.h"
#include "ui/shop/AchievementsSlot.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

namespace {

// Dividing stored progress by this gives a share in which 1 means done.
constexpr auto PERCENT = static_cast<float>(Tovrek_Progress::FULL_PROGRESS);
constexpr engine::Color NOT_DONE_TINT{0.5f, 0.5f, 0.5f, 1};

bool IsDone(int achievement) {
  return Tovrek_Progress::GetAchievementProgress(achievement) >= PERCENT;
}

void ShowRow(const AchievementsSlot& slot) {
  const auto a = static_cast<ACHIEVEMENT>(slot.index);
  const float p = Tovrek_Progress::GetAchievementProgress(slot.index) / PERCENT;
  const auto lines = AchievementDesc::Get(a).Lines(Localization_Tovrek::language());
  const bool done = p >= 1;
  using ICON = AchievementsSlot::ICON;
  if (slot.icons[ICON::PICTURE])
    slot.icons[ICON::PICTURE]->SetColor(done ? engine::Color::white() : NOT_DONE_TINT);
  if (slot.icons[ICON::PROGRESS]) slot.icons[ICON::PROGRESS]->SetFillAmount(p);
  // The two fills complement each other: at p = 0.3 the first covers 0.3 and this one 0.7.
  if (slot.icons[ICON::PROGRESS_LEFT]) slot.icons[ICON::PROGRESS_LEFT]->SetFillAmount(1 - p);
  Parts::Show(slot.icons[ICON::PROGRESS], !done);
  Parts::Show(slot.icons[ICON::PROGRESS_LEFT], !done);
  Parts::Show(slot.icons[ICON::DONE], done);
  const int first = done ? AchievementDesc::DONE_LINE : AchievementDesc::TASK_LINE;
  Parts::SetText(slot.description[0], lines[static_cast<std::size_t>(first)]);
  Parts::SetText(slot.description[1], lines[static_cast<std::size_t>(first + 1)]);
  // An unfinished row needs no post marks, because Foldout keeps its post buttons hidden.
  if (done) {
    slot.ShowPosted(AchievementsSlot::FACEBOOK, Tovrek_Progress::WasPostedFacebook(a));
    slot.ShowPosted(AchievementsSlot::TWITTER, Tovrek_Progress::WasPostedTwitter(a));
  }
  Parts::SetText(slot.caption, lines[AchievementDesc::TITLE_LINE]);
}

}  // namespace

AchievementsTab::AchievementsTab() {
  Bind("Foldout", &AchievementsTab::Foldout);
}

void AchievementsTab::Init() {
  for (const engine::Ref<AchievementsSlot>& slot : slots) {
    // The callback holds a plain pointer to this tab, so the tab must live as long as its rows can
    // be tapped.
    if (slot) slot->foldoutCallbak = [this](int index) { Foldout(index); };
  }
}

void AchievementsTab::Setup() {
  // Forgets the row unfolded at an earlier showing before the layout at the end runs.
  _selectedSlot = -1;
  for (const engine::Ref<AchievementsSlot>& slot : slots) {
    if (slot) ShowRow(*slot);
  }
  if (content) {
    // One gap stands before each row and one after the last: 3 rows need 3 heights and 4 gaps. An
    // empty entry in slots counts as a row here.
    content->SetSizeDelta(
        {0, static_cast<float>(slots.size()) * (FOLDED_HEIGHT + SlotStack::GAP) + SlotStack::GAP});
  }
  Foldout(-1);
}

void AchievementsTab::Foldout(int index) {
  _selectedSlot = SlotStack::Toggle(_selectedSlot, index);
  const bool social = Tovrek_Platform::social_link().has_value();
  SlotStack stack(content);
  for (const engine::Ref<AchievementsSlot>& slot : slots) {
    // A hidden row takes no place in the stack, so the next one moves up. The test covers the
    // parents too, so rows are laid out only while the list itself is showing.
    if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
    const bool unfolded = slot->index == _selectedSlot;
    stack.Add(slot, unfolded ? UNFOLDED_HEIGHT : FOLDED_HEIGHT);
    const bool posts = IsDone(slot->index) && social;
    // Objects 0 and 1 are the details, shown on an unfolded row whatever its progress. From
    // FACEBOOK (2) on they are the post buttons, which also need a finished achievement and the
    // social links.
    for (std::size_t j = 0; j < slot->toDisable.size(); ++j)
      Parts::Show(slot->toDisable[j], unfolded && (j < AchievementsSlot::FACEBOOK || posts));
    Parts::SetSprite(slot->foldout, Parts::SpriteAt(foldoutSprites, unfolded ? 1 : 0, "AchievementsTab"));
  }
  stack.Finish();
}

}  // namespace rootmire
