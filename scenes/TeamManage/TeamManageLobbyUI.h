#pragma once
// TeamManageLobbyUI: the lobby page of team management: a title and a lineup button. Nothing in
// the scene sets its listener, so the button only plays its sound unless one is set.
#include "scenes/TeamManage/TeamManageSubScene.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

#include <functional>

namespace Unit {
class UnitStringUI;
}

class TeamManageLobbyUI : public engine::Cloneable<TeamManageLobbyUI, UIBase> {
public:
    void Init() override;
    void SetStaticUIs();
    void SetActive(bool value) override { UIBase::SetActive(value); }
    void Apply() {}
    // The Ok sound, then the listener with Lineup.
    void OnClick_Linup();

    engine::Ref<engine::Button> btn_Lineup;
    engine::Ref<Unit::UnitStringUI> unitStrings;
    std::function<void(TeamManageSubSceneType)> onClickSelect;
};
