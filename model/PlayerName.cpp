#include "model/PlayerName.h"

#include "app/GameSetting.h"
#include "tables/StringPlayerTBL.h"

std::string PlayerName::GetString(StringPlayerType form) const {
    std::string text = StringPlayerTBL::GetString(stringTID, form, GameSetting::Name_Language);
    return text.empty() ? std::to_string(stringTID) : text;
}
