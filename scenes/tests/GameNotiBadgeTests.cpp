// The red-dot badges with their pool, and the notification message panel: delays on the engine
// clock, kinds served together, rows, a row's tap and "remove all".
#include "engine/core/Clock.h"
#include "engine/ui/RectTransform.h"
#include "model/Utility.h"
#include "scenes/GameNotiIconUI.h"
#include "scenes/GameNotiIconUIManager.h"
#include "scenes/GameNotiManager.h"
#include "scenes/GameNotiMessageItemUI.h"
#include "scenes/GameNotiMessageUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/MessageBoxUI.h"

#include <string>
#include <vector>

namespace {

using menu_test::MainMenuFixture;

// The notification model and the badge manager are single shared objects behind Inst(), so each
// test sets the counts it needs and then reads both sides. The helpers turn what is on screen into
// plain values: free dots in the pool, a badge's visibility, the titles of the panel's rows.
class GameNotiBadgeTest : public MainMenuFixture {
protected:
    static GameNotiManager& model() { return GameNotiManager::Inst(); }
    static GameNotiIconUIManager& badges() { return GameNotiIconUIManager::Inst(); }
    // A badge serving the kinds, on a UI object of the running scene, registered at its start.
    static engine::Ref<GameNotiIconUI> Badge(std::vector<GameNotiType> kinds) {
        engine::Ref<engine::Object> anchor = engine::Object::CreateUI("Badge");
        engine::Ref<GameNotiIconUI> badge = anchor->AddComponent<GameNotiIconUI>();
        // The kinds must be set before the frame below: the badge starts in that frame, and at its
        // start it registers and shows what already waits for its kinds.
        badge->notiTypes = std::move(kinds);
        engine::Engine::Frame();
        return badge;
    }
    // Live red dots waiting in the pool.
    static int Free() {
        int count = 0;
        // The list holds references that turn false once their object is destroyed. Counting only
        // the live ones lets a test compare this number with the list's size and so find dead
        // entries left behind.
        for (const auto& dot : badges().goPool->goList)
            if (dot) ++count;
        return count;
    }
    static bool Shows(const engine::Ref<GameNotiIconUI>& badge) { return badge->gameObject()->ActiveSelf(); }
    static void Advance(double seconds) { engine::Clock::AdvanceReal(seconds); }
    static std::vector<std::string> RowTitles(const GameNotiMessageUI& panel) {
        std::vector<std::string> titles;
        // An index without a row adds no title, so a missing row makes the result shorter than the
        // expected list and the comparison fails.
        for (int i = 0; i < panel.unit_Scroll->count(); ++i)
            if (auto row = panel.unit_Scroll->FindItem<GameNotiMessageItemUI>(i)) titles.push_back(row->text_Title->text);
        return titles;
    }
};

TEST_F(GameNotiBadgeTest, ABadgeWearsAPooledRedDotWhileItLives) {
    ASSERT_TRUE(badges().goPool);
    EXPECT_EQ(Free(), GameNotiIconUIManager::kPoolInitSize);
    struct Case {
        const char* what;
        bool withItsObject;
    };
    // Removed alone the badge gives its dot back; destroyed with its object the dot goes too, and
    // the pool keeps no dead dot.
    const Case cases[] = {{"badge removed", false}, {"object destroyed", true}};
    for (const Case& c : cases) {
        // Read anew in each case, since the cases share one pool and the second leaves it a dot
        // smaller.
        const int free = Free();
        engine::Ref<GameNotiIconUI> badge = Badge({GameNotiType::MailBox});
        EXPECT_EQ(badges().IconCount(), 1) << c.what;
        ASSERT_TRUE(badge->iconRC) << c.what;
        // The dot hangs under the badge's object while worn. That is why destroying the object
        // takes the dot along, while removing the component alone leaves a dot that can go back.
        EXPECT_EQ(badge->iconRC->Parent(), badge->gameObject()) << c.what;
        EXPECT_EQ(Free(), free - 1) << c.what;

        // A second reference, taken before the destruction, tells afterwards whether the dot
        // itself survived.
        engine::Ref<engine::Object> dot = badge->iconRC;
        if (c.withItsObject) engine::Object::Destroy(badge->gameObject());
        else engine::Object::Destroy(engine::Ref<engine::Component>(badge));
        // The counts are read only after a frame, when the destruction has been carried out and
        // the badge has left the manager.
        engine::Engine::Frame();
        EXPECT_EQ(badges().IconCount(), 0) << c.what;
        EXPECT_EQ(static_cast<bool>(dot), !c.withItsObject) << c.what;
        EXPECT_EQ(Free(), c.withItsObject ? free - 1 : free) << c.what;
        // Equal sizes mean that each entry in the list is alive. A dead entry would raise the size
        // but not Free().
        EXPECT_EQ(badges().goPool->goList.size(), static_cast<size_t>(Free())) << c.what;
    }
    // More badges than free dots: the pool grows and every badge wears one.
    std::vector<engine::Ref<GameNotiIconUI>> many;
    // The loop above ends with kPoolInitSize - 1 free dots, so these kPoolInitSize + 2 badges need
    // three more than the pool has.
    for (int i = 0; i < GameNotiIconUIManager::kPoolInitSize + 2; ++i) many.push_back(Badge({GameNotiType::ShopFree}));
    for (const auto& badge : many) EXPECT_TRUE(badge->iconRC);
}

TEST_F(GameNotiBadgeTest, BadgesShowByKindAndDelayAtTheirNextRefresh) {
    engine::Ref<GameNotiIconUI> mail = Badge({GameNotiType::MailBox});
    engine::Ref<GameNotiIconUI> either = Badge({GameNotiType::MailBox, GameNotiType::ShopFree});
    engine::Ref<GameNotiIconUI> shop = Badge({GameNotiType::ShopFree});
    struct Step {
        const char* what;
        GameNotiType kind;
        int count;
        int remainSec;
        double advance;
        bool mail, either, shop;
    };
    // The steps build on one another, so their order matters. The shop delay of 60 s is still
    // running after 59 s and is over after 59 + 1 = 60 s, the end included. The badge with two
    // kinds shows while at least one of them waits: it stays on for the mail when the shop goods
    // go, and turns off with the mail.
    const Step steps[] = {
        {"nothing waits", GameNotiType::MailBox, 0, -1, 0, false, false, false},
        {"shop goods later", GameNotiType::ShopFree, 3, 60, 0, false, false, false},
        {"59 s on", GameNotiType::None, 0, -1, 59, false, false, false},
        {"60 s on", GameNotiType::None, 0, -1, 1, false, true, true},
        {"mail at once", GameNotiType::MailBox, 3, -1, 0, true, true, true},
        {"shop goods gone", GameNotiType::ShopFree, 0, -1, 0, true, true, false},
        {"mail gone", GameNotiType::MailBox, 0, -1, 0, false, false, false},
    };
    for (const Step& s : steps) {
        // In this table the kind None stands for a step that only moves the clock.
        if (s.kind != GameNotiType::None) model().UpdateNotification(s.kind, s.count, s.remainSec);
        Advance(s.advance);
        // A delay ending refreshes nothing by itself.
        if (s.advance > 0) {
            // This holds because the shop badge is still hidden from the step before. A new step
            // that advances the clock while that badge shows would fail here.
            EXPECT_FALSE(Shows(shop)) << s.what;
        }
        // Cleared just before the call, so the count of 1 belongs to this refresh alone.
        ScreenCalls::Reset();
        badges().Refresh();
        EXPECT_EQ(ScreenCalls::Count("GameNotiIconUIManager.Refresh"), 1) << s.what;
        EXPECT_EQ(Shows(mail), s.mail) << s.what;
        EXPECT_EQ(Shows(either), s.either) << s.what;
        EXPECT_EQ(Shows(shop), s.shop) << s.what;
    }
    // A badge built later shows what waits at its start.
    model().UpdateNotification(GameNotiType::MailBox, 1, -1);
    // No Refresh() is called here; the frame inside Badge() starts the badge, which looks at the
    // model itself.
    EXPECT_TRUE(Shows(Badge({GameNotiType::MailBox})));
}

TEST_F(GameNotiBadgeTest, TheMessagePanelListsTheKindsThatShow) {
    struct Case {
        const char* what;
        std::vector<std::pair<GameNotiType, int>> counts;  // shown at once
        int delayed;                                      // shop goods in 60 s
        std::vector<std::string> rows;
    };
    // A delayed value of 0 adds no delayed kind. In the third case the shop goods are in the model
    // but their 60 s have not passed, so the panel has one row and its text counts one. The last
    // case puts the shop goods in first and still expects the missions first: rows follow the
    // kinds' order, not the order of the updates.
    const Case cases[] = {
        {"empty", {}, 0, {}},
        {"mail", {{GameNotiType::MailBox, 5}}, 0, {"Mailbox"}},
        {"mail and a delayed kind", {{GameNotiType::MailBox, 5}}, 2, {"Mailbox"}},
        {"in kind order", {{GameNotiType::ShopFree, 1}, {GameNotiType::MissionDaily, 4}}, 0, {"Daily missions", "Free goods"}},
    };
    for (const Case& c : cases) {
        // Empties the model, or the mail of one case would still be listed in the next.
        model().Initialize();
        for (const auto& [kind, count] : c.counts) model().UpdateNotification(kind, count, -1);
        if (c.delayed) model().UpdateNotification(GameNotiType::ShopFree, c.delayed, 60);
        engine::Ref<GameNotiMessageUI> panel = GameNotiMessageUI::Open();
        ASSERT_TRUE(panel) << c.what;
        EXPECT_TRUE(panel->isActive()) << c.what;
        EXPECT_EQ(panel->text_Desc->text, Manage::Utility::GetStringFormat(9999001, static_cast<int>(c.rows.size())))
            << c.what;
        EXPECT_EQ(panel->button_RemoveAll->interactable, !c.rows.empty()) << c.what;
        EXPECT_EQ(RowTitles(*panel.Get()), c.rows) << c.what;
        EXPECT_EQ(panel->unit_String->mStrings[0].txtStrings->text, "Notifications") << c.what;
    }
    // The panel is still open from the last case, so row 0 is the daily missions, and the 4 in its
    // text is the count given there.
    engine::Ref<GameNotiMessageUI> panel = MainUI::GetUI<GameNotiMessageUI>(UI::GameNotiMessageUI);
    auto row = panel->unit_Scroll->FindItem<GameNotiMessageItemUI>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text_Desc->text, "4 daily missions are complete.");
}

