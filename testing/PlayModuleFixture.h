#pragma once
// A whole match of two shipped clubs built by the game manager, with the shipped timing, speed
// and rules tables: the away side is the user's (code 11), the home side the computer's (22).
// Physics steps run at the engine's fixed step; a state's time is read off the steps it lasted.
// The match scene's objects (the ball) are in place before the match starts, as the scene has them.
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/loading/DataManager.h"
#include "match/modules/BasePlayModule.h"
#include "match/modules/GameModule.h"
#include "match/modules/GameModuleUI.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamManager.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "net/GameKeeper.h"
#include "testing/ClubTeamInfo.h"
#include "testing/HeadlessMatch.h"
#include "testing/MatchTableSets.h"
#include "testing/TableFixture.h"

#include <memory>
#include <vector>

namespace flow_test {

using Match::GameStateType;
using Match::PlayModuleType;

// The match itself: its tables and set-up, its start and its steps; for the fixtures over the
// table fixture that play it.
struct BuiltMatch {
    // For a fixture's SetUp, after the table fixture's.
    void SetUpMatch() {
        for (ITable* table : AllTables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        engine::Random::InitState(20261229);
        NewData();
        UnbindKeeper();
    }
    // A fresh match set-up with both sides.
    void NewData() { data = testing_support::HeadlessMatch::NewData(match_test::kClubA, match_test::kClubB); }
    void UnbindKeeper() {
        Match::GameKeeper::UnbindHooks();
        Match::GameKeeper::UnPauseInningChange();
    }
    // For a fixture's TearDown, before the table fixture's.
    void TearDownMatch() {
        if (gm) gm->Destroy();
        Match::Instance::gameMgr = nullptr;
        gm.reset();
        Match::Instance::dataMgr = nullptr;
        Match::GameKeeper::UnbindHooks();
        Match::GameKeeper::UnPauseInningChange();
        engine::Time::SetTimeScale(1.0f);
        for (ITable* table : AllTables()) table->Destroy();
    }

    static std::vector<ITable*> AllTables() { return match_test::PlayTables(); }

    // The match under the module, as the match facade starts it in the match scene, with the
    // module-UI factory when one is given.
    Match::GameManager& Start(PlayModuleType module, Match::dgOnGetModuleUI moduleUI = nullptr) {
        return StartMatch(module, false, std::move(moduleUI));
    }
    // The same after the load scene's steps: figures, controllers, parts, the stadium.
    Match::GameManager& StartLoaded(PlayModuleType module, Match::dgOnGetModuleUI moduleUI = nullptr) {
        return StartMatch(module, true, std::move(moduleUI));
    }
    Match::GameManager& StartMatch(PlayModuleType module, bool loaded, Match::dgOnGetModuleUI moduleUI) {
        // The match scene's objects, made once per test as the scene's builder makes them.
        EXPECT_TRUE(testing_support::HeadlessMatch::PlaceSceneObjects());
        EXPECT_TRUE(testing_support::HeadlessMatch::Start(gm, *data, module, loaded, std::move(moduleUI)));
        return *gm;
    }

    Match::BasePlayModule* module() const {
        return dynamic_cast<Match::BasePlayModule*>(gm->gameModule->curModule.get());
    }
    Match::GameInfo& info() const { return *gm->gameInfo; }
    Match::GameInterface& ui() const { return *gm->gameInterface; }
    GameStateType state() const { return gm->GetGameState(); }

    // One physics step of the match.
    void Step() {
        engine::TimeControl::BeginFixedStep();
        gm->FixedUpdate();
        engine::TimeControl::EndFixedStep();
    }
    // Steps until the state differs from the one at the call; the seconds it took (fixed steps),
    // or a negative value when it did not change within the limit.
    float StepUntilChange(float limitSeconds) {
        const GameStateType from = state();
        const float step = static_cast<float>(engine::TimeControl::FixedStep());
        const int steps = static_cast<int>(limitSeconds / step) + 1;
        for (int i = 1; i <= steps; ++i) {
            Step();
            if (state() != from) return static_cast<float>(i) * step;
        }
        return -1.0f;
    }
    // Forces the state as the state machine does for a forced request.
    void Enter(GameStateType target) { gm->SetGameState(target, true); }

    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<Match::GameManager> gm;
};

class PlayModuleMatch : public testing_support::TableFixture, protected BuiltMatch {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        SetUpMatch();
    }
    void TearDown() override {
        TearDownMatch();
        TableFixture::TearDown();
    }
};

} // namespace flow_test
