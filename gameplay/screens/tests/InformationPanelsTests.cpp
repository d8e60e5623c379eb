// The match's information bar, score banner and end-of-match line, and the hit-result overlay:
// shown by state, their marks and colours, and the rows or values that keep them hidden.
#include "engine/core/Enum.h"
#include "gameplay/screens/GameInformationUI.h"
#include "gameplay/screens/MatchHitResultUI.h"
#include "match/live/GameScoreboard.h"
#include "match/loading/DataManager.h"
#include "model/PitcherRecord.h"
#include "model/Utility.h"
#include "tables/ContentsColorTBL.h"
#include "testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Match::GameStateType;
using Match::InningType;
using Match::TurnResult;
using namespace Vark::Orv3::GamePlay;

// Each test fetches a panel by name, writes the live match data through info(), board() or the
// teams, then calls OnEnter or reports a turn result and looks the widget up by name. The data
// must be written before the call, because the call is what makes a panel read it.
class InformationPanels : public screens_test::ScreensMatch {
protected:
    Match::GameScoreboard& board() const { return *Match::Instance::gameScore(); }
};

TEST_F(InformationPanels, InformationBarByStateAndHalf) {
    engine::Ref<GameInformationUI> bar = Panel<GameInformationUI>("GameInformationUI");
    ASSERT_TRUE(bar);
    for (GameStateType state : engine::EnumValues<GameStateType>()) {
        // Hiding first means a state that leaves the bar alone reads as hidden, instead of
        // inheriting what the previous state showed.
        bar->Hide();
        bar->OnEnter(state);
        // ThrowEnd changes only the pitch count, so the bar stays as it was (hidden here).
        EXPECT_EQ(Shown("GameInformationUI"), GameInformationUI::ShownIn(state)) << engine::EnumName(state);
    }
    for (InningType half : {InningType::Top, InningType::Bottom}) {
        info().SetInningType(half);
        bar->OnEnter(GameStateType::Ready2Hit);
        const bool bottom = half == InningType::Bottom;
        const engine::Vector3 turn = bar->inningInfoUI.image_InningType->transform()->localEulerAngles();
        // One image serves both halves, turned half a circle for the bottom one. The absolute
        // value accepts -180 as well as 180, and the tolerance absorbs rounding in the angle
        // conversion.
        EXPECT_NEAR(std::fabs(turn.z), bottom ? 180.0f : 0.0f, 0.01f);
        EXPECT_EQ(bar->inningInfoUI.image_InningType->color, ContentsColorTBL::GetColor(bottom ? 20010 : 20009));
        EXPECT_TRUE(Shown("image_User"));
    }
    // The pitch count after a pitch, the rest left as it was.
    bar->inningInfoUI.text_Inning->text = "kept";
    defense().pitcher()->pitchCount = 17;
    bar->OnEnter(GameStateType::ThrowEnd);
    EXPECT_EQ(bar->pitcherInfoUI.text_ThrCount->text, "17");
    // The marker survives only if ThrowEnd writes the pitch count and nothing else.
    EXPECT_EQ(bar->inningInfoUI.text_Inning->text, "kept");
    // The simulator plays: hidden in every state.
    info().isSimulator = true;
    // The bar is still up from the last half entered above, so this entry has to take it down, not
    // merely refrain from showing it.
    bar->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(Shown("GameInformationUI"));
    // Empty bases take the empty colour.
    EXPECT_EQ(bar->runnerUI.image_Base_F->color, ContentsColorTBL::GetColor(20007));
}

TEST_F(InformationPanels, InformationBarHiddenForACountOutOfRange) {
    engine::Ref<GameInformationUI> bar = Panel<GameInformationUI>("GameInformationUI");
    ASSERT_TRUE(bar);
    struct Case {
        int balls, strikes, outs;
        bool shown;
    };
    // Each rejected row puts one field out of range and leaves the other two at 0, so a failure
    // points at a single check. A 3-2 count with 2 outs must show. Values in between, such as 4
    // balls or 3 outs, are not pinned here.
    const Case cases[] = {{3, 2, 2, true}, {5, 0, 0, false}, {0, 4, 0, false}, {0, 0, 4, false}, {-1, 0, 0, false}};
    for (const Case& c : cases) {
        info().ballCount = c.balls;
        info().strikeCount = c.strikes;
        info().outCount = c.outs;
        // There is no Hide between rows: the first row puts the bar up, so the 5-ball row also
        // proves that a bad count takes down a bar already showing.
        bar->OnEnter(GameStateType::Ready2Hit);
        EXPECT_EQ(Shown("GameInformationUI"), c.shown) << c.balls << "-" << c.strikes << " " << c.outs;
    }
}

