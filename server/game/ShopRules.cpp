/*
 * Turns a shop entry into a price and an item into what it brings. QuoteGoods reads one option of
 * a goods entry, and OpenItem then fills a Grant from an item and count, drawing by weight for
 * drafts and boxes and passing fixed contents through GiveEntry. Lookups return pointers into the
 * tables, so the tables must stay unchanged while a result is in use. Nothing here charges or
 * stores anything.
 */
#include "server/game/ShopRules.h"

#include <algorithm>
#include <numeric>

namespace Server {

const GoodsRow* ShopTables::FindGoods(int32_t shopUID) const {
    auto it = std::find_if(goods.begin(), goods.end(), [shopUID](const GoodsRow& g) { return g.shopUID == shopUID; });
    return it == goods.end() ? nullptr : &*it;
}

const ItemRow* ShopTables::FindItem(int32_t itemTID) const {
    auto it = items.find(itemTID);
    return it == items.end() ? nullptr : &it->second;
}

// Adds to an existing entry of the type, so a grant filled through here holds one entry per
// currency and MoneyOf can stop at its first match.
void Grant::AddMoney(MoneyType type, int64_t amount) {
    for (Money& m : money) {
        if (m.type == type) {
            m.amount += amount;
            return;
        }
    }
    money.push_back({type, amount});
}

void Grant::AddItem(int32_t tid, int64_t count) {
    for (Item& item : items) {
        if (item.tid == tid) {
            item.count += count;
            return;
        }
    }
    items.push_back({tid, count});
}

int64_t Grant::MoneyOf(MoneyType type) const {
    for (const Money& m : money)
        if (m.type == type) return m.amount;
    return 0;
}

std::optional<Quote> QuoteGoods(const ShopTables& tables, int32_t shopUID, int slot) {
    const GoodsRow* goods = tables.FindGoods(shopUID);
    if (!goods || slot < 0 || slot >= static_cast<int>(goods->options.size())) return std::nullopt;
    const GoodsOption& option = goods->options[static_cast<size_t>(slot)];
    // Only -1 and positive counts pass: 0 and -2 are refused, and so is a negative price, while a
    // price of 0 is allowed.
    if (option.itemCount == 0 || option.itemCount < -1 || option.priceDc < 0) return std::nullopt;
    return Quote{goods->buyMethodType, option.priceDc,  goods->itemTID, option.itemCount == -1 ? 1 : option.itemCount,
                 option.bonusItemTID,  option.bonusItemCount};
}

std::optional<size_t> DrawWeighted(const std::vector<int32_t>& weights, engine::RandomGenerator& random) {
    // Summed in 64 bits so that large weights do not overflow before the range check; Next takes
    // an int, so a larger total draws nothing.
    int64_t total = 0;
    for (int32_t w : weights) total += std::max(w, 0);
    if (total <= 0 || total > INT32_MAX) return std::nullopt;
    // For weights 20, 0, 30 the total is 50: r = 20 passes the first and becomes 0, passes the
    // zero weight and lands on index 2. Negative weights must count as 0 both here and in the sum,
    // or the two would disagree.
    int64_t r = random.Next(static_cast<int>(total));
    for (size_t i = 0; i < weights.size(); ++i) {
        const int64_t w = std::max(weights[i], 0);
        if (r < w) return i;
        r -= w;
    }
    return std::nullopt;
}

namespace {

// The currency an item stands for; none for other items.
std::optional<MoneyType> MoneyOfItem(const ItemRow& item) {
    switch (item.effectType) {
    case ItemEffectType::Gold: return MoneyType::Gold;
    case ItemEffectType::Cash: return item.effectValue == 2 ? MoneyType::Charge : MoneyType::Cash;
    case ItemEffectType::GoldenBall: return MoneyType::GoldenBall;
    default: return std::nullopt;
    }
}

std::vector<int32_t> Weights(const std::vector<RuleEntry>& entries) {
    std::vector<int32_t> w;
    w.reserve(entries.size());
    for (const RuleEntry& e : entries) w.push_back(e.prob);
    return w;
}

bool DrawCard(const DraftRule& rule, engine::RandomGenerator& random, Grant& grant) {
    if (rule.cards.empty()) return false;
    // The drawn index is one below the rank: index 0 gives rank 1.
    const std::optional<size_t> rank = DrawWeighted(rule.rankProb, random);
    if (!rank) return false;
    const int32_t tid = rule.cards[static_cast<size_t>(random.Next(static_cast<int>(rule.cards.size())))];
    grant.cards.push_back({tid, static_cast<uint8_t>(*rank + 1), 1});
    return true;
}

bool DrawMoney(const MoneyRule& rule, engine::RandomGenerator& random, Grant& grant) {
    std::vector<int32_t> weights;
    for (const MoneyRange& r : rule.ranges) weights.push_back(r.prob);
    const std::optional<size_t> index = DrawWeighted(weights, random);
    if (!index) return false;
    const MoneyRange& range = rule.ranges[*index];
    // Both ends count: 100 to 200 is a span of 101, so extra runs from 0 to 100. A span of 1 or
    // less, or one too large for an int, adds nothing and gives minValue.
    const int64_t span = range.maxValue - range.minValue + 1;
    const int64_t extra = span > 1 && span <= INT32_MAX ? random.Next(static_cast<int>(span)) : 0;
    grant.AddMoney(rule.type, range.minValue + extra);
    return true;
}

// Must name the same types as the cases in OpenItem's switch; a type listed here alone would reach
// its default and give nothing.
bool IsDraw(ItemEffectType type) {
    return type == ItemEffectType::CardDraft || type == ItemEffectType::Package ||
           type == ItemEffectType::RandomBox_Item || type == ItemEffectType::RandomBox_GameMoney;
}

template <class Rule>
const Rule* Find(const std::map<int32_t, Rule>& rules, int64_t id) {
    auto it = rules.find(static_cast<int32_t>(id));
    return it == rules.end() ? nullptr : &it->second;
}

} // namespace

void GiveEntry(const ShopTables& tables, uint8_t kind, int32_t tid, int64_t count, Grant& grant) {
    if (count <= 0) return;
    // A card entry adds one card of rank 1 and level 1 per count, without a draw.
    if (kind == 2) {
        for (int64_t i = 0; i < count; ++i) grant.cards.push_back({tid, 1, 1});
        return;
    }
    const ItemRow* item = tables.FindItem(tid);
    if (item && item->effectType == ItemEffectType::AccountExp) {
        grant.accountExp += count;
    } else if (std::optional<MoneyType> money = item ? MoneyOfItem(*item) : std::nullopt) {
        grant.AddMoney(*money, count);
    } else {
        grant.AddItem(tid, count);
    }
}

bool OpenItem(const ShopTables& tables, int32_t itemTID, int64_t count, engine::RandomGenerator& random, Grant& grant) {
    const ItemRow* item = tables.FindItem(itemTID);
    if (!item || count <= 0) return false;
    if (!IsDraw(item->effectType)) {
        GiveEntry(tables, 1, itemTID, count, grant);
        return true;
    }
    // Draws go into a copy, so a failure on a later count leaves the caller's grant as it was.
    Grant drawn = grant;
    const int64_t rule = item->effectValue;
    for (int64_t n = 0; n < count; ++n) {
        switch (item->effectType) {
        case ItemEffectType::CardDraft: {
            const DraftRule* draft = Find(tables.drafts, rule);
            if (!draft || !DrawCard(*draft, random, drawn)) return false;
            break;
        }
        case ItemEffectType::Package: {
            const std::vector<RuleEntry>* package = Find(tables.packages, rule);
            if (!package || package->empty()) return false;
            // A box or draft inside a package is added as an item, not opened.
            for (const RuleEntry& e : *package) GiveEntry(tables, e.kind, e.tid, e.count, drawn);
            break;
        }
        case ItemEffectType::RandomBox_Item: {
            const std::vector<RuleEntry>* box = Find(tables.itemBoxes, rule);
            const std::optional<size_t> index = box ? DrawWeighted(Weights(*box), random) : std::nullopt;
            if (!index) return false;
            const RuleEntry& e = (*box)[*index];
            GiveEntry(tables, e.kind, e.tid, e.count, drawn);
            break;
        }
        case ItemEffectType::RandomBox_GameMoney: {
            const MoneyRule* box = Find(tables.moneyBoxes, rule);
            if (!box || !DrawMoney(*box, random, drawn)) return false;
            break;
        }
        default: return false;
        }
    }
    grant = std::move(drawn);
    return true;
}

} // namespace Server
