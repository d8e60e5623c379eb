// The authored match assets through the engine's own readers, mounted as the program mounts them:
// every controller, template and stadium scene loads cleanly, and the figures' main motions reach
// the authored states at the authored moments.
#include "app/AppConfig.h"
#include "app/GameScenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "testing/EngineFixture.h"
#include "testing/FieldAssetData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using field_assets::Json;
using field_assets::List;
using field_assets::Text;

// The figure template comes with the defence controller, so the batter and runner tests hand this
// path to Figure() to replace it. The directing test also tells the two controllers apart by
// comparing against this very pointer.
constexpr const char* kOffense = "Player/Animator/PlayerCommon/Offense/Animator_OFF";
constexpr const char* kFigure = "Player/Model/PlayerCommon";
// One update at 60 frames a second, the same rate by which RunUntilState turns seconds into
// frames. The timing checks use it as their tolerance, since a state change is only seen at a
// frame's end.
constexpr float kFrame = 1.0f / 60;

// A callback a stand-in behaviour received: what, the state's full-path hash (the machine's path
// hash for machine callbacks) and the game time.
struct Call {
    std::string type;
    std::string what;
    int hash;
    // Callbacks of one update read the same game time, so the pitcher test can compare two of
    // these for equality to show that they came together.
    double time;
};

// One list for the whole process, created on first use and handed out by reference so that callers
// can append to it and clear it. It outlives each test, which is why SetUp empties it, and the
// pitcher test empties it again for each of its cases.
std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

// Files the call under the behaviour's TypeName(), which has to be the name the tests pass to
// CallTime and CallCount.
void Record(const engine::StateBehaviour& behaviour, const char* what, int hash) {
    Calls().push_back({behaviour.TypeName(), what, hash, engine::Time::GameTime()});
}

// Stands in for a game behaviour type: records its enter and exit callbacks.
class StandIn : public engine::StateBehaviour {
public:
    // The layer index is dropped, so a record identifies its state by the path hash alone.
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { Record(*this, "enter", info.fullPathHash); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { Record(*this, "exit", info.fullPathHash); }
    void OnStateMachineEnter(engine::Animator&, int hash) override { Record(*this, "machine enter", hash); }
};

// A behaviour type the game registers, recording the same callbacks before it plays them.
template <class T>
class Watched : public T {
public:
    // Recording comes first so that a callback set off by T's own code lands in the list after
    // this one, which keeps the list in calling order. T has to derive from StateBehaviour for
    // Record to take it.
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Record(*this, "enter", info.fullPathHash);
        // The call is qualified with T to reach the game's own behaviour; unqualified, it would
        // call this override again without end.
        T::OnStateEnter(a, info, layer);
    }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Record(*this, "exit", info.fullPathHash);
        T::OnStateExit(a, info, layer);
    }
    void OnStateMachineEnter(engine::Animator& a, int hash) override {
        Record(*this, "machine enter", hash);
        T::OnStateMachineEnter(a, hash);
    }
};

// Gives the value that fullPathHash and the recorded calls are compared with, so the path has to
// be the whole dotted one and not just a state's last name.
int Hash(const std::string& path) { return engine::Animator::StringToHash(path); }

// Resource paths of the JSON files below a folder of resources/, without the extension.
std::vector<std::string> ResourcesUnder(const std::string& folder) {
    std::vector<std::string> paths;
    // The closing slash belongs to the prefix that is cut off, so results start with the folder
    // name. With a root of 20 characters, a file path of 33 that ends in "Scenes/X.json" keeps 33
    // - 20 - 5 = 8 characters, "Scenes/X"; the 5 is the length of ".json".
    const std::string root = std::string(ORV3_SOURCE_DIR) + "/resources/";
    for (const std::string& file : engine::Fs::ListFiles(root + folder, true))
        if (file.ends_with(".json")) paths.push_back(file.substr(root.size(), file.size() - root.size() - 5));
    return paths;
}

