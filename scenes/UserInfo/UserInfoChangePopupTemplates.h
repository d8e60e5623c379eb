#pragma once
// The templates of the profile's four change popups and of their rows, under "UI/UserInfo/".
class UserInfoChangePopupTemplates {
public:
    UserInfoChangePopupTemplates() = delete;
    static void RegisterTemplates();
};
