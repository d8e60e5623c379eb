#pragma once
// Whole physical matches of two shipped clubs at the home stadium, started as the match scene
// starts them and played in the engine's frame loop to the game end; the finished match's log,
// situation log and records as one text, and the checks of a finished physical match.
#include "ball/BallManager.h"
#include "ball/PlayerManager.h"
#include "engine/core/Log.h"
#include "match/GameRecorder.h"
#include "match/RescLoader.h"
#include "match/TeamRecorder.h"
#include "match/tests/RecordSums.h"
#include "match/tests/WholeMatchFixture.h"
#include "tables/TableManager.h"
#include "tables/TeamListTBL.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace flow_test {

class PhysicalMatch : public WholeMatchFixture {
public:
    // Every shipped table, as the application loads them: the figures, the stadium, the fielders'
    // and runners' tables all take part in a physical match. The load replaces the fixture's own set.
    void SetUp() override {
        WholeMatchFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        ASSERT_TRUE(TableManager::Inst().Failed().empty());
    }
    void TearDown() override {
        WholeMatchFixture::TearDown();
        Match::Instance::rescLoader.reset();
        AppTables::Destroy();
    }

    // Plays the clubs' match under the seed to GameExit; the user's commands (away side) come from
    // the driver, and every state change goes to onState. Returns the match's log lines,
    // situation log and batter records.
    std::string Play(PlayModuleType type, uint64_t seed, int awayClub, int homeClub,
                     const std::function<void(GameStateType, float)>& driver = nullptr,
                     const std::function<void(GameStateType, GameStateType)>& onState = nullptr) {
        const size_t logFrom = engine::Log::Lines().size();
        Begin(type, seed, awayClub, homeClub);
        Run run;
        run.onState = onState;
        run.driver = [this, &driver](GameStateType now, float inState) {
            if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
            if (driver) driver(now, inState);
        };
        frames = RunPhysical(run);
        return LogSince(logFrom) + SituationLog() + BatterRecords();
    }

    // The log lines written from the given line on, one a line.
    static std::string LogSince(size_t from) {
        std::string log;
        const std::vector<std::string> lines = engine::Log::Lines();
        for (size_t i = from; i < lines.size(); ++i) log += lines[i] + "\n";
        return log;
    }

    // Starts the clubs' match under the seed, stadium and uniforms set, in its first state.
    void Begin(PlayModuleType type, uint64_t seed, int awayClub, int homeClub) {
        NewData();
        data->teamMgr->RemoveTeam(11);
        data->teamMgr->RemoveTeam(22);
        data->teamMgr->AddTeam(Side(awayClub, FieldType::Away, 11, true));
        data->teamMgr->AddTeam(Side(homeClub, FieldType::Home, 22, false));
        SetTheField();
        engine::Random::InitState(seed);
        StartLoaded(type);
        current = gm.get();
    }

    // The match set-up's home stadium, loaded, and the clubs in their own uniforms.
    void SetTheField() {
        data->setInfo->stadiumTID = 1001;
        for (auto* side : {data->teamMgr->awayTeam().get(), data->teamMgr->homeTeam().get()}) {
            if (const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID)) {
                side->teamGroupTID = club->teamGroupTID;
                side->teamUniformTID = club->teamUniform;
            }
        }
        LoadStadium("Stadium_Harborview");
    }

    // The checks of a finished physical match: the box score adds up every way, and no delayed
    // call of a play is left. The out-of-field check a catch starts ends on a 10 s timer, which
    // a match ending within 10 s of its last catch leaves set: that one is no step of the play.
    void ExpectEveryPlayEnded() {
        ExpectFinishedMatch();
        ExpectBoxScoreAddsUp();
        std::string keys;
        for (const std::string& key : Vark::Mechanism::DInvokeManager::PendingKeys())
            if (key != "DeactiveCheckOutSide") keys += " " + key;
        EXPECT_EQ(keys, "") << "delayed defence calls left waiting";
    }

    // The scoreboard, the recorders and the situation log agree: each side's runs, hits and walks;
    // every batter's plate appearances; three outs a half inning; one winner and one loser unless
    // drawn; every logged play once in the records, errors included.
    void ExpectBoxScoreAddsUp() {
        using BType = BatterRecord::Type;
        using PType = PitcherRecord::Type;
        using Match::GameSituationType;
        using match_test::Sum;
        const Match::GameRecorder& rec = *gm->gameRecorder;
        const Match::GameSituation& log = *gm->gameSituation;
        const int lineErrors = match_test::ExpectBoxScoreAddsUp(
            *info().gameScore, rec, log, info().outCount, {GameSituationType::SF, GameSituationType::SAC});
        auto both = [&](BType type) { return Sum(*rec.awayTeam, type) + Sum(*rec.homeTeam, type); };
        int errors = 0;
        for (const auto& entry : log.lstInfo)
            if (entry->situation == GameSituationType::E) errors += entry->extraValue;
        EXPECT_EQ(errors, lineErrors);
        EXPECT_EQ(errors, both(BType::BError) + Sum(*rec.awayTeam, PType::PError) + Sum(*rec.homeTeam, PType::PError));
    }

    // A fresh start, as a new run of the program has: the engine shut down and started again (its
    // clocks at 0, its log empty), every table loaded again, the stadium loaded again.
    void Restart() {
        TearDown();
        stadium.clear();
        SetUp();
    }

    // The two runs' texts are the same, byte for byte; when not, both go to files beside the test
    // and the failure names the first line that differs.
    static void ExpectSameRun(const std::string& first, const std::string& again, const std::string& name) {
        if (first == again) return;
        size_t line = 1, at = 0;
        while (at < first.size() && at < again.size() && first[at] == again[at]) {
            if (first[at] == '\n') ++line;
            ++at;
        }
        auto lineAt = [](const std::string& text, size_t pos) {
            const size_t from = text.rfind('\n', pos == 0 ? 0 : pos - 1);
            const size_t begin = from == std::string::npos || pos == 0 ? 0 : from + 1;
            return text.substr(begin, text.find('\n', begin) - begin);
        };
        const std::string base = testing::TempDir() + name;
        std::ofstream(base + ".first.txt") << first;
        std::ofstream(base + ".again.txt") << again;
        ADD_FAILURE() << "the runs differ from line " << line << ":\n  first: " << lineAt(first, at)
                      << "\n  again: " << lineAt(again, at) << "\n(both runs in " << base << ".first.txt and "
                      << base << ".again.txt)";
    }

    // The match ends and its figures go with it, as they do when the match scene unloads.
    void EndMatch() {
        std::vector<engine::Ref<engine::Object>> figures;
        if (gm->playerMgr)
            for (const auto* list : {&gm->playerMgr->listHomePlayer, &gm->playerMgr->listAwayPlayer})
                for (const PlayerHash& entry : *list)
                    if (entry.go) figures.push_back(entry.go);
        gm->Destroy();
        gm.reset();
        current = nullptr;
        for (const engine::Ref<engine::Object>& figure : figures)
            if (figure) engine::Object::DestroyImmediate(figure);
    }

    long frames = 0;
    Match::GameManager* current = nullptr;
};

} // namespace flow_test
