#include "model/Utility.h"

#include "app/AppString.h"
#include "app/GameSetting.h"
#include "tables/ItemTBL.h"
#include "tables/StringTipTBL.h"

namespace Manage {

std::string Utility::GetString(int id) { return GetString(id, GameSetting::Language); }

std::string Utility::GetString(int id, int language) {
    std::string text = AppString::GetString(id, language);
    return text.empty() ? std::to_string(id) : text;
}

std::string Utility::GetLanguageName(int language) {
    if (language < 0 || language > 4) return GetString(0);
    return GetString(1100063 + language);
}

std::string Utility::GetRandomStringTip() { return StringTipTBL::GetRandomTip(); }

const ItemData* Utility::GetItemData(int itemTID) { return itemTID < 1 ? nullptr : ItemTBL::GetData(itemTID); }

} // namespace Manage
