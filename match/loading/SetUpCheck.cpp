/*
 * Looks for the first reason a match cannot be played and words it as one log line. Check calls
 * Fault, which takes the away side, the home side and then the stadium, and an empty string means
 * no fault at each level. Only Check writes to the log, so the other methods can be used to ask
 * without leaving a trace.
 */
#include "match/loading/SetUpCheck.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/PlayerBase.h"
#include "tables/PlayerPosition.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamListTBL.h"

#include <array>
#include <set>

namespace Match {

namespace {

// Slots 0-8 bat in the order; the rest of the batting slots are the bench.
constexpr int kOrderSlots = 9;

// The prefix and the fault are formatted apart, so the placeholders of a fault text count from {0}
// for its own arguments.
template <class... Args>
std::string SideLine(const TeamInfo& side, const char* fault, const Args&... args) {
    return engine::Format("[SETUP] {0} team({1}) ", side.fieldType, side.teamTID) + engine::Format(fault, args...);
}

} // namespace

int SetUpCheck::ClubOf(const TeamInfo& side) {
    const TeamListTBL::Rows& clubs = TeamListTBL::GetDicData(true);
    // Either id may itself be a key of the club table, and the group id is preferred.
    for (int id : {side.teamGroupTID, side.teamTID})
        if (id > 0 && clubs.Find(id)) return id;
    // Otherwise teamTID is taken as a key of the team table: with group 0 and a team 12 that is no
    // club, the group of team row 12 is the answer.
    if (side.teamTID > 0)
        if (const auto* team = TeamListTBL::GetDicData(false).Find(side.teamTID)) return (*team)->teamGroupTID;
    return 0;
}

int SetUpCheck::HomeStadiumOf(int club) {
    const auto* row = club > 0 ? TeamListTBL::GetDicData(true).Find(club) : nullptr;
    return row ? (*row)->teamGround : 0;
}

std::string SetUpCheck::SideFault(const TeamInfo& side) {
    if (ClubOf(side) == 0) return SideLine(side, "club is not exists!");
    std::set<int> cards;
    std::array<int, TeamInfo::batterCount> batting{};
    std::array<int, TeamInfo::pitcherCount> pitching{};
    bool catcher = false;
    for (const auto& card : side.players) {
        if (!card) continue;
        if (!card->playerData) return SideLine(side, "card(uid {0}) is not exists!", card->cardUID);
        const int id = card->cardTID();
        // Keyed by cardTID, so two cards with different cardUID but the same cardTID are refused
        // too.
        if (!cards.insert(id).second) return SideLine(side, "card({0}) is listed twice!", id);
        const int bat = card->batterIndex;
        const int pitch = card->pitcherIndex;
        // -1 means no slot and passes. The range has to be tested before the slot is used as an
        // array index below.
        if (bat < -1 || bat >= TeamInfo::batterCount)
            return SideLine(side, "card({0}) batting slot({1}) is out of range!", id, bat);
        if (pitch < -1 || pitch >= TeamInfo::pitcherCount)
            return SideLine(side, "card({0}) pitching slot({1}) is out of range!", id, pitch);
        if (bat >= 0 && ++batting[static_cast<size_t>(bat)] > 1)
            return SideLine(side, "batting slot({0}) is taken twice!", bat);
        if (pitch >= 0 && ++pitching[static_cast<size_t>(pitch)] > 1)
            return SideLine(side, "pitching slot({0}) is taken twice!", pitch);
        // Only a catcher in slots 0-8 counts; one on the bench, from slot 9 on, does not.
        catcher = catcher || (bat >= 0 && bat < kOrderSlots && card->batterPosition == PlayerPosition::C);
    }
    // Double use was refused above, so passing this loop means exactly one card in each of the
    // nine slots.
    for (int slot = 0; slot < kOrderSlots; ++slot)
        if (batting[static_cast<size_t>(slot)] == 0) return SideLine(side, "batting slot({0}) is empty!", slot);
    if (!side.startPitcher()) return SideLine(side, "starter({0}) isn't exists!", side.starter);
    if (!catcher) return SideLine(side, "has no catcher!");
    return {};
}

std::string SetUpCheck::Fault(const DataManager& data) {
    for (FieldType fieldType : {FieldType::Away, FieldType::Home}) {
        const std::shared_ptr<TeamInfo> side = data.teamMgr ? data.teamMgr->GetTeam(fieldType) : nullptr;
        if (!side) return engine::Format("[SETUP] {0} team is missing!", fieldType);
        if (std::string fault = SideFault(*side); !fault.empty()) return fault;
    }
    return StadiumFault(data);
}

std::string SetUpCheck::StadiumFault(const DataManager& data) {
    // Without a setInfo the stadium reads as 0, which passes as none chosen.
    const int stadium = data.setInfo ? data.setInfo->stadiumTID : 0;
    if (stadium != 0 && !StadiumTBL::GetDicData().Find(stadium))
        return engine::Format("[SETUP] stadium({0}) is not exists!", stadium);
    return {};
}

bool SetUpCheck::Check(const DataManager& data) {
    const std::string fault = Fault(data);
    if (fault.empty()) return true;
    engine::Log::Error(fault);
    return false;
}

} // namespace Match
