/*
 * Plays announcements through the queue manager and the ticker, using small tables written in
 * SetUp, and compares the lines shown with their exact text and timing. Push puts an announcement
 * in the queue; while the ticker is active it takes one at a time, formats it from the tables and
 * shows it, or drops it with a log line. Watch runs frames and records when lines come and go. The
 * tables and the manager are singletons, so SetUp initialises them before the root exists and
 * TearDown destroys them again.
 */
#include "engine/core/Time.h"
#include "net/BroadCastBase.h"
#include "tables/CommonBroadCastTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringPlayerTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/boxes/BroadcastUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ui_test {
namespace {

// Cards of the small player table: kind 2 ("Rare"), player 10001 ("Halela Bonize").
constexpr int kCard2019 = 1901001;
// The year 2007 checks the short form: it is shown as '7, without a leading zero.
constexpr int kCard2007 = 701001;
// Its row names kind 99, which the kind lookup does not find, so an announcement for this card is
// dropped.
constexpr int kCardBadKind = 1901002;

class BroadcastUITest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        // Destroyed before the new text is put in place, so that Initialize builds the table from
        // the rows below.
        StringTBL::Inst().Destroy();
        // In the 41000xx lines {0} is the server's text, {1} the kind's name, {2} the year, {3}
        // the player's name and {4} the value. For example, 4100002 with "Bo", year 2019 and value
        // 5 gives "Bo raised '19 <name> to +5!". The backslash and n in 4100005 turn into a line
        // break when the line is shown.
        PutTable("UIString", "1001001,확인,OK,Aceptar,OK,确定\n"
                             "1001002,취소,Cancel,Cancelar,キャンセル,取消\n"
                             "1100004,알림,Notice,Aviso,お知らせ,通知\n"
                             "4100001,a,{0} signed {1} {2} {3}!,a,a,a\n"
                             "4100002,b,{0} raised {2} {3} to +{4}!,b,b,b\n"
                             "4100003,c,{0} drew {3},c,c,c\n"
                             "4100004,d,{0} ranked {3} up,d,d,d\n"
                             "4100005,e,Event: {0}\\nfor {3},e,e,e\n"
                             "7103002,레어,Rare,Rare,レア,Rare\n");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        PutTable("Player", "1901001,2,2,10001,2019,1,201901,10001,19,10,3,3,2,P,PlayerPhoto/2019,1901001,0,0\n"
                           "701001,2,2,10001,2007,1,200701,10001,19,10,3,3,2,P,PlayerPhoto/2007,701001,0,0\n"
                           "1901002,99,2,10001,2019,1,201901,10001,19,10,3,3,2,P,PlayerPhoto/2019,1901002,0,0\n");
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefineKindTBL::Inst().Initialize());
        ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
        ASSERT_TRUE(CommonBroadCastTBL::Inst().Initialize());
        BroadCastManager::Inst().Initialize();
        MakeRoot();
        BroadcastUI::Active(true);
        // Cleared last, so tests that expect an empty log or a single line count nothing written
        // during the set-up.
        engine::Log::Clear();
    }

    void TearDown() override {
        // The manager goes before the tables, which go in the reverse order of their set-up.
        BroadCastManager::Inst().Destroy();
        CommonBroadCastTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        PlayerDefineKindTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        UIFrameFixture::TearDown();
    }

    static BroadcastUI& Ticker() { return *BroadcastUI::instance; }
    // Asks the hierarchy, so a line also counts as hidden when the whole ticker has been switched
    // off around it.
    static bool LineShown() { return Ticker().go_uiGroup->ActiveInHierarchy(); }
    static std::string Line() { return Ticker().text_Desc->text; }

    // Builds the extra values in the order the ticker reads them: text, number, card id, and a
    // trailing 0. The held types matter as well as the order: the card must be an int32_t, and the
    // same id held as an int64_t is refused.
    static BroadCastBase Announcement(int type, const std::string& text, int card = kCard2019, int64_t value = 7) {
        BroadCastBase a;
        a.broadcastType = type;
        a.extraValues = {text, value, static_cast<int32_t>(card), int32_t{0}};
        return a;
    }
    static void Push(BroadCastBase a) { BroadCastManager::Inst().Push(std::move(a)); }

    // Runs frames for that long; each line shown, with the game time it came and went.
    struct Shown {
        std::string text;
        double from = 0;
        // Stays -1 when the line is still showing as the watch ends.
        double to = -1;
    };
    // Records changes between hidden and shown, looking once per frame. Two lines count as two
    // because a hidden frame lies between them. A line already showing at the start is recorded
    // from the first frame watched.
    static std::vector<Shown> Watch(double seconds) {
        std::vector<Shown> seen;
        bool was = false;
        const double end = engine::TimeControl::GameTimeDouble() + seconds;
        // The end is measured in game time, so the loop needs a time scale above zero to finish.
        while (engine::TimeControl::GameTimeDouble() < end) {
            engine::Engine::Frame();
            const bool now = LineShown();
            if (now && !was) seen.push_back({Line(), engine::TimeControl::GameTimeDouble()});
            // The list cannot be empty here: was turns true only in a pass that has just added an
            // entry, or stays true after one.
            if (!now && was) seen.back().to = engine::TimeControl::GameTimeDouble();
            was = now;
        }
        return seen;
    }
    static std::string Name() { return PlayerTBL::GetData(kCard2019)->name(); }
};

