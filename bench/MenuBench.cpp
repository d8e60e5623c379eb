// The menus against the embedded backend, as a new device meets them: the login scene's start to
// its touch prompt (simulated seconds and wall time, the table rebuild included), each scene change
// (frames and wall time from the touch or the confirm to the next scene), and in team creation and
// the main menu the passes a user waits on: the picker's apply, the preview box of a club's
// lineup, a card made and reused, the top bar's refresh. Each figure is printed beside its goal.
#include "app/AppConfig.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/Config.h"
#include "app/GameScenes.h"
#include "app/ServerConfig.h"
#include "bench/MenuRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/java/LocalSdk.h"
#include "engine/testing/UiProbe.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "ui/MainUI.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace menu_bench;

constexpr int kRuns = 200;

MenuRig rig;

void Frame() { rig.Frame(); }
int FramesUntil(const std::function<bool()>& done, int limit) { return rig.FramesUntil(done, limit); }

struct Change {
    int frames = -1;
    double ms = 0;
};
// From the trigger to the frame the scene of that name is active.
Change ChangeTo(const std::string& scene, const std::function<void()>& trigger) {
    const Clock::time_point from = Clock::now();
    trigger();
    Change change;
    change.frames = FramesUntil([&] { return ActiveScene() == scene; }, 600);
    change.ms = MillisecondsSince(from);
    return change;
}
void PrintChange(const char* what, const Change& c) {
    std::printf("scene change %s: %d frames, %.2f ms (goal <= 3 frames, <= 15 ms)\n", what, c.frames, c.ms);
}

} // namespace

int main() {
    if (!rig.Start("menubench")) return 2;

    // The login scene's start to its touch prompt.
    if (FramesUntil([] { return static_cast<bool>(Login()); }, 2000) < 0) return Fail("no login scene");
    const double simulatedFrom = engine::Time::UnscaledTime();
    const Clock::time_point wallFrom = Clock::now();
    const int promptFrames = FramesUntil(Prompted, 4000);
    const double promptWall = MillisecondsSince(wallFrom);
    const double promptSimulated = engine::Time::UnscaledTime() - simulatedFrom;
    if (promptFrames < 0) return Fail("the touch prompt never showed");
    std::printf("login start to touch prompt: %d frames, %.3f s simulated (goal <= 0.5), %.1f ms wall (goal <= 150)\n",
                promptFrames, promptSimulated, promptWall);

    // The touch: a new device goes to team creation.
    const Change toTeamCreate = ChangeTo("TeamCreateScene", [] { Login()->sceneUI->OnClickTouch(); });
    PrintChange("login to team creation", toTeamCreate);
    if (toTeamCreate.frames < 0) return Fail("the touch did not open team creation");
    engine::Ref<TeamCreateScene> scene = engine::Ref<TeamCreateScene>::Cast(AppScene::scene());
    if (!scene || !scene->sceneUI || !scene->sceneUI->uiTeamSelect) return Fail("team creation has no picker");
    engine::UiProbe::Tap("TeamCreateSceneUI/WelcomeUI/btn_NextStep");
    engine::Engine::RunFrames(3);
    engine::Ref<TeamCreateTeamSelectUI> picker = scene->sceneUI->uiTeamSelect;
    const uint8_t club = picker->selTeamID;
    if (club == 0) return Fail("the picker shows no club");

    // The picker's apply; a frame between runs takes away what the last one destroyed.
    std::clock_t spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        picker->Apply();
        spent += std::clock() - from;
        Frame();
    }
    std::printf("team-select apply: %.1f us (goal <= 1000)\n", Microseconds(spent, kRuns));
    spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        picker->OnSelect_Yvo();
        picker->OnSelect_Ost();
        spent += std::clock() - from;
        Frame();
    }
    std::printf("league switch: %.1f us\n", Microseconds(spent, 2 * kRuns));

    // The preview box of the club's lineup, opened and closed.
    const TeamCreateTeamSelectUI::PlayerList pitchers = Manage::Utility::GetPitchersByTeamGroupTID(club);
    const TeamCreateTeamSelectUI::PlayerList batters = Manage::Utility::GetBattersByTeamGroupTID(club);
    spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        LineupPreviewBoxUI::Open(&pitchers, &batters, club);
        spent += std::clock() - from;
        LineupPreviewBoxUI::Close();
        Frame();
    }
    std::printf("preview box of %zu cards: %.1f us (goal <= 2000)\n", pitchers.size() + batters.size(),
                Microseconds(spent, kRuns));

    // A small card made under a fresh root, then reused under the same one.
    const int cardTID = batters.empty() ? 0 : batters.front()->cardTID();
    std::clock_t made = 0, reused = 0;
    for (int i = 0; i < kRuns; ++i) {
        engine::Ref<engine::Object> root = engine::Object::CreateUI("CardRoot");
        root->SetParent(MainUI::Layer(500), false);
        std::clock_t from = std::clock();
        Card::Utility::CreatePlayerCard_Small(root, cardTID);
        made += std::clock() - from;
        from = std::clock();
        Card::Utility::CreatePlayerCard_Small(root, cardTID);
        reused += std::clock() - from;
        engine::Object::DestroyImmediate(root);
    }
    std::printf("card made: %.1f us, reused: %.1f us (goal <= 50 each)\n", Microseconds(made, kRuns),
                Microseconds(reused, kRuns));

    // Confirm the club: the main menu.
    engine::UiProbe::Tap("TeamCreateSceneUI/TeamSelectUI/btn_NextStep");
    engine::Engine::RunFrames(3);
    picker = {};
    scene = {};
    const Change toMainMenu =
        ChangeTo("MainMenuScene", [] { engine::UiProbe::Tap("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm"); });
    PrintChange("team creation to main menu (the confirm's round trip included)", toMainMenu);
    if (toMainMenu.frames < 0) return Fail("the confirm did not open the main menu");
    engine::Engine::RunFrames(3);

    spent = 0;
    for (int i = 0; i < kRuns; ++i) {
        const std::clock_t from = std::clock();
        MainTopUI::Refresh();
        spent += std::clock() - from;
    }
    std::printf("top-bar refresh: %.2f us (goal <= 20)\n", Microseconds(spent, kRuns));

    rig.Stop();
    return 0;
}
