// Manage::Utility: card growth checks, trade rewards, swap rules, team power and the automatic
// lineup.
#include "model/Utility.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "match/team/TeamInfo.h"
#include "model/ItemsUtility.h"
#include "model/LineupOptimizer.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "tables/ItemUnit.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupCostTBL.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/RankupCostTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TradeKindOptionTBL.h"
#include "tables/TradeOvrOptionTBL.h"
#include "tables/TradeRankOptionTBL.h"

#include <algorithm>
#include <array>
#include <set>

namespace Manage {

namespace {

using PlayerList = Utility::PlayerList;

// The user's roster; none before the team manager has one.
Roster* UserRoster() { return UserTeamManager::Inst().roster.get(); }

// Judged by main position, so an outfielder placed at DH still counts as one.
bool IsOutfielder(const PlayerBase& card) {
    PlayerPosition main = card.mainPosition();
    return main == PlayerPosition::LF || main == PlayerPosition::CF || main == PlayerPosition::RF;
}

// Both cost items as fresh copies of the row's.
void CopyCosts(const std::array<ItemUnit, 2>& row, std::shared_ptr<ItemUnit>& needItem1,
               std::shared_ptr<ItemUnit>& needItem2) {
    // Callers get their own objects and can change a count without touching the table row.
    needItem1 = std::make_shared<ItemUnit>(row[0]);
    needItem2 = std::make_shared<ItemUnit>(row[1]);
}

// The wallet pays money items; other items come from the inventory. For a cost of 1 or more.
bool CanPay(const ItemUnit& cost) {
    // Holding exactly the cost is enough: 500 held against a cost of 500 passes.
    if (Items::Utility::IsUserMoneyByItemTID(cost.itemTID))
        return Items::Utility::GetUserMoneyByItemTID(cost.itemTID) >= cost.itemCount;
    return Items::Utility::GetInvenItemCountByTID(cost.itemTID) >= cost.itemCount;
}

// Steps 2 and 3 of paying a growth cost, on the two fresh cost items.
bool CanPayCosts(const std::shared_ptr<ItemUnit>& first, const std::shared_ptr<ItemUnit>& second,
                 std::shared_ptr<ItemUnit>& needItem) {
    // An item with a count of 0 is not needed and is skipped. needItem is set before the test, so
    // after a failure it names the item that is short. With a first cost of 100 covered and a
    // second cost of 5 against 3 held, the result is false and needItem is the second item.
    if (first->itemCount > 0) {
        needItem = first;
        if (!CanPay(*first)) return false;
    }
    // With no second cost, needItem stays on the first item, or as the caller left it when the
    // first cost is 0 too.
    if (second->itemCount <= 0) return true;
    needItem = second;
    return CanPay(*second);
}

// The value summed over the cards present.
template <class Value>
int SumOf(const PlayerList& cards, Value value) {
    // Empty slots add nothing and an empty list gives 0, so callers need no check of their own.
    int sum = 0;
    for (const auto& card : cards)
        if (card) sum += value(*card);
    return sum;
}

// The caller's flag, not the card's own kind, decides which power is read.
int SumPower(const PlayerList& cards, bool isPitcher) {
    return SumOf(cards, [isPitcher](const PlayerBase& card) { return card.GetPower(isPitcher); });
}

int SumStat(const PlayerList& cards, PlayerStat stat) {
    return SumOf(cards, [stat](const PlayerBase& card) { return card.GetStat(stat); });
}

// Counts the same cards that SumOf adds up, so the averages divide by cards present and not by
// slots.
int CountCards(const PlayerList& cards) {
    auto present = [](const auto& card) { return card != nullptr; };
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), present));
}

// Clones of the proposal's cards, each at its proposed position and slot.
std::optional<PlayerList> ClonesOf(const std::optional<LineupOptimizer::DataList>& proposal) {
    // No proposal gives no value, while an empty proposal gives an empty list. GetAutoLineupAll
    // treats both as a failure.
    if (!proposal) return std::nullopt;
    PlayerList clones;
    for (const OptimizerData& entry : *proposal) {
        std::shared_ptr<PlayerBase> clone = entry.playerBase ? entry.playerBase->Clone() : nullptr;
        // One entry without a card discards the whole result, so a caller never gets a lineup with
        // a gap.
        if (!clone) return std::nullopt;
        // Position and slot are set on the clone, not on the card the proposal points to.
        clone->SetPosition(static_cast<PlayerPosition>(entry.position));
        clone->SetIndex(entry.lineupIndex);
        clones.push_back(std::move(clone));
    }
    return clones;
}

} // namespace

