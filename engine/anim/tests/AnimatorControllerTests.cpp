/*
 * Checks how controller descriptions written as JSON become shared controller resources, how
 * broken ones are refused, and how override controllers swap clips by name. Text goes in through
 * LoadController, a registered TextAsset or a bundle, and the tests then look at the loaded
 * object, at the log, or at an Animator that plays the result. The log is shared and keeps
 * growing, so a test that counts errors or compares whole lines clears it right before the load it
 * judges. The override tests create clips and controllers themselves and hand out Refs, which lets
 * them destroy a clip or a controller while an animator still uses it.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/tests/AnimTestSupport.h"
#include "engine/core/Bundle.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
namespace {

using anim_test::LoadController;

class AnimatorControllerTest : public engine::EngineFixture {
protected:
    // Adds one for an entry of level Error and nothing for the rest, so warnings do not count. The
    // sum covers everything logged since the last Log::Clear, which is why callers clear before
    // the load they want to judge.
    static int ErrorCount() {
        int errors = 0;
        for (const LogEntry& entry : Log::Entries()) errors += entry.level == LogLevel::Error;
        return errors;
    }
};

// Shared by the loading, bundle and override tests, which compare clip names, lengths and order
// literally: P_wait 2 s, P_throw 1.5 s, Directing_Motion 1 s. Changing a clip here means changing
// those expectations too. No state is marked as default.
const char* Pitching = R"({"name": "Animator_DEF",
  "parameters": [{"name": "Throw", "type": "Trigger"}],
  "clips": [{"name": "P_wait", "length": 2, "loop": true}, {"name": "P_throw", "length": 1.5},
            {"name": "Directing_Motion", "length": 1}],
  "layers": [{"name": "DEFENDER", "machine": {"states": [
    {"name": "wait", "clip": "P_wait", "transitions": [{"to": "throw", "conditions": [{"parameter": "Throw", "mode": "If"}]}]},
    {"name": "throw", "clip": "P_throw"}, {"name": "directing", "clip": "Directing_Motion"}]}}]})";

TEST_F(AnimatorControllerTest, ControllersLoadOnceFromJsonResources) {
    auto first = LoadController("Player/Animator/Defence", Pitching);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Animator_DEF");
    // A second load by the same path has to give back the very controller the first one made, not
    // another one read from the same text.
    EXPECT_EQ(Resources::Load<RuntimeAnimatorController>("Player/Animator/Defence"), first);
    auto definition = Ref<AnimatorController>::Cast(first);
    ASSERT_TRUE(definition);
    // A plain controller is its own definition. An override controller answers with the definition
    // of its source instead, so code that needs states or parameters can ask either kind.
    EXPECT_EQ(definition->Definition(), definition.Get());
    std::vector<std::string> clips;
    // Joining name and length into one string lets a single comparison check the names, the
    // lengths and the order, which is the order of the JSON list.
    for (const auto& clip : first->AnimationClips()) clips.push_back(Format("{0}:{1}", clip->Name(), clip->length()));
    EXPECT_EQ(clips, (std::vector<std::string>{"P_wait:2", "P_throw:1.5", "Directing_Motion:1"}));
}

TEST_F(AnimatorControllerTest, BadControllersAreRefusedWithOneErrorLine) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;
    };
    // Every row must give exactly one error line, and its last field is a fragment of that line.
    // Rows about clips and parameters leave "layers" as an empty list, so that the one complaint
    // can only concern the clip or parameter. Numeric rows sit just outside what the target type
    // holds: 2147483648 is one more than the largest 32-bit int, and 1e39 is a valid double but
    // exceeds the float maximum of about 3.4e38.
    const Case cases[] = {
        {"not JSON", "{\"layers\": [", "not valid JSON"},
        {"no layers", R"({"name": "x"})", "no \"layers\""},
        {"a machine without states", R"({"layers": [{"name": "L", "machine": {}}]})", "machine 'L' has no states"},
        {"an unknown default", R"({"layers": [{"name": "L", "machine": {"default": "B", "states": [{"name": "A"}]}}]})",
         "machine 'L': no default 'B'"},
        {"a transition to nowhere",
         R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "X.B", "exitTime": 1}]}]}}]})",
         "state 'L.A': no state or machine 'X.B' in layer 'L'"},
        {"an unknown condition parameter",
         R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}}]})",
         "no parameter 'Go'"},
        {"a mode that does not fit",
         R"({"parameters": [{"name": "n", "type": "Float"}],
             "layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "Equals"}]}]}]}}]})",
         "mode Equals does not apply to Float parameter 'n'"},
        {"neither conditions nor exit time",
         R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "A"}]}]}}]})",
         "neither conditions nor an exit time"},
        {"a missing clip", R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "run"}]}}]})",
         "state 'L.A': no clip 'run'"},
        {"a clip without a name", R"({"clips": [{"length": 1}], "layers": []})", "a clip has no \"name\""},
        {"a clip of no length", R"({"clips": [{"name": "run", "length": 0}], "layers": []})", "clip 'run' needs a \"length\" above 0"},
        {"an event beyond its clip",
         R"({"clips": [{"name": "run", "length": 1, "events": [{"time": 1.5, "function": "F"}]}], "layers": []})",
         "event 'F' at 1.5 lies outside the clip"},
        {"two states of one name", R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A"}, {"name": "A"}]}}]})",
         "machine 'L': two children named 'A'"},
        {"a dotted name", R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A.B"}]}}]})", "state name 'A.B' contains '.'"},
        {"an unknown parameter type", R"({"parameters": [{"name": "p", "type": "Vector"}], "layers": []})",
         "parameter 'p' has no known \"type\""},
        {"a speed parameter that is not a float",
         R"({"parameters": [{"name": "p", "type": "Int"}], "layers": [{"name": "L", "machine": {"states": [{"name": "A", "speedParameter": "p"}]}}]})",
         "\"speedParameter\" 'p' is not a Float parameter"},
        // Enum fields take member names only.
        {"a wrap mode of -7", R"({"clips": [{"name": "run", "length": 1, "wrapMode": "-7"}], "layers": []})",
         "clip 'run': unknown \"wrapMode\" \"-7\""},
        {"a wrap mode by number", R"({"clips": [{"name": "run", "length": 1, "wrapMode": " 3"}], "layers": []})",
         "clip 'run': unknown \"wrapMode\" \" 3\""},
        {"a parameter type of -1", R"({"parameters": [{"name": "p", "type": "-1"}], "layers": []})",
         "parameter 'p' has no known \"type\""},
        {"an empty parameter type", R"({"parameters": [{"name": "p", "type": ""}], "layers": []})",
         "parameter 'p' has no known \"type\""},
        {"a condition mode of -1",
         R"({"parameters": [{"name": "n", "type": "Int"}],
             "layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "-1"}]}]}]}}]})",
         "condition on 'n' has no known \"mode\""},
        // Numbers a float cannot hold, integers an int cannot.
        {"a state speed of 1e39", R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "speed": 1e39}]}}]})",
         "state 'L.A': \"speed\" is not a finite number"},
        {"a clip length of 1e300", R"({"clips": [{"name": "run", "length": 1e300}], "layers": []})",
         "clip 'run' needs a \"length\" above 0"},
        {"a clip velocity of 1e39", R"({"clips": [{"name": "run", "length": 1, "velocity": [0, 0, 1e39]}], "layers": []})",
         "clip 'run': \"velocity\" is not three numbers"},
        {"a key value of -1e39",
         R"({"clips": [{"name": "run", "length": 1, "curves": [{"property": "alpha", "keys": [[0, -1e39]]}]}], "layers": []})",
         "a key is not [time, value]"},
        {"a parameter default of 1e39", R"({"parameters": [{"name": "p", "type": "Float", "default": 1e39}], "layers": []})",
         "parameter 'p': \"default\" is not a number or true/false"},
        {"a transition duration of 1e39",
         R"({"layers": [{"name": "L", "machine": {"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1, "duration": 1e39}]}]}}]})",
         "\"duration\" is not a finite number"},
        {"an event int of 2^64 - 1",
         R"({"clips": [{"name": "run", "length": 1, "events": [{"time": 0, "function": "F", "int": 18446744073709551615}]}], "layers": []})",
         "event 'F': \"int\" is not an integer"},
        {"an event int of 2^31",
         R"({"clips": [{"name": "run", "length": 1, "events": [{"time": 0, "function": "F", "int": 2147483648}]}], "layers": []})",
         "event 'F': \"int\" is not an integer"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        // The distance between the address of c and the array start is the row index, so the paths
        // run "Bad/0", "Bad/1" and on. This needs c to be a reference into the array. Separate
        // paths matter because a result is kept per path.
        std::string path = std::string("Bad/") + std::to_string(&c - cases);
        EXPECT_FALSE(LoadController(path, c.json)) << c.what;
        EXPECT_EQ(ErrorCount(), 1) << c.what;
        // The closing quote and colon belong to the match: without them "Bad/1" would also be
        // found in a line about "Bad/10".
        EXPECT_TRUE(LogContains("animator controller '" + path + "': ")) << c.what;
        // The message shows the last logged line to explain a mismatch. The test for an empty log
        // comes first because back() on an empty vector is undefined.
        EXPECT_TRUE(LogContains(c.error)) << c.what << ": " << (Log::Lines().empty() ? "" : Log::Lines().back());
        // Asks for the refused path again. It must stay null, and the error count checked next
        // must still be 1, so the refusal is remembered and the text is not read and reported a
        // second time.
        EXPECT_FALSE(Resources::Load<RuntimeAnimatorController>(path)) << c.what;
        EXPECT_EQ(ErrorCount(), 1) << c.what << " (the refusal is kept)";
    }
}

// Machines `levels` deep from the layer's root, each holding one state; the innermost carries a
// behaviour whose fields nest `fieldLevels` objects deep.
std::string NestedController(int levels, int fieldLevels) {
    std::string fields;
    // Wraps the value from the outside in: fieldLevels 2 gives {"a": {"a": 1}}. With 0 the value
    // would be the bare number 1 and not an object.
    for (int i = 0; i < fieldLevels; ++i) fields += R"({"a": )";
    fields += "1";
    for (int i = 0; i < fieldLevels; ++i) fields += "}";
    std::string text = R"({"layers": [{"name": "L", "machine": )";
    // Starts at 1 because the innermost machine is appended separately below. For levels 3 this
    // opens two outer machines, each leaving an object and a "machines" list open.
    for (int i = 1; i < levels; ++i) text += R"({"name": "M", "states": [{"name": "S"}], "machines": [)";
    text += R"({"name": "M", "states": [{"name": "S", "behaviours": [{"type": "B", "fields": )" + fields + "}]}]}";
    // Must run exactly as often as the opening loop above, since each turn closes one list and one
    // object. A different count would make the text invalid JSON, and the load would fail for the
    // wrong reason.
    for (int i = 1; i < levels; ++i) text += "]}";
    return text + "}]}";
}

// Reading walks a level per call: deeper files are refused with one line, whatever their depth.
TEST_F(AnimatorControllerTest, NestingBeyondTheBoundIsRefused) {
    struct Case {
        const char* what;
        int levels, fieldLevels;
        const char* error;  // nullptr: loads
    };
    // The first two rows hold the bound from both sides: 32 levels load and 33 do not. Machines
    // and behaviour fields are counted separately, as the first row has 32 of each and still
    // loads. The rows with thousands of levels expect the same single line as those one level too
    // deep.
    const Case cases[] = {
        {"machines 32 deep, fields 32 deep", 32, 32, nullptr},
        {"machines 33 deep", 33, 1, "nests deeper than 32 levels"},
        {"machines 3000 deep", 3000, 1, "nests deeper than 32 levels"},
        {"fields 33 deep", 1, 33, "\"fields\" of behaviour 'B' nest deeper than 32 levels"},
        {"fields 100000 deep", 1, 100000, "\"fields\" of behaviour 'B' nest deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        const std::string path = std::string("Deep/") + std::to_string(&c - cases);
        auto controller = LoadController(path, NestedController(c.levels, c.fieldLevels));
        if (!c.error) {
            // Stops the test on failure, because the controller is cast and dereferenced right
            // after.
            ASSERT_TRUE(controller) << c.what;
            auto definition = Ref<AnimatorController>::Cast(controller);
            EXPECT_EQ(definition->Machines().size(), static_cast<size_t>(c.levels)) << c.what;
            // The state listed last is the one in the innermost machine, and its list of enclosing
            // machines runs the whole chain: 32 nested machines give 32 entries, the root
            // included.
            EXPECT_EQ(definition->States().back().machines.size(), static_cast<size_t>(c.levels)) << c.what;
            continue;
        }
        EXPECT_FALSE(controller) << c.what;
        EXPECT_EQ(ErrorCount(), 1) << c.what;
        EXPECT_TRUE(LogContains(c.error)) << c.what << ": " << (Log::Lines().empty() ? "" : Log::Lines().back());
    }
}

TEST_F(AnimatorControllerTest, AnUnregisteredBehaviourIsAWarningAndTheStateWorksWithoutIt) {
    Log::Clear();
    auto controller = LoadController("Warned", R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "L", "machine": {"behaviours": [{"type": "NoSuchBehaviour"}],
          "states": [{"name": "A", "clip": "c", "behaviours": [{"type": "NoSuchBehaviour", "fields": {"x": 1}}]}]}}]})");
    ASSERT_TRUE(controller);
    // The type is named twice, on the machine and on the state, yet the whole log holds one line.
    // Comparing the complete list also shows that nothing else was reported.
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"animator controller 'Warned': behaviour type 'NoSuchBehaviour' is not registered"}));
    auto animator = Object::Create("Figure")->AddComponent<Animator>();
    animator->SetController(controller);
    // Half a second of a one second clip must give 0.5, which shows that the state plays normally
    // even though neither of its behaviour entries could be made.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(animator->GetBehaviours<StateBehaviour>().empty());
}

TEST_F(AnimatorControllerTest, ClipFilesAndBundleDataLoadThroughTheSameReaders) {
    // The text has no "name", and the clip still ends up called shot_1, after its resource. The
    // same happens with the broken clip below, whose error gives both the path and the name 'bad'.
    Resources::Register("Camera/shot_1", std::make_unique<TextAsset>("shot_1", R"({"length": 3, "wrapMode": "PingPong"})"));
    auto clip = Resources::Load<AnimationClip>("Camera/shot_1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "shot_1");
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    Resources::Register("Camera/bad", std::make_unique<TextAsset>("bad", R"({"length": 1, "wrapMode": "Sometimes"})"));
    // The wrap mode is unknown, so the load yields null and does not fall back to some default
    // mode.
    EXPECT_FALSE(Resources::Load<AnimationClip>("Camera/bad"));
    EXPECT_TRUE(LogContains("animation clip 'Camera/bad': clip 'bad': unknown \"wrapMode\" \"Sometimes\""));

    // The bundle carries the same controller text as the resource tests, stored under the type
    // name "AnimatorController" but asked for as its base RuntimeAnimatorController. The load has
    // to match a derived type against the type asked for.
    auto bundle = AssetBundle::LoadFromMemory(BundleWriter("figures")
                                                  .AddDataJson("Animator_DEF", "AnimatorController", Pitching)
                                                  .AddDataJson("run", "AnimationClip", R"({"length": 0.8, "loop": true})")
                                                  .ToBytes());
    ASSERT_TRUE(bundle);
    auto controller = bundle->LoadAsset<RuntimeAnimatorController>("Animator_DEF");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->AnimationClips().size(), 3u);
    auto run = bundle->LoadAsset<AnimationClip>("run");
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isLooping());
}

// ---- override controllers ----------------------------------------------------------------

TEST_F(AnimatorControllerTest, OverridesReplaceClipsByOriginalName) {
    auto source = LoadController("Player/Animator/Defence", Pitching);
    // Lives on the stack and is handed over as a Ref to its address, so the Ref does not own it.
    // The clip has to outlive its use by the override.
    AnimationClip special("P11000004_throw_1", 2.5f);
    AnimatorOverrideController overrides(source);
    EXPECT_EQ(overrides.Source(), source);
    overrides.Set("P_throw", Ref<AnimationClip>(&special));
    // Lookups go by the name of the source's clip, whatever the replacement is called. A clip
    // without replacement comes back itself, and a name the source does not have gives null.
    EXPECT_EQ(overrides.Get("P_throw")->Name(), "P11000004_throw_1");
    EXPECT_EQ(overrides.Get("P_wait")->Name(), "P_wait");
    EXPECT_FALSE(overrides.Get("P_missing"));

    // Overrides() has one pair per clip of the source, in the source's order, with an empty second
    // half where nothing replaces it. AnimationClips() below has the same order but gives the clip
    // in effect.
    std::vector<std::string> pairs;
    for (const auto& [original, replacement] : overrides.Overrides())
        pairs.push_back(original->Name() + "=" + (replacement ? replacement->Name() : "none"));
    EXPECT_EQ(pairs, (std::vector<std::string>{"P_wait=none", "P_throw=P11000004_throw_1", "Directing_Motion=none"}));
    std::vector<std::string> clips;
    for (const auto& clip : overrides.AnimationClips()) clips.push_back(clip->Name());
    EXPECT_EQ(clips, (std::vector<std::string>{"P_wait", "P11000004_throw_1", "Directing_Motion"}));

    Log::Clear();
    overrides.Set("P_missing", Ref<AnimationClip>(&special));
    EXPECT_TRUE(LogContains("no clip 'P_missing' to override"));
    // An empty Ref takes the replacement away again, so the lookup falls back to the source's own
    // clip.
    overrides.Set("P_throw", {});
    EXPECT_EQ(overrides.Get("P_throw")->Name(), "P_throw");
}

TEST_F(AnimatorControllerTest, AnAnimatorPlaysTheOverridingClipsAndFollowsLaterChanges) {
    auto source = LoadController("Player/Animator/Defence", Pitching);
    AnimationClip special("special_throw", 3);
    auto overrides = std::make_unique<AnimatorOverrideController>(source);
    auto animator = Object::Create("Pitcher")->AddComponent<Animator>();
    animator->SetController(Ref<RuntimeAnimatorController>(overrides.get()));
    // The animator holds the override, but states and parameters still come from the source: both
    // lead to the same definition object.
    EXPECT_EQ(animator->runtimeAnimatorController()->Definition(), source->Definition());
    animator->Play("throw");
    // Play is carried out by the next Update; a step of 0 does that without moving the clip's
    // time, so the state stands at its start when the clip is swapped below.
    animator->Update(0);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).length, 1.5f);

    // Swaps the clip under a running state. The next update must already use it: the length
    // becomes 3, and 0.3 s of it makes 0.1 in normalised time.
    overrides->Set("P_throw", Ref<AnimationClip>(&special));
    animator->Update(0.3f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).length, 3);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-6f);

    // Once the override is gone the animator has nothing to play.
    overrides.reset();
    // The animator's Ref now leads nowhere. The update has to notice this and drop its layers, and
    // asking for layer 0 afterwards gives an empty info with hash 0.
    animator->Update(0.1f);
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).fullPathHash, 0);
}

// An animator over a chain of overrides poses its figure as one bound afresh does, after each
// kind of change along the chain (the clips' x positions tell which clip plays).
TEST_F(AnimatorControllerTest, AnAnimatorFollowsEveryChangeAlongAChainOfOverrides) {
    auto source = LoadController("Figures/Chain", R"({"clips": [{"name": "throw", "length": 1, "loop": true,
        "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 1]]}]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "throw"}]}}]})");
    ASSERT_TRUE(source);
    // A single key at time 0 makes the curve constant, so the x position tells the clip apart at
    // whatever time it is read: 1 for the source's throw, 2 for two, 3 for three.
    auto clipAt = [](const char* name, float x) {
        auto clip = std::make_unique<AnimationClip>(name, 1.0f, true);
        clip->AddCurve(ClipCurve{"", CurveProperty::LocalPositionX, {{0, x}}});
        return clip;
    };
    auto two = clipAt("two", 2), three = clipAt("three", 3);
    auto inner = std::make_unique<AnimatorOverrideController>(source);
    auto other = std::make_unique<AnimatorOverrideController>(source);
    inner->Set("throw", Ref<AnimationClip>(two.get()));
    other->Set("throw", {});
    auto outer = std::make_unique<AnimatorOverrideController>(Ref<RuntimeAnimatorController>(inner.get()));
    const Ref<RuntimeAnimatorController> played(outer.get());

    // Puts the figure back to the origin first. Without this, an animator that plays nothing would
    // leave the previous x in place, and the last row could not expect 0.
    auto poseOf = [&](const Ref<Animator>& animator) {
        animator->transform()->SetLocalPosition(Vector3());
        animator->Update(0.1f);
        return animator->transform()->localPosition().x;
    };
    auto animator = Object::Create("Played")->AddComponent<Animator>();
    animator->SetController(played);

    struct Change {
        const char* what;
        std::function<void()> apply;
        float x;
    };
    // Rows build on one another, so their order matters. The inner clip goes from two to three;
    // the outer one covers it with two and then uncovers three again. Pointing outer at other
    // leads to the source's own throw, 1. The next row lets the animator play three through other
    // and then destroys it, which falls back to 1. Destroying other leaves outer without a source,
    // and x stays 0.
    const Change changes[] = {
        {"as made", [] {}, 2},
        {"the inner override's clip replaced", [&] { inner->Set("throw", Ref<AnimationClip>(three.get())); }, 3},
        {"the outer override's clip replaced", [&] { outer->Set("throw", Ref<AnimationClip>(two.get())); }, 2},
        {"the outer override's clip restored", [&] { outer->Set("throw", {}); }, 3},
        {"the outer override's source replaced", [&] { outer->SetSource(Ref<RuntimeAnimatorController>(other.get())); }, 1},
        {"the clip played destroyed", [&] { other->Set("throw", Ref<AnimationClip>(three.get())); poseOf(animator); three.reset(); }, 1},
        {"the source gone", [&] { other.reset(); }, 0},
    };
    // The fresh ones are kept: a destroyed object would make every animator look again.
    std::vector<Ref<Animator>> fresh;
    // After each change a newly bound animator gives the reference pose, and the long-lived one
    // must match it. Checking the new one against the table first tells a wrong clip choice from a
    // change the old animator failed to notice.
    for (const Change& change : changes) {
        change.apply();
        fresh.push_back(Object::Create("Fresh")->AddComponent<Animator>());
        fresh.back()->SetController(played);
        const float expected = poseOf(fresh.back());
        EXPECT_EQ(expected, change.x) << change.what;
        EXPECT_EQ(poseOf(animator), expected) << change.what;
    }
}

} // namespace
} // namespace engine