// Tests spawn a figure with Figure(), set animator parameters, and step the engine with
// RunUntilState(). They then compare the recorded calls with the authored moments that Mark()
// reads, and finish by asking NewProblems() for anything logged on the way.
class FieldAssetsLoadTest : public testing_support::EngineFixture {
protected:
    // Points the resource root at the source tree before the game's scenes are registered, so that
    // resource paths resolve to the authored files.
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
        // The match scene's own objects without the match scene, which would load a match.
        engine::Scenes::Register(kFigureScene, [] { BuildGamePlaySceneObjects(); });
    }
    // Registration and the load in SetUp share this name; a scene loaded under a different one
    // would not be found.
    static constexpr const char* kFigureScene = "FigureScene";
    void SetUp() override {
        // Stand-ins for the behaviour types the controllers name that the game has not registered,
        // before any controller is read.
        for (const std::string& path : ResourcesUnder("Player/Animator")) {
            // The file is read as plain text because loading it as a controller is exactly what
            // has to wait until its behaviour types are registered.
            const std::string text = engine::Fs::ReadAllText(std::string(ORV3_SOURCE_DIR) + "/resources/" + path + ".json");
            // Parsing is told not to throw. Text that is not valid JSON gives a value that is
            // neither object nor array, so it registers nothing here and is left for the loading
            // test to report.
            RegisterBehaviourTypes(Json::parse(text, nullptr, false));
        }
        EngineFixture::SetUp();
        // Registers the game's behaviour types wrapped in Watched, so the tests see their
        // callbacks while the game's own code for them still runs.
        Vark::Mechanism::RegisterStateBehaviourTypes<Watched>();
        // NewProblems reads the log's entries, so with logging off the checks for warnings would
        // pass without having looked at anything.
        engine::Log::SetEnabled(true);
        // The logo scene has run the game's start-up; a scene of the match scene's objects holds the
        // figures, so that the logo sequence moving on takes none of them away.
        auto load = engine::Scenes::LoadAsync(kFigureScene);
        ASSERT_TRUE(load);
        // The limit counts frames, not seconds. A failed ASSERT in SetUp makes the test framework
        // skip the test body, so no test runs without its scene.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 5));
        Calls().clear();
        mark_ = engine::Log::Entries().size();
    }
    // The resource root and the configuration belong to the process and not to the fixture, so
    // they are put back for whichever test runs next.
    void TearDown() override {
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
    }

    // Walks the whole JSON tree, so behaviours are found at whatever depth a state or machine
    // names them. Plain values end the recursion. The IsRegistered check keeps a type that is
    // already registered, and makes a type named by many states register once.
    static void RegisterBehaviourTypes(const Json& node) {
        if (node.is_object()) {
            for (const Json& b : List(node, "behaviours"))
                if (!engine::StateBehaviours::IsRegistered(Text(b, "type"))) engine::StateBehaviours::Register<StandIn>(Text(b, "type"));
            for (const auto& [key, value] : node.items()) RegisterBehaviourTypes(value);
        } else if (node.is_array()) {
            for (const Json& value : node) RegisterBehaviourTypes(value);
        }
    }

    // Warning and error lines written since the last call.
    std::vector<std::string> NewProblems() {
        // Each call moves the mark to the end of the log, so a line is reported once and blamed on
        // the asset just handled. With the mark at 10 and 13 entries, one of the new ones Info, it
        // returns two lines and sets the mark to 13. The mark is an index, so clearing the log in
        // mid-test would make later lines go unseen.
        std::vector<std::string> lines;
        const auto& entries = engine::Log::Entries();
        for (size_t i = mark_; i < entries.size(); ++i)
            if (entries[i].level != engine::LogLevel::Info) lines.push_back(entries[i].text);
        mark_ = entries.size();
        return lines;
    }

    // A figure with its animator playing the controller at path from its default state.
    engine::Ref<engine::Animator> Figure(const std::string& templatePath, const std::string& controller = "") {
        // An empty controller name leaves the one the template brings. On failure the result is an
        // empty reference, because a fatal ASSERT cannot be used in a function that returns a
        // value; callers therefore assert the result themselves.
        engine::Ref<engine::Object> figure = engine::Instantiate(engine::Resources::Load<engine::Template>(templatePath));
        EXPECT_TRUE(figure) << templatePath;
        if (!figure) return {};
        engine::Ref<engine::Animator> animator = figure->GetComponent<engine::Animator>();
        EXPECT_TRUE(animator) << templatePath;
        if (animator && !controller.empty()) animator->SetController(engine::Resources::Load<engine::RuntimeAnimatorController>(controller));
        // One frame runs before the animator is handed back, so its default state is already
        // playing when a test reads it straight away.
        engine::Engine::Frame();
        return animator;
    }

    // Runs frames until the layer plays the state (full path) outside a transition; the game time
    // then, or −1 when it does not within the seconds.
    static double RunUntilState(const engine::Ref<engine::Animator>& animator, const std::string& path, double seconds) {
        // Waiting for the transition to end means the returned time is the end of the blend into
        // the state, not its start; the length checks subtract the blend for this reason. The
        // frame limit is cut to a whole number and raised by one: 0.2 seconds allow 12 + 1 = 13
        // frames.
        const int hash = Hash(path);
        bool reached = engine::Engine::RunUntil(
            [&] { return animator && animator->GetCurrentStateInfo(0).fullPathHash == hash && !animator->IsInTransition(0); },
            static_cast<int>(seconds * 60) + 1);
        return reached ? engine::Time::GameTime() : -1;
    }

    // The game time of the first recorded call of that kind on the state or machine; −1 when none.
    static double CallTime(const std::string& type, const std::string& what, const std::string& path) {
        // The list is in calling order, so the first match is the earliest call. The -1 for no
        // match lies below every game time, and tests rule it out by asking for at least 0.
        for (const Call& c : Calls())
            if (c.type == type && c.what == what && c.hash == Hash(path)) return c.time;
        return -1;
    }
    static int CallCount(const std::string& type, const std::string& what) {
        int n = 0;
        // Adds 1 for each match, since the comparison is evaluated before the +=. The path is not
        // looked at, so calls on every state of that behaviour type count.
        for (const Call& c : Calls()) n += c.type == type && c.what == what;
        return n;
    }

    // An authored moment of a controller's clip: seconds into it, −1 when absent.
    static double Mark(const std::string& controller, const std::string& clip, const char* mark) {
        // Read from the JSON itself, so the expected moment does not depend on the engine code
        // under test. A missing clip, a clip without marks and a missing mark all give -1. The
        // pointer c reaches into data, which has to stay alive until the return.
        const Json data = field_assets::Read(controller);
        const Json* c = field_assets::Named(List(data, "clips"), clip);
        return c && c->contains("marks") ? (*c)["marks"].value(mark, -1.0) : -1.0;
    }

