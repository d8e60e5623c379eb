#pragma once
// NetPlayModuleUI: the module UI of a network match the user plays; NetViewModuleUI: of one he
// watches while the computer plays his side. Each shows the stadium display and loads the
// network container over the next frames; only the playing one makes it the root's module
// container. A switch between them rebuilds the container.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/scene/SingleViewModuleUI.h"
#include "match/modules/ModuleUI.h"

class GamePlaySceneUI;

namespace Vark::Orv3::GamePlay {
class NetPlayUI;
} // namespace Vark::Orv3::GamePlay

// The container's load and teardown, shared by both module UIs.
class NetPlayContainer {
public:
    ~NetPlayContainer();
    void Start(const engine::Ref<GamePlaySceneUI>& sceneUI, bool asModulePlayUI);
    void Destroy(const engine::Ref<GamePlaySceneUI>& sceneUI);

    engine::Ref<Vark::Orv3::GamePlay::NetPlayUI> netPlayUI;

private:
    engine::Routine Load(engine::Ref<GamePlaySceneUI> sceneUI, bool asModulePlayUI);
    engine::RoutineHandle loading;
};

class NetPlayModuleUI : public Match::ModuleUI {
public:
    explicit NetPlayModuleUI(engine::Ref<GamePlaySceneUI> sUI = {}) : sceneUI(sUI) {}

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::NetPlay; }
    // True at once; the container loads on the root's object.
    bool Initialize() override;
    void Destroy() override;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    void OnModuleChanged(Match::PlayModuleType) override {}

    engine::Ref<Vark::Orv3::GamePlay::NetPlayUI> netPlayUI() const { return container.netPlayUI; }

    engine::Ref<GamePlaySceneUI> sceneUI;

private:
    NetPlayContainer container;
};

class NetViewModuleUI : public SingleViewModuleUI {
public:
    explicit NetViewModuleUI(engine::Ref<GamePlaySceneUI> sUI) : SingleViewModuleUI(sUI) {}

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::NetView; }
    bool Initialize() override;
    void Destroy() override;

    engine::Ref<Vark::Orv3::GamePlay::NetPlayUI> netPlayUI() const { return container.netPlayUI; }

private:
    NetPlayContainer container;
};
