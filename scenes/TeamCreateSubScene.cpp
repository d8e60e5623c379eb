/*
 * Gives a sub-scene state its logging and its access to the scene's parts. The parts are read from
 * the scene at each call, so a state sees them vanish once the scene resets them.
 */
#include "scenes/TeamCreateSubScene.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneManager.h"

TeamCreateSubScene::TeamCreateSubScene(engine::Ref<TeamCreateScene> owner, Type type, bool isRoot, bool isBack)
    : scene(std::move(owner)), sceneType(type), mIsRootScene(isRoot), mIsBackScene(isBack) {}

void TeamCreateSubScene::Enter() {
    engine::Log::Info(engine::Format("[TeamCreateManage] SubScene.{0} enter!", engine::EnumName(sceneType)));
}

void TeamCreateSubScene::Exit() {
    engine::Log::Info(engine::Format("[TeamCreateManage] SubScene.{0} exit!", engine::EnumName(sceneType)));
}

// The pointer is borrowed: the scene's shared pointer owns the protocol, so ask again rather than
// keep it.
TeamCreateSceneProtocol* TeamCreateSubScene::sceneProtocol() const {
    return scene ? scene->sceneProtocol.get() : nullptr;
}

engine::Ref<TeamCreateSceneUI> TeamCreateSubScene::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<TeamCreateSceneUI>();
}

// Null also when the scene exists but holds no manager.
TeamCreateSceneManager* TeamCreateSubScene::sceneMgr() const { return scene ? scene->sceneMgr.get() : nullptr; }