private:
    // Index of the first log entry that NewProblems has not yet looked at.
    size_t mark_ = 0;
};

TEST_F(FieldAssetsLoadTest, EveryControllerLoadsWithoutAWarning) {
    const std::vector<std::string> paths = ResourcesUnder("Player/Animator");
    // Guards against an empty or shortened file list, with which the loop would pass having tested
    // little or nothing.
    ASSERT_GE(paths.size(), 19u);
    for (const std::string& path : paths) {
        engine::Ref<engine::RuntimeAnimatorController> controller = engine::Resources::Load<engine::RuntimeAnimatorController>(path);
        ASSERT_TRUE(controller) << path;
        EXPECT_FALSE(controller->AnimationClips().empty()) << path;
        for (const std::string& line : NewProblems()) ADD_FAILURE() << path << ": " << line;
    }
}

TEST_F(FieldAssetsLoadTest, EveryRegisteredTemplateInstantiatesWithoutAWarning) {
    const Json list = field_assets::Read("ObjectData/Templates");
    ASSERT_GT(List(list, "templates").size(), 1000u);
    for (const Json& entry : List(list, "templates")) {
        const std::string path = Text(entry, "path");
        engine::Ref<engine::Object> copy = engine::Instantiate(engine::Resources::Load<engine::Template>(path));
        ASSERT_TRUE(copy) << path;
        for (const std::string& line : NewProblems()) ADD_FAILURE() << path << ": " << line;
        // Removed at once, so that the copies of more than a thousand templates do not pile up in
        // the scene. Lines the removal logs are read with the next template.
        engine::Object::DestroyImmediate(copy);
    }
}

