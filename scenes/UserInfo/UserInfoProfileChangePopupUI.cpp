/*
 * Builds a grid of pooled cells from the picture table, tracks one selected id, and sends that id
 * to the server on OK. Open runs Init, which takes the user's current picture as the selection and
 * builds the grid, then Apply, which marks it. A cell reports a click through its callback to
 * OnClickItem, which moves the mark without sending anything. Closed returns the cells to the
 * pool, so the next Init builds the grid afresh.
 */
#include "scenes/UserInfo/UserInfoProfileChangePopupUI.h"

#include "app/ObjectPool.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "tables/UserInfoProfileTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kContents = "UserInfo";
constexpr const char* kName = "UserInfoProfileChangePopupUI";
constexpr const char* kProfileAtlas = "Profile";

} // namespace

// ---- cell

bool UserInfoProfileChangeItemUI::CheckAble(const UserInfoProfileData& row) {
    const UserInfo& user = UserInfo::Inst();
    return user.accountTierGrade() >= row.userTier_Grade && user.accountTierLevel() >= row.userTier_Level;
}

void UserInfoProfileChangeItemUI::Init() { UIBase::Init(); }

void UserInfoProfileChangeItemUI::Clear() {
    UIBase::Clear();
    // Cuts the link to the popup, so a cell lying in the pool no longer reports clicks to it.
    onClickItem = nullptr;
}

void UserInfoProfileChangeItemUI::Apply(int id) {
    profileID = id;
    const UserInfoProfileData* row = UserInfoProfileTBL::GetData(id);
    // An id without a row gets an empty name, so a reused cell does not keep the name of its
    // former picture.
    if (!row) UIUtil::SetText(text_Name, std::string());
    else if (row->type == 0) UIUtil::SetText(text_Name, kBasicNameID);
    else UIUtil::SetText(text_Name, Manage::Utility::GetUserTierGradeName(row->userTier_Grade, row->userTier_Level));
    if (row)
        UIUtil::SetImage(img_Profile, Manage::Utility::GetUIAtlas(kProfileAtlas),
                         Manage::Utility::GetUserProfileIconName(id), false);
    // The null test comes first, so CheckAble is not handed a missing row; such a cell shows no
    // overlay.
    UIUtil::SetActive(goDiable, row && !CheckAble(*row));
}

// Compares with the id stored by Apply, so Apply has to run before the mark means anything.
void UserInfoProfileChangeItemUI::SetSelect(int selectedID) { UIUtil::SetActive(goSelect, selectedID == profileID); }

void UserInfoProfileChangeItemUI::OnClick() {
    if (onClickItem) onClickItem(profileID);
}

void UserInfoProfileChangeItemUI::Awake() {
    engine::Ref<UserInfoProfileChangeItemUI> self(this);
    UIUtil::SetButtonAction(button_Item, [self] {
        if (self) self->OnClick();
    });
}

// ---- popup

engine::Ref<UserInfoProfileChangePopupUI> UserInfoProfileChangePopupUI::Open() {
    engine::Ref<UserInfoProfileChangePopupUI> popup = MainUI::ActiveUI<UserInfoProfileChangePopupUI>(
        UI::UserInfoProfileChangePopupUI, UIResc(kContents, kName), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfoProfileChangePopupUI] the popup could not be opened");
        return {};
    }
    // Init has to come first: it sets profileID and creates the cells that Apply then marks.
    popup->Init();
    popup->Apply();
    return popup;
}

bool UserInfoProfileChangePopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoProfileChangePopupUI); }

void UserInfoProfileChangePopupUI::Close() {
    if (engine::Ref<UserInfoProfileChangePopupUI> popup =
            MainUI::GetUI<UserInfoProfileChangePopupUI>(UI::UserInfoProfileChangePopupUI))
        popup->Closed();
}

void UserInfoProfileChangePopupUI::Closed() {
    Clear();
    SetActive(false);
}

void UserInfoProfileChangePopupUI::Init() {
    UIBase::Init();
    if (uiFrame) uiFrame->Init();
    // The pool is made once and kept across openings; later calls reuse it.
    if (!goPool && goParent && goItem) goPool = ObjectPool::MakeComponent(goParent, goItem, kPoolSize, kPoolStep);
    if (!lstItem) lstItem.emplace();
    // Each opening starts from the picture in use, so pressing OK without a choice ends in the
    // same-picture toast and no request.
    profileID = UserInfo::Inst().accountProfileUID();
    BuildGrid();
    UIUtil::SetText(text_Button, kButtonID);
}

void UserInfoProfileChangePopupUI::BuildGrid() {
    // A filled list means the cells were not given back since the last build. Building again would
    // double the grid, so the existing cells stay, with the locked overlays as they were when
    // built.
    if (!lstItem || !lstItem->empty() || !goPool || !goParent) return;
    engine::Ref<UserInfoProfileChangePopupUI> self(this);
    for (const UserInfoProfileData& picture : UserInfoProfileTBL::GetList()) {
        engine::Ref<UserInfoProfileChangeItemUI> cell = goPool->AddChild<UserInfoProfileChangeItemUI>(goParent);
        // When the pool yields no cell the grid stays shorter; the cells made so far remain
        // usable.
        if (!cell) break;
        cell->Init();
        cell->Apply(picture.profileID);
        cell->onClickItem = [self](int id) {
            if (self) self->OnClickItem(id);
        };
        lstItem->push_back(cell);
    }
}

void UserInfoProfileChangePopupUI::MarkSelection() {
    if (!lstItem) return;
    // Every cell is told the selected id, so the former one loses its mark in the same pass.
    for (const engine::Ref<UserInfoProfileChangeItemUI>& cell : *lstItem)
        if (cell) cell->SetSelect(profileID);
}

void UserInfoProfileChangePopupUI::Apply() {
    if (uiFrame) uiFrame->SetTitle(kTitleID);
    MarkSelection();
}

void UserInfoProfileChangePopupUI::OnClickItem(int id) {
    profileID = id;
    MarkSelection();
}

void UserInfoProfileChangePopupUI::OnClickOK() {
    if (profileID == UserInfo::Inst().accountProfileUID()) {
        ToastPopupUI::Open(kSamePictureID);
        return;
    }
    // The request carries one byte: an id without a row, or past a byte, would name another.
    if (profileID < 0 || profileID > 0xFF || !UserInfoProfileTBL::GetData(profileID)) {
        engine::Log::Error(engine::Format("[UserInfoProfileChangePopupUI] picture {0} has no row: nothing sent", profileID));
        return;
    }
    // The popup neither closes nor changes the stored picture here.
    Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(profileID);
}

void UserInfoProfileChangePopupUI::Clear() {
    UIBase::Clear();
    if (lstItem) {
        // Cell by cell: the pool's own root lies under the grid parent too.
        for (const engine::Ref<UserInfoProfileChangeItemUI>& cell : *lstItem) {
            if (!cell) continue;
            // The cell is cleared before it goes back, so its callback is gone by the time the
            // pool can hand it out again.
            cell->Clear();
            if (goPool) goPool->Push(cell->gameObject());
        }
        // BuildGrid fills only an empty list, so without this the next opening would have no new
        // cells.
        lstItem->clear();
    }
}

void UserInfoProfileChangePopupUI::Awake() {
    engine::Ref<UserInfoProfileChangePopupUI> self(this);
    UIUtil::SetButtonAction(button_OK, [self] {
        if (self) self->OnClickOK();
    });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
