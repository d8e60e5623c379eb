/*
 * Leads the user through the three pages and carries the chosen club between them. Each page
 * reports through a callback set in Init: welcome opens team select, a picked club is stored in
 * selTeamID and opens confirm, and confirming sends the request. currUI follows each page change,
 * since the back key decides by it.
 */
#include "scenes/TeamCreateSceneUI.h"

#include "app/AppScene.h"
#include "engine/core/Log.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/MainTopUI.h"
#include "scenes/TeamCreateConfirmUI.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/TeamCreateWelcomeUI.h"
#include "ui/ToastPopupUI.h"

void TeamCreateSceneUI::Init() {
    // The slots are sized from Max, here 3, before AddByFind fills them by page index.
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    const engine::Ref<TeamCreateSceneUI> self(this);
    uiWelcome = AddByFind<TeamCreateWelcomeUI>(static_cast<int>(UIType::WelcomeUI), UIResc("WelcomeUI"), {});
    if (uiWelcome) uiWelcome->onClickNextStep = [self] {
        if (self) self->OnChangeNextStep();
    };
    uiTeamSelect = AddByFind<TeamCreateTeamSelectUI>(static_cast<int>(UIType::TeamSelectUI), UIResc("TeamSelectUI"), {});
    if (uiTeamSelect) uiTeamSelect->onClickSelectTeam = [self](uint8_t id) {
        if (self) self->OnSelectTeam(id);
    };
    uiConfirm = AddByFind<TeamCreateConfirmUI>(static_cast<int>(UIType::SelectConfirmUI), UIResc("SelectConfirmUI"), {});
    if (uiConfirm) uiConfirm->onClickConfirm = [self] {
        if (self) self->OnConfirmed();
    };
    MainTopUI::Hide();
    // The welcome page takes no club, so the choice can be cleared after the page is shown.
    ActiveUI(UIType::WelcomeUI);
    selTeamID = 0;
}

void TeamCreateSceneUI::Clear() {
    uiWelcome = {};
    uiTeamSelect = {};
    uiConfirm = {};
    UIManager::Clear();
}

void TeamCreateSceneUI::ActiveUI(UIType type) {
    SetActiveAll(false);
    currUI = type;
    switch (type) {
    case UIType::SelectConfirmUI:
        if (uiConfirm) {
            // The page is made active before Apply fills it; the team select page follows the same
            // order.
            uiConfirm->SetActive(true);
            uiConfirm->Apply(selTeamID);
        }
        break;
    case UIType::TeamSelectUI:
        if (uiTeamSelect) {
            uiTeamSelect->SetActive(true);
            uiTeamSelect->Apply();
        }
        break;
    case UIType::WelcomeUI:
        if (uiWelcome) uiWelcome->SetActive(true);
        break;
    default:
        break;
    }
}

void TeamCreateSceneUI::RefreshUI(UIType type) {
    SetActiveAll(false);
    currUI = type;
    // For the other types nothing is shown again: all pages stay hidden and only currUI changes.
    if (type == UIType::TeamSelectUI && uiTeamSelect) {
        uiTeamSelect->SetActive(true);
        uiTeamSelect->Apply();
    }
}

void TeamCreateSceneUI::OnBack() {
    // selTeamID keeps the earlier club on the way back, while the picker restarts from its own
    // first club; the next OnSelectTeam overwrites it.
    if (currUI == UIType::SelectConfirmUI)
        RefreshUI(UIType::TeamSelectUI);
    else
        ToastPopupUI::Open(kBackToastID);
    engine::Log::Warning("OnBack");
}

void TeamCreateSceneUI::OnClickSubSceneUI(int subSceneType) {
    if (engine::Ref<TeamCreateScene> owner = scene()) owner->OnMove(subSceneType, 0);
}

void TeamCreateSceneUI::OnChangeNextStep() { ActiveUI(UIType::TeamSelectUI); }

void TeamCreateSceneUI::OnSelectTeam(uint8_t teamGroupID) {
    // 0 stands for no club, so it neither replaces the choice nor opens the confirm page.
    if (teamGroupID == 0) return;
    selTeamID = teamGroupID;
    ActiveUI(UIType::SelectConfirmUI);
}

void TeamCreateSceneUI::OnConfirmed() {
    // The nation is looked up at the moment of confirming, so the request does not depend on an
    // earlier page having set it.
    nationTID = static_cast<uint8_t>(Manage::Utility::GetRegionNationTID());
    Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(selTeamID, nationTID);
}

engine::Ref<TeamCreateScene> TeamCreateSceneUI::scene() const {
    engine::Ref<IScene> current = AppScene::scene();
    return engine::Ref<TeamCreateScene>::Cast(current);
}
