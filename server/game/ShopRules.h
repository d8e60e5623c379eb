#pragma once
// The shop's rules over plain rows: what goods cost, what an item gives when it is bought or
// opened (draws by the rule tables' weights from the backend's own generator), and the grant
// that collects it. The rows are the backend's copies of the tables, not the client's.
#include "engine/core/Random.h"
#include "tables/ItemEffectType.h"
#include "tables/MoneyType.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Server {

// One buy option of a goods entry; a count of 0 is an option that cannot be bought, -1 is one.
struct GoodsOption {
    int32_t itemCount = 0;
    int32_t priceOrg = 0;
    int32_t priceDc = 0;
    int32_t bonusItemTID = 0;
    int64_t bonusItemCount = 0;
};

// One entry of the goods list; a timed entry shows the time to the end of the day.
struct GoodsRow {
    int32_t shopUID = 0;
    uint8_t mainCategory = 0;
    int32_t itemTID = 0;
    MoneyType buyMethodType = MoneyType::Gold;
    std::array<GoodsOption, 3> options{};
    bool isOnTimer = false;
    uint8_t tag = 0;
};

struct ItemRow {
    ItemEffectType effectType = ItemEffectType::None;
    int64_t effectValue = 0;
};

// Kind 1 an item, 2 a player card; prob in percent x 100,000 (packages give every entry).
struct RuleEntry {
    uint8_t kind = 0;
    int32_t tid = 0;
    int64_t count = 0;
    int32_t prob = 0;
};

struct DraftRule {
    // Rank 1 first.
    std::vector<int32_t> rankProb;
    std::vector<int32_t> cards;
};

struct MoneyRange {
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int32_t prob = 0;
};

struct MoneyRule {
    MoneyType type = MoneyType::Gold;
    std::vector<MoneyRange> ranges;
};

// The rows the shop's rules read.
struct ShopTables {
    std::vector<GoodsRow> goods;
    std::map<int32_t, ItemRow> items;
    std::map<int32_t, DraftRule> drafts;
    std::map<int32_t, std::vector<RuleEntry>> packages;
    std::map<int32_t, std::vector<RuleEntry>> itemBoxes;
    std::map<int32_t, MoneyRule> moneyBoxes;
    // Card ids the player table knows.
    std::set<int32_t> cards;

    const GoodsRow* FindGoods(int32_t shopUID) const;
    const ItemRow* FindItem(int32_t itemTID) const;
};

// What a purchase, a box or a reward brings, in the order it was drawn.
struct Grant {
    struct Card {
        int32_t tid = 0;
        uint8_t rank = 1;
        uint8_t level = 1;
    };
    struct Item {
        int32_t tid = 0;
        int64_t count = 0;
    };
    struct Money {
        MoneyType type = MoneyType::Gold;
        int64_t amount = 0;
    };
    std::vector<Money> money;
    std::vector<Card> cards;
    std::vector<Item> items;
    int64_t accountExp = 0;

    void AddMoney(MoneyType type, int64_t amount);
    void AddItem(int32_t tid, int64_t count);
    int64_t MoneyOf(MoneyType type) const;
};

// Refusals of a purchase, as the client's answer codes.
enum class ShopRefusal : uint8_t { None = 0, NotEnoughMoney = 1, NotOnSale = 2, InventoryFull = 3, LimitReached = 4,
                                   StoreFailed = 5 };

struct Quote {
    MoneyType moneyType = MoneyType::Gold;
    int64_t price = 0;
    int32_t itemTID = 0;
    int64_t count = 0;
    int32_t bonusItemTID = 0;
    int64_t bonusItemCount = 0;
};

// The option `slot` of the goods entry; none for an unknown entry or slot or an empty option.
// A count of -1 is bought as 1.
std::optional<Quote> QuoteGoods(const ShopTables& tables, int32_t shopUID, int slot);

// What `count` of the item give: a card draft draws a card per count (a candidate uniformly, its
// rank by the rule's weights), a package gives its every entry, an item box and a money box one
// weighted draw per count, currencies and account experience their amount, anything else the
// item itself. Entries of a package or box are given as they stand. False (grant unchanged)
// when the item or its rule is unknown or a weight list is empty.
bool OpenItem(const ShopTables& tables, int32_t itemTID, int64_t count, engine::RandomGenerator& random, Grant& grant);

// Gives an entry of a rule as it stands: a card (kind 2) or an item counted as a currency,
// experience or an item.
void GiveEntry(const ShopTables& tables, uint8_t kind, int32_t tid, int64_t count, Grant& grant);

// The index drawn from weights (percent x 100,000); none when they add up to 0.
std::optional<size_t> DrawWeighted(const std::vector<int32_t>& weights, engine::RandomGenerator& random);

} // namespace Server
