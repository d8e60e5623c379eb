/*
 * Runs the life of the team creation scene. Start registers the scene, prepares the application
 * when needed and calls Initialize, which sets up the protocol before the pages. Destroy takes the
 * parts down in turn and is also reached through OnDestroy. BuildScene only assembles the object
 * and its page container.
 */
#include "scenes/TeamCreateScene.h"

#include "app/AppData.h"
#include "app/AppScene.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "net/PacketChecker.h"
#include "scenes/TeamCreateSceneManager.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateTemplates.h"
#include "scenes/protocol/TeamCreateSceneProtocol.h"
#include "ui/MainUI.h"

void TeamCreateScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    // Started without the login scene.
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

bool TeamCreateScene::Initialize() {
    PacketChecker::UnlockAll();
    sceneProtocol = std::make_shared<TeamCreateSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    // Remembers that a container existed, because the reference itself may already be empty when
    // Destroy asks.
    hasSceneUI = static_cast<bool>(sceneUI);
    if (sceneUI) sceneUI->Init();
    return true;
}

void TeamCreateScene::Destroy() {
    // The sub-scene manager goes first, while the protocol and pages that sub-scenes reach through
    // this scene still exist.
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
    // With the flag down and the references empty, a second Destroy skips everything but the
    // unloading of unused resources.
    hasSceneUI = false;
    engine::Resources::UnloadUnused();
}

bool TeamCreateScene::OnBack() {
    if (sceneMgr) sceneMgr->OnBack();
    if (sceneUI) sceneUI->OnBack();
    return true;
}

bool TeamCreateScene::OnMove(int subScene, int) {
    if (!sceneMgr) return false;
    AppScene::Change(subScene);
    return true;
}

engine::Ref<TeamCreateScene> TeamCreateScene::BuildScene() {
    engine::Ref<TeamCreateScene> scene = engine::Object::Create("TeamCreateScene")->AddComponent<TeamCreateScene>();
    scene->sceneUI = TeamCreateTemplates::BuildSceneUI();
    return scene;
}
