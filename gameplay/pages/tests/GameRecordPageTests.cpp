// The record pages of a finished match: the play-by-play by inning and half, the selection's
// bounds, the live twin's inning count, the two record column tables and their rebuilds, and
// logs the pages must bound.
#include "gameplay/pages/GameHistoryUI.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/PlayerRecordUI.h"
#include "model/Utility.h"
#include "testing/MatchPagesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pages_test;
using Match::GameSituationType;
using Match::InningType;
using Vark::Orv3::GamePlay::GameHistoryUI;
using Vark::Orv3::GamePlay::GameRecordUI;
using Vark::Orv3::GamePlay::GameSituationUI;
using Vark::Orv3::GamePlay::PlayerRecordUI;
using Vark::Orv3::GamePlay::RecordColumns;
using Vark::Orv3::GamePlay::RecordType;

// Sets just the four fields that the record pages group, order and label entries by; the others
// keep what make_shared value-initialises.
std::shared_ptr<Match::GameSituationInfo> Entry(int sequence, int inning, InningType half, GameSituationType type) {
    auto info = std::make_shared<Match::GameSituationInfo>();
    info->sequence = sequence;
    info->inning = inning;
    info->inningType = half;
    info->situation = type;
    return info;
}

// Sequences per half: a log of innings 1 and 2 and the top of 3, out of order.
std::shared_ptr<Match::GameSituation> Log() {
    // Within a half the sequences are shuffled (3, 1, 2 in the top of the 1st, 9 before 8 in the
    // top of the 3rd), so a page that kept the log's own order would fail the sorted lists
    // expected below.
    auto log = std::make_shared<Match::GameSituation>();
    const struct {
        int sequence, inning;
        InningType half;
    } entries[] = {{3, 1, InningType::Top}, {1, 1, InningType::Top}, {2, 1, InningType::Top},
                   {5, 1, InningType::Bottom}, {4, 1, InningType::Bottom}, {6, 2, InningType::Top},
                   {7, 2, InningType::Bottom}, {9, 3, InningType::Top}, {8, 3, InningType::Top}};
    for (const auto& e : entries) log->lstInfo.push_back(Entry(e.sequence, e.inning, e.half, GameSituationType::GO));
    return log;
}

// Reduces a list to its sequence numbers in list order, so that one comparison checks both which
// entries are there and how they are sorted.
std::vector<int> Sequences(const Match::GameSituation::InfoList& list) {
    std::vector<int> out;
    for (const auto& info : list) out.push_back(info->sequence);
    return out;
}

class GameRecordPageTest : public MatchPagesTest {};

