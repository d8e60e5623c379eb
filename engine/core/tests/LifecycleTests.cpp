/*
 * Pins down the order in which objects and components get their callbacks, when destruction takes
 * effect, how failures inside callbacks are reported, and how the object tree, its transforms and
 * its messages behave. Recorder components write their callbacks to a shared log, and a test
 * compares that log after switching, destroying or running a frame. Many tests clear the log first
 * so that the entries from building the scene don't count. Actions hooked into a recorder change
 * the scene from inside a running callback.
 */
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Failure.h"
#include "engine/core/LiveObjects.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running test's log. It is null otherwise, so callbacks fired by the engine
// fixture's own tear-down record nothing.
std::vector<std::string>* g_log = nullptr;

// Records its callbacks as "<name>.<callback>" and runs optional actions inside them.
class Recorder : public Cloneable<Recorder> {
public:
    // AddComponent runs Awake and OnEnable at once on an active object, before Add can set the id,
    // so those two are logged as r.Awake and r.OnEnable. On an inactive object they come later and
    // carry the given id.
    std::string id = "r";
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable, onDestroy;
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void OnDisable() override { Run("OnDisable", {}); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

private:
    // Logs before it runs the action, so callbacks triggered from inside the action appear after
    // their cause, and the entry is already there if the action throws.
    void Run(const char* what, const std::function<void(Recorder&)>& action) {
        if (g_log) g_log->push_back(id + "." + what);
        if (action) action(*this);
    }
};

Ref<Recorder> Add(const Ref<Object>& o, const std::string& id) {
    auto r = o->AddComponent<Recorder>();
    r->id = id;
    return r;
}

// Read through handles that may be none; the constant after each is the line of the access.
std::string NameThrough(const Ref<Object>& o) { return o->Name(); }
constexpr int kNameThroughLine = __LINE__ - 1;
// Uses * where the function above uses ->, so both ways through a handle are covered. Each
// constant must stay on the line right below its function: __LINE__ - 1 counts from there, and a
// line put between the two would shift the expected number.
std::string TagThrough(const Ref<Object>& o) { return (*o).tag; }
constexpr int kTagThroughLine = __LINE__ - 1;

class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        EngineFixture::TearDown();
    }
};

} // namespace

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesAndEnablesAtOnceStartsInFirstFrame) {
    auto o = Object::Create("a");
    o->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForFirstActivation) {
    auto o = Object::Create("a");
    o->SetActive(false);
    Add(o, "r");
    Engine::Frame();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Switching off and on before the first frame repeats OnEnable but not Awake, and Start still
    // waits for the frame and runs once.
    o->SetActive(false);
    o->SetActive(true);
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentStartWaitsUntilEnabled) {
    auto o = Object::Create("a");
    auto r = Add(o, "r");
    r->SetEnabled(false);
    // Two frames pass without Start or Update. The pending Start is kept, not dropped: after
    // enabling, it comes in the same frame as the first Update.
    Engine::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    r->SetEnabled(true);
    Engine::Frame();
    EXPECT_EQ(log.back(), "r.Update");
    EXPECT_EQ(log[log.size() - 2], "r.Start");
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeInTreeOrder) {
    auto parent = Object::Create("p");
    auto child = Object::Create("c");
    child->SetParent(parent);
    Add(parent, "p");
    Add(child, "c");
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToDestructionPointAndHandleReadsNone) {
    auto o = Object::Create("a");
    auto r = Add(o, "r");
    Engine::Frame();
    log.clear();
    Object::Destroy(o);
    EXPECT_TRUE(static_cast<bool>(o));  // still valid until the destruction point
    EXPECT_TRUE(Object::Find("a"));
    Engine::Frame();
    EXPECT_FALSE(o);
    EXPECT_FALSE(r);
    EXPECT_TRUE(o == Ref<Object>());
    // There is no r.Update here although a whole frame ran: a component whose object was marked
    // for destruction beforehand is not updated in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_THROW(o->Name(), NullReferenceException);
}

