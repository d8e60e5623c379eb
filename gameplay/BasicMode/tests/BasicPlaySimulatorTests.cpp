// The basic-mode simulator: substitutions only for the computer's side, inning changes left to
// the play module; and the auto-play camera of the stadiums.
#include "gameplay/BasicMode/BasicPlayModule.h"
#include "gameplay/BasicMode/BasicPlaySimulator.h"
#include "match/records/GameRecorder.h"
#include "model/PitcherRecord.h"
#include "tables/AIPlayerChangeConstTBL.h"
#include "testing/SimulatedGameFixture.h"

#include <string>

namespace {

using Vark::Orv3::GamePlay::BasicMode::BasicPlayModule;
using Vark::Orv3::GamePlay::BasicMode::BasicPlaySimulator;

// Adds one step to the simulated game fixture: exchanging the simulator the tests drive for the
// basic-mode one.
class BasicPlaySimulatorTest : public match_test::SimulatedGameTest {
protected:
    // Comes after StartGame in both tests, because the new simulator is built on the gm of the
    // current game.
    void UseBasicSimulator() { simulator = std::make_unique<BasicPlaySimulator>(gm.get()); }
};

// One GameUpdate at three outs reports the inning change and clears the steal flag and the
// inning's hit count (2 becomes 0). Half, outs and batting order must stay as they were.
TEST_F(BasicPlaySimulatorTest, ThirdOutTurnChangesOnlyTheInningRecordAndTheStealFlag) {
    StartGame(1, 2, 3);
    ASSERT_FALSE(HasFatalFailure());
    UseBasicSimulator();
    info().SetOutCount(3);
    simulator->isSteal = true;
    Match::GameRecorder::InningPitcherRecord().SetRecord(PitcherRecord::Type::PHit, 2);
    const int order = gm->attackTeam()->curBattingOrder;
    const auto half = info().inningType();

    // Starts at _NONE, so the value checked below can only come from GameUpdate.
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    simulator->GameUpdate(result);
    EXPECT_EQ(result, SimulationTurnResult::_INNING_CHANGE);
    EXPECT_EQ(simulator->turnResult, SimulationTurnResult::_INNING_CHANGE);
    EXPECT_FALSE(simulator->isSteal);
    EXPECT_EQ(Match::GameRecorder::InningPitcherRecord().GetRecord(PitcherRecord::Type::PHit), 0);
    EXPECT_EQ(info().inningType(), half);
    EXPECT_EQ(info().outCount, 3);
    EXPECT_EQ(gm->attackTeam()->curBattingOrder, order);
    // The cast relies on UseBasicSimulator having put a BasicPlaySimulator there.
    EXPECT_FALSE(static_cast<BasicPlaySimulator&>(*simulator).IsChangePitcher());
}

TEST_F(BasicPlaySimulatorTest, OnlyTheComputersPitcherIsRelieved) {
    // One relief rule that always applies: the first reliever comes in.
    PutTable("AIPlayerChangeConst", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,1,2,3,4,5,6\n");
    // Dropped and initialized again, so that the rows come from the text put above and not from an
    // earlier load.
    AIPlayerChangeConstTBL::Inst().Destroy();
    ASSERT_TRUE(AIPlayerChangeConstTBL::Inst().Initialize());
    // The third row is the control: under the same rule the plain simulator does relieve the
    // user's pitcher, so the refusal in the second row comes from the basic-mode simulator.
    const struct {
        const char* name;
        bool basicMode;
        bool userFields;
        bool changed;
    } cases[] = {
        {"BasicModeComputerFields", true, false, true},
        {"BasicModeUserFields", true, true, false},
        {"SimulatorUserFields", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, set up before the half is switched and the batter count raised.
        StartGame(1, 2, 5);
        ASSERT_FALSE(HasFatalFailure());
        if (c.basicMode) UseBasicSimulator();
        // The user's away side fields in the bottom half.
        if (c.userFields) info().SetInningType(Match::InningType::Bottom);
        Match::Team* defense = gm->defenseTeam();
        ASSERT_EQ(defense->isMyTeam(), c.userFields);
        // Remembered so that the pitcher actually on the mound is checked along with the returned
        // flag.
        const int starter = defense->pitcher()->cardTID();
        // Past the starter's first batters.
        ASSERT_NE(defense->pitcher()->pitcherRec(), nullptr);
        defense->pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 5);
        EXPECT_EQ(simulator->CalcPlayerChange(), c.changed);
        EXPECT_EQ(defense->pitcher()->cardTID() != starter, c.changed);
    }
}

struct CameraCase {
    const char* resource;
    CameraType camera;
};

// The part after "stadium_" has to equal a camera suffix exactly: other case, a trailing space, a
// number or a missing prefix gives Max, which stands for no match.
TEST(BasicPlayModule, AutoPlayCameraMatchesTheStadiumName) {
    const CameraCase cases[] = {
        {"stadium_ASH", CameraType::DisplayCamera_ASH}, {"stadium_ZEN", CameraType::DisplayCamera_ZEN},
        {"stadium_OAK", CameraType::DisplayCamera_OAK}, {"stadium_oak", CameraType::Max},
        {"stadium_", CameraType::Max},                  {"stadium_190", CameraType::Max},
        {"stadium_Max", CameraType::Max},               {"ASH", CameraType::Max},
        {"stadium_ASH ", CameraType::Max},              {"", CameraType::Max},
    };
    for (const CameraCase& c : cases)
        EXPECT_EQ(BasicPlayModule::GetAutoPlayCameraType(c.resource), c.camera) << c.resource;
}

} // namespace
