/*
 * Passes the page's life cycle on to its blocks and redraws them together. Init registers Apply on
 * the refresh bus, and Clear or OnDestroy takes it off again. The to-do list can be redrawn in two
 * ways: Apply repeats the record it already holds, while RefreshTodoList gives it a new one.
 */
#include "scenes/MainMenu/MainPageUI.h"

#include "ui/RefreshUI.h"

namespace MainMenu {

void MainPageUI::Init() {
    UIBase::Init();
    if (uiUserInfo) uiUserInfo->Init();
    // Makes the list's row pool, so it has to come before the first record is applied.
    if (uiTodoList) uiTodoList->Init();
    if (uiGoldenballReward) uiGoldenballReward->Init();
    if (uiBaseModePlay) uiBaseModePlay->Init();
    const engine::Ref<MainPageUI> self(this);
    ::RefreshUI::Add(
        [self] {
            if (self) self->Apply();
        },
        RefreshKey::Main_GBBoxOpen, 0, self);
}

void MainPageUI::Clear() {
    if (uiGoldenballReward) uiGoldenballReward->Clear();
    ::RefreshUI::Remove(RefreshKey::Main_GBBoxOpen);
    UIBase::Clear();
}

void MainPageUI::OnDestroy() {
    ::RefreshUI::Remove(RefreshKey::Main_GBBoxOpen, engine::Ref<engine::Component>(this));
}

void MainPageUI::Apply() {
    if (uiUserInfo) uiUserInfo->Apply();
    if (uiGoldenballReward) uiGoldenballReward->Refresh_RewardBox();
    if (uiBaseModePlay) {
        uiBaseModePlay->SetGoldenballInfo();
        uiBaseModePlay->SetGoldenballChargeInfo();
    }
    // Draws nothing until RefreshTodoList has delivered a first record.
    if (uiTodoList) uiTodoList->RefreshUI();
}

void MainPageUI::RefreshTodoList(const Net::MainToDoListData& data) {
    if (uiTodoList) uiTodoList->Apply(data);
}

} // namespace MainMenu
