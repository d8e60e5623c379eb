#pragma once
// ShopManager: the goods store: the shop's entries by main category, in the order the server
// listed them. Entries are shared with the list cells and popups that show them.
#include "common/Singleton.h"
#include "scenes/shop/GoodsData.h"

#include <map>
#include <memory>
#include <vector>

class ShopManager : public Singleton<ShopManager> {
    friend class Singleton<ShopManager>;

public:
    using GoodsList = std::vector<std::shared_ptr<GoodsData>>;

    // An empty store.
    void Initialize();
    void Destroy();
    bool IsInitialized() const { return initialized; }

    // Appends to the category's list, made on first use.
    void AddGoods(int category, std::shared_ptr<GoodsData> goods);
    // Every category and its list removed.
    void ClearGoods();
    // That category's list emptied and kept.
    void ClearGoods(int category);
    // Null when the category has no list.
    const GoodsList* GetGoodsList(int category) const;
    // The first entry with the uid, categories None to Money in turn, each in stored order.
    std::shared_ptr<GoodsData> GetGoodsData(int shopUID) const;
    // Sends the purchase of the entry's slot; false when it was not sent (no entry, locked).
    bool OnBuyProcess(const GoodsData* goods, int slotIndex) const;

    std::map<int, GoodsList> goodsList;
    // Purchases sent whose answer has not come yet; an answer that none awaits is not applied.
    int purchasesAwaited = 0;

    // A purchase the server booked, as its answer was applied: the goods, the price, the wallet of
    // its currency before and after, and the cards and items it brought.
    struct Purchase {
        int32_t shopUID = 0;
        MoneyType moneyType = MoneyType::Gold;
        int64_t price = 0;
        int64_t before = 0;
        int64_t after = 0;
        int cards = 0;
        int items = 0;
    };
    // In the order they were booked.
    std::vector<Purchase> purchases;

private:
    ShopManager() = default;
    bool initialized = false;
};
