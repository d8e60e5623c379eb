/*
 * Covers two boxes: an alarm with two buttons that cancels itself after a delay, and the loading
 * page with its bar, tip and turning pictures. The alarm has no template here, so its fixture
 * assembles the panel, tweener, buttons and string entries by hand before calling Init. The
 * loading page is opened through its static calls, which keep one page both in main and in its
 * MainUI slot. Timing is checked by advancing the engine clock, and for the alarm also by changing
 * the time scale.
 */
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "tables/StringTipTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"
#include "ui/boxes/GameAlarmUI.h"
#include "ui/boxes/GameLoadingPageUI.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;

// Builds the alarm that the tests share. The callbacks given by Apply add "action" or "cancel" to
// calls, so a test can see which of them ran and how often.
class GameAlarmUITest : public UIFrameFixture {
protected:
    engine::Ref<GameAlarmUI> alarm;
    std::vector<std::string> calls;

    void SetUp() override {
        UIFrameFixture::SetUp();
        // Destroyed first, so that Initialize builds the table from the four rows below. The tests
        // expect the third field of each row: 900501 shows "Join".
        StringTBL::Inst().Destroy();
        PutTable("UIString", "900501,확인,Join,Unirse,参加,加入\n"
                             "900502,취소,Skip,Saltar,スキップ,跳过\n"
                             "3000013,초대,Invited,Invitado,招待,邀请\n"
                             "3000014,대전,Play now?,Jugar?,対戦?,对战?\n");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        MakeRoot();
        // The alarm as the match screen holds it: a box growing in, two buttons, four texts.
        engine::Ref<engine::Object> panel =
            Rect(MainUI::Layer(1000), "GameAlarmUI", engine::Vector2(0, 200), engine::Vector2(800, 240));
        AddImage(panel, engine::Color::black);
        // Filled before it wakes, as a template's copy is.
        panel->SetActive(false);
        alarm = panel->AddComponent<GameAlarmUI>();
        engine::Ref<Unit::UnitTweener> tweener = panel->AddComponent<Unit::UnitTweener>();
        // The motion must wait for Apply; otherwise the panel would start growing as soon as it is
        // activated.
        tweener->mPlayOnStart = false;
        Unit::UnitTweener::TweenData grow;
        grow.target = engine::Ref<engine::RectTransform>::Cast(panel->transform());
        // Grows the panel from nothing to full size in 0.2 s. Closing plays the same entry
        // backwards.
        grow.vecFrom = engine::Vector3(0, 0, 1);
        grow.vecTo = engine::Vector3(1, 1, 1);
        grow.duration = 0.2f;
        tweener->mList.push_back(grow);
        alarm->unit_tweener = tweener;
        engine::Ref<engine::Text> cancelLabel, actionLabel;
        alarm->button_Cancel = MakeButton(panel, "button_Cancel", engine::Vector2(-200, -70), engine::Vector2(200, 80),
                                          &cancelLabel);
        alarm->button_Action = MakeButton(panel, "button_Action", engine::Vector2(200, -70), engine::Vector2(200, 80),
                                          &actionLabel);
        alarm->unit_strings = panel->AddComponent<Unit::UnitStringUI>();
        // The order is fixed: cancel label, action label, main text, sub text. Init sets the ids
        // of the first two and Apply those of the last two, so swapping entries would put texts on
        // the wrong labels.
        alarm->unit_strings->mStrings = {
            {cancelLabel, 0},
            {actionLabel, 0},
            {Label(panel, "text_Main", engine::Vector2(0, 60), engine::Vector2(760, 60), 30), 0},
            {Label(panel, "text_Sub", engine::Vector2(0, 10), engine::Vector2(760, 40), 24), 0}};
        panel->SetActive(true);
        // Runs after the fields are filled and the panel is active, since it writes the button
        // labels through unit_strings.
        alarm->Init();
        engine::Engine::RunFrames(1);
    }
    // The first id goes to the main text and the second to the sub text. A delay of 0 means the
    // alarm never cancels itself.
    void Apply(float delay) {
        alarm->Apply([this] { calls.push_back("action"); }, [this] { calls.push_back("cancel"); }, 3000013, 3000014,
                     delay);
    }
    const UnitS::String& Entry(size_t index) const { return alarm->unit_strings->mStrings.at(index); }
    // True while the motion is playing backwards, which is how the alarm closes; its panel is not
    // deactivated.
    bool Closing() const { return alarm->unit_tweener->isPlaying && !alarm->unit_tweener->isForward; }
};

