#pragma once
// ItemTBL: every item, currency and box by item id (file "ItemTBL"), with the ids of the first
// gold, cash (effect value 1), golden-ball and account-experience items of the file.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/ItemAttribute.h"
#include "tables/ItemEffectType.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemData {
public:
    // The name and description in the interface language.
    std::string itemName() const;
    std::string itemDesc() const;
    std::string GetItemName() const { return itemName(); }

    int TID = 0;
    int nameStringTID = 0;
    int descStringTID = 0;
    ItemTypeAttribute typeAttribute = ItemTypeAttribute::None;
    ItemUseAttribute useAttribute = ItemUseAttribute::None;
    ItemEffectType itemEffectType = ItemEffectType::None;
    int64_t itemEffectValue = 0;
    std::string itemIcon_L;
    std::string itemIcon_S;
};

class ItemTBL : public Singleton<ItemTBL>, public ITable {
    friend class Singleton<ItemTBL>;

public:
    // Miss: "[TBL] {0} : data({1}) is not exists!".
    static const ItemData* GetData(int TID);
    // Every item of the effect type, in file order.
    static std::vector<const ItemData*> GetData(ItemEffectType effectType);
    // The first item of the effect type in file order; 0 when none.
    static int GetItemByEffectType(ItemEffectType effectType);
    static int goldTID() { return Inst().goldTID_; }
    static int cashTID() { return Inst().cashTID_; }
    static int goldenBallTID() { return Inst().goldenBallTID_; }
    static int expTID() { return Inst().expTID_; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ItemTBL"); }
    // Drops the rows and the remembered ids, so a reload finds them in the new file.
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ItemData> dicData;

private:
    ItemTBL() = default;
    void Remember(const ItemData& data);

    int goldTID_ = 0;
    int cashTID_ = 0;
    int goldenBallTID_ = 0;
    int expTID_ = 0;
};
