// The full result page: the tie-break of a match that must have a winner, the hold and save
// lines, the line-score cells and the comparison counts from the situation log.
#include "gameplay/pages/MatchResultUI.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamManager.h"
#include "model/PitcherRecord.h"
#include "model/Utility.h"
#include "testing/ClubTeamInfo.h"
#include "testing/MatchPagesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pages_test;
using Match::GameSituationType;
using Match::InningType;
using Counts = MatchResultUI::SideCounts;

// The sequence keeps its default, so in the log text two skipped entries differ only by inning and
// type.
std::shared_ptr<Match::GameSituationInfo> Play(int inning, InningType half, GameSituationType type) {
    auto info = std::make_shared<Match::GameSituationInfo>();
    info->inning = inning;
    info->inningType = half;
    info->situation = type;
    return info;
}

// Adds match data for the champion path, which reads teams from a manager, and a check of the
// result marks.
class FinalResultPanelTest : public MatchPagesTest {
protected:
    // The match data of a result between clubs A (the user's, away) and B.
    std::unique_ptr<Match::DataManager> Data(std::shared_ptr<Match::GameResult> result) {
        auto data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch);
        EXPECT_TRUE(data->Initialize());
        // The mine flag matters here: SetResultChamp asks the team whether it is the user's and
        // does not compare account ids.
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = kUser, .mine = true}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = kOther}));
        *data->gameResult = *result;
        return data;
    }
    // Reads the mark's own active flag, the one that the page switches, whatever the state of its
    // parents.
    bool Shown(const engine::Ref<engine::Image>& mark) const { return mark->gameObject()->ActiveSelf(); }
};

