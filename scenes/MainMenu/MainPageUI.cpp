#include "scenes/MainMenu/MainPageUI.h"

#include "ui/RefreshUI.h"

namespace MainMenu {

void MainPageUI::Init() {
    UIBase::Init();
    if (uiUserInfo) uiUserInfo->Init();
    const engine::Ref<MainPageUI> self(this);
    RefreshUI::Add(
        [self] {
            if (self) self->Apply();
        },
        RefreshKey::Main_GBBoxOpen, 0, self);
}

void MainPageUI::Clear() {
    RefreshUI::Remove(RefreshKey::Main_GBBoxOpen);
    UIBase::Clear();
}

void MainPageUI::OnDestroy() { RefreshUI::Remove(RefreshKey::Main_GBBoxOpen, engine::Ref<engine::Component>(this)); }

void MainPageUI::Apply() {
    if (uiUserInfo) uiUserInfo->Apply();
}

void MainPageUI::RefreshTodoList(const Net::MainToDoListData&) {}

} // namespace MainMenu