TEST_F(GameAlarmUITest, SetUpShowsTheButtonLabelsAndApplyTheDescriptions) {
    std::vector<std::string> texts;
    for (const UnitS::String& entry : alarm->unit_strings->mStrings) texts.push_back(entry.txtStrings->text);
    // The descriptions are empty until Apply gives them their ids.
    EXPECT_EQ(texts, (std::vector<std::string>{"Skip", "Join", "", ""}));
    EXPECT_FALSE(alarm->delayCheck);
    Apply(0);
    EXPECT_TRUE(alarm->isActive());
    EXPECT_EQ(Entry(2).txtStrings->text, "Invited");
    EXPECT_EQ(Entry(3).txtStrings->text, "Play now?");
    // Each entry keeps the id it shows.
    EXPECT_EQ(Entry(0).stringID, 900502);
    EXPECT_EQ(Entry(1).stringID, 900501);
    EXPECT_EQ(Entry(2).stringID, 3000013);
    EXPECT_EQ(Entry(3).stringID, 3000014);
    EXPECT_TRUE(alarm->unit_tweener->isPlaying);
    EXPECT_TRUE(alarm->unit_tweener->isForward);
}

TEST_F(GameAlarmUITest, TheAlarmCancelsItselfOnceAfterItsDelayOfGameTime) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        std::vector<std::string> after4s;
    };
    // The delay counts game time. At half speed 4 s of running are 2 s of game time, short of the
    // 3 s delay, so nothing has been called yet; at scale 0 the delay never passes.
    const Case cases[] = {
        {"3 s", 3, 1, {"cancel"}},
        {"no delay", 0, 1, {}},
        {"paused", 3, 0, {}},
        {"half speed", 3, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Apply(c.delay);
        engine::Time::SetTimeScale(c.timeScale);
        // Stops just short of the 3 s delay; the next 1.1 s carry the full-speed case over it.
        engine::Engine::RunFor(2.9);
        EXPECT_TRUE(calls.empty());
        engine::Engine::RunFor(1.1);
        // In the three cases without a call the timer still reads as active and the motion still
        // as forward, the case with no delay included.
        EXPECT_EQ(calls, c.after4s);
        // Cancelled: the timer stopped and the motion reversed; else still counting.
        EXPECT_EQ(alarm->delayTimer.Active(), c.after4s.empty());
        EXPECT_EQ(alarm->unit_tweener->isForward, c.after4s.empty());
        engine::Engine::RunFor(10);
        // 14 s have run by now. Half speed has reached 7 s of game time and cancelled once, full
        // speed has not cancelled a second time, and the paused and undelayed cases have called
        // nothing.
        EXPECT_EQ(calls.size(), c.timeScale == 0 || c.delay == 0 ? 0u : 1u);
        // The scale is global, so it is restored before the closing motion and before the next
        // case.
        engine::Time::SetTimeScale(1);
        alarm->Close();
        engine::Engine::RunFor(0.5);
    }
}

TEST_F(GameAlarmUITest, EachButtonRunsItsOwnCallbackAndStopsTheTimer) {
    const std::pair<const char*, const char*> cases[] = {{"button_Action", "action"}, {"button_Cancel", "cancel"}};
    for (const auto& [button, call] : cases) {
        SCOPED_TRACE(button);
        calls.clear();
        Apply(3);
        // Lets the 0.2 s growth finish, because the panel starts at zero scale and its buttons
        // must have their full size to be tapped.
        engine::Engine::RunFor(0.5);
        ASSERT_TRUE(engine::UiProbe::Tap(std::string("GameAlarmUI/") + button));
        engine::Engine::RunFrames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{call}));
        EXPECT_FALSE(alarm->delayTimer.Active());
        EXPECT_TRUE(Closing());
        // Runs well past the 3 s delay: a timer left going would add a second call here.
        engine::Engine::RunFor(5);
        EXPECT_EQ(calls.size(), 1u);
        // The panel stays active; only the motion closes it.
        EXPECT_TRUE(alarm->isActive());
    }
}

// Gives each test three known tips and an empty page slot. The page is static and outlives a
// scene's clean-up, so TearDown closes it explicitly; that does nothing when a test opened none.
class GameLoadingPageUITest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        PutTable("StringTip", "1,Tip one\n2,Tip two\n3,Tip three\n");
        ASSERT_TRUE(StringTipTBL::Inst().Initialize());
        MakeRoot();
    }
    void TearDown() override {
        GameLoadingPageUI::Close();
        StringTipTBL::Inst().Destroy();
        UIFrameFixture::TearDown();
    }
    // The page as MainUI holds it, to compare with main: both must name the same page, or both be
    // empty.
    static engine::Ref<GameLoadingPageUI> Slot() { return MainUI::GetUI<GameLoadingPageUI>(UI::GameLoadingPage); }
};

