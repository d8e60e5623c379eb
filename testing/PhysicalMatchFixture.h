#pragma once
// Whole physical matches of two shipped clubs at the home stadium, started as the match scene
// starts them and played in the engine's frame loop to the game end, with every phase (the
// figures' animators among them) and the field's own fielders and runners reporting the plays;
// a driver called after every frame; the finished match's log, situation log and records as one
// text, and the checks every finished match meets.
#include "ball/BallManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "figure/PlayerManager.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/loading/RescLoader.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "presentation/GameDirection.h"
#include "tables/TableManager.h"
#include "tables/TeamListTBL.h"
#include "testing/HeadlessMatch.h"
#include "testing/PlayModuleFixture.h"
#include "testing/RecordSums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace flow_test {

class PhysicalMatch : public testing_support::TableFixture, protected BuiltMatch {
public:
    // Every shipped table, as the application loads them: the figures, the stadium, the fielders'
    // and runners' tables all take part in a physical match. The load replaces the fixture's own set.
    void SetUp() override {
        TableFixture::SetUp();
        SetUpMatch();
        ASSERT_TRUE(AppTables::Initialize());
        ASSERT_TRUE(TableManager::Inst().Failed().empty());
    }
    void TearDown() override {
        TearDownMatch();
        TableFixture::TearDown();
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
            FollowTheBases(now);
            if (driver) driver(now, inState);
        };
        bases = Bases();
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
        data = testing_support::HeadlessMatch::NewData(awayClub, homeClub);
        SetTheField();
        matchLogFrom = engine::Log::Entries().size();
        matchFrameFrom = engine::Time::FrameCount();
        EXPECT_TRUE(testing_support::HeadlessMatch::Begin(gm, *data, seed, type));
        current = gm.get();
    }

    // What the match wrote from its start on, the same wherever in the process it ran: its log
    // (frames counted from its start, without clock stamps), situation log and batter records.
    std::string MatchText() const {
        return testing_support::HeadlessMatch::LogFrom(matchLogFrom, matchFrameFrom) + SituationLog() +
               BatterRecords();
    }

    // The match set-up's stadium (stadiumTID), loaded, and the clubs in their own uniforms.
    void SetTheField() {
        testing_support::HeadlessMatch::SetTheField(*data, stadiumTID);
        LoadStadium(testing_support::HeadlessMatch::StadiumScene(stadiumTID));
    }
    // Where the test's matches play; another stadium than the loaded one takes a Restart first.
    int stadiumTID = testing_support::HeadlessMatch::kFirstStadium;

    // The checks of a finished physical match: the box score adds up every way, no runner was lost
    // or doubled on the bases at a turn's end, and no delayed call of a play is left. The
    // out-of-field check a catch starts ends on a 10 s timer, which
    // a match ending within 10 s of its last catch leaves set: that one is no step of the play.
    void ExpectEveryPlayEnded() {
        ExpectFinishedMatch();
        ExpectBoxScoreAddsUp();
        std::string keys;
        for (const std::string& key : Vark::Mechanism::DInvokeManager::PendingKeys())
            if (key != "DeactiveCheckOutSide") keys += " " + key;
        EXPECT_EQ(keys, "") << "delayed defence calls left waiting";
        EXPECT_EQ(bases.fault, "") << "a runner was lost or doubled on the bases";
    }

    // The scoreboard, the recorders and the situation log agree: each side's runs, hits and walks;
    // every batter's plate appearances; three outs a half inning; one winner and one loser unless
    // drawn; every logged play once in the records, errors included; every batter scored, was
    // left on base or was put out.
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
        match_test::ExpectEveryRunnerAccountedFor(*info().gameScore, rec, bases.ledger);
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
        testing_support::HeadlessMatch::End(gm);
        current = nullptr;
    }

    long frames = 0;
    Match::GameManager* current = nullptr;
    size_t matchLogFrom = 0;
    int matchFrameFrom = 0;

    // The bases over the match's turns: who stays on which base as a turn ends, the count of
    // plate appearances, runners left and runners placed, and the first turn end that lost or
    // doubled a runner, described.
    struct Bases {
        struct Kept {
            const Vark::Mechanism::RunnerAI* runner = nullptr;
            int base = 0;
        };
        std::vector<Kept> staying;
        std::string before;
        bool inTurnEnd = false;
        int half = 0;
        match_test::BaseLedger ledger;
        std::string fault;
    };
    Bases bases;

