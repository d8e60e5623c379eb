#pragma once
// Matches between two shipped clubs run by the statistical simulator on the whole shipped table
// set: the away side is the user's (code 11), the home side the computer's (code 22).
#include "engine/core/Random.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/simulator/Simulator.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerFactory.h"
#include "tables/TableManager.h"
#include "tables/TeamCreateLineupTBL.h"
#include "testing/ClubTeamInfo.h"
#include "testing/TableFixture.h"

#include <memory>

namespace match_test {

class SimulatedGameTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        Vark::Mechanism::Instance::Initialize();
    }
    void TearDown() override {
        simulator.reset();
        Match::Instance::gameMgr = nullptr;
        gm.reset();
        Vark::Mechanism::Instance::Destroy();
        AppTables::Destroy();
        TableFixture::TearDown();
    }

    // A nine-inning match with extras to the 12th, its recorder started and its fielders set. The
    // manager is the running match's, as in a played match, so the computer's rules can read it.
    void StartGame(int awayClub, int homeClub, uint64_t seed) {
        simulator.reset();
        Match::Instance::gameMgr = nullptr;
        gm.reset();
        Vark::Mechanism::Instance::Destroy();
        Vark::Mechanism::Instance::Initialize();
        engine::Random::InitState(seed);
        gm = std::make_unique<Match::GameManager>();
        Match::Instance::gameMgr = gm.get();
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm->gameInfo->Reset(setInfo);
        gm->awayTeam = MakeTeam(awayClub, FieldType::Away, 11, true);
        gm->homeTeam = MakeTeam(homeClub, FieldType::Home, 22, false);
        gm->gameRecorder = std::make_unique<Match::GameRecorder>(gm.get());
        ASSERT_TRUE(gm->gameRecorder->Initialize());
        simulator = std::make_unique<Vark::Orv3::Simulator>(gm.get());
        simulator->GameStart();
    }

    // Turns until the match ends; the number of turns.
    int PlayGame(int limit = 2000) {
        int turns = 0;
        SimulationTurnResult result = SimulationTurnResult::_NONE;
        while (turns < limit) {
            simulator->GameUpdate(result);
            ++turns;
            if (result == SimulationTurnResult::_GAME_END) break;
        }
        return turns;
    }

    std::unique_ptr<Match::Team> MakeTeam(int club, FieldType side, int userCode, bool mine) {
        auto info = testing_support::ClubTeamInfo(club, side, {.userCode = userCode, .mine = mine});
        auto team = std::make_unique<Match::Team>(gm.get());
        EXPECT_TRUE(team->Initialize(info));
        return team;
    }

    Match::GameInfo& info() { return *gm->gameInfo; }

    std::unique_ptr<Match::GameManager> gm;
    std::unique_ptr<Vark::Orv3::Simulator> simulator;
};

} // namespace match_test
