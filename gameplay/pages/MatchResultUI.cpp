/*
 * Turns the result of a finished match into the texts, marks and bars of the page. The entry
 * points store the result in gameResult, build a Side for both clubs and hand them to Fill, which
 * decides the outcome. Fill counts the situation log once per side and uses those counts twice,
 * for a champion tie and for the bars. The helpers that read gameResult do so without a null
 * check, so they may run only after an entry point has stored a result.
 */
#include "gameplay/pages/MatchResultUI.h"

#include "app/AppSound.h"
#include "app/Config.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"

#include <array>

namespace {

using Match::GameSituationType;
using Match::InningType;

// The highest inning a log entry may name (the longest match the log can hold).
constexpr int kLogInningLimit = 254;

// Keeps entries out of Count that it would credit wrongly. A half of Max, for example, equals
// neither side's batting half, so a strikeout in it would count for the pitchers of both sides.
bool IsValidEntry(const Match::GameSituationInfo& info) {
    // The range is tested on the plain int, because a value outside the enum can still be held by
    // the enum type.
    const int type = static_cast<int>(info.situation);
    if (type >= 0 && type < static_cast<int>(GameSituationType::Max) && info.inning >= 1 &&
        info.inning <= kLogInningLimit && info.inningType != InningType::Max)
        return true;
    // Count goes over the same log for both sides, so a bad entry comes here twice. ErrorOnce
    // keeps one line per text, and the sequence, inning and type in the text tell entries apart.
    engine::Log::ErrorOnce(engine::Format("[MatchResultUI] situation entry {0} skipped: inning {1}, type {2}",
                                          info.sequence, info.inning, type));
    return false;
}

std::string Runs(const Match::ScoreInfo& innings, int inning) {
    return std::to_string(innings.GetInningScore(inning));
}

} // namespace

MatchResultUI::SideCounts MatchResultUI::Count(const Match::GameSituation* log, bool away) {
    SideCounts counts;
    if (!log) return counts;
    const InningType batting = away ? InningType::Top : InningType::Bottom;
    for (const auto& info : log->lstInfo) {
        if (!info || !IsValidEntry(*info)) continue;
        // When this is false the side was pitching. Only SO uses that case: a strikeout in a top
        // half adds to struckOut for away and to strikeOuts for home.
        const bool bats = info->inningType == batting;
        switch (info->situation) {
        case GameSituationType::HR:
            if (bats) ++counts.homeRuns;
            // A home run is also a hit: one HIT and one HR in its halves give a side hits 2 and
            // homeRuns 1. Without the fall through, both the hits bar and the tie-break on hits
            // would miss it.
            [[fallthrough]];
        case GameSituationType::HIT:
        case GameSituationType::HIT_2B:
        case GameSituationType::HIT_3B:
            if (bats) ++counts.hits;
            break;
        case GameSituationType::SB: counts.steals += bats ? 1 : 0; break;
        case GameSituationType::SO: ++(bats ? counts.struckOut : counts.strikeOuts); break;
        case GameSituationType::GDP: counts.doublePlays += bats ? 1 : 0; break;
        case GameSituationType::E: counts.errors += bats ? 1 : 0; break;
        default: break;
        }
    }
    return counts;
}

// A count decides only when those before it are equal, so the order of the lines is the rule
// itself. The last comparison is turned round because fewer is better: with home runs and hits
// equal, 2 batters struck out beat 3.
bool MatchResultUI::AwayWinsTie(const SideCounts& away, const SideCounts& home) {
    if (away.homeRuns != home.homeRuns) return away.homeRuns > home.homeRuns;
    if (away.hits != home.hits) return away.hits > home.hits;
    if (away.struckOut != home.struckOut) return away.struckOut < home.struckOut;
    return true;
}

// Picks one of five texts by the number of holds and the presence of a save, or an empty string
// when there is neither. On the winning line, holds {1001, 1002} with save 1003 give text 920145
// with the name of 1001, the number 1 for the other holder, and the name of 1003.
std::string MatchResultUI::HoldSaveText(bool win, int32_t saveID, const std::vector<int32_t>& holds) {
    using Manage::Utility;
    // A saveID passed with win false has no effect, and an id of 0 or less means no save.
    const bool save = win && saveID > 0;
    const std::string saver = save ? Utility::GetPlayerNameText(saveID) : std::string();
    if (holds.size() >= 2) {
        const std::string first = Utility::GetPlayerNameText(holds.front());
        const int more = static_cast<int>(holds.size()) - 1;
        return save ? Utility::GetStringFormat(920145, first, more, saver) : Utility::GetStringFormat(920146, first, more);
    }
    if (holds.size() == 1) {
        const std::string holder = Utility::GetPlayerNameText(holds.front());
        return save ? Utility::GetStringFormat(920147, holder, saver) : Utility::GetStringFormat(920148, holder);
    }
    return save ? Utility::GetStringFormat(920149, saver) : std::string();
}

void MatchResultUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
}

void MatchResultUI::Clear() {
    Remove(static_cast<int>(UIType::ResultRecord));
    UIManager::Clear();
}

void MatchResultUI::SetResult(const Match::DataManager& dataMgr) {
    auto name = [&](std::shared_ptr<Match::TeamInfo> info) { return info ? info->teamName : std::string(); };
    std::shared_ptr<Match::GameResult> result;
    // The page holds a GameResult object of its own, so it does not rely on the manager keeping
    // its one.
    if (dataMgr.gameResult) result = std::make_shared<Match::GameResult>(*dataMgr.gameResult);
    SetResult(result, name(dataMgr.teamMgr ? dataMgr.teamMgr->awayTeam() : nullptr),
              name(dataMgr.teamMgr ? dataMgr.teamMgr->homeTeam() : nullptr));
}

void MatchResultUI::SetResult(std::shared_ptr<Match::GameResult> result, const std::string& awayName,
                              const std::string& homeName) {
    gameResult = std::move(result);
    if (!gameResult) return;
    const int user = UserInfo::Inst().accountID();
    // The user's side is found by account id in the team record, while the name comes from the
    // caller. A side without a record is not the user's and has club id 0.
    auto side = [&](const std::shared_ptr<TeamRecord>& record, const std::string& name) {
        return Side{record && record->userID == user, record ? record->teamTID : 0, name};
    };
    Fill(side(gameResult->awayTeamRecord, awayName), side(gameResult->homeTeamRecord, homeName), false);
}

// Takes club, name and user flag from the team manager instead of the team records. Without a team
// manager the new result is stored, but the widgets keep what they showed.
void MatchResultUI::SetResultChamp(const Match::DataManager& dataMgr) {
    gameResult = dataMgr.gameResult ? std::make_shared<Match::GameResult>(*dataMgr.gameResult) : nullptr;
    if (!gameResult || !dataMgr.teamMgr) return;
    auto side = [](const std::shared_ptr<Match::TeamInfo>& info) {
        return info ? Side{info->isUserTeam(), info->teamTID, info->teamName} : Side{};
    };
    Fill(side(dataMgr.teamMgr->awayTeam()), side(dataMgr.teamMgr->homeTeam()), true);
}

void MatchResultUI::Fill(const Side& away, const Side& home, bool champ) {
    // The page is filled all the same; ApplyLineScore then writes "-" in the cells of both sides.
    if (!gameResult->gameScore) engine::Log::Error("[MatchResultUI] the result has no scoreboard");
    ApplySide(away, true);
    ApplySide(home, false);
    const SideCounts awayCounts = Count(gameResult->gameSituation.get(), true);
    const SideCounts homeCounts = Count(gameResult->gameSituation.get(), false);
    const int awayRuns = gameResult->awayScore();
    const int homeRuns = gameResult->homeScore();
    const int user = UserInfo::Inst().accountID();
    ResultState state = ResultState::Draw;
    bool awayWon = awayRuns > homeRuns;
    if (awayRuns != homeRuns) {
        // The outcome is told from the user's place. A watcher's id does not match the loser's, so
        // a watcher gets Win.
        state = gameResult->loseUserID() == user ? ResultState::Lose : ResultState::Win;
    } else if (champ) {
        awayWon = AwayWinsTie(awayCounts, homeCounts);
        // With equal runs the loser is the side that lost the tie-break, so its user flag is read
        // in place of loseUserID.
        const bool userLost = awayWon ? home.isUser : away.isUser;
        state = userLost ? ResultState::Lose : ResultState::Win;
    }
    // A champion tie shows no pitchers' lines of a draw but names no holds either.
    ApplyPitchers(state, awayWon);
    // Has to follow ApplyPitchers, which writes the same two texts with the holds in them and
    // would undo this if it ran later.
    if (champ && awayRuns == homeRuns) {
        UIUtil::SetText(text_HoldSave_Win, HoldSaveText(true, gameResult->savePitcherTID, {}));
        UIUtil::SetText(text_HoldSave_Lose, HoldSaveText(false, 0, {}));
    }
    ApplyLineScore();
    ApplyGraphs(awayCounts, homeCounts);
    UIUtil::SetText(text_AwayRuns, std::to_string(awayRuns));
    UIUtil::SetText(text_HomeRuns, std::to_string(homeRuns));
}

void MatchResultUI::ApplySide(const Side& side, bool away) {
    for (const auto& mark : away ? go_MY_A : go_MY_H) UIUtil::SetActive(mark, side.isUser);
    for (const auto& team : away ? unit_TeamA : unit_TeamH)
        if (team) team->Apply(Unit::TeamUnit::Build(side.teamTID));
    UIUtil::SetText(away ? text_UserName_A : text_UserName_H, side.name);
    const engine::Ref<engine::Image>& tag = away ? image_AwayMyTeam : image_HomeMyTeam;
    // The atlas is fetched for the user's side alone and also switches the tag, so the tag is off
    // for the other side and when no atlas is found.
    engine::Ref<engine::SpriteAtlas> atlas = side.isUser ? UIUtil::GetAtlas("QuickMatch") : engine::Ref<engine::SpriteAtlas>();
    if (atlas) UIUtil::SetImage(tag, atlas, "S_TAG_002", false);
    UIUtil::SetActive(tag, static_cast<bool>(atlas));
}

