#pragma once
// UserInfoProfileChangePopupUI: chooses the profile picture from the picture table, where a
// picture may need a user tier (main UI root slot UserInfoProfileChangePopupUI, depth 920,
// template "UI/UserInfo/UserInfoProfileChangePopupUI", cell
// "UI/UserInfo/UserInfoProfileChangeItemUI"). Locked pictures can be selected; the server's answer
// decides. The grid lives until the next Clear. The popup does not answer the back key; its
// frame's close hides it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ObjectPool;
class PopupFrameUI;
class UserInfoProfileData;

// One picture cell: name, picture, the locked overlay and the selection mark.
class UserInfoProfileChangeItemUI : public engine::Cloneable<UserInfoProfileChangeItemUI, UIBase> {
public:
    static constexpr int kBasicNameID = 2200039;

    // The user's tier grade and level reach the row's, each compared on its own.
    static bool CheckAble(const UserInfoProfileData& row);

    void Apply(int profileID);
    void SetSelect(int selectedID);
    void OnClick();

    void Init() override;
    void Clear() override;
    void Awake() override;

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> img_Profile;
    engine::Ref<engine::Object> goDiable;
    engine::Ref<engine::Object> goSelect;
    engine::Ref<engine::Button> button_Item;
    std::function<void(int)> onClickItem;
    int32_t profileID = 0;
};

class UserInfoProfileChangePopupUI : public engine::Cloneable<UserInfoProfileChangePopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200018;
    static constexpr int kButtonID = 2200038;
    static constexpr int kSamePictureID = 2200045;
    static constexpr int kPoolSize = 8;
    static constexpr int kPoolStep = 4;

    static engine::Ref<UserInfoProfileChangePopupUI> Open();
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
    engine::Ref<engine::Text> text_Button;
    engine::Ref<engine::Button> button_OK;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ObjectPool> goPool;
    std::optional<std::vector<engine::Ref<UserInfoProfileChangeItemUI>>> lstItem;
    int32_t profileID = 0;

private:
    void BuildGrid();
    void MarkSelection();
};
