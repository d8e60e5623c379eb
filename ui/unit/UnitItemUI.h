#pragma once
// Unit::UnitItemUI: an item or a currency: its icon (made from the icon template on first use
// and kept), its name with the count in one of the name forms, its theme and description.
#include "engine/ui/Text.h"
#include "model/ItemUnitEx.h"
#include "tables/ItemTBL.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitIconUI.h"

#include <cstdint>
#include <string>

namespace Unit {

class UnitItemUI : public engine::Cloneable<UnitItemUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(NameType, int, (NAME, 0), (COUNT, 1), (xCOUNT, 2), (NAMExCOUNT, 3),
                         (NAMEXCOUNTITARICFORCED, 4), (MONEY, 5), (NAMELINEXCOUNT, 6))

    // Count 1, the name alone.
    void Apply(int itemTID);
    // The money form for currencies and account experience, else the name and the count.
    void Apply(int itemTID, int64_t itemCount);
    void Apply(int itemTID, int64_t itemCount, NameType nameType);
    // Nothing when the unit or its item row is missing.
    void Apply(const ItemUnitEx* itemUnit, NameType nameType);
    // A currency as its item (Gold and Cash; any other type is item 0).
    void Apply(MoneyType moneyType);
    void Apply(MoneyType moneyType, int64_t moneyValue);
    void Apply(MoneyType moneyType, int64_t moneyValue, NameType nameType);
    // Apply(itemTID), then the given name and description.
    void Apply(int itemTID, const std::string& name, const std::string& desc);

    // The sprite of that name from the item-icon textures; one that does not load keeps the last.
    void SetItemIcon(const std::string& itemIconName);
    void SetItemName(const ItemData& itemData, int64_t itemCount, NameType nameType);
    void SetItemName(const std::string& name);
    void SetItemTheme(const std::string& itemTheme);
    void SetItemDesc(const std::string& itemDesc);
    // Hides the icon and shows the name.
    void SetEmpty(const std::string& name);
    // The icon first (true) or last among its siblings; nothing without an icon.
    void SetTemplatePosition(bool isFirst);

    // The name text of an item in a name form (empty for an unknown form).
    static std::string ItemNameText(const ItemData& itemData, int64_t itemCount, NameType nameType);

    engine::Ref<engine::Object> templateItemIcon;
    engine::Ref<engine::Object> goIconRoot;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtTheme;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<UnitIconUI> unitIcon;

private:
    static int MoneyItemTID(MoneyType moneyType);
};

} // namespace Unit