TEST_F(GameLoadingPageUITest, OpenTwiceKeepsOnePageAndResetsItsBarAndTip) {
    GameLoadingPageUI::Open();
    engine::Ref<GameLoadingPageUI> page = GameLoadingPageUI::main;
    ASSERT_TRUE(page);
    EXPECT_EQ(Slot(), page);
    EXPECT_TRUE(page->isActive());
    EXPECT_TRUE(page->isStatic);
    // The tip is not fixed, so the test accepts any one of the three.
    const std::set<std::string> tips = {"Tip one", "Tip two", "Tip three"};
    EXPECT_TRUE(tips.count(page->txtTip->text)) << page->txtTip->text;

    GameLoadingPageUI::Doing(0.6f);
    EXPECT_FLOAT_EQ(page->sldLoadingBar->value(), 0.6f);
    // A text that is no tip. The second Open may pick the same tip as the first, so comparing the
    // two tips would prove nothing; this shows that a tip was written again.
    page->txtTip->text = "stale";
    GameLoadingPageUI::Open();
    EXPECT_EQ(GameLoadingPageUI::main, page);
    EXPECT_FLOAT_EQ(page->sldLoadingBar->value(), 0);
    EXPECT_TRUE(tips.count(page->txtTip->text)) << page->txtTip->text;

    // Static: a scene's clean-up keeps it; Close removes it.
    MainUI::CleanUIs();
    EXPECT_EQ(Slot(), page);
    GameLoadingPageUI::Close();
    EXPECT_FALSE(GameLoadingPageUI::main);
    EXPECT_FALSE(Slot());
}

TEST_F(GameLoadingPageUITest, DoingOrCloseWithoutAPageDoNothing) {
    GameLoadingPageUI::Doing(0.5f);
    GameLoadingPageUI::Close();
    EXPECT_FALSE(GameLoadingPageUI::main);
    EXPECT_FALSE(Slot());
    // Calls without a page are quiet as well as harmless: no UI error is logged.
    EXPECT_EQ(CountLog("[UI]"), 0);
}

TEST_F(GameLoadingPageUITest, ItemsShowTheShippedPictureOfTheirIndexPlusThree) {
    GameLoadingPageUI::Open();
    ASSERT_TRUE(GameLoadingPageUI::main);
    engine::Ref<GameLoadingPageItem> item = GameLoadingPageUI::main->GetComponentInChildren<GameLoadingPageItem>();
    ASSERT_TRUE(item);
    // The picture number is the index plus 3, padded to three digits: 0 gives 003 and 10 gives
    // 013. The same item is used throughout, so each Apply must also replace the picture before
    // it.
    const std::pair<int, const char*> cases[] = {{0, "LOADING_IMG_003"}, {10, "LOADING_IMG_013"}, {7, "LOADING_IMG_010"}};
    for (const auto& [index, name] : cases) {
        SCOPED_TRACE(index);
        item->Apply(index);
        ASSERT_TRUE(item->imgTutorial->sprite);
        EXPECT_EQ(item->imgTutorial->sprite->Name(), name);
    }
}

TEST_F(GameLoadingPageUITest, TheOpenPageTurnsItsPicturesEveryTwoSeconds) {
    GameLoadingPageUI::Open();
    ASSERT_TRUE(GameLoadingPageUI::main);
    engine::Ref<Unit::UnitLoopScrollUI> carousel = GameLoadingPageUI::main->unitLoopScroll;
    ASSERT_TRUE(carousel);
    // Gives the picture name at the carousel's centre, or an empty string when there is no centre,
    // item or sprite, so that a gap fails the comparison instead of crashing the test.
    const auto shownPicture = [&carousel] {
        engine::Ref<engine::Object> centre = carousel->centerObject();
        engine::Ref<GameLoadingPageItem> item = centre ? centre->GetComponent<GameLoadingPageItem>() : nullptr;
        return item && item->imgTutorial->sprite ? item->imgTutorial->sprite->Name() : std::string();
    };
    EXPECT_EQ(shownPicture(), "LOADING_IMG_003");
    struct Turn {
        int index;
        double at;
        std::string picture;
    };
    std::vector<Turn> turns;
    // The picture is read inside the callback, so the centre must already be the new item when the
    // change is announced.
    carousel->onChangeItem.AddListener([&](int index) {
        turns.push_back({index, engine::Time::GameTime(), shownPicture()});
    });
    const double opened = engine::Time::GameTime();
    engine::Engine::RunFor(1.9);
    EXPECT_TRUE(turns.empty()) << "no turn before 2 s";
    ASSERT_TRUE(engine::Engine::RunUntil([&turns] { return turns.size() == 3; }, 600));
    double previous = opened;
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        // The page opens on index 0, so the first turn reports 1 and shows picture 004; the third
        // reports 3 and shows 006.
        EXPECT_EQ(turns[i].index, static_cast<int>(i) + 1);
        EXPECT_EQ(turns[i].picture, "LOADING_IMG_00" + std::to_string(4 + i));
        EXPECT_GE(turns[i].at - previous, 2.0);
        EXPECT_LT(turns[i].at - previous, 3.0) << "the turn comes 2 s after a page settles, then the move";
        // Each gap is measured from the turn before, the first one from the opening.
        previous = turns[i].at;
    }
}

} // namespace
} // namespace ui_test
