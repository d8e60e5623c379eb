#pragma once
// A match of two shipped clubs (the user's away side bats in the top half) with the match camera
// in the scene, the zone panels' templates registered and a screen-overlay canvas to hold them.
// Panel<T>(name) makes a panel from its template as a container would and runs its Init.
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "mechanism/hub/InfoContainer.h"
#include "presentation/GameCamera.h"
#include "tables/CameraDataTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "testing/PlayModuleFixture.h"

#include <string>

namespace zone_test {

class ZonePanelMatch : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        for (ITable* table : ExtraTables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        SetScreen(1280, 720);
        cameraObject = engine::Object::Create(Match::GameCamera::kCameraObjectName);
        camera = cameraObject->AddComponent<engine::Camera>();
        Start(flow_test::PlayModuleType::Basic_AI);
        gameplay_templates::RegisterZoneTemplates();
        canvas = engine::Object::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    }
    void TearDown() override {
        Match::GameCamera::Inst().Destroy();
        Match::GameCamera::Inst().SetLock(false);
        for (ITable* table : ExtraTables()) table->Destroy();
        PlayModuleMatch::TearDown();
    }
    static std::vector<ITable*> ExtraTables() {
        return {&CameraDataTBL::Inst(), &PlayerDefinePitchTBL::Inst(), &PlayerDefinePositionGradeTBL::Inst()};
    }

    template <class T>
    engine::Ref<T> Panel(const std::string& name) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, name);
        engine::Ref<T> panel = object ? object->GetComponent<T>() : engine::Ref<T>();
        EXPECT_TRUE(panel) << name;
        if (panel) panel->Init();
        return panel;
    }

    static void SetScreen(int width, int height) {
        engine::Screen::SetResolution(width, height, true);
        engine::Engine::Frame();
    }
    // The batter's view behind the plate, posed from its shot.
    void BatterView() {
        Match::GameCamera& view = Match::GameCamera::Inst();
        view.cameraType = CameraType::None;
        view.ActiveCamera(CameraType::Batter_View_01, false);
    }

    Vark::Mechanism::InfoContainer& shared() const { return *Vark::Mechanism::Instance::INFO_CONTAINER; }
    Match::Team& attack() const { return *gm->attackTeam(); }
    Match::Team& defense() const { return *gm->defenseTeam(); }

    engine::Ref<engine::Object> cameraObject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> canvas;
};

} // namespace zone_test
