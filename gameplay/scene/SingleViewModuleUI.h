#pragma once
// SingleViewModuleUI: the module UI of a watched single-player match; as SinglePlayModuleUI,
// and the base of the network viewing module UI.
#include "gameplay/scene/SinglePlayModuleUI.h"

class SingleViewModuleUI : public SinglePlayModuleUI {
public:
    explicit SingleViewModuleUI(engine::Ref<GamePlaySceneUI> sceneUI) : SinglePlayModuleUI(sceneUI) {}

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::SingleView; }
};
