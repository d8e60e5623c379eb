#pragma once
// Items::Utility: item ids to names, counts, icons and the wallet. An empty text stands for none.
#include "engine/core/Object.h"
#include "tables/ItemEffectType.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <memory>
#include <string>

class ItemBase;
namespace Unit {
class UnitIconUI;
}

namespace Items {

class Utility {
public:
    Utility() = delete;

    // Money items: a fixed name below a count of 1, else a fixed format with the count; other
    // items: their name below 1, else string 1100044 with name and count. Empty when unknown.
    static std::string GetItemName(int itemTID, int64_t itemCount);
    // Currencies and account experience: the count with separators; others string 1101001 with it.
    static std::string GetItemCountByEffectType(int itemTID, int64_t itemCount);
    static std::string GetItemCountByEffectType(const ItemBase* itemBase);
    // The large icon when isTexture, else the small one; empty when unknown.
    static std::string GetItemIconName(int itemTID, bool isTexture);
    // The same for the money item of Gold, Cash or GoldenBall; empty for other types.
    static std::string GetMoneyItemIconName(MoneyType moneyType, bool isTexture);
    static std::string GetItemContentsName(int itemTID);
    // None for an unknown id.
    static ItemEffectType GetItemEffectTypeByTID(int itemTID);
    // The count of the first owned item with that id; 0 when none.
    static int GetInvenItemCountByTID(int itemTID);
    // The gold, cash or golden-ball item id.
    static bool IsUserMoneyByItemTID(int itemTID);
    static int64_t GetUserMoneyByItemTID(int itemTID);
    static int64_t GetUserMoneyByItemEffectType(ItemEffectType type);
    // A copy of the template's icon widget, placed under the parent when one is given, at scale 1
    // and anchored position 0; none when the template has no widget.
    static engine::Ref<Unit::UnitIconUI> CreateItemIcon(const engine::Ref<engine::Object>& iconTemplate,
                                                        const engine::Ref<engine::Object>& parent);
};

}  // namespace Items
