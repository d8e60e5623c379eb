#pragma once
// TeamManageSubScene: one sub-scene state of the team management scene. No state is registered
// in the scene's manager; the state logs its enter and exit and does nothing else.
#include "app/TSceneManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

ENGINE_ENUM(TeamManageSubSceneType, (None, 0), (Lobby, 1), (Lineup, 2), (Max, 3))

class TeamManageScene;
class TeamManageSceneProtocol;
class TeamManageSceneUI;
class TeamManageSceneManager;

class TeamManageSubScene : public TSceneManager<TeamManageSubSceneType>::IScene {
public:
    using Type = TeamManageSubSceneType;

    TeamManageSubScene(engine::Ref<TeamManageScene> scene, Type type, bool isRoot, bool isBack);

    bool isRootScene() const override { return mIsRootScene; }
    bool isBackScene() const override { return mIsBackScene; }
    // "[TeamManage] SubScene.{0} enter!" and "... exit!".
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    virtual bool Back() { return false; }
    virtual void Adjust() {}

    // The scene's parts; none without the scene.
    TeamManageSceneProtocol* sceneProtocol() const;
    engine::Ref<TeamManageSceneUI> sceneUI() const;
    TeamManageSceneManager* sceneMgr() const;

    engine::Ref<TeamManageScene> scene;
    Type sceneType = Type::None;

private:
    bool mIsRootScene = false;
    bool mIsBackScene = false;
};