protected:
    struct Run {
        // After every frame: the state and the seconds spent in it (0 on entry).
        std::function<void(GameStateType state, float inState)> driver;
        // On every state change, before the driver.
        std::function<void(GameStateType from, GameStateType to)> onState;
    };

    // The stadium's own scene with its fences and collision set, loaded once per test before the
    // match starts, as the match scene loads it.
    void LoadStadium(const std::string& scene) {
        if (!stadium.empty()) {
            EXPECT_EQ(scene, stadium) << "one stadium a test run: Restart before another";
            return;
        }
        ASSERT_TRUE(testing_support::HeadlessMatch::LoadStadium(scene)) << scene;
        stadium = scene;
    }
    std::string stadium;

    // Plays the started match in the engine's frame loop until GameExit, eight hours of match time
    // at most, with the driver after every frame; a state held for more than two minutes fails
    // the test and ends the run, so does an actor off the field. Gives the frames run.
    long RunPhysical(const Run& run) {
        GameStateType last = GameStateType::None;
        float inState = 0.0f;
        return testing_support::HeadlessMatch::Play(*gm, 8L * 3600 * 60, [&](long frame) {
            const GameStateType now = state();
            if (now != last && run.onState) run.onState(last, now);
            inState = now == last ? inState + engine::Time::DeltaTime() : 0.0f;
            last = now;
            if (run.driver) run.driver(now, inState);
            if (inState > 120.0f) {
                ADD_FAILURE() << "stuck in " << engine::EnumName(now) << " inning " << info().inning() << "; pitcher in "
                              << AnimatorState(E_PLAYER_POSITION::ePP_P) << ", batter in "
                              << AnimatorState(E_PLAYER_POSITION::ePP_BATTER);
                return false;
            }
            WatchTheTrot();
            return frame % 30 != 0 || ActorsOnField();
        });
    }

    // The home-run trot's cut-scenes as they start: the base (1 to 4, 0 for none near) the batter
    // who homered stands on, one list per trot.
    std::vector<std::vector<int>> trots;
    IngameDirectionType trotShown = IngameDirectionType::None;
    void WatchTheTrot() {
        const Match::GameDirection* direction = gm->gameDirection.get();
        const IngameDirectionType now = direction ? direction->curDirectionType : IngameDirectionType::None;
        if (now == trotShown) return;
        trotShown = now;
        const int step = static_cast<int>(now) - static_cast<int>(IngameDirectionType::HomeRun_base1);
        if (step < 0 || step > 3) return;
        if (step == 0) trots.emplace_back();
        if (trots.empty()) return;
        Vark::Mechanism::Actor* actor = Vark::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
        int near = 0;
        for (int base = 1; actor && actor->model && base <= 4; ++base) {
            const engine::Vector3 at = Match::MatchUtility::GetBasePos(static_cast<Match::BaseType>(base));
            if ((actor->model->GetPosition() - at).Magnitude() < 1.0f) near = base;
        }
        trots.back().push_back(near);
    }

    // Every active actor stands on the field: inside the fences' reach from the plate (with room
    // for the backstop and the dugouts) and on the ground; one failure names the first one off it.
    bool ActorsOnField() {
        for (int role = 1; role <= 13; ++role) {
            const auto position = static_cast<E_PLAYER_POSITION>(role);
            Vark::Mechanism::Actor* actor = Vark::Mechanism::Instance::GetActor(position);
            if (!actor || !actor->model || !Vark::Mechanism::Instance::IsActorActive(position)) continue;
            const engine::Vector3 at = actor->model->GetPosition();
            const bool on = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z) &&
                            at.Magnitude() < kFieldReach && at.z > -kBehindPlate && at.y > -0.5f && at.y < 5.0f;
            if (on) continue;
            ADD_FAILURE() << engine::EnumName(position) << " off the field at " << at.x << ", " << at.y << ", " << at.z
                          << " in " << engine::EnumName(state()) << " inning " << info().inning();
            return false;
        }
        return true;
    }
    // The state the actor's figure plays on its first layer, by path.
    static std::string AnimatorState(E_PLAYER_POSITION role) {
        Vark::Mechanism::Actor* actor = Vark::Mechanism::Instance::GetActor(role);
        engine::Ref<engine::Animator> animator = actor ? actor->animator() : engine::Ref<engine::Animator>();
        if (!animator || !animator->runtimeAnimatorController()) return "no animator";
        const engine::AnimatorController* definition = animator->runtimeAnimatorController()->Definition();
        const int hash = animator->GetCurrentStateInfo(0).fullPathHash;
        if (definition)
            for (const engine::AnimatorState& s : definition->States())
                if (s.fullPathHash == hash) return s.fullPath;
        return "an unknown state";
    }
    // At a turn's end every runner who is neither out nor home (the batter-runner once his plate
    // appearance is over) holds a base of his own, and after it those runners, no others, are on
    // the bases they held.
    void FollowTheBases(GameStateType now) {
        using Vark::Mechanism::RunnerAI;
        const Vark::Mechanism::OffenseManager* offense = Vark::Mechanism::Instance::OFFENSE_MANAGER;
        if (!offense) return;
        auto describe = [&](const std::string& what) {
            std::string text = engine::Format("inning {0} {1}, {2} outs, {3}: {4};", info().inning(),
                                              engine::EnumName(info().inningType()), info().outCount,
                                              engine::EnumName(info().hitResult()), what);
            for (int slot = 0; slot <= 3; ++slot) {
                const RunnerAI* r = offense->GetRunner(slot);
                if (!r) continue;
                text += engine::Format(" [slot {0} {1} start {2} current {3} target {4}{5}{6}]", slot,
                                       engine::EnumName(r->playerRole()), static_cast<int>(r->startBase()),
                                       static_cast<int>(r->currentBase()), static_cast<int>(r->targetBase()),
                                       r->isOut() ? " out" : "", r->isScore() ? " scored" : "");
            }
            return text;
        };
        const int side = info().inningType() == Match::InningType::Top ? 0 : 1;
        const int half = 2 * info().inning() + side;
        if (now == GameStateType::BatterAdmission && half != bases.half) {
            // Runners placed on the bases before the half's first batter (extra innings).
            bases.half = half;
            for (int slot = 1; slot <= 3; ++slot) bases.ledger.placed[side] += offense->GetRunner(slot) ? 1 : 0;
        }
        if (now == GameStateType::TurnEnd && !bases.inTurnEnd) {
            bases.inTurnEnd = true;
            bases.staying.clear();
            const bool ended = info().IsNextBatter();
            if (ended) ++bases.ledger.plateAppearances[side];
            const bool halfOver = info().outCount >= 3 || info().IsGameEnd();
            bool held[4] = {};
            for (int slot = ended ? 0 : 1; slot <= 3; ++slot) {
                const RunnerAI* r = offense->GetRunner(slot);
                if (!r || r->isOut() || r->isScore()) continue;
                const int base = static_cast<int>(r->targetBase());
                if (!halfOver && (base < 1 || base > 3 || held[base]) && bases.fault.empty())
                    bases.fault = describe(engine::Format("two runners on base {0} or none", base));
                if (base >= 1 && base <= 3) held[base] = true;
                bases.staying.push_back({r, base});
            }
            if (halfOver) bases.ledger.leftOnBase[side] += static_cast<int>(bases.staying.size());
            bases.before = describe("as the turn ended");
            return;
        }
        if (now == GameStateType::TurnEnd || !bases.inTurnEnd) return;
        bases.inTurnEnd = false;
        if (info().outCount >= 3 || now == GameStateType::ChangeInning || info().IsGameEnd()) return;
        int onBases = 0;
        for (int slot = 1; slot <= 3; ++slot) onBases += offense->GetRunner(slot) ? 1 : 0;
        bool kept = onBases == static_cast<int>(bases.staying.size());
        for (const Bases::Kept& k : bases.staying) kept = kept && offense->GetRunner(k.base) == k.runner;
        if (!kept && bases.fault.empty())
            bases.fault = bases.before + "\n  " +
                          describe(engine::Format("{0} runners stayed, {1} on the bases after",
                                                  bases.staying.size(), onBases));
    }

    static constexpr float kFieldReach = 140.0f;
    static constexpr float kBehindPlate = 30.0f;


    // The score line and the situation log, one entry a line.
    std::string SituationLog() const {
        std::string text = engine::Format("score {0}-{1} inning {2}\n", info().awayScore(), info().homeScore(),
                                          info().inning());
        const Match::GameSituation& log = *gm->gameSituation;
        for (int i = 0; i < log.count(); ++i) {
            const auto entry = log.Item(i);
            text += engine::Format("{0} {1} {2} {3} {4}\n", entry->inning, static_cast<int>(entry->inningType),
                                   entry->cardTID, engine::EnumName(entry->situation), entry->extraValue);
        }
        return text;
    }

    // Every batter's counters, one batter a line.
    std::string BatterRecords() const {
        std::string text;
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
            for (const auto& player : team->batters) {
                if (!player || !player->batterRec()) continue;
                text += engine::Format("{0}:", player->cardTID());
                for (int t = 0; t < static_cast<int>(BatterRecord::Type::RecordMax); ++t)
                    text += engine::Format(" {0}", player->batterRec()->GetRecord(static_cast<BatterRecord::Type>(t)));
                text += "\n";
            }
        }
        return text;
    }

    // The match ended by the game-end rule (level only when the extra innings ran out), and
    // each side's runs agree three ways: the scoreboard's innings summed, the score, and the
    // runs its batters scored; no more runs batted in or home runs than runs, no more hits than
    // plate appearances, and every side came to bat.
    void ExpectFinishedMatch() {
        EXPECT_EQ(state(), GameStateType::GameExit);
        EXPECT_TRUE(info().IsGameEnd());
        EXPECT_GE(info().inning(), 9);
        if (info().awayScore() == info().homeScore()) {
            EXPECT_EQ(info().inning(), 12);
        }
        struct SideCase {
            Match::Team* team;
            bool away;
            int runs;
        };
        for (const SideCase& side : {SideCase{gm->awayTeam.get(), true, info().awayScore()},
                                     SideCase{gm->homeTeam.get(), false, info().homeScore()}}) {
            const char* name = side.away ? "away" : "home";
            int byInning = 0;
            for (int inning = 1; inning <= info().inning(); ++inning)
                byInning += info().gameScore->GetInningScore(inning, side.away);
            const Totals totals = SideTotals(*side.team);
            EXPECT_EQ(byInning, side.runs) << name;
            EXPECT_EQ(totals.runs, side.runs) << name;
            EXPECT_LE(totals.runsBattedIn, side.runs) << name;
            EXPECT_LE(totals.homeRuns, side.runs) << name;
            EXPECT_LE(totals.hits, totals.plateAppearances) << name;
            EXPECT_GT(totals.plateAppearances, 0) << name;
        }
    }

    // Hits of both sides, home runs included, from the box score.
    int Hits() const { return SideTotals(*gm->awayTeam).hits + SideTotals(*gm->homeTeam).hits; }

    struct Totals {
        int runs = 0;
        int runsBattedIn = 0;
        int homeRuns = 0;
        int hits = 0;
        int plateAppearances = 0;
    };
    static Totals SideTotals(const Match::Team& team) {
        Totals totals;
        for (const auto& player : team.batters) {
            if (!player || !player->batterRec()) continue;
            const BatterRecord& rec = *player->batterRec();
            totals.runs += rec.GetRecord(BatterRecord::Type::Runs);
            totals.runsBattedIn += rec.GetRecord(BatterRecord::Type::RBI);
            totals.homeRuns += rec.GetRecord(BatterRecord::Type::Homerun);
            totals.plateAppearances += rec.GetRecord(BatterRecord::Type::Bat);
            for (auto type : {BatterRecord::Type::Hit1, BatterRecord::Type::Hit2, BatterRecord::Type::Hit3,
                              BatterRecord::Type::Homerun})
                totals.hits += rec.GetRecord(type);
        }
        return totals;
    }
};

} // namespace flow_test
