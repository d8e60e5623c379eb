// The clip data moves the figures at the pace of real players, and lines up with the timings the
// fielding tables give.
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "testing/FieldAssetData.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

using field_assets::Json;
using field_assets::List;
using field_assets::Text;

constexpr const char* kOffense = "Player/Animator/PlayerCommon/Offense/Animator_OFF";
constexpr const char* kDefense = "Player/Animator/PlayerCommon/Defence/Animator_DEF";

// The helpers report a gap as a value instead of failing: a state without a clip has length 0,
// speed 0 and marks of -1. A lower bound catches such a gap, an upper bound alone does not, so a
// test that needs the clip to exist has to check from below as well.
class MotionTimingAssetsTest : public testing_support::TableFixture {
protected:
    // Goes from the state path to its node, from the node to its clip name, and from the name to
    // the entry in the controller's clip list. The result refers into the controller passed in, so
    // callers keep that in a local variable for as long as they use the clip.
    static const Json& ClipOf(const Json& controller, const std::string& statePath) {
        // Static because the function returns a reference: the empty object has to outlive the
        // call.
        static const Json none = Json::object();
        const auto paths = field_assets::Paths(controller);
        auto it = paths.find(statePath);
        // A state machine node groups other states and counts as having no clip, just like an
        // unknown path.
        if (it == paths.end() || it->second.machine) return none;
        const Json* clip = field_assets::Named(List(controller, "clips"), Text(*it->second.json, "clip"));
        return clip ? *clip : none;
    }
    static double Length(const Json& clip) { return clip.value("length", 0.0); }
    // The forward root-motion speed, m/s.
    static double Speed(const Json& clip) {
        // The velocity is a list of x, y and z, and index 2 is z, the forward axis. An empty list
        // means a clip without root motion; a filled one needs at least three entries.
        return List(clip, "velocity").empty() ? 0.0 : List(clip, "velocity")[2].get<double>();
    }
    static double Mark(const Json& clip, const char* mark) {
        // -1 cannot be mistaken for a mark at the very start of a clip, which would be 0.
        return clip.contains("marks") ? clip["marks"].value(mark, -1.0) : -1.0;
    }
    // The exit-time transition of a state to target, or none.
    static const Json* ExitTo(const Json& controller, const std::string& statePath, const std::string& target) {
        // The map is local, but its nodes point to JSON in the controller, so the returned
        // transition stays valid after the map is gone. The two names differ in form: statePath
        // starts with the root, as in "DEFENDER.PITCHER...", while target leaves it out, as in
        // "PITCHER...".
        const auto paths = field_assets::Paths(controller);
        auto it = paths.find(statePath);
        if (it == paths.end()) return nullptr;
        // A transition with conditions is passed over even if it has an exit time, because it
        // would wait for a parameter. What remains is one that fires by itself once the clip has
        // played far enough.
        for (const Json& t : List(*it->second.json, "transitions"))
            if (Text(t, "to") == target && t.contains("exitTime") && List(t, "conditions").empty()) return &t;
        return nullptr;
    }
};

TEST_F(MotionTimingAssetsTest, APitcherDeliversInOneAndAHalfToTwoSeconds) {
    // The release is the end of the delivery: the throw end follows at once and its entry lets the
    // pitch go.
    const Json def = field_assets::Read(kDefense);
    for (const char* state : {"P_throw_1", "P_throw_2"}) {
        const std::string path = std::string("DEFENDER.PITCHER.P_THROW.") + state;
        const Json* exit = ExitTo(def, path, "PITCHER.P_THROW.P_throw_end");
        // Fatal, since the next lines dereference the pointer.
        ASSERT_TRUE(exit) << path;
        // Exit time is a fraction of the clip, so 1.0 is its very end. With a blend of 0 the throw
        // end is entered at that moment, neither earlier nor overlapping.
        EXPECT_DOUBLE_EQ((*exit)["exitTime"].get<double>(), 1.0);
        EXPECT_DOUBLE_EQ((*exit)["duration"].get<double>(), 0.0);
    }
    std::vector<std::string> motions = {"Common/P_R", "Common/P_L", "Common/P11000001", "Common/P11000004",
                                        "Common/P11000002", "Common/P11000005", "Common/P11000006", "Common/P11000007"};
    for (const std::string& motion : motions) {
        const Json controller = field_assets::Read("Player/Animator/PlayerSpecial/" + motion);
        // The clips carry the controller's name without its folder: "Common/P_R" gives "P_R", and
        // the clip looked up is "P_R@P_throw_1".
        const std::string name = motion.substr(motion.find('/') + 1);
        for (const char* slot : {"P_throw_1", "P_throw_2"}) {
            const Json* clip = field_assets::Named(List(controller, "clips"), name + "@" + slot);
            ASSERT_TRUE(clip) << motion << " " << slot;
            EXPECT_GE(Length(*clip), 1.5) << motion << " " << slot;
            EXPECT_LE(Length(*clip), 2.0) << motion << " " << slot;
            // The release mark has to sit on the last moment of the clip, because the state change
            // above happens there. A longer clip with an earlier mark would let the pitch go after
            // the arm has released it.
            EXPECT_DOUBLE_EQ(Mark(*clip, "release"), Length(*clip)) << motion << " " << slot;
        }
    }
}

