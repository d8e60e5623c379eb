/*
 * Fills three match panels from the live match objects: the plate appearance bar, the scoring
 * banner and the final runs, hits and errors line. Each enter hook picks its state, gathers teams,
 * scoreboard and live info, and hands them to small Set helpers that write the widgets. The
 * helpers report whether their data was usable, and the hook combines those results into the
 * panel's visibility, so a panel with incomplete data is not shown. Nothing is cached here: the
 * values are read again on each entry.
 */
#include "gameplay/screens/GameInformationUI.h"

#include "engine/core/Enum.h"
#include "gameplay/screens/ScreenUtil.h"
#include "match/game/Instance.h"
#include "match/live/BaseRecord.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/team/LineupData.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "model/Utility.h"
#include "tables/ContentsColorTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/UIUtil.h"

#include <string>

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;

namespace {

// Passes a missing team on as a null row, so callers need to test only the row.
const TeamGroupData* GroupOf(const Match::TeamInfo* team) {
    return team ? TeamGroupTBL::GetData(team->teamGroupTID) : nullptr;
}

void Paint(const engine::Ref<engine::Image>& image, const engine::Color& colour) {
    if (image) image->color = colour;
}

} // namespace

// Every check comes before the first write, so a refused side keeps its previous colour, name and
// score together.
bool GameInformationUI::TeamUI::Set(const Match::TeamInfo* team, int score, bool isUser) {
    if (!team || score < 0) return false;
    const TeamGroupData* group = GroupOf(team);
    const TeamColorData* main = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    if (!main) return false;
    Paint(image_MainColor, main->color);
    UIUtil::SetActive(image_User, isUser);
    UIUtil::SetText(text_ShortTeamName, group->teamNameShortNo);
    UIUtil::SetText(text_Score, std::to_string(score));
    return true;
}

// The role is only the key to find a runner; the mark follows his current base. A runner found
// under the first base role whose current base is 2 lights second base. Bases outside 1 to 3, such
// as a batter not yet on base, light nothing.
bool GameInformationUI::RunnerUI::Set() {
    // Indexed directly by base number, so slot 0 stays unused, while the marks below are shifted
    // by one.
    bool occupied[4] = {};
    for (E_PLAYER_POSITION role : {E_PLAYER_POSITION::ePP_BATTER, E_PLAYER_POSITION::ePP_RUNNER_1B,
                                   E_PLAYER_POSITION::ePP_RUNNER_2B, E_PLAYER_POSITION::ePP_RUNNER_3B}) {
        const Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
        if (!runner || runner->isOut()) continue;
        const int base = static_cast<int>(runner->currentBase());
        if (base >= 1 && base <= 3) occupied[base] = true;
    }
    const engine::Ref<engine::Image> marks[] = {image_Base_F, image_Base_S, image_Base_T};
    for (int base = 1; base <= 3; ++base)
        Paint(marks[base - 1], ContentsColorTBL::GetColor(occupied[base] ? kOccupiedBase : kEmptyBase));
    return true;
}

// Half with inning, outs, and count are checked separately. A bad part keeps its old text and
// makes the result false, but the other parts are still refreshed.
bool GameInformationUI::InningInfoUI::Set() {
    Match::GameInfo* info = screens::LiveInfo();
    if (!info) return false;
    bool ok = true;
    const Match::InningType half = info->inningType();
    const int inning = info->inning();
    if (half == Match::InningType::Max || inning < 1) {
        ok = false;
    } else {
        const bool bottom = half == Match::InningType::Bottom;
        if (image_InningType) {
            // One arrow image serves both halves: it is turned upside down for the bottom.
            image_InningType->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, bottom ? 180.0f : 0.0f));
            image_InningType->color = ContentsColorTBL::GetColor(bottom ? kBottomHalf : kTopHalf);
        }
        UIUtil::SetText(text_Inning, std::to_string(inning));
    }
    // The closing values, three outs, three strikes and four balls, are accepted, since the bar
    // can be filled after the play that reached them.
    if (info->outCount >= 0 && info->outCount <= 3)
        UIUtil::SetText(text_OutCount, std::to_string(info->outCount));
    else
        ok = false;
    if (info->strikeCount >= 0 && info->strikeCount <= 3 && info->ballCount >= 0 && info->ballCount <= 4)
        UIUtil::SetText(text_BallCount, 8000029, info->ballCount, info->strikeCount);
    else
        ok = false;
    return ok;
}

