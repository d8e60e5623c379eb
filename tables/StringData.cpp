#include "tables/StringData.h"

#include "engine/core/Text.h"

std::string StringData::SetReplaceName(const std::string& cell) {
    // Most cells hold neither sequence and are taken as they are.
    std::string text = cell.find("\\n") == std::string::npos ? cell : engine::Replace(cell, "\\n", "\n");
    if (text.find("\xEF\xBC\x8C") == std::string::npos) return text;
    return engine::Replace(text, "\xEF\xBC\x8C", ", ");
}

const std::string& StringData::GetString(int language) const {
    static const std::string empty;
    return IsLanguage(language) ? szString[static_cast<size_t>(language)] : empty;
}
