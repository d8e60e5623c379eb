#pragma once
// A text the user edits on the phone's keyboard, shown in its text component. A tap on an
// interactable field selects it and opens the keyboard; typed text is appended to the end.
// Every text the field takes is valid UTF-8 (an invalid sequence becomes U+FFFD) cut to
// characterLimit UTF-16 units (0: no limit) on a code-point boundary, so a surrogate pair that
// does not fit goes whole. Typed text also loses its control characters (line breaks too, unless
// the field is multi-line). onValueChanged fires once per change, onEndEdit when an edit ends
// (done, cancel, a tap elsewhere, or EndEdit).
#include "engine/core/Enum.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    ENGINE_ENUM_IN_CLASS(LineType, int, (SingleLine, 0), (MultiLineNewline, 2))

    // Shows the text.
    Ref<Text> textComponent;
    LineType lineType = LineType::SingleLine;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return characterLimit_; }
    // Negative counts as 0; the text held is cut to the new limit.
    void SetCharacterLimit(int limit);
    bool multiLine() const { return lineType != LineType::SingleLine; }

    // Being edited: the keyboard is open for this field.
    bool isFocused() const;
    // The field being edited; none while the keyboard is closed.
    static Ref<InputField> focused();

    // Blinks a second of the caret (0: it stays on), on the unscaled clock.
    float caretBlinkRate = 0.85f;
    // Characters (code points) of the text before the caret: all of them, as typing appends.
    int caretPosition() const;
    // Whether the caret shows now: while focused, in the first half of each blink, counted from
    // the start of the edit and again from each change of the text.
    bool caretVisible() const;
    // Starts an edit (ending another field's) and opens the keyboard.
    void ActivateInputField();
    // Ends the edit, if any, closes the keyboard and reports the text to onEndEdit.
    void EndEdit();
    // Appends typed text, cleaned and cut as above.
    void AppendTyped(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;
    // While focused: this frame's keyboard events, in order.
    void Update() override;

private:
    std::string text_;
    int characterLimit_ = 0;
    double blinkStart_ = 0;

    void Set(std::string value, bool sendCallback);
};

} // namespace engine
