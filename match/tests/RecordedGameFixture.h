#pragma once
// A match of two shipped clubs with its recorder started: the away side is the user's (code 11),
// the home side the computer's (code 22); the save rule allows three charged runs.
#include "match/GameManager.h"
#include "match/tests/MatchTestTables.h"
#include "tables/IngameCommonTBL.h"

#include <memory>

namespace match_test {

class RecordedGameTest : public MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        // Inn3_SaveCondition: 3 charged runs at most.
        PutTable("IngameCommon", Values({{9, 3}}, 17));
        IngameCommonTBL::Inst().Destroy();
        ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
    }
    void TearDown() override {
        IngameCommonTBL::Inst().Destroy();
        MatchTablesTest::TearDown();
    }

    // Both sides at the start of a nine-inning match with extras to the 12th.
    void StartGame() {
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.awayTeam = MakeTeam(kClubA, FieldType::Away, 11, true);
        gm.homeTeam = MakeTeam(kClubB, FieldType::Home, 22, false);
        gm.gameRecorder = std::make_unique<Match::GameRecorder>(&gm);
        ASSERT_TRUE(gm.gameRecorder->Initialize());
        Match::GameRecorder::OnGameStart();
    }

    std::unique_ptr<Match::Team> MakeTeam(int club, FieldType side, int userCode, bool mine) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->players = ClubCards(club, side == FieldType::Away ? 1000 : 2000);
        info->fieldType = side;
        info->userCode = userCode;
        info->myTeam = mine;
        info->teamTID = club;
        auto team = std::make_unique<Match::Team>(&gm);
        EXPECT_TRUE(team->Initialize(info));
        return team;
    }

    Match::GameManager gm;
};

} // namespace match_test
