/*
 * Edits one text field at a time from keyboard events. A single shared reference names the field
 * being edited, and the keyboard opens and closes with it. Text from setters and typing is cleaned
 * and then goes through Set, which cuts it to the limit, updates the shown text and reports a
 * change. Ending an edit clears the reference before the listeners run, so they already see the
 * field as unfocused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The one field being edited; none when the keyboard is closed.
Ref<InputField>& Editing() {
    static Ref<InputField> editing;
    return editing;
}

// Line feed falls in the first range, which is why Clean needs a flag to let it through.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Valid UTF-8; with `dropControls`, without control characters except kept line feeds.
std::string Clean(std::string_view text, bool dropControls, bool keepLineFeeds) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const char32_t c = byte < 0x80 ? text[pos++] : NextCodePoint(text, pos);
        if (dropControls && IsControl(c) && !(keepLineFeeds && c == '\n')) continue;
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            AppendUtf8(out, c);
    }
    return out;
}

// Keeps the longest prefix of valid UTF-8 `text` within `limit` UTF-16 units (0: no limit) that
// ends on a code-point boundary.
void CutToLimit(std::string& text, int limit) {
    if (limit <= 0) return;
    int units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        // The lead byte alone tells the length, which holds only for valid UTF-8.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Four-byte characters take two UTF-16 units: a letter and an emoji count 1 + 2 = 3, so a
        // limit of 2 keeps just the letter.
        const int width = bytes == 4 ? 2 : 1;
        if (units + width > limit) {
            text.resize(pos);
            return;
        }
        units += width;
        pos += bytes;
    }
}

} // namespace

void InputField::SetText(const std::string& value) { Set(Clean(value, false, true), true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(Clean(value, false, true), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Runs the present text through the new limit at once; listeners hear of it only if it was
    // cut.
    Set(text_, true);
}

bool InputField::isFocused() const { return Editing().Get() == this; }

Ref<InputField> InputField::focused() { return Editing(); }

// Counts code points up to the end of the text, so an emoji is 1 here though it uses 2 of the
// limit.
int InputField::caretPosition() const {
    int characters = 0;
    for (size_t pos = 0; pos < text_.size(); ++characters) NextCodePoint(text_, pos);
    return characters;
}

bool InputField::caretVisible() const {
    if (!isFocused()) return false;
    // Written as a negation so that NaN also gives a steady caret.
    if (!(caretBlinkRate > 0) || !std::isfinite(caretBlinkRate)) return true;
    const double period = 1.0 / caretBlinkRate;
    const double since = std::max(0.0, TimeControl::UnscaledTimeDouble() - blinkStart_);
    // Visible in the first half of each period: a rate of 2 gives a period of 0.5, on until 0.25,
    // then off.
    return std::fmod(since, period) < period * 0.5;
}

void InputField::ActivateInputField() {
    if (isFocused()) return;
    // Ended while it still has the focus, so that it closes the keyboard before this field opens
    // it.
    if (InputField* other = Editing().Get()) other->EndEdit();
    Editing() = Ref<InputField>(this);
    blinkStart_ = TimeControl::UnscaledTimeDouble();
    TouchScreenKeyboard::Open();
}

void InputField::EndEdit() {
    if (isFocused()) {
        Editing() = Ref<InputField>();
        TouchScreenKeyboard::Close();
    }
    // Reports even when the field was not being edited.
    onEndEdit.Invoke(text_);
}

void InputField::AppendTyped(std::string_view typed) {
    // Typed line feeds survive only in a multi-line field; text set by code keeps its control
    // characters.
    std::string cleaned = Clean(typed, true, multiLine());
    if (cleaned.empty()) return;
    Set(text_ + cleaned, true);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    if (EventSystem* events = EventSystem::current().Get(); events && events->currentSelectedGameObject() != gameObject())
        events->SetSelectedGameObject(gameObject());
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (isFocused()) EndEdit();
}

// A field that goes away mid-edit closes the keyboard without reporting.
void InputField::OnDisable() {
    if (isFocused()) {
        Editing() = Ref<InputField>();
        TouchScreenKeyboard::Close();
    }
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!isFocused()) return;
    for (const KeyboardEvent& event : Input::KeyboardEvents()) {
        // Any event other than text ends the edit, and this field ignores the rest of the frame's
        // events.
        if (event.kind != KeyboardEventKind::Text) {
            EndEdit();
            return;
        }
        AppendTyped(event.text);
        if (!isFocused()) return; // a listener ended the edit
    }
}

void InputField::Set(std::string value, bool sendCallback) {
    CutToLimit(value, characterLimit_);
    // Done before the comparison, so the shown text is brought in line even when the value is
    // unchanged.
    if (Text* shown = textComponent.Get()) shown->text = value;
    // An equal value is not reported, so a listener that sets the same text again does not loop.
    if (value == text_) return;
    text_ = std::move(value);
    // Restarts the blink so that the caret is visible right after a change.
    if (isFocused()) blinkStart_ = TimeControl::UnscaledTimeDouble();
    if (sendCallback) onValueChanged.Invoke(text_);
}

} // namespace engine