TEST_F(InformationPanels, ScoreBannerHiddenForAScoreOfAThousand) {
    engine::Ref<GameScoreUI> banner = Panel<GameScoreUI>("GameScoreUI");
    ASSERT_TRUE(banner);
    struct Case {
        int away, home;
        bool simulating, shown;
    };
    // 999 is accepted and 1000 refused. The last row has an ordinary 2-1 score, so only the
    // simulator can be what hides it.
    const Case cases[] = {{3, 999, false, true}, {1000, 0, false, false}, {2, 1, true, false}};
    for (const Case& c : cases) {
        board().awayRecord()->SetRuns(c.away);
        board().homeRecord()->SetRuns(c.home);
        info().isSimulator = c.simulating;
        banner->OnEnter(GameStateType::Score);
        EXPECT_EQ(Shown("GameScoreUI"), c.shown) << c.away << " " << c.home;
        banner->OnExit(GameStateType::Score);
        EXPECT_FALSE(Shown("GameScoreUI"));
    }
    board().awayRecord()->SetRuns(4);
    banner->OnEnter(GameStateType::Score);
    // isSimulator is still true from the last row, so this checks that the texts are filled in
    // even when the simulator is playing.
    EXPECT_EQ(banner->away.text_Score->text, "4");
    EXPECT_EQ(banner->text_inning->text, Manage::Utility::GetStringFormat(8000026, info().inning()));
}

TEST_F(InformationPanels, EndLineShowsTheScoreboardAndNeedsBothColours) {
    engine::Ref<MatchResultUI> line = Panel<MatchResultUI>("MatchResultUI");
    ASSERT_TRUE(line);
    EXPECT_FALSE(Shown("MatchResultUI"));
    board().awayRecord()->SetRuns(5);
    board().awayRecord()->SetHits(9);
    board().awayRecord()->SetErrors(1);
    line->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(Shown("MatchResultUI"));
    line->OnEnter(GameStateType::GameEnd);
    EXPECT_TRUE(Shown("MatchResultUI"));
    // The three texts are joined, not added: 5 runs, 9 hits and 1 error give "591". The digits
    // differ, so two swapped fields would fail.
    EXPECT_EQ(line->record_Away.text_Run->text.value() + line->record_Away.text_Hit->text.value() +
                  line->record_Away.text_Error->text.value(),
              "591");
    // A club whose group has no row keeps the line hidden.
    line->Hide();
    // Only the home club loses its row. The away club keeps its own, so one missing colour is
    // enough to hide the whole line.
    gm->homeTeam->teamInfo->teamGroupTID = 0;
    line->OnEnter(GameStateType::GameEnd);
    EXPECT_FALSE(Shown("MatchResultUI"));
}

TEST_F(InformationPanels, HitResultItemsAndTheirRecordLines) {
    engine::Ref<MatchHitResultUI> overlay = Panel<MatchHitResultUI>("MatchHitResultUI");
    ASSERT_TRUE(overlay);
    overlay->OnEnter(GameStateType::Ready2Hit);
    const std::shared_ptr<Match::Player> pitcher = defense().pitcher();
    const std::shared_ptr<Match::Player> batter = attack().curBatter();
    pitcher->pitcherRec()->SetRecord(PitcherRecord::Type::PStrikeOut, 6);
    struct Case {
        TurnResult result;
        Match::Player* player;
        const char* item;  // none: every item hidden
        bool recordShown;
    };
    // The user's side bats: a strike-out it suffers hides the record line; home runs in the
    // basic match hide it too.
    const Case cases[] = {{TurnResult::StrikeOut, pitcher.get(), "item_StrikeOut", false},
                          {TurnResult::Grandslam, batter.get(), "item_Grandslam", false},
                          {TurnResult::Out, batter.get(), nullptr, false}};
    data->gameMode = Match::GameMode::BasicMatch;
    for (const Case& c : cases) {
        ui().OnTurnResult(c.result, c.player);
        // All four items are checked for each result, so an item left over from the previous
        // result fails too. c.item is tested before the comparison because comparing a std::string
        // with a null pointer is undefined.
        for (const char* item : {"item_StrikeOut", "item_SoloHomerun", "item_Grandslam", "item_NicePlay"})
            EXPECT_EQ(Shown(item), c.item && std::string(item) == c.item) << engine::EnumName(c.result) << " " << item;
        if (c.item) {
            EXPECT_EQ(Line("go_Record").empty(), !c.recordShown) << engine::EnumName(c.result);
        }
    }
    // The record was set to 6 and the text says 7: the strike-out being shown is counted as well.
    EXPECT_EQ(MatchHitResultUI::GetRecord(pitcher.get(), TurnResult::StrikeOut), Manage::Utility::GetStringFormat(910059, 7));
    // The user's pitcher strikes a batter out: the record line shows.
    info().SetInningType(InningType::Bottom);
    // The pitcher is asked for again because the half has changed. The earlier pointer still names
    // the man who fielded in the top half, on the other side.
    ui().OnTurnResult(TurnResult::StrikeOut, defense().pitcher().get());
    EXPECT_TRUE(Shown("item_StrikeOut"));
    EXPECT_FALSE(Line("go_Record").empty());
    // A new batter's turn hides the last result.
    overlay->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(Shown("item_StrikeOut"));
    // Max stands for no result here, so the overlay forgets the result as well as hiding its item.
    EXPECT_EQ(overlay->currResult, TurnResult::Max);
}

} // namespace
