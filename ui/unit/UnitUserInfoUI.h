#pragma once
// Unit::UnitUserInfoUI: an account's profile icon, nation flag and name.
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

namespace User {
class Account;
}

namespace Unit {

class UnitUserInfoUI : public engine::Cloneable<UnitUserInfoUI, UIBase> {
public:
    static constexpr const char* kProfileAtlas = "Profile";
    static constexpr const char* kFlagAtlas = "Flag";

    // The name is shown as written: tags are not markup, and it wraps and is cut at the element.
    // Both images keep their set size.
    void Apply(const User::Account& account);

    UnitS::UserInfo userInfo;
};

} // namespace Unit