// The live count holds a tree's objects and components until its destruction point, and a tree
// built again in the freed slots counts as much as the first.
TEST_F(LifecycleTest, LiveCountFollowsBuiltAndDestroyedTrees) {
    const size_t before = LiveObjectCount();
    auto build = [] {
        auto parent = Object::Create("p");
        auto child = Object::Create("c");
        child->SetParent(parent);
        Add(parent, "p");
        Add(child, "c");
        return parent;
    };
    // The size of a tree is measured on the first one and then expected again, because objects may
    // bring more live parts than the two recorders added here.
    auto first = build();
    const size_t tree = LiveObjectCount() - before;
    EXPECT_GE(tree, 4u) << "two objects and their two components at least";
    Object::Destroy(first);
    EXPECT_EQ(LiveObjectCount(), before + tree) << "alive until the destruction point";
    Engine::Frame();
    EXPECT_EQ(LiveObjectCount(), before);
    auto second = build();
    EXPECT_EQ(LiveObjectCount(), before + tree);
    Object::DestroyImmediate(second);
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST_F(LifecycleTest, DestroyImmediateRemovesAtOnceParentBeforeChildren) {
    auto parent = Object::Create("p");
    auto child = Object::Create("c");
    child->SetParent(parent);
    Add(parent, "p");
    Add(child, "c");
    log.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // The whole tree is disabled before anything is destroyed, and the parent comes before its
    // child in both passes.
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, SwitchesInsideActivationCallbacksFinishBeforeTheOuterSwitchGoesOn) {
    // p holds a and b; a's OnEnable shows q, q's hides b before the outer switch reaches it.
    auto p = Object::Create("p");
    auto a = Object::Create("a");
    auto b = Object::Create("b");
    auto q = Object::Create("q");
    a->SetParent(p);
    b->SetParent(p);
    p->SetActive(false);
    q->SetActive(false);
    // p and q are off, so Awake waits and these recorders already log their own ids when it comes.
    auto ra = Add(a, "a");
    Add(b, "b");
    auto rq = Add(q, "q");
    ra->onEnable = [&](Recorder&) { q->SetActive(true); };
    rq->onEnable = [&](Recorder&) { b->SetActive(false); };
    // Twice over: the second round runs on the lists the first one left.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        p->SetActive(true);
        // a's handler shows q, whose handler hides b, all before p's switch gets to b. So b logs
        // nothing, though it was due to be activated when the switch began. Awake appears in round
        // 0 only.
        const std::vector<std::string> first =
            round == 0 ? std::vector<std::string>{"a.Awake", "a.OnEnable", "q.Awake", "q.OnEnable"}
                       : std::vector<std::string>{"a.OnEnable", "q.OnEnable"};
        EXPECT_EQ(log, first);
        EXPECT_FALSE(b->ActiveInHierarchy());
        log.clear();
        b->SetActive(true);
        EXPECT_EQ(log, round == 0 ? (std::vector<std::string>{"b.Awake", "b.OnEnable"})
                                  : (std::vector<std::string>{"b.OnEnable"}));
        log.clear();
        // p and q go off again while b's own switch stays on, which is the state the next round
        // must begin from.
        p->SetActive(false);
        q->SetActive(false);
        EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "q.OnDisable"}));
    }
}

TEST_F(LifecycleTest, ObjectsMadeDisabledAndDestroyedInsideCallbacks) {
    auto host = Object::Create("host");
    auto victim = Object::Create("victim");
    auto toDisable = Object::Create("toDisable");
    Add(victim, "v");
    Add(toDisable, "d");
    auto h = Add(host, "h");
    Ref<Recorder> made;
    h->onUpdate = [&](Recorder&) {
        // Update runs in later frames too; this guard makes the changes happen once.
        if (made) return;
        auto spawned = Object::Create("spawned");
        made = Add(spawned, "s");  // not called in this pass
        toDisable->SetActive(false);
        Object::Destroy(victim);
    };
    log.clear();
    Engine::Frame();
    // victim and toDisable were created before host: their Start and Update ran before host's.
    std::vector<std::string> expected = {"v.Start", "d.Start", "h.Start", "v.Update", "d.Update", "h.Update",
                                         "r.Awake", "r.OnEnable",  // the spawned one, named after its Awake
                                         "d.OnDisable", "v.OnDisable", "v.OnDestroy"};
    // SetActive(false) acts at once, inside h's Update, while Destroy waits until the Update pass
    // is over. That is why d.OnDisable comes before both of v's last entries, even though v was
    // created first.
    EXPECT_EQ(log, expected);
    log.clear();
    Engine::Frame();
    // The spawned component's Start comes ahead of h.Update because pending Starts run before the
    // Update pass. v and d no longer appear.
    EXPECT_EQ(log, (std::vector<std::string>{"s.Start", "h.Update", "s.Update"}));
}

