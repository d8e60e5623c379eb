#include "engine/ui/InputField.h"

#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::EndEdit() { onEndEdit.Invoke(text_); }

void InputField::Set(const std::string& value, bool sendCallback) {
    std::string cut = characterLimit_ > 0 && Utf16Length(value) > characterLimit_
                          ? Utf16Substring(value, 0, characterLimit_)
                          : value;
    if (Text* shown = textComponent.Get()) shown->text = cut;
    if (cut == text_) return;
    text_ = std::move(cut);
    if (sendCallback) onValueChanged.Invoke(text_);
}

} // namespace engine
