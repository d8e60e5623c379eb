#pragma once
// ShopSubScene: one sub-scene state of the shop. The shop registers none in its manager; the
// state logs its enter and exit and does nothing else.
#include "app/TSceneManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

ENGINE_ENUM(ShopSubSceneType, (None, 0), (Main, 1), (Max, 2))

class ShopScene;
class ShopSceneProtocol;
class ShopSceneUI;
class ShopSceneManager;

class ShopSubScene : public TSceneManager<ShopSubSceneType>::IScene {
public:
    using Type = ShopSubSceneType;

    ShopSubScene(engine::Ref<ShopScene> scene, Type type, bool isRoot, bool isBack);

    bool isRootScene() const override { return mIsRootScene; }
    bool isBackScene() const override { return mIsBackScene; }
    // "[ShopManage] SubScene.{0} enter!" and "... exit!".
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    virtual bool Back() { return false; }
    virtual void Adjust() {}

    // The scene's parts; none without the scene.
    ShopSceneProtocol* sceneProtocol() const;
    engine::Ref<ShopSceneUI> sceneUI() const;
    ShopSceneManager* sceneMgr() const;

    engine::Ref<ShopScene> scene;
    Type sceneType = Type::None;

private:
    bool mIsRootScene = false;
    bool mIsBackScene = false;
};
