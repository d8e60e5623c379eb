/*
 * Holds the identity and flags of one sub-scene and logs its enter and exit. The accessors reach
 * the protocol, page container and manager through the scene reference on each call, so nothing is
 * cached here.
 */
#include "scenes/TeamManage/TeamManageSubScene.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/TeamManage/TeamManageSceneManager.h"

TeamManageSubScene::TeamManageSubScene(engine::Ref<TeamManageScene> owner, Type type, bool isRoot, bool isBack)
    : scene(std::move(owner)), sceneType(type), mIsRootScene(isRoot), mIsBackScene(isBack) {}

void TeamManageSubScene::Enter() {
    engine::Log::Info(engine::Format("[TeamManage] SubScene.{0} enter!", engine::EnumName(sceneType)));
}

void TeamManageSubScene::Exit() {
    engine::Log::Info(engine::Format("[TeamManage] SubScene.{0} exit!", engine::EnumName(sceneType)));
}

// Like sceneMgr, this returns a pointer the scene owns; callers must check for null and not keep
// it.
TeamManageSceneProtocol* TeamManageSubScene::sceneProtocol() const {
    return scene ? scene->sceneProtocol.get() : nullptr;
}

engine::Ref<TeamManageSceneUI> TeamManageSubScene::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<TeamManageSceneUI>();
}

TeamManageSceneManager* TeamManageSubScene::sceneMgr() const { return scene ? scene->sceneMgr.get() : nullptr; }
