/*
 * Builds a modal box once from interface objects, then reuses it for alerts and prompts by
 * changing its texts and switching its panel on and off. The mode drives everything: while it is
 * hidden, key presses and clicks do nothing here, and otherwise a click, Return or Escape ends in
 * Press or Cancel. Both hide the box before they report through the static events of NativeAlerts,
 * so a listener may open the next dialog at once. The service at the end makes the view on demand
 * and tells the game when the back key is taken.
 */
#include "engine/platform/AlertDialog.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/platform/OverlayCanvas.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/StandaloneInputModule.h"
#include "engine/uikit/Text.h"

namespace engine::platform {

namespace {

using OverlayCanvas::Fill;
using OverlayCanvas::Place;

// Over every canvas of the game.
constexpr int SORTING_ORDER = 30000;
constexpr Vector2 PANEL_SIZE{700, 360};
constexpr float BORDER = 6;
constexpr Vector2 BUTTON_SIZE{240, 68};
constexpr float BUTTON_GAP = 40;
constexpr int TITLE_SIZE = 36;
constexpr int BODY_SIZE = 26;
constexpr Color DIM = Color::Hex(0x000000, 0.55f);
constexpr Color FRAME = Color::Hex(0x6B4423);
constexpr Color PAPER = Color::Hex(0xFFF3D6);
constexpr Color INK = Color::Hex(0x4A2E14);
constexpr Color HINT_INK = Color::Hex(0x4A2E14, 0.45f);
constexpr Color FIELD = Color::Hex(0xFFFFFF);
constexpr Color POSITIVE = Color::Hex(0x5FA83A);
constexpr Color NEGATIVE = Color::Hex(0xC0603A);
constexpr Color LABEL = Color::Hex(0xFFFFFF);
// Shown after the typed text.
constexpr const char* CARET = "_";

// Anchored to the parent's corners, the size delta is what the rectangle differs from its parent
// by, so an inset counts twice: 6 inside the 700 by 360 frame leaves 688 by 348.
ui::RectTransform* Stretch(const std::string& name, ui::RectTransform* parent, float inset) {
  ui::RectTransform* rect = ui::RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return rect;
}

ui::Text* Label(ui::RectTransform* rect, int size, Color color, TEXT_ANCHOR alignment) {
  auto* text = rect->gameObject()->AddComponent<ui::Text>();
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(alignment);
  // Lets a click on a button's caption reach the button beneath it.
  text->raycastTarget = false;
  return text;
}

// Drops the last UTF-8 code point: continuation bytes are 10xxxxxx.
void EraseLastCodePoint(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // For "é", bytes C3 A9, A9 is a continuation byte and the loop goes on; C3 is a lead byte, so
    // it is dropped too and the loop ends.
    if ((byte & 0xC0) != 0x80) break;
  }
}

// The dialog answers through the event system of the scene; between scenes it brings its own.
void EnsureEventSystem(GameObject* object) {
  if (ui::EventSystem::current()) return;
  // Once the object has an event system of its own, it is switched off and on rather than added a
  // second time.
  if (auto* own = object->GetComponent<ui::EventSystem>()) {
    own->SetEnabled(false);
    own->SetEnabled(true);  // the last one enabled is the current one
    return;
  }
  object->AddComponent<ui::EventSystem>();
  object->AddComponent<ui::StandaloneInputModule>();
}

}  // namespace

AlertDialogView* AlertDialogView::Create() {
  auto* view = OverlayCanvas::Create("NativeAlert", SORTING_ORDER)->AddComponent<AlertDialogView>();
  view->Build();
  return view;
}