// ---- growth costs and checks ----

bool Utility::GetLevelUpCostInfo(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem1,
                                 std::shared_ptr<ItemUnit>& needItem2) {
    // Costs are stored under the level to be reached: a card at level 9 reads the row for level
    // 10.
    const LevelupCostData* row = LevelupCostTBL::GetData(pb.cardKindTID(), pb.cardTitleTID(), pb.playerRank(),
                                                         static_cast<uint8_t>(pb.playerLevel() + 1));
    // Without a row both output pointers are left as they were.
    if (row == nullptr) return false;
    CopyCosts(row->needItems, needItem1, needItem2);
    return true;
}

bool Utility::GetRankUpCostInfo(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem1,
                                std::shared_ptr<ItemUnit>& needItem2) {
    // Keyed by the rank to be reached, like the level cost, but the card's level plays no part in
    // the look-up.
    const RankupCostData* row =
        RankupCostTBL::GetData(pb.cardKindTID(), pb.cardTitleTID(), static_cast<uint8_t>(pb.playerRank() + 1));
    if (row == nullptr) return false;
    CopyCosts(row->needItems, needItem1, needItem2);
    return true;
}

bool Utility::IsPossibleLevelUpByUserCost(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem) {
    // Cleared first so that a false result can be told apart: a null needItem means there is no
    // cost row, a set one names the item the user lacks.
    needItem = nullptr;
    std::shared_ptr<ItemUnit> first, second;
    if (!GetLevelUpCostInfo(pb, first, second)) return false;
    return CanPayCosts(first, second, needItem);
}

bool Utility::IsPossibleRankupByUserCost(const PlayerBase& pb, std::shared_ptr<ItemUnit>& needItem) {
    needItem = nullptr;
    std::shared_ptr<ItemUnit> first, second;
    // A missing row for the next rank counts as not possible, with needItem still null.
    if (!GetRankUpCostInfo(pb, first, second)) return false;
    return CanPayCosts(first, second, needItem);
}

// The level must equal the required one exactly: if the next rank's row asks for 20, a card at 20
// passes and one at 19 does not.
bool Utility::IsPossibleRankupByPlayerLv(const PlayerBase& pb) {
    const RankupDefineData* row = RankupDefineTBL::GetData(pb, static_cast<uint8_t>(pb.playerRank() + 1));
    return row != nullptr && row->rankupNeedLv == pb.playerLevel();
}

// Strictly below the grade: at grade 5 a card of rank 4 may still rise to 5, and a card of rank 5
// may not.
bool Utility::IsPossibleRankupByUserTier(const PlayerBase& pb) {
    return pb.playerRank() < UserInfo::Inst().accountTierGrade();
}

// Also true for a card that only the user's tier holds back, so the answer can change when
// accountTierGrade() does, without any change to the card.
bool Utility::IsRankUpMaxState(const PlayerBase& pb) { return pb.isRankupMax() || !IsPossibleRankupByUserTier(pb); }

// Level, rank limit and cost must all pass, with the cost looked up last. The needItem it yields
// is dropped, so a caller that wants to show the missing item has to call
// IsPossibleRankupByUserCost itself.
bool Utility::ChechRankupTerms(const PlayerBase& pb) {
    std::shared_ptr<ItemUnit> needItem;
    return IsPossibleRankupByPlayerLv(pb) && !IsRankUpMaxState(pb) && IsPossibleRankupByUserCost(pb, needItem);
}

