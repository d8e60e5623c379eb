// The ranking battle's lobby on the real scene: the play press and its checks in order, the play
// button's cost and resume state, the time line by status with its refresh every second, the
// streak bonus and the next win's points; the ranking list (numbering, the user's own row once at
// the server's rank, the highlight, the no-event view, a tap asking for that user's team), and bad
// event information (timers out of range, no entries, 10,000 entries, the own entry listed again).
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/tests/WireBytes.h"
#include "scenes/RankingBattle/RankingBattleInfoUI.h"
#include "scenes/RankingBattle/RankingBattleRankingUI.h"
#include "scenes/tests/RankingBattleFixture.h"
#include "tables/RankingBattleGameResultPointTBL.h"
#include "tables/RankingBattleStreakWinBonusTBL.h"
#include "ui/MessageBoxUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using codec_test::Bytes;
using UIType = RankingBattleSceneUI::UIType;

// One listed user of the info answer.
struct Listed {
    // The two fields that differ between listed users. InfoAnswer fills in the rest of an entry
    // itself, and its name comes from the account, so account 9001 is listed as "User9001".
    int account;
    int points;
};

// The info answer (result 0): the event's timers, play type 1, the user's own points and the
// server's rank for him, the listed users, no rewards.
Bytes InfoAnswer(int ownPoints, int ownRank, const std::vector<Listed>& listed, int remain = 86400, int match = 3600,
                 int grace = 7200, int reward = 9000) {
    // The reader takes these fields by position, so their order and widths must match what
    // OnRecv_A_RANKING_BATTLE_INFO reads. A field added, dropped or resized here shifts every
    // value after it. The i32(1) and i32(3) after the result are the event and the season, the
    // same as in MatchingEvent.
    Bytes b;
    b.u8(0).i32(1).i32(3).i32(remain).i32(match).i32(grace).i32(reward).u8(1).i32(0).i32(ownRank).i32(ownPoints);
    b.i32(0).u8(0).i32(RankingBattleMainUI::kTicketTID).i32(1).i32(5);
    // The entry count is a single byte, so one answer can list at most 255 users. The test with
    // 10,000 entries therefore fills the manager directly.
    b.u8(static_cast<int>(listed.size()));
    for (const Listed& l : listed) b.i32(l.account).u8(1).u8(1).i32(1).text("User" + std::to_string(l.account)).i32(l.points);
    b.u8(0).u8(0).u8(0);
    return b;
}

// The helpers look the running scene up at each call instead of keeping references, because the
// tests open the scene several times and a kept reference would still point at the earlier scene's
// parts. While no scene is running they return null.
class RankingBattleLobbyTest : public ranking_test::RankingBattleFixture {
protected:
    static engine::Ref<RankingBattleMainUI> Lobby() { return SceneUI() ? SceneUI()->mainUI : nullptr; }
    static engine::Ref<RankingBattleInfoUI> Info() { return Lobby() ? Lobby()->infoUI : nullptr; }
    static engine::Ref<RankingBattleRankingUI> List() { return Lobby() ? Lobby()->rankingUI : nullptr; }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : "<none>"; }
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
    // Takes components and asks the object they sit on. A plain engine::Object goes to the
    // overload above, since a non-template function wins on an equal match. In both, null counts
    // as not shown, so a false result alone does not prove that the part exists.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject()->ActiveSelf();
    }
    static std::string S(int id) { return Manage::Utility::GetString(id); }
    // The info answer read as the global handler reads it.
    static void ReadInfo(const Bytes& body) {
        // The body goes straight to the handler, with no connection or send queue involved. The
        // event manager is filled by the time this returns, before a scene needs to be open.
        Net::PacketRead reader(7312, body.out);
        Net::GProtocol::OnRecv_A_RANKING_BATTLE_INFO(reader);
    }
    // The rows of the list view shown now, top to bottom: rank text, points text, highlight.
    static std::vector<std::string> Rows() {
        // A row reads like "2 300 *" for rank 2, 300 points, highlighted. The loop ends at the
        // first index without a visible row, so in a long list the result is shorter than Count().
        // It is empty when the list isn't there.
        std::vector<std::string> rows;
        engine::Ref<RankingBattleRankingUI> list = List();
        if (!list || !list->scrollview_Rank) return rows;
        for (int i = 0; i < list->scrollview_Rank->Count(); ++i) {
            engine::Ref<engine::Object> row = list->scrollview_Rank->VisibleRow(i);
            if (!row) break;
            engine::Ref<RankingBattleRankingItem> item = row->GetComponent<RankingBattleRankingItem>();
            rows.push_back(Text(item->text_Ranking) + " " + Text(item->text_RankingPoint) +
                           (item->img_SelectBG->gameObject()->ActiveSelf() ? " *" : ""));
        }
        return rows;
    }
};

