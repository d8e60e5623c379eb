/*
 * Keeps one play module running and forwards the enter, update and exit steps of each match state
 * to it. A requested type is first only noted as pending; OnChange later builds and installs it,
 * while OnChangeInning merely copies the inning's type into the pending one, so OnChange must
 * follow it. Without a module the steps do nothing.
 */
#include "match/modules/GameModule.h"

#include "engine/core/Log.h"
#include "gameplay/BasicMode/BasicPlayModule.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/modules/NetPlayModule.h"
#include "match/modules/NetViewModule.h"
#include "match/modules/SinglePlayModule.h"
#include "match/modules/SingleViewModule.h"

namespace Match {

bool GameModule::Change(PlayModuleType type, bool force, GameStateType state) {
    nextModuleType = type;
    nextInningModuleType = type;
    if (force) {
        OnChange();
        // Runs even when OnChange kept the current module, which then enters the state again.
        Enter(state);
    }
    return true;
}

void GameModule::OnChange() {
    if (nextModuleType == PlayModuleType::None || nextModuleType == moduleType()) return;
    // Built before the old module is destroyed, so a type without a class leaves the current one
    // in place.
    std::unique_ptr<Module> module = Create(nextModuleType);
    if (!module) return;
    if (curModule) curModule->Destroy();
    curModule = std::move(module);
    curModule->Initialize(gameMgr);
    if (gameMgr && gameMgr->gameForce) gameMgr->gameForce->End();
    Instance::OnLinkProtocol();
}

// A type set through SetNextModule alone lasts until here: with SinglePlay set for the inning and
// SingleView running, SinglePlay becomes pending again.
void GameModule::OnChangeInning() {
    if (nextInningModuleType != PlayModuleType::None && nextInningModuleType != moduleType())
        nextModuleType = nextInningModuleType;
}

std::unique_ptr<Module> GameModule::Create(PlayModuleType type) {
    switch (type) {
    case PlayModuleType::SinglePlay: return std::make_unique<SinglePlayModule>();
    case PlayModuleType::SingleView: return std::make_unique<SingleViewModule>();
    case PlayModuleType::NetPlay: return std::make_unique<NetPlayModule>();
    case PlayModuleType::NetView: return std::make_unique<NetViewModule>();
    case PlayModuleType::Basic_AI: return std::make_unique<Vark::Orv3::GamePlay::BasicMode::BasicPlayModule>();
    default: break;
    }
    engine::Log::Error(std::string("Failed GameModule Create : ") + std::string(engine::EnumName(type)));
    return nullptr;
}

void GameModule::Enter(GameStateType state) {
    if (curModule) curModule->OnEnter(state);
}

void GameModule::Update(GameStateType state) {
    if (curModule) curModule->OnUpdate(state);
}

void GameModule::Exit(GameStateType state) {
    if (curModule) curModule->OnExit(state);
}

PlayModuleType GameModule::moduleType() const { return curModule ? curModule->GetModuleType() : PlayModuleType::Max; }

} // namespace Match
