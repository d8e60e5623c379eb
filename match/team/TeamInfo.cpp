/*
 * Answers questions about a side's card list: which card holds a lineup slot, how strong the
 * lineup is and which uniform applies. The lineup is not stored apart; each call derives it from
 * the slot indices on the cards, so a changed index shows at the next call.
 */
#include "match/team/TeamInfo.h"

#include "model/PlayerBase.h"
#include "model/Utility.h"

#include <cmath>

namespace Match {

namespace {

// The cards placed in a slot array of that size by the given slot index of each card.
template <class SlotOf>
TeamInfo::PlayerList Placed(const TeamInfo::PlayerList& players, int size, SlotOf slotOf) {
    // Slots that no card claims stay null, so callers must test each one. If two cards claim a
    // slot, the later in the list takes it.
    TeamInfo::PlayerList slots(static_cast<size_t>(size));
    for (const auto& card : players) {
        if (!card) continue;
        int slot = slotOf(*card);
        if (slot >= 0 && slot < size) slots[static_cast<size_t>(slot)] = card;
    }
    return slots;
}

// Empty slots do not lower the average, and the fraction is dropped: 80, 81 and 81 sum to 242, and
// 242 / 3 gives 80. No cards at all give 0 rather than a division by zero.
int AverageOverall(const TeamInfo::PlayerList& slots) {
    int sum = 0;
    int count = 0;
    for (const auto& card : slots) {
        if (!card) continue;
        sum += card->overall();
        ++count;
    }
    if (count == 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(sum) / count));
}

} // namespace

// Any field type but Away, Max included, gives the home uniform.
int32_t TeamInfo::uniformTID() const { return fieldType != FieldType::Away ? homeUniformTID : awayUniformTID; }

std::shared_ptr<PlayerBase> TeamInfo::GetLineupPitcher(int index) const {
    // A card without a pitching slot has index -1: no slot index finds it.
    if (index < 0 || index >= pitcherCount) return nullptr;
    for (const auto& card : players)
        if (card && card->pitcherIndex == index) return card;
    return nullptr;
}

std::shared_ptr<PlayerBase> TeamInfo::GetLineupBatter(int index) const {
    if (index < 0 || index >= batterCount) return nullptr;
    for (const auto& card : players)
        if (card && card->batterIndex == index) return card;
    return nullptr;
}

int TeamInfo::startPitcherUID() const {
    std::shared_ptr<PlayerBase> starterCard = startPitcher();
    return starterCard ? starterCard->cardUID : 0;
}

TeamInfo::PlayerList TeamInfo::GetLineupPitchers() const {
    return Placed(players, pitcherCount, [](const PlayerBase& card) { return card.pitcherIndex; });
}

TeamInfo::PlayerList TeamInfo::GetLineupBatters() const {
    return Placed(players, batterCount, [](const PlayerBase& card) { return card.batterIndex; });
}

int TeamInfo::GetLineupTotalOverall(bool bPitcher) const {
    return AverageOverall(bPitcher ? GetLineupPitchers() : GetLineupBatters());
}

// Pitchers and batters weigh the same however many cards each has, and the half is cut: 80 and 83
// give 81. A group without cards counts as 0 and halves the result.
int TeamInfo::GetLineupTotalOverall() const { return (GetLineupTotalOverall(true) + GetLineupTotalOverall(false)) / 2; }

int TeamInfo::GetTeamPower(UnitEnum::TeamPowerType type) const {
    switch (type) {
    case UnitEnum::TeamPowerType::ALL: return Manage::Utility::GetTeamPower(this);
    case UnitEnum::TeamPowerType::Batter: return Manage::Utility::GetBatterPower(this);
    case UnitEnum::TeamPowerType::Pitcher: return Manage::Utility::GetPitcherPower(this);
    }
    // Reached only by a type outside the three above.
    return 0;
}

std::shared_ptr<PlayerBase> TeamInfo::FindPlayer(int cardTID) const {
    for (const auto& card : players)
        if (card && card->cardTID() == cardTID) return card;
    return nullptr;
}

} // namespace Match