TEST_F(MotionTimingAssetsTest, ASwingMeetsTheBallAFifthOfASecondAfterItStarts) {
    const Json off = field_assets::Read(kOffense);
    int swings = 0;
    for (const Json& clip : List(off, "clips")) {
        // Swings are picked by clip name, not by state, so the count after the loop is what
        // notices a renamed or missing clip.
        if (Text(clip, "name").find("BattingZone") == std::string::npos) continue;
        ++swings;
        // A clip without a contact mark reads as -1 and fails here.
        EXPECT_GE(Mark(clip, "contact"), 0.15) << Text(clip, "name");
        EXPECT_LE(Mark(clip, "contact"), 0.2) << Text(clip, "name");
    }
    EXPECT_EQ(swings, 2 * 9 * 4);  // both sides, nine cells, four kinds
}

TEST_F(MotionTimingAssetsTest, RunnersSprintAtEightToNineMetresASecond) {
    const Json off = field_assets::Read(kOffense);
    const Json& run = ClipOf(off, "ATTACKER.RUNNER.RUN_ACTION.RUN.Run");
    // The run has to loop, since one cycle is shorter than the way a runner may cover.
    EXPECT_TRUE(run.value("loop", false));
    EXPECT_GE(Speed(run), 8.0);
    EXPECT_LE(Speed(run), 9.0);
    // No fielder outruns a runner's sprint.
    const Json def = field_assets::Read(kDefense);
    // The paths include nested state machines as well as states. Those have no clip, read as speed
    // 0 and pass.
    for (const auto& [path, node] : field_assets::Paths(def))
        if (path.rfind("DEFENDER.DEFENSE.RUN.", 0) == 0) {
            EXPECT_LE(Speed(ClipOf(def, path)), 9.0) << path;
        }
}

TEST_F(MotionTimingAssetsTest, HomeToFirstTakesFourToFiveSecondsFromTheBox) {
    // The batter-runner's first steps out of the box, then the sprint, over the 27.4 m to first base.
    const Json off = field_assets::Read(kOffense);
    const std::string cast = "ATTACKER.RUNNER.RUN_ACTION.CAST.Cast_Batter";
    // The time worked out below adds the two phases directly, which holds only if the first steps
    // lead into the sprint by themselves.
    ASSERT_TRUE(ExitTo(off, cast, "RUNNER.RUN_ACTION.RUN.Run"));
    const Json& first = ClipOf(off, cast);
    // Root motion is taken as a constant speed over the clip, so distance is speed times length.
    const double accel = Length(first), accelDistance = Speed(first) * accel;
    const double sprint = Speed(ClipOf(off, "ATTACKER.RUNNER.RUN_ACTION.RUN.Run"));
    // These two checks keep the sum below meaningful: no division by zero, and some distance left
    // to sprint after the first steps.
    ASSERT_GT(sprint, 0.0);
    ASSERT_LT(accelDistance, 27.4);
    EXPECT_LT(Speed(first), sprint);
    // For example, first steps of 1.5 s at 4 m/s cover 6 m. The other 21.4 m at 8.5 m/s take about
    // 2.52 s, which makes 4.02 s in all.
    const double seconds = accel + (27.4 - accelDistance) / sprint;
    EXPECT_GE(seconds, 3.9);
    EXPECT_LE(seconds, 4.8);
}

TEST_F(MotionTimingAssetsTest, AHomeRunTrotIsFiveToSixMetresASecond) {
    const Json off = field_assets::Read(kOffense);
    int segments = 0;
    for (const auto& [path, node] : field_assets::Paths(off)) {
        if (node.machine) continue;
        // The trailing dot keeps the match to states inside each of the three groups.
        for (const char* base : {"ATTACKER.EVENT.HR.1B.", "ATTACKER.EVENT.HR.2B.", "ATTACKER.EVENT.HR.3B."}) {
            if (path.rfind(base, 0) != 0) continue;
            ++segments;
            EXPECT_GE(Speed(ClipOf(off, path)), 5.0) << path;
            EXPECT_LE(Speed(ClipOf(off, path)), 6.0) << path;
            // A segment covers about one base path of 27.4 m.
            EXPECT_NEAR(Speed(ClipOf(off, path)) * Length(ClipOf(off, path)), 27.4, 1.0) << path;
        }
    }
    // Guards the loop: if the groups were renamed, no path would match and the checks inside would
    // never run.
    EXPECT_EQ(segments, 9);
}

