#pragma once
// UserInfoPopupUI: another user's profile: a profile main page filled from that user's team
// record, with the lineup preview of that team.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "model/UserTeamData.h"
#include "ui/UIBase.h"

class PopupFrameUI;
class UserInfoMainUI;

class UserInfoPopupUI : public engine::Cloneable<UserInfoPopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200111;

    static void Open(const User::UserTeamData& teamData);
    static bool IsActive();
    static void Close();

    void Init() override;
    void Clear() override;
    void Awake() override;
    void Apply(const User::UserTeamData& data);
    void Closed();
    // That user's lineup preview.
    void OnClickRosterPreView();

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<UserInfoMainUI> userInfoMainUI;
    engine::Ref<engine::Button> btn_RosterPreview;
    User::UserTeamData teamData;
};