TEST_F(LifecycleTest, ComponentDestroyedEarlierInPassIsSkipped) {
    auto a = Object::Create("a");
    auto b = Object::Create("b");
    auto ra = Add(a, "a");
    Add(b, "b");
    Engine::Frame();
    // b is still waiting for its turn in the same Update pass when this destroys it. The log must
    // show its OnDisable and OnDestroy but no b.Update.
    ra->onUpdate = [&](Recorder&) { Object::DestroyImmediate(b); };
    log.clear();
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, FailureInCallbackReachesHookAndFrameGoesOn) {
    std::vector<Failure> failures;
    SetUnhandledFailureHook([&](const Failure& f) { failures.push_back(f); });
    auto thrower = Add(Object::Create("thrower"), "t");
    Add(Object::Create("after"), "n");
    thrower->onUpdate = [](Recorder&) { throw InvalidOperationException("boom"); };
    Engine::Frame();
    // The hook refers to the local list, so it has to be removed before that list goes out of
    // scope.
    SetUnhandledFailureHook(nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].typeName, "engine.InvalidOperationException");
    EXPECT_EQ(failures[0].message, "boom");
    EXPECT_EQ(failures[0].boundary, "Update");
    EXPECT_EQ(failures[0].objectPath, "thrower");
    EXPECT_FALSE(failures[0].stackTrace.empty());
    EXPECT_EQ(log.back(), "n.Update");  // the next component still ran
    EXPECT_TRUE(LogContains("engine.InvalidOperationException: boom"));
}

TEST_F(LifecycleTest, NullHandleFailureNamesTheFunctionThatAccessedIt) {
    struct Case {
        const char* function;
        std::function<void()> access;
        int line;
    };
    Ref<Object> none;
    // The offset of 2 leads to the row whose lambda reads none->Name(). A line added between here
    // and that row would make the expected number wrong.
    const int bodyLine = __LINE__ + 2;
    const Case cases[] = {
        {"NullHandleFailureNamesTheFunctionThatAccessedIt_Test::TestBody", [&] { (void)none->Name(); }, bodyLine},
        {"NameThrough(", [] { NameThrough({}); }, kNameThroughLine},
        {"TagThrough(", [] { TagThrough({}); }, kTagThroughLine},
    };
    for (const Case& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << c.function << ": no failure";
        } catch (const NullReferenceException& e) {
            EXPECT_NE(e.Site().find(c.function), std::string::npos) << e.Site();
            EXPECT_EQ(e.SiteFile(), __FILE__) << c.function;
            EXPECT_EQ(e.SiteLine(), c.line) << c.function;
            // The trace has to open with the accessing function itself, followed by its file and
            // line, with no frames of the handle's own code above it.
            const std::string first = "  at " + e.Site() + " in " + e.SiteFile() + ":" + std::to_string(c.line);
            EXPECT_EQ(e.StackTrace().substr(0, first.size()), first) << e.StackTrace();
        }
    }

    // Through a callback boundary the hook gets the accessing function, one per failing place.
    std::vector<Failure> failures;
    SetUnhandledFailureHook([&](const Failure& f) { failures.push_back(f); });
    // Both throw inside Update in the same frame. Two entries are expected, so the second must not
    // be taken for a repeat of the first.
    Add(Object::Create("first"), "f")->onUpdate = [](Recorder&) { NameThrough({}); };
    Add(Object::Create("second"), "s")->onUpdate = [](Recorder&) { TagThrough({}); };
    Engine::Frame();
    SetUnhandledFailureHook(nullptr);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].typeName, "engine.NullReferenceException");
    EXPECT_NE(failures[0].site.find("NameThrough("), std::string::npos) << failures[0].site;
    EXPECT_NE(failures[1].site.find("TagThrough("), std::string::npos) << failures[1].site;
}

TEST_F(LifecycleTest, FailureInHookIsSwallowed) {
    SetUnhandledFailureHook([](const Failure&) { throw std::runtime_error("hook broke"); });
    auto t = Add(Object::Create("t"), "t");
    t->onUpdate = [](Recorder&) { throw std::runtime_error("first"); };
    Engine::Frame();
    SetUnhandledFailureHook(nullptr);
    // The hook's own exception is logged but neither leaves Frame nor adds to the count, which
    // stays at 1 for the failure in Update.
    EXPECT_TRUE(LogContains("failure hook failed: hook broke"));
    EXPECT_EQ(FailureCount(), 1);
}

