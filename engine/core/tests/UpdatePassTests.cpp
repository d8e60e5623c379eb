/*
 * Checks that a frame calls each component in just the passes its type overrides, and in creation
 * order. The test components override different callbacks and note each call in one shared list as
 * text, so an expected order reads as a list of names. The static_asserts pin the passes worked
 * out from a type at compile time, and the tests then run frames and compare the noted calls.
 * Copies, components added without a known type, and destruction between frames are covered as
 * well.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Frame empties this before it runs the engine, so afterwards it holds the calls of that one
// frame.
std::vector<std::string> g_calls;

// The name is that of the object the component sits on: LateOnly on the object "late" gives
// "late.LateUpdate".
void Note(const Component& c, const char* what) { g_calls.push_back(c.Name() + "." + what); }

class Quiet : public Cloneable<Quiet> {};

class LateOnly : public Cloneable<LateOnly> {
public:
    void LateUpdate() override { Note(*this, "LateUpdate"); }
};

// Overrides out of reach of the caller.
class PrivateUpdate : public Cloneable<PrivateUpdate> {
private:
    // Access is checked against the class a call is made through, so a virtual call through the
    // base still lands here, and the pass has to be counted like a public override.
    void Update() override { Note(*this, "Update"); }
};

// Takes its override from the class above.
class BelowLateOnly : public LateOnly {};

class FixedAndGui : public Cloneable<FixedAndGui> {
public:
    void FixedUpdate() override { Note(*this, "FixedUpdate"); }
    void OnGui() override { Note(*this, "OnGui"); }
};

// Has its own Update and takes two more callbacks from its base, so the passes found must join
// both levels.
class BelowFixedAndGui : public Cloneable<BelowFixedAndGui, FixedAndGui> {
public:
    void Update() override { Note(*this, "Update"); }
};

// Every callback, as a component added without its type known.
class Everything : public Cloneable<Everything> {
public:
    void FixedUpdate() override { Note(*this, "FixedUpdate"); }
    void Update() override { Note(*this, "Update"); }
    void LateUpdate() override { Note(*this, "LateUpdate"); }
    void OnGui() override { Note(*this, "OnGui"); }
};

// Joins the passes with OR, so order and repeats make no difference and an empty list gives 0. It
// is constexpr for use in the static_asserts.
constexpr uint8_t Bits(std::initializer_list<Pass> passes) {
    uint8_t bits = 0;
    for (Pass pass : passes) bits = static_cast<uint8_t>(bits | static_cast<uint8_t>(pass));
    return bits;
}

static_assert(detail::PassesOf<Quiet>() == 0);
static_assert(detail::PassesOf<LateOnly>() == Bits({Pass::LateUpdate}));
static_assert(detail::PassesOf<PrivateUpdate>() == Bits({Pass::Update}));
static_assert(detail::PassesOf<BelowLateOnly>() == Bits({Pass::LateUpdate}));
static_assert(detail::PassesOf<BelowFixedAndGui>() == Bits({Pass::FixedUpdate, Pass::Update, Pass::Gui}));

class UpdatePassTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
    // The calls of one frame's passes.
    static std::vector<std::string> Frame() {
        g_calls.clear();
        Engine::Frame();
        // The list is returned as a copy, so a later frame does not change a result that a test
        // still holds.
        return g_calls;
    }
    // The same for the next frame that runs a fixed step (at most a few frames on).
    static std::vector<std::string> FrameWithAFixedStep() {
        // Not every frame has a fixed step, so frames run until one notes a FixedUpdate, and the
        // calls of the frames before it are dropped. If six frames bring none, the empty result
        // fails the caller's comparison.
        for (int i = 0; i < 6; ++i) {
            std::vector<std::string> calls = Frame();
            for (const std::string& call : calls)
                if (call.ends_with(".FixedUpdate")) return calls;
        }
        return {};
    }
};

TEST_F(UpdatePassTest, EachPassCallsTheComponentsWhoseTypeOverridesItInCreationOrder) {
    Object::Create("quiet")->AddComponent<Quiet>();
    Object::Create("late")->AddComponent<LateOnly>();
    Object::Create("private")->AddComponent<PrivateUpdate>();
    Object::Create("below late")->AddComponent<BelowLateOnly>();
    Object::Create("below fixed")->AddComponent<BelowFixedAndGui>();
    Object::Create("fixed")->AddComponent<FixedAndGui>();
    Object::Create("unknown")->AddComponentInstance(std::make_unique<Everything>());
    Engine::Frame();  // Start
    // The passes follow each other as fixed step, update, late update and GUI. Within a pass
    // creation order counts: "below fixed" was made before "fixed" and is called first.
    EXPECT_EQ(FrameWithAFixedStep(), (std::vector<std::string>{
                                         "below fixed.FixedUpdate", "fixed.FixedUpdate", "unknown.FixedUpdate",
                                         "private.Update", "below fixed.Update", "unknown.Update",
                                         "late.LateUpdate", "below late.LateUpdate", "unknown.LateUpdate",
                                         "below fixed.OnGui", "fixed.OnGui", "unknown.OnGui"}));
}

TEST_F(UpdatePassTest, ACopyIsCalledInTheSamePassesAndAnUnknownTypeInEvery) {
    Ref<Object> source = Object::Create("source");
    source->AddComponent<LateOnly>();
    source->AddComponent<PrivateUpdate>();
    Ref<Object> copy = Instantiate(source);
    Ref<Object> unknown = Object::Create("unknown");
    // Quiet overrides nothing, but an instance handed over like this is listed for every pass, as
    // its type is not worked out. It still notes no calls.
    unknown->AddComponentInstance(std::make_unique<Quiet>());
    EXPECT_EQ(copy->GetComponent<LateOnly>()->Passes(), Bits({Pass::LateUpdate}));
    EXPECT_EQ(copy->GetComponent<PrivateUpdate>()->Passes(), Bits({Pass::Update}));
    EXPECT_EQ(unknown->GetComponent<Quiet>()->Passes(), kEveryPass);
    // Silences the source, so that the copy's calls stand alone in the list below.
    source->SetActive(false);
    Engine::Frame();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"source(Clone).Update", "source(Clone).LateUpdate"}));
}

TEST_F(UpdatePassTest, AComponentDestroyedOrAddedKeepsThePassListsInStep) {
    std::vector<Ref<Object>> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(Object::Create("e" + std::to_string(i)));
        objects.back()->AddComponent<Everything>();
    }
    Engine::Frame();
    // DestroyImmediate removes the object at once, while Destroy leaves the component in place
    // until the destruction point in the next frame. Both ways must take it off the pass lists.
    Object::DestroyImmediate(objects[1]);
    Object::Destroy(objects[4]->GetComponent<Everything>());
    Engine::Frame();  // the destruction point
    Object::Create("late")->AddComponent<LateOnly>();
    Object::Create("e6")->AddComponent<Everything>();
    Engine::Frame();  // their Start
    const std::vector<std::string> calls = Frame();
    std::vector<std::string> updates, lates;
    for (const std::string& call : calls) {
        // The leading dot matters: "e0.LateUpdate" ends with "Update" but not with ".Update".
        if (call.ends_with(".Update")) updates.push_back(call);
        if (call.ends_with(".LateUpdate")) lates.push_back(call);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"e0.Update", "e2.Update", "e3.Update", "e5.Update", "e6.Update"}));
    // "late" was added before "e6" and so comes ahead of it here, though it is missing from the
    // update list above.
    EXPECT_EQ(lates, (std::vector<std::string>{"e0.LateUpdate", "e2.LateUpdate", "e3.LateUpdate", "e5.LateUpdate",
                                               "late.LateUpdate", "e6.LateUpdate"}));
}

} // namespace