TEST_F(BroadcastUITest, AnnouncementsPlayOneByOneInArrivalOrderEachLingeringTwoSeconds) {
    Push(Announcement(2003, "Ann"));
    Push(Announcement(2004, "Bo", kCard2019, 5));
    Push(Announcement(2101, "Cy"));
    // Three lines of 4 s and the frames between them take a little over 12 s, so 14 s sees the
    // last one hide as well.
    const std::vector<Shown> seen = Watch(14);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "Ann signed Rare '19 " + Name() + "!");
    EXPECT_EQ(seen[1].text, "Bo raised '19 " + Name() + " to +5!");
    EXPECT_EQ(seen[2].text, "Cy drew " + Name());
    for (size_t i = 0; i < seen.size(); ++i) {
        // A line that fits stays for the flow's 2 s and then 2 s more.
        EXPECT_NEAR(seen[i].to - seen[i].from, 4.0, 0.05) << i;
        // The next starts on the first frame after.
        if (i > 0) {
            // The time of hiding is the first hidden frame, and the next line appears one frame
            // later, a sixtieth of a second at this frame rate.
            EXPECT_NEAR(seen[i].from - seen[i - 1].to, 1.0 / 60, 0.005) << i;
        }
    }
    EXPECT_FALSE(BroadCastManager::Inst().isUpdate);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BroadcastUITest, TheYearShowsAsAnApostropheAndTwoDigitsAtMost) {
    struct Case {
        int card;
        std::string year;
    };
    for (const Case& c : {Case{kCard2019, "'19"}, Case{kCard2007, "'7"}}) {
        Push(Announcement(2003, "U", c.card));
        // 5 s outlasts the 4 s line, so the next case starts with an empty strip.
        const std::vector<Shown> seen = Watch(5);
        ASSERT_EQ(seen.size(), 1u) << c.year;
        EXPECT_EQ(seen[0].text, "U signed Rare " + c.year + " " + Name() + "!");
    }
}

TEST_F(BroadcastUITest, ATypeWithoutALineIsDroppedAndTheNextStartsOnTheFollowingFrame) {
    Push(Announcement(2005, "Gone"));
    Push(Announcement(2102, "Kept"));
    // The drop uses up this whole frame: nothing is shown although a good announcement is waiting
    // behind it.
    engine::Engine::Frame();
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(CountLog("CommonBroadCast(2005) is not exists!"), 1);
    engine::Engine::Frame();
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(Line(), "Kept ranked " + Name() + " up");
}

