/*
 * Creates the main profile page and passes refresh calls on to it. The static methods look up the
 * running scene's container through Current at each call and keep no pointer of their own, so a
 * late answer finds no page once the scene has changed.
 */
#include "scenes/UserInfo/UserInfoSceneUI.h"

#include "app/AppScene.h"
#include "scenes/MainTopUI.h"
#include "scenes/UserInfo/UserInfoMainUI.h"
#include "scenes/UserInfo/UserInfoScene.h"

void UserInfoSceneUI::Init() {
    // The slots have to exist before the page is added; Max is 1, so there is one, at index 0.
    NewBases(static_cast<int>(UIType::Max));
    userInfoMainUI = AddByMake<UserInfoMainUI>(static_cast<int>(UIType::UserInfoMainUI),
                                               UIResc("UserInfo", "UserInfoMainUI"), gameObject());
    if (!userInfoMainUI) engine::Log::Error("[UserInfo] UserInfoMainUI active is failed!");
    UIManager::Init();
    MainTopUI::Active(CommonSceneType::UserInfo);
}

void UserInfoSceneUI::Clear() {
    // Lets go of the page before the base class clears its slots, so the static calls find none
    // from here on.
    userInfoMainUI = {};
    UIManager::Clear();
}

engine::Ref<UserInfoSceneUI> UserInfoSceneUI::Current() {
    // The cast gives none when the running scene is of another type.
    engine::Ref<UserInfoScene> scene = engine::Ref<UserInfoScene>::Cast(AppScene::scene());
    return scene ? scene->sceneUI : engine::Ref<UserInfoSceneUI>();
}

void UserInfoSceneUI::Apply() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (!ui || !ui->userInfoMainUI) return;
    // Shown before it is filled; Refresh, by contrast, leaves a hidden page hidden.
    if (!ui->userInfoMainUI->isActive()) ui->userInfoMainUI->SetActive(true);
    ui->userInfoMainUI->Apply();
}

void UserInfoSceneUI::Refresh() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (ui && ui->userInfoMainUI) ui->userInfoMainUI->Apply();
}

void UserInfoSceneUI::RefreshProfile() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (ui && ui->userInfoMainUI) ui->userInfoMainUI->RefreshProfile();
}

void UserInfoSceneUI::RefreshNation() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (ui && ui->userInfoMainUI) ui->userInfoMainUI->RefreshNation();
}

void UserInfoSceneUI::RefreshTeamGroup() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (ui && ui->userInfoMainUI) ui->userInfoMainUI->RefreshTeamGroup();
}

void UserInfoSceneUI::RefreshTeamName() {
    engine::Ref<UserInfoSceneUI> ui = Current();
    if (ui && ui->userInfoMainUI) ui->userInfoMainUI->RefreshTeamName();
}

void UserInfoSceneUI::OnBack() {
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Load(SceneType::MainMenuScene, false);
}
