#pragma once
// The table sets the match tests load, from the smallest up: the cards, clubs and constants; the
// rules and the computer's play; the play modules' timing and directions.
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "tables/StringTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/UniformListTBL.h"

#include <vector>

namespace match_test {

// Shipped club 1 plays in the league with the designated hitter, club 2 in the other; each has
// 9 starters (slots 0-8), 5 bench batters (9-13), 5 starters (pitcher slots 0-4), 5 relievers
// (5-9) and a closer (10). Card 2401001 is club 1's pitcher in slot 3.
constexpr int kClubA = 1;
constexpr int kClubB = 2;

// The cards, clubs, lineups and uniforms, and the constants of batting and pitching.
inline std::vector<ITable*> MatchTables() {
    return {&DefaultCommonTBL::Inst(),   &DefaultPitcherTBL::Inst(),     &AddPitcherTBL::Inst(),
            &CorrectionStatValueTBL::Inst(), &CorrectionStatVSTBL::Inst(), &PlayerTBL::Inst(),
            &PlayerStatTBL::Inst(),      &PlayerPositionTBL::Inst(),     &PlayerBallStatTBL::Inst(),
            &PlayerBaseRecordTBL::Inst(), &PlayerDefineOverallValueTBL::Inst(), &PlayerReportPitcherTBL::Inst(),
            &BallDataTBL::Inst(),        &StringTBL::Inst(),             &TeamGroupTBL::Inst(),
            &TeamListTBL::Inst(),        &UniformListTBL::Inst(),        &TeamCreateLineupTBL::Inst()};
}

// The match tables with every constant and computer-play table of the rules.
inline std::vector<ITable*> RulesTables() {
    std::vector<ITable*> tables = MatchTables();
    for (ITable* t : std::vector<ITable*>{&DefaultBatterTBL::Inst(), &AddBatterTBL::Inst(), &GlobalConstTBL::Inst(),
                                          &GameConfigTBL::Inst(), &PlayerReportBatterTBL::Inst(),
                                          &DefaultRunnerConstTBL::Inst(), &AIDefenseConstTBL::Inst(),
                                          &AISituationTBL::Inst(), &AIRunnerConditionTBL::Inst(),
                                          &AutoDefenseFormationTBL::Inst(), &DefaultDefenderTBL::Inst(),
                                          &BallPhysicsConstantsTBL::Inst(), &SliceBattedBallTBL::Inst()})
        tables.push_back(t);
    return tables;
}

// The rules' tables with the play modules' speeds, timings, directions, formations and sounds.
inline std::vector<ITable*> PlayTables() {
    std::vector<ITable*> tables = RulesTables();
    for (ITable* t : std::vector<ITable*>{&GameSpeedTBL::Inst(), &IngameCommonTBL::Inst(),
                                          &IngameDirectionInfoTBL::Inst(), &DefenseFormationTBL::Inst(),
                                          &SoundGroupTBL::Inst(), &SoundListTBL::Inst(), &CommentatorTBL::Inst(),
                                          &CommentatorListTBL::Inst()})
        tables.push_back(t);
    return tables;
}

} // namespace match_test
