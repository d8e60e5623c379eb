/*
 * Fills the shop, reward and ranking rules from the game's tables and removes entries that refer
 * to unknown items or cards. Load resets the catalogue, runs the three loaders in turn and then
 * cleans up, which has to come last because the checks need the complete item and card sets. The
 * loaders address columns by position, so a changed table layout means changed numbers here. Row
 * order is kept in the vectors, and the tier and streak lookups depend on it.
 */
#include "server/game/ShopCatalogue.h"

#include "tables/TableException.h"
#include "tables/TableLoad.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Server {

namespace {

constexpr const char* kTBL = "TBL";

// Reads three neighbouring columns starting at `column`: type, id and count.
RuleEntry RankingEntry(const TableRow& row, int column) {
    // The ranking tables count type 1 as a card; the rule tables' kind 2 is a card.
    const int type = row.Int(column);
    return RuleEntry{static_cast<uint8_t>(type == 1 ? 2 : 1), row.Int(column + 1), row.Int(column + 2), 0};
}

bool LoadGoods(ShopTables& t) {
    return TableLoad::EachRow(kTBL, "ShopGoods", [&t](const TableRow& row) {
        GoodsRow g;
        g.shopUID = row.Int(0);
        g.mainCategory = row.Byte(1);
        g.itemTID = row.Int(2);
        // The currency is taken as it stands here; Load drops goods whose value is out of range.
        g.buyMethodType = row.Enum<MoneyType>(3);
        // Each option takes five columns: the first 4 to 8, the last 14 to 18, which is why the
        // timer flag follows at 19.
        for (int k = 0; k < 3; ++k)
            g.options[static_cast<size_t>(k)] = {row.Int(4 + 5 * k), row.Int(5 + 5 * k), row.Int(6 + 5 * k),
                                                 row.Int(7 + 5 * k), row.Long(8 + 5 * k)};
        g.isOnTimer = row.Int(19) != 0;
        g.tag = row.Byte(20);
        t.goods.push_back(g);
    });
}

bool LoadRules(ShopTables& t) {
    // The && chain stops at the first table that fails, and the later ones are then not read.
    return TableLoad::EachRow(kTBL, "ItemTBL", [&t](const TableRow& row) {
               t.items[row.Int(0)] = ItemRow{row.Enum<ItemEffectType>(5), row.Long(6)};
           }) &&
           TableLoad::EachRow(kTBL, "Player", [&t](const TableRow& row) { t.cards.insert(row.Int(0)); }) &&
           TableLoad::EachRow(kTBL, "RuleDraft", [&t](const TableRow& row) {
               DraftRule& d = t.drafts[row.Int(0)];
               // The ten probabilities are all kept, zeros included, so a position still names its
               // rank; empty card slots are skipped.
               for (int k = 0; k < 10; ++k) d.rankProb.push_back(row.Int(7 + k));
               for (int k = 0; k < 10; ++k)
                   if (const int card = row.Int(17 + k); card > 0) d.cards.push_back(card);
           }) &&
           TableLoad::EachRow(kTBL, "RulePackage", [&t](const TableRow& row) {
               // Ten slots of three columns from column 2, as kind, id and count. A slot with id 0
               // is empty, and a second row with the same key adds to the list instead of
               // replacing it.
               std::vector<RuleEntry>& p = t.packages[row.Int(0)];
               for (int k = 0; k < 10; ++k)
                   if (row.Int(3 + 3 * k) != 0) p.push_back({row.Byte(2 + 3 * k), row.Int(3 + 3 * k), row.Long(4 + 3 * k), 0});
           }) &&
           TableLoad::EachRow(kTBL, "RuleItem", [&t](const TableRow& row) {
               // The slots here are four columns wide, so the last one covers 38 to 41.
               std::vector<RuleEntry>& b = t.itemBoxes[row.Int(0)];
               for (int k = 0; k < 10; ++k)
                   if (row.Int(3 + 4 * k) != 0)
                       b.push_back({row.Byte(2 + 4 * k), row.Int(3 + 4 * k), row.Long(4 + 4 * k), row.Int(5 + 4 * k)});
           }) &&
           TableLoad::EachRow(kTBL, "RuleMoney", [&t](const TableRow& row) {
               MoneyRule& m = t.moneyBoxes[row.Int(0)];
               m.type = row.Int(2) == 0 ? MoneyType::Gold : MoneyType::Cash;
               // Unlike the slots of packages and item boxes, the ten ranges are stored without
               // skipping empty ones.
               for (int k = 0; k < 10; ++k) m.ranges.push_back({row.Long(3 + 3 * k), row.Long(4 + 3 * k), row.Int(5 + 3 * k)});
           });
}

bool LoadRewards(ShopCatalogue& c) {
    MatchRewardTables& r = c.rewards;
    // Running total over the UserTierTBL rows; it is captured by reference and has to outlive that
    // EachRow call.
    int64_t tierFrom = 0;
    return TableLoad::EachRow(kTBL, "GameCommonTBL",
                              [&c](const TableRow& row) {
                                  c.goldenBallStart = row.Int(3);
                                  c.goldenBall.max = row.Int(4);
                                  // The table holds minutes, the rule seconds: 10 becomes 600.
                                  c.goldenBall.chargeSeconds = int64_t{row.Int(5)} * 60;
                                  c.goldenBall.chargeValue = row.Int(6);
                                  c.goldenBall.openValue = row.Int(7);
                                  // Cleared for each row, so with several rows the last one
                                  // decides and the list stays at five items.
                                  c.goldenBall.boxItems.clear();
                                  for (int k = 8; k <= 12; ++k) c.goldenBall.boxItems.push_back(row.Int(k));
                              }) &&
           TableLoad::EachRow(kTBL, "UserTierTBL",
                              [&c, &tierFrom](const TableRow& row) {
                                  // The table gives the experience each tier needs by itself, the
                                  // rule wants absolute bounds: 100, 200 and 300 become 100, 300
                                  // and 600. The rows must therefore come from the lowest tier up.
                                  tierFrom += row.Long(5);
                                  c.tiers.push_back({row.Int(1), tierFrom});
                              }) &&
           TableLoad::EachRow(kTBL, "NoticeFreeItem",
                              [&c](const TableRow& row) {
                                  c.freeGoods.push_back(
                                      {row.Int(0), row.Byte(1), row.Byte(2), row.Int(3), row.Int(4)});
                              }) &&
           TableLoad::EachRow(kTBL, "BasicModeRewardTBL",
                              [&r](const TableRow& row) {
                                  r.basic.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5)});
                              }) &&
           TableLoad::EachRow(kTBL, "RankingBattleGameResultPoint",
                              [&r](const TableRow& row) {
                                  r.rankingPoints.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)});
                              }) &&
           TableLoad::EachRow(kTBL, "RankingBattleStreakWinBonus",
                              [&r](const TableRow& row) { r.streakBonus.push_back({row.Int(0), row.Int(1)}); }) &&
           TableLoad::EachRow(kTBL, "RankingBattleGameResultReward",
                              [&r](const TableRow& row) {
                                  RankingMatchRewardRow m;
                                  m.playType = row.Int(0);
                                  m.grade = row.Int(1);
                                  // One type column serves the three outcomes of the row; type 1
                                  // becomes kind 2, a card.
                                  const uint8_t kind = row.Int(2) == 1 ? 2 : 1;
                                  for (int k = 0; k < 3; ++k) {
                                      // Id and count pairs fill columns 3 to 8, bonus group and
                                      // rate pairs 9 to 14, in the order win, draw, lose that
                                      // RankingReward uses as its index.
                                      m.reward[static_cast<size_t>(k)] = {kind, row.Int(3 + 2 * k), row.Int(4 + 2 * k), 0};
                                      m.bonusGroup[static_cast<size_t>(k)] = row.Int(9 + 2 * k);
                                      m.bonusRate[static_cast<size_t>(k)] = row.Int(10 + 2 * k);
                                  }
                                  r.rankingRewards.push_back(m);
                              }) &&
           TableLoad::EachRow(kTBL, "RankingBattleBonusRewardItem",
                              [&r](const TableRow& row) {
                                  // This table marks a card with 2, not with 1 as the match
                                  // rewards do, so RankingEntry's mapping would turn the kinds
                                  // round.
                                  const uint8_t kind = row.Int(1) == 2 ? 2 : 1;
                                  r.bonusGroups[row.Int(0)].push_back(
                                      {kind, row.Int(2), row.Int(3), row.Int(4), row.Int(5)});
                              }) &&
           TableLoad::EachRow(kTBL, "RankingBattleReward",
                              [&c](const TableRow& row) {
                                  SeasonRewardRow s{row.Int(0), row.Int(1), row.Int(2), row.Int(3), {}};
                                  // Five triples start at column 4. The check reads the id, the
                                  // second column of each, so an empty slot adds no entry.
                                  for (int k = 0; k < 5; ++k)
                                      if (row.Int(5 + 3 * k) > 0) s.rewards.push_back(RankingEntry(row, 4 + 3 * k));
                                  c.seasonRewards.push_back(std::move(s));
                              }) &&
           TableLoad::EachRow(kTBL, "RankingBattleDefine",
                              [&c](const TableRow& row) { c.rankingPointDefault = row.Int(3); });
}

