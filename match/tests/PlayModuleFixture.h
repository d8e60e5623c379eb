#pragma once
// A whole match of two shipped clubs built by the game manager, with the shipped timing, speed
// and rules tables: the away side is the user's (code 11), the home side the computer's (22).
// Physics steps run at the engine's fixed step; a state's time is read off the steps it lasted.
// The match scene's objects (the ball) are in place before the match starts, as the scene has them.
#include "app/GameScenes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/BasePlayModule.h"
#include "match/DataManager.h"
#include "match/GameInterface.h"
#include "match/GameManager.h"
#include "match/GameModule.h"
#include "match/GameModuleUI.h"
#include "match/GameState.h"
#include "match/Instance.h"
#include "match/TeamManager.h"
#include "mechanism/Instance.h"
#include "match/tests/RulesTestMatch.h"
#include "net/GameKeeper.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionInfoTBL.h"

#include <memory>
#include <vector>

namespace flow_test {

// The rules' table set, read through their fixture.
class RulesTables : public rules_test::RulesMatch {
public:
    static std::vector<ITable*> All() { return AllTables(); }
};

using Match::GameStateType;
using Match::PlayModuleType;

class PlayModuleMatch : public match_test::MatchTablesTest {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        for (ITable* table : AllTables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        engine::Random::InitState(20261229);
        NewData();
        UnbindKeeper();
    }
    // A fresh match set-up with both sides.
    void NewData() {
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(Side(match_test::kClubA, FieldType::Away, 11, true));
        data->teamMgr->AddTeam(Side(match_test::kClubB, FieldType::Home, 22, false));
        Match::Instance::dataMgr = data.get();
    }
    void UnbindKeeper() {
        Match::GameKeeper::UnbindHooks();
        Match::GameKeeper::UnPauseInningChange();
    }
    void TearDown() override {
        if (gm) gm->Destroy();
        Match::Instance::gameMgr = nullptr;
        gm.reset();
        Match::Instance::dataMgr = nullptr;
        Match::GameKeeper::UnbindHooks();
        Match::GameKeeper::UnPauseInningChange();
        engine::Time::SetTimeScale(1.0f);
        for (ITable* table : AllTables()) table->Destroy();
        TableFixture::TearDown();
    }

    static std::vector<ITable*> AllTables() {
        std::vector<ITable*> tables = RulesTables::All();
        for (ITable* t : std::vector<ITable*>{&GameSpeedTBL::Inst(), &IngameCommonTBL::Inst(),
                                              &IngameDirectionInfoTBL::Inst(), &DefenseFormationTBL::Inst()})
            tables.push_back(t);
        return tables;
    }

    std::shared_ptr<Match::TeamInfo> Side(int club, FieldType side, int userCode, bool mine) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->players = ClubCards(club, side == FieldType::Away ? 1000 : 2000);
        info->fieldType = side;
        info->userCode = userCode;
        info->myTeam = mine;
        info->teamTID = club;
        return info;
    }

    // The match under the module, as the match facade starts it in the match scene, with the
    // module-UI factory when one is given.
    Match::GameManager& Start(PlayModuleType module, Match::dgOnGetModuleUI moduleUI = nullptr) {
        PlaceSceneObjects();
        gm = std::make_unique<Match::GameManager>();
        Match::Instance::gameMgr = gm.get();
        EXPECT_TRUE(gm->Initialize(data.get(), false));
        // The match ball is the mechanics hub's.
        if (!gm->ballMgr) gm->ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
        Match::Instance::gameMgr = gm.get();
        if (moduleUI && gm->gameModuleUI) gm->gameModuleUI->onGetModuleUI = std::move(moduleUI);
        gm->ChangeModule(module, true);
        gm->gameInfo->SetMainClient(gm->isLocalGame());
        return *gm;
    }

    // The match scene's objects, made once per test as the scene's builder makes them.
    void PlaceSceneObjects() {
        if (engine::Object::Find("BaseBall")) return;
        RegisterObjectTemplates();
        ASSERT_TRUE(BuildGamePlaySceneObjects());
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

} // namespace flow_test