TEST_F(GameRecordPageTest, TheHistoryListsEachHalfInningsEntriesBySequence) {
    // Three away innings against two home innings: the scores end in the top of the 3rd, the same
    // half in which Log() stops.
    std::shared_ptr<Match::GameResult> result = Result({0, 0, 1}, {0, 0});
    result->gameSituation = Log();
    engine::Ref<GameRecordUI> record = Page<GameRecordUI>("GameRecordUI");
    record->Open(result.get(), result->awayTeamRecord, nullptr);
    engine::Ref<GameHistoryUI> history = record->gameHistoryUI();
    ASSERT_TRUE(history);
    // No tab has been selected yet, so this is the state Open itself must leave: history showing,
    // player records hidden.
    EXPECT_TRUE(history->isActive());
    EXPECT_FALSE(record->playerRecordUI()->isActive());
    // The 3rd inning counts as a row although only its top half was played.
    EXPECT_EQ(history->inningListView->Count(), 3);
    // operator[] would insert a missing inning, so it is used here only for innings that must
    // exist; the absent home list of the 3rd is looked up with count(), which inserts nothing.
    EXPECT_EQ(Sequences(history->dicAwayInfo[1]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Sequences(history->dicHomeInfo[1]), (std::vector<int>{4, 5}));
    EXPECT_EQ(Sequences(history->dicAwayInfo[3]), (std::vector<int>{8, 9}));
    // Ended in the top of the 3rd: that inning has no home list.
    EXPECT_EQ(history->dicHomeInfo.count(3), 0u);
    // Opening selects the 1st inning without a pick, and the two counts that follow are that
    // inning's three top and two bottom entries.
    EXPECT_EQ(history->SelectedInning(), 1);
    EXPECT_EQ(history->awaySituationListView->Count(), 3);
    EXPECT_EQ(history->homeSituationListView->Count(), 2);
    EXPECT_EQ(history->txt_Away->text,
              Manage::Utility::GetStringFormat(3000022, 1, Manage::Utility::GetString(1100031)));

    // The selection stays within the listed innings.
    const struct {
        // The picks run on one page and build on each other: 0 and 4 are refused and keep the 3
        // chosen before them, and -1 keeps the 2. Reordering the rows changes what the refused
        // ones must show.
        int inning, selected, away, home;
    } picks[] = {{3, 3, 2, 0}, {0, 3, 2, 0}, {4, 3, 2, 0}, {2, 2, 1, 1}, {-1, 2, 1, 1}};
    for (const auto& p : picks) {
        history->OnSelect_Inning(p.inning);
        EXPECT_EQ(history->SelectedInning(), p.selected) << p.inning;
        EXPECT_EQ(history->awaySituationListView->Count(), p.away) << p.inning;
        EXPECT_EQ(history->homeSituationListView->Count(), p.home) << p.inning;
    }
}

TEST_F(GameRecordPageTest, TheLiveTwinListsTheInningUnderWayAndOneMoreAfterACompleteInning) {
    const struct {
        const char* name;
        // The expected count is the last inning, plus one once its bottom half has an entry: the
        // top of the 3rd gives 3 rows, the bottom of the 3rd gives 4, the top of the 1st gives 1.
        int lastInning;
        bool bottomStarted;
        int count;
    } cases[] = {{"top of the 3rd", 3, false, 3}, {"bottom of the 3rd", 3, true, 4}, {"top of the 1st", 1, false, 1}};
    for (const auto& c : cases) {
        auto log = std::make_shared<Match::GameSituation>();
        int sequence = 0;
        for (int inning = 1; inning <= c.lastInning; ++inning) {
            log->lstInfo.push_back(Entry(++sequence, inning, InningType::Top, GameSituationType::SO));
            // Earlier innings always get both halves; only the last one depends on bottomStarted.
            // One entry is enough to mark a half as begun.
            if (inning < c.lastInning || c.bottomStarted)
                log->lstInfo.push_back(Entry(++sequence, inning, InningType::Bottom, GameSituationType::SO));
        }
        engine::Ref<GameSituationUI> live = Page<GameSituationUI>("GameSituationUI");
        live->Apply(log.get());
        EXPECT_EQ(live->inningListView->Count(), c.count) << c.name;
    }
    // A log reaching inning 300 is read to the most innings a log can number.
    auto longLog = std::make_shared<Match::GameSituation>();
    // 600 entries in all. Both halves of an inning share the sequence inning * 2, which does no
    // harm here because each half's list holds a single entry and has nothing to sort.
    for (int inning = 1; inning <= 300; ++inning)
        for (InningType half : {InningType::Top, InningType::Bottom})
            longLog->lstInfo.push_back(Entry(inning * 2, inning, half, GameSituationType::GO));
    engine::Ref<GameSituationUI> live = Page<GameSituationUI>("GameSituationUI");
    live->Apply(longLog.get());
    // Innings 1 to 254 are kept and the rest of the log is dropped. As the 254th is complete, one
    // more row follows it, which makes the 255 below.
    EXPECT_EQ(live->dicAwayInfo.size(), 254u);
    EXPECT_EQ(live->inningListView->Count(), 255);
    // Without a log the page hides itself instead of showing empty lists.
    live->Apply(nullptr);
    EXPECT_FALSE(live->isActive());
}

TEST_F(GameRecordPageTest, AHistoryBeyondTheLoggedInningsIsBoundedAndLogged) {
    // The counts below are exact, so messages logged by earlier tests must not be among them.
    engine::Log::Clear();
    std::shared_ptr<Match::GameResult> result = Result({0, 0, 1}, {0, 0});
    result->gameSituation = Log();
    // Set far past the log's three innings on purpose: the row count must follow the finish
    // inning, cut to 254, and not how far the log reaches.
    result->finishInning = 300;
    engine::Ref<GameHistoryUI> history = Page<GameRecordUI>("GameRecordUI")->gameHistoryUI();
    history->Apply(result.get());
    EXPECT_EQ(history->inningListView->Count(), 254);
    EXPECT_EQ(LogCount("[GameHistoryUI] finish inning 300 is outside 1 to 254"), 1);
    // With the log gone the page must leave its lists empty and say so once; the out-of-range
    // finish inning is still set.
    result->gameSituation.reset();
    engine::Ref<GameHistoryUI> empty = Page<GameRecordUI>("GameRecordUI")->gameHistoryUI();
    empty->Apply(result.get());
    EXPECT_TRUE(empty->dicAwayInfo.empty());
    EXPECT_EQ(LogCount("[GameHistoryUI] the result has no situation log"), 1);
}

TEST_F(GameRecordPageTest, TheRecordTabsBuildTheirColumnsOnlyWhenTheTypeChanges) {
    // The 7 is the seed of the played match; the expected row counts are read from its records, so
    // no number here depends on how it went.
    std::shared_ptr<Match::GameResult> result = FinishedResult(7);
    engine::Ref<GameRecordUI> record = Page<GameRecordUI>("GameRecordUI");
    std::shared_ptr<Match::TeamInfo> myTeam = gm->awayTeam->teamInfo;
    record->Open(result.get(), result->awayTeamRecord, myTeam);
    engine::Ref<PlayerRecordUI> players = record->playerRecordUI();

    // The order matters after the loop: it ends on the pitcher tab, and the checks on unchanged
    // columns start from there.
    for (RecordType type : {RecordType::Batter, RecordType::Pitcher}) {
        SCOPED_TRACE(engine::EnumName(type));
        if (type == RecordType::Batter)
            record->OnSelected_BatterRecord(true);
        else
            record->OnSelected_PitcherRecord(true);
        EXPECT_TRUE(players->isActive());
        EXPECT_FALSE(record->gameHistoryUI()->isActive());
        EXPECT_EQ(players->recordType(), type);
        const auto& columns = RecordColumns(type);
        // records is indexed by the column table, so the page needs at least as many header texts
        // as the longer of the two tables.
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(players->records[i]->text, Manage::Utility::GetString(columns[i].header)) << i;
        // The rows come from the team record handed to Open, here the away side's.
        const size_t count = type == RecordType::Batter ? result->awayTeamRecord->batterRecords.size()
                                                         : result->awayTeamRecord->pitcherRecords.size();
        EXPECT_EQ(players->listView->Count(), static_cast<int>(count));
        // The first unit string belongs to the batter table alone and must go away again when the
        // pitcher tab follows.
        EXPECT_EQ(players->unitStringUI->strings()[0].txtStrings->gameObject()->ActiveSelf(), type == RecordType::Batter);
    }
    // The same tab again, or the history and back: the columns stay as they are.
    players->records[0]->text = "kept";
    // The marker text just written stands in for a header: any rebuild would overwrite it, so
    // finding it again at the end proves that neither the repeated tab nor the trip through the
    // history rebuilt the columns.
    record->OnSelected_PitcherRecord(true);
    record->OnSelected_GameSituation(true);
    EXPECT_TRUE(record->gameHistoryUI()->isActive());
    record->OnSelected_PitcherRecord(true);
    EXPECT_EQ(players->records[0]->text, "kept");
    // After a clear the first refresh rebuilds them.
    players->Clear();
    // Max means that no table is built, so the next Refresh sees a change of type even when it
    // asks for the pitchers again.
    EXPECT_EQ(players->recordType(), RecordType::Max);
    players->Refresh(RecordType::Pitcher);
    EXPECT_EQ(players->records[0]->text, Manage::Utility::GetString(1110040));
}

TEST_F(GameRecordPageTest, ClosingThePageDropsWhatItShowed) {
    std::shared_ptr<Match::GameResult> result = Result({0, 1}, {0, 0});
    result->gameSituation = Log();
    engine::Ref<GameRecordUI> record = Page<GameRecordUI>("GameRecordUI");
    record->Open(result.get(), result->awayTeamRecord, nullptr);
    // Without this check the released members below would also pass on a page that had never taken
    // the log.
    ASSERT_TRUE(record->gameSituation);
    record->OnBack();
    EXPECT_FALSE(record->isActive());
    EXPECT_FALSE(record->gameSituation);
    EXPECT_FALSE(record->myTeamRecord);
    EXPECT_TRUE(record->gameHistoryUI()->dicAwayInfo.empty());
    // The selection survives the clear: the next opening keeps inning 1 and refreshes.
    record->Open(result.get(), result->awayTeamRecord, nullptr);
    // A kept selection could be mistaken for one that needs no refresh. The three entries counted
    // next show that the lists, emptied by the close, were filled again.
    EXPECT_EQ(record->gameHistoryUI()->SelectedInning(), 1);
    EXPECT_EQ(record->gameHistoryUI()->awaySituationListView->Count(), 3);
}

} // namespace