// Drops rule entries the backend could not grant: an unknown item, or a card the player table
// does not know (the game would skip it while the account kept it).
void DropUnknown(ShopTables& t, std::vector<RuleEntry>& entries, const char* what, int32_t id) {
    // Kind 2 is looked up among the cards, any other kind among the items. A list may end up
    // empty, but its id stays in the map.
    std::erase_if(entries, [&](const RuleEntry& e) {
        const bool known = e.kind == 2 ? t.cards.contains(e.tid) : t.items.contains(e.tid);
        if (!known) engine::Log::Error(engine::Format("[CATALOGUE] {0} {1}: unknown {2} {3} dropped", what, id,
                                                      e.kind == 2 ? "card" : "item", e.tid));
        return !known;
    });
}

} // namespace

// Starts from an empty catalogue, since the loaders append and a second load would otherwise
// double the rows. After a false result the catalogue may be partly filled and has not been
// through the checks below.
bool ShopCatalogue::Load() {
    *this = ShopCatalogue{};
    try {
        if (!LoadGoods(shop) || !LoadRules(shop) || !LoadRewards(*this)) return false;
    } catch (const TableException& failure) {
        engine::Log::Error(std::string("[CATALOGUE] ") + failure.what());
        return false;
    }
    std::erase_if(shop.goods, [&](const GoodsRow& g) {
        const int method = static_cast<int>(g.buyMethodType);
        // Checked before the item, so goods with both faults are logged once, for the currency.
        if (method < 0 || method >= static_cast<int>(MoneyType::Max)) {
            engine::Log::Error(engine::Format("[CATALOGUE] goods {0}: unknown currency {1} dropped", g.shopUID, method));
            return true;
        }
        if (shop.items.contains(g.itemTID)) return false;
        engine::Log::Error(engine::Format("[CATALOGUE] goods {0}: unknown item {1} dropped", g.shopUID, g.itemTID));
        return true;
    });
    for (auto& [id, entries] : shop.packages) DropUnknown(shop, entries, "package", id);
    for (auto& [id, entries] : shop.itemBoxes) DropUnknown(shop, entries, "item box", id);
    // Unknown cards leave a draft without a log line, and the rank probabilities stay as loaded.
    for (auto& [id, draft] : shop.drafts)
        std::erase_if(draft.cards, [&](int32_t card) { return !shop.cards.contains(card); });
    for (SeasonRewardRow& s : seasonRewards) DropUnknown(shop, s.rewards, "season reward", s.eventID);
    return true;
}

// Rank bounds are inclusive and the first matching row wins; null means no reward for that rank.
// The pointer refers into seasonRewards and is no longer valid after another Load.
const SeasonRewardRow* ShopCatalogue::SeasonReward(int32_t eventID, int32_t grade, int32_t rank) const {
    for (const SeasonRewardRow& s : seasonRewards)
        if (s.eventID == eventID && s.grade == grade && rank >= s.rankMin && rank <= s.rankMax) return &s;
    return nullptr;
}

} // namespace Server
