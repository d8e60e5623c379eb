/*
 * Builds and switches the two pages of the team management scene. Init makes the lineup page and
 * hands over to ActiveUI, which hides the pages, shows the requested one and sets the top bar to
 * match. The lobby page is not made by Init; it exists after ActiveTeamManageLobbyUI has been
 * called. Navigation leaves through AppScene, either to the main menu or to the running scene's
 * OnMove.
 */
#include "scenes/TeamManage/TeamManageSceneUI.h"

#include "app/AppScene.h"
#include "engine/core/Log.h"
#include "scenes/MainTopUI.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "scenes/TeamManage/TeamManageLobbyUI.h"
#include "scenes/TeamManage/TeamManageScene.h"

namespace {
constexpr const char* kFolder = "TeamManage";
}

void TeamManageSceneUI::Init() {
    // UIType values double as slot indices, so Max must stay last as the slot count.
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    teamManageLineupUI = ActiveTeamManageLineupUI();
    // A failed page is logged, not fatal: ActiveUI checks the reference before it touches the
    // page.
    if (!teamManageLineupUI) engine::Log::Error("[TeamManage] TeamManageLineupUI active is failed!");
    SetActiveAll(false);
    ActiveUI(UIType::Lineup);
}

void TeamManageSceneUI::Clear() {
    Remove(static_cast<int>(UIType::Lobby));
    Remove(static_cast<int>(UIType::Lineup));
    teamManageLobbyUI = {};
    teamManageLineupUI = {};
    UIManager::Clear();
    MainTopUI::Hide();
}

void TeamManageSceneUI::ActiveUI(UIType type) {
    // Recorded before the switch, so currUI names the requested page even when that page is
    // missing.
    currUI = type;
    switch (type) {
    case UIType::Lineup:
        SetActiveAll(false, teamManageLineupUI);
        if (teamManageLineupUI) {
            teamManageLineupUI->SetActive(true);
            teamManageLineupUI->curTab = LineupUI::MainTab::Pitcher;
            teamManageLineupUI->ApplyTop();
            teamManageLineupUI->ApplyLineup();
        }
        MainTopUI::Active(CommonSceneType::TeamManage_Roster);
        break;
    case UIType::Lobby:
        SetActiveAll(false);
        if (teamManageLobbyUI) teamManageLobbyUI->SetActive(true);
        MainTopUI::Active(CommonSceneType::TeamManage);
        break;
    default: break;
    }
}

void TeamManageSceneUI::OnBack() {
    if (engine::Ref<AppScene> app = AppScene::Instance()) app->Load(SceneType::MainMenuScene, false);
    engine::Log::Warning("OnBack");
}

void TeamManageSceneUI::OnClickSubSceneUI(int subSceneType) {
    if (engine::Ref<TeamManageScene> owner = scene()) owner->OnMove(subSceneType, 0);
}

engine::Ref<TeamManageLobbyUI> TeamManageSceneUI::ActiveTeamManageLobbyUI() {
    engine::Ref<TeamManageLobbyUI> page = MakeUI<TeamManageLobbyUI>(static_cast<int>(UIType::Lobby),
                                                                    UIResc(kFolder, "TeamManageLobbyUI"));
    if (!page) engine::Log::Error("[TeamManage] TeamManageLobbyUI active is failed!");
    // Stored even when empty, so the field mirrors the latest attempt. The lineup counterpart
    // stores nothing; Init assigns its result.
    teamManageLobbyUI = page;
    return page;
}

engine::Ref<TeamManageLineupUI> TeamManageSceneUI::ActiveTeamManageLineupUI() {
    return MakeUI<TeamManageLineupUI>(static_cast<int>(UIType::Lineup), UIResc(kFolder, "TeamManageLineupUI"));
}

engine::Ref<TeamManageLobbyUI> TeamManageSceneUI::InactiveTeamManageLobbyUI() {
    return Inactive<TeamManageLobbyUI>(static_cast<int>(UIType::Lobby));
}

engine::Ref<TeamManageLineupUI> TeamManageSceneUI::InactiveTeamManageLineupUI() {
    return Inactive<TeamManageLineupUI>(static_cast<int>(UIType::Lineup));
}

engine::Ref<TeamManageScene> TeamManageSceneUI::scene() const {
    return engine::Ref<TeamManageScene>::Cast(AppScene::scene());
}

TeamManageSceneProtocol* TeamManageSceneUI::sceneProtocol() const {
    engine::Ref<TeamManageScene> owner = scene();
    // The scene keeps ownership; the pointer is borrowed and must not outlive it.
    return owner ? owner->sceneProtocol.get() : nullptr;
}
