/*
 * Sets the page's one caption and wires its button to a sound followed by the onClickSelect
 * listener, which may be unset.
 */
#include "scenes/TeamManage/TeamManageLobbyUI.h"

#include "app/AppSound.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

void TeamManageLobbyUI::Init() {
    UIBase::Init();
    SetStaticUIs();
    const engine::Ref<TeamManageLobbyUI> self(this);
    UIUtil::SetButtonAction(btn_Lineup, [self] {
        if (self) self->OnClick_Linup();
    });
}

void TeamManageLobbyUI::SetStaticUIs() {
    if (unitStrings) unitStrings->Set(0, 2000002);
}

void TeamManageLobbyUI::OnClick_Linup() {
    AppSound::PlayUISound(UIEffectSound::Ok);
    if (onClickSelect) onClickSelect(TeamManageSubSceneType::Lineup);
}