bool GameInformationUI::ShownIn(GameStateType state) {
    return screens::IsPitchState(state) || state == GameStateType::TurnEnd;
}

bool GameInformationUI::SetPitchCount() {
    Match::Team* fielding = Match::Instance::defenseTeam();
    std::shared_ptr<Match::Player> pitcher = fielding ? fielding->pitcher() : nullptr;
    if (!pitcher || pitcher->pitchCount < 0) return false;
    UIUtil::SetText(pitcherInfoUI.text_ThrCount, std::to_string(pitcher->pitchCount));
    return true;
}

// The order of the tests matters. Simulation hides the bar whatever the state, and ThrowEnd must
// be handled before the ShownIn test so that it refreshes the pitch count without filling or
// hiding the rest.
void GameInformationUI::OnEnter(GameStateType state) {
    if (screens::IsSimulating()) {
        Hide();
        return;
    }
    if (state == GameStateType::ThrowEnd) {
        SetPitchCount();
        return;
    }
    if (!ShownIn(state)) {
        Hide();
        return;
    }
    Match::Team* awayTeam = Match::Instance::awayTeam();
    Match::Team* homeTeam = Match::Instance::homeTeam();
    Match::GameScoreboard* board = Match::Instance::gameScore();
    Match::Team* fielding = Match::Instance::defenseTeam();
    Match::Team* batting = Match::Instance::attackTeam();
    std::shared_ptr<Match::Player> pitcher = fielding ? fielding->pitcher() : nullptr;
    // Leaves the bar as it was, shown or hidden, when a source object is missing; only failures
    // further down hide it.
    if (!awayTeam || !homeTeam || !screens::LiveInfo() || !board || !pitcher) return;
    // The single & is deliberate in effect: it evaluates both operands, so the home side is filled
    // even when the away side fails. With && it would keep stale values.
    const bool a = away.Set(awayTeam->teamInfo.get(), board->awayScore(), awayTeam->isMyTeam()) &
                   home.Set(homeTeam->teamInfo.get(), board->homeScore(), homeTeam->isMyTeam());
    const bool b = inningInfoUI.Set();
    UIUtil::SetText(pitcherInfoUI.text_PlayerName, pitcher->name());
    UIUtil::SetText(pitcherInfoUI.text_Position, std::string(engine::EnumName(pitcher->pitcherPos())));
    const bool c = SetPitchCount();
    std::shared_ptr<Match::Player> hitter = batting ? batting->curBatter() : nullptr;
    bool d = false;
    if (hitter && hitter->lineupData && hitter->playerBase) {
        // batter_idx counts from zero, so index 0 is shown as batter 1.
        UIUtil::SetText(text_BattingOrder, std::to_string(hitter->lineupData->batter_idx + 1));
        UIUtil::SetText(text_BatterName, hitter->name());
        d = true;
    }
    // The result is not used because this helper returns true in every case.
    runnerUI.Set();
    SetActive(a && b && c && d);
}

// Missing table rows are refused before anything is written, but the score is checked last. With a
// score of -1 the logo, colours and name are already replaced while the old score text remains, so
// the caller must not show the banner on false.
bool GameScoreUI::Team::Set(const Match::TeamInfo* team, int score) {
    const TeamGroupData* group = GroupOf(team);
    const TeamResourceData* resource = group ? TeamResourceTBL::GetDataByTeamGroupTID(group->teamGroupNo) : nullptr;
    const TeamColorData* main = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    const TeamColorData* sub = group ? TeamColorTBL::GetData(group->teamSubColorTID) : nullptr;
    if (!resource || !main || !sub) return false;
    UIUtil::SetRawImage(rawImage_Logo, Manage::Utility::GetTextureTeamMark256(resource->emblem_256));
    Paint(image_MainColor, main->color);
    Paint(image_SubColor, sub->color);
    UIUtil::SetText(text_TeamName, team->teamName);
    if (score < 0 || score > 999) return false;
    UIUtil::SetText(text_Score, std::to_string(score));
    return true;
}