TEST_F(BroadcastUITest, AHiddenTickerKeepsItsAnnouncementsAndHidingMidLineHidesTheLine) {
    Push(Announcement(2003, "First"));
    engine::Engine::Frame();
    ASSERT_TRUE(LineShown());
    BroadcastUI::Active(false);
    EXPECT_FALSE(Ticker().go_uiGroup->ActiveSelf());
    EXPECT_FALSE(Ticker().isActive());

    Push(Announcement(2003, "A"));
    Push(Announcement(2003, "B"));
    engine::Engine::RunFor(10);
    // Ten seconds would have been enough to play both, so a count of 2 shows that a hidden ticker
    // takes nothing from the queue.
    EXPECT_EQ(BroadCastManager::Inst().Count(), 2u);
    EXPECT_FALSE(LineShown());

    BroadcastUI::Active(true);
    const std::vector<Shown> seen = Watch(10);
    // Two and not three: the line cut off by hiding had already left the queue and is not played
    // again.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text.substr(0, 2), "A ");
    EXPECT_EQ(seen[1].text.substr(0, 2), "B ");
}

TEST_F(BroadcastUITest, ALongLineFlowsAcrossTheStripAndWithoutALingerHidesOnItsLastFrame) {
    // Removes the extra wait after the flow, so the line hides as soon as its motion ends.
    Ticker().delayTime = 0;
    Push(Announcement(2003, std::string(400, 'x')));
    engine::Engine::Frame();
    ASSERT_TRUE(LineShown());
    engine::Ref<engine::RectTransform> line = Ticker().unit_FlowText->target();
    const float start = Ticker().unit_FlowText->vecFrom.x;
    const float overflow = line->Width() - Ticker().unit_FlowText->maskArea()->Width();
    ASSERT_GT(overflow, 0);
    engine::Engine::RunFor(1);
    EXPECT_LT(line->anchoredPosition().x, start);
    // Used here just to run frames past the end of the flow; the recorded lines are not needed.
    Watch(2);
    // The end position is rounded to a whole unit, hence the rounded expectation and the tolerance
    // of half a unit.
    EXPECT_NEAR(line->anchoredPosition().x, std::round(start - overflow), 0.5f);
    EXPECT_FALSE(LineShown());
}

