/*
 * Connects a local match's state calls to its screens, in one of two ways. With a scene UI,
 * Initialize starts a routine that loads the container template, hands the container to the root
 * and adds it to the root's state list, and the calls go to the root. Without one, they go to the
 * plain panels held here by value. Destroy and the destructor both stop the routine and take this
 * object's entries off the root's list.
 */
#include "gameplay/scene/BasicPlayModuleUI.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "gameplay/PanelUtil.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "ui/UITemplate.h"

BasicPlayModuleUI::BasicPlayModuleUI(engine::Ref<GamePlaySceneUI> sceneUI) : sceneUI(sceneUI) {
    panels.Add(&autoPlayUI);
    panels.Add(&selectPlayUI);
    panels.Add(&inningChangeUI);
    panels.Add(&changePitcherUI);
    panels.Add(&playerCompareUI);
}

BasicPlayModuleUI::~BasicPlayModuleUI() {
    // The routine works on this object's members, so it must not resume after they are gone.
    engine::StopRoutine(loading);
    // The root's list never keeps what this module UI holds.
    Match::GameStateUI* list = sceneUI ? sceneUI->gameStateUI() : nullptr;
    if (!list) return;
    list->Del(&playerCompareUI);
    if (basicPlayUI) list->Del(basicPlayUI.Get());
}

bool BasicPlayModuleUI::Initialize() {
    if (!sceneUI) return true;
    sceneUI->ActiveDisplayUI();
    // The comparison follows the state beside the displays until its screen exists.
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Add(&playerCompareUI);
    loading = engine::StartRoutine(sceneUI, LoadContainer());
    return true;
}

engine::Routine BasicPlayModuleUI::LoadContainer() {
    auto request = engine::Resources::LoadAsync<engine::Template>(Vark::Orv3::GamePlay::BasicPlayUI::kTemplatePath);
    co_await engine::Await(request);
    engine::Ref<engine::Object> source = UITemplate::ObjectOf(request->Asset());
    // The wait may span many frames, so the root is tested again before anything is built on it.
    if (!source || !sceneUI) co_return;
    engine::Ref<engine::Object> made = engine::Instantiate(source, sceneUI->gameObject());
    if (!made) co_return;
    engine::Ref<Vark::Orv3::GamePlay::BasicPlayUI> container = made->GetComponent<Vark::Orv3::GamePlay::BasicPlayUI>();
    if (!container) {
        // An instance without the expected component would otherwise stay under the root with
        // nobody to remove it.
        engine::Object::Destroy(made);
        co_return;
    }
    // Init comes before the container is published and listed, so the first state call already
    // finds its screens loaded.
    container->Init();
    basicPlayUI = container;
    sceneUI->Set_ModulePlayUI(container);
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Add(container.Get());
}

void BasicPlayModuleUI::Destroy() {
    // Stopped first, or a load still under way could put a new container on the root after this
    // cleanup.
    engine::StopRoutine(loading);
    loading = {};
    if (basicPlayUI) {
        basicPlayUI->Clear();
        engine::Object::Destroy(basicPlayUI->gameObject());
    }
    basicPlayUI = {};
    if (!sceneUI) return;
    sceneUI->Set_ModulePlayUI({});
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Clear();
    sceneUI->SetActiveAll(false);
}

void BasicPlayModuleUI::OnEnter(Match::GameStateType state) {
    if (sceneUI)
        sceneUI->OnEnter(state);
    else
        panels.OnEnter(state);
}

void BasicPlayModuleUI::OnUpdate(Match::GameStateType state) {
    if (sceneUI)
        sceneUI->OnUpdate(state);
    else
        panels.OnUpdate(state);
}

void BasicPlayModuleUI::OnExit(Match::GameStateType state) {
    if (sceneUI)
        sceneUI->OnExit(state);
    else
        panels.OnExit(state);
}

void BasicPlayModuleUI::PlayerCompareTouch::OnEnter(Match::GameStateType type) {
    if (type == Match::GameStateType::PlayerCompare) isShown = true;
}

void BasicPlayModuleUI::PlayerCompareTouch::OnTouch_Screen() {
    // A touch counts only between entering PlayerCompare and the next exit, so a stray one can't
    // ask for Ready2Hit in another state.
    if (!isShown) return;
    Vark::Orv3::GamePlay::RequestState(Match::GameStateType::Ready2Hit);
}
