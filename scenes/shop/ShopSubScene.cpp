/*
 * Logs when a shop sub-scene is entered and left, and reaches the scene's protocol, UI and manager
 * through the owner it was built with.
 */
#include "scenes/shop/ShopSubScene.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopSceneManager.h"

ShopSubScene::ShopSubScene(engine::Ref<ShopScene> owner, Type type, bool isRoot, bool isBack)
    : scene(std::move(owner)), sceneType(type), mIsRootScene(isRoot), mIsBackScene(isBack) {}

void ShopSubScene::Enter() {
    engine::Log::Info(engine::Format("[ShopManage] SubScene.{0} enter!", engine::EnumName(sceneType)));
}

void ShopSubScene::Exit() {
    engine::Log::Info(engine::Format("[ShopManage] SubScene.{0} exit!", engine::EnumName(sceneType)));
}

// A borrowed pointer: the scene's smart pointer keeps the ownership, so do not delete it or hold
// it longer than the scene. Null without a scene.
ShopSceneProtocol* ShopSubScene::sceneProtocol() const { return scene ? scene->sceneProtocol.get() : nullptr; }

engine::Ref<ShopSceneUI> ShopSubScene::sceneUI() const { return scene ? scene->sceneUI : engine::Ref<ShopSceneUI>(); }

ShopSceneManager* ShopSubScene::sceneMgr() const { return scene ? scene->sceneMgr.get() : nullptr; }
