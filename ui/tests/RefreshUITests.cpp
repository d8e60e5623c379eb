/*
 * Exercises a refresh bus that keeps callbacks per RefreshKey, each with a uid and optionally an
 * owning component, and runs them when the key is refreshed. The bus is one shared instance, so
 * the fixture initializes it before each test and destroys it afterwards. Callbacks built by Note
 * append their name to the fixture's vector, so comparing that vector checks which actions ran,
 * how often and in what order. The last test leaves the bus aside and checks UIRefresh, a separate
 * object whose acts carry a type besides the key they are registered under.
 */
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "testing/EngineFixture.h"
#include "ui/RefreshUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

class RefreshUITest : public testing_support::EngineFixture {
protected:
    // The bus lives inside the engine fixture's lifetime: the engine is set up before it and torn
    // down after it.
    void SetUp() override {
        EngineFixture::SetUp();
        RefreshUI::Inst().Initialize();
    }
    void TearDown() override {
        RefreshUI::Inst().Destroy();
        EngineFixture::TearDown();
    }
    std::vector<std::string> ran;
    // The lambda holds its own copy of the name but only a pointer to the fixture, so it must not
    // run after the test object is gone. Destroying the bus in TearDown ends its use in time.
    RefreshUI::Callback Note(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }
    // Returns the new object's transform, which serves the tests as the owner component of a
    // registration.
    static engine::Ref<engine::Component> Panel(const std::string& name) {
        return engine::Object::Create(name)->transform();
    }
};

TEST_F(RefreshUITest, ARefreshRunsTheKeysActionsInRegistrationOrder) {
    // The roster sets up its trade panel before its detail panel.
    RefreshUI::Add(Note("trade"), RefreshKey::Card_Lock, 0);
    RefreshUI::Add(Note("detail"), RefreshKey::Card_Lock, 0);
    RefreshUI::Add(Note("swap"), RefreshKey::Card_Swap, 0);
    // A null callback must neither run nor disturb the refresh: the list still gives just the two
    // names.
    RefreshUI::Add(nullptr, RefreshKey::Card_Lock, 0);
    RefreshUI::Refresh(RefreshKey::Card_Lock);
    EXPECT_EQ(ran, (std::vector<std::string>{"trade", "detail"}));

    ran.clear();
    // Nothing is registered under UserInfo, so this refresh adds nothing. The next line reaches
    // Card_Swap through the overload that takes the key as an int.
    RefreshUI::Refresh(RefreshKey::UserInfo);
    RefreshUI::Refresh(static_cast<int>(RefreshKey::Card_Swap));
    EXPECT_EQ(ran, (std::vector<std::string>{"swap"}));

    // Set up twice without a clear: registered, and run, twice.
    ran.clear();
    RefreshUI::Add(Note("lineup"), RefreshKey::AutoLineup, 0);
    RefreshUI::Add(Note("lineup"), RefreshKey::AutoLineup, 0);
    RefreshUI::Refresh(RefreshKey::AutoLineup);
    EXPECT_EQ(ran, (std::vector<std::string>{"lineup", "lineup"}));
}

