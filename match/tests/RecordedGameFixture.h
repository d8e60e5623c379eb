#pragma once
// A match of two shipped clubs with its recorder started: the away side is the user's (code 11),
// the home side the computer's (code 22); the save rule allows three charged runs.
#include "match/game/GameManager.h"
#include "match/live/InningType.h"
#include "match/records/GameRecorder.h"
#include "match/tests/MatchTestTables.h"
#include "tables/IngameCommonTBL.h"

#include <array>
#include <memory>

namespace match_test {

class RecordedGameTest : public testing_support::TableFixture, protected MatchTestData {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        SetUpMatchTables();
        // Inn3_SaveCondition: 3 charged runs at most.
        PutTable("IngameCommon", Values({{9, 3}}, 17));
        IngameCommonTBL::Inst().Destroy();
        ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
    }
    void TearDown() override {
        IngameCommonTBL::Inst().Destroy();
        TearDownMatchTables();
        TableFixture::TearDown();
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
        auto info = testing_support::ClubTeamInfo(club, side, {.userCode = userCode, .mine = mine});
        auto team = std::make_unique<Match::Team>(&gm);
        EXPECT_TRUE(team->Initialize(info));
        return team;
    }

    Match::GameInfo& info() { return *gm.gameInfo; }

    using PlayerPtr = std::shared_ptr<Match::Player>;
    // Runners on first to third.
    std::array<PlayerPtr, 3> bases{};

    void Score(const PlayerPtr& runner) {
        Match::GameRecorder::OnRunsSocred(runner);
        info().AddScore(1, Match::InningType::Max);
    }
    // Every runner moves n bases (a hit); the batter ends on base n, or scores at 4.
    int Advance(const PlayerPtr& batter, int n) {
        int runs = 0;
        std::array<PlayerPtr, 3> next{};
        for (int b = 2; b >= 0; --b) {
            if (!bases[b]) continue;
            if (b + n >= 3) {
                Score(bases[b]);
                ++runs;
            } else {
                next[b + n] = bases[b];
            }
        }
        if (n >= 4) {
            Score(batter);
            ++runs;
        } else {
            next[n - 1] = batter;
        }
        bases = next;
        return runs;
    }

    Match::GameManager gm;
};

} // namespace match_test