// Server values checked before they index anything: each bad one is dropped with one line of
// the ticker's own or of the table it names, and the next one plays.
TEST_F(BroadcastUITest, BadAnnouncementsAreDroppedWithOneLogLineEach) {
    struct Case {
        const char* what;
        BroadCastBase announcement;
        const char* logged;
    };
    BroadCastBase none;
    none.broadcastType = 2003;
    BroadCastBase two = Announcement(2003, "t");
    // Keeps the text and the value but removes the card id, leaving one fewer than the three
    // values needed.
    two.extraValues.resize(2);
    BroadCastBase textAsValue = Announcement(2003, "t");
    textAsValue.extraValues[1] = std::string("12");
    BroadCastBase wideCard = Announcement(2003, "t");
    // The number itself is a valid card id; the announcement is refused for the type it is held
    // in.
    wideCard.extraValues[2] = int64_t{kCard2019};
    const std::vector<Case> cases = {
        {"no values", none, "[BroadCast] announcement 2003 dropped: 0 extra values, 3 needed"},
        {"two values", two, "[BroadCast] announcement 2003 dropped: 2 extra values, 3 needed"},
        {"text for the value", textAsValue, "[BroadCast] announcement 2003 dropped: extra value 1 is not a number"},
        {"64-bit card id", wideCard, "[BroadCast] announcement 2003 dropped: extra value 2 is not a card id"},
        {"unknown card", Announcement(2003, "t", 42), "player(42) is not exists!"},
        {"unknown kind", Announcement(2003, "t", kCardBadKind), "id(99) is not exists!"},
        {"unknown type", Announcement(999, "t"), "CommonBroadCast(999) is not exists!"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        Push(c.announcement);
        // A good announcement waits behind every bad one, to show that a drop does not block the
        // queue.
        Push(Announcement(2102, "next"));
        engine::Engine::Frame();
        EXPECT_FALSE(LineShown()) << c.what;
        // Exactly one line: a bad value must not be reported a second time by a later step.
        ASSERT_EQ(LogLines().size(), 1u) << c.what;
        EXPECT_NE(LogLines()[0].find(c.logged), std::string::npos) << c.what << ": " << LogLines()[0];
        engine::Engine::Frame();
        EXPECT_EQ(Line(), "next ranked " + Name() + " up") << c.what;
        Watch(5);
    }
}

TEST_F(BroadcastUITest, TheServersTextIsShownAsWrittenNeverAsMarkup) {
    struct Case {
        std::string server;
        bool rich;
    };
    // Placeholders in the server's text must not be filled in again, so "{0}{1}{" comes out
    // unchanged. Texts with tags switch richText off so that the tags are displayed literally. The
    // backslash and n sent by the server stay two characters, unlike the pair in the table's own
    // line.
    const std::vector<Case> cases = {
        {"{0}{1}{", true},
        {"<b>Bold</b>", false},
        {"<color=#FF0000FF>Red</color>", false},
        {"<colorid=#3>Id</colorid>", false},
        {"two\\nlines", true},
    };
    for (const Case& c : cases) {
        Push(Announcement(2103, c.server));
        engine::Engine::Frame();
        ASSERT_TRUE(LineShown()) << c.server;
        EXPECT_EQ(Line(), "Event: " + c.server + "\nfor " + Name()) << c.server;
        EXPECT_EQ(Ticker().text_Desc->richText, c.rich) << c.server;
        Watch(5);
    }
    // A value that is not a text is an empty argument.
    BroadCastBase number = Announcement(2103, "");
    // Replaces the text with a number. The announcement still plays, with nothing in place of {0},
    // and no log line is written.
    number.extraValues[0] = int64_t{5};
    Push(number);
    engine::Engine::Frame();
    EXPECT_EQ(Line(), "Event: \nfor " + Name());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BroadcastUITest, TenThousandPushedWhileHiddenKeepTheNewestWithinTheBound) {
    BroadcastUI::Active(false);
    // Each text is its push number, so the first line shown later tells which announcements were
    // discarded.
    for (int i = 0; i < 10000; ++i) Push(Announcement(2003, std::to_string(i)));
    EXPECT_EQ(BroadCastManager::Inst().Count(), BroadCastManager::kMaxQueue);
    // Thousands are discarded, but a full queue is logged once and does not flood the log.
    EXPECT_EQ(CountLog("[BroadCast] queue full"), 1);
    BroadcastUI::Active(true);
    engine::Engine::Frame();
    // The oldest go first. With a bound of 100, for instance, numbers 0 to 9899 would be gone and
    // 9900 would play first.
    EXPECT_EQ(Line(), std::to_string(10000 - BroadCastManager::kMaxQueue) + " signed Rare '19 " + Name() + "!");
    // One fewer than the bound, because the line now showing has been taken out of the queue.
    EXPECT_EQ(BroadCastManager::Inst().Count(), BroadCastManager::kMaxQueue - 1);
}

TEST_F(BroadcastUITest, TheQueueIsFirstInFirstOutAndEmptyAfterCleanUp) {
    BroadCastManager& mgr = BroadCastManager::Inst();
    // Hidden so that the ticker does not take announcements while the test pops them itself.
    BroadcastUI::Active(false);
    EXPECT_FALSE(mgr.Pop().has_value());
    EXPECT_FALSE(mgr.isUpdate);
    Push(Announcement(2003, "1"));
    Push(Announcement(2003, "2"));
    EXPECT_TRUE(mgr.isUpdate);
    EXPECT_EQ(std::get<std::string>(mgr.Pop()->extraValues[0]), "1");
    // Still true, because the second announcement is waiting; CleanUp then discards it.
    EXPECT_TRUE(mgr.isUpdate);
    mgr.CleanUp();
    EXPECT_FALSE(mgr.isUpdate);
    EXPECT_EQ(mgr.Count(), 0u);
}

} // namespace
} // namespace ui_test
