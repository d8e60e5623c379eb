/*
 * Starts, runs and tears down the profile scene. Start registers the scene and calls Initialize,
 * which sets up the dispatcher and the page before sending the request whose answer fills that
 * page. Destroy undoes this in reverse, dispatcher first.
 */
#include "scenes/UserInfo/UserInfoScene.h"

#include "app/AppData.h"
#include "app/AppScene.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "net/PacketChecker.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "scenes/protocol/UserInfoSceneProtocol.h"
#include "ui/MainUI.h"
#include "ui/templates/TemplateParts.h"

void UserInfoScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    // Started without the login scene.
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

bool UserInfoScene::Initialize() {
    // A lock left by an earlier request could otherwise hold back the one sent below.
    PacketChecker::UnlockAll();
    sceneProtocol = std::make_shared<UserInfoSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    // Remembered because the container can be gone by the time Destroy runs, and Destroy must
    // still know that there was one.
    hasSceneUI = static_cast<bool>(sceneUI);
    if (sceneUI) sceneUI->Init();
    // Sent last, so the dispatcher and the page are in place when the answer arrives.
    sceneProtocol->OnSend_R_USER_INFO();
    return true;
}

void UserInfoScene::Destroy() {
    if (sceneProtocol) {
        sceneProtocol->Destroy();
        sceneProtocol.reset();
    }
    // The container may go down in the same teardown as the scene object.
    if (sceneUI) sceneUI->Clear();
    // Either sign is enough: a container already destroyed still leaves main UIs to clean up.
    if (sceneUI || hasSceneUI) MainUI::CleanUIs();
    sceneUI = {};
    hasSceneUI = false;
    engine::Resources::UnloadUnused();
}

bool UserInfoScene::OnBack() {
    if (engine::Ref<AppScene> scenes = AppScene::Instance(); scenes && scenes->stackCount() > 1) return false;
    UserInfoSceneUI::OnBack();
    return true;
}

bool UserInfoScene::OnMove(int subScene, int) {
    AppScene::Change(subScene);
    return true;
}

engine::Ref<UserInfoScene> UserInfoScene::BuildScene() {
    engine::Ref<UserInfoScene> scene = engine::Object::Create("UserInfoScene")->AddComponent<UserInfoScene>();
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("UserInfoSceneUI");
    canvas->AddComponent<engine::Canvas>();
    ui_templates::StretchRect(canvas);
    scene->sceneUI = canvas->AddComponent<UserInfoSceneUI>();
    return scene;
}
