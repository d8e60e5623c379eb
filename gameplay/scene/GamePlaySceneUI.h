#pragma once
// GamePlaySceneUI: the match scene's UI; it supplies the module UIs of the play modules.
#include "match/modules/ModuleUI.h"

#include <memory>

class GamePlaySceneUI {
public:
    // A new NetPlayModuleUI for NetPlay, a new BasicPlayModuleUI for Basic_AI, none otherwise.
    static std::unique_ptr<Match::ModuleUI> CreateModuleUI(Match::PlayModuleType type);
};
