#pragma once
// A match of the shipped data for the rules tests: every constant and computer-play table as
// shipped, club 1 batting (away) against club 2 in the top of an inning, the home fielders and
// the away batter on headless actors, and a fresh strike zone.
#include "engine/core/Random.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "match/tests/MatchTestTables.h"
#include "model/Utility.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rules_test {

class RulesMatch : public testing_support::TableFixture, protected match_test::MatchTestData {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        for (ITable* table : AllTables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        Vark::Mechanism::Instance::Initialize();
        engine::Random::InitState(20261229);
        Match::MatchUtility::CalcStrikeZone();
        gm = std::make_unique<Match::GameManager>();
        Match::Instance::gameMgr = gm.get();
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm->gameInfo->Reset(setInfo);
        gm->gameInfo->SetInning(3);
        gm->awayTeam = MakeTeam(match_test::kClubA, FieldType::Away);
        gm->homeTeam = MakeTeam(match_test::kClubB, FieldType::Home);
        Bat(0);
        gm->gameAct->batting->Reset();
        gm->gameAct->pitching->Reset();
    }
    void TearDown() override {
        Match::Instance::gameMgr = nullptr;
        gm.reset();
        Vark::Mechanism::Instance::Destroy();
        for (ITable* table : AllTables()) table->Destroy();
        TableFixture::TearDown();
    }

    static std::vector<ITable*> AllTables() { return match_test::RulesTables(); }

    std::unique_ptr<Match::Team> MakeTeam(int club, FieldType side) {
        auto info = testing_support::ClubTeamInfo(
            club, side, {.firstUID = club * 1000, .teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(club)});
        auto team = std::make_unique<Match::Team>(gm.get());
        EXPECT_TRUE(team->Initialize(info));
        for (const auto& [position, player] : team->defender)
            if (side == FieldType::Home && position != PlayerPosition::DH)
                player->Initialize(false, Actor(Match::MatchUtility::ConvertPositionType(position)), true);
        return team;
    }
    // The away batter in that slot comes up.
    void Bat(int slot) {
        Match::Team& away = *gm->awayTeam;
        if (auto current = away.curBatter(); current && current->actor)
            current->SetActorPosition(E_PLAYER_POSITION::ePP_NONE);
        away.SetBattingOrder(slot);
        std::shared_ptr<Match::Player> batter = away.curBatter();
        if (batter->actor) batter->SetActorPosition(E_PLAYER_POSITION::ePP_BATTER);
        else batter->Initialize(false, Actor(E_PLAYER_POSITION::ePP_BATTER), true);
    }

    Match::GameInfo& info() { return *gm->gameInfo; }
    Match::GameAct& act() { return *gm->gameAct; }
    std::shared_ptr<Match::Player> pitcher() { return gm->homeTeam->pitcher(); }
    std::shared_ptr<Match::Player> batter() { return gm->awayTeam->curBatter(); }
    // Sets one card stat of the player's in-match layer so that the stat reads the value.
    static void SetStat(Match::Player& player, PlayerStat stat, int value);

    std::unique_ptr<Match::GameManager> gm;
};

} // namespace rules_test