// Each case changes the event only after the scene is open, so the press has to judge the event as
// it is at that moment, not as it was when the page was drawn. The expected values cover the
// requests sent, the messages shown and whether the waiting page is up.
TEST_F(RankingBattleLobbyTest, ThePlayPressChecksTicketsThenTheStatusThenAsks) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<uint16_t> sent;
        std::vector<std::string> shown;
        bool waiting;
    };
    const auto tickets = [](int cost, int owned) {
        // The inner lambda captures by value because it runs later, from the case loop, when the
        // parameters of the outer call no longer exist.
        return [=] { event().SetTicketInfo(RankingBattleMainUI::kTicketTID, cost, owned); };
    };
    // Having exactly enough tickets passes: 1 owned against a cost of 2 is refused, while 0 owned
    // against a cost of 0 sends request 7301. Missing ticket information is refused like too few
    // tickets.
    const Case cases[] = {
        {"cost 2, owned 1", tickets(2, 1), {}, {"Toast 3000152"}, false},
        {"cost 0, owned 0", tickets(0, 0), {7301}, {}, true},
        {"no ticket information yet", [] { event().ticketInfo.reset(); }, {}, {"Toast 3000152"}, false},
        {"resume with too few tickets",
         [] {
             // Resuming does not skip the ticket check: with 2 owned against a cost of 3 the press
             // gives the same toast as a new match.
             event().SetContinue(1);
             event().SetTicketInfo(RankingBattleMainUI::kTicketTID, 3, 2);
         },
         {}, {"Toast 3000152"}, false},
        {"grace period", [] { event().SetMatchTime(0); }, {}, {"Toast 3000153"}, false},
        {"reward period",
         [] {
             // The status is moved on by setting timers to zero in order: match time alone gives
             // the grace period, match and grace time the reward period, and all three the end of
             // the event.
             event().SetMatchTime(0);
             event().SetGracePeriodTime(0);
         },
         {}, {"Box 3000156 no close"}, false},
        {"event over",
         [] {
             event().SetMatchTime(0);
             event().SetGracePeriodTime(0);
             event().SetRewardTime(0);
         },
         {}, {"Box 3000156 no close"}, false},
        {"too few tickets come first, in the grace period too",
         [] {
             // Both refusals apply here, 0 tickets against a cost of 1 and the grace period. Only
             // the ticket toast 3000152 is expected, not 3000153, which fixes the order of the
             // checks.
             event().SetMatchTime(0);
             event().SetTicketInfo(RankingBattleMainUI::kTicketTID, 1, 0);
         },
         {}, {"Toast 3000152"}, false},
        {"users over the network", [] { event().SetPlayType(2); }, {7305}, {}, true},
        {"an unknown play type asks nothing, the page shows", [] { event().SetPlayType(3); }, {}, {}, true},
    };
    for (const Case& c : cases) {
        // The event manager is shared by all cases, so it is rebuilt before each one. OpenRanking
        // then empties the send queue and the recorded screen calls, so what is compared below
        // comes from the press alone.
        MatchingEvent();
        OpenRanking();
        c.arrange();
        Lobby()->OnClickPlay();
        EXPECT_EQ(Requests(), c.sent) << c.what;
        EXPECT_EQ(ScreenCalls::All(), c.shown) << c.what;
        EXPECT_EQ(SceneUI()->isWaiting(), c.waiting) << c.what;
        // The waiting page and any open box are closed so that they don't carry over into the next
        // case.
        SceneUI()->InActive_WaitingUI();
        if (MessageBoxUI::main && MessageBoxUI::main->isActive()) MessageBoxUI::main->OnOk();
    }
    // The event-over box's Ok opens the main menu.
    MatchingEvent();
    OpenRanking();
    event().SetMatchTime(0);
    event().SetGracePeriodTime(0);
    Lobby()->OnClickPlay();
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    EXPECT_EQ(Scene(), "RankingBattleScene");
    MessageBoxUI::main->OnOk();
    // The scene change takes frames to complete. The check before Ok shows that the box alone does
    // not leave the ranking battle.
    engine::Engine::RunFrames(4);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