TEST_F(GameNotiBadgeTest, ARowTapDropsItsKindFromTheListOnlyAndHidesThePanel) {
    engine::Ref<GameNotiIconUI> badge = Badge({GameNotiType::MailBox});
    model().UpdateNotification(GameNotiType::MailBox, 2, -1);
    // A kind without a message row: a row without texts.
    model().UpdateNotification(GameNotiType::None, 1, -1);
    engine::Ref<GameNotiMessageUI> panel = GameNotiMessageUI::Open();
    ASSERT_EQ(panel->unit_Scroll->count(), 2);
    auto plain = panel->unit_Scroll->FindItem<GameNotiMessageItemUI>(0);
    ASSERT_TRUE(plain && plain->gameNotiData);
    EXPECT_EQ(plain->gameNotiData->notiType, GameNotiType::None);
    EXPECT_FALSE(plain->tblData);
    EXPECT_EQ(plain->text_Title->text, "");
    // Opening the panel may have left calls of its own; after this only those of the tap are
    // counted.
    ScreenCalls::Reset();
    plain->OnClickItem();
    EXPECT_FALSE(model().FindNotiMessage(GameNotiType::None));
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(ScreenCalls::Count("MainTopUI.RefreshNoti"), 1);

    panel = GameNotiMessageUI::Open();
    ASSERT_EQ(panel->unit_Scroll->count(), 1);
    auto mail = panel->unit_Scroll->FindItem<GameNotiMessageItemUI>(0);
    ASSERT_TRUE(mail->tblData);
    // This tap goes through the button's event, where the first called the handler directly, so
    // the binding is covered as well.
    mail->button_Item->onClick.Invoke();
    EXPECT_FALSE(model().FindNotiMessage(GameNotiType::MailBox));
    // The tap removed the message entry only. The badge entry is separate, so the badge still
    // lights at the next refresh.
    EXPECT_TRUE(model().FindNotiIcon(GameNotiType::MailBox));
    EXPECT_FALSE(panel->isActive());
    badges().Refresh();
    EXPECT_TRUE(Shows(badge));
}

