#pragma once
// A whole match run headless from the stadium intro to the game end: the engine's frame loop with
// every phase, the figures' animators among them, and the field's own fielders and runners
// reporting the plays; a driver called after every frame, and the checks every finished match meets.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/running/RunnerAI.h"
#include "match/GameScoreboard.h"
#include "match/GameSituation.h"
#include "match/GameSituationInfo.h"
#include "match/PlayerRecorder.h"
#include "match/RescLoader.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "match/tests/PlayModuleFixture.h"
#include "ball/Attribute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace flow_test {

// Forwards the engine's ticks to the match, as the match scene's root component does.
class MatchTicks : public engine::Cloneable<MatchTicks> {
public:
    void FixedUpdate() override {
        if (gm) gm->FixedUpdate();
    }
    void Update() override {
        if (gm) gm->Update();
    }
    void LateUpdate() override {
        if (gm) gm->LateUpdate();
    }
    Match::GameManager* gm = nullptr;
};

class WholeMatchFixture : public PlayModuleMatch {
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
        if (!stadium.empty()) return;
        Attribute::RegisterReader();
        engine::ObjectData::RegisterScene(scene, std::string("Scenes/") + scene);
        auto load = engine::Scenes::LoadAsync(scene, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load) << scene;
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 10)) << scene;
        stadium = scene;
    }
    std::string stadium;

    // The match under the module as the match scene starts it after its load scene: the match
    // built, its load steps run (figures, controllers, parts, the stadium), then the module.
    Match::GameManager& StartLoaded(PlayModuleType type, Match::dgOnGetModuleUI moduleUI = nullptr) {
        PlaceSceneObjects();
        // The figures' controllers carry the mechanics' state behaviours.
        Vark::Mechanism::RegisterStateBehaviourTypes();
        Match::Instance::rescLoader = std::make_shared<Match::RescLoader>();
        gm = std::make_unique<Match::GameManager>();
        Match::Instance::gameMgr = gm.get();
        EXPECT_TRUE(gm->Initialize(data.get(), false));
        if (!gm->ballMgr) gm->ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
        Match::Instance::rescLoader->Loading();
        if (moduleUI && gm->gameModuleUI) gm->gameModuleUI->onGetModuleUI = std::move(moduleUI);
        gm->ChangeModule(type, true);
        gm->gameInfo->SetMainClient(gm->isLocalGame());
        return *gm;
    }

    // Plays the started match in the engine's frame loop until GameExit, eight hours of match time
    // at most, with the driver after every frame; a state held for more than two minutes fails
    // the test and ends the run, so does an actor off the field. Gives the frames run.
    long RunPhysical(const Run& run) {
        engine::Ref<engine::Object> host = engine::Object::Create("MatchTicks");
        host->AddComponent<MatchTicks>()->gm = gm.get();
        GameStateType last = GameStateType::None;
        float inState = 0.0f;
        long frames = 0;
        for (; frames < 8L * 3600 * 60 && state() != GameStateType::GameExit; ++frames) {
            const double before = engine::TimeControl::GameTimeDouble();
            engine::Engine::Frame();
            const float dt = static_cast<float>(engine::TimeControl::GameTimeDouble() - before);
            const GameStateType now = state();
            if (now != last && run.onState) run.onState(last, now);
            inState = now == last ? inState + dt : 0.0f;
            last = now;
            if (run.driver) run.driver(now, inState);
            if (inState > 120.0f) {
                ADD_FAILURE() << "stuck in " << engine::EnumName(now) << " inning " << info().inning() << "; pitcher in "
                              << AnimatorState(E_PLAYER_POSITION::ePP_P) << ", batter in "
                              << AnimatorState(E_PLAYER_POSITION::ePP_BATTER);
                break;
            }
            if (frames % 30 == 0 && !ActorsOnField()) break;
        }
        engine::Object::Destroy(host);
        return frames;
    }

    // Every active actor stands on the field: inside the fences' reach from the plate (with room
    // for the backstop and the dugouts) and on the ground; one failure names the first one off it.
    // The batter who has homered is left out: his trot around the bases is the home-run
    // direction's, which the headless match does not stage, so his figure keeps the run clip it
    // had until the next batter is placed.
    bool ActorsOnField() {
        for (int role = 1; role <= 13; ++role) {
            const auto position = static_cast<E_PLAYER_POSITION>(role);
            Vark::Mechanism::Actor* actor = Vark::Mechanism::Instance::GetActor(position);
            if (!actor || !actor->model || !Vark::Mechanism::Instance::IsActorActive(position)) continue;
            if (position == E_PLAYER_POSITION::ePP_BATTER && HasHomered()) continue;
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
    // The batter-runner scored on a home run: his target is home and he is done running.
    bool HasHomered() const {
        const Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
        return runner && runner->isScore && runner->runState == Vark::Mechanism::runDirection::OnBaseH &&
               info().hitResult() == Match::HitResult::Homerun;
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
