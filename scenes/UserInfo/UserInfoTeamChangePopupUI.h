#pragma once
// UserInfoTeamChangePopupUI: changes the managed club with the team creation club picker (main UI
// root slot UserInfoTeamChangePopupUI, depth 920, template "UI/UserInfo/UserInfoTeamChangePopupUI").
// Each opening shows the user's own club chosen; OK refuses the current club, checks the money of
// a paid change and asks to confirm it with its price, then sends the club update. The popup does
// not answer the back key; its frame's close hides it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>

class PopupFrameUI;
class TeamCreateTeamSelectUI;

namespace Unit {
class UnitTeamUI;
}

// A club row: the club widget, its name and the selection mark.
class UserInfoTeamChangeItemUI : public engine::Cloneable<UserInfoTeamChangeItemUI, UIBase> {
public:
    static constexpr int kSelectedColorID = 10009;
    static constexpr int kNormalColorID = 10006;

    void Apply(uint8_t id);
    void SetSelect(uint8_t selectedID);
    void OnClick();
    void Awake() override;

    engine::Ref<Unit::UnitTeamUI> unitTeamUI;
    engine::Ref<engine::Image> img_Select;
    engine::Ref<engine::Text> txt_TeamName;
    engine::Ref<engine::Button> button_Item;
    std::function<void(uint8_t)> onClick;
    uint8_t teamGroupID = 0;
};

class UserInfoTeamChangePopupUI : public engine::Cloneable<UserInfoTeamChangePopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200016;
    static constexpr int kOkID = 2200019;
    static constexpr int kShortOfMoneyID = 2200020;
    static constexpr int kSameClubID = 2200048;
    static constexpr int kConfirmID = 2200121;

    static engine::Ref<UserInfoTeamChangePopupUI> Open();
    static bool IsActive();
    static void Close();

    // The picker on the user's club (the first club of league 1, division 1 without one).
    void SetSelect();
    void CheckButton();
    void Apply();
    void OnClickItem(uint8_t id);
    void OnClickOK();
    void Closed();

    void Init() override;
    void Clear() override;
    void Awake() override;

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<TeamCreateTeamSelectUI> uiTeamSelect;
    engine::Ref<engine::Text> text_Ok;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::Image> img_Diamond;
    engine::Ref<engine::Button> button_OK;
    engine::Ref<engine::Button> button_Diamond;
    uint8_t teamGroupID = 0;

private:
    void Send(uint8_t club);
};