TEST_F(RefreshUITest, UidFormsReachTheFirstRecordOfThatUidOnly) {
    RefreshUI::Add(Note("a"), RefreshKey::Card_Trade, 0);
    RefreshUI::Add(Note("b"), RefreshKey::Card_Trade, 0);
    RefreshUI::Add(Note("c"), RefreshKey::Card_Trade, 0);
    RefreshUI::Add(Note("seven"), RefreshKey::Card_Trade, 7);
    // Three records share uid 0, yet this form runs only the first, "a". Uid 7 runs "seven", and
    // uid 8 matches no record and does nothing.
    RefreshUI::Refresh(RefreshKey::Card_Trade, 0);
    RefreshUI::Refresh(RefreshKey::Card_Trade, 7);
    RefreshUI::Refresh(RefreshKey::Card_Trade, 8);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "seven"}));

    ran.clear();
    // Removal by uid also takes one record at a time: "a" goes, while "b" and "c" stay although
    // their uid is 0 too.
    RefreshUI::Remove(RefreshKey::Card_Trade, 0);
    RefreshUI::Remove(RefreshKey::Card_Trade, 7);
    RefreshUI::Refresh(RefreshKey::Card_Trade);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "c"}));
    // The key stays when its list empties.
    RefreshUI::Remove(RefreshKey::Card_Trade, 0);
    // The two removals take "b" and then "c", which brings the count to 0.
    RefreshUI::Remove(RefreshKey::Card_Trade, 0);
    EXPECT_EQ(RefreshUI::Count(RefreshKey::Card_Trade), 0);
    EXPECT_TRUE(RefreshUI::Inst().IsInitialized());
}

TEST_F(RefreshUITest, RemovingAKeyDropsItsListAndALaterAddStartsANewOne) {
    RefreshUI::Add(Note("roster"), RefreshKey::Card_Swap, 0);
    RefreshUI::Remove(RefreshKey::Card_Swap);
    // This key was never registered here; removing it must be harmless.
    RefreshUI::Remove(RefreshKey::Card_LevelUp);
    RefreshUI::Refresh(RefreshKey::Card_Swap);
    EXPECT_TRUE(ran.empty());
    RefreshUI::Add(Note("again"), RefreshKey::Card_Swap, 0);
    RefreshUI::Refresh(RefreshKey::Card_Swap);
    EXPECT_EQ(ran, (std::vector<std::string>{"again"}));
}

TEST_F(RefreshUITest, ActionsThatChangeTheKeyDuringAPass) {
    // Each case supplies the middle one of three actions, which changes the list while the bus is
    // walking it. The first text is printed on failure.
    struct Case {
        const char* what;
        std::function<void()> second;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"adds: runs at the end of the same pass",
         [this] { RefreshUI::Add(Note("added"), RefreshKey::Expand_Inven, 0); },
         {"first", "third", "added"}},
        {"removes the key: the pass ends", [] { RefreshUI::Remove(RefreshKey::Expand_Inven); }, {"first"}},
        {"removes the key and adds it anew: the old pass ends",
         [this] {
             // The new list under the same key must not be picked up by the pass already under
             // way, so neither "third" nor "fresh" runs.
             RefreshUI::Remove(RefreshKey::Expand_Inven);
             RefreshUI::Add(Note("fresh"), RefreshKey::Expand_Inven, 0);
         },
         {"first"}},
        {"removes its own record: the next still runs", [] { RefreshUI::Remove(RefreshKey::Expand_Inven, 5); },
         {"first", "third"}},
        {"clears the bus", [] { RefreshUI::Inst().Clear(); }, {"first"}},
    };
    for (const Case& c : cases) {
        // The cases share one key and some leave records behind, so the bus and the recorded names
        // are emptied before each.
        RefreshUI::Inst().Clear();
        ran.clear();
        RefreshUI::Add(Note("first"), RefreshKey::Expand_Inven, 0);
        // This action does not record itself, so no expected list mentions it. Its uid 5 differs
        // from its neighbours' 0, which lets the fourth case remove exactly this record.
        RefreshUI::Add(c.second, RefreshKey::Expand_Inven, 5);
        RefreshUI::Add(Note("third"), RefreshKey::Expand_Inven, 0);
        RefreshUI::Refresh(RefreshKey::Expand_Inven);
        EXPECT_EQ(ran, c.expected) << c.what;
    }
}

