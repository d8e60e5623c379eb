/*
 * Runs the team management scene from start to teardown. Start registers it and calls Initialize,
 * which brings up the sub-scene manager, the protocol and the pages; Destroy takes them down in
 * the same order. The current sub-scene is kept in AppScene: OnMove writes it there and
 * AdjustScene reads it back to choose the page.
 */
#include "scenes/TeamManage/TeamManageScene.h"

#include "app/AppData.h"
#include "app/AppScene.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "net/GProtocol.h"
#include "net/PacketChecker.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "scenes/TeamManage/TeamManageSceneManager.h"
#include "scenes/TeamManage/TeamManageSceneUI.h"
#include "scenes/TeamManage/TeamManageTemplates.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "ui/MainUI.h"

void TeamManageScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    // Started without the login scene.
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

void TeamManageScene::Update() {
    if (sceneMgr) sceneMgr->Update();
}

bool TeamManageScene::Initialize() {
    PacketChecker::UnlockAll();
    sceneMgr = std::make_shared<TeamManageSceneManager>();
    if (!sceneMgr->Initialize(engine::Ref<TeamManageScene>(this))) return false;
    sceneProtocol = std::make_shared<TeamManageSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    // Remembers that there were pages, since sceneUI may already read as empty in Destroy and the
    // main UI still has to be cleaned then.
    hasSceneUI = static_cast<bool>(sceneUI);
    if (sceneUI) sceneUI->Init();
    // Sent last, when the protocol that receives the answer is already set up.
    Net::GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD();
    return true;
}

void TeamManageScene::Destroy() {
    if (sceneMgr) {
        sceneMgr->Destroy();
        sceneMgr.reset();
    }
    if (sceneProtocol) {
        sceneProtocol->Destroy();
        sceneProtocol.reset();
    }
    // The container may go down in the same teardown as the scene object.
    if (sceneUI) sceneUI->Clear();
    if (sceneUI || hasSceneUI) MainUI::CleanUIs();
    sceneUI = {};
    // With the members reset, a second Destroy skips the teardown and only unloads unused
    // resources.
    hasSceneUI = false;
    engine::Resources::UnloadUnused();
}

bool TeamManageScene::OnBack() {
    if (sceneMgr && sceneMgr->OnBack()) return true;
    engine::Ref<AppScene> app = AppScene::Instance();
    // A missing registry is treated like a single scene and takes the main menu path.
    if (app && app->stackCount() > 1) return false;
    if (sceneUI) sceneUI->OnBack();
    return true;
}

bool TeamManageScene::OnMove(int subScene, int) {
    if (!sceneMgr) return false;
    // Has to come before AdjustScene, which takes the sub-scene from the registry and would
    // otherwise show the previous page.
    AppScene::Change(subScene);
    AdjustScene();
    return true;
}

void TeamManageScene::AdjustScene() {
    engine::Ref<AppScene> app = AppScene::Instance();
    if (!app || !sceneUI) return;
    switch (static_cast<TeamManageSubSceneType>(app->subSceneType())) {
    case TeamManageSubSceneType::Lineup: sceneUI->ActiveUI(TeamManageSceneUI::UIType::Lineup); break;
    case TeamManageSubSceneType::Lobby: sceneUI->ActiveUI(TeamManageSceneUI::UIType::Lobby); break;
    default: break;
    }
}

void TeamManageScene::Refresh() {
    if (!sceneUI || !sceneUI->teamManageLineupUI) return;
    sceneUI->teamManageLineupUI->curTab = LineupUI::MainTab::Pitcher;
    sceneUI->teamManageLineupUI->ApplyTop();
    sceneUI->teamManageLineupUI->ApplyLineup();
}

engine::Ref<TeamManageLineupUI> TeamManageScene::RunningLineupPage() {
    engine::Ref<TeamManageScene> scene = engine::Ref<TeamManageScene>::Cast(AppScene::scene());
    if (!scene || !scene->sceneUI) return {};
    return scene->sceneUI->teamManageLineupUI;
}

engine::Ref<TeamManageScene> TeamManageScene::BuildScene() {
    engine::Ref<TeamManageScene> scene = engine::Object::Create("TeamManageScene")->AddComponent<TeamManageScene>();
    // Needed before Start runs, because Initialize sets up the pages only if the container is
    // there.
    scene->sceneUI = TeamManageTemplates::BuildSceneUI();
    return scene;
}
