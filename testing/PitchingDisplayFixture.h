#pragma once
// The pitching display over a running single-player match whose user side fields: the shipped
// match tables, the UI frame with its root canvas, the match scene's panel templates and a game
// camera behind the plate, so aim points project to the zone. The display follows the state
// machine through a module UI made for it.
#include "app/GameGlobal.h"
#include "engine/core/Object.h"
#include "match/acts/GameAct.h"
#include "tables/StringTBL.h"
#include "engine/render/Camera.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "presentation/GameCamera.h"
#include "testing/PlayModuleFixture.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"

#include <map>
#include <memory>
#include <vector>

namespace pitching_test {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

// Passes the state machine's steps to the display while it exists.
class DisplayModuleUI : public Match::ModuleUI {
public:
    DisplayModuleUI(PlayModuleType type, const engine::Ref<MatchPitcherUI>* display) : type(type), display(display) {}
    Match::PlayModuleType GetModuleType() override { return type; }
    bool Initialize() override { return true; }
    void Destroy() override {}
    void OnEnter(GameStateType state) override {
        ++entered[state];
        // A release forces ThrowWait at once: the act then holds exactly what was sent.
        if (state == GameStateType::ThrowWait)
            if (Match::GameAct* act = Match::Instance::gameInterface()->gameAct()) sent.push_back(*act->pitching);
        if (*display) (*display)->OnEnter(state);
    }
    void OnUpdate(GameStateType state) override {
        if (*display) (*display)->OnUpdate(state);
    }
    void OnExit(GameStateType state) override {
        if (*display) (*display)->OnExit(state);
    }
    void OnModuleChanged(PlayModuleType) override {}

    PlayModuleType type;
    const engine::Ref<MatchPitcherUI>* display;
    // Entries of each state since the module started.
    std::map<GameStateType, int> entered;
    // The pitching act at each entry of ThrowWait.
    std::vector<Match::GameAct::Pitching> sent;
};

class PitchingDisplay : public ui_test::UIFrameFixture, protected flow_test::BuiltMatch {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        SetUpMatch();
        MakeRoot();
        gameplay_templates::RegisterGamePlayTemplates();
        PutTable("UIString", "8001001,{0} km/h,{0} km/h,{0} km/h,{0} km/h,{0} km/h\n"
                             "8001002,{0} {1},{0} ({1}),{0} ({1}),{0} ({1}),{0} ({1})\n"
                             "910253,Perfect,Perfect,Perfecto,Perfect,Perfect\n"
                             "910254,Good,Good,Bueno,Good,Good\n"
                             "910255,Normal,Normal,Normal,Normal,Normal\n"
                             "910256,Bad,Bad,Malo,Bad,Bad\n");
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        // The speed a resumed match returns to.
        GameGlobal::timeScale = 1;
    }
    void TearDown() override {
        if (display) engine::Object::DestroyImmediate(display->gameObject());
        if (camera) engine::Object::DestroyImmediate(camera);
        Match::GameCamera::Inst().Destroy();
        GameGlobal::timeScale = 0;
        TearDownMatch();
        UIFrameFixture::TearDown();
    }

    // The match at its first pitch of a bottom half, the user's side in the field, with the
    // display made from its template and entered into Ready2Hit.
    void AtTheMound(PlayModuleType type = PlayModuleType::SinglePlay) {
        Start(type, [this](PlayModuleType module) -> std::unique_ptr<Match::ModuleUI> {
            auto made = std::make_unique<DisplayModuleUI>(module, &display);
            moduleUI = made.get();
            return made;
        });
        Step();
        PlaceCamera();
        info().SetInningType(Match::InningType::Bottom);
        MakeDisplay();
        Enter(GameStateType::Ready2Hit);
    }

    void MakeDisplay() {
        engine::Ref<engine::Object> made = gameplay_templates::EmbedPanel(MainUI::Layer(0), "PitcherUI");
        ASSERT_TRUE(made);
        display = made->GetComponent<MatchPitcherUI>();
        ASSERT_TRUE(display);
        display->Init();
        if (moduleUI) enteredBefore = moduleUI->entered;
    }

    // 6 m behind the plate, looking at the zone's centre height.
    void PlaceCamera() {
        camera = engine::Object::Create(Match::GameCamera::kCameraObjectName);
        Match::MatchUtility::CalcStrikeZone();
        const engine::Vector3 centre = Match::MatchUtility::strikeZoneCenter();
        camera->transform()->SetPosition(engine::Vector3(0, centre.y, -6));
        Match::GameCamera::Inst().camera = camera->AddComponent<engine::Camera>();
        Match::GameCamera::Inst().cameraObject = camera;
    }

    // Entries of the state since the display was made.
    int Entered(GameStateType state) const { return moduleUI ? moduleUI->entered[state] - enteredBefore[state] : 0; }

    engine::Ref<MatchPitcherUI> display;
    engine::Ref<engine::Object> camera;
    DisplayModuleUI* moduleUI = nullptr;
    mutable std::map<GameStateType, int> enteredBefore;
};

} // namespace pitching_test
