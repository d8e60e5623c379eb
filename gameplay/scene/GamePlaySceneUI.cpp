#include "gameplay/scene/GamePlaySceneUI.h"

#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/NetPlayModuleUI.h"

std::unique_ptr<Match::ModuleUI> GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType type) {
    switch (type) {
    case Match::PlayModuleType::NetPlay: return std::make_unique<NetPlayModuleUI>();
    case Match::PlayModuleType::Basic_AI: return std::make_unique<BasicPlayModuleUI>();
    default: return nullptr;
    }
}
