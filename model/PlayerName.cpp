/*
 * Turns a text id into a name in the configured language, falling back to the id's digits, and
 * hashes that same text without regard to letter case.
 */
#include "model/PlayerName.h"

#include "app/GameSetting.h"
#include "engine/core/Text.h"
#include "tables/StringPlayerTBL.h"

#include <functional>

std::string PlayerName::GetString(StringPlayerType form) const {
    std::string text = StringPlayerTBL::GetString(stringTID, form, GameSetting::Name_Language);
    return text.empty() ? std::to_string(stringTID) : text;
}

std::size_t PlayerName::GetHashCode() const {
    return std::hash<std::string>{}(engine::ToLowerInvariant(GetString()));
}
