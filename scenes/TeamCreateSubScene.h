#pragma once
// TeamCreateSubScene: one sub-scene state of the team creation scene. The scene runs without
// sub-scenes; the state logs its enter and exit and does nothing else.
#include "app/TSceneManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

ENGINE_ENUM(TeamCreateSubSceneType, (None, 0), (Main, 1), (Max, 2))

class TeamCreateScene;
class TeamCreateSceneProtocol;
class TeamCreateSceneUI;
class TeamCreateSceneManager;

class TeamCreateSubScene : public TSceneManager<TeamCreateSubSceneType>::IScene {
public:
    using Type = TeamCreateSubSceneType;

    TeamCreateSubScene(engine::Ref<TeamCreateScene> scene, Type type, bool isRoot, bool isBack);

    // "[TeamCreateManage] SubScene.{0} enter!" and "... exit!".
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    bool isRootScene() const override { return mIsRootScene; }
    bool isBackScene() const override { return mIsBackScene; }
    virtual bool Back() { return false; }
    virtual void Adjust() {}

    // The scene's parts; none without the scene.
    TeamCreateSceneProtocol* sceneProtocol() const;
    engine::Ref<TeamCreateSceneUI> sceneUI() const;
    TeamCreateSceneManager* sceneMgr() const;

    engine::Ref<TeamCreateScene> scene;
    Type sceneType = Type::None;

private:
    bool mIsRootScene = false;
    bool mIsBackScene = false;
};
