/*
 * Turns a lineup into a match side that has cards of its own. BuildTeam looks up the table rows,
 * has SetTeamInfo prepare the empty slots, then runs PlacePitchers and PlaceBatters. Their order
 * matters twice: pitchers take the front slots, and PlaceBatters may have to find the starting
 * pitcher among the cards already placed. The lineup entries are only read; their position, index
 * and condition are carried over to the new cards.
 */
#include "scenes/TeamFactory.h"

#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/UniformListTBL.h"

#include <algorithm>

PlayerPosition TeamFactory::GetPitcherPositionByLineup(int index) {
    if (index >= 10) return PlayerPosition::CP;
    if (index >= 5) return PlayerPosition::RP;
    return PlayerPosition::SP;
}

void TeamFactory::CalcStamina(const std::shared_ptr<PlayerBase>& card, int pitchCount) {
    if (!card) return;
    const DefaultPitcherData kind = card->mainPosition() == card->position()
                                        ? DefaultPitcherData::PitchingDecreaseStamina
                                        : DefaultPitcherData::PitchingDecreaseStaminaOther;
    // The cast drops the fraction: 15 pitches at a constant of 0.5 give 7.5, stored as 7.
    card->useStamina = static_cast<int>(static_cast<float>(pitchCount) * DefaultPitcherTBL::GetData(kind));
}

void TeamFactory::SetTeamInfo(Match::TeamInfo& info, int teamTID, int starter, const TeamGroupData& group,
                              const TeamListData& team, int uniformSetID) {
    info.teamName = Manage::Utility::GetString(group.teamNameFullNo);
    info.teamTID = teamTID;
    info.teamGroupTID = team.teamGroupTID;
    // A starter of 14 is stored as 11 and one of -1 as 0.
    info.starter = std::clamp(starter, 0, kMaxStarter);
    // Removes any earlier cards and leaves null in all slots; Place recognises a free slot by that
    // null.
    info.players.assign(kMaxPlayers, nullptr);
    info.teamUniformTID = uniformSetID != 0 ? uniformSetID : team.teamUniform;
    // Without a row for the uniform set, the away and home ids keep the values they had.
    if (const UniformListData* uniform = UniformListTBL::GetData(info.teamUniformTID)) {
        info.awayUniformTID = uniform->awayTID;
        info.homeUniformTID = uniform->homeTID;
    }
}

std::shared_ptr<Match::TeamInfo> TeamFactory::BuildTeam(int teamTID, int starter, const PlayerList* lineup,
                                                        int uniformSetID, int pitchCount) {
    // All lookups come before the side is created, so a failure returns null and never a
    // half-filled side.
    const TeamListData* team = TeamListTBL::GetData(teamTID);
    if (!team || !lineup) return nullptr;
    const TeamGroupData* group = TeamGroupTBL::GetData(team->teamGroupTID);
    if (!group) return nullptr;
    auto info = std::make_shared<Match::TeamInfo>();
    SetTeamInfo(*info, teamTID, starter, *group, *team, uniformSetID);
    PlacePitchers(*info, *lineup, starter, pitchCount);
    PlaceBatters(*info, *lineup);
    return info;
}

std::shared_ptr<PlayerBase> TeamFactory::NewCard(const std::shared_ptr<PlayerBase>& entry) {
    if (!entry || entry->cardTID() <= 0 || !PlayerTBL::GetData(entry->cardTID())) return nullptr;
    return PlayerFactory::BuildNewCard(entry->cardTID());
}

// The card must not be null: it would be reported as placed while its slot still counted as free.
// Both callers check this first.
bool TeamFactory::Place(Match::TeamInfo& info, const std::shared_ptr<PlayerBase>& card) {
    auto free = std::find(info.players.begin(), info.players.end(), nullptr);
    if (free == info.players.end()) return false;
    *free = card;
    return true;
}

void TeamFactory::PlacePitchers(Match::TeamInfo& info, const PlayerList& lineup, int starter, int pitchCount) {
    for (const auto& entry : lineup) {
        // The two passes split the lineup by this test, so an entry is handled in one of them
        // only.
        if (!entry || PlayerDefinePositionIdTBL::IsBatter(entry->position())) continue;
        std::shared_ptr<PlayerBase> card = NewCard(entry);
        // An entry without a valid card is skipped before Place, so it leaves no gap between the
        // slots.
        if (!card) continue;
        card->pitcherPosition = entry->position();
        card->pitcherIndex = entry->pitcherIndex;
        card->SetCondition(entry->conditionState());
        // The unclamped starter: a starter outside the slots loads nobody's stamina.
        if (card->pitcherIndex == starter) CalcStamina(card, pitchCount);
        // Once no slot is free, none of the remaining entries can fit, so the pass ends.
        if (!Place(info, card)) return;
    }
}

void TeamFactory::PlaceBatters(Match::TeamInfo& info, const PlayerList& lineup) {
    for (const auto& entry : lineup) {
        if (!entry || !PlayerDefinePositionIdTBL::IsBatter(entry->position())) continue;
        if (std::shared_ptr<PlayerBase> card = NewCard(entry)) {
            card->batterPosition = entry->position();
            card->batterIndex = entry->batterIndex;
            card->SetCondition(entry->conditionState());
            if (!Place(info, card)) return;
            continue;
        }
        // Only the designated hitter has a substitute. Any other batter without a card is left
        // out.
        if (entry->position() != PlayerPosition::DH) continue;
        // No hitter for the designated place: the starting pitcher bats.
        for (const auto& placed : info.players) {
            // This compares with the clamped starter, so a requested 14 is looked for as index 11.
            // If no placed card has that index, the designated place stays empty.
            if (!placed || placed->pitcherIndex != info.starter) continue;
            // The pitcher keeps its slot and its pitching role and gains the batting role on the
            // same card, so no second card is added. Its condition is replaced by that of the
            // batting entry.
            placed->batterPosition = PlayerPosition::DH;
            placed->batterIndex = entry->batterIndex;
            placed->SetCondition(entry->conditionState());
            break;
        }
    }
}
