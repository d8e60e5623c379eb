#include "tables/StringData.h"

#include "engine/core/Text.h"

std::string StringData::SetReplaceName(const std::string& cell) {
    if (cell.empty()) return cell;
    std::string text = engine::Replace(cell, "\\n", "\n");
    return engine::Replace(text, "\xEF\xBC\x8C", ", ");
}

const std::string& StringData::GetString(int language) const {
    static const std::string empty;
    return IsLanguage(language) ? szString[static_cast<size_t>(language)] : empty;
}