TEST_F(RankingBattleLobbyTest, ThePlayButtonShowsTheCostOrTheResume) {
    for (uint8_t resume : {0, 1}) {
        MatchingEvent();
        // The event's ticket, the shipped ticket item: its icon on the button.
        event().SetTicketInfo(701, 2, 9);
        // Set before the scene opens, since the button's text and icon are checked as the opening
        // leaves them, with no press or further refresh.
        event().SetContinue(resume);
        // Cleared before opening so that the lines searched below come from this round only. An
        // "[TBL] ItemTBL" line among them would mean that the ticket's item lookup was reported in
        // the log.
        engine::Log::Clear();
        OpenRanking();
        // The resume value is cast to int in the message because a uint8_t would be printed as a
        // character.
        EXPECT_EQ(Text(Lobby()->text_Play), S(resume ? 3000138 : 3000111)) << int(resume);
        EXPECT_EQ(Text(Lobby()->text_TicketCount), "-2");
        ASSERT_TRUE(Lobby()->img_Ticket->sprite);
        EXPECT_EQ(Lobby()->img_Ticket->sprite->Name(), "Item_L_701");
        for (const std::string& line : engine::Log::Lines())
            EXPECT_EQ(line.find("[TBL] ItemTBL"), std::string::npos) << line;
        // A resumed match shows no cost: the icon and the count are hidden, though the count's
        // text is still set to "-2", as checked above for both rounds.
        EXPECT_EQ(Shown(Lobby()->img_Ticket), !resume);
        EXPECT_EQ(Shown(Lobby()->text_TicketCount), !resume);
        EXPECT_TRUE(Shown(Lobby()->button_Play));
        EXPECT_FALSE(Shown(Lobby()->button_WatchVideo));
    }
}

TEST_F(RankingBattleLobbyTest, TheTimeLineFollowsTheStatus) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int label;
        // A function and not a fixed string, because the countdown moves while the scene opens.
        // The expected text is taken from the event at the moment of comparison.
        std::function<std::string()> remain;
    };
    const Case cases[] = {
        {"matching", [] {}, 3000104, [] { return event().remainMatchTimeToString(); }},
        {"grace: the time to the rewards", [] { event().SetMatchTime(0); }, 3000139,
         [] { return event().remainRewardTimeToString(); }},
        {"reward period with a next event in 3 days",
         [] {
             event().SetMatchTime(0);
             event().SetGracePeriodTime(0);
             event().SetNextEventTime(3 * 86400);
         },
         3000143, [] { return event().remainNextTimeToString(); }},
        {"event over without a next event",
         [] {
             event().SetMatchTime(0);
             event().SetGracePeriodTime(0);
             event().SetRewardTime(0);
             event().SetNextEventTime(0);
         },
         3000144, [] { return std::string(); }},
    };
    for (const Case& c : cases) {
        MatchingEvent();
        // Arranged before opening, unlike in the play press test, because the label and the time
        // are checked as the page first draws them.
        c.arrange();
        OpenRanking();
        EXPECT_EQ(Text(Info()->text_EndTime), S(c.label)) << c.what;
        EXPECT_EQ(Text(Info()->text_RemainTime), c.remain()) << c.what;
    }
    // The next event's time in its day-and-hour form.
    MatchingEvent();
    event().SetMatchTime(0);
    event().SetGracePeriodTime(0);
    event().SetNextEventTime(3 * 86400);
    OpenRanking();
    // Three days are 259200 seconds. As soon as one second has passed, 259199 is left, which is 2
    // full days and 86399 seconds, so 23 full hours: the form shows 2 and 23, not 3 and 0.
    EXPECT_EQ(Text(Info()->text_RemainTime), engine::Format(S(1100054), 2, 23));
}

TEST_F(RankingBattleLobbyTest, TheTimeLineRefreshesEverySecondWhileTheEventRuns) {
    MatchingEvent();
    // The text counts the match time while the event's own time decides how long it refreshes. 125
    // seconds show as 2 and 4 once a second has passed in opening, and 61 frames later as 2 and 3.
    // The event's 3 seconds run out within the 240 frames that follow, although match time is
    // left.
    event().SetMatchTime(125);
    event().SetTime(3);
    OpenRanking();
    const std::string first = Text(Info()->text_RemainTime);
    EXPECT_EQ(first, engine::Format(S(1100056), 2, 4));
    engine::Engine::RunFrames(61);
    EXPECT_EQ(Text(Info()->text_RemainTime), engine::Format(S(1100056), 2, 3));
    // Once the event's time is up the refresh ends: the text stays as it was.
    engine::Engine::RunFrames(240);
    const std::string last = Text(Info()->text_RemainTime);
    engine::Engine::RunFrames(180);
    EXPECT_EQ(Text(Info()->text_RemainTime), last);
}

