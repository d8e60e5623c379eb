/*
 * Lists the nations of the table and sends the chosen one to the server. Init takes rows from a
 * pool that outlives the single opening, and each row reports a press through its callback to
 * OnClickItem, which keeps the choice in nationID and repaints the marks. OnClickOK validates that
 * id and the cost before it sends. Clear gives the rows back, so the list has to be rebuilt by
 * Init before the next use.
 */
#include "scenes/UserInfo/UserInfoNationChangePopupUI.h"

#include "app/ObjectPool.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/UserInfo/UserInfoChangeCost.h"
#include "tables/ContentsColorTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kContents = "UserInfo";
constexpr const char* kName = "UserInfoNationChangePopupUI";
constexpr const char* kFlagAtlas = "Flag";

} // namespace

// ---- row

void UserInfoNationChangeItemUI::Init() { UIBase::Init(); }

// Dropping the callback cuts a pooled row's link to the popup; OnClick then does nothing.
void UserInfoNationChangeItemUI::Clear() {
    UIBase::Clear();
    onClickItem = nullptr;
}

// The id is stored even when the table has no such nation; the name and flag then keep what they
// showed before.
void UserInfoNationChangeItemUI::Apply(int id) {
    nationID = id;
    data = UserInfoNationListTBL::GetData(id);
    if (!data) return;
    UIUtil::SetText(text_NationName, Manage::Utility::GetString(data->stringID));
    UIUtil::SetImage(img_Nation, Manage::Utility::GetUIAtlas(kFlagAtlas), data->icon, false);
}

// Each row compares the id with its own, so passing one id to all rows marks the new choice and
// unmarks the old one.
void UserInfoNationChangeItemUI::SetSelect(int selectedID) {
    const bool selected = selectedID == nationID;
    UIUtil::SetActive(img_Select, selected);
    UIUtil::SetColor(text_NationName, ContentsColorTBL::GetColor(selected ? kSelectedColorID : kNormalColorID));
}

void UserInfoNationChangeItemUI::OnClick() {
    if (onClickItem) onClickItem(nationID);
}

void UserInfoNationChangeItemUI::Awake() {
    engine::Ref<UserInfoNationChangeItemUI> self(this);
    UIUtil::SetButtonAction(button_Item, [self] {
        if (self) self->OnClick();
    });
}

// ---- popup

engine::Ref<UserInfoNationChangePopupUI> UserInfoNationChangePopupUI::Open() {
    engine::Ref<UserInfoNationChangePopupUI> popup = MainUI::ActiveUI<UserInfoNationChangePopupUI>(
        UI::UserInfoNationChangePopupUI, UIResc(kContents, kName), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfoNationChangePopupUI] the popup could not be opened");
        return {};
    }
    // Init must come first: it builds the rows that Apply then marks.
    popup->Init();
    popup->Apply();
    return popup;
}

bool UserInfoNationChangePopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoNationChangePopupUI); }

void UserInfoNationChangePopupUI::Close() {
    if (engine::Ref<UserInfoNationChangePopupUI> popup =
            MainUI::GetUI<UserInfoNationChangePopupUI>(UI::UserInfoNationChangePopupUI))
        popup->Closed();
}

void UserInfoNationChangePopupUI::Closed() {
    Clear();
    SetActive(false);
}

void UserInfoNationChangePopupUI::Init() {
    UIBase::Init();
    // Made once and kept for later openings. This must precede BuildList, which gives up without a
    // pool.
    if (!goPool && goItem) goPool = ObjectPool::MakeComponent(gameObject(), goItem, kPoolSize, kPoolStep);
    if (uiFrame) uiFrame->Init();
    BuildList();
    UIUtil::SetText(text_Title, kListTitleID);
    UIUtil::SetText(text_ButtonOK, kOkID);
}

// Clears each row before it goes back, so no row in the pool still holds a callback. The list is
// emptied at the end, so a second call, as when Closed is followed by a new Init, pushes no row
// twice.
void UserInfoNationChangePopupUI::ReturnRows() {
    for (const engine::Ref<UserInfoNationChangeItemUI>& row : lstItem) {
        if (!row) continue;
        row->Clear();
        if (goPool) goPool->Push(row->gameObject());
    }
    lstItem.clear();
}

void UserInfoNationChangePopupUI::BuildList() {
    ReturnRows();
    // Set before the early return, so the selection is the user's nation even when no rows can be
    // built.
    nationID = UserInfo::Inst().accountNationTID();
    if (!goPool || !goParent) return;
    engine::Ref<UserInfoNationChangePopupUI> self(this);
    for (const UserInfoNationListData& nation : UserInfoNationListTBL::GetList()) {
        engine::Ref<UserInfoNationChangeItemUI> row = goPool->AddChild<UserInfoNationChangeItemUI>(goParent);
        // Without a further row the list ends here; the rows made so far stay usable.
        if (!row) break;
        row->Init();
        // Has to run before SetSelect, which compares against the id stored here.
        row->Apply(nation.nationID);
        row->SetSelect(nationID);
        row->onClickItem = [self](int id) {
            if (self) self->OnClickItem(id);
        };
        lstItem.push_back(row);
    }
}

void UserInfoNationChangePopupUI::Apply() {
    if (uiFrame) uiFrame->SetTitle(kTitleID);
    UserInfoChangeCost::ApplyButtons(UserInfoChangeCost::Kind::Nation, button_OK, button_Diamond, text_ButtonDiamond,
                                     img_ButtonDiamond);
    // Not a press: this uses the same path to reset the choice to the user's nation and to mark
    // its row.
    OnClickItem(UserInfo::Inst().accountNationTID());
}

void UserInfoNationChangePopupUI::OnClickItem(int id) {
    nationID = id;
    for (const engine::Ref<UserInfoNationChangeItemUI>& row : lstItem)
        if (row) row->SetSelect(nationID);
}

void UserInfoNationChangePopupUI::OnClickOK() {
    // The request carries one byte: an id without a row, or past a byte, would name another.
    if (nationID <= 0 || nationID > 0xFF || !UserInfoNationListTBL::GetData(nationID)) {
        engine::Log::Error(engine::Format("[UserInfoNationChangePopupUI] nation {0} has no row: nothing sent", nationID));
        return;
    }
    // Comes after the id test, so an invalid choice is never answered with the message about
    // money.
    switch (UserInfoChangeCost::Check(UserInfoChangeCost::Kind::Nation, kName)) {
    case UserInfoChangeCost::Verdict::Short: MessageBoxUI::Open(MsgType::Ok, kShortOfMoneyID); return;
    case UserInfoChangeCost::Verdict::NoPrice: return;
    default: break;
    }
    Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(nationID);
}

// Called by Closed before the popup is hidden, which empties lstItem.
void UserInfoNationChangePopupUI::Clear() {
    UIBase::Clear();
    ReturnRows();
}

// Both buttons share one handler, as the cost check itself tells free from paid.
void UserInfoNationChangePopupUI::Awake() {
    engine::Ref<UserInfoNationChangePopupUI> self(this);
    for (const engine::Ref<engine::Button>& button : {button_OK, button_Diamond})
        UIUtil::SetButtonAction(button, [self] {
            if (self) self->OnClickOK();
        });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
