/*
 * Fills a user's profile picture, nation flag and name from an account, skipping elements that are
 * not assigned.
 */
#include "ui/unit/UnitUserInfoUI.h"

#include "model/Account.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitUserInfoUI::Apply(const User::Account& account) {
    if (userInfo.img_Profile)
        UIUtil::SetImage(userInfo.img_Profile, UIUtil::GetAtlas(kProfileAtlas),
                         Manage::Utility::GetUserProfileIconName(account.accountProfileUID), false);
    if (userInfo.img_Nation)
        UIUtil::SetImage(userInfo.img_Nation, UIUtil::GetAtlas(kFlagAtlas),
                         Manage::Utility::GetNationIconName(account.accountNationTID), false);
    if (const engine::Ref<engine::Text>& label = userInfo.text_Name) {
        // Tags in the account name would otherwise act as markup; the two overflow modes keep a
        // long name inside the label's area.
        label->richText = false;
        label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        label->verticalOverflow = engine::VerticalWrapMode::Truncate;
        label->text = account.accountName;
    }
}

} // namespace Unit
