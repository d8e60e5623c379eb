#pragma once
// The pages before and after a match over the whole shipped table set: a match between two
// shipped clubs played to its end by the statistical simulator (the away side is the signed-in
// user's, account 11), the pages' templates registered and a screen-overlay canvas to hold them.
// Page<T>(name) makes a page from its template and runs its Init; Result(...) builds a finished
// match's result by hand.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/records/GameResult.h"
#include "model/UserInfo.h"
#include "testing/MatchTableSets.h"
#include "testing/SimulatedGameFixture.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pages_test {

inline constexpr int kUser = 11;
inline constexpr int kOther = 22;

// Lines of the log, silenced ones included, that contain the fragment.
inline int LogCount(const std::string& fragment) {
    int count = 0;
    for (const std::string& line : engine::Log::Lines(true)) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

class MatchPagesTest : public match_test::SimulatedGameTest {
protected:
    void SetUp() override {
        SimulatedGameTest::SetUp();
        UserInfo::Initialize();
        UserInfo::Inst().SetAccountInfo(kUser, "Owner", 0, 0, 0);
        gameplay_templates::RegisterGamePlayTemplates();
        canvas = engine::Object::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    }
    void TearDown() override {
        UserInfo::Destroy();
        SimulatedGameTest::TearDown();
    }

    template <class T>
    engine::Ref<T> Page(const std::string& name) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, name);
        engine::Ref<T> page = object ? object->GetComponent<T>() : engine::Ref<T>();
        EXPECT_TRUE(page) << name;
        if (page) page->Init();
        return page;
    }

    // The result of a simulated match between clubs A and B, with the finish inning and half of
    // its scoreboard, as the match server reports them.
    std::shared_ptr<Match::GameResult> FinishedResult(uint64_t seed) {
        StartGame(match_test::kClubA, match_test::kClubB, seed);
        PlayGame();
        auto result = std::make_shared<Match::GameResult>();
        result->GatherBy(*gm);
        result->finishInning = result->gameScore->inning();
        result->finishInningType = result->gameScore->inningType();
        return result;
    }

    // A finished match's result by hand: runs per inning of each side (a shorter home list: the
    // bottom half of the last inning not played), lines of runs, hits, errors and walks.
    static std::shared_ptr<Match::GameResult> Result(const std::vector<int>& away, const std::vector<int>& home,
                                                     int awayUser = kUser, int homeUser = kOther) {
        auto result = std::make_shared<Match::GameResult>();
        auto board = std::make_shared<Match::GameScoreboard>();
        board->Reset(1, 9, 12);
        int awayRuns = 0, homeRuns = 0;
        for (size_t i = 0; i < away.size(); ++i) {
            board->SetInningScore(static_cast<int>(i) + 1, Match::InningType::Top, away[i]);
            awayRuns += away[i];
        }
        for (size_t i = 0; i < home.size(); ++i) {
            board->SetInningScore(static_cast<int>(i) + 1, Match::InningType::Bottom, home[i]);
            homeRuns += home[i];
        }
        const bool endedInTop = home.size() < away.size();
        board->SetInning(static_cast<int>(away.size()));
        board->SetInningType(endedInTop ? Match::InningType::Top : Match::InningType::Bottom);
        *board->awayRecord() = Match::BaseRecord(awayRuns, 8, 3, 1);
        *board->homeRecord() = Match::BaseRecord(homeRuns, 9, 4, 2);
        result->gameScore = board;
        result->gameSituation = std::make_shared<Match::GameSituation>();
        result->awayTeamRecord = std::make_shared<TeamRecord>(awayUser, match_test::kClubA, awayUser == kUser);
        result->homeTeamRecord = std::make_shared<TeamRecord>(homeUser, match_test::kClubB, homeUser == kUser);
        result->finishInning = static_cast<int>(away.size());
        result->finishInningType = board->inningType();
        return result;
    }

    engine::Ref<engine::Object> canvas;
};

} // namespace pages_test