void AlertDialogView::Build() {
  auto* root = gameObject()->GetComponent<ui::RectTransform>();
  ui::RectTransform* panel = Stretch("Dim", root, 0);
  Fill(panel, DIM);  // a raycast target over the whole screen: nothing under it is touched
  // Showing and hiding switch this child, not the view's own object, so the view itself stays
  // active between dialogs.
  _panel = panel->gameObject();
  ui::RectTransform* frame = Place("Frame", panel, {}, PANEL_SIZE);
  Fill(frame, FRAME);
  ui::RectTransform* paper = Stretch("Paper", frame, BORDER);
  Fill(paper, PAPER);
  const float width = PANEL_SIZE.x - 60;
  _title = Label(Place("Title", paper, {0, 125}, {width, 60}), TITLE_SIZE, INK, TEXT_ANCHOR::MIDDLE_CENTER);
  _message =
      Label(Place("Message", paper, {0, 45}, {width, 100}), BODY_SIZE, INK, TEXT_ANCHOR::MIDDLE_CENTER);
  ui::RectTransform* field = Place("Field", paper, {0, -30}, {width, 56});
  // The field's edge is this darker box showing 3 units around the lighter one placed inside it.
  Fill(field, FRAME);
  Fill(Stretch("Inside", field, 3), FIELD);
  _field = field->gameObject();
  _fieldText = Label(Stretch("Text", field, 14), BODY_SIZE, INK, TEXT_ANCHOR::MIDDLE_LEFT);
  const float buttonX = (BUTTON_SIZE.x + BUTTON_GAP) / 2;
  // Measured from the panel's middle: -180 + 6 + 34 + 20 = -120. The buttons' lower edge is then
  // at -154, 20 above the paper's at -174.
  const float buttonY = -PANEL_SIZE.y / 2 + BORDER + BUTTON_SIZE.y / 2 + 20;
  auto makeButton = [&](const std::string& name, float x, Color color, Ref<ui::Text>& label) {
    ui::RectTransform* rect = Place(name, paper, {x, buttonY}, BUTTON_SIZE);
    Fill(rect, color);
    auto* button = rect->gameObject()->AddComponent<ui::Button>();
    label = Label(Stretch("Label", rect, 6), BODY_SIZE, LABEL, TEXT_ANCHOR::MIDDLE_CENTER);
    return button;
  };
  _negative = makeButton("Negative", -buttonX, NEGATIVE, _negativeText);
  _positive = makeButton("Positive", buttonX, POSITIVE, _positiveText);
  _negative->onClick.Subscribe([this] { Press(false); });
  _positive->onClick.Subscribe([this] { Press(true); });
  _panel->SetActive(false);
}

void AlertDialogView::ShowAlert(const std::string& title, const std::string& message,
                                const std::string& positive, const std::string& negative) {
  Show(MODE::ALERT, title, message, positive, negative);
}

void AlertDialogView::ShowPrompt(const PromptRequest& request) {
  // The text and hint must be in place before Show, which draws the field from them. A prompt
  // still open is cancelled there, and a cancel reports no text, so overwriting its entry is
  // harmless.
  _entered = request.text;
  _hint = request.hint;
  Show(MODE::PROMPT, request.title, request.message, request.okLabel, request.cancelLabel);
}

void AlertDialogView::Show(MODE mode, const std::string& title, const std::string& message,
                           const std::string& positive, const std::string& negative) {
  // A dialog shown over another answers the first with a cancel, so that nobody waits for it.
  if (_mode != MODE::HIDDEN) Cancel();
  EnsureEventSystem(gameObject());
  _mode = mode;
  // Kept because a click on an alert is reported by the label of its button.
  _positiveLabel = positive;
  _negativeLabel = negative;
  _title->SetText(title);
  _message->SetText(message);
  _positiveText->SetText(positive);
  _negativeText->SetText(negative);
  // One button sits in the middle; an empty label has no button.
  _positive->gameObject()->SetActive(!positive.empty());
  _negative->gameObject()->SetActive(!negative.empty());
  auto* positiveRect = _positive->gameObject()->GetComponent<ui::RectTransform>();
  auto* negativeRect = _negative->gameObject()->GetComponent<ui::RectTransform>();
  const float buttonX = (BUTTON_SIZE.x + BUTTON_GAP) / 2;
  const bool both = !positive.empty() && !negative.empty();
  // With two buttons the centres lie at 140 and -140, which leaves the gap of 40 between them; a
  // single one moves to 0. The height set by Build is kept.
  positiveRect->SetAnchoredPosition({both ? buttonX : 0, positiveRect->anchoredPosition().y});
  negativeRect->SetAnchoredPosition({both ? -buttonX : 0, negativeRect->anchoredPosition().y});
  _field->SetActive(mode == MODE::PROMPT);
  ShowField();
  _panel->SetActive(true);
}

