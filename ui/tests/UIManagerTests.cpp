/*
 * Exercises a container that holds UI panels in numbered slots, together with the resource records
 * and the clone function that supply those panels. Every test starts with a new UIManager on an
 * object named "Box" and a registered template for TestPanel. NewBases sets the number of slots
 * and has to come before a panel is added. From there, panels enter a slot from a given object,
 * from a child found by name or from a clone of the template. TestPanel counts its hook calls,
 * which lets the tests check how often the container initialises, clears or asks a panel.
 */
#include "engine/core/Template.h"
#include "tables/AssetBundleLoadTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/UICanvasGroup.h"
#include "ui/UICanvasGroupManager.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"
#include "ui/WaitingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// Records its hooks; answers the back key when `handles` is set.
class TestPanel : public engine::Cloneable<TestPanel, UIBase> {
public:
    void Init() override { ++inits; }
    void Clear() override { ++clears; }
    // Counts the question even when the answer is false, so a test can tell a panel that declined
    // from one that was never asked.
    bool Shuts() override {
        ++shuts;
        return handles;
    }
    int inits = 0;
    int clears = 0;
    int shuts = 0;
    bool handles = false;
};

// Each test gets its own container without slots; the tests that need some call NewBases
// themselves.
class UIManagerTest : public UIFrameFixture {
protected:
    engine::Ref<engine::Object> holder;
    engine::Ref<UIManager> box;

    void SetUp() override {
        UIFrameFixture::SetUp();
        // The path has to agree with the folder and name in TestResc, otherwise the record finds
        // no template to clone.
        UITemplate::Register("UI/Test/TestPanel",
                             [](const engine::Ref<engine::Object>& panel) { panel->AddComponent<TestPanel>(); });
        holder = engine::Object::CreateUI("Box");
        box = holder->AddComponent<UIManager>();
    }

    // An empty parent means the container's own object, which is what the tests get by passing {}.
    engine::Ref<engine::Object> Child(const std::string& name, const engine::Ref<engine::Object>& parent) {
        engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
        object->SetParent(parent ? parent : holder, false);
        return object;
    }
    static UIResc TestResc() { return UIResc("", "Test", "TestPanel"); }
};

TEST_F(UIManagerTest, WithoutSlotsEveryOperationFails) {
    box->Init();
    // The name in brackets is that of the object carrying the container.
    EXPECT_TRUE(LogContains("[UI] groupUI(Box) init failed!"));
    EXPECT_FALSE(box->isValid());
    EXPECT_FALSE(box->At(0));
    EXPECT_FALSE(box->GetUI<TestPanel>(0));
    EXPECT_FALSE(box->Add<TestPanel>(0, Child("A", {})));
    EXPECT_FALSE(box->AddByMake<TestPanel>(0, TestResc(), {}));
    EXPECT_FALSE(box->Shuts());
    // The clone that found no slot does not stay in the scene.
    engine::Engine::RunFrames(1);
    // The frame run just before gives a destruction that waits for the frame's end time to happen;
    // only then must the search by name come up empty.
    EXPECT_FALSE(engine::Object::Find("TestPanel(Clone)"));
}