TEST_F(RefreshUITest, APanelRemovesOnlyItsOwnRegistrationAndAGonePanelIsSkipped) {
    engine::Ref<engine::Component> trade = Panel("PlayerTradeUI");
    engine::Ref<engine::Component> detail = Panel("PlayerDetailPageUI");
    RefreshUI::Add(Note("trade"), RefreshKey::Card_Lock, 0, trade);
    RefreshUI::Add(Note("detail"), RefreshKey::Card_Lock, 0, detail);
    // Both records have uid 0, so only the owner tells them apart here.
    RefreshUI::Remove(RefreshKey::Card_Lock, detail);
    RefreshUI::Refresh(RefreshKey::Card_Lock);
    EXPECT_EQ(ran, (std::vector<std::string>{"trade"}));

    ran.clear();
    RefreshUI::Add(Note("detail"), RefreshKey::Card_Lock, 0, detail);
    // The list now holds "trade" and then "detail". With the first owner destroyed, the plain
    // refresh skips its record, and the uid form passes over it to the next one with uid 0. Each
    // call therefore adds one "detail".
    engine::Object::DestroyImmediate(trade->gameObject());
    RefreshUI::Refresh(RefreshKey::Card_Lock);
    RefreshUI::Refresh(RefreshKey::Card_Lock, 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"detail", "detail"}));
    EXPECT_EQ(RefreshUI::Count(RefreshKey::Card_Lock), 1);
}

TEST_F(RefreshUITest, NothingSurvivesDestroyAndTheBusIsInertUntilInitialize) {
    RefreshUI::Add(Note("box"), RefreshKey::Main_GBBoxOpen, 0);
    RefreshUI::Inst().Destroy();
    EXPECT_FALSE(RefreshUI::Inst().IsInitialized());
    // On a destroyed bus these three calls must do nothing, and the add must not be kept for
    // later.
    RefreshUI::Add(Note("late"), RefreshKey::Main_GBBoxOpen, 0);
    RefreshUI::Refresh(RefreshKey::Main_GBBoxOpen);
    RefreshUI::Remove(RefreshKey::Main_GBBoxOpen);
    // After starting again, neither "box" from before the destroy nor "late" from in between may
    // run.
    RefreshUI::Inst().Initialize();
    RefreshUI::Refresh(RefreshKey::Main_GBBoxOpen);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(RefreshUI::Count(RefreshKey::Main_GBBoxOpen), 0);
}

TEST_F(RefreshUITest, UIRefreshRunsActsByTheirOwnTypeAndDropsSpentRunOnceActs) {
    UIRefresh refresh;
    int total = 0;
    std::string seen;
    EXPECT_FALSE(refresh.Register(1, nullptr));
    // Registered under key 1 with type 10, and the final true makes it run once. The next act has
    // type 10 as well but key 2, and stores the argument 100 that its function receives.
    EXPECT_TRUE(refresh.Register(1, std::make_shared<UIRefresh::UIAction<>>(10, [&] { ++total; }, true)));
    EXPECT_TRUE(refresh.Register(
        2, std::make_shared<UIRefresh::UIAction<int>>(10, [&](int n) { total += n; }, 100, false)));
    EXPECT_TRUE(refresh.Register(
        1, std::make_shared<UIRefresh::UIAction<std::string, int>>(
               20, [&](std::string s, int n) { seen = s + std::to_string(n); }, std::string("x"), 3, false)));
    // The registration key plays no part in the choice.
    refresh.Action(10);
    refresh.Action(10);
    // The first pass adds 1 and 100, the second only 100 because the run-once act is spent: 1 +
    // 100 + 100 = 201.
    EXPECT_EQ(total, 201);
    refresh.Action(20);
    EXPECT_EQ(seen, "x3");
    // Without a key only the spent act is dropped, so three become two. Removing key 1 then takes
    // the string act and leaves the one under key 2.
    refresh.Remove();
    EXPECT_EQ(refresh.list.size(), 2u);
    refresh.Remove(1);
    ASSERT_EQ(refresh.list.size(), 1u);
    EXPECT_EQ(refresh.list[0].key, 2);
    refresh.Clear();
    EXPECT_TRUE(refresh.list.empty());
}

} // namespace
} // namespace ui_test