TEST_F(LifecycleTest, HierarchyQueriesAndFind) {
    auto root = Object::Create("Root");
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    a->SetParent(root);
    b->SetParent(a);
    EXPECT_EQ(root->FindChild("A/B"), b);
    EXPECT_EQ(Object::Find("Root/A/B"), b);
    EXPECT_EQ(Object::Find("B"), b);
    // Find skips B once its parent is off, even though B's own switch is still on; FindChild,
    // which starts from a known object, does not look at activity.
    a->SetActive(false);
    EXPECT_FALSE(Object::Find("B"));
    EXPECT_EQ(root->FindChild("A/B"), b);  // inactive children included
    auto c = Object::Create("C");
    c->SetParent(root);
    EXPECT_EQ(c->SiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), c);
    // An index past the end is cut to the last place: with two children, 99 gives 1.
    c->SetSiblingIndex(99);
    EXPECT_EQ(root->Child(1), c);
    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(LifecycleTest, ComponentsInChildrenComeInPreOrderAndFindChildTakesLongNames) {
    auto root = Object::Create("Root");
    auto branch = Object::Create("A branch with a long name");
    auto leaf = Object::Create("A leaf with a long name too");
    auto side = Object::Create("Side");
    branch->SetParent(root);
    leaf->SetParent(branch);
    side->SetParent(root);
    // The order of adding differs from the tree order, so the expected lists can't come from
    // creation order. Two components on one object keep the order in which they were added.
    Add(leaf, "leaf");
    Add(root, "root");
    Add(side, "side");
    Add(branch, "branch");
    Add(root, "root 2");
    auto ids = [](const std::vector<Ref<Recorder>>& found) {
        std::vector<std::string> out;
        for (const Ref<Recorder>& r : found) out.push_back(r->id);
        return out;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids(root->GetComponentsInChildren<Recorder>()), (Ids{"root", "root 2", "branch", "leaf", "side"}));
    // The leaf drops out with the branch, since it is inactive through its parent.
    branch->SetActive(false);
    EXPECT_EQ(ids(root->GetComponentsInChildren<Recorder>()), (Ids{"root", "root 2", "side"}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Recorder>(true)), (Ids{"root", "root 2", "branch", "leaf", "side"}));
    std::vector<Ref<Recorder>> list{Add(Object::Create("Elsewhere"), "before")};
    side->GetComponentsInChildren(list);
    EXPECT_EQ(ids(list), (Ids{"before", "side"})) << "appended";

    EXPECT_EQ(root->FindChild("A branch with a long name/A leaf with a long name too"), leaf);
    // Names must match in full: a shortened last name, an empty last part and a grandchild's name
    // without its path all find nothing.
    EXPECT_FALSE(root->FindChild("A branch with a long name/A leaf with a long"));
    EXPECT_FALSE(root->FindChild("A branch with a long name/"));
    EXPECT_FALSE(root->FindChild("A leaf with a long name too"));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseOrLocalValues) {
    auto parent = Object::Create("p");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetEulerAngles(Vector3(0, 90, 0));
    auto child = Object::Create("c");
    child->transform()->SetPosition(Vector3(1, 2, 3));

    // Keeping the world pose means new local values: with the parent at x 10 and yaw 90, world (1,
    // 2, 3) becomes local (-3, 2, -9), since 10 + (-9) = 1 and -(-3) = 3.
    child->SetParent(parent, true);
    Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);

    auto other = Object::Create("o");
    other->transform()->SetLocalPosition(Vector3(1, 2, 3));
    other->SetParent(parent, false);
    Vector3 local = other->transform()->localPosition();
    EXPECT_FLOAT_EQ(local.x, 1);
    // Yaw 90 turns +z toward +x: local (1,2,3) lands at (10+3, 2, -1).
    Vector3 moved = other->transform()->position();
    EXPECT_NEAR(moved.x, 13, 1e-4);
    EXPECT_NEAR(moved.z, -1, 1e-4);
}

TEST_F(LifecycleTest, NonFinitePositionIsRefused) {
    auto o = Object::Create("o");
    o->transform()->SetPosition(Vector3(1, 1, 1));
    // One bad component is enough to refuse the whole vector; the old position stays and the
    // refusal is logged.
    o->transform()->SetPosition(Vector3(NAN, 0, 0));
    EXPECT_FLOAT_EQ(o->transform()->position().x, 1);
    EXPECT_TRUE(LogContains("not finite"));
}

TEST_F(LifecycleTest, MessagesReachHandlersInComponentOrder) {
    auto o = Object::Create("o");
    auto r1 = Add(o, "1");
    auto r2 = Add(o, "2");
    std::vector<std::string> got;
    // The second component registers first, so the result shows that delivery follows the order of
    // components on the object, not the order of the Handle calls.
    r2->Handle("Ping", [&](const std::string& arg) { got.push_back("2:" + arg); });
    r1->Handle("Ping", [&](const std::string& arg) { got.push_back("1:" + arg); });
    o->SendMessage("Ping", "x");
    EXPECT_EQ(got, (std::vector<std::string>{"1:x", "2:x"}));
}