void AlertDialogView::ShowField() {
  const bool empty = _entered.empty();
  // The caret is added only to what is shown and never enters _entered, so it is not part of the
  // reported text.
  _fieldText->SetText(empty ? _hint : _entered + CARET);
  _fieldText->SetColor(empty ? HINT_INK : INK);
}

bool AlertDialogView::closedByKeyThisFrame() const {
  // Only Escape records a frame; closing by a button or by Return does not count here.
  return _closedFrame == Time::frameCount;
}

void AlertDialogView::Update() {
  if (_mode == MODE::HIDDEN) return;
  EnsureEventSystem(gameObject());  // a scene load may have taken the scene's away
  if (Input::GetKeyDown(KeyCode::ESCAPE)) {
    // Recorded before Cancel, so that listeners called from it already find the back key held.
    _closedFrame = Time::frameCount;
    Cancel();
    // Leaving here keeps this frame's typing out of a prompt that a listener may just have opened.
    return;
  }
  if (_mode == MODE::PROMPT) TypeText();
}

// The order matters: typed characters are added first, Backspace then removes the last one, and
// Return comes last so that it sends what was typed in the same frame. The field is redrawn only
// when the text has changed.
void AlertDialogView::TypeText() {
  const std::string before = _entered;
  _entered += Input::inputString();
  if (Input::GetKeyDown(KeyCode::BACKSPACE)) EraseLastCodePoint(_entered);
  if (_entered != before) ShowField();
  if (Input::GetKeyDown(KeyCode::RETURN)) Press(true);
}

void AlertDialogView::Hide() {
  _mode = MODE::HIDDEN;
  _panel->SetActive(false);
}

// The mode, label and text are copied before anything is reported, because a listener may show
// another dialog and so overwrite the members. Hiding comes first for the same reason: done
// afterwards, it would close that new dialog, and Show would have cancelled this one although it
// was answered.
void AlertDialogView::Press(bool positive) {
  const MODE mode = _mode;
  if (mode == MODE::HIDDEN) return;
  const std::string label = positive ? _positiveLabel : _negativeLabel;
  const std::string entered = _entered;
  Hide();
  // Both buttons of an alert are reported alike, so the listener tells them apart by label; a
  // prompt has separate events for its two answers.
  if (mode == MODE::ALERT) {
    NativeAlerts::onButtonClicked(label);
  } else if (positive) {
    NativeAlerts::onPromptFinishedWithText(entered);
  } else {
    NativeAlerts::onPromptCancelled();
  }
}

void AlertDialogView::Cancel() {
  // Hide resets _mode, so the tests below use this copy. It also keeps a prompt opened by an
  // onCancelled listener from being cancelled by the second test.
  const MODE mode = _mode;
  Hide();
  if (mode == MODE::ALERT) NativeAlerts::onCancelled();
  if (mode == MODE::PROMPT) NativeAlerts::onPromptCancelled();
}

AlertDialog::~AlertDialog() {
  // The view's object is kept across scene loads, so no scene change removes it; the service has
  // to.
  if (_view) Destroy(_view->gameObject());
}

AlertDialogView* AlertDialog::View() {
  if (!_view) _view = AlertDialogView::Create();
  return _view.get();
}

void AlertDialog::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative) {
  View()->ShowAlert(title, message, positive, negative);
}

void AlertDialog::ShowPrompt(const PromptRequest& request) {
  View()->ShowPrompt(request);
}

bool AlertDialog::isShowing() const {
  // Reads _view directly, since going through View() would build the dialog just to answer the
  // question.
  return _view && _view->mode() != AlertDialogView::MODE::HIDDEN;
}

bool AlertDialog::holdsBackKey() const {
  // The second half covers the rest of the frame in which Escape closed the dialog. Without it,
  // code that asks later in that frame would find no dialog and act on the same key press.
  return isShowing() || (_view && _view->closedByKeyThisFrame());
}

}  // namespace engine::platform
