// The stadium's scoreboard: the line score by inning with its blanks and the half being played,
// the totals, the lamps, the line-ups and the batter's panel, after whole matches too.
#include "engine/core/Object.h"
#include "match/live/BaseRecord.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/records/GameRecorder.h"
#include "presentation/StadiumDisplay.h"
#include "scenes/card/CardUtility.h"
#include "testing/RecordSums.h"
#include "testing/SimulatedGameFixture.h"
#include "ui/UITemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Boards are built under one holder object for the running match. A board copies the match's state
// when it enters a game state, so the tests change the match first and then call OnEnter.
class StadiumDisplayTest : public match_test::SimulatedGameTest {
protected:
    void SetUp() override {
        SimulatedGameTest::SetUp();
        // The templates have to be registered before Board() asks for one by name.
        RegisterStadiumDisplayTemplates();
        holder = engine::Object::Create("stadium");
    }
    void TearDown() override {
        // Takes every board a test built down with it, before the match fixture goes.
        engine::Object::Destroy(holder);
        SimulatedGameTest::TearDown();
    }
    // Builds a new board at every call; callers check the result before using it.
    engine::Ref<StadiumDisplay> Board() {
        return UIBase::MakeUI<StadiumDisplay>(holder, UIResc("Stadium", "Display_Harborview"));
    }
    static std::string Cell(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : "<none>"; }
    // A lamp is lit when its object is active; a missing lamp counts as unlit.
    static bool Lit(const engine::Ref<engine::Image>& lamp) { return lamp && lamp->gameObject()->ActiveSelf(); }

    engine::Ref<engine::Object> holder;
};

TEST_F(StadiumDisplayTest, TheLineScoreShowsTheInningsPlayedAndMarksTheHalfAtBat) {
    StartGame(3, 4, 11);
    Match::GameScoreboard& board = *info().gameScore;
    // Runs 1, 0 in the first; 2, 3 in the second; then the top of the third with 1 so far.
    const int runs[][2] = {{1, 0}, {2, 3}};
    // ChangeInning moves on by half an inning, so two calls for each pair lead from the top of the
    // first to the top of the third.
    for (const auto& inning : runs) {
        info().AddScore(inning[0], Match::InningType::Top);
        info().ChangeInning();
        info().AddScore(inning[1], Match::InningType::Bottom);
        info().ChangeInning();
    }
    info().AddScore(1, Match::InningType::Top);
    ASSERT_EQ(board.inning(), 3);
    engine::Ref<StadiumDisplay> display = Board();
    ASSERT_TRUE(display);
    display->OnEnter(Match::GameStateType::TurnEnd);
    ASSERT_TRUE(display->isActive());
    struct Column {
        int inning;
        const char* top;
        const char* bottom;
        bool topRed;
    };
    // A half that was played without a run shows "0", as the bottom of the first does, while one
    // not yet begun is blank, as the bottom of the third. Only the half at bat is in the attack
    // colour. Inning 12 checks the last column.
    const Column columns[] = {{1, "1", "0", false}, {2, "2", "3", false}, {3, "1", "", true},
                              {4, "", "", false},   {12, "", "", false}};
    const auto& cells = display->inningScoreUI.scoreUI;
    ASSERT_EQ(cells.size(), 12u);
    for (const Column& c : columns) {
        // Innings count from 1 and the cells from 0.
        const StadiumDisplay::ScoreUI& cell = cells[static_cast<size_t>(c.inning - 1)];
        EXPECT_EQ(Cell(cell.text_Contents), std::to_string(c.inning));
        EXPECT_EQ(Cell(cell.text_Top), c.top) << c.inning;
        EXPECT_EQ(Cell(cell.text_Bottom), c.bottom) << c.inning;
        // The comparison itself is compared with topRed, so the line also fails when a half that
        // isn't at bat has the attack colour.
        EXPECT_EQ(cell.text_Top->color == StadiumDisplay::color_Atk, c.topRed) << c.inning;
        EXPECT_EQ(cell.text_Bottom->color, StadiumDisplay::color_Def) << c.inning;
    }
    EXPECT_TRUE(Lit(display->inningScoreUI.image_TopSelect));
    EXPECT_FALSE(Lit(display->inningScoreUI.image_BottomSelect));
    // The totals include the unfinished inning: 1 + 2 + 1 = 4 for the top, 0 + 3 = 3 for the
    // bottom.
    EXPECT_EQ(Cell(display->rhebUI.r.text_Top), "4");
    EXPECT_EQ(Cell(display->rhebUI.r.text_Bottom), "3");
    EXPECT_EQ(display->rhebUI.r.text_Top->color, StadiumDisplay::color_Yellow);
}

