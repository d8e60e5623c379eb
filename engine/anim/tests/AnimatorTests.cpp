/*
 * Drives an Animator in hand-picked time steps and checks states, callbacks, parameters, poses,
 * root motion, IK and clip events. A test typically writes a small controller as JSON, gets a
 * figure from MakeAnimator, sets parameters or asks for a state, and calls Update, which is where
 * plays, triggers and transitions take effect. Results are read from the state infos, the figure's
 * transform, or the lines that behaviours write down. The journal, the log and the static counters
 * outlive a single figure, so they are emptied before the part that reads them. Many expectations
 * depend on the exact number and size of the updates before them.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/tests/AnimTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using anim_test::Journal;
using anim_test::LoadController;
using anim_test::Recorder;

// One sixtieth has no exact float form, so sums of this step can land slightly beside a round
// mark. Comparisons after many steps therefore use a tolerance, and the exit time cases rely on
// the animator coping with it.
constexpr float Frame = 1.0f / 60.0f;

// Recorder behaviours write to the journal, which is shared by all animators of a test. With two
// figures in play, update one and take the journal before updating the other, or their lines mix.
class AnimatorTest : public engine::EngineFixture {
protected:
    // Recorder has to be registered before a controller is bound, because a behaviour type unknown
    // at that moment is left out of the animator. The journal may still hold lines of the test
    // before, so it is emptied here.
    void SetUp() override {
        EngineFixture::SetUp();
        StateBehaviours::Register<Recorder>("Recorder");
        Journal().clear();
    }

    // The name serves as the resource path and as the object's name. Since controllers are kept
    // per path, a test that uses several different JSON texts has to pass a different name for
    // each. The check is an EXPECT because the fatal ASSERT forms of gtest only compile in
    // functions returning void.
    static Ref<Animator> MakeAnimator(const std::string& json, const std::string& name = "Figure") {
        auto controller = LoadController("Controllers/" + name, json);
        EXPECT_TRUE(controller) << "controller did not load";
        auto animator = Object::Create(name)->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }

    static int Hash(const std::string& text) { return Animator::StringToHash(text); }
    // Compares the full path from the layer name down, as in "L.M.N.B". While a transition runs,
    // the current state is still the one being left, so this turns true for the destination only
    // when the transition has ended.
    static bool IsIn(const Ref<Animator>& animator, const std::string& path, int layer = 0) {
        return animator->GetCurrentStateInfo(layer).fullPathHash == Hash(path);
    }
    // Copies the lines and then empties the journal, so that each check sees just what was written
    // since the previous one. Calling it and ignoring the result is a way to skip lines that do
    // not matter.
    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> lines = Journal();
        Journal().clear();
        return lines;
    }
};

// ---- names -------------------------------------------------------------------------------

TEST_F(AnimatorTest, HashesAreCrc32OfTheUtf8Text) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // This is the usual check value for CRC-32. It is above 2^31 - 1, so it turns into a negative
    // int; hashes must be compared as ints and may have either sign.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash("The quick brown fox jumps over the lazy dog"), 0x414FA339);
    EXPECT_EQ(Animator::StringToHash("\xED\x88\xAC\xEC\x88\x98"), 0x3045D4E0);  // "투수" in UTF-8
}

TEST_F(AnimatorTest, StateInfoCarriesPathAndNameHashes) {
    // The default names a machine, not a state. BATTER has no state of its own, so entering it
    // goes on into NORMAL and ends at cancel_normal. The resulting path has the layer name in
    // front and every machine on the way.
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 2, "loop": true}],
        "layers": [{"name": "ATTACKER", "machine": {"default": "BATTER",
          "machines": [{"name": "BATTER", "machines": [{"name": "NORMAL", "states": [{"name": "cancel_normal", "clip": "c", "speed": 0.5}]}]}]}}]})");
    // Read without any Update: binding the controller already puts the animator into its default
    // state, though the enter callbacks wait for the first update.
    AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Hash("ATTACKER.BATTER.NORMAL.cancel_normal"));
    EXPECT_EQ(info.shortNameHash, Hash("cancel_normal"));
    // The length is the clip's own 2 s. The state's speed of 0.5 is reported next to it and does
    // not stretch it.
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_TRUE(info.loop);
    const AnimatorController* definition = animator->runtimeAnimatorController()->Definition();
    // The root machine comes first in the list and takes the layer's name, so index 1 is the first
    // nested one.
    EXPECT_EQ(definition->Machines()[1].pathHash, Hash("ATTACKER.BATTER"));
    EXPECT_EQ(animator->Parameters().size(), 0u);
}

// ---- callbacks ---------------------------------------------------------------------------

const char* NestedController = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [{"name": "c", "length": 1, "loop": true}],
  "layers": [{"name": "L", "machine": {
    "default": "A",
    "behaviours": [{"type": "Recorder", "fields": {"tag": "root"}}],
    "states": [{"name": "A", "clip": "c", "behaviours": [{"type": "Recorder", "fields": {"tag": "A"}}],
                "transitions": [{"to": "M.N", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.1}]}],
    "machines": [{"name": "M", "behaviours": [{"type": "Recorder", "fields": {"tag": "M"}}],
      "machines": [{"name": "N", "behaviours": [{"type": "Recorder", "fields": {"tag": "N"}}],
        "states": [{"name": "B", "clip": "c", "behaviours": [{"type": "Recorder", "fields": {"tag": "B"}}]}]}]}]}}]})";

TEST_F(AnimatorTest, ChangesCallBehavioursInOrderThroughNestedMachines) {
    auto animator = MakeAnimator(NestedController);
    // The first update delivers the callbacks for the default state. A machine's behaviours also
    // hear about states inside it, which is why the root recorder gets the line for L.A before A's
    // own recorder does.
    animator->Update(Frame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"MachineEnter L [root]", "Enter L.A [root]", "Enter L.A [A]"}));

    // A transition to a machine enters its default, machines outermost first; the exit waits
    // for the end of the transition.
    animator->SetTrigger("Go");
    animator->Update(Frame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "MachineEnter L.M [root]", "MachineEnter L.M [M]", "MachineEnter L.M.N [root]",
                                 "MachineEnter L.M.N [M]", "MachineEnter L.M.N [N]", "Enter L.M.N.B [root]",
                                 "Enter L.M.N.B [M]", "Enter L.M.N.B [N]", "Enter L.M.N.B [B]"}));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextStateInfo(0).fullPathHash, Hash("L.M.N.B"));
    // The transition lasts 0.1 s, six steps of 1/60. The update that started it counted as the
    // first, so these four bring it to five and nothing may be reported yet.
    for (int i = 2; i <= 5; ++i) animator->Update(Frame);
    EXPECT_TRUE(TakeJournal().empty());
    animator->Update(Frame);  // 0.1 s in
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Exit L.A [root]", "Exit L.A [A]"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(IsIn(animator, "L.M.N.B"));

    // A play without duration enters and exits in one update; machines left innermost first.
    animator->Play("L.A");
    // Play files a request and changes nothing until the next update, so the figure is still in B
    // here.
    EXPECT_TRUE(IsIn(animator, "L.M.N.B"));
    animator->Update(0.001f);
    // The new state is entered before the old one is left, and the machines are left last. Within
    // each group the outer behaviours are told before the inner ones. There is no exit for L,
    // since both states lie inside it.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [root]", "Enter L.A [A]", "Exit L.M.N.B [root]",
                                                       "Exit L.M.N.B [M]", "Exit L.M.N.B [N]", "Exit L.M.N.B [B]",
                                                       "MachineExit L.M.N [root]", "MachineExit L.M.N [M]",
                                                       "MachineExit L.M.N [N]", "MachineExit L.M [root]",
                                                       "MachineExit L.M [M]"}));
    EXPECT_TRUE(IsIn(animator, "L.A"));
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsIt) {
    auto animator = MakeAnimator(NestedController);
    animator->Update(0.5f);
    TakeJournal();
    // Asks by short name for the state that already plays, starting at a quarter of its clip.
    animator->Play("A", 0, 0.25f);
    animator->Update(0);
    // Restarting is a full change, with an entry and an exit for the same state in that order. A
    // behaviour that sets something up on entry and clears it on exit would therefore clear the
    // new run's set-up as well.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [root]", "Enter L.A [A]", "Exit L.A [root]", "Exit L.A [A]"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, BehavioursAreMadePerAnimatorInControllerOrder) {
    auto first = MakeAnimator(NestedController, "First");
    // Shares the controller of the first animator but must get five behaviours of its own, as the
    // different pointers show. Fields kept in a behaviour thus belong to one figure.
    auto second = Object::Create("Second")->AddComponent<Animator>();
    second->SetController(first->runtimeAnimatorController());
    std::vector<std::string> tags;
    for (Recorder* r : first->GetBehaviours<Recorder>()) tags.push_back(r->tag);
    // A machine's own behaviours come first, then those of its states, then those of its nested
    // machines, each handled in the same way.
    EXPECT_EQ(tags, (std::vector<std::string>{"root", "A", "M", "N", "B"}));
    ASSERT_EQ(second->GetBehaviours<Recorder>().size(), 5u);
    EXPECT_NE(first->GetBehaviours<Recorder>()[0], second->GetBehaviours<Recorder>()[0]);

    // A new controller makes new behaviours.
    Recorder* before = first->GetBehaviours<Recorder>()[0];
    first->SetController(first->runtimeAnimatorController());
    EXPECT_EQ(first->GetBehaviours<Recorder>().size(), 5u);
    EXPECT_NE(first->GetBehaviours<Recorder>()[0], before);
}

// An empty subclass that the fixture does not register, so a controller can name it before the
// test makes it known.
class LateRecorder : public Recorder {};

// Animators of one controller share which entries each state calls; a type registered after the
// first binding is made by animators bound since, while one bound before keeps what it made.
TEST_F(AnimatorTest, ATypeRegisteredAfterAControllerWasBoundIsMadeByLaterBindings) {
    auto early = MakeAnimator(R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c",
          "behaviours": [{"type": "LateRecorder", "fields": {"tag": "late"}},
                         {"type": "Recorder", "fields": {"tag": "now"}}]}]}}]})");
    // Two entries in the JSON, one behaviour made: the unknown type is skipped and the known one
    // after it is still created.
    EXPECT_EQ(early->GetBehaviours<StateBehaviour>().size(), 1u);
    StateBehaviours::Register<LateRecorder>("LateRecorder");
    auto later = Object::Create("Later")->AddComponent<Animator>();
    later->SetController(early->runtimeAnimatorController());
    ASSERT_EQ(later->GetBehaviours<StateBehaviour>().size(), 2u);
    EXPECT_EQ(later->GetBehaviours<StateBehaviour>()[0]->TypeName(), "LateRecorder");
    // Asking for Recorder also returns the LateRecorder at index 0, since it derives from it, so
    // "now" is the second.
    EXPECT_EQ(later->GetBehaviours<Recorder>()[1]->tag, "now");
    // The early animator must still call its single behaviour correctly. The controller now has
    // two entries to call for this state, and the first of them has no behaviour here.
    early->Update(Frame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [now]"}));
    later->Update(Frame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [late]", "Enter L.A [now]"}));
    // Bound again, the first one makes both.
    early->SetController(early->runtimeAnimatorController());
    early->Update(Frame);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [late]", "Enter L.A [now]"}));
}

// Fails in its enter callback, which lets tests see where an exception from a behaviour ends up.
class Thrower : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { throw std::runtime_error("enter broke"); }
};

// Adds nothing to Recorder except its own type, so it can be counted alone and as part of its
// base.
class TaggedRecorder : public Recorder {};

// The behaviours of a type come out in controller order among others, however often asked, a
// subclass's counted as its base's.
TEST_F(AnimatorTest, BehavioursOfATypeAreFoundAmongOthers) {
    StateBehaviours::Register<Thrower>("Thrower");
    StateBehaviours::Register<TaggedRecorder>("TaggedRecorder");
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c",
          "behaviours": [{"type": "Thrower"}, {"type": "Recorder", "fields": {"tag": "one"}},
                         {"type": "TaggedRecorder", "fields": {"tag": "two"}}, {"type": "Thrower"},
                         {"type": "Recorder", "fields": {"tag": "three"}}]}]}}]})");
    // Asks the same questions twice, with other types in between, so an answer kept from the first
    // round must still be complete and in order in the second.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(animator->GetBehaviours<Thrower>().size(), 2u) << round;
        EXPECT_EQ(animator->GetBehaviours<TaggedRecorder>().size(), 1u) << round;
        // The common base matches every entry: two throwers, two recorders and one tagged
        // recorder.
        EXPECT_EQ(animator->GetBehaviours<StateBehaviour>().size(), 5u) << round;
        std::vector<std::string> tags;
        for (Recorder* r : animator->GetBehaviours<Recorder>()) tags.push_back(r->tag);
        EXPECT_EQ(tags, (std::vector<std::string>{"one", "two", "three"})) << round;
    }
}

TEST_F(AnimatorTest, AFailingBehaviourEndsOnlyItsOwnCallback) {
    StateBehaviours::Register<Thrower>("Thrower");
    std::vector<Failure> failures;
    // The hook writes into a local vector through a reference, so it has to be taken out again
    // before that vector goes away. This is done right after the update that is expected to fail.
    SetUnhandledFailureHook([&](const Failure& f) { failures.push_back(f); });
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c",
          "behaviours": [{"type": "Thrower"}, {"type": "Recorder", "fields": {"tag": "after"}}]}]}}]})");
    animator->Update(Frame);
    SetUnhandledFailureHook(nullptr);
    ASSERT_EQ(failures.size(), 1u);
    // The failure names the callback it came from and carries the text of the exception.
    EXPECT_EQ(failures[0].boundary, "OnStateEnter");
    EXPECT_EQ(failures[0].message, "enter broke");
    // The exception ended Thrower's call, and the recorder after it in the same state was still
    // told about the entry.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Enter L.A [after]"}));
    animator->Update(0.5f);
    // The clip's time moved in both updates, 1/60 s and then 0.5 s of a one second clip, so the
    // update that caught the failure still did the rest of its work.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f + Frame, 1e-5f);
}

// Destroys the animator's own object in the middle of the animator's update, so the code that
// called it must not go on using the animator.
class Destroyer : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        Object::DestroyImmediate(animator.gameObject());
    }
};

TEST_F(AnimatorTest, AnAnimatorDestroyedByItsOwnCallbackStopsThere) {
    StateBehaviours::Register<Destroyer>("Destroyer");
    // Each later stage would leave a trace if the update went on. The second behaviour and the
    // second layer would write "never" into the journal, and the event at time 0 would be reported
    // as having no receiver.
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0, "function": "Gone"}]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c",
          "behaviours": [{"type": "Destroyer"}, {"type": "Recorder", "fields": {"tag": "never"}}]}]}},
                   {"name": "Second", "machine": {"states": [{"name": "B", "behaviours": [{"type": "Recorder", "fields": {"tag": "never"}}]}]}}]})");
    Log::Clear();
    // Runs through the engine's own loop instead of calling Update, and for a second frame, so
    // that the engine must also cope with the animator having gone during the first.
    Engine::RunFrames(2);
    // A Ref to a destroyed object tests false, although the variable itself still exists.
    EXPECT_FALSE(animator);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(LogContains("has no receiver"));
}

// ---- parameters and transitions ----------------------------------------------------------

const char* TriggerController = R"({
  "parameters": [{"name": "Run", "type": "Trigger"}, {"name": "Stop", "type": "Trigger"},
                 {"name": "Fast", "type": "Bool", "default": true}, {"name": "Kind", "type": "Int", "default": 2},
                 {"name": "Blend", "type": "Float", "default": 0.5}],
  "clips": [{"name": "c", "length": 1, "loop": true}],
  "layers": [{"name": "L", "machine": {
    "anyState": [{"to": "Stopped", "conditions": [{"parameter": "Stop", "mode": "If"}]}],
    "states": [
      {"name": "Idle", "clip": "c", "transitions": [
        {"to": "Walk", "conditions": [{"parameter": "Run", "mode": "If"}, {"parameter": "Fast", "mode": "IfNot"}]},
        {"to": "Sprint", "conditions": [{"parameter": "Run", "mode": "If"}, {"parameter": "Kind", "mode": "Equals", "threshold": 2}]}]},
      {"name": "Walk", "clip": "c"},
      {"name": "Sprint", "clip": "c", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Blend", "mode": "Less", "threshold": 0.1}]}]},
      {"name": "Stopped", "clip": "c", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Kind", "mode": "Greater", "threshold": 5}]}]}]}}]})";

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsInControllerOrder) {
    auto animator = MakeAnimator(TriggerController);
    std::vector<std::string> names;
    // Puts each name beside its type, so that one comparison checks the list, its order and the
    // spelling of the types.
    for (const auto& p : animator->Parameters()) names.push_back(p.name + ":" + EnumName(p.type));
    EXPECT_EQ(names, (std::vector<std::string>{"Run:Trigger", "Stop:Trigger", "Fast:Bool", "Kind:Int", "Blend:Float"}));
    EXPECT_EQ(animator->Parameters()[3].nameHash, Hash("Kind"));
    EXPECT_TRUE(animator->GetBool("Fast"));
    EXPECT_EQ(animator->GetInteger("Kind"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.5f);
    // A trigger can be read like a bool and starts out unset. This way of reading it does not use
    // it up, which later tests rely on.
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, TheFirstTransitionThatHoldsFiresAndConsumesItsTriggers) {
    auto animator = MakeAnimator(TriggerController);
    animator->Update(Frame);
    animator->SetTrigger("Run");
    EXPECT_TRUE(animator->GetBool("Run"));
    // Both transitions of Idle ask for Run. The first also wants Fast to be false, but it starts
    // true; the second wants Kind to be 2, which is its default. So Sprint is entered, and Run is
    // cleared by the transition that used it.
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.Sprint"));  // the first transition needs Fast false
    EXPECT_FALSE(animator->GetBool("Run"));

    // A trigger no transition uses stays set until one uses it or it is reset.
    animator->SetTrigger("Run");
    // Sprint's one transition looks at Blend, still 0.5 and not below 0.1, so nothing fires and
    // nothing uses up Run.
    animator->Update(Frame);
    EXPECT_TRUE(animator->GetBool("Run"));
    animator->SetFloat("Blend", 0);
    animator->SetBool("Fast", false);
    animator->Update(Frame);  // Sprint -> Idle
    EXPECT_TRUE(IsIn(animator, "L.Idle"));
    // An update takes at most one of these steps. Run and a false Fast would already allow Idle to
    // Walk, but the trigger is still set here and that change waits for the next update.
    EXPECT_TRUE(animator->GetBool("Run"));
    animator->Update(Frame);  // Idle -> Walk, which consumes it
    EXPECT_TRUE(IsIn(animator, "L.Walk"));
    EXPECT_FALSE(animator->GetBool("Run"));

    animator->SetTrigger("Run");
    animator->ResetTrigger("Run");
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, ResettingEveryTriggerClearsOnlyTriggersOnAnActiveAnimator) {
    auto animator = MakeAnimator(TriggerController);
    animator->SetTrigger("Run");
    animator->SetTrigger("Stop");
    animator->SetBool("Fast", true);
    // Kind goes to 5 to show that the reset leaves ints where they were set, and does not put them
    // back to their default of 2.
    animator->SetInteger("Kind", 5);
    animator->ResetTriggers();
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_FALSE(animator->GetBool("Stop"));
    EXPECT_TRUE(animator->GetBool("Fast"));
    EXPECT_EQ(animator->GetInteger("Kind"), 5);
    // The transitions see the change: a set trigger no longer fires after the reset.
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.Idle"));

    animator->SetTrigger("Run");
    animator->gameObject()->SetActive(false);
    Log::Clear();
    // An inactive animator ignores the reset as it ignores setters: there is a warning, and the
    // trigger set before stays set.
    animator->ResetTriggers();
    EXPECT_TRUE(LogContains("ResetTriggers('') ignored: the animator is not active and enabled"));
    EXPECT_TRUE(animator->GetBool("Run"));

    // Without a controller there are no parameters to go through, and the call simply has nothing
    // to do.
    auto bare = Object::Create("Bare")->AddComponent<Animator>();
    bare->ResetTriggers();
    EXPECT_TRUE(bare->Parameters().empty());
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndWaitWhileTheirStatePlays) {
    auto animator = MakeAnimator(TriggerController);
    animator->Update(Frame);
    animator->SetTrigger("Run");
    animator->SetTrigger("Stop");
    // Both triggers are set and both could lead out of Idle. The any-state transition is looked at
    // before the state's own, so Stop wins and Run stays set for later.
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.Stopped"));
    EXPECT_FALSE(animator->GetBool("Stop"));
    EXPECT_TRUE(animator->GetBool("Run"));

    // Already in the destination: the any-state transition does not fire and keeps its trigger.
    animator->SetTrigger("Stop");
    animator->Update(Frame);
    EXPECT_TRUE(animator->GetBool("Stop"));
    // Kind above 5 leads Stopped back to Idle. Stop is still set from above, so one update later
    // the any-state transition, no longer in its own destination, fires at once.
    animator->SetInteger("Kind", 6);
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.Idle"));
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.Stopped"));
}

// Any-state transitions gated by different parameters, and one gated by none, interleaved: the
// first in list order that holds fires, whichever parameters are set.
TEST_F(AnimatorTest, TheFirstAnyStateTransitionInListOrderFiresAcrossTheirParameters) {
    const char* controller = R"({"parameters": [{"name": "A", "type": "Trigger"}, {"name": "B", "type": "Bool"},
                                                {"name": "N", "type": "Int"}],
        "clips": [{"name": "c", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {
          "anyState": [{"to": "X", "conditions": [{"parameter": "N", "mode": "Equals", "threshold": 1},
                                                  {"parameter": "A", "mode": "If"}]},
                       {"to": "Y", "conditions": [{"parameter": "B", "mode": "If"}, {"parameter": "N", "mode": "NotEqual", "threshold": 3}]},
                       {"to": "Z", "conditions": [{"parameter": "N", "mode": "Equals", "threshold": 2}]},
                       {"to": "W", "conditions": [{"parameter": "A", "mode": "If"}]},
                       {"to": "V", "conditions": [{"parameter": "B", "mode": "IfNot"}, {"parameter": "N", "mode": "Equals", "threshold": 3}]}],
          "states": [{"name": "Idle", "clip": "c"}, {"name": "X", "clip": "c"}, {"name": "Y", "clip": "c"},
                     {"name": "Z", "clip": "c"}, {"name": "W", "clip": "c"}, {"name": "V", "clip": "c"}]}}]})";
    struct Case {
        bool a;
        bool b;
        int n;
        const char* state;
    };
    // Each row sets the three parameters and names the state that must follow. With A, B and N =
    // 1, both X and Y hold and X is first. With A, B and N = 3, Y fails on NotEqual 3 and Z on its
    // value, so W takes it. With B and N = 3 alone, V fails because it wants B false, and Idle
    // stays.
    const Case cases[] = {
        {false, false, 0, "L.Idle"}, {true, false, 0, "L.W"},  {true, false, 1, "L.X"},  {true, true, 0, "L.Y"},
        {true, true, 1, "L.X"},      {true, true, 2, "L.Y"},   {true, false, 2, "L.Z"},  {false, true, 2, "L.Y"},
        {false, false, 2, "L.Z"},    {true, true, 3, "L.W"},   {true, false, 3, "L.W"},  {false, false, 3, "L.V"},
        {false, true, 3, "L.Idle"},
    };
    for (const Case& c : cases) {
        auto animator = MakeAnimator(controller);
        // Enters Idle with everything at its default. No any-state transition holds for A unset, B
        // false and N = 0, so the figure waits there for the row's values.
        animator->Update(Frame);
        if (c.a) animator->SetTrigger("A");
        animator->SetBool("B", c.b);
        animator->SetInteger("N", c.n);
        animator->Update(Frame);
        EXPECT_TRUE(IsIn(animator, c.state)) << "A " << c.a << " B " << c.b << " N " << c.n << ": not in " << c.state;
        // Removes this row's figure before the next one is made under the same name.
        Object::DestroyImmediate(animator->Owner());
    }
}

// A trigger left set while no any-state transition holds: the transitions are looked at again
// when a parameter or the state changes, and every update while one waits for an exit time.
TEST_F(AnimatorTest, AnyStateTransitionsHoldAgainWhenParametersStateOrTimeMove) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "T", "type": "Trigger"}, {"name": "N", "type": "Int"},
                                                    {"name": "U", "type": "Trigger"}],
        "clips": [{"name": "c", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {
          "anyState": [{"to": "B", "conditions": [{"parameter": "T", "mode": "If"}, {"parameter": "N", "mode": "Equals", "threshold": 2}]}],
          "states": [{"name": "A", "clip": "c"}, {"name": "B", "clip": "c"}]}},
                   {"name": "M", "machine": {
          "anyState": [{"to": "D", "conditions": [{"parameter": "U", "mode": "If"}], "exitTime": 0.5}],
          "states": [{"name": "C", "clip": "c"}, {"name": "D", "clip": "c"}]}}]})");
    animator->Update(Frame);
    animator->SetTrigger("T");
    animator->SetTrigger("U");
    // Layer L waits for N to become 2 although T is set. Layer M has its trigger but waits for
    // half of its clip, and six updates make only 0.1 s. Both must hold still for now.
    for (int i = 0; i < 5; ++i) animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.A"));
    EXPECT_TRUE(IsIn(animator, "M.C", 1));
    animator->SetInteger("N", 2);
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.B"));
    // Set again in B, where it cannot fire; then back in A by a play, nothing else changed.
    animator->SetTrigger("T");
    // Nothing can fire in B, because it is the destination itself. An animator that remembers this
    // outcome must not carry it over into another state.
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.B"));
    EXPECT_TRUE(animator->GetBool("T"));
    animator->Play("L.A", 0);
    // This update carries out the play and lands in A, and the any-state transition is not taken
    // in the same step. It fires in the next one, although no parameter has changed in between:
    // the new state alone makes it possible again.
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.A"));
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.B"));
    // The exit time comes with the clip's time alone.
    for (int i = 0; i < 30 && IsIn(animator, "M.C", 1); ++i) animator->Update(Frame);
    // Ten updates have passed before the loop, and half of the one second clip needs thirty, so
    // roughly twenty more turns suffice. The loop's limit of 30 keeps a failure from running on.
    EXPECT_TRUE(IsIn(animator, "M.D", 1));
    // D starts from its beginning when the transition fires, and the tolerance leaves room for the
    // step in which that happens.
    EXPECT_NEAR(animator->GetCurrentStateInfo(1).normalizedTime, 0, 0.05f);
}

TEST_F(AnimatorTest, ATransitionUnderWayIsNotInterrupted) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "T", "type": "Trigger"}],
        "clips": [{"name": "c", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {
          "anyState": [{"to": "C", "conditions": [{"parameter": "T", "mode": "If"}]}],
          "states": [{"name": "A", "clip": "c", "loop": false, "transitions": [{"to": "B", "exitTime": 0, "duration": 0.5}]},
                     {"name": "B", "clip": "c"}, {"name": "C", "clip": "c"}]}}]})");
    animator->Update(Frame);
    animator->Update(Frame);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Set while A is still blending into B. The any-state transition would hold, but a running
    // transition has to finish first, so the trigger must survive until then.
    animator->SetTrigger("T");
    animator->Update(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetBool("T"));
    // Together with the 0.2 s before, this completes the 0.5 s transition. It ends in B in this
    // update, and C follows one update later.
    animator->Update(0.3f);
    EXPECT_TRUE(IsIn(animator, "L.B"));
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.C"));
}

// The update in which a zero-length transition with an exit time fires, at 60 updates a second.
TEST_F(AnimatorTest, ExitTimesFireInTheUpdateThatReachesThem) {
    // One row is a clip, an exit time as a share of its length, and the number of the update that
    // must enter B. The speed is the animator's and is left out where it is 1.
    struct Case {
        const char* what;
        bool loop;
        float length;
        float exitTime;
        int conditionFrom;  // the update before which the bool is set; 0: no condition
        int expected;
        float speed = 1;
    };
    // Worked out: exit 0.1 of 0.3 s is 0.03 s, between update 1 and 2, so 2. Looping with the bool
    // set before update 20, the mark at 15 is missed and the next is 1.25 s, update 75. Slowed to
    // 0.6, a step is 0.01 s and the mark 0.6 × 0.6 = 0.36 s, update 36; with the bool from 40 on,
    // it comes round at 0.96 s, update 96. Without looping, a mark already passed counts as
    // reached.
    const Case cases[] = {
        {"once at half", false, 1, 0.5f, 0, 30},
        {"steps summing to the length", false, 0.9f, 1.0f, 0, 54},
        {"steps falling short of the mark in float", false, 0.6f, 0.6f, 0, 36, 0.6f},
        {"a tenth of a short clip", false, 0.3f, 0.1f, 0, 2},
        {"looping past the exit waits a loop", true, 1, 0.25f, 20, 75},
        {"not looping, any time after the exit", false, 1, 0.25f, 20, 20},
        {"looping, exit above one fires once", true, 1, 1.5f, 0, 90},
        {"looping short clip", true, 0.5f, 0.5f, 0, 15},
        {"looping, slowed, next loop", true, 0.6f, 0.6f, 40, 96, 0.6f},
    };
    for (const Case& c : cases) {
        // Goes into the template below as an argument, so its braces are written singly. The
        // template's own literal braces have to be doubled, because Format reads single ones as
        // places to fill.
        std::string conditions = c.conditionFrom > 0 ? R"(, "conditions": [{"parameter": "Ready", "mode": "If"}])" : "";
        auto animator = MakeAnimator(Format(R"({{"parameters": [{{"name": "Ready", "type": "Bool"}}],
            "clips": [{{"name": "c", "length": {0}, "loop": {1}}}],
            "layers": [{{"name": "L", "machine": {{"states": [
              {{"name": "A", "clip": "c", "transitions": [{{"to": "B", "exitTime": {2}{3}}}]}}, {{"name": "B", "clip": "c"}}]}}}}]}})",
                                            c.length, c.loop ? "true" : "false", c.exitTime, conditions),
                                     std::string("Exit") + std::to_string(&c - cases));
        animator->speed = c.speed;
        int fired = 0;
        // Counts from 1 so that 0 can mean "not fired yet", and so that conditionFrom 0 matches no
        // update. The limit of 200 lies well above the latest expected update, 96.
        for (int update = 1; update <= 200 && fired == 0; ++update) {
            // Set before the call, so the update with this number is the first that can see the
            // condition hold.
            if (update == c.conditionFrom) animator->SetBool("Ready", true);
            animator->Update(Frame);
            if (IsIn(animator, "L.B")) fired = update;
        }
        EXPECT_EQ(fired, c.expected) << c.what;
    }
}

TEST_F(AnimatorTest, TransitionDurationsAndOffsets) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "Fixed", "type": "Trigger"}, {"name": "Norm", "type": "Trigger"}],
        "clips": [{"name": "two", "length": 2, "loop": true}, {"name": "one", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {"states": [
          {"name": "A", "clip": "two", "transitions": [
            {"to": "B", "conditions": [{"parameter": "Fixed", "mode": "If"}], "duration": 0.25, "offset": 0.5},
            {"to": "B", "conditions": [{"parameter": "Norm", "mode": "If"}], "duration": 0.25, "fixedDuration": false}]},
          {"name": "B", "clip": "one", "transitions": [{"to": "A", "exitTime": 0.9}]}]}}]})");
    animator->Update(0);
    animator->SetTrigger("Fixed");
    // The transition starts in this update and the whole step already counts for it: 0.1 of its
    // 0.25 s are over, and the next state has moved by 0.1 s from its offset.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetNextStateInfo(0).normalizedTime, 0.6f, 1e-5f);  // offset 0.5 plus 0.1 s
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Completes 0.25 s. B then stands at 0.5 + 0.25 = 0.75, still short of its own exit time of
    // 0.9, so it does not leave straight away.
    animator->Update(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));

    // A normalised duration is a share of the source state's clip: 0.25 of 2 s.
    animator->Play("A");
    animator->Update(0);
    animator->SetTrigger("Norm");
    // The transition takes 0.5 s, so it is still running after 0.4 s. Taken as seconds, 0.25 would
    // already be over here, which is how the test tells the two meanings apart.
    animator->Update(0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(IsIn(animator, "L.B"));
}

// A state's clip curves pose the figure's children at its time: held at the end of a clip that
// does not loop, wrapped in one that loops, the next state's pose from the middle of a transition.
TEST_F(AnimatorTest, ClipCurvesPoseTheChildrenAtTheStatesTime) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "clips": [
          {"name": "lift", "length": 1, "curves": [{"path": "Arm/Hand", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]}]},
          {"name": "swing", "length": 2, "loop": true,
           "curves": [{"path": "Arm/Hand", "property": "localPosition.y", "keys": [[0, 10], [2, 12]]}]}],
        "layers": [{"name": "L", "machine": {"states": [
          {"name": "A", "clip": "lift", "transitions": [
            {"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.4}]},
          {"name": "B", "clip": "swing"}]}}]})");
    // The children are attached after the controller was bound, so the curve's path "Arm/Hand" has
    // to be found among children added later.
    Ref<Object> arm = Object::Create("Arm");
    arm->SetParent(animator->Owner(), false);
    Ref<Object> hand = Object::Create("Hand");
    hand->SetParent(arm, false);
    // The clips have curves for y alone. An x other than zero shows whether posing overwrites a
    // part of the position it has no curve for.
    hand->transform()->SetLocalPosition(Vector3(0.5f, 0, 0));
    struct Case {
        const char* name;
        float step;
        bool go;
        float handY;
    };
    // Steps add up from row to row. At 0.25 s the lift gives 0.5; at 1.25 s it is past its end and
    // holds 2. The transition takes 0.4 s: 0.1 s in, the lift's pose still counts, and 0.3 s in,
    // the swing's does, at 10 + 0.3. Two more seconds are one full length of the swing, so it is
    // back at 10.3.
    const Case cases[] = {
        {"a quarter into the lift", 0.25f, false, 0.5f},
        {"held at the end of the lift", 1.0f, false, 2.0f},
        {"the lift's pose early in the transition", 0.1f, true, 2.0f},
        {"the swing's pose past its middle", 0.2f, false, 10.3f},
        {"the swing wraps after its length", 2.0f, false, 10.3f},
    };
    animator->Update(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.go) animator->SetTrigger("Go");
        animator->Update(c.step);
        EXPECT_NEAR(hand->transform()->localPosition().y, c.handY, 1e-4f);
        // Only the animated property moves.
        EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 0.5f);
    }
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeButRunsUpdatesAndConditionTransitions) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "Go", "type": "Bool"}],
        "clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "L", "machine": {"states": [
          {"name": "A", "clip": "c", "behaviours": [{"type": "Recorder"}],
           "transitions": [{"to": "B", "exitTime": 0.1}, {"to": "C", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
          {"name": "B"}, {"name": "C"}]}}]})");
    // Stops the clip's time, so the exit time of 0.1 is out of reach however many updates follow.
    animator->speed = 0;
    for (int i = 0; i < 30; ++i) animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.A"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
    // Behaviours get their update callback in each of the 30 updates, although the state's time
    // stands still.
    EXPECT_EQ(animator->GetBehaviours<Recorder>()[0]->updateCount, 30);
    // The transition to B is listed first but waits for time that does not pass. It must not keep
    // the one below it, which asks only for a condition, from firing.
    animator->SetBool("Go", true);
    animator->Update(Frame);
    EXPECT_TRUE(IsIn(animator, "L.C"));
}

TEST_F(AnimatorTest, SpeedsMultiplyAndNormalisedTimeGrowsPastOne) {
    auto animator = MakeAnimator(R"({"parameters": [{"name": "Mult", "type": "Float", "default": 2}],
        "clips": [{"name": "c", "length": 0.5}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c", "speed": 1.5, "speedParameter": "Mult"}]}}]})");
    animator->speed = 0.5f;
    animator->Update(1);  // 1 s × 0.5 × 1.5 × 2 over 0.5 s
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 3.0f, 1e-5f);
    // The info multiplies the state's own speed by its speed parameter, 1.5 × 2. The animator's
    // 0.5 is not part of it, although it did slow the time checked above.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).speed, 3.0f);
}

// ---- playing states ----------------------------------------------------------------------

TEST_F(AnimatorTest, PlayFindsStatesByPathNameAndHash) {
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "DEFENDER", "machine": {"default": "Idle", "states": [{"name": "Idle"}],
           "machines": [{"name": "PITCHER", "machines": [{"name": "P_WAIT", "states": [{"name": "P_wait_1", "clip": "c"}, {"name": "P_wait_2", "clip": "c"}]}]}]}},
                   {"name": "FACE", "machine": {"states": [{"name": "Blink"}, {"name": "P_wait_1"}]}}]})");
    struct Case {
        const char* state;
        int layer;
        const char* expected;
        int expectedLayer;
    };
    // A state can be named by its full path, by the path without the layer, or by its own name.
    // Layer -1 searches the layers, and so finds Blink in the second one. P_wait_1 exists in both
    // layers, and there the given layer decides which is meant.
    const Case cases[] = {
        {"DEFENDER.PITCHER.P_WAIT.P_wait_2", -1, "DEFENDER.PITCHER.P_WAIT.P_wait_2", 0},
        {"PITCHER.P_WAIT.P_wait_1", 0, "DEFENDER.PITCHER.P_WAIT.P_wait_1", 0},
        {"P_wait_2", -1, "DEFENDER.PITCHER.P_WAIT.P_wait_2", 0},
        {"P_wait_1", 1, "FACE.P_wait_1", 1},
        {"Blink", -1, "FACE.Blink", 1},
    };
    for (const Case& c : cases) {
        animator->Play(c.state, c.layer, 0.5f);
        // A step of 0 carries out the play and leaves the start time exactly as asked. This also
        // holds for Blink, which has no clip.
        animator->Update(0);
        EXPECT_TRUE(IsIn(animator, c.expected, c.expectedLayer)) << c.state;
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(c.expectedLayer).normalizedTime, 0.5f) << c.state;
    }
    animator->Play(Hash("DEFENDER.Idle"));
    animator->Update(0);
    EXPECT_TRUE(IsIn(animator, "DEFENDER.Idle"));
    // The hash of the short name works like the name itself, so a caller can keep hashes instead
    // of strings.
    animator->Play(Hash("P_wait_1"), 0);
    animator->Update(0);
    EXPECT_TRUE(IsIn(animator, "DEFENDER.PITCHER.P_WAIT.P_wait_1"));

    Log::Clear();
    // Three ways to fail, each with a message of its own: a name found nowhere, a name that exists
    // but not in the layer asked for, and a layer that is not there.
    animator->Play("P_wait_9");
    animator->Play("Blink", 0);
    animator->Play("Blink", 4);
    EXPECT_TRUE(LogContains("no state 'P_wait_9'"));
    EXPECT_TRUE(LogContains("no state 'Blink' in layer 0"));
    EXPECT_TRUE(LogContains("on layer 4, which does not exist"));
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsForItsSecondsFromItsOffset) {
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 2, "loop": true}],
        "layers": [{"name": "DEFENDER", "machine": {"states": [{"name": "A", "clip": "c"}],
           "machines": [{"name": "ERROR", "states": [{"name": "JUGGLE", "clip": "c"}]}]}}]})");
    animator->Update(Frame);
    // Blend time and offset are both in seconds here. As with Play, the request waits for the next
    // update, so no transition is running yet on the line after.
    animator->CrossFadeInFixedTime("DEFENDER.ERROR.JUGGLE", 0.2f, 0, 0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->Update(0.1f);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Offset and elapsed time are seconds and the clip is 2 s long, so 0.6 s make 0.3. A
    // normalised offset of 0.5 would have given 0.55.
    EXPECT_NEAR(animator->GetNextStateInfo(0).normalizedTime, (0.5f + 0.1f) / 2, 1e-5f);
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(IsIn(animator, "DEFENDER.ERROR.JUGGLE"));
}

TEST_F(AnimatorTest, RebindAndReactivationStartOverFromTheDefaults) {
    auto animator = MakeAnimator(TriggerController);
    animator->Update(Frame);
    animator->SetInteger("Kind", 9);
    animator->Play("Walk");
    animator->Update(Frame);
    ASSERT_TRUE(IsIn(animator, "L.Walk"));

    animator->gameObject()->SetActive(false);
    // Coming back to life starts the controller over at once, without an update: the state is the
    // default again and Kind is back at 2. Anything set before hiding a figure has to be set again
    // after showing it.
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(IsIn(animator, "L.Idle"));
    EXPECT_EQ(animator->GetInteger("Kind"), 2);

    animator->SetInteger("Kind", 9);
    animator->Play("Walk");
    animator->Update(Frame);
    // Does the same on request for a figure that stays active.
    animator->Rebind();
    EXPECT_TRUE(IsIn(animator, "L.Idle"));
    EXPECT_EQ(animator->GetInteger("Kind"), 2);
}

// ---- guarded parameters ------------------------------------------------------------------

TEST_F(AnimatorTest, SettersOnAnInactiveOrDisabledAnimatorAreIgnoredWithAWarning) {
    auto animator = MakeAnimator(TriggerController);
    animator->gameObject()->SetActive(false);
    Log::Clear();
    // The warning names the figure, the method and the parameter. The value is dropped and not
    // kept for the time when the figure becomes active again.
    animator->SetTrigger("Run");
    animator->SetInteger("Kind", 7);
    EXPECT_TRUE(LogContains("Animator 'Figure': SetTrigger('Run') ignored: the animator is not active and enabled"));
    EXPECT_TRUE(LogContains("SetInteger('Kind') ignored"));
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_EQ(animator->GetInteger("Kind"), 2);  // getters work on any animator

    animator->gameObject()->SetActive(true);
    // Switching off the component alone is enough to block setters, even on an active object.
    animator->SetEnabled(false);
    animator->SetBool("Fast", false);
    EXPECT_TRUE(animator->GetBool("Fast"));
    animator->SetEnabled(true);
    animator->SetBool("Fast", false);
    EXPECT_FALSE(animator->GetBool("Fast"));
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersWarnAndChangeNothing) {
    auto animator = MakeAnimator(TriggerController);
    Log::Clear();
    animator->SetBool("Missing", true);
    // Kind is an Int, so a float setter is refused and the value is not converted; it stays at 2.
    // Getters for an unknown name answer with 0 or false and warn as well.
    animator->SetFloat("Kind", 3);
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0);
    EXPECT_EQ(animator->GetInteger("Kind"), 2);
    EXPECT_TRUE(LogContains("SetBool: no parameter 'Missing'"));
    EXPECT_TRUE(LogContains("SetFloat: parameter 'Kind' is a Int"));
    EXPECT_TRUE(LogContains("GetInteger: no parameter 'Missing'"));

    // An animator that was given no controller accepts the calls too and answers with empty
    // values.
    auto bare = Object::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Run");
    EXPECT_FALSE(bare->GetBool("Run"));
    EXPECT_TRUE(bare->Parameters().empty());
    EXPECT_EQ(bare->GetCurrentStateInfo(0).fullPathHash, 0);
}

// ---- the frame's animation phase ---------------------------------------------------------

TEST_F(AnimatorTest, TheAnimationPhaseUpdatesActiveEnabledAnimatorsWithScaledTime) {
    const char* json = R"({"clips": [{"name": "c", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c"}]}}]})";
    auto running = MakeAnimator(json, "Running");
    auto hidden = MakeAnimator(json, "Hidden");
    auto disabled = MakeAnimator(json, "Disabled");
    // Inactive and disabled are tested separately, since each must keep an animator out of the
    // engine's animation phase.
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    Time::SetTimeScale(0.5f);
    Engine::RunFrames(60);
    // Sixty engine frames at half the time scale move the one second clip by 0.5.
    EXPECT_NEAR(running->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(hidden->GetCurrentStateInfo(0).normalizedTime, 0);
    EXPECT_FLOAT_EQ(disabled->GetCurrentStateInfo(0).normalizedTime, 0);
}

// ---- root motion -------------------------------------------------------------------------

class FollowRoot : public StateBehaviour {
public:
    // Counts calls over all instances, because the test does not hold the behaviour itself. It
    // must go back to 0 before each case.
    static inline int moves = 0;
    bool follow = true;
    void ReadFields(const nlohmann::json& fields) override { follow = fields.value("follow", true); }
    // A behaviour with this callback takes over the movement: the animator works out the new root
    // but no longer moves the figure. With follow false nobody moves it, and it stays put.
    void OnStateMove(Animator& animator, const AnimatorStateInfo&, int) override {
        ++moves;
        if (follow) animator.transform()->SetPosition(animator.rootPosition());
    }
};

TEST_F(AnimatorTest, RootMotionMovesTheFigureByVelocityTimesTime) {
    StateBehaviours::Register<FollowRoot>("FollowRoot");
    struct Case {
        const char* what;
        bool applyRootMotion;
        const char* behaviours;
        Vector3 expected;
        int moves;
    };
    // The figure faces +x; the clip walks forward at 2 m/s for a second.
    const Case cases[] = {
        {"applied by the animator", true, "", Vector3(2, 0, 0), 0},
        {"moved by a behaviour", true, R"([{"type": "FollowRoot"}])", Vector3(2, 0, 0), 60},
        {"left to a behaviour that stays", true, R"([{"type": "FollowRoot", "fields": {"follow": false}}])", Vector3(0, 0, 0), 60},
        {"off", false, R"([{"type": "FollowRoot"}])", Vector3(0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        FollowRoot::moves = 0;
        // An empty string means the state gets no behaviours at all, so the whole key is left out
        // and no empty list is written.
        std::string behaviours = *c.behaviours ? std::string(", \"behaviours\": ") + c.behaviours : "";
        auto animator = MakeAnimator(Format(R"({{"clips": [{{"name": "walk", "length": 0.5, "loop": true, "velocity": [0, 0, 2]}}],
            "layers": [{{"name": "L", "machine": {{"states": [{{"name": "Walk", "clip": "walk"{0}}}]}}}}]}})", behaviours),
                                     std::string("Root") + std::to_string(&c - cases));
        animator->applyRootMotion = c.applyRootMotion;
        // Turned by 90 degrees, the clip's forward direction +z points along the world's +x. The
        // expected movement of 2 m/s for one second is therefore along x, and z must stay 0.
        animator->transform()->SetEulerAngles(Vector3(0, 90, 0));
        for (int i = 0; i < 60; ++i) animator->Update(Frame);
        Vector3 at = animator->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.what;
        // With root motion off, the callback is not made at all, even though the state has a
        // behaviour for it.
        EXPECT_EQ(FollowRoot::moves, c.moves) << c.what;
        EXPECT_NEAR(animator->deltaPosition().x, 2 * Frame, 1e-5f) << c.what;  // the step is there either way
    }
}

TEST_F(AnimatorTest, RootMotionTurnsAndStopsWhenAClipThatDoesNotLoopEnds) {
    auto animator = MakeAnimator(R"({"clips": [{"name": "turn", "length": 1, "yawRate": 90, "velocity": [0, 0, 1]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "Turn", "clip": "turn"}]}}]})");
    animator->applyRootMotion = true;
    // Runs 1.5 s of a clip that lasts one. Without stopping at the end, the figure would have
    // turned by 135 degrees instead of 90.
    for (int i = 0; i < 90; ++i) animator->Update(Frame);
    EXPECT_NEAR(animator->transform()->eulerAngles().y, 90, 1e-2f);
    // A quarter circle of radius 2/π: it ends 2/π ahead and 2/π to the side.
    EXPECT_NEAR(animator->transform()->position().z, 2 / Math::PI, 2e-2f);
    EXPECT_NEAR(animator->transform()->position().x, 2 / Math::PI, 2e-2f);
    // Half a second after the end, the step must be exactly zero, not merely small, or the figure
    // would creep.
    EXPECT_TRUE(Vector3::ExactlyEqual(animator->deltaPosition(), Vector3()));
    EXPECT_TRUE(Vector3::ExactlyEqual(animator->rootPosition(), animator->transform()->position()));
}

// Standing still, the root is where the figure stands, to the sign of each zero.
TEST_F(AnimatorTest, RootMotionOfAStillClipLeavesTheRootWhereTheFigureIs) {
    auto animator = MakeAnimator(R"({"clips": [{"name": "idle", "length": 1, "loop": true}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "Idle", "clip": "idle"}]}}]})");
    animator->applyRootMotion = true;
    // Negative zeros are put in on purpose. They compare equal to positive ones but differ in
    // their sign bit, which the checks below look at.
    const Vector3 places[] = {Vector3(-0.0f, 1, 2), Vector3(3, -0.0f, -0.0f), Vector3(-1.5f, 0, -4)};
    const float turns[] = {0, 130, -45};
    for (const Vector3& place : places)
        for (float turn : turns) {
            animator->transform()->SetPosition(place);
            animator->transform()->SetRotation(Quaternion::Euler(0, turn, 0));
            animator->Update(Frame);
            // Adding a zero vector turns -0 into +0 and changes no other value. The root is
            // expected to come out the way the position plus a zero step does.
            const Vector3 at = animator->transform()->position() + Vector3();
            const Vector3 root = animator->rootPosition(), delta = animator->deltaPosition();
            for (int axis = 0; axis < 3; ++axis) {
                auto part = [axis](const Vector3& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
                EXPECT_EQ(part(root), part(at)) << turn << " " << axis;
                // The equality above cannot tell -0 from +0, so the sign is compared on its own.
                EXPECT_EQ(std::signbit(part(root)), std::signbit(part(at))) << turn << " " << axis;
                EXPECT_EQ(part(delta), 0.0f) << turn << " " << axis;
                // Turning a zero step can produce -0, as 0 times a negative factor does. The step
                // has to come out as plain zero for each of the turns.
                EXPECT_FALSE(std::signbit(part(delta))) << turn << " " << axis;
            }
        }
}

class ClipDropper : public Component {
public:
    // Points at the test's own unique_ptr. It is set after the component has been added and read
    // when the event arrives, so it must be filled in before the first update.
    std::unique_ptr<AnimationClip>* clip = nullptr;
    void Awake() override {
        // The handler is found by the function name in the clip's event. Resetting here destroys
        // the clip whose event is just being delivered.
        Handle("Drop", [this](const std::string&) { clip->reset(); });
    }
};

// A clip whose event handler destroys it moves the figure no further from that update on; the
// next one plays the clip it stood for.
TEST_F(AnimatorTest, RootMotionStopsWithAClipItsOwnEventDestroyed) {
    auto source = LoadController("Controllers/Dropped", R"({"clips": [{"name": "walk", "length": 1, "loop": true, "velocity": [0, 0, 2]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "Walk", "clip": "walk"}]}}]})");
    ASSERT_TRUE(source);
    auto replacement = std::make_unique<AnimationClip>("stroll", 1.0f, true);
    replacement->velocity = Vector3(0, 0, 1);
    // Placed at 0.5 s, in the middle of the third step of 0.2 s, so the clip goes away while an
    // update is moving the figure by it.
    replacement->AddEvent(AnimationEvent{0.5f, "Drop", 0, 0, ""});
    AnimatorOverrideController overrides(source);
    overrides.Set("walk", Ref<AnimationClip>(replacement.get()));
    auto figure = Object::Create("Walker");
    figure->AddComponent<ClipDropper>()->clip = &replacement;
    auto animator = figure->AddComponent<Animator>();
    animator->SetController(Ref<RuntimeAnimatorController>(&overrides));
    animator->applyRootMotion = true;
    struct Step {
        float seconds, speed;
    };
    // The event at 0.5 s goes off in the third update.
    const Step steps[] = {{0.2f, 1}, {0.2f, 1}, {0.2f, 0}, {0.2f, 2}, {0.2f, 2}};
    for (const Step& step : steps) {
        animator->Update(step.seconds);
        EXPECT_NEAR(animator->deltaPosition().z, step.seconds * step.speed, 1e-6f) << step.speed;
    }
    // Confirms that the event really fired; otherwise the zero in the third step would have
    // another cause.
    EXPECT_FALSE(replacement);
}

// ---- IK and layers -----------------------------------------------------------------------

class LowerBody : public StateBehaviour {
public:
    static inline int calls = 0;
    void OnStateIK(Animator& animator, const AnimatorStateInfo&, int layer) override {
        ++calls;
        EXPECT_EQ(layer, 1);
        // Lowers the body relative to what the animator offers at that moment, so a result that
        // piles up from update to update would show.
        animator.SetBodyPosition(animator.bodyPosition() - Vector3(0, 0.25f, 0));
    }
};

TEST_F(AnimatorTest, TheIKStepRunsOnLayersWithTheIKPassAndKeepsTheBodyPose) {
    StateBehaviours::Register<LowerBody>("LowerBody");
    LowerBody::calls = 0;
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1}],
        "layers": [{"name": "BASE", "machine": {"states": [{"name": "A", "behaviours": [{"type": "LowerBody"}]}]}},
                   {"name": "IK", "ikPass": true, "machine": {"states": [{"name": "A", "behaviours": [{"type": "LowerBody"}]}]}}]})");
    animator->transform()->SetPosition(Vector3(1, 2, 3));
    animator->Update(Frame);
    animator->Update(Frame);
    // Two updates with one call each. Both layers have the behaviour, so four calls would mean
    // that the layer without the IK pass was asked as well.
    EXPECT_EQ(LowerBody::calls, 2);
    // The figure stands at height 2 and the body is at 1.75 after two updates, not 1.5. Each
    // update starts the body pose from the figure again before the callbacks change it.
    EXPECT_TRUE(animator->bodyPosition() == Vector3(1, 1.75f, 3));
    animator->SetBodyRotation(Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(animator->bodyRotation() == Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(animator->layerCount(), 2);
}

// Behaviours that write down the per-frame callbacks they get, overriding some of them.
struct CallbackLog {
    static inline std::vector<std::string> lines;
};
// Overrides nothing, and so stands for a behaviour that must be passed over in every per-frame
// step.
class Quiet : public StateBehaviour {};
class Updates : public StateBehaviour {
public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { CallbackLog::lines.push_back("Update U"); }
};
class Bends : public StateBehaviour {
public:
    void OnStateIK(Animator&, const AnimatorStateInfo&, int) override { CallbackLog::lines.push_back("IK B"); }
};
class UpdatesAndBends : public StateBehaviour {
public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { CallbackLog::lines.push_back("Update UB"); }
    void OnStateIK(Animator&, const AnimatorStateInfo&, int) override { CallbackLog::lines.push_back("IK UB"); }
};
// Has the IK callback by inheritance only, so looking just at what the class itself declares would
// miss it. Its line reads "IK B", the same as its base's.
class BendsByItsBase : public Bends {};
// Takes part in the move step alone. Its callback writes nothing, so it leaves no line in the
// expected list.
class Moves : public StateBehaviour {
public:
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override {}
};

// Each kind of behaviour is told which callbacks its type has (an inherited one counts), and
// every one it has is called, in controller order among those that do not have it.
TEST_F(AnimatorTest, BehavioursGetThePerFrameCallbacksTheirTypesHave) {
    StateBehaviours::Register<Quiet>("Quiet");
    StateBehaviours::Register<Updates>("Updates");
    StateBehaviours::Register<Bends>("Bends");
    StateBehaviours::Register<UpdatesAndBends>("UpdatesAndBends");
    StateBehaviours::Register<BendsByItsBase>("BendsByItsBase");
    StateBehaviours::Register<Moves>("Moves");
    struct Case {
        const char* type;
        bool move, update, ik;
    };
    const Case cases[] = {
        {"Quiet", false, false, false},          {"Updates", false, true, false},
        {"Bends", false, false, true},           {"UpdatesAndBends", false, true, true},
        {"BendsByItsBase", false, false, true},  {"Moves", true, false, false},
    };
    for (const Case& c : cases) {
        // Made by name without any animator, since the answers depend on the type and not on a
        // running state.
        auto made = StateBehaviours::Create(c.type);
        ASSERT_TRUE(made) << c.type;
        EXPECT_EQ(made->ImplementsStateMove(), c.move) << c.type;
        EXPECT_EQ(made->ImplementsStateUpdate(), c.update) << c.type;
        EXPECT_EQ(made->ImplementsStateIK(), c.ik) << c.type;
    }

    CallbackLog::lines.clear();
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1, "loop": true}],
        "layers": [{"name": "L", "ikPass": true, "machine": {
          "behaviours": [{"type": "Bends"}],
          "states": [{"name": "A", "clip": "c", "behaviours": [{"type": "Quiet"}, {"type": "UpdatesAndBends"},
            {"type": "Moves"}, {"type": "Updates"}, {"type": "Quiet"}, {"type": "BendsByItsBase"}]}]}}]})");
    animator->Update(Frame);
    animator->Update(Frame);
    // Updates come before IK within one frame. In the IK part the machine's Bends is first, then
    // the state's two in list order; the last "IK B" comes from BendsByItsBase.
    const std::vector<std::string> frame = {"Update UB", "Update U", "IK B", "IK UB", "IK B"};
    std::vector<std::string> both = frame;
    both.insert(both.end(), frame.begin(), frame.end());
    EXPECT_EQ(CallbackLog::lines, both);
}

// ---- clip events -------------------------------------------------------------------------

class StepCounter : public Component {
public:
    std::vector<std::string> heard;
    void Awake() override {
        // Event functions reach a component through the name given here. The string parameter
        // comes as the argument, while the int and the time are read from the event being
        // delivered.
        Handle("OnStep", [this](const std::string& arg) {
            heard.push_back(Format("{0}:{1}:{2}", arg, AnimationEvent::Current()->intParameter, AnimationEvent::Current()->time));
        });
    }
};

TEST_F(AnimatorTest, ClipEventsFireOncePerPassOfTheirTime) {
    auto animator = MakeAnimator(R"({"clips": [
          {"name": "step", "length": 0.5, "loop": true, "events": [{"time": 0, "function": "OnStep", "string": "start"},
                                                                   {"time": 0.25, "function": "OnStep", "int": 7, "string": "mid"}]},
          {"name": "once", "length": 0.5, "events": [{"time": 0.5, "function": "OnStep", "string": "end"}]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "Loop", "clip": "step"}, {"name": "Once", "clip": "once"}]}}]})");
    auto counter = animator->gameObject()->AddComponent<StepCounter>();
    // Sixty steps make 1.0 s, two passes of the 0.5 s clip. The event at 0 fires at 0, 0.5 and 1.0
    // s and the one at 0.25 fires at 0.25 and 0.75 s, which makes five.
    for (int i = 0; i < 60; ++i) animator->Update(Frame);
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"start:0:0", "mid:7:0.25", "start:0:0", "mid:7:0.25", "start:0:0"}));

    // Several loops in one update: every pass fires, in order.
    counter->heard.clear();
    animator->Update(1.3f);  // from 1.0 s to 2.3 s
    // The start at 1.0 s was delivered before and must not come again. Passed on the way are 1.25,
    // 1.5, 1.75, 2.0 and 2.25 s, three times mid and twice start.
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"mid:7:0.25", "start:0:0", "mid:7:0.25", "start:0:0", "mid:7:0.25"}));

    // An event at the end of a clip that does not loop fires on arrival, once.
    counter->heard.clear();
    animator->Play("Once");
    // Goes on for 1.5 s although the clip ends after 0.5 s, so an event fired again while the
    // state rests at its end would be noticed.
    for (int i = 0; i < 90; ++i) animator->Update(Frame);
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"end:0:0.5"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsAnError) {
    auto animator = MakeAnimator(R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0.1, "function": "OnThrowRelease"}]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c"}]}}]})");
    Log::Clear();
    // One step of 0.2 s passes the event at 0.1 s. The figure has no component that handles this
    // function name, and the message must name it.
    animator->Update(0.2f);
    EXPECT_TRUE(LogContains("animation event 'OnThrowRelease' has no receiver"));
}

} // namespace
} // namespace engine
