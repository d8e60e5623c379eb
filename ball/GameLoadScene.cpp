/*
 * Queues the match's loading steps and polls them until done. Begin must come first; Update then
 * copies the loader's ratio and ends the loading state, which Abort can also do early.
 */
#include "ball/GameLoadScene.h"

#include "match/GameResc.h"
#include "match/Instance.h"
#include "match/RescAsyncLoader.h"

GameLoadScene::GameLoadScene(engine::Ref<engine::Component> owner, Match::DataManager* data,
                             Match::dgOnGetModuleUI onGetModuleUI)
    : owner(owner), data(data), onGetModuleUI(std::move(onGetModuleUI)) {}

bool GameLoadScene::Begin() {
    auto loader = std::make_shared<Match::RescAsyncLoader>(owner);
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Stadium, [] { return true; }));
    if (!Match::Instance::Initialize(data, loader, false)) return false;
    // The callback is copied here, so assigning onMatchSetup after Begin has no effect on this
    // load. Its step is queued ahead of LoadMatch01.
    std::function<bool()> setup = onMatchSetup ? onMatchSetup : [] { return true; };
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, setup));
    Match::dgOnGetModuleUI factory = onGetModuleUI;
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, [factory] {
        Match::Instance::LoadMatch01(factory);
        return true;
    }));
    isLoading = true;
    return Match::Instance::Loading();
}

bool GameLoadScene::Update() {
    // Also true before Begin and after Abort, so true means nothing is pending, not that a load
    // succeeded.
    if (!isLoading) return true;
    if (Match::Instance::rescLoader) loadRatio = Match::Instance::rescLoader->loadRatio();
    if (Match::Instance::isLoading()) return false;
    isLoading = false;
    return true;
}

void GameLoadScene::Abort() {
    if (isLoading && Match::Instance::rescLoader) Match::Instance::rescLoader->Break();
    isLoading = false;
}