TEST_F(RankingBattleLobbyTest, TheStreakBonusAndTheNextWinsPoints) {
    struct Case {
        int streak;
        bool shown;
        std::string count;
        int bonusOf;
    };
    // The bonus shown is the one the next win would bring, so it is looked up at the streak plus
    // one: a streak of 2 shows the points for 3, "+10 p". Streaks of 0 and 1 show the other view
    // instead.
    const Case cases[] = {{0, false, "", 0}, {1, false, "", 0}, {2, true, "2", 3}, {4, true, "4", 5}, {9, true, "9", 10}};
    for (const Case& c : cases) {
        MatchingEvent();
        event().SetStreakWin(c.streak);
        OpenRanking();
        EXPECT_EQ(Shown(Info()->goStreakWin), c.shown) << c.streak;
        EXPECT_EQ(Shown(Info()->goNoneStreakWin), !c.shown) << c.streak;
        if (!c.shown) continue;
        EXPECT_EQ(Text(Info()->text_StreakWinCount), c.count);
        EXPECT_EQ(Text(Info()->text_BonusPoint),
                  "+" + std::to_string(RankingBattleStreakWinBonusTBL::GetPoint(c.bonusOf)) + " p");
    }
    EXPECT_EQ(RankingBattleStreakWinBonusTBL::GetPoint(3), 10) << "the last row at most 3";
    const int next = RankingBattleGameResultPointTBL::GetNextWinPoint(1, UserInfo::Inst().accountTierGrade());
    // Guards the comparison below, which would also hold for a text of "+0 p" if the table gave no
    // points.
    EXPECT_GT(next, 0);
    EXPECT_EQ(Text(Info()->text_NextWinPoint), "+" + std::to_string(next) + " p");
    // Event 1 has a first-place row: no "no reward" text.
    EXPECT_FALSE(Shown(Info()->text_NoneRank));
    MatchingEvent();
    event().SetEventUID(999);
    OpenRanking();
    EXPECT_TRUE(Shown(Info()->text_NoneRank));
    EXPECT_FALSE(Shown(Info()->root_PlayerCard_Big));
}

TEST_F(RankingBattleLobbyTest, TheListNumbersTheServersEntriesAndShowsTheUserOnceAtTheServersRank) {
    // The user (300 points, second by the server) is also in the listed entries.
    ReadInfo(InfoAnswer(300, 2, {{9001, 500}, {ranking_test::kAccount, 300}, {9002, 300}, {9003, 200}, {9004, 0}}));
    ASSERT_TRUE(event().lstRanking);
    std::vector<int> ranks;
    int own = 0;
    for (const auto& entry : *event().lstRanking) {
        ranks.push_back(entry->ranking);
        if (entry->account.accountID == ranking_test::kAccount) {
            ++own;
            EXPECT_TRUE(entry->isUser);
        }
    }
    // Equal points share a rank and the next entry skips the places used up: 500, 300, 300, 200
    // become 1, 2, 2, 4. An entry with 0 points gets -1, which the list shows as "-".
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 2, 4, -1}));
    EXPECT_EQ(own, 1);
    ASSERT_TRUE(event().userRanking);
    EXPECT_EQ(event().userRanking->ranking, 2);

    OpenRanking();
    EXPECT_EQ(List()->scrollview_Rank->Count(), 5);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "1 500");
    EXPECT_EQ(rows[3], "4 200");
    EXPECT_EQ(rows[4], "- 0");
    // The tie shows "2" on both rows; only the user's row is marked.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "2 300 *"), 1);
    // The two rows of rank 2 are counted, not looked up by index, so the test does not depend on
    // which of the tied users comes first.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "2 300"), 1);
    EXPECT_EQ(Text(List()->text_Count), engine::Format(S(3000102), 3));
    EXPECT_EQ(Text(List()->text_Title), S(3000129));

    // Far down the ranking, the user keeps the server's rank, not one among the listed entries.
    ReadInfo(InfoAnswer(40, 1500, {{9001, 500}, {9002, 300}}));
    // Numbered among the entries at hand, 40 points after 500 and 300 would give rank 3. The size
    // of 3 is the two listed users plus the user's own entry, so the new answer replaced the five
    // earlier entries instead of adding to them.
    EXPECT_EQ(event().userRanking->ranking, 1500);
    EXPECT_EQ(event().lstRanking->size(), 3u);
}