void GameScoreUI::OnEnter(GameStateType state) {
    if (state != GameStateType::Score) return;
    Match::Team* awayTeam = Match::Instance::awayTeam();
    Match::Team* homeTeam = Match::Instance::homeTeam();
    Match::GameInfo* info = screens::LiveInfo();
    if (!screens::GameMgr() || !awayTeam || !homeTeam || !info) return;
    const int inning = info->inning();
    const Match::InningType half = info->inningType();
    // Inning 0 passes here, whereas the plate appearance bar requires at least 1.
    bool inningOk = inning >= 0 && half != Match::InningType::Max;
    if (inningOk) UIUtil::SetText(text_inning, half == Match::InningType::Top ? 8000026 : 8000028, inning);
    Match::GameScoreboard* board = Match::Instance::gameScore();
    // A missing scoreboard becomes -1, which Set rejects, so the banner stays hidden. Storing each
    // result first makes sure both sides are filled before they are combined.
    const bool awayOk = away.Set(awayTeam->teamInfo.get(), board ? board->awayScore() : -1);
    const bool homeOk = home.Set(homeTeam->teamInfo.get(), board ? board->homeScore() : -1);
    // During simulation the widgets are still filled, but the banner is not shown.
    SetActive(inningOk && awayOk && homeOk && !screens::IsSimulating());
}

void GameScoreUI::OnExit(GameStateType state) {
    if (state == GameStateType::Score) Hide();
}

// The club part and the numbers are independent. Without colour rows the runs, hits and errors are
// still written, and without a record the club is still painted; either gap returns false.
bool MatchResultUI::TeamRecord::Set(const Match::TeamInfo* team, const Match::BaseRecord* record, bool isUser) {
    const TeamGroupData* group = GroupOf(team);
    const TeamColorData* main = group ? TeamColorTBL::GetData(group->teamMainColorTID) : nullptr;
    const TeamColorData* sub = group ? TeamColorTBL::GetData(group->teamSubColorTID) : nullptr;
    bool ok = main && sub;
    if (ok) {
        UIUtil::SetActive(image_IsUser, isUser);
        Paint(image_TeamBG, main->color);
        UIUtil::SetText(text_TeamShortName, group->teamNameShortNo);
    }
    if (!record) return false;
    UIUtil::SetText(text_Run, std::to_string(record->runs));
    UIUtil::SetText(text_Hit, std::to_string(record->hits));
    UIUtil::SetText(text_Error, std::to_string(record->errors));
    return ok;
}

void MatchResultUI::Init() {
    UICanvasGroup::Init();
    Hide();
}

// Missing teams or scoreboard are passed down as null rather than ending the call early, so
// whatever is available gets written before the panel is hidden. Simulation is not consulted,
// unlike in the other two panels.
void MatchResultUI::OnEnter(GameStateType state) {
    if (state != GameStateType::GameEnd) return;
    Match::Team* awayTeam = Match::Instance::awayTeam();
    Match::Team* homeTeam = Match::Instance::homeTeam();
    Match::GameScoreboard* board = Match::Instance::gameScore();
    // The raw pointers are used only during the call; Set keeps neither of them.
    const bool a = record_Away.Set(awayTeam ? awayTeam->teamInfo.get() : nullptr,
                                   board ? board->awayRecord().get() : nullptr, awayTeam && awayTeam->isMyTeam());
    const bool h = record_Home.Set(homeTeam ? homeTeam->teamInfo.get() : nullptr,
                                   board ? board->homeRecord().get() : nullptr, homeTeam && homeTeam->isMyTeam());
    SetActive(a && h);
}

} // namespace Vark::Orv3::GamePlay