void MatchResultUI::ApplyPitchers(ResultState state, bool awayWon) {
    UIUtil::SetActive(image_Win, state == ResultState::Win);
    UIUtil::SetActive(image_Lose, state == ResultState::Lose);
    UIUtil::SetActive(image_Draw, state == ResultState::Draw);
    std::vector<int32_t> winHolds;
    std::vector<int32_t> loseHolds;
    // A draw does not read awayWon, and both hold lists stay empty.
    if (state == ResultState::Draw) {
        UIUtil::SetText(text_PitcherW, "-");
        UIUtil::SetText(text_PitcherL, "-");
    } else {
        UIUtil::SetText(text_PitcherW, Manage::Utility::GetPlayerNameText(gameResult->winPitcherTID));
        UIUtil::SetText(text_PitcherL, Manage::Utility::GetPlayerNameText(gameResult->losePitcherTID));
        // The state says how the user fared, not which club won, so awayWon picks the side. If the
        // user is home and loses, the Lose mark shows while the winning line still names the away
        // side's holds.
        const auto& winner = awayWon ? gameResult->awayTeamRecord : gameResult->homeTeamRecord;
        const auto& loser = awayWon ? gameResult->homeTeamRecord : gameResult->awayTeamRecord;
        // Each line names the holds of its own side: the save and the holds of the winners
        // belong to one line.
        if (winner) winHolds = winner->GatherHoldPitcherIDs();
        if (loser) loseHolds = loser->GatherHoldPitcherIDs();
    }
    UIUtil::SetText(text_HoldSave_Win, HoldSaveText(true, gameResult->savePitcherTID, winHolds));
    UIUtil::SetText(text_HoldSave_Lose, HoldSaveText(false, 0, loseHolds));
}

void MatchResultUI::ApplyLineScore() {
    const Match::GameScoreboard* board = gameResult->gameScore.get();
    for (int n = 1; n <= Config::gameMaxInning; ++n) {
        const size_t cell = static_cast<size_t>(n - 1);
        std::string away = "-";
        std::string home = "-";
        if (board) {
            const int current = board->inning();
            if (current >= n) away = Runs(board->awayInningScore(), n);
            // Away bats first, so home's cell needs the bottom half to have been reached. A match
            // that stopped in the top of the 9th shows away's runs in cell 8 and "-" for home
            // there, then "-" for both from cell 9 on.
            if (n < current || (n == current && board->inningType() == InningType::Bottom))
                home = Runs(board->homeInningScore(), n);
        }
        // The text lists may be shorter than gameMaxInning, so both are checked separately.
        if (cell < text_AwayScore.size()) UIUtil::SetText(text_AwayScore[cell], away);
        if (cell < text_HomeScore.size()) UIUtil::SetText(text_HomeScore[cell], home);
    }
    // The line score may have been scrolled before this fill, so it goes back to its first page.
    if (scrollSnap) scrollSnap->ChangePage(0);
}

void MatchResultUI::ApplyGraphs(const SideCounts& away, const SideCounts& home) {
    auto bar = [this](const engine::Ref<BarGraph>& graph, int value) {
        // In the default range of -2 to 30, a count of 0 lies 2 of 32 units above the lower end.
        if (graph) graph->SetValue(graphMin, graphMax, static_cast<float>(value));
    };
    bar(graph_Hits_A, away.hits);
    bar(graph_Homeruns_A, away.homeRuns);
    bar(graph_Steals_A, away.steals);
    bar(graph_StrikeOut_A, away.strikeOuts);
    bar(graph_DoublePlay_A, away.doublePlays);
    bar(graph_Errors_A, away.errors);
    bar(graph_Hits_H, home.hits);
    bar(graph_Homeruns_H, home.homeRuns);
    bar(graph_Steals_H, home.steals);
    bar(graph_StrikeOut_H, home.strikeOuts);
    bar(graph_DoublePlay_H, home.doublePlays);
    bar(graph_Errors_H, home.errors);
}

void MatchResultUI::OnClickSNS() {
    AppSound::PlayUISound(UIEffectSound::Ok);
    MessageBoxUI::Open(MsgType::Ok, 900200);
}

void MatchResultUI::OnClickOpenAwayRecordUI() { AppSound::PlayUISound(UIEffectSound::Ok); }

void MatchResultUI::OnClickOpenHomeRecordUI() { AppSound::PlayUISound(UIEffectSound::Ok); }
