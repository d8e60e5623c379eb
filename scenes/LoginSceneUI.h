#pragma once
// LoginSceneUI: the login scene's panel: the version line, the status line, the four platform
// login buttons, the touch-to-start area and the patch progress panel, one group shown at a time.
// Its buttons play the Ok sound and invoke the actions the scene set.
#include "app/PatchPhase.h"
#include "app/PatchStateUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/LoginAccountSelectTBL.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <string>

class LoginSceneUI : public engine::Cloneable<LoginSceneUI, UIBase> {
public:
    using Action = std::function<void()>;

    // One platform login button of the scene data.
    class LoginButton {
    public:
        engine::Ref<engine::Button> button_Object;
        engine::Ref<engine::Image> image_Icon;
        engine::Ref<engine::Text> text_Name;
        const LoginAccountSelectData* tblData = nullptr;

        // The row of that id: the button shown by its flag, its name from the row. Nothing
        // without a row.
        void Apply(int tid);
        bool IsAlert() const { return tblData && tblData->isAlertActive; }
    };

    void Init() override;
    void ApplyStrings();
    void SetVersion();

    void SetConnectServer();
    void SetAccountCreate();
    void SetLoginComplete();
    // The patch panel alone: one bar (the phase label empty, the lower bar hidden) ...
    void SetPatchStateUI(float value, const std::string& text);
    // ... or two bars, labelled with the phase (a phase without a label keeps the one shown).
    void SetPatchStateUI(PatchPhase phase, float topValue, const std::string& topText, float bottomValue,
                         const std::string& bottomText);
    void SetResultText(const std::string& text);
    void SetUDID(const std::string& text);

    void OnClickFaceBook();
    void OnClickNaver();
    void OnClickGoogle();
    void OnClickGuest();
    void OnClickTouch();

    // The scene data: the panel with every child under a canvas of the scene.
    static engine::Ref<LoginSceneUI> Build();

    static constexpr const char* kTouchPrompt = "화면을 터치해 주세요";

    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<engine::Object> accountCreateUI;
    engine::Ref<engine::Object> connectServerUI;
    engine::Ref<engine::Object> loginCompleteUI;
    engine::Ref<PatchStateUI> patchStateUI;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Text> txtserver;
    engine::Ref<engine::Text> txtrevision;
    engine::Ref<engine::Text> txtResult;
    engine::Ref<engine::Text> txtComplete;
    // The touch-to-start area (bound to OnClickTouch).
    engine::Ref<engine::Button> button_Touch;
    LoginButton button_FaceBook;
    LoginButton button_Naver;
    LoginButton button_Google;
    LoginButton button_Guest;

    Action onFacebook;
    Action onNaver;
    Action onGoogle;
    Action onGuestLogin;
    Action onGotoMainMenu;

private:
    void ShowGroups(bool accountCreate, bool connectServer, bool loginComplete, bool patch);
    static void Click(const Action& action);
};