TEST_F(MotionTimingAssetsTest, AThrowsArmActionReleasesTheBallAfterAThirdToHalfASecond) {
    ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
    const Json def = field_assets::Read(kDefense);
    int throws = 0;
    for (const auto& [value, row] : DThrowMotionInfoTBL::Inst().dic) {
        const Json& clip = ClipOf(def, "DEFENDER.DEFENSE.THROW." + row.MotionName);
        // Fatal, because a table row whose motion has no clip would make the marks below
        // meaningless.
        ASSERT_GT(Length(clip), 0.0) << row.MotionName;
        const double arm = Mark(clip, "release") - Mark(clip, "armStart");
        // The small slack absorbs rounding in the subtraction: in doubles, 0.7 - 0.4 comes out
        // slightly below 0.3.
        EXPECT_GE(arm, 0.3 - 1e-6) << row.MotionName;
        EXPECT_LE(arm, 0.5 + 1e-6) << row.MotionName;
        // The ball leaves the hand when the fielding rules launch it: the motion's time after the trigger.
        EXPECT_NEAR(Mark(clip, "release"), row.MotionTime, 1e-4) << row.MotionName;
        // Strictly longer, so that some follow-through is left once the ball is gone.
        EXPECT_GT(Length(clip), Mark(clip, "release")) << row.MotionName;
        ++throws;
    }
    EXPECT_GT(throws, 0);
    // The catcher's strike-out throws: the arm action, then the throw end, entered at the release.
    for (int n = 1; n <= 3; ++n) {
        const std::string arm = "DEFENDER.CATCHER.C_RETURN.HD_STRIKEOUT_THROW_" + std::to_string(n) + "_AC";
        // Here the clip is the arm action alone, so its whole length is measured instead of the
        // span between two marks.
        EXPECT_GE(Length(ClipOf(def, arm)), 0.3) << arm;
        EXPECT_LE(Length(ClipOf(def, arm)), 0.5) << arm;
        EXPECT_TRUE(ExitTo(def, arm, "CATCHER.C_RETURN.HD_STRIKEOUT_THROW_" + std::to_string(n) + "_END")) << arm;
    }
    DThrowMotionInfoTBL::Inst().Destroy();
}

TEST_F(MotionTimingAssetsTest, CatchesMeetTheBallAtTheTablesReactionTimes) {
    ASSERT_TRUE(DHitCatchMotionInfoTBL::Inst().Initialize());
    ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    const Json def = field_assets::Read(kDefense);
    for (const auto& [value, row] : DHitCatchMotionInfoTBL::Inst().dic) {
        const Json& clip = ClipOf(def, "DEFENDER.DEFENSE.CATCH." + row.MotionName);
        EXPECT_NEAR(Mark(clip, "catch"), row.MotionTime, 1e-4) << row.MotionName;
        // The clip has to outlast the catch and the delay after it, or the figure would run out of
        // motion before the delay is over.
        EXPECT_GT(Length(clip), row.MotionTime + row.DelayTime) << row.MotionName;
    }
    for (const auto& [value, row] : DThrowCatchMotionInfoTBL::Inst().dic) {
        const Json& clip = ClipOf(def, "DEFENDER.DEFENSE.THROW_CATCH." + row.MotionName);
        EXPECT_NEAR(Mark(clip, "catch"), row.MotionTime, 1e-4) << row.MotionName;
    }
    // The catcher's glove closes after the frames of his catch motion (60 a second).
    const std::vector<std::pair<int, int>> frames = {{1, 17}, {5, 17}, {9, 17}, {10, 30}, {11, 31}, {12, 34},
                                                     {13, 36}, {14, 36}, {15, 48}, {16, 51}, {17, 47}};
    // Maps a motion number to the catch type in its state path; index 0 is filler. Types 1 to 9
    // come first, then motions 10 to 17 start over at 1 and leave out 5, so motion 14 is type 6.
    const int typeOf[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 6, 7, 8, 9};
    for (const auto& [motion, count] : frames) {
        const std::string path = "DEFENDER.CATCHER.C_CATCH.CATCH_TYPE " + std::to_string(typeOf[motion]) + ".HD_catch" +
                                 std::to_string(motion) + "_de";
        // Motion 14 with 36 frames has its mark at 36 / 60 = 0.6 s, in the state "CATCH_TYPE
        // 6.HD_catch14_de".
        EXPECT_NEAR(Mark(ClipOf(def, path), "catch"), count / 60.0, 1e-4) << path;
    }
    // The tables are shared singletons, so they are emptied again for the tests that follow.
    DThrowCatchMotionInfoTBL::Inst().Destroy();
    DHitCatchMotionInfoTBL::Inst().Destroy();
}

} // namespace
