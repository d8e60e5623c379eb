/*
 * Fills the screen between half-innings with both clubs' runs, hits and errors, the side that bats
 * next and its coming batters. OnEnter runs Fill, whose result alone decides whether the screen
 * shows. Fill stops at the first missing piece, so earlier widgets may already be written, but the
 * screen is then hidden. Both kinds of team banner get their colours through the one helper,
 * Colours.
 */
#include "gameplay/netplay/InningChange_Net.h"

#include "match/game/Instance.h"
#include "match/live/BaseRecord.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/BatterRecord.h"
#include "model/Utility.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

namespace {

constexpr int kBattingSlots = 9;

// Points at table rows and owns none of them.
struct ClubColours {
    const TeamGroupData* group = nullptr;
    const TeamColorData* main = nullptr;
    const TeamColorData* sub = nullptr;
};

// None of the three missing, or nothing.
bool Colours(const Match::TeamInfo* team, ClubColours& out) {
    if (!team) return false;
    out.group = TeamGroupTBL::GetData(team->teamGroupTID);
    if (!out.group) return false;
    out.main = TeamColorTBL::GetData(out.group->teamMainColorTID);
    out.sub = TeamColorTBL::GetData(out.group->teamSubColorTID);
    return out.main && out.sub;
}

} // namespace

std::array<int, InningChange_Net::kNextBatters> InningChange_Net::NextSlots(int from) {
    std::array<int, kNextBatters> slots{};
    // C++ keeps the sign of the dividend in %, so 9 is added before a second %. From -1 this gives
    // -1, then 8, then slot 8; from 7 it gives 7, then 16, then 7 again.
    int slot = ((from % kBattingSlots) + kBattingSlots) % kBattingSlots;
    for (int& entry : slots) {
        entry = slot;
        // Wraps after the ninth batter: starting from 7, the slots run 7, 8, 0 and on.
        slot = (slot + 1) % kBattingSlots;
    }
    return slots;
}

// The rows are all found before the first widget is written, so a club with a missing row leaves
// the banner untouched.
bool InningChange_Net::TeamRecord::Set_Team(const Match::TeamInfo* team) {
    ClubColours colours;
    if (!Colours(team, colours)) return false;
    UIUtil::SetActive(image_IsUser, team->isUserTeam());
    UIUtil::SetColor(image_TeamBG, colours.main->color);
    UIUtil::SetText(text_TeamShortName, colours.group->teamNameShortNo);
    UIUtil::SetColor(text_TeamShortName, colours.sub->color);
    return true;
}

bool InningChange_Net::TeamRecord::Set_Record(const Match::BaseRecord* record) {
    if (!record) return false;
    UIUtil::SetText(text_Run, std::to_string(record->runs));
    UIUtil::SetText(text_Hit, std::to_string(record->hits));
    UIUtil::SetText(text_Error, std::to_string(record->errors));
    return true;
}

bool InningChange_Net::NextAttackTeam::Set_TeamInfo(const Match::TeamInfo* team) {
    ClubColours colours;
    if (!Colours(team, colours)) return false;
    // The art row is keyed by teamGroupNo, while the group row itself was found by teamGroupTID.
    const TeamResourceData* art = TeamResourceTBL::GetDataByTeamGroupTID(colours.group->teamGroupNo);
    if (!art) return false;
    UIUtil::SetRawImage(rawImage_Logo, Manage::Utility::GetTextureTeamMark256(art->emblem_256));
    UIUtil::SetColor(image_BG_Logo, colours.main->color);
    UIUtil::SetColor(image_MainColor, colours.main->color);
    UIUtil::SetColor(image_SubColor, colours.sub->color);
    return true;
}

void InningChange_Net::Init() {
    UICanvasGroup::Init();
    // These three texts do not depend on the match, so they are set once here and not in Fill.
    UIUtil::SetText(text_Notification, 8000027);
    UIUtil::SetText(text_DueUp, 8000015);
    UIUtil::SetText(text_TAP, 8000023);
    SetActive(false);
}

void InningChange_Net::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::ChangeInning || !Match::Instance::defenseTeam()) return;
    // A failed fill hides the screen, even if it was up before.
    SetActive(Fill());
}

void InningChange_Net::OnExit(Match::GameStateType state) {
    if (state == Match::GameStateType::ChangeInning) SetActive(false);
}

void InningChange_Net::SetActive(bool value) {
    if (value)
        Show();
    else
        Hide();
}

bool InningChange_Net::Fill() {
    Match::Team* away = Match::Instance::awayTeam();
    Match::Team* home = Match::Instance::homeTeam();
    // The side now in the field is the one that bats after the change, so its club and batters are
    // announced.
    Match::Team* next = Match::Instance::defenseTeam();
    Match::GameScoreboard* board = Match::Instance::gameScore();
    if (!away || !home || !next || !board) return false;
    if (!record_Away.Set_Team(away->teamInfo.get()) || !record_Home.Set_Team(home->teamInfo.get())) return false;
    if (!record_Away.Set_Record(board->awayRecord().get()) || !record_Home.Set_Record(board->homeRecord().get()))
        return false;
    if (!attackTeam.Set_TeamInfo(next->teamInfo.get()) || !Set_NextBatters(*next)) return false;
    // Picks one of two texts for the bottom or the top half; the inning number goes into either.
    const bool bottom = Match::Instance::MatchInfo::inningType() == Match::InningType::Bottom;
    UIUtil::SetText(text_Inning,
                    Manage::Utility::GetStringFormat(bottom ? 8000028 : 8000026, Match::Instance::MatchInfo::inning()));
    return true;
}

bool InningChange_Net::Set_NextBatters(const Match::Team& team) {
    // Starts at curBattingOrder itself, not at the slot after it.
    const std::array<int, kNextBatters> slots = NextSlots(team.curBattingOrder);
    for (size_t i = 0; i < slots.size(); ++i) {
        std::shared_ptr<Match::Player> batter = team.FindBatterByIndex(slots[i]);
        NextBatter& entry = nextBatters[i];
        // A missing batter or card fails the whole screen, while a missing record widget, below,
        // is simply passed over.
        if (!batter || !entry.playerCard) return false;
        // Batters are counted from 0 but shown from 1: index 0 reads "1" and index 8 reads "9".
        UIUtil::SetText(entry.txt_Order, std::to_string(batter->batterIdx() + 1));
        entry.playerCard->Apply(batter->playerBase);
        if (entry.recordUI) entry.recordUI->Apply(batter->batterRec());
    }
    return true;
}

} // namespace Vark::Orv3::GamePlay
