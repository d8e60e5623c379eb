/*
 * Loads the network container in a routine run on the scene root, then hands it to the root, and
 * undoes this on teardown. Both module UIs share that path and differ in the flag given to Start,
 * which decides whether the root also holds the container as its module UI. Until the load ends
 * netPlayUI is empty, so callers must test it.
 */
#include "gameplay/netplay/NetPlayModuleUI.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "gameplay/netplay/NetPlayUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "ui/UITemplate.h"

NetPlayContainer::~NetPlayContainer() { engine::StopRoutine(loading); }

void NetPlayContainer::Start(const engine::Ref<GamePlaySceneUI>& sceneUI, bool asModulePlayUI) {
    if (!sceneUI) return;
    sceneUI->ActiveDisplayUI();
    loading = engine::StartRoutine(sceneUI, Load(sceneUI, asModulePlayUI));
}

engine::Routine NetPlayContainer::Load(engine::Ref<GamePlaySceneUI> sceneUI, bool asModulePlayUI) {
    using Vark::Orv3::GamePlay::NetPlayUI;
    auto request = engine::Resources::LoadAsync<engine::Template>(NetPlayUI::kTemplatePath);
    co_await engine::Await(request);
    engine::Ref<engine::Object> source = UITemplate::ObjectOf(request->Asset());
    // The root is tested again because it may have gone during the wait.
    if (!source || !sceneUI) co_return;
    engine::Ref<engine::Object> made = engine::Instantiate(source, sceneUI->gameObject());
    if (!made) co_return;
    engine::Ref<NetPlayUI> loaded = made->GetComponent<NetPlayUI>();
    if (!loaded) {
        engine::Object::Destroy(made);
        co_return;
    }
    // Init runs before the container is published, so nobody reaches it through netPlayUI or the
    // state list with its slots unbuilt.
    loaded->Init();
    netPlayUI = loaded;
    if (asModulePlayUI) sceneUI->Set_ModulePlayUI(loaded);
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Add(loaded.Get());
}

void NetPlayContainer::Destroy(const engine::Ref<GamePlaySceneUI>& sceneUI) {
    // Stopped first, so that a load still waiting can't add a container after the teardown.
    engine::StopRoutine(loading);
    loading = {};
    if (netPlayUI) {
        // The list was given a bare pointer, so the entry must go before the object is destroyed.
        if (sceneUI)
            if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Del(netPlayUI.Get());
        netPlayUI->Clear();
        engine::Object::Destroy(netPlayUI->gameObject());
    }
    netPlayUI = {};
    if (!sceneUI) return;
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Clear();
    sceneUI->SetActiveAll(false);
}

bool NetPlayModuleUI::Initialize() {
    container.Start(sceneUI, true);
    return true;
}

void NetPlayModuleUI::Destroy() {
    if (sceneUI) sceneUI->Set_ModulePlayUI({});
    container.Destroy(sceneUI);
}

void NetPlayModuleUI::OnEnter(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnEnter(state);
}

void NetPlayModuleUI::OnUpdate(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnUpdate(state);
}

void NetPlayModuleUI::OnExit(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnExit(state);
}

bool NetViewModuleUI::Initialize() {
    container.Start(sceneUI, false);
    return true;
}

void NetViewModuleUI::Destroy() { container.Destroy(sceneUI); }
