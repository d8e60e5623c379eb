#pragma once
// The match control panels under the main UI root, over a match of two shipped clubs started
// under a play module (the away side the user's, batting in the top half): a panel is made
// from its registered template, the user's side, the settings, the runners, the steal and the
// state are set directly, and touches go in through InputSim.
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/SceneDump.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/game/GameState.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/PlayModuleFixture.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"

#include <memory>
#include <string>
#include <vector>

namespace hud_test {

using Match::GameStateType;
using Role = E_PLAYER_POSITION;

// Whose side the user plays in the current half.
enum class Side { Bats, Fields, Watches };

class HudFixture : public ui_test::UIFrameFixture, protected flow_test::BuiltMatch {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        SetUpMatch();
        gameplay_templates::RegisterGamePlayTemplates();
        MakeRoot();
        engine::Engine::RunFrames(1);
    }
    void TearDown() override {
        for (Role role : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B})
            Vark::Mechanism::Instance::DestroyRunner(role);
        runners.clear();
        TearDownMatch();
        UIFrameFixture::TearDown();
    }

    // The panel's template cloned under the main UI root, then its Init.
    template <class T>
    engine::Ref<T> Panel(const std::string& name) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(MainUI::Layer(0), name);
        engine::Ref<T> panel = object ? object->GetComponent<T>() : engine::Ref<T>();
        EXPECT_TRUE(panel) << name;
        if (panel) panel->Init();
        return panel;
    }

    void StartMatch(Match::PlayModuleType module = Match::PlayModuleType::SinglePlay) { Start(module); }

    // In the top half the away side bats.
    void SetSide(Side side) {
        gm->awayTeam->teamInfo->myTeam = side == Side::Bats;
        gm->homeTeam->teamInfo->myTeam = side == Side::Fields;
    }
    static void SetOption(SettingType type, bool on) { GameSetting::UpdateSetting(type, on); }
    // The match's current state, without running its entry.
    void SetState(GameStateType type) { gm->gameState->state = type; }
    void SetCount(int outs, int balls, int strikes) {
        info().SetOutCount(outs);
        info().SetBallCount(balls);
        info().SetStrikeCount(strikes);
    }
    // Runners on exactly these bases (roles 11 to 13), as the play mechanics hold them.
    void SetRunners(const std::vector<Role>& roles) {
        for (Role role : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B})
            Vark::Mechanism::Instance::DestroyRunner(role);
        runners.clear();
        for (Role role : roles) {
            auto actor = std::make_shared<Vark::Mechanism::Actor>();
            actor->SetPlayerPosition(role);
            actor->aiRunner = std::make_unique<Vark::Mechanism::RunnerAI>();
            actor->aiRunner->Initialize(actor.get());
            actor->aiRunner->SetPlayerRoleOnly(role);
            Vark::Mechanism::Instance::SetRunner(actor->aiRunner.get());
            runners.push_back(actor);
        }
    }
    // The steal orders as the play mechanics hold them: first, second, third base runner.
    static void SetSteals(bool first, bool second, bool third) {
        Vark::Mechanism::InfoContainer* shared = Vark::Mechanism::Instance::INFO_CONTAINER;
        ASSERT_TRUE(shared);
        shared->SetIsSteal(0, first);
        shared->SetIsSteal(1, second);
        shared->SetIsSteal(2, third);
    }

    // An object of that name is among the visible UI objects of the dumped tree.
    static bool InTree(const std::string& name) {
        const std::string dump = engine::SceneDump::DumpVisibleUi();
        size_t at = 0;
        while ((at = dump.find(name + " [", at)) != std::string::npos) {
            if (at == 0 || dump[at - 1] == ' ' || dump[at - 1] == '\n') return true;
            at += name.size();
        }
        return false;
    }

    // The screen point at the element's centre.
    static engine::Vector2 ScreenCentre(const engine::Ref<engine::Object>& object) {
        engine::Rect rect;
        EXPECT_TRUE(engine::RectUtil::ScreenRect(object, rect));
        return rect.Center();
    }

    std::vector<std::shared_ptr<Vark::Mechanism::Actor>> runners;
};

} // namespace hud_test
