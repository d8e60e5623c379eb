// The club picker's costs: team creation started with the shipped tables and its own pages, the
// picker shown, then its apply (three division pages, the league map, tabs and snap from the
// tables) and a league switch repeated. Prints each in microseconds of processor time beside its
// goal; exits with 1 when the apply misses its goal, 2 when the picker did not come up.
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "app/IScene.h"
#include "app/SceneType.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "ui/MainUI.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

constexpr int kRuns = 200;
constexpr double kApplyGoal = 1000;

class PlainScene : public engine::Cloneable<PlainScene>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

double Microseconds(std::clock_t spent, int times) {
    return 1e6 * static_cast<double>(spent) / CLOCKS_PER_SEC / times;
}

} // namespace

int main() {
    SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
    engine::Scenes::ClearBuildList();
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        if (type == SceneType::TeamCreateScene)
            engine::Scenes::Register(name, [] { TeamCreateScene::BuildScene(); });
        else
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<PlainScene>(); });
    }
    engine::Engine::Start(engine::EngineConfig{});
    RegisterGameStartup();
    if (!AppData::Initialize()) {
        std::printf("the shipped tables did not load\n");
        return 2;
    }
    MainUI::SettingUI();
    AppScene::Instance()->Load(SceneType::TeamCreateScene, true);
    engine::Engine::RunUntil([] { return static_cast<bool>(engine::Ref<TeamCreateScene>::Cast(AppScene::scene())); },
                             60);
    engine::Ref<TeamCreateScene> scene = engine::Ref<TeamCreateScene>::Cast(AppScene::scene());
    if (!scene || !scene->sceneUI || !scene->sceneUI->uiTeamSelect) {
        std::printf("team creation did not come up with its club picker\n");
        return 2;
    }
    scene->sceneUI->ActiveUI(TeamCreateSceneUI::UIType::TeamSelectUI);
    engine::Engine::RunFrames(3);
    engine::Ref<TeamCreateTeamSelectUI> picker = scene->sceneUI->uiTeamSelect;
    if (picker->selTeamID == 0) {
        std::printf("the picker has no club to show\n");
        return 2;
    }

    // A frame between runs takes away what the last one destroyed.
    std::clock_t spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        picker->Apply();
        spent += std::clock() - from;
        engine::Engine::Frame();
    }
    const double applyUs = Microseconds(spent, kRuns);

    spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        picker->OnSelect_Yvo();
        picker->OnSelect_Ost();
        spent += std::clock() - from;
        engine::Engine::Frame();
    }
    const double switchUs = Microseconds(spent, 2 * kRuns);

    std::printf("team-select apply: %.1f us (goal <= %.0f)\n", applyUs, kApplyGoal);
    std::printf("league switch: %.1f us\n", switchUs);
    scene = {};
    picker = {};
    AppData::Destroy();
    engine::Engine::Shutdown();
    return applyUs <= kApplyGoal ? 0 : 1;
}
