#pragma once
// UserInfoNameChangePopupUI: changes the team name (main UI root slot UserInfoNameChangePopupUI,
// depth 920, template "UI/UserInfo/UserInfoNameChangePopupUI"). OK checks the name's words and
// characters and, for a paid change, the money, then asks the server to check the name; the
// receive dispatcher sends the update and closes the popup when it succeeds. The popup does not
// answer the back key; its frame's close hides it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>
#include <string_view>

class PopupFrameUI;

class UserInfoNameChangePopupUI : public engine::Cloneable<UserInfoNameChangePopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200015;
    static constexpr int kOkID = 2200019;
    static constexpr int kDescID = 2200037;
    static constexpr int kPlaceHolderID = 2200113;
    static constexpr int kRefusedNameID = 2200036;
    static constexpr int kShortOfMoneyID = 2200020;
    // The input field's limit, in UTF-16 units.
    static constexpr int kNameLimit = 12;
    // The characters a name may not hold.
    static constexpr std::string_view kForbiddenCharacters = " @#$%^&*({})-+=~!";

    // Opens the slot, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<UserInfoNameChangePopupUI> Open();
    static bool IsActive();
    static void Close();

    // The name rules: no forbidden word, none of the forbidden characters, no control character
    // and no damaged text (U+FFFD). Length is left to the field and the server.
    static bool CheckName(const std::string& name);

    void Apply();
    void OnClickOK();
    void Closed();

    void Init() override;
    void Clear() override;
    void Awake() override;

    // The name typed into the field.
    std::string Name() const;

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::InputField> text_Input;
    engine::Ref<engine::Text> text_PlaceHolder;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Text> text_ButtonOK;
    engine::Ref<engine::Text> text_ButtonDiamond;
    engine::Ref<engine::Image> img_ButtonDiamond;
    engine::Ref<engine::Button> button_OK;
    engine::Ref<engine::Button> button_Diamond;
};