// The cases set later counts against earlier ones to prove the order. In the first, home leads by
// 9 hits to 3 and has 0 batters struck out to 9, yet away wins by 2 home runs to 1.
TEST(FinalResultTieBreakTest, MoreHomeRunsThenMoreHitsThenFewerStrikeoutsWinTheAwaySideOtherwise) {
    const struct {
        const char* name;
        Counts away, home;
        bool awayWins;
    } cases[] = {
        {"home runs", {.hits = 3, .homeRuns = 2, .struckOut = 9}, {.hits = 9, .homeRuns = 1, .struckOut = 0}, true},
        {"home runs, home", {.homeRuns = 0}, {.homeRuns = 1}, false},
        {"hits", {.hits = 7, .homeRuns = 1}, {.hits = 6, .homeRuns = 1}, true},
        {"hits, home", {.hits = 5}, {.hits = 6}, false},
        {"more batters struck out", {.hits = 5, .struckOut = 4}, {.hits = 5, .struckOut = 3}, false},
        {"fewer batters struck out", {.hits = 5, .struckOut = 2}, {.hits = 5, .struckOut = 3}, true},
        {"pitchers' strikeouts do not count", {.strikeOuts = 9}, {.strikeOuts = 0}, true},
        {"all equal", {.hits = 5, .homeRuns = 1, .struckOut = 3}, {.hits = 5, .homeRuns = 1, .struckOut = 3}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchResultUI::AwayWinsTie(c.away, c.home), c.awayWins) << c.name;
}

// The log mixes both halves so that a play credited to the wrong side changes a count. The two
// strikeouts in the bottom half must appear as away's strikeOuts and as home's struckOut.
TEST(FinalResultTieBreakTest, EachSideCountsItsBattingInItsHalvesAndItsPitchersStrikeoutsInTheOther) {
    Match::GameSituation log;
    const struct {
        InningType half;
        GameSituationType type;
    } plays[] = {{InningType::Top, GameSituationType::HIT},    {InningType::Top, GameSituationType::HR},
                 {InningType::Top, GameSituationType::SB},     {InningType::Top, GameSituationType::SO},
                 {InningType::Bottom, GameSituationType::SO},  {InningType::Bottom, GameSituationType::SO},
                 {InningType::Bottom, GameSituationType::GDP}, {InningType::Bottom, GameSituationType::E},
                 {InningType::Bottom, GameSituationType::HIT_3B}};
    for (const auto& p : plays) log.lstInfo.push_back(Play(1, p.half, p.type));
    // Entries the log cannot hold are skipped.
    log.lstInfo.push_back(Play(300, InningType::Top, GameSituationType::HR));
    // 77 has to stay outside the range of GameSituationType, or this entry would no longer be
    // skipped.
    log.lstInfo.push_back(Play(2, InningType::Top, static_cast<GameSituationType>(77)));
    // Drops earlier lines, so that the count at the end covers just the two calls below.
    engine::Log::Clear();
    const Counts away = MatchResultUI::Count(&log, true);
    const Counts home = MatchResultUI::Count(&log, false);
    // The single and the home run of the top half; the home run in inning 300 is not added.
    EXPECT_EQ(away.hits, 2);
    EXPECT_EQ(away.homeRuns, 1);
    EXPECT_EQ(away.steals, 1);
    EXPECT_EQ(away.strikeOuts, 2);
    EXPECT_EQ(away.struckOut, 1);
    EXPECT_EQ(home.strikeOuts, 1);
    EXPECT_EQ(home.struckOut, 2);
    EXPECT_EQ(home.hits, 1);
    EXPECT_EQ(home.doublePlays, 1);
    EXPECT_EQ(home.errors, 1);
    // Two bad entries are met by two Count calls, four times in all, but a repeated text is logged
    // once.
    EXPECT_EQ(LogCount("[MatchResultUI] situation entry"), 2);
}

// The user is away in all cases, so the user wins exactly when AwayWinsTie is true. In the third
// case home has 1 batter struck out and away 0, which gives the match to away.
TEST_F(FinalResultPanelTest, AChampionResultOfEqualRunsGoesToTheTieBreakWinnerAndNeverShowsADraw) {
    const struct {
        const char* name;
        std::vector<std::pair<InningType, GameSituationType>> plays;
        bool userWins;
    } cases[] = {
        {"the user's side hit more home runs", {{InningType::Top, GameSituationType::HR}}, true},
        {"the other side hit more", {{InningType::Bottom, GameSituationType::HIT}}, false},
        {"the other side's batters struck out more",
         {{InningType::Bottom, GameSituationType::SO}}, true},
        {"all equal: the away side", {}, true},
    };
    for (const auto& c : cases) {
        // One run each, scored in different innings, so the totals are equal and the tie-break has
        // to decide.
        std::shared_ptr<Match::GameResult> result = Result({1, 0}, {0, 1});
        for (const auto& p : c.plays) result->gameSituation->lstInfo.push_back(Play(1, p.first, p.second));
        engine::Ref<MatchResultUI> page = Page<MatchResultUI>("FinalResultUI");
        // The manager is a temporary that is gone after this statement; the checks below read what
        // the page has already written to its widgets.
        page->SetResultChamp(*Data(result));
        EXPECT_EQ(Shown(page->image_Win), c.userWins) << c.name;
        EXPECT_EQ(Shown(page->image_Lose), !c.userWins) << c.name;
        EXPECT_FALSE(Shown(page->image_Draw)) << c.name;
        // A champion tie passes no holds, and the losing line never names a save.
        EXPECT_EQ(page->text_HoldSave_Lose->text, "") << c.name;
    }
}

TEST_F(FinalResultPanelTest, ADrawShowsNoPitchersAndTheLineScoreStopsWhereTheMatchDid) {
    // Nine away innings against eight home innings, with 1 run each: a draw that stopped before
    // home batted in the 9th.
    std::shared_ptr<Match::GameResult> result = Result({0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1});
    engine::Ref<MatchResultUI> page = Page<MatchResultUI>("FinalResultUI");
    page->SetResult(result, "Away owner", "Home owner");
    EXPECT_TRUE(Shown(page->image_Draw));
    EXPECT_EQ(page->text_PitcherW->text, "-");
    EXPECT_EQ(page->text_PitcherL->text, "-");
    // Empty because this result has neither holds nor a save.
    EXPECT_EQ(page->text_HoldSave_Win->text, "");
    EXPECT_EQ(page->text_UserName_A->text, "Away owner");
    // SetResult finds the user by the account id in the away record, so only the away marks are
    // on.
    EXPECT_TRUE(page->go_MY_A[0]->ActiveSelf());
    EXPECT_FALSE(page->go_MY_H[0]->ActiveSelf());
    // Ended after the top of the 9th: home's 9th and every later cell read "-".
    EXPECT_EQ(page->text_AwayScore[8]->text, "1");
    EXPECT_EQ(page->text_HomeScore[7]->text, "1");
    // Cell 8 is the 9th inning, since cells count from 0. Home's dashes start there, one cell
    // earlier than away's.
    for (size_t cell = 8; cell < 12; ++cell) EXPECT_EQ(page->text_HomeScore[cell]->text, "-") << cell;
    for (size_t cell = 9; cell < 12; ++cell) EXPECT_EQ(page->text_AwayScore[cell]->text, "-") << cell;
    EXPECT_EQ(page->text_AwayRuns->text, "1");

    // Watched (the user on neither side): a win whenever the runs differ.
    std::shared_ptr<Match::GameResult> watched = Result({2}, {0}, 7, 8);
    // The owners are 7 and 8, neither of them the user. The same page is filled again, so the Win
    // mark has to replace the Draw mark of the first fill.
    page->SetResult(watched, "", "");
    EXPECT_TRUE(Shown(page->image_Win));
}

// Both winners are tried, because a page that always took away's holds for the winning line would
// pass with an away win alone.
TEST_F(FinalResultPanelTest, TheWinningLineNamesTheWinnersHoldsWithTheirSave) {
    const int winnersHold = 1001, losersHold = 1002, save = 1003;
    const auto name = [](int id) { return Manage::Utility::GetPlayerNameText(id); };
    for (bool awayWins : {true, false}) {
        std::shared_ptr<Match::GameResult> result = awayWins ? Result({2}, {1}) : Result({1}, {2});
        const auto& winner = awayWins ? result->awayTeamRecord : result->homeTeamRecord;
        const auto& loser = awayWins ? result->homeTeamRecord : result->awayTeamRecord;
        // Both sides get one hold with different ids, so swapped lines would show the wrong name.
        winner->MakePitcherRecord(1, winnersHold, winner->teamTID)->SetRecord(PitcherRecord::Type::Hold, 1);
        loser->MakePitcherRecord(2, losersHold, loser->teamTID)->SetRecord(PitcherRecord::Type::Hold, 1);
        result->savePitcherTID = save;
        engine::Ref<MatchResultUI> page = Page<MatchResultUI>("FinalResultUI");
        page->SetResult(result, "", "");
        // The expected text is built with the same lookups as the page's, so the test fixes the
        // text id and its arguments, not the wording.
        EXPECT_EQ(page->text_HoldSave_Win->text, Manage::Utility::GetStringFormat(920147, name(winnersHold), name(save)))
            << awayWins;
        // The save belongs to the winners, so the losing line uses the text for a hold alone.
        EXPECT_EQ(page->text_HoldSave_Lose->text, Manage::Utility::GetStringFormat(920148, name(losersHold))) << awayWins;
    }
}

// Covers the five texts and the empty line. The cases with win false still pass a save id, to show
// that it is ignored there.
TEST_F(FinalResultPanelTest, TheHoldAndSaveLineNamesTheHoldsAndTheSave) {
    const int a = 1001, b = 1002, save = 1003;
    const auto name = [](int id) { return Manage::Utility::GetPlayerNameText(id); };
    const struct {
        bool win;
        int saveID;
        std::vector<int32_t> holds;
        std::string text;
    } cases[] = {
        {true, save, {a, b}, Manage::Utility::GetStringFormat(920145, name(a), 1, name(save))},
        {false, save, {a, b}, Manage::Utility::GetStringFormat(920146, name(a), 1)},
        {true, save, {a}, Manage::Utility::GetStringFormat(920147, name(a), name(save))},
        {true, 0, {a}, Manage::Utility::GetStringFormat(920148, name(a))},
        {true, save, {}, Manage::Utility::GetStringFormat(920149, name(save))},
        {false, save, {}, ""},
    };
    // A failure prints the number of holds, which narrows down the case but does not tell apart
    // those with equal numbers.
    for (const auto& c : cases) EXPECT_EQ(MatchResultUI::HoldSaveText(c.win, c.saveID, c.holds), c.text) << c.holds.size();
}

} // namespace
