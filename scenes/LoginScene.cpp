#include "scenes/LoginScene.h"

#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "net/NetworkActionDelegate.h"
#include "net/NetworkManager.h"
#include "scenes/LoginSceneUI.h"
#include "scenes/LoginSeq_AnalisysPatch.h"
#include "scenes/LoginSeq_Caching.h"
#include "scenes/LoginSeq_Error.h"
#include "scenes/LoginSeq_EssentialPatch.h"
#include "scenes/LoginSeq_OptionalPatch.h"
#include "scenes/LoginSeq_Patch.h"
#include "scenes/LoginSeq_PatchComplete.h"
#include "ui/MainUI.h"

void LoginScene::Awake() { engine::Log::SetEnabled(false); }

void LoginScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    AppMaster::Initialize();
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    NetworkManager::Initialize(std::make_shared<NetworkActionDelegate>());
    InitSequence();
    GameSetting::UpdateSetting(SettingType::TouchSens, kTouchSens);
    MainUI::SettingUI();
}

void LoginScene::OnDestroy() {
    if (sequenceMgr) sequenceMgr->Destroy();
}

void LoginScene::InitSequence() {
    if (!sequenceMgr) {
        sequenceMgr = std::make_shared<TStateManager<LoginSequence>>();
        TStateManager<LoginSequence>* machine = sequenceMgr.get();
        const engine::Ref<LoginScene> scene(this);
        machine->Add(LoginSequence::SEQ_ANALISYS_PATCH, std::make_shared<LoginSeq_AnalisysPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_ESSENTIAL_PATCH, std::make_shared<LoginSeq_EssentialPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_PATCH, std::make_shared<LoginSeq_Patch>(machine, scene));
        machine->Add(LoginSequence::SEQ_OPTIONAL_PATCH, std::make_shared<LoginSeq_OptionalPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_CACHING, std::make_shared<LoginSeq_Caching>(machine, scene));
        machine->Add(LoginSequence::SEQ_PATCH_COMPLETE, std::make_shared<LoginSeq_PatchComplete>(machine, scene));
        machine->Add(LoginSequence::ERROR, std::make_shared<LoginSeq_Error>(machine, scene));
    }
    sequenceMgr->ChangeState(LoginSequence::SEQ_ANALISYS_PATCH, false);
}

engine::Ref<LoginScene> LoginScene::BuildScene() {
    engine::Ref<LoginScene> scene = engine::Object::Create("LoginScene")->AddComponent<LoginScene>();
    scene->sceneUI = LoginSceneUI::Build();
    return scene;
}