namespace {

// The best lineup batter by MultiSortPlayerByStar when it passes, else the best lineup pitcher.
std::shared_ptr<PlayerBase> NoticeCandidate(bool (*passes)(const PlayerBase&)) {
    Roster* roster = UserRoster();
    if (roster == nullptr) return nullptr;
    // Batters come first, so a pitcher is considered only when the top batter fails. Each list is
    // taken by value because the sort reorders it.
    for (PlayerList cards : {roster->GetMainRosterBatters(), roster->GetMainRosterPitchers()}) {
        Utility::Sort(cards, Utility::MultiSortPlayerByStar);
        // Only the front card is tested; a second-placed batter that would pass is not tried. Sort
        // moves empty entries to the end, so an empty front means the list holds no cards.
        if (!cards.empty() && cards.front() && passes(*cards.front())) return cards.front();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<PlayerBase> Utility::GetRankupPlayerForNotice() { return NoticeCandidate(ChechRankupTerms); }

std::shared_ptr<PlayerBase> Utility::GetLevelupPlayerForNotice() {
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // NoticeCandidate takes.
    return NoticeCandidate([](const PlayerBase& pb) {
        std::shared_ptr<ItemUnit> needItem;
        return IsPossibleLevelUpByUserCost(pb, needItem);
    });
}

// ---- trade rewards ----

ItemUnit Utility::GetTradeXP(const PlayerBase& pb) {
    // The reward count is overall times three weights. An overall of 80 with a rank weight of 1.5,
    // an overall weight of 2 and a kind weight of 1 gives 240.
    float rankWeight = TradeRankOptionTBL::GetOvrWeightByRank(pb.playerRank());
    float ovrWeight = TradeOvrOptionTBL::GetOvrWeightByOvr(pb.overall());
    // These defaults hold when the kind table has no row: the count is then computed with a
    // neutral weight and carries item TID 0.
    int itemTID = 0;
    float kindWeight = 1.0f;
    if (const TradeKindOptionData* kind = TradeKindOptionTBL::GetData(pb.cardKindTID(), pb.cardTitleTID())) {
        itemTID = kind->itemTID;
        kindWeight = kind->ovrWeight;
    }
    // The multiplications run one at a time in a fixed order. Float rounding depends on that
    // order, and the truncation at the end can turn a tiny difference into a whole item.
    float count = rankWeight * static_cast<float>(pb.overall());
    count = count * ovrWeight;
    count = count * kindWeight;
    return ItemUnit(itemTID, engine::Math::TruncToInt(count));
}

// Gives one entry per item TID, in the order the items first occur. Cards worth 30 and 20 of the
// same item come back as a single entry of 50.
std::vector<ItemUnit> Utility::GetTradeXP(const PlayerList& lst) {
    std::vector<ItemUnit> rewards;
    for (const auto& card : lst) {
        // Locked cards earn nothing here, although the single-card overload does not look at the
        // lock.
        if (!card || card->isLock) continue;
        ItemUnit reward = GetTradeXP(*card);
        auto same = std::find_if(rewards.begin(), rewards.end(),
                                 [&reward](const ItemUnit& unit) { return unit.itemTID == reward.itemTID; });
        if (same != rewards.end())
            same->AddCount(reward.itemCount);
        else
            rewards.push_back(reward);
    }
    return rewards;
}

// ---- swap rules and roster queries ----

bool Utility::IsPossibleSwapPlayer(const PlayerBase& srcPlayer, const PlayerBase& destPlayer) {
    // Uses the user's roster; without one no swap is possible.
    Roster* roster = UserRoster();
    return roster != nullptr && IsPossibleSwapPlayer(*roster, srcPlayer, destPlayer);
}

namespace {

// The swap rule over two cards as the roster holds them.
bool SwapAllowed(const PlayerBase& src, const PlayerBase& dest) {
    // Pitchers and batters never swap with each other, so everything after the next line deals
    // with two batters.
    if (src.isPitcher() != dest.isPitcher()) return false;
    // For pitchers the main position decides alone; whether either is a starter does not matter.
    if (src.isPitcher()) return src.mainPosition() == dest.mainPosition();

    bool samePosition = src.mainPosition() == dest.mainPosition();
    // A card whose main position is DH and who is placed there can only swap with a non-starter.
    if (src.position() == PlayerPosition::DH && src.mainPosition() == PlayerPosition::DH) return !dest.IsStarter();
    // A starter placed in the field needs a partner of the same main position, except that
    // outfielders may swap among themselves: LF for CF passes, LF for DH does not.
    if (src.position() != PlayerPosition::DH && src.IsStarter())
        return IsOutfielder(src) ? IsOutfielder(dest) : samePosition;
    // Reached when src is not a starter, or is placed at DH with another main position. A
    // non-starting batter is then accepted whatever its main position.
    if (!dest.IsStarter()) return true;
    // Here dest is a starter, so the outfield group or an equal main position has to justify the
    // swap.
    if (IsOutfielder(src) && IsOutfielder(dest)) return true;
    return samePosition;
}

} // namespace

bool Utility::IsPossibleSwapPlayer(const Roster& roster, const PlayerBase& srcPlayer, const PlayerBase& destPlayer) {
    // Both cards are looked up by cardUID, so the rule sees the positions the roster holds, even
    // if the caller passes clones with other placements. A card that is not found makes the swap
    // impossible.
    std::shared_ptr<PlayerBase> src = roster.FindCard(srcPlayer.cardUID);
    std::shared_ptr<PlayerBase> dest = roster.FindCard(destPlayer.cardUID);
    return src && dest && SwapAllowed(*src, *dest);
}

bool Utility::IsPossibleSwapPlayerByPosition(const PlayerBase& srcPlayer, const PlayerBase& destPlayer) {
    Roster* roster = UserRoster();
    return roster != nullptr && IsPossibleSwapPlayerByPosition(*roster, srcPlayer, destPlayer);
}

// Unlike IsPossibleSwapPlayer, this reads position and index from the cards passed in; the roster
// only answers whether a card is in the inventory.
bool Utility::IsPossibleSwapPlayerByPosition(const Roster& roster, const PlayerBase& srcPlayer,
                                             const PlayerBase& destPlayer) {
    // One inventory card on either side is enough to refuse.
    if (roster.IsExistPlayerByRosterType(srcPlayer.cardUID, RosterType::Inven) ||
        roster.IsExistPlayerByRosterType(destPlayer.cardUID, RosterType::Inven))
        return false;
    // Two batters with an index above 8 swap freely, for example 9 and 10; main positions are not
    // compared.
    if (!srcPlayer.isPitcher() && !destPlayer.isPitcher() && srcPlayer.batterIndex > 8 && destPlayer.batterIndex > 8)
        return true;
    // A card placed at DH needs no matching main position when the other card's index is above 8.
    if (srcPlayer.position() == PlayerPosition::DH && destPlayer.batterIndex > 8) return true;
    if (IsOutfielder(srcPlayer)) return IsOutfielder(destPlayer);
    return srcPlayer.mainPosition() == destPlayer.mainPosition();
}

// Returns inventory candidates first, best overall first, and then the lineup candidates by slot.
// The two groups are not merged into one order.
PlayerList Utility::GetSwapPlayerList(const std::shared_ptr<PlayerBase>& pb, bool isIncludeInven) {
    PlayerList candidates;
    Roster* roster = UserRoster();
    if (!pb || roster == nullptr) return candidates;
    // The roster's own cards are tested against pb as the roster holds it (one look-up, not two
    // per candidate).
    const std::shared_ptr<PlayerBase> src = roster->FindCard(pb->cardUID);
    // A card that the roster does not hold has no swap partners.
    if (!src) return candidates;
    // pb itself is ruled out by cardUID; it could otherwise pass the rule against itself and be
    // offered as its own partner.
    auto passes = [&pb, &src](const std::shared_ptr<PlayerBase>& card) {
        return card && card->cardUID != pb->cardUID && SwapAllowed(*src, *card);
    };
    if (isIncludeInven) {
        // Kept first, then sorted: the sort is stable, so the order is that of the sorted whole.
        for (const auto& card : roster->GetInvenPlayers())
            if (passes(card)) candidates.push_back(card);
        Sort(candidates, MultiSortPlayerByOverall);
    }
    // Only cards of pb's kind pass, so the lineup is sorted after the test: the slot order is
    // consistent within one kind only.
    PlayerList lineup;
    for (const auto& card : roster->GetMainRosterPlayers())
        if (passes(card)) lineup.push_back(card);
    Sort(lineup, MultiSortPlayerForSwap);
    candidates.insert(candidates.end(), lineup.begin(), lineup.end());
    return candidates;
}

bool Utility::IsExistPlayerinRoster(int destPlayerTID) {
    Roster* roster = UserRoster();
    return roster != nullptr && roster->IsDuplicate(destPlayerTID);
}

// Empty slots are skipped, so an index into the result is not a slot number.
std::vector<int> Utility::GetLineupPlayerUIDs() {
    std::vector<int> uids;
    Roster* roster = UserRoster();
    if (roster == nullptr) return uids;
    for (const auto& card : roster->GetMainRosterPlayers())
        if (card) uids.push_back(card->cardUID);
    return uids;
}

// ---- team power and averages ----

int Utility::GetTeamPower() { return GetBatterPower() + GetPitcherPower(); }

// Sums the main roster's batters by their batting power; with no roster the power is 0.
int Utility::GetBatterPower() {
    Roster* roster = UserRoster();
    return roster == nullptr ? 0 : GetBatterPower(roster->GetMainRosterBatters());
}

int Utility::GetPitcherPower() {
    Roster* roster = UserRoster();
    return roster == nullptr ? 0 : GetPitcherPower(roster->GetMainRosterPitchers());
}

// Each card is rated by its own kind, so a mixed lineup can be summed in one pass. The two
// overloads below rate every card they are given as one kind.
int Utility::GetTeamPower(const PlayerList& lineup) {
    return SumOf(lineup, [](const PlayerBase& card) { return card.GetPower(card.isPitcher()); });
}

int Utility::GetBatterPower(const PlayerList& batterLineup) { return SumPower(batterLineup, false); }

int Utility::GetPitcherPower(const PlayerList& pitcherLineup) { return SumPower(pitcherLineup, true); }

// The starting pitcher can add batting power through the first term, when he fills a vacant place
// in the order.
int Utility::GetTeamPower(const Match::TeamInfo* teamInfo) {
    if (teamInfo == nullptr) return 0;
    return GetBatterPower(teamInfo) + GetPitcherPower(teamInfo);
}

int Utility::GetBatterPower(const Match::TeamInfo* teamInfo) {
    if (teamInfo == nullptr) return 0;
    // Fetched for the vacant places below. With no starter those places add nothing.
    std::shared_ptr<PlayerBase> starter = teamInfo->startPitcher();
    PlayerList batters = teamInfo->GetLineupBatters();
    int power = 0;
    // The slot number matters, so the loop keeps empty entries. A vacancy at slot 4 adds the
    // starter's batting power, one at slot 10 adds nothing, and two vacancies within 0 to 8 add
    // the starter twice.
    for (size_t slot = 0; slot < batters.size(); ++slot) {
        // The pitcher bats in a vacant place of the batting order; the bench adds only its cards.
        const PlayerBase* card = batters[slot] ? batters[slot].get() : (slot <= 8 ? starter.get() : nullptr);
        if (card) power += card->GetPower(false);
    }
    return power;
}

int Utility::GetPitcherPower(const Match::TeamInfo* teamInfo) {
    if (teamInfo == nullptr) return 0;
    int power = 0;
    for (const auto& card : teamInfo->GetLineupPitchers())
        if (card) power += card->GetPower(true);
    return power;
}

// The stat is read from batters and pitchers alike; the two functions below narrow the sum to one
// kind.
int Utility::GetTeamPowerByStat(PlayerStat stat) {
    Roster* roster = UserRoster();
    return roster == nullptr ? 0 : SumStat(roster->GetMainRosterPlayers(), stat);
}

int Utility::GetBatterPowerByStat(PlayerStat stat) {
    Roster* roster = UserRoster();
    return roster == nullptr ? 0 : SumStat(roster->GetMainRosterBatters(), stat);
}

int Utility::GetPitcherPowerByStat(PlayerStat stat) {
    Roster* roster = UserRoster();
    return roster == nullptr ? 0 : SumStat(roster->GetMainRosterPitchers(), stat);
}

std::string Utility::GetString_PowerGrade(PowerGradeType type, int power) {
    static constexpr std::array<const char*, 9> kGrades = {"S+", "S", "A+", "A", "B+", "B", "C+", "C", "D+"};
    // Grades count from 1, so grade 1 is S+ and grade 9 is D+.
    int grade = static_cast<int>(ManagePowerGradeTBL::GetGrade(type, power));
    if (grade >= 1 && grade <= static_cast<int>(kGrades.size())) return kGrades[static_cast<size_t>(grade - 1)];
    // Any grade outside 1 to 9, such as 0 or 10, ends up here.
    return "D";
}

int Utility::GetRosterAverageStat(PlayerStat statType, bool isBatter) {
    Roster* roster = UserRoster();
    if (roster == nullptr) return 0;
    // Averages over GetBatters() or GetPitchers(), not over the main roster lists that the power
    // sums use.
    return GetRosterAverageStat(isBatter ? roster->GetBatters() : roster->GetPitchers(), statType);
}

int Utility::GetRosterAverageStat(const PlayerList& players, PlayerStat statType) {
    // Checked before dividing, since a list with only empty slots has no average. The integer
    // division drops the fraction: 70, 75 and 76 sum to 221 and give 73.
    int count = CountCards(players);
    return count == 0 ? 0 : SumStat(players, statType) / count;
}

int Utility::GetRosterAverageStat(const PlayerList& roster, PlayerStat statType, bool isBatter) {
    // The flag is inverted because the filter asks for pitchers while this function asks for
    // batters.
    return GetRosterAverageStat(GetFilterPlayers(&roster, !isBatter), statType);
}

int Utility::GetAVGOverall(const PlayerList& lineups) {
    int sum = SumOf(lineups, [](const PlayerBase& card) { return card.overall(); });
    // A sum of 1 or more needs at least one card, so this test also keeps the divisor from being
    // 0.
    return sum < 1 ? 0 : sum / CountCards(lineups);
}

int Utility::GetAVGOverall(const PlayerList& lineups, PlayerStat statType) {
    int sum = SumStat(lineups, statType);
    // The same guard covers a stat sum of 0, which returns before the division.
    return sum < 1 ? 0 : sum / CountCards(lineups);
}

int Utility::GetFormationDefence(const PlayerList* lineups) {
    // -1 marks a missing list, while 0 can be the result for a list in which no card counts.
    if (lineups == nullptr) return -1;
    int sum = 0, count = 0;
    for (const auto& card : *lineups) {
        // Skipped cards are left out of both the sum and the count, so a DH does not pull the
        // average down.
        if (!card || IsFormationIgnorePosition(card->position())) continue;
        // Rated at the position the card is placed at, not at its main position.
        sum += GetPlayerDefence(card, card->position());
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

// The position's number is used as an index into the card's values. A missing card, missing
// position data or an index outside the table gives 0, so callers can pass any position.
int Utility::GetPlayerDefence(const std::shared_ptr<PlayerBase>& lBase, PlayerPosition position) {
    if (!lBase || !lBase->positionData) return 0;
    int index = static_cast<int>(position);
    const auto& values = lBase->positionData->position;
    if (index < 0 || index >= static_cast<int>(values.size())) return 0;
    return values[static_cast<size_t>(index)];
}

// GetFormationDefence leaves out cards at these positions.
bool Utility::IsFormationIgnorePosition(PlayerPosition position) {
    switch (position) {
    case PlayerPosition::DH:
    case PlayerPosition::SP:
    case PlayerPosition::RP:
    case PlayerPosition::CP:
    case PlayerPosition::Max: return true;
    default: return false;
    }
}

bool Utility::IsPitcherPosition(PlayerPosition pos) {
    return pos == PlayerPosition::P || pos == PlayerPosition::SP || pos == PlayerPosition::RP ||
           pos == PlayerPosition::CP;
}

// ---- money, condition, club lineups ----

bool Utility::IsEnoughMoneyByType(MoneyType type, int64_t needMoney) {
    // An amount equal to the price is enough.
    return UserInfo::Inst().GetMoney(type) >= needMoney;
}

void Utility::SetPlayerBaseCondition(const std::shared_ptr<PlayerBase>& pBase, int conditionTID) {
    if (!pBase) {
        engine::Log::Error("[ManageUtility] PlayerBase is Null ");
        return;
    }
    // dayOfWeek is not a parameter but shared state, so the same call can have a different effect
    // once that value has changed.
    pBase->ApplyCondition(conditionTID, 0, dayOfWeek);
}

// Hands on the table's own list without copying it; the two functions below build new lists from
// it.
const PlayerList* Utility::GetPlayersByTeamGroupTID(uint8_t teamGroupTID) {
    return TeamCreateLineupTBL::GetData(teamGroupTID);
}

PlayerList Utility::GetPitchersByTeamGroupTID(uint8_t teamGroupTID) {
    // The new list shares its card objects with the table, so a change made to a card through it
    // also shows in the table's list.
    return GetFilterPlayers(GetPlayersByTeamGroupTID(teamGroupTID), true);
}

PlayerList Utility::GetBattersByTeamGroupTID(uint8_t teamGroupTID) {
    return GetFilterPlayers(GetPlayersByTeamGroupTID(teamGroupTID), false);
}

// ---- automatic lineup ----

PlayerList Utility::GetAutoLineupCandidates(const Roster& roster, bool isPitcher) {
    // Player TIDs already in the main roster. An inventory card of such a player is left out, so
    // that his lineup card is the one offered.
    std::set<int> lineupPlayers;
    for (const auto& card : roster.GetMainRosterPlayers())
        if (card) lineupPlayers.insert(card->playerTID());
    PlayerList candidates;
    // Keeps one card per player TID across both roster types.
    std::set<int> seen;
    for (RosterType type : {RosterType::Inven, RosterType::Lineup}) {
        PlayerList cards = isPitcher ? roster.GetPitchers(type) : roster.GetBatters(type);
        // Sorting by cardUID decides which duplicate survives: with UIDs 5 and 9 for the same
        // player, 5 is kept.
        std::stable_sort(cards.begin(), cards.end(), [](const std::shared_ptr<PlayerBase>& a, const std::shared_ptr<PlayerBase>& b) {
            return a && b && a->cardUID < b->cardUID;
        });
        for (const auto& card : cards) {
            if (!card) continue;
            const bool inLineup = type == RosterType::Lineup;
            // The insert comes last, so an inventory card rejected by the first test does not mark
            // its player as seen. If it did, the lineup card that follows would be dropped as
            // well.
            if ((inLineup || lineupPlayers.count(card->playerTID()) == 0) && seen.insert(card->playerTID()).second)
                candidates.push_back(card);
        }
    }
    return candidates;
}

// Returns clones, so the roster's cards keep their places until a caller applies the result. There
// is no value without a roster, without a proposal, or when a card cannot be cloned.
std::optional<PlayerList> Utility::GetPitcherAutoLineup() {
    Roster* roster = UserRoster();
    if (roster == nullptr) return std::nullopt;
    return ClonesOf(LineupOptimizer::PitcherOptimize(GetAutoLineupCandidates(*roster, true)));
}

// Works like the pitcher version, with batters as candidates and the batter optimizer.
std::optional<PlayerList> Utility::GetBatterAutoLineup() {
    Roster* roster = UserRoster();
    if (roster == nullptr) return std::nullopt;
    return ClonesOf(LineupOptimizer::BatterOptimize(GetAutoLineupCandidates(*roster, false)));
}

std::optional<PlayerList> Utility::GetAutoLineupAll() {
    std::optional<PlayerList> pitchers = GetPitcherAutoLineup();
    std::optional<PlayerList> batters = GetBatterAutoLineup();
    // All or nothing: if either half is missing or empty, the other is thrown away.
    if (!pitchers || pitchers->empty() || !batters || batters->empty()) return std::nullopt;
    // Pitchers come first in the combined list, followed by the batters.
    PlayerList all = std::move(*pitchers);
    all.insert(all.end(), batters->begin(), batters->end());
    return all;
}

} // namespace Manage