TEST_F(UIManagerTest, AddPutsThePanelIntoItsSlotInitialisedAndFlagged) {
    box->NewBases(3);
    engine::Ref<engine::Object> loose = engine::Object::CreateUI("Loose");
    // The last two arguments are the active and the static flag: the panel is initialised once
    // although it goes in inactive. The loose object had no parent and is moved under the
    // container.
    engine::Ref<TestPanel> panel = box->Add<TestPanel>(1, loose, {}, false, true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(box->At(1), panel);
    EXPECT_EQ(loose->Parent(), holder);
    EXPECT_EQ(panel->inits, 1);
    EXPECT_FALSE(panel->isActive());
    EXPECT_TRUE(panel->isStatic);
    // An object without the panel gets one.
    EXPECT_TRUE(box->Add<TestPanel>(2, Child("Plain", {}))->GetComponent<TestPanel>());
    // Three slots are numbered 0 to 2, so 3 is the first index outside.
    EXPECT_FALSE(box->Add<TestPanel>(3, Child("Outside", {})));
    EXPECT_TRUE(LogContains("[UI] slot(3) is out of range!"));
}

TEST_F(UIManagerTest, AddByFindLeavesADeepChildWhereItIs) {
    box->NewBases(2);
    engine::Ref<engine::Object> group = Child("Group", {});
    engine::Ref<engine::Object> page = Child("Page", group);
    // The page is found below the group and already sits inside the container's tree, so it keeps
    // its parent, unlike the loose object in the test above.
    ASSERT_TRUE(box->AddByFind<TestPanel>(0, UIResc("Page"), group, true));
    EXPECT_EQ(page->Parent(), group);
    EXPECT_FALSE(box->AddByFind<TestPanel>(1, UIResc("Missing"), {}));
    EXPECT_TRUE(LogContains("[UI] object(Missing) find failed!"));
}

TEST_F(UIManagerTest, ActiveReusesFindsOrMakes) {
    box->NewBases(4);
    // A filled slot is re-activated and the record is not used.
    engine::Ref<TestPanel> held = box->Add<TestPanel>(0, Child("Held", {}));
    // The record names an object that does not exist and both flags are set, yet the held panel
    // comes back. Its Init count stays at 1, as re-activating does not initialise again.
    EXPECT_EQ(box->Active<TestPanel>(0, UIResc("Nothing"), {}, true, true), held);
    EXPECT_TRUE(held->isActive());
    EXPECT_EQ(held->inits, 1);

    // Neither flag on an empty slot.
    EXPECT_FALSE(box->Active<TestPanel>(1, TestResc(), {}));
    EXPECT_TRUE(LogContains("[UI] object(Box) active failed!"));

    // Both flags: the child of that name wins over the template.
    engine::Ref<engine::Object> child = Child("TestPanel", {});
    // The two flags allow finding and making, in that order. Getting the existing child back shows
    // that no clone was put in the slot.
    engine::Ref<TestPanel> found = box->Active<TestPanel>(2, TestResc(), {}, true, true);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject(), child);

    // Make only: a clone, active and not static.
    engine::Ref<TestPanel> made = box->Active<TestPanel>(3, TestResc(), {}, false, true);
    ASSERT_TRUE(made);
    // The "(Clone)" suffix shows that the panel came from the template and not from the child of
    // the same plain name.
    EXPECT_EQ(made->Owner()->Name(), "TestPanel(Clone)");
    EXPECT_TRUE(made->isActive());
    EXPECT_FALSE(made->isStatic);
}

TEST_F(UIManagerTest, RemoveEmptiesTheSlotAtOnceAndDestroysAtFrameEnd) {
    box->NewBases(2);
    engine::Ref<TestPanel> panel = box->Add<TestPanel>(0, Child("Gone", {}));
    box->Remove(1); // empty: nothing
    box->Remove(0);
    EXPECT_FALSE(box->At(0));
    EXPECT_EQ(panel->clears, 1);
    // The slot is empty and Clear has run, but the reference stays valid until the frame ends.
    // After that it tests false, so code holding a panel must check it again.
    EXPECT_TRUE(panel);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(panel);
}

TEST_F(UIManagerTest, BackKeyGoesToTheFirstActivePanelInSlotOrder) {
    box->NewBases(4);
    engine::Ref<TestPanel> hidden = box->Add<TestPanel>(0, Child("Hidden", {}), {}, false);
    engine::Ref<TestPanel> declines = box->Add<TestPanel>(1, Child("Declines", {}), {}, true);
    engine::Ref<TestPanel> first = box->Add<TestPanel>(2, Child("First", {}), {}, true);
    engine::Ref<TestPanel> second = box->Add<TestPanel>(3, Child("Second", {}), {}, true);
    // The panel in slot 1 keeps the default false. Shuts therefore passes over the inactive slot
    // 0, is declined by slot 1, stops at slot 2 and never reaches slot 3.
    hidden->handles = first->handles = second->handles = true;
    EXPECT_TRUE(box->Shuts());
    EXPECT_EQ(hidden->shuts, 0);
    EXPECT_EQ(declines->shuts, 1);
    EXPECT_EQ(first->shuts, 1);
    EXPECT_EQ(second->shuts, 0);
    // Unlike Shuts, this does not stop at the first panel that answers, so slot 3 is now asked.
    // The inactive panel is still left out.
    box->ShutsAll();
    EXPECT_EQ(hidden->shuts, 0);
    EXPECT_EQ(second->shuts, 1);
}