TEST_F(FieldAssetsLoadTest, EveryStadiumLoadsAdditivelyWithoutAnError) {
    const std::vector<std::string> scenes = ResourcesUnder("Scenes");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& path : scenes) {
        // The scene is loaded by the last part of its resource path, "Scenes/X" giving "X", and
        // its root object is looked up by that same name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // Additive loading leaves the figure scene in place beside the stadium.
        auto load = engine::Scenes::LoadAsync(name, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load) << name;
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 5)) << name;
        engine::Ref<engine::Object> root = engine::Object::Find(name);
        ASSERT_TRUE(root) << name;
        // The dugouts are drawn, so that the teams' dugout textures have a material to go on.
        engine::Ref<engine::Object> dugouts = root->FindChild("Dugouts");
        ASSERT_TRUE(dugouts) << name;
        ASSERT_EQ(dugouts->ChildCount(), 2) << name;
        for (int i = 0; i < dugouts->ChildCount(); ++i) {
            engine::Ref<engine::MeshRenderer> renderer = dugouts->ChildRaw(i)->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(renderer) << dugouts->ChildRaw(i)->Name();
            EXPECT_TRUE(renderer->sharedMesh) << dugouts->ChildRaw(i)->Name();
            EXPECT_TRUE(renderer->sharedMaterial()) << dugouts->ChildRaw(i)->Name();
        }
        // A frame is run before the log is read, so problems that show up only once the stadium
        // updates count as well.
        engine::Engine::Frame();
        for (const std::string& line : NewProblems()) ADD_FAILURE() << name << ": " << line;
        engine::Scenes::UnloadAsync(name);
        // Gives the unload a frame to take effect before the next stadium is loaded.
        engine::Engine::Frame();
    }
}