TEST_F(StadiumDisplayTest, LampsLightByTheCount) {
    StartGame(3, 4, 11);
    engine::Ref<StadiumDisplay> display = Board();
    ASSERT_TRUE(display);
    struct Count {
        int balls, strikes, outs;
    };
    // The order matters: zeros after 3, 2, 2 prove that lamps go out again. The last set is beyond
    // any count in play and must light every lamp without running past the row.
    for (const Count c : {Count{2, 1, 0}, Count{3, 2, 2}, Count{0, 0, 0}, Count{7, 9, 4}}) {
        info().ballCount = c.balls;
        info().strikeCount = c.strikes;
        info().outCount = c.outs;
        display->OnEnter(Match::GameStateType::TurnEnd);
        const StadiumDisplay::CountUI& lamps = display->countUI;
        // Lamps fill from the first: with two balls, lamps 0 and 1 are lit and the rest are dark.
        for (size_t i = 0; i < lamps.image_Ball.size(); ++i) EXPECT_EQ(Lit(lamps.image_Ball[i]), static_cast<int>(i) < c.balls);
        for (size_t i = 0; i < lamps.image_Strike.size(); ++i)
            EXPECT_EQ(Lit(lamps.image_Strike[i]), static_cast<int>(i) < c.strikes);
        for (size_t i = 0; i < lamps.image_Out.size(); ++i) EXPECT_EQ(Lit(lamps.image_Out[i]), static_cast<int>(i) < c.outs);
    }
}

TEST_F(StadiumDisplayTest, TheBatterPanelComesWithEachBatterAndGoesAtTheInningsEnd) {
    StartGame(3, 4, 11);
    engine::Ref<StadiumDisplay> display = Board();
    ASSERT_TRUE(display);
    // Judged by the object that carries the name, as the panel's parts are switched and not the
    // whole board.
    const auto shown = [&] { return display->batterUI.text_name->gameObject()->ActiveSelf(); };
    // The first state sets the board up but has no batter to show yet.
    display->OnEnter(Match::GameStateType::StartWait);
    EXPECT_TRUE(display->isInit);
    EXPECT_FALSE(shown());
    display->OnEnter(Match::GameStateType::BatterAdmission);
    EXPECT_TRUE(shown());
    // The match is in the top half, so the batter is the away team's.
    const Match::Player& batter = *gm->awayTeam->curBatter();
    EXPECT_EQ(Cell(display->batterUI.text_name), batter.name());
    // The away line-up marks its batter, the home one its pitcher.
    const size_t slot = static_cast<size_t>(gm->awayTeam->curBattingOrder);
    EXPECT_EQ(Cell(display->awayRosterUI.players[slot].text_PlayerName), batter.name());
    EXPECT_TRUE(Lit(display->awayRosterUI.players[slot].image_Select));
    // While its team bats, the away pitcher's row is not marked; the home side is the other way
    // round.
    EXPECT_FALSE(Lit(display->awayRosterUI.players.back().image_Select));
    EXPECT_TRUE(Lit(display->homeRosterUI.players.back().image_Select));
    EXPECT_EQ(Cell(display->homeRosterUI.players.back().text_PlayerName), gm->homeTeam->pitcher()->name());
    EXPECT_EQ(Cell(display->homeRosterUI.players.back().text_Position), "");
    display->OnEnter(Match::GameStateType::ChangeInning);
    EXPECT_FALSE(shown());
    // Without its batter the board cannot be filled and hides.
    display->OnEnter(Match::GameStateType::BatterAdmission);
    // No batter stands at place 40, so the lookup has nothing to give and the whole board goes,
    // not just the panel.
    gm->awayTeam->curBattingOrder = 40;
    display->OnEnter(Match::GameStateType::TurnEnd);
    EXPECT_FALSE(display->isActive());
}

