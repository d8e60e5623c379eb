/*
 * Lets the user pick another club and sends the change, free or after a paid confirmation. Open
 * runs Init, then SetSelect to place the selection on the user's own club, then CheckButton to
 * show the free or the priced button. The team selector reports each pick to OnClickItem, which
 * just stores it in teamGroupID. Both buttons lead to OnClickOK, which checks the club and the
 * cost before Send.
 */
#include "scenes/UserInfo/UserInfoTeamChangePopupUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/UserInfo/UserInfoChangeCost.h"
#include "tables/ContentsColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/unit/UnitTeamUI.h"

namespace {

constexpr const char* kContents = "UserInfo";
constexpr const char* kName = "UserInfoTeamChangePopupUI";
constexpr const char* kSmallIconAtlas = "SmallItemIcon";

// The range is tested first because ids are later cut to one byte: 256 would turn into 0 and 257
// into club 1.
bool IsClub(int club) { return club > 0 && club <= 0xFF && Manage::Utility::GetTeamTIDFromTeamGroupTID(club) != 0; }

} // namespace

// ---- row

void UserInfoTeamChangeItemUI::Apply(uint8_t id) {
    teamGroupID = id;
    if (unitTeamUI) unitTeamUI->ApplyByGroupTID(id);
}

void UserInfoTeamChangeItemUI::SetSelect(uint8_t selectedID) {
    // Compares with the id from Apply, so the row has to be filled before it is marked.
    const bool selected = selectedID == teamGroupID;
    UIUtil::SetActive(img_Select, selected);
    UIUtil::SetColor(txt_TeamName, ContentsColorTBL::GetColor(selected ? kSelectedColorID : kNormalColorID));
}

void UserInfoTeamChangeItemUI::OnClick() {
    if (onClick) onClick(teamGroupID);
}

void UserInfoTeamChangeItemUI::Awake() {
    engine::Ref<UserInfoTeamChangeItemUI> self(this);
    UIUtil::SetButtonAction(button_Item, [self] {
        if (self) self->OnClick();
    });
}

// ---- popup

engine::Ref<UserInfoTeamChangePopupUI> UserInfoTeamChangePopupUI::Open() {
    engine::Ref<UserInfoTeamChangePopupUI> popup = MainUI::ActiveUI<UserInfoTeamChangePopupUI>(
        UI::UserInfoTeamChangePopupUI, UIResc(kContents, kName), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfoTeamChangePopupUI] the popup could not be opened");
        return {};
    }
    popup->Init();
    // Needs the selector and its callback that Init set up.
    popup->SetSelect();
    popup->CheckButton();
    return popup;
}

bool UserInfoTeamChangePopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoTeamChangePopupUI); }

void UserInfoTeamChangePopupUI::Close() {
    if (engine::Ref<UserInfoTeamChangePopupUI> popup =
            MainUI::GetUI<UserInfoTeamChangePopupUI>(UI::UserInfoTeamChangePopupUI))
        popup->Closed();
}

void UserInfoTeamChangePopupUI::Closed() {
    Clear();
    SetActive(false);
}

void UserInfoTeamChangePopupUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    // A starting value for when there is no selector; otherwise SetSelect replaces it.
    teamGroupID = static_cast<uint8_t>(Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(1, 1));
    if (uiTeamSelect) {
        uiTeamSelect->Init();
        engine::Ref<UserInfoTeamChangePopupUI> self(this);
        uiTeamSelect->onClickChangeTeam = [self](uint8_t id) {
            if (self) self->OnClickItem(id);
        };
    }
    UIUtil::SetText(text_Ok, kOkID);
}

void UserInfoTeamChangePopupUI::SetSelect() {
    if (!uiTeamSelect) return;
    uiTeamSelect->Apply();
    // Taken now as the fallback, since the method returns below when the user's own club has no
    // row.
    teamGroupID = uiTeamSelect->selTeamID;
    // The user's own club, not league 1's first: OK untouched must not buy another club.
    const int own = UserTeamManager::Inst().teamGroupTID;
    const TeamGroupData* club = IsClub(own) ? TeamGroupTBL::GetData(own) : nullptr;
    if (!club) return;
    // The league is switched before the club is picked, and just when it differs from the one
    // already shown.
    if (club->teamLeague != uiTeamSelect->selLeagueID) uiTeamSelect->SetToggleLeague(static_cast<uint8_t>(club->teamLeague));
    uiTeamSelect->OnSelect_TeamByMap(static_cast<uint8_t>(own));
    // Read back from the selector rather than set to own, so the popup holds what the selector
    // really has selected.
    teamGroupID = uiTeamSelect->selTeamID;
}

