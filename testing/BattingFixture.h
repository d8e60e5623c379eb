#pragma once
// A single-player match of two shipped clubs (the user's side bats in the top half) under the main
// UI root, with the match scene's panel templates registered; panels are made from their templates
// as the batting display makes them, and the display's panels are found in the UI tree.
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Engine.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/modules/ModuleUI.h"
#include "mechanism/hub/Instance.h"
#include "tables/TableManager.h"
#include "testing/HeadlessMatch.h"
#include "testing/PlayModuleFixture.h"
#include "testing/UIFrameFixture.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace batting_test {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

// The match scene's part the batting display needs: a module UI passing the match's state steps
// on to the display, as the play-module UI does.
class BattingModuleUI : public Match::ModuleUI {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::SinglePlay; }
    bool Initialize() override { return true; }
    void Destroy() override {}
    void OnEnter(Match::GameStateType s) override {
        if (display) display->OnEnter(s);
    }
    void OnUpdate(Match::GameStateType s) override {
        if (display) display->OnUpdate(s);
    }
    void OnExit(Match::GameStateType s) override {
        if (display) display->OnExit(s);
    }
    void OnModuleChanged(Match::PlayModuleType) override {}

    engine::Ref<MatchBatterUI> display;
};

class BattingFixture : public ui_test::UIFrameFixture, protected flow_test::BuiltMatch {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        SetUpMatch();
        gameplay_templates::RegisterGamePlayTemplates();
        MakeRoot();
    }
    void TearDown() override {
        for (auto role : {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                          E_PLAYER_POSITION::ePP_RUNNER_3B})
            Vark::Mechanism::Instance::DestroyRunner(role);
        if (ticks) ticks->gm = nullptr;
        if (forward) forward->display = {};
        TearDownMatch();
        if (physical) {
            Match::Instance::rescLoader.reset();
            AppTables::Destroy();
        }
        UIFrameFixture::TearDown();
    }

    // The first plate appearance at Ready2Hit, the user batting.
    void AtThePlate() {
        Start(PlayModuleType::SinglePlay);
        Step();
        Enter(GameStateType::Ready2Hit);
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
    }

    // The first plate appearance with the batting display installed over a physical match (every
    // shipped table, the home stadium, the figures) ticked by the engine's frames: the display is
    // entered at Ready2Hit.
    void AtThePlateWithDisplay() {
        ASSERT_TRUE(AppTables::Initialize());
        physical = true;
        testing_support::HeadlessMatch::SetTheField(*data);
        ASSERT_TRUE(testing_support::HeadlessMatch::LoadStadium("stadium_ASH"));
        StartLoaded(PlayModuleType::SinglePlay, [this](Match::PlayModuleType) {
            auto moduleUI = std::make_unique<BattingModuleUI>();
            forward = moduleUI.get();
            return moduleUI;
        });
        Step();
        display = MakePanel<MatchBatterUI>("BatterUI");
        ASSERT_TRUE(display);
        ASSERT_NE(forward, nullptr);
        forward->display = display;
        ticks = engine::Object::Create("MatchTicks")->AddComponent<testing_support::MatchTicks>();
        ticks->gm = gm.get();
        Enter(GameStateType::Ready2Hit);
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
        ASSERT_TRUE(Shown(display->gameObject()));
    }
    // Frames until the state is reached, at most maxFrames; false when it was not. The player
    // comparison between plate appearances is answered as the headless match answers it.
    bool RunUntilState(GameStateType target, int maxFrames = 1200) {
        return engine::Engine::RunUntil(
            [&] {
                if (state() == GameStateType::PlayerCompare && target != GameStateType::PlayerCompare)
                    gm->SetGameState(GameStateType::Ready2Hit, false);
                return state() == target;
            },
            maxFrames);
    }

    // A panel cloned from its registered template under the main root, as a slot holds it:
    // initialised, hidden.
    template <class T>
    engine::Ref<T> MakePanel(const std::string& name) {
        engine::Ref<engine::Object> source = UITemplate::ObjectOf(
            engine::Resources::Load<engine::Template>(gameplay_templates::PanelPath(name)));
        EXPECT_TRUE(source) << name;
        if (!source) return {};
        engine::Ref<engine::Object> object = engine::Instantiate(source, UIManager::uiMainMgr->gameObject());
        object->SetName(name);
        engine::Ref<T> panel = object->GetComponent<T>();
        EXPECT_TRUE(panel) << name;
        if (!panel) return {};
        panel->Init();
        panel->SetActive(false);
        return panel;
    }

    engine::Ref<MatchBatterUI> display;
    BattingModuleUI* forward = nullptr;
    engine::Ref<testing_support::MatchTicks> ticks;
    bool physical = false;

    // Visible in the UI tree: the object and every parent active.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
};

} // namespace batting_test