TEST_F(RankingBattleLobbyTest, TheNoEventViewReplacesTheListOnceTheEventIsOver) {
    for (bool over : {false, true}) {
        MatchingEvent();
        // Only the event's own time is set to 0, with the match, grace and reward times left as
        // MatchingEvent set them.
        if (over) event().SetTime(0);
        OpenRanking();
        EXPECT_EQ(Shown(List()->goNoneEvent), over);
        EXPECT_EQ(Shown(List()->goRankingUI), !over);
        EXPECT_EQ(Text(List()->text_EventNone), S(3000103));
        EXPECT_EQ(List()->scrollview_Rank->Count(), 5) << "the entries are there all the same";
    }
}

TEST_F(RankingBattleLobbyTest, ATapOnARowAsksForThatUsersTeam) {
    OpenRanking();
    const std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    engine::Ref<RankingBattleRankingItem> top =
        List()->scrollview_Rank->VisibleRow(0)->GetComponent<RankingBattleRankingItem>();
    EXPECT_EQ(top->userGameIndex, 9000);
    top->button_UserInfo->onClick.Invoke();
    // The raw queue is copied because Requests() returns only the ids and the body matters here.
    // OpenRanking emptied the queue, so the single packet comes from the tap.
    const std::vector<NetworkSend> queued(net().SendQ().begin(), net().SendQ().end());
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].packetType, 7033);
    // The body is the account id as four bytes, lowest first: 9000 is 0x2328, so 0x28, 0x23, 0, 0.
    EXPECT_EQ(queued[0]._buff, (std::vector<uint8_t>{0x28, 0x23, 0, 0}));
}

TEST_F(RankingBattleLobbyTest, BadEventInformationIsTakenWithoutHarm) {
    struct Case {
        const char* what;
        Bytes body;
        EventStatus status;
        size_t entries;
    };
    // The user's own entry is added even when the answer lists nobody, hence 1 entry for an empty
    // list. Listed twice, it still counts once: three listed entries leave 2.
    const Case cases[] = {
        {"negative timers", InfoAnswer(0, -1, {}, -5, -60, -1, INT_MIN), EventStatus::EventEnd, 1},
        {"huge timers", InfoAnswer(0, -1, {}, INT_MAX, INT_MAX, INT_MAX, INT_MAX), EventStatus::Matching, 1},
        {"no entries at all", InfoAnswer(10, 7, {}), EventStatus::Matching, 1},
        {"the own entry listed twice",
         InfoAnswer(300, 2, {{ranking_test::kAccount, 300}, {9001, 500}, {ranking_test::kAccount, 300}}),
         EventStatus::Matching, 2},
    };
    for (const Case& c : cases) {
        MatchingEvent();
        // Cleared by hand so that a flag raised by MatchingEvent's valid match time can't be
        // mistaken for the work of the answer read next.
        event().isActiveMatchTimer = false;
        ReadInfo(c.body);
        EXPECT_EQ(event().GetEventStatus(), c.status) << c.what;
        ASSERT_TRUE(event().lstRanking) << c.what;
        EXPECT_EQ(event().lstRanking->size(), c.entries) << c.what;
        OpenRanking();
        EXPECT_EQ(Page(), UIType::MainUI) << c.what;
        EXPECT_EQ(static_cast<size_t>(List()->scrollview_Rank->Count()), c.entries) << c.what;
        // A few more frames let the open page run on the odd timer values, beyond just drawing
        // them once.
        engine::Engine::RunFrames(3);
    }
    // Negative seconds leave the flags as they were: nothing to watch.
    MatchingEvent();
    event().isActiveMatchTimer = false;
    ReadInfo(InfoAnswer(0, -1, {}, -5, -60, -1, -1));
    EXPECT_FALSE(event().isActiveMatchTimer);
    EXPECT_TRUE(event().remainMatchTimeToString().empty());

    // 10,000 entries: the list holds them all and makes only the rows in view.
    MatchingEvent();
    // Ids from 20000 up can't collide with the user's 5150 or the fixture's 9000 to 9003, so all
    // are new entries and the total is 10005. Points repeat every 700, which brings in many ties
    // and some entries with 0 points.
    for (int i = 0; i < 10000; ++i) event().AddRankingInfo(20000 + i, "Many", 1, 1, i % 700, 1);
    // Called once after all entries are added, so the ranks are worked out over the full list.
    event().SetRanking();
    OpenRanking();
    EXPECT_EQ(List()->scrollview_Rank->Count(), 10005);
    EXPECT_LT(List()->scrollview_Rank->RowsAlive(), 20);
    EXPECT_LT(List()->lstItem.size(), 30u);
    List()->scrollview_Rank->ScrollTo(9990);
    // The frame after scrolling lets the list bring up rows for the new position. Row 9995 then
    // exists although fewer than 20 rows were alive before.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(List()->scrollview_Rank->VisibleRow(9995));
}

} // namespace