void UserInfoTeamChangePopupUI::CheckButton() {
    using Kind = UserInfoChangeCost::Kind;
    // Without a price row the price text and icon keep what they showed before.
    if (const UserInfoChangeData* row = UserInfoChangeTBL::GetData(Kind::Team)) {
        UIUtil::SetText(text_Diamond, Manage::Utility::GetMoneyText(row->value));
        UIUtil::SetImage(img_Diamond, Manage::Utility::GetUIAtlas(kSmallIconAtlas),
                         Items::Utility::GetMoneyItemIconName(Manage::Utility::ConvertMoneyType(row->cash_Type), false),
                         false);
    }
    const bool isFree = UserInfoChangeCost::IsFree(Kind::Team);
    // Exactly one of the two buttons is shown, and the choice is made again on each opening.
    UIUtil::SetActive(button_OK, isFree);
    UIUtil::SetActive(button_Diamond, !isFree);
}

void UserInfoTeamChangePopupUI::Apply() {
    SetSelect();
    CheckButton();
}

void UserInfoTeamChangePopupUI::OnClickItem(uint8_t id) { teamGroupID = id; }

void UserInfoTeamChangePopupUI::OnClickOK() {
    // Tested before the cost, so choosing the present club leads to a toast and not to a payment
    // question.
    if (teamGroupID == UserTeamManager::Inst().teamGroupTID) {
        ToastPopupUI::Open(kSameClubID);
        return;
    }
    if (!IsClub(teamGroupID)) {
        engine::Log::Error(engine::Format("[UserInfoTeamChangePopupUI] club {0} has no row: nothing sent",
                                          static_cast<int>(teamGroupID)));
        return;
    }
    using Verdict = UserInfoChangeCost::Verdict;
    // Paid is the one verdict that goes on to the confirmation below; Free sends at once, Short
    // explains the missing money, and NoPrice ends without a message box.
    switch (UserInfoChangeCost::Check(UserInfoChangeCost::Kind::Team, kName)) {
    case Verdict::Free: Send(teamGroupID); return;
    case Verdict::Short: MessageBoxUI::Open(MsgType::Ok, kShortOfMoneyID); return;
    case Verdict::NoPrice: return;
    case Verdict::Paid: break;
    }
    const UserInfoChangeData* row = UserInfoChangeTBL::GetData(UserInfoChangeCost::Kind::Team);
    // A copy for the callback, because teamGroupID can change while the box is open. If club 7 was
    // offered and 9 is selected when the answer comes, nothing is sent.
    const uint8_t club = teamGroupID;
    engine::Ref<UserInfoTeamChangePopupUI> self(this);
    MessageCostBoxUI::Open(
        [self, club](MsgID answer) {
            // Sent only as confirmed: the popup still open on the same club.
            if (answer == MsgID::Ok && self && self->isActive() && self->teamGroupID == club) self->Send(club);
        },
        {}, Manage::Utility::GetString(kConfirmID), Manage::Utility::ConvertMoneyType(row->cash_Type), row->value);
}

void UserInfoTeamChangePopupUI::Send(uint8_t club) { Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(club); }

void UserInfoTeamChangePopupUI::Clear() {
    UIBase::Clear();
    // The selector is emptied along with the popup; the next Open sets it up again through Init
    // and SetSelect.
    if (uiTeamSelect) uiTeamSelect->Clear();
}

void UserInfoTeamChangePopupUI::Awake() {
    engine::Ref<UserInfoTeamChangePopupUI> self(this);
    // One handler serves both buttons: OnClickOK asks for the cost itself and does not rely on
    // which button was showing.
    for (const engine::Ref<engine::Button>& button : {button_OK, button_Diamond})
        UIUtil::SetButtonAction(button, [self] {
            if (self) self->OnClickOK();
        });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
