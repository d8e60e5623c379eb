// The fielders' averages the simulator reads for a ball in play: an out in play reads one
// average alone, a hit reads the whole set. Both ways give the same value for every defence.
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "tables/Condition.h"
#include "testing/SimulatedGameFixture.h"

#include <array>
#include <functional>

namespace {

using P = PlayerPosition;

struct DefenceCase {
    const char* name;
    // Changes the fielding side before the averages are read.
    std::function<void(Match::Team&)> change;
};
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.name; }

class FielderAverageCases : public match_test::SimulatedGameTest, public testing::WithParamInterface<DefenceCase> {};

TEST_P(FielderAverageCases, OneAverageAloneEqualsTheSameAverageOfTheWholeSet) {
    StartGame(3, 4, 11);
    ASSERT_FALSE(HasFatalFailure());
    Match::Team& defence = *gm->defenseTeam();
    GetParam().change(defence);
    static constexpr std::array<P, 3> kInfield{P::SS, P::SB, P::TB};
    static constexpr std::array<P, 3> kOutfield{P::LF, P::CF, P::RF};
    const Vark::Orv3::SimulatorStat_D whole = simulator->GetDefenderStat();
    EXPECT_EQ(simulator->GetDefenderStatAverage(PlayerStat::B_Throw, kInfield), whole.GetStat(SimStat_D::inF_Throw));
    EXPECT_EQ(simulator->GetDefenderStatAverage(PlayerStat::B_Throw, kOutfield), whole.GetStat(SimStat_D::outF_Throw));
}

// The fielder at the position, who must be there.
Match::Player& At(Match::Team& team, P position) {
    const auto it = team.defender.find(position);
    EXPECT_NE(it, team.defender.end());
    return *it->second;
}

void SetCondition(Match::Team& team, P position, int state) {
    const std::shared_ptr<Condition>& condition = At(team, position).playerBase->condition;
    ASSERT_TRUE(condition);
    condition->state = state;
}

const DefenceCase kDefences[] = {
    {"AsTheClubFields", [](Match::Team&) {}},
    {"ShortstopMissing", [](Match::Team& team) { team.defender.erase(P::SS); }},
    {"CenterFielderMissing", [](Match::Team& team) { team.defender.erase(P::CF); }},
    {"SecondBasemanWithoutMatchValues", [](Match::Team& team) { At(team, P::SB).playerAttribute.reset(); }},
    {"LeftFielderInTheBestCondition",
     [](Match::Team& team) { SetCondition(team, P::LF, static_cast<int>(ConditionState::Best)); }},
    {"ThirdBasemanInAConditionOutsideTheFive", [](Match::Team& team) { SetCondition(team, P::TB, 7); }},
    {"RightFielderAtShortToo", [](Match::Team& team) { team.defender[P::SS] = team.defender[P::RF]; }},
};
INSTANTIATE_TEST_SUITE_P(Simulator, FielderAverageCases, testing::ValuesIn(kDefences),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
