/*
 * Decides whether a change of team name, team or nation is free, payable or too dear, and shows
 * the matching button. IsFree is the common test for Check and ApplyButtons, so the verdict and
 * the visible button follow the same counters.
 */
#include "scenes/UserInfo/UserInfoChangeCost.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

bool UserInfoChangeCost::IsFree(Kind kind) {
    const UserInfo& user = UserInfo::Inst();
    switch (kind) {
    case Kind::TeamName: return user.nameChangeCount > 0;
    case Kind::Team: return user.teamChangeCount > 0;
    case Kind::Nation: return user.nationChangeCount > 0;
    default: return false;
    }
}

UserInfoChangeCost::Verdict UserInfoChangeCost::Check(Kind kind, const char* popup) {
    // A free change ends here, so it needs neither a price row nor money.
    if (IsFree(kind)) return Verdict::Free;
    const UserInfoChangeData* row = UserInfoChangeTBL::GetData(kind);
    if (!row) {
        engine::Log::Error(engine::Format("[{0}] no price row for change kind {1}: nothing sent", popup,
                                          static_cast<int>(kind)));
        return Verdict::NoPrice;
    }
    const MoneyType type = Manage::Utility::ConvertMoneyType(row->cash_Type);
    // Having exactly the price is enough: for a value of 100, 100 gives Paid and 99 gives Short.
    return UserInfo::Inst().GetMoney(type) < row->value ? Verdict::Short : Verdict::Paid;
}

void UserInfoChangeCost::ApplyButtons(Kind kind, const engine::Ref<engine::Button>& free,
                                      const engine::Ref<engine::Button>& paid, const engine::Ref<engine::Text>& price,
                                      const engine::Ref<engine::Image>& icon) {
    // Without a row the price and icon keep what they showed, while the buttons are still switched
    // below.
    if (const UserInfoChangeData* row = UserInfoChangeTBL::GetData(kind)) {
        UIUtil::SetText(price, Manage::Utility::GetMoneyText(row->value));
        Manage::Utility::SetMoneyIcon(icon, row->cash_Type, false);
    }
    const bool isFree = IsFree(kind);
    UIUtil::SetActive(free, isFree);
    UIUtil::SetActive(paid, !isFree);
}
