/*
 * Shows another user's team on the shared profile page inside a popup. Open hands the team to
 * Apply, which stores it in teamData and fills the page from there, and the roster preview later
 * opens from the same stored team.
 */
#include "scenes/UserInfo/UserInfoPopupUI.h"

#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/UserInfo/UserInfoMainUI.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"

void UserInfoPopupUI::Open(const User::UserTeamData& data) {
    engine::Ref<UserInfoPopupUI> popup = MainUI::ActiveUI<UserInfoPopupUI>(
        UI::UserInfoPopupUI, UIResc("UserInfo", "UserInfoPopupUI"), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfo] UserInfoPopupUI could not be opened");
        return;
    }
    popup->Apply(data);
}

bool UserInfoPopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoPopupUI); }

void UserInfoPopupUI::Close() {
    if (engine::Ref<UserInfoPopupUI> popup = MainUI::GetUI<UserInfoPopupUI>(UI::UserInfoPopupUI)) popup->Closed();
}

void UserInfoPopupUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    if (userInfoMainUI) userInfoMainUI->Init();
}

// The page is cleared before the base, the reverse of Init.
void UserInfoPopupUI::Clear() {
    if (userInfoMainUI) userInfoMainUI->Clear();
    UIBase::Clear();
}

void UserInfoPopupUI::Apply(const User::UserTeamData& data) {
    // Stored first, because the preview button is pressed long after Open has returned and needs
    // the team then.
    teamData = data;
    if (userInfoMainUI) userInfoMainUI->Apply(teamData);
}

// Only hides the popup; the stored team stays until the next Apply replaces it.
void UserInfoPopupUI::Closed() { SetActive(false); }

void UserInfoPopupUI::OnClickRosterPreView() { LineupPreviewBoxUI::Open(teamData); }

// Connects the frame's close event and the preview button; a template without a frame simply gets
// no close listener.
void UserInfoPopupUI::Awake() {
    engine::Ref<UserInfoPopupUI> self(this);
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
    UIUtil::SetButtonAction(btn_RosterPreview, [self] {
        if (self) self->OnClickRosterPreView();
    });
}