TEST_F(GameNotiBadgeTest, RemoveAllAsksThenEmptiesTheListAndLeavesTheBadges) {
    engine::Ref<GameNotiIconUI> badge = Badge({GameNotiType::FriendReward});
    model().UpdateNotification(GameNotiType::FriendReward, 3, -1);
    model().UpdateNotification(GameNotiType::MailBox, 1, -1);
    engine::Ref<GameNotiMessageUI> panel = GameNotiMessageUI::Open();
    // Cancel has to come first: it must leave both entries in place for OK to remove in the second
    // round.
    for (const bool ok : {false, true}) {
        // The play count is a running total, so the difference is taken, and before the box is
        // answered, which keeps the answer's own sounds out of it.
        const int oks = UIPlays(UIEffectSound::Ok);
        panel->button_RemoveAll->onClick.Invoke();
        EXPECT_EQ(UIPlays(UIEffectSound::Ok) - oks, 1) << ok;
        ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive()) << ok;
        EXPECT_EQ(MessageBoxUI::main->txtMessage->text, Manage::Utility::GetString(9999004)) << ok;
        if (ok) MessageBoxUI::main->OnOk();
        else MessageBoxUI::main->OnCancel();
        EXPECT_EQ(model().notiMessageCount(), ok ? 0 : 2) << ok;
        EXPECT_EQ(panel->unit_Scroll->count(), ok ? 0 : 2) << ok;
        EXPECT_EQ(panel->button_RemoveAll->interactable, !ok) << ok;
    }
    EXPECT_EQ(panel->text_Desc->text, Manage::Utility::GetStringFormat(9999001, 0));
    EXPECT_EQ(model().notiIconCount(), 2);
    badges().Refresh();
    EXPECT_TRUE(Shows(badge));
}

