/*
 * Shows how far the stored golden balls have come towards the next box and sends the request that
 * opens one. Refresh_RewardBox reads UserInfo and drives the count, the art and the counter from
 * it, while a tap reads UserInfo again and compares the stored amount with the same table value.
 * Nothing is cached here, so a changed stock shows only after another refresh.
 */
#include "scenes/MainMenu/GoldenballRewardUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "tables/GameCommonTBL.h"
#include "tables/ItemTBL.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

#include <string>

namespace MainMenu {

int GoldenballRewardUI::requiredOpenGB() {
    return GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_REWARD_OPEN_VALUE);
}

int GoldenballRewardUI::Openings(int stored, int required) {
    // The zero test also keeps the division below from dividing by zero. With 10 needed, 25 stored
    // balls give 2 openings and 9 give 0.
    if (stored < 1 || required == 0) return 0;
    return stored / required;
}

void GoldenballRewardUI::Init() {
    UIBase::Init();
    UIUtil::SetText(txt_RequiredGB, engine::Format(" / {0}", requiredOpenGB()));
}

void GoldenballRewardUI::Refresh_RewardBox() {
    const UserInfo& user = UserInfo::Inst();
    SetBoxOpenInfo();
    Set_RewardBox(user.goldenballBoxTID());
    PlaySaveGB(user.prevStoredValue(), user.curStoredValue());
}

void GoldenballRewardUI::SetBoxOpenInfo() {
    const int openings = Openings(UserInfo::Inst().curStoredValue(), requiredOpenGB());
    UIUtil::SetActive(go_OpenCount, openings > 0);
    UIUtil::SetActive(img_Box, openings > 0);
    UIUtil::SetText(txt_OpenCount, std::to_string(openings));
}

void GoldenballRewardUI::Set_RewardBox(int tid) {
    // No box yet (0) is no error.
    const ItemData* row = tid > 0 ? ItemTBL::GetData(tid) : nullptr;
    if (!row) return;
    UIUtil::SetRawImage(img_Box, Manage::Utility::GetItemIcon(row->itemIcon_L));
}

void GoldenballRewardUI::PlaySaveGB(int before, int current) {
    const int required = requiredOpenGB();
    // Only the part left over after whole openings is counted: with 10 needed, 23 stored balls
    // show as 3. A needed amount of 0 skips the modulo and shows the full stock.
    const int from = required != 0 ? before % required : before;
    const int to = required != 0 ? current % required : current;
    if (tweenNumber) tweenNumber->Play(from, to, TweenNumberText::Format::N0);
}

void GoldenballRewardUI::Set_Value(int value) {
    if (tweenNumber) tweenNumber->Set_Value(value, TweenNumberText::Format::N0);
}

void GoldenballRewardUI::OnClick_RewardBoxOpen() {
    // The lock is tested before the amount, so while a request is pending a tap gives neither a
    // second request nor a toast.
    if (Net::Packet::IsLock(static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN))) {
        engine::Log::Warning("Already Sended Packet.");
        return;
    }
    const int required = requiredOpenGB();
    if (UserInfo::Inst().curStoredValue() >= required) {
        Net::GProtocol::OnSend_R_ITEM_GOLDENBALLBOX_OPEN();
        return;
    }
    ToastPopupUI::Open(Manage::Utility::GetStringFormat(kNotEnoughID, required));
}

void GoldenballRewardUI::Awake() {
    if (!btn_RewardBox) return;
    const engine::Ref<GoldenballRewardUI> self(this);
    btn_RewardBox->onClick.AddListener([self] {
        if (self) self->OnClick_RewardBoxOpen();
    });
}

} // namespace MainMenu
