#pragma once
// UserInfoMainUI: the profile main page: header, record panel, roster panel and equipment
// caption, filled for the signed-in user or (in the other user's popup) for another user's team.
// Any of the four may be missing from a template.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UserInfoUI;
class UserInfoRecordUI;
class UserInfoRosterUI;

namespace User {
class UserTeamData;
}

class UserInfoEquipUI : public engine::Cloneable<UserInfoEquipUI, UIBase> {
public:
    static constexpr int kEquipID = 2200011;

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    void SetStatic(bool value) override;
    void Apply() {}

    engine::Ref<engine::Text> txt_Equip;
};

class UserInfoMainUI : public engine::Cloneable<UserInfoMainUI, UIBase> {
public:
    void Init() override;
    void Clear() override;

    // The signed-in user.
    void Apply();
    // Another user's team.
    void Apply(const User::UserTeamData& teamData);
    // The header's change animation with the user's new value; nothing without a header.
    void RefreshProfile();
    void RefreshNation();
    void RefreshTeamGroup();
    void RefreshTeamName();

    engine::Ref<UserInfoUI> userInfoUI;
    engine::Ref<UserInfoRecordUI> userInfoRecordUI;
    engine::Ref<UserInfoRosterUI> userInfoRosterUI;
    engine::Ref<UserInfoEquipUI> userInfoEquipUI;
};