TEST_F(GameNotiBadgeTest, ThePanelSlidesOutOnCloseAndOnTheBackKey) {
    model().UpdateNotification(GameNotiType::MailBox, 1, -1);
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the cases look the
        // panel up by its id instead of holding the local one.
        void (*close)();
    };
    const Case cases[] = {
        {"close button", [] { MainUI::GetUI<GameNotiMessageUI>(UI::GameNotiMessageUI)->button_Close->onClick.Invoke(); }},
        {"static close", [] { GameNotiMessageUI::Close(); }},
        {"back key", [] { EXPECT_TRUE(MainUI::GetUI<GameNotiMessageUI>(UI::GameNotiMessageUI)->Shuts()); }},
    };
    for (const Case& c : cases) {
        engine::Ref<GameNotiMessageUI> panel = GameNotiMessageUI::Open();
        engine::Engine::RunFrames(30);
        const int cancels = UIPlays(UIEffectSound::Cancel);
        c.close();
        EXPECT_EQ(UIPlays(UIEffectSound::Cancel) - cancels, 1) << c.what;
        // The closing sound is checked at once, but the panel may still be sliding; 60 frames give
        // it time to end inactive.
        engine::Engine::RunFrames(60);
        EXPECT_FALSE(panel->isActive()) << c.what;
        // The list is still there for the next opening.
        EXPECT_EQ(model().notiMessageCount(), 1) << c.what;
    }
}

TEST_F(GameNotiBadgeTest, WithoutAPoolBadgesStillShowWithoutRedDots) {
    // Without a pool a badge gets no dot, yet its visibility comes from the model alone, so it
    // must start and refresh as usual.
    badges().goPool = {};
    engine::Ref<GameNotiIconUI> badge = Badge({GameNotiType::MailBox});
    EXPECT_FALSE(badge->iconRC);
    model().UpdateNotification(GameNotiType::MailBox, 1, -1);
    badges().Refresh();
    EXPECT_TRUE(Shows(badge));
    // The pool is made once the root exists again.
    badges().MakePool();
    EXPECT_TRUE(badges().goPool);
}

} // namespace
