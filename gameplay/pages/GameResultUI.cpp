/*
 * Turns a match result into the page shown after the match. Apply checks the team records, writes
 * the outcome and both sides, then leaves the line score to Apply_ScoreBoard and the four player
 * cards to ApplyCards. The line score goes through lstScore, which the row builder bound in Init
 * reads whenever the list asks for a row. Apply_ScoreBoard appends to lstScore and Clear empties
 * it, so Clear belongs between two results.
 */
#include "gameplay/pages/GameResultUI.h"

#include "app/Config.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "gameplay/pages/PageList.h"
#include "match/records/GameResult.h"
#include "model/PlayerFactory.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/TeamListTBL.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <string>

namespace Vark::Orv3::GamePlay {

namespace {

// Negative means an empty cell, so -1 gives "-" while a scoreless inning still gives "0".
std::string Cell(int value) { return value < 0 ? std::string("-") : std::to_string(value); }

int SignedInUser() { return UserInfo::Inst().accountID(); }

} // namespace

void ScoreListItem::UpdateItem(int inning, int away, int home) {
    UIUtil::SetText(txt_Inning, Cell(inning));
    UIUtil::SetText(txt_ScoreAway, Cell(away));
    UIUtil::SetText(txt_ScoreHome, Cell(home));
}

void GameResultUI::Init() {
    UIBase::Init();
    UIUtil::SetText(txt_mvpPlayer, 3000026);
    UIUtil::SetText(txt_WinPitcher, 1110001);
    UIUtil::SetText(txt_LosePitcher, 1110002);
    UIUtil::SetText(txt_SavePitcher, 1110003);
    UIUtil::SetText(txt_Next, 1100033);
    UIUtil::SetText(txt_History, 1100034);
    UIUtil::SetText(txt_myTeamAway, 3000001);
    UIUtil::SetText(txt_myTeamHome, 3000001);
    BindRows<ScoreListItem>(scoreListView, [this](int k, ScoreListItem& row) {
        // The list asks by index, and an index outside lstScore leaves the row as it is.
        if (k < 0 || k >= static_cast<int>(lstScore.size())) return;
        const InningScore& score = lstScore[static_cast<size_t>(k)];
        row.UpdateItem(score.inning, score.scoreAway, score.scoreHome);
    });
}

void GameResultUI::Clear() {
    // Emptied before the refresh, so the list and the vector agree on zero rows.
    lstScore.clear();
    RefreshRows(scoreListView, 0);
    UIBase::Clear();
}

void GameResultUI::Apply(const Match::GameResult* result) {
    if (!result || !result->awayTeamRecord || !result->homeTeamRecord) {
        engine::Log::Error("[GameResultUI] the result has no team records");
        return;
    }
    const int user = SignedInUser();
    const int away = result->awayScore();
    const int home = result->homeScore();
    // Equal scores are a draw whatever winUserID holds. Otherwise the text depends on whether the
    // winner is the signed-in user, so any other winner reads as a loss.
    if (away == home)
        UIUtil::SetText(txt_GameResult, 1100037);
    else
        UIUtil::SetText(txt_GameResult, result->winUserID() == user ? 1100035 : 1100036);

    auto side = [](TeamInfo& team, int teamTID, int score) {
        engine::Ref<engine::Sprite> emblem = Manage::Utility::GetSpriteTeamMark64(teamTID);
        if (!emblem) return;
        if (team.img_TeamLogo) team.img_TeamLogo->sprite = emblem;
        if (score >= 0) UIUtil::SetText(team.txt_Score, std::to_string(score));
    };
    side(teamAway, result->awayTeamRecord->teamTID, away);
    side(teamHome, result->homeTeamRecord->teamTID, home);
    UIUtil::SetActive(myTeamAway, result->awayTeamRecord->userID == user);
    UIUtil::SetActive(myTeamHome, result->homeTeamRecord->userID == user);

    // A missing scoreboard costs only the line score; the cards below are still filled.
    if (result->gameScore)
        Apply_ScoreBoard(*result);
    else
        engine::Log::Error("[GameResultUI] the result has no scoreboard");
    ApplyCards(*result);
}

void GameResultUI::Apply_ScoreBoard(const Match::GameResult& result) {
    // gameScore and both team records are dereferenced unchecked, so a direct caller must make the
    // same tests as Apply.
    const Match::GameScoreboard& board = *result.gameScore;
    const int awayTID = result.awayTeamRecord->teamTID;
    const int homeTID = result.homeTeamRecord->teamTID;
    // A record names its club or one of the club's team rows.
    auto shortName = [](int teamID) {
        const auto* row = TeamListTBL::GetDicData(false).Find(teamID);
        return Manage::Utility::GetTeamName(row ? (*row)->teamGroupTID : teamID, UnitEnum::Length::Short);
    };
    const std::string awayName = shortName(awayTID);
    const std::string homeName = shortName(homeTID);
    // Both names are written or neither, so the board does not mix a new club with an old one.
    if (!awayName.empty() && !homeName.empty()) {
        UIUtil::SetText(scoreBoard.txt_Away, awayName);
        UIUtil::SetText(scoreBoard.txt_Home, homeName);
    }

    // A finish inning the scoreboard cannot hold would list rows of innings never played.
    const int limit = std::max(board.inningLimit(), Config::gameMaxInning);
    int finish = result.finishInning;
    if (finish < 1 || finish > limit) {
        engine::Log::Error(engine::Format("[GameResultUI] finish inning {0} is outside 1 to {1}", finish, limit));
        // The log above shows the value as it came. With a limit of 12, a finish of 15 becomes 12
        // and a finish of -3 becomes 0, which lists blank rows only.
        finish = std::clamp(finish, 0, limit);
    }
    const bool endedInTop = result.finishInningType == Match::InningType::Top;
    // The board has at least nine rows: a finish of 7 gives 9 rows with the last two blank, and a
    // finish of 11 gives 11.
    const int rows = finish < 10 ? 9 : finish;
    for (int i = 1; i <= rows; ++i) {
        if (i > finish) {
            lstScore.emplace_back(-1, -1, -1);
            continue;
        }
        // When the match ended in the top half, the home side did not bat in the last inning. A
        // finish in the top of the 9th therefore shows "-" for home in row 9, not 0.
        const int homeRuns = i == finish && endedInTop ? -1 : board.GetInningScore(i, Match::InningType::Bottom);
        lstScore.emplace_back(i, board.GetInningScore(i, Match::InningType::Top), homeRuns);
    }
    // Comes after the loop because the rows are built from lstScore.
    RefreshRows(scoreListView, static_cast<int>(lstScore.size()));

    const Match::BaseRecord* awayLine = board.awayRecord().get();
    const Match::BaseRecord* homeLine = board.homeRecord().get();
    if (!awayLine || !homeLine) return;
    // The Record value is the index into recordUIs, so the enum's order must match the order of
    // the widgets in that array.
    auto total = [this](Record which, int a, int h) { scoreBoard.recordUIs[static_cast<size_t>(which)].Apply(a, h); };
    total(Record::Run, awayLine->runs, homeLine->runs);
    total(Record::Hit, awayLine->hits, homeLine->hits);
    total(Record::Error, awayLine->errors, homeLine->errors);
    total(Record::Balls, awayLine->balls, homeLine->balls);
}

void GameResultUI::ApplyCards(const Match::GameResult& result) {
    // All four widgets are needed: if one is not bound, no card is touched.
    if (!mvpPlayer || !winPitcher || !savePitcher || !losePitcher) return;
    auto card = [](const engine::Ref<Unit::UnitCardUI>& widget, int cardTID) {
        // A card id of 0 means nobody holds the title, as in a match without a save, and hides the
        // widget.
        widget->SetActive(cardTID != 0);
        if (cardTID != 0) widget->Apply(PlayerFactory::BuildNewCard(cardTID));
    };
    card(mvpPlayer, result.mvpPlayerTID);
    card(winPitcher, result.winPitcherTID);
    card(savePitcher, result.savePitcherTID);
    card(losePitcher, result.losePitcherTID);
}

} // namespace Vark::Orv3::GamePlay