TEST_F(StadiumDisplayTest, TheBatterPanelShowsEachBattersOwnPhoto) {
    StartGame(3, 4, 11);
    engine::Ref<StadiumDisplay> display = Board();
    ASSERT_TRUE(display);
    ASSERT_TRUE(display->batterUI.rawImage_PlayerPhoto);
    display->OnEnter(Match::GameStateType::StartWait);
    // Through the order, back to its first batter, then the other side.
    for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
        // The board takes its batter from the side at bat, so the home team's photos can be seen
        // only in a bottom half.
        if (team == gm->homeTeam.get()) gm->gameInfo->SetInningType(Match::InningType::Bottom);
        // Going back to 0 after 2 shows that the photo is replaced each time and not only when a
        // batter is new; the repeated 0 shows that it stays for the same batter.
        for (int order : {0, 1, 2, 0, 0}) {
            SCOPED_TRACE(order);
            team->curBattingOrder = order;
            display->OnEnter(Match::GameStateType::BatterAdmission);
            const Match::Player& batter = *team->curBatter();
            // Checked first and fatally: with another batter on the panel the photo comparison
            // would mean nothing.
            ASSERT_EQ(Cell(display->batterUI.text_name), batter.name());
            EXPECT_EQ(display->batterUI.rawImage_PlayerPhoto->texture,
                      Card::Utility::GetPlayerPhoto(batter.playerBase.get(), false));
        }
    }
}

// After whole matches the line score and the totals are the box score's.
TEST_F(StadiumDisplayTest, AfterAWholeMatchTheBoardIsTheBoxScore) {
    using BType = BatterRecord::Type;
    // Different seeds give different matches, so the checks don't hang on one course of play.
    for (const uint64_t seed : {3u, 17u, 29u}) {
        SCOPED_TRACE(seed);
        StartGame(3, 4, seed);
        PlayGame();
        engine::Ref<StadiumDisplay> display = Board();
        ASSERT_TRUE(display);
        display->OnEnter(Match::GameStateType::TurnEnd);
        ASSERT_TRUE(display->isActive());
        const Match::GameScoreboard& board = *info().gameScore;
        const Match::GameRecorder& rec = *gm->gameRecorder;
        // The board has 12 columns, so in a longer match the later innings are left out of the
        // comparison.
        const int innings = std::min(board.inning(), 12);
        for (int k = 1; k <= innings; ++k) {
            const StadiumDisplay::ScoreUI& cell = display->inningScoreUI.scoreUI[static_cast<size_t>(k - 1)];
            EXPECT_EQ(Cell(cell.text_Top), std::to_string(board.GetInningScore(k, true))) << k;
            // A match can end without the last bottom half. If the ninth is the last inning and
            // the type is still Top, its bottom cell must be blank and not "0".
            const bool unplayed = k == board.inning() && board.inningType() == Match::InningType::Top;
            EXPECT_EQ(Cell(cell.text_Bottom), unplayed ? "" : std::to_string(board.GetInningScore(k, false))) << k;
        }
        struct Side {
            const Match::TeamRecorder& team;
            bool away;
        };
        // The same checks run for both sides; away picks the top cell of each total, home the
        // bottom one.
        for (const Side& side : {Side{*rec.awayTeam, true}, Side{*rec.homeTeam, false}}) {
            auto value = [&](const StadiumDisplay::ScoreUI& s) { return Cell(side.away ? s.text_Top : s.text_Bottom); };
            const auto& rheb = display->rhebUI;
            EXPECT_EQ(value(rheb.r), std::to_string(match_test::Sum(side.team, BType::Runs)));
            // Hits are not stored as one number: singles, doubles, triples and home runs are added
            // up from the batters' records.
            EXPECT_EQ(value(rheb.h), std::to_string(match_test::Sum(side.team, BType::Hit1) + match_test::Sum(side.team, BType::Hit2) +
                                                    match_test::Sum(side.team, BType::Hit3) +
                                                    match_test::Sum(side.team, BType::Homerun)));
            EXPECT_EQ(value(rheb.b), std::to_string(match_test::Sum(side.team, BType::Balls) +
                                                    match_test::Sum(side.team, BType::BallD)));
            // Errors come from the scoreboard's own line for the team and not from the batters'
            // sums.
            const Match::BaseRecord& line = side.away ? *board.awayRecord() : *board.homeRecord();
            EXPECT_EQ(value(rheb.e), std::to_string(line.errors));
        }
        // The holder lives on through the loop, so each seed's board is removed before the next
        // match starts.
        engine::Object::Destroy(display->gameObject());
    }
}

} // namespace
