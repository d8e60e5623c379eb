/*
 * Tests scene loading, unloading and object lookup against three small registered scenes. Builders
 * create objects with Marker components, which write their lifecycle callbacks to a shared log, so
 * order can be compared as a list of strings. Asynchronous loads advance only when a frame runs,
 * and the tests count frames to pin when a scene becomes active. Objects marked to persist live in
 * a separate scene that outlasts single loads and is searched last.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Global because scene builders create the markers and have no way to hand them the fixture's log.
// Null means that callbacks are not recorded.
std::vector<std::string>* g_log = nullptr;

class Marker : public Cloneable<Marker> {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries combine the name and the callback, such as `first.Awake`, so one list shows the
    // order across objects.
    void Note(const char* what) {
        if (g_log) g_log->push_back(Name() + "." + what);
    }
};

// Found through an interface as well as by class.
struct ITagged {
    virtual ~ITagged() = default;
};
class Tagged : public Cloneable<Tagged>, public ITagged {};
// Derived from Tagged, so a search for Tagged or ITagged finds it too, while a search for
// SpecialTagged skips plain Tagged components.
class SpecialTagged : public Cloneable<SpecialTagged, Tagged> {};

class SceneTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    // Registration order sets the build index: First is registered first, gets index 0 and is the
    // scene the engine starts with.
    void RegisterScenes() override {
        Scenes::Register("First", [] { Object::Create("first")->AddComponent<Marker>(); });
        Scenes::Register("Second", [] {
            auto root = Object::Create("second");
            auto child = Object::Create("secondChild");
            child->SetParent(root);
            root->AddComponent<Marker>();
            child->AddComponent<Marker>();
        });
        Scenes::Register("Extra", [] { Object::Create("extra")->AddComponent<Marker>(); });
    }
    void SetUp() override {
        // Set before the base set-up, because that loads First and its Awake and OnEnable must
        // already be logged.
        g_log = &log;
        EngineFixture::SetUp();
    }
    void TearDown() override {
        // The engine goes down while the log is still attached. The pointer is cleared after that,
        // since the vector dies with the fixture.
        EngineFixture::TearDown();
        g_log = nullptr;
    }
};

} // namespace

TEST_F(SceneTest, StartLoadsBuildIndexZero) {
    EXPECT_EQ(Scenes::ActiveScene().Name(), "First");
    EXPECT_EQ(Scenes::ActiveScene().BuildIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Awake", "first.OnEnable"}));
    // Start is not part of loading; it waits for the first frame.
    Engine::Frame();
    EXPECT_EQ(log.back(), "first.Start");
}

TEST_F(SceneTest, BuilderWiresTreeBeforeAwakeInTreeOrder) {
    log.clear();
    Scenes::LoadNow("Second");
    // The old scene is destroyed before the new one wakes. Each object then gets Awake and
    // OnEnable as a pair, parent before child; it is not all Awakes followed by all OnEnables.
    EXPECT_EQ(log, (std::vector<std::string>{"first.OnDestroy", "second.Awake", "second.OnEnable",
                                             "secondChild.Awake", "secondChild.OnEnable"}));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButPersistentSurvives) {
    auto keeper = Object::Create("keeper");
    Object::KeepAcrossLoads(keeper);
    auto op = Scenes::LoadAsync("Second");
    ASSERT_TRUE(op);
    // The request does no loading by itself; progress moves only with the next frame.
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    Engine::Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
    // The persistent scene is not counted, although it holds the keeper.
    EXPECT_EQ(Scenes::SceneCount(), 1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(Object::Find("first"));
    EXPECT_TRUE(Object::Find("second"));
    EXPECT_EQ(Scenes::Persistent().RootCount(), 1);
}

// While activation is held, progress stops at 0.9 however many frames pass, and the old scene
// stays active. Completion callbacks wait with it.
TEST_F(SceneTest, HeldActivationStaysAtNinetyPercent) {
    auto op = Scenes::LoadAsync("Second");
    op->SetAllowActivation(false);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    EXPECT_FALSE(completed);  // never synchronously
    Engine::Frame();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Scenes::ActiveScene().Name(), "First");
    op->SetAllowActivation(true);
    Engine::Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
    bool late = false;
    op->OnCompleted([&] { late = true; });  // after completion: at once
    EXPECT_TRUE(late);
}

// With the request in frame f, 0.9 is seen after frame f + 1. Allowing activation then does not
// switch scenes at once; frame f + 2 does, so holding and releasing costs one frame more than a
// plain load.
TEST_F(SceneTest, AllowAtNinetyActivatesTwoFramesAfterRequest) {
    auto op = Scenes::LoadAsync("Second");
    op->SetAllowActivation(false);
    int requestFrame = Time::FrameCount();
    int seenAt = 0, doneAt = 0;
    // The limit of ten frames turns a load that does not finish into a failed check instead of an
    // endless loop.
    while (!op->IsDone() && Time::FrameCount() < requestFrame + 10) {
        Engine::Frame();
        // Zero means not seen yet, which works because the count is at least 1 after a frame has
        // run.
        if (!seenAt && op->Progress() >= 0.9f) {
            seenAt = Time::FrameCount();
            op->SetAllowActivation(true);
        }
        if (op->IsDone()) doneAt = Time::FrameCount();
    }
    EXPECT_EQ(seenAt, requestFrame + 1);
    EXPECT_EQ(doneAt, requestFrame + 2);
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndUnloadRemovesIt) {
    auto op = Scenes::LoadAsync("Extra", LoadSceneMode::Additive);
    Engine::Frame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(Scenes::SceneCount(), 2);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "First");
    EXPECT_TRUE(Object::Find("first"));
    EXPECT_TRUE(Object::Find("extra"));
    EXPECT_TRUE(Scenes::GetSceneByName("Extra").IsLoaded());

    auto unload = Scenes::UnloadAsync("Extra");
    ASSERT_TRUE(unload);
    EXPECT_FALSE(unload->IsDone());
    Engine::Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(Object::Find("extra"));
    EXPECT_FALSE(Scenes::GetSceneByName("Extra").IsValid());
    // The scene is already gone, so there is nothing to unload and no operation is returned.
    EXPECT_FALSE(Scenes::UnloadAsync("Extra"));
}

// There must be an active scene for new objects, so when First goes, the role passes to Extra
// without an explicit call.
TEST_F(SceneTest, UnloadingActiveSceneActivatesFirstRemaining) {
    Scenes::LoadNow("Extra", LoadSceneMode::Additive);
    Scenes::UnloadAsync("First");
    Engine::Frame();
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Extra");
}

// Refusal shows as an empty operation plus a log line. An index outside the list is reported in
// the same form, with the number in place of the name.
TEST_F(SceneTest, UnknownSceneIsRefusedWithErrorLine) {
    EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
    EXPECT_TRUE(LogContains("scene 'Nowhere' is not in the build list"));
    EXPECT_FALSE(Scenes::LoadAsync(42));
    EXPECT_TRUE(LogContains("scene '42' is not in the build list"));
}

TEST_F(SceneTest, ObjectsCreatedOutsideBuilderGoToActiveScene) {
    auto o = Object::Create("loose");
    EXPECT_EQ(o->SceneId(), Scenes::ActiveScene().Id());
    // Starts in the active scene like the loose object; only the later SetParent moves it.
    auto child = Object::Create("child");
    auto keeper = Object::Create("keeper");
    Object::KeepAcrossLoads(keeper);
    child->SetParent(keeper);  // reparenting moves it into the persistent scene
    EXPECT_EQ(child->SceneId(), Scenes::Persistent().Id());
    Object::KeepAcrossLoads(child);  // a non-root applies to its root, with a warning
    EXPECT_TRUE(LogContains("KeepAcrossLoads only applies to root objects"));
}

TEST_F(SceneTest, FindOfTypeWalksScenesInLoadOrderPersistentLastEachInTreeOrder) {
    // Created first and yet expected last in the results, which shows that the order follows the
    // scenes and not creation.
    auto keeper = Object::Create("keeper");
    auto kept = keeper->AddComponent<Tagged>();
    Object::KeepAcrossLoads(keeper);
    auto a = Object::Create("a");
    auto aTagged = a->AddComponent<Tagged>();
    auto aSpecial = a->AddComponent<SpecialTagged>();
    auto b = Object::Create("b");
    b->SetParent(a);
    auto bTagged = b->AddComponent<Tagged>();
    b->SetActive(false);
    Scene extra = Scenes::LoadNow("Extra", LoadSceneMode::Additive);
    auto x = Object::Create("x");
    auto xTagged = x->AddComponent<Tagged>();
    // x was created in First, the active scene, and moves to Extra, so it must be listed after the
    // objects that stayed.
    Scenes::MoveObjectToScene(x, extra);

    using Found = std::vector<Ref<Tagged>>;
    // First contributes a's two components in the order they were added, Extra contributes x, and
    // the persistent scene comes last. b is inactive, so its component appears only in the search
    // that includes inactive objects, right after its parent's.
    EXPECT_EQ(Object::FindAllOfType<Tagged>(), (Found{aTagged, aSpecial, xTagged, kept}));
    EXPECT_EQ(Object::FindAllOfType<Tagged>(true), (Found{aTagged, aSpecial, bTagged, xTagged, kept}));
    EXPECT_EQ(Object::FindAllOfType<ITagged>().size(), 4u);
    EXPECT_EQ(Object::FindFirstOfType<ITagged>(), aTagged);
    EXPECT_EQ(Object::FindFirstOfType<SpecialTagged>(), aSpecial);
    // Extra has a Marker as well, but First was loaded earlier.
    EXPECT_EQ(Object::FindFirstOfType<Marker>(), Object::Find("first")->GetComponent<Marker>());

    // Switching a off hides both of its components, and the search moves on to the next scene.
    a->SetActive(false);
    EXPECT_EQ(Object::FindFirstOfType<Tagged>(), xTagged);
    EXPECT_FALSE(Object::FindFirstOfType<SpecialTagged>());
    EXPECT_EQ(Object::FindAllOfType<SpecialTagged>(true), (std::vector<Ref<SpecialTagged>>{aSpecial}));
    // A disabled component of an active object is still found.
    xTagged->SetEnabled(false);
    EXPECT_EQ(Object::FindFirstOfType<Tagged>(), xTagged);
}
