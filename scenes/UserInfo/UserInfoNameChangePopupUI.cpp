/*
 * Takes a new team name and starts its change on the server. Open runs Init and then Apply, and
 * both buttons lead to OnClickOK, which tests the name, the cost and the update lock in that order
 * and stops at the first failure. A press sends only the request to check the name; nothing here
 * writes the user's name.
 */
#include "scenes/UserInfo/UserInfoNameChangePopupUI.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "scenes/UserInfo/UserInfoChangeCost.h"
#include "tables/CommonSlangTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kContents = "UserInfo";
constexpr const char* kName = "UserInfoNameChangePopupUI";

// Covers both control blocks and the delete character: 0x1F, 0x7F and 0x9F are refused, 0x20 and
// 0xA0 are not.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

engine::Ref<UserInfoNameChangePopupUI> UserInfoNameChangePopupUI::Open() {
    engine::Ref<UserInfoNameChangePopupUI> popup = MainUI::ActiveUI<UserInfoNameChangePopupUI>(
        UI::UserInfoNameChangePopupUI, UIResc(kContents, kName), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfoNameChangePopupUI] the popup could not be opened");
        return {};
    }
    popup->Init();
    popup->Apply();
    return popup;
}

bool UserInfoNameChangePopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoNameChangePopupUI); }

void UserInfoNameChangePopupUI::Close() {
    if (engine::Ref<UserInfoNameChangePopupUI> popup =
            MainUI::GetUI<UserInfoNameChangePopupUI>(UI::UserInfoNameChangePopupUI))
        popup->Closed();
}

void UserInfoNameChangePopupUI::Closed() {
    Clear();
    SetActive(false);
}

bool UserInfoNameChangePopupUI::CheckName(const std::string& name) {
    if (CommonSlangTBL::IsContain(name)) return false;
    // A search by bytes is enough, as the forbidden characters are all ASCII and no byte of a
    // longer UTF-8 sequence is below 0x80. The space is among them, so "Red Lions" is refused.
    if (name.find_first_of(kForbiddenCharacters) != std::string::npos) return false;
    // Needs whole code points, because the controls from 0x80 to 0x9F take two bytes in UTF-8.
    for (char32_t c : engine::CodePoints(name))
        if (IsControl(c) || c == engine::kReplacementCharacter) return false;
    return true;
}

void UserInfoNameChangePopupUI::Init() {
    UIBase::Init();
    if (uiFrame) uiFrame->Init();
    UIUtil::SetText(text_ButtonOK, kOkID);
    UIUtil::SetText(text_Desc, kDescID);
    UIUtil::SetText(text_PlaceHolder, kPlaceHolderID);
}

void UserInfoNameChangePopupUI::Clear() { UIBase::Clear(); }

void UserInfoNameChangePopupUI::Apply() {
    if (uiFrame) uiFrame->SetTitle(kTitleID);
    UserInfoChangeCost::ApplyButtons(UserInfoChangeCost::Kind::TeamName, button_OK, button_Diamond,
                                     text_ButtonDiamond, img_ButtonDiamond);
}

std::string UserInfoNameChangePopupUI::Name() const { return text_Input ? text_Input->text() : std::string(); }

void UserInfoNameChangePopupUI::OnClickOK() {
    const std::string name = Name();
    if (!CheckName(name)) {
        ToastPopupUI::Open(kRefusedNameID);
        return;
    }
    // Free and Paid go on alike, since the request carries no price. NoPrice ends without a
    // message to the user, as Check has already logged it.
    switch (UserInfoChangeCost::Check(UserInfoChangeCost::Kind::TeamName, kName)) {
    case UserInfoChangeCost::Verdict::Short: ToastPopupUI::Open(kShortOfMoneyID); return;
    case UserInfoChangeCost::Verdict::NoPrice: return;
    default: break;
    }
    // The check's answer sends the update: while an update is out, a new check would start a
    // second one.
    if (Net::Packet::IsLock(static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_TEAM_NAME_UPDATE))) {
        engine::Log::Warning("[UserInfoNameChangePopupUI] a name update is in flight: nothing sent");
        return;
    }
    // Sends the same copy of the name that passed CheckName above.
    Net::GProtocol::OnSend_R_TEAM_NAME_CHECK(name);
}

// The listeners are added here and not in Init, because Init runs at every Open and would add the
// close listener once more each time.
void UserInfoNameChangePopupUI::Awake() {
    engine::Ref<UserInfoNameChangePopupUI> self(this);
    for (const engine::Ref<engine::Button>& button : {button_OK, button_Diamond})
        UIUtil::SetButtonAction(button, [self] {
            if (self) self->OnClickOK();
        });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
