#pragma once
// The client the game-side targets read into: a headless engine with the repository's resources
// and tables, the network object with nothing connected, the waiting overlay, and the user's
// model reset before every input. The set-up runs once per process, and again when another
// user of the process (the regression test runs after other tests) restarted or stopped the
// engine, which drops the marker resource.
#include "app/AssetManager.h"
#include "common/ScreenCalls.h"
#include "net/NetworkManager.h"
#include "scenes/GameNotiManager.h"
#include "scenes/RankingBattleManager.h"
#include "tables/TableManager.h"
#include "testing/ClientReset.h"
#include "ui/WaitingUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>

namespace orv3fuzz {

inline bool ClientReady(const char* marker) {
    const std::string path = std::string("fuzz/ready/") + marker;
    if (engine::Engine::IsStarted() && engine::Resources::Exists(path)) return true;
    if (engine::Engine::IsStarted()) engine::Engine::Shutdown();
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Main", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR)) return false;
    AppTables::Destroy();
    if (!AppTables::Initialize()) return false;
    NetworkManager::Initialize(nullptr);
    engine::Ref<engine::Object> overlay = engine::Object::Create("Waiting");
    WaitingUI::main = overlay->AddComponent<WaitingUI>();
    engine::Resources::Register(path, std::make_unique<engine::TextAsset>(marker, ""));
    return true;
}

// The model, the locks, the send queue and the log as a fresh program has them.
inline void ResetClient() {
    testing_support::UnlockAllRequests();
    testing_support::ResetClientModel();
    RankingBattleManager::Inst() = std::move(*RankingBattleManager::MakeSpare());
    RankingBattleManager::Inst().Initialize();
    GameNotiManager::Inst().Initialize();
    ScreenCalls::Reset();
    NetworkManager::Inst().ResetSendQ();
    if (WaitingUI::main) WaitingUI::main->activeCount = 0;
    engine::Log::Clear();
}

} // namespace orv3fuzz