TEST_F(UIManagerTest, AHiddenCanvasGroupPanelStaysActiveAndIsAsked) {
    box->NewBases(1);
    engine::Ref<engine::Object> object = Child("Group", {});
    engine::Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
    engine::Ref<UICanvasGroup> panel = box->Add<UICanvasGroup>(0, object, {}, true);
    // Hiding works through the canvas group and leaves the object active, so isActive and isShow
    // differ from here on.
    panel->Hide();
    EXPECT_TRUE(panel->isActive());
    EXPECT_FALSE(panel->isShow());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    // The object was active all along; the call has to restore the group's values as well.
    panel->SetActive(true);
    EXPECT_TRUE(panel->isShow());
    EXPECT_TRUE(group->blocksRaycasts);
    // Without a group the getters answer the defaults.
    engine::Ref<UICanvasGroup> bare = Child("Bare", {})->AddComponent<UICanvasGroup>();
    // With no group to change, hiding leaves alpha at 1 and interactable at true.
    bare->Hide();
    EXPECT_FLOAT_EQ(bare->alpha(), 1);
    EXPECT_TRUE(bare->interactable());
    // A container hidden the same way keeps its object and its slots.
    engine::Ref<engine::Object> groupBox = Child("GroupBox", {});
    groupBox->AddComponent<engine::CanvasGroup>();
    engine::Ref<UICanvasGroupManager> manager = groupBox->AddComponent<UICanvasGroupManager>();
    manager->NewBases(1);
    manager->SetActive(false);
    EXPECT_TRUE(groupBox->ActiveSelf());
    EXPECT_FALSE(manager->isShow());
    manager->SetActive(true, 0); // an empty slot: ignored
    EXPECT_TRUE(manager->isValid());
}

TEST_F(UIManagerTest, RecordsLoadOnceAndResolveTableIds) {
    UIResc resc = TestResc();
    engine::Ref<engine::Object> tmpl = resc.GetObject();
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE(resc.uiBase);
    // The second call must return the same template object as the first.
    EXPECT_EQ(resc.GetObject(), tmpl);

    // Emptied so that the next check sees only what the lookup with id 0 writes.
    engine::Log::Clear();
    EXPECT_FALSE(UIResc(0).GetObject()); // id 0 is not looked up, no name: no log
    EXPECT_TRUE(LogLines().empty());
    EXPECT_FALSE(UIResc("In_Common", "NoSuchPanel").GetObject());
    EXPECT_TRUE(LogContains("[UI] resource load is failed! : NoSuchPanel"));

    // The row gives id, contents folder and name, and must be in place before the table is
    // initialized. The record built from id 5 alone then gets its folder and name from it.
    PutTable("AssetBundleLoad", "5,In_Common,WaitingUI\n");
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    UIResc byId(5);
    engine::Ref<engine::Object> waiting = byId.GetObject();
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->GetComponent<WaitingUI>());
    EXPECT_EQ(byId.uiContents, "In_Common");
    EXPECT_EQ(byId.uiName, "WaitingUI");
    // The table is a shared instance, so the test's row must not stay loaded for later tests.
    AssetBundleLoadTBL::Inst().Destroy();
}

TEST_F(UIManagerTest, MakeUIReportsEachMissingPart) {
    // The counter is compared with its value at the start, as earlier breaks may already be in it.
    // The two failing calls below must add one each.
    const int breaks = engine::Log::DebugBreakCount();
    EXPECT_FALSE(UIBase::MakeUI<TestPanel>({}, TestResc()));
    EXPECT_TRUE(LogContains("[UI] parent isn't exists!"));
    // The template exists but carries a TestPanel, so asking for a WaitingUI fails on the
    // component and not on the load.
    EXPECT_FALSE(UIBase::MakeUI<WaitingUI>(holder, TestResc()));
    EXPECT_TRUE(LogContains("[UI] component isn't exists!"));
    EXPECT_EQ(engine::Log::DebugBreakCount(), breaks + 2);

    engine::Ref<TestPanel> panel = UIBase::MakeUI<TestPanel>(holder, TestResc(), false);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Owner()->Parent(), holder);
    // Made inactive, yet initialised exactly once.
    EXPECT_EQ(panel->inits, 1);
    EXPECT_FALSE(panel->isActive());
}

} // namespace
} // namespace ui_test
