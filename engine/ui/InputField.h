#pragma once
// A text the user edits on the phone's keyboard, shown in its text component. The text is cut to
// characterLimit UTF-16 units (0: no limit); onValueChanged fires when the text changes, and
// onEndEdit when editing ends (EndEdit: the keyboard closed).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Text;

class InputField : public Cloneable<InputField, Selectable> {
public:
    // Shows the text.
    Ref<Text> textComponent;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return characterLimit_; }
    // Negative counts as 0; the text held is cut to the new limit.
    void SetCharacterLimit(int limit);
    void EndEdit();


private:
    std::string text_;
    int characterLimit_ = 0;

    void Set(const std::string& value, bool sendCallback);
};

} // namespace engine