TEST_F(FieldAssetsLoadTest, APitcherDeliversToTheReleaseAtItsAuthoredMoment) {
    const std::string def = "Player/Animator/PlayerCommon/Defence/Animator_DEF";
    const std::string setThrow = "Pitcher_Right_Overhand_SetPosition_Throw";
    struct Case {
        const char* what;
        float motionSpeed;
        const char* motion;  // a pitcher's own motion set replacing the base clips; none: the base clips
    };
    const Case cases[] = {{"base clips", 1, nullptr}, {"twice the motion speed", 2, nullptr},
                          {"own motion", 1, "Player/Animator/PlayerSpecial/Common/P11000002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        engine::Ref<engine::Animator> pitcher = Figure(kFigure);
        ASSERT_TRUE(pitcher);
        double release = Mark(def, setThrow, "release");
        if (c.motion) {
            // Wraps the controller the figure already has and swaps only the throw clip, so states
            // and transitions stay the same. The pitcher's clip is recognised by its name, here
            // "P11000002@P_throw_1", and the expected release then comes from that clip's own
            // marks.
            auto own = std::make_unique<engine::AnimatorOverrideController>(pitcher->runtimeAnimatorController());
            const std::string name = std::string(c.motion).substr(std::string(c.motion).rfind('/') + 1);
            for (const engine::Ref<engine::AnimationClip>& clip :
                 engine::Resources::Load<engine::RuntimeAnimatorController>(c.motion)->AnimationClips())
                if (clip->Name() == name + "@P_throw_1") own->Set(setThrow, clip);
            release = Mark(c.motion, name + "@P_throw_1", "release");
            pitcher->SetController(engine::Resources::Register("Test/PitcherMotion", std::move(own)));
        }
        // Also rules out the -1 that Mark gives for a missing mark.
        ASSERT_GT(release, 1.0);
        pitcher->SetFloat("PitchMotionSpeed", c.motionSpeed);
        pitcher->Play("DEFENDER.PITCHER.P_WAIT.P_wait_1");
        // Puts the pitcher firmly in his waiting state first, so the throw below is entered afresh
        // in every case.
        ASSERT_GT(RunUntilState(pitcher, "DEFENDER.PITCHER.P_WAIT.P_wait_1", 0.1), 0);
        pitcher->Play("DEFENDER.PITCHER.P_THROW.P_throw_1");
        engine::Engine::Frame();
        const double start = CallTime("PlayerPitcherStateThrow", "enter", "DEFENDER.PITCHER.P_THROW.P_throw_1");
        ASSERT_GE(start, 0);
        // Equal times show that the machine and its first state were entered in the same update.
        EXPECT_EQ(CallTime("PlayerPitcherStateThrow", "machine enter", "DEFENDER.PITCHER.P_THROW"), start);
        // The release: the throw end starts and the throw motion is left in the same update.
        ASSERT_GT(RunUntilState(pitcher, "DEFENDER.PITCHER.P_THROW.P_throw_end", 3), 0);
        const double end = CallTime("PlayerPitcherStateThrow", "enter", "DEFENDER.PITCHER.P_THROW.P_throw_end");
        // Within the update that reaches it.
        EXPECT_NEAR(end - start, release / c.motionSpeed, kFrame + 1e-3);
        EXPECT_EQ(CallTime("PlayerPitcherStateThrow", "exit", "DEFENDER.PITCHER.P_THROW.P_throw_1"), end);
        // One enter for the throw and one for the throw end; a third would mean that one of them
        // had been started twice.
        EXPECT_EQ(CallCount("PlayerPitcherStateThrow", "enter"), 2);
        // Back to the rubber after the follow-through.
        EXPECT_GT(RunUntilState(pitcher, "DEFENDER.PITCHER.P_RETURN.P_return", 2), 0);
        for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
        // The figure has to be gone before the next case, or its animator would go on adding calls
        // to the shared list.
        engine::Object::Destroy(pitcher->gameObject());
        engine::Engine::Frame();
    }
}

TEST_F(FieldAssetsLoadTest, ABatterSwingsAtTheZoneAndSettlesBackIntoHisStance) {
    engine::Ref<engine::Animator> batter = Figure(kFigure, kOffense);
    ASSERT_TRUE(batter);
    const std::string stance = "ATTACKER.BATTER.NORMAL.STANCE.RIGHT.Batting_Wait";
    EXPECT_EQ(batter->GetCurrentStateInfo(0).fullPathHash, Hash(stance));
    struct Case {
        int zone, swing;
        const char* state;
    };
    // Zones 1, 5 and 9 lead to top left, centre and bottom right, and swings 0, 1 and 4 to the
    // normal, power and missed swing.
    const Case cases[] = {{5, 0, "StrikeZone_Center.hit_normal_swing"},
                          {1, 1, "StrikeZone_Top_Left.hit_power_swing"},
                          {9, 4, "StrikeZone_Bottom_Right.miss_swing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string path = std::string("ATTACKER.BATTER.NORMAL.SWING.RIGHT.") + c.state;
        // The numbers are set before the trigger, so they already hold when the animator acts on
        // it.
        batter->SetInteger("nHitStep", 2);
        batter->SetInteger("nStrikeZone", c.zone);
        batter->SetInteger("nSwing", c.swing);
        batter->SetTrigger("tCurrBatter");
        const double start = RunUntilState(batter, path, 0.2);
        ASSERT_GT(start, 0);
        EXPECT_GE(CallTime("AnimatorBatter", "enter", path), 0);
        batter->SetInteger("nHitStep", 0);
        // Has to be read while the swing still plays, as afterwards the current state's length is
        // that of the stance.
        const float length = batter->GetCurrentStateInfo(0).length;
        // From the end of the 0.05 s blend in to the end of the 0.2 s blend out.
        EXPECT_NEAR(RunUntilState(batter, stance, 2) - start, length - 0.05 + 0.2, 2 * kFrame);
    }
    for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
}

TEST_F(FieldAssetsLoadTest, TheBatterRunnerReachesFirstBaseOnRootMotion) {
    engine::Ref<engine::Animator> runner = Figure(kFigure, kOffense);
    ASSERT_TRUE(runner);
    ASSERT_TRUE(runner->applyRootMotion);
    engine::Transform* body = runner->gameObject()->TransformRaw();
    // Starting from the origin makes the body's z the distance run and its x the drift to the
    // side.
    body->SetPosition(engine::Vector3());
    runner->SetBool("bHit", true);
    runner->SetInteger("nRunStep", 1);
    runner->SetTrigger("tRun");
    // Taken before the first frame after the trigger, so the 3.9 to 4.8 seconds allowed below
    // include the motion that follows the hit as well as the run.
    const double start = engine::Time::GameTime();
    ASSERT_GT(RunUntilState(runner, "ATTACKER.RUNNER.RUN_ACTION.CAST.Cast_Batter", 0.2), 0);
    // The second step is given only once the first motion has been reached, since the run is to
    // follow it and not replace it.
    runner->SetInteger("nRunStep", 2);
    ASSERT_GT(RunUntilState(runner, "ATTACKER.RUNNER.RUN_ACTION.RUN.Run", 2.5), 0);
    // The distance counts as first base, with 360 frames, or 6 seconds, as the limit. Nothing here
    // moves the body, so it gets there by the animation's root motion alone.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return body->position().z >= 27.4f; }, 6 * 60));
    const double seconds = engine::Time::GameTime() - start;
    EXPECT_GE(seconds, 3.9);
    EXPECT_LE(seconds, 4.8);
    EXPECT_NEAR(body->position().x, 0, 1e-4f);
    EXPECT_EQ(runner->GetCurrentStateInfo(0).fullPathHash, Hash("ATTACKER.RUNNER.RUN_ACTION.RUN.Run"));
    for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
}

TEST_F(FieldAssetsLoadTest, AStealStartsOnceInTheStealMachine) {
    engine::Ref<engine::Animator> runner = Figure(kFigure, kOffense);
    ASSERT_TRUE(runner);
    runner->SetInteger("nEventType", 7);
    runner->SetInteger("nEventDetailType", 2);
    runner->SetTrigger("tEvent");
    ASSERT_GT(RunUntilState(runner, "ATTACKER.EVENT.R_STEAL.STEAL_2", 1), 0);
    EXPECT_EQ(CallCount("PlayerRunnerStateSteal", "machine enter"), 1);
    // The count above ignores the path, so this checks that the one entry was into the steal
    // machine.
    EXPECT_GE(CallTime("PlayerRunnerStateSteal", "machine enter", "ATTACKER.EVENT.R_STEAL"), 0);
    EXPECT_GT(RunUntilState(runner, "ATTACKER.RUNNER.RUN_ACTION.RUN.Run", 1.5), 0);
    // Counted again once the runner is running, to show that leaving the steal did not enter the
    // machine a second time.
    EXPECT_EQ(CallCount("PlayerRunnerStateSteal", "machine enter"), 1);
    for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
}

TEST_F(FieldAssetsLoadTest, AFielderThrowsAndReturnsToHisIdle) {
    const std::string def = "Player/Animator/PlayerCommon/Defence/Animator_DEF";
    engine::Ref<engine::Animator> fielder = Figure(kFigure);
    ASSERT_TRUE(fielder);
    fielder->SetTrigger("Idle");
    ASSERT_GT(RunUntilState(fielder, "DEFENDER.DEFENSE.IDLE.Idle", 0.5), 0);
    fielder->SetInteger("ThrowType", 1);
    fielder->SetTrigger("Throw");
    const double start = RunUntilState(fielder, "DEFENDER.DEFENSE.THROW.D_Throw_Default", 0.2);
    ASSERT_GT(start, 0);
    const double release = Mark(def, "D_Throw_Default", "release");
    ASSERT_GT(release, 0);
    // Still throwing at the release.
    engine::Engine::RunUntil([&] { return engine::Time::GameTime() - start >= release; }, 120);
    EXPECT_EQ(fielder->GetCurrentStateInfo(0).fullPathHash, Hash("DEFENDER.DEFENSE.THROW.D_Throw_Default"));
    const float length = fielder->GetCurrentStateInfo(0).length;
    // With a throw of 1.2 seconds, 1.2 - 0.05 + 0.25 gives 1.4 seconds from the end of the blend
    // in to the end of the blend back to idle.
    EXPECT_NEAR(RunUntilState(fielder, "DEFENDER.DEFENSE.IDLE.Idle", 2) - start, length - 0.05 + 0.25, 2 * kFrame);
    for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
}

TEST_F(FieldAssetsLoadTest, UmpiresSetForThePitchAndMakeTheirCalls) {
    struct Case {
        const char* figure;
        const char* ready;
        const char* trigger;
        const char* call;
        const char* basic;
    };
    const Case cases[] = {
        {"Player/Model/Judgment_A_01_H", "JUDGEMENT.Process.CH_set", "tStrike", "JUDGEMENT.Process.CH_strike",
         "JUDGEMENT.Process.CH_basic"},
        {"Player/Model/Judgment_B_01_H", "JUDGEMENT.Process.JD_ready", "tSafe_Normal", "JUDGEMENT.Process.JD_safe_normal",
         "JUDGEMENT.Process.JD_basic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        engine::Ref<engine::Animator> umpire = Figure(c.figure);
        ASSERT_TRUE(umpire);
        EXPECT_EQ(umpire->GetCurrentStateInfo(0).fullPathHash, Hash(c.basic));
        umpire->SetBool("bThrow", true);
        ASSERT_GT(RunUntilState(umpire, c.ready, 0.5), 0);
        // Lowered again before the call is triggered, so the umpire can go back to his basic state
        // after it.
        umpire->SetBool("bThrow", false);
        umpire->SetTrigger(c.trigger);
        const double start = RunUntilState(umpire, c.call, 0.3);
        ASSERT_GT(start, 0);
        // A trigger reads as false once a transition has used it up; still set, it could set off
        // the call again.
        EXPECT_FALSE(umpire->GetBool(c.trigger));
        const float length = umpire->GetCurrentStateInfo(0).length;
        // The blends here are 0.1 seconds in and 0.25 out, so a call of 2 seconds is expected to
        // take 2.15.
        EXPECT_NEAR(RunUntilState(umpire, c.basic, 3) - start, length - 0.1 + 0.25, 2 * kFrame);
        for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
    }
}

TEST_F(FieldAssetsLoadTest, EachMotionOfADirectionStartsTheDirectingSlotAgain) {
    // The direction steps of one figure follow each other: clip into the slot, trigger, 0.001 s.
    for (const char* controller : {kOffense, "Player/Animator/PlayerCommon/Defence/Animator_DEF"}) {
        SCOPED_TRACE(controller);
        engine::Ref<engine::Animator> figure = Figure(kFigure, controller);
        ASSERT_TRUE(figure);
        // Comparing pointers is enough, as the loop's list holds kOffense itself.
        const int directing = Hash(std::string(controller == kOffense ? "ATTACKER" : "DEFENDER") + ".DIRECTING");
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step);
            figure->SetTrigger("Directing");
            // The animator is updated directly by this tiny step, so the slot has to start within
            // it, without waiting for a frame of the engine.
            figure->Update(0.001f);
            EXPECT_EQ(figure->GetCurrentStateInfo(0).fullPathHash, directing);
            EXPECT_FALSE(figure->GetBool("Directing"));
            // On the second pass the slot has already played for a while, so a time near 0 shows
            // that it was started again and not just left running.
            EXPECT_LT(figure->GetCurrentStateInfo(0).normalizedTime, 0.01f);
            // Half a second, which moves the motion well past its start before the next trigger.
            engine::Engine::RunFrames(30);
        }
        for (const std::string& line : NewProblems()) ADD_FAILURE() << line;
    }
}

} // namespace
