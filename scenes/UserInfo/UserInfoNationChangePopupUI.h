#pragma once
// UserInfoNationChangePopupUI: chooses the user's nation from the nation table (main UI root slot
// UserInfoNationChangePopupUI, depth 920, template "UI/UserInfo/UserInfoNationChangePopupUI", row
// "UI/UserInfo/UserInfoNationChangeItemUI"). Every opening rebuilds the rows with the user's
// nation selected; OK checks the money of a paid change and sends the nation update. The popup
// does not answer the back key; its frame's close hides it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class ObjectPool;
class PopupFrameUI;
class UserInfoNationListData;

// One nation row: its name and flag and the selection mark.
class UserInfoNationChangeItemUI : public engine::Cloneable<UserInfoNationChangeItemUI, UIBase> {
public:
    static constexpr int kSelectedColorID = 10009;
    static constexpr int kNormalColorID = 10006;

    void Apply(int nationID);
    void SetSelect(int selectedID);
    void OnClick();

    void Init() override;
    void Clear() override;
    void Awake() override;

    engine::Ref<engine::Text> text_NationName;
    engine::Ref<engine::Image> img_Nation;
    engine::Ref<engine::Image> img_Select;
    engine::Ref<engine::Button> button_Item;
    std::function<void(int)> onClickItem;
    const UserInfoNationListData* data = nullptr;
    int32_t nationID = 0;
};

class UserInfoNationChangePopupUI : public engine::Cloneable<UserInfoNationChangePopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200017;
    static constexpr int kListTitleID = 2200112;
    static constexpr int kOkID = 2200019;
    static constexpr int kShortOfMoneyID = 2200020;
    static constexpr int kPoolSize = 10;
    static constexpr int kPoolStep = 5;

    static engine::Ref<UserInfoNationChangePopupUI> Open();
    static bool IsActive();
    static void Close();

    void Apply();
    void OnClickItem(int id);
    void OnClickOK();
    void Closed();

    void Init() override;
    void Clear() override;
    void Awake() override;

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_ButtonOK;
    engine::Ref<engine::Text> text_ButtonDiamond;
    engine::Ref<engine::Image> img_ButtonDiamond;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<engine::Button> button_OK;
    engine::Ref<engine::Button> button_Diamond;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<UserInfoNationChangeItemUI>> lstItem;
    int32_t nationID = 0;

private:
    void BuildList();
    void ReturnRows();
};
