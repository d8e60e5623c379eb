#pragma once
// GameLoadScene: the loading step of the match scene: it builds the match, loads its resources one
// step per frame and reports the progress.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "match/ModuleUI.h"

#include <functional>

namespace Match {
class DataManager;
class RescAsyncLoader;
} // namespace Match

class GameLoadScene {
public:
    // The scene component the stepped run executes on, the match data and the module-UI factory.
    GameLoadScene(engine::Ref<engine::Component> owner, Match::DataManager* data, Match::dgOnGetModuleUI onGetModuleUI);

    // Creates the loader with the stadium step, builds the match, adds the two match steps and
    // starts loading.
    bool Begin();
    // Reports the progress; true once loading is over.
    bool Update();
    // Aborts a running load.
    void Abort();

    float loadRatio = 0;
    bool isLoading = false;
    engine::Ref<engine::Component> owner;
    Match::DataManager* data = nullptr;
    Match::dgOnGetModuleUI onGetModuleUI;
    // The match's own set-up step (uniform textures, post-processing, model graphics).
    std::function<bool()> onMatchSetup;
};
