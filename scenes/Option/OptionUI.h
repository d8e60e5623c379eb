#pragma once
// OptionUI: the settings window of the menu scenes (main UI root slot GameOptionBoxUI, shared with
// the quick menu's option box; depth 950; template "UI/In_Common/BoxUI/DummyOptionUI"), opened by
// the top bar's settings button. Two pages: sound, and the rest (graphics, play options, touch
// sensitivity, push, the platform account). Every control writes its setting the moment it
// changes; each opening takes a backup of part of the settings, which Cancel writes back.
//
//   OptionUI::Open({});   // BackUp, Apply, then the apply action
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/VPUser.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"
#include "ui/controls/ToggleEx.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <optional>
#include <string>

class OptionUI : public engine::Cloneable<OptionUI, UIBase> {
public:
    static constexpr int kDepth = 950;
    static constexpr int kCaptionID = 910054;
    static constexpr int kDefaultTouchSens = 30;
    static constexpr int kMinTouchSens = 10;
    static constexpr int kMaxTouchSens = 100;
    static constexpr const char* kLinkText = "계정 연동 하기";
    static constexpr const char* kLogOutAsk = "정말로 로그 아웃을 하시겠습니까?";
    static constexpr const char* kGuestWarning =
        "현재 게스트 로그인 상태입니다. 계정 연동을 해 주세요.\\n게스트로 플레이 하시면 구매 기록을 포함한\\n모든 "
        "플레이 정보가 유실될 수 있습니다.\\n계정 연동을 꼭 해 주세요.";

    // The window in its slot (a panel of the other kind in the slot makes way), then BackUp,
    // Apply and the apply action; none (with an error line) when no window results.
    static engine::Ref<OptionUI> Open(std::function<void()> callBackApply);

    // Once, when the main UI root makes the window: controls wired, texts, account and push
    // buttons, the guest warning on the second page, the log viewer outside the real service.
    void Init() override;
    // Drops the apply action.
    void Clear() override;
    // The back key: closed like the close button.
    bool Shuts() override;

    // The opening values of the keys Cancel writes back.
    void BackUp();
    // The first page, every control from its key, the account part.
    void Apply();
    // Writes the backup back, then applies the sound and the resolution it restores and shows
    // the restored values.
    void Cancel();
    void RefreshInterconnect();

    void OnClickApply();
    void OnClickClose();
    void OnClickSupport();
    void OnClickLogViewer();
    // The log-out confirmation; Ok closes the window and logs out.
    void OnClickLogout();
    void OnSliderTouchSens(float value);
    void OnToggleNameCard(bool isOn);
    void OnToggleRunnerEffect(bool isOn);
    void OnSelectPartsQuality(int value);
    void OnToggleGameResolution(bool isOn);
    void OnSelectQuality(int value);
    void OnSelectGraphic(int value);
    void OnTogglePushAll(bool isOn);
    void OnTogglePushNight(bool isOn);
    void OnChangeEtcTab(bool isOn);

    // "Guest", "Facebook", "Google+", "Google Play" for providers 1, 3, 5, 4; else empty.
    static std::string ProviderName(const std::string& provider);
    // The game version without line feeds, carriage returns and tabs, with the store's version
    // (the other store's outside a store build) in brackets.
    static std::string VersionText();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    std::function<void()> onClickApply;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<ToggleEx> tg_Sound;
    engine::Ref<ToggleEx> tg_ETC;
    engine::Ref<engine::Slider> sd_BGM;
    engine::Ref<engine::Slider> sd_Effect;
    engine::Ref<engine::Slider> sd_Commantary;
    engine::Ref<engine::Slider> sd_CheerSong;
    engine::Ref<engine::Toggle> tg_BGM;
    engine::Ref<engine::Toggle> tg_Effect;
    engine::Ref<engine::Toggle> tg_Commantary;
    engine::Ref<engine::Toggle> tg_CheerSong;
    engine::Ref<engine::Toggle> tg_GameResolution;
    engine::Ref<engine::Toggle> tg_FPS;
    engine::Ref<engine::Toggle> tg_camera_bloom;
    engine::Ref<engine::Toggle> tg_camera_lut;
    engine::Ref<engine::Toggle> tg_camera_dof;
    engine::Ref<engine::Toggle> tg_speed3X;
    engine::Ref<engine::Dropdown> dd_ShadowQuailty;
    engine::Ref<engine::Dropdown> dd_quality;
    engine::Ref<engine::Dropdown> dd_graphic;
    engine::Ref<engine::Toggle> tg_AutoTracking;
    engine::Ref<engine::Toggle> tg_AutoDefense;
    engine::Ref<engine::Toggle> tg_AutoRun;
    engine::Ref<engine::Toggle> tg_CatcherLead;
    engine::Ref<engine::Toggle> tg_Vibrate;
    engine::Ref<engine::Slider> sd_TouchSens;
    engine::Ref<engine::Text> txt_TouchSens;
    engine::Ref<engine::Button> btnGoogle;
    engine::Ref<engine::Button> btnFacebook;
    engine::Ref<engine::Button> btnLogout;
    engine::Ref<engine::Button> btnLogViewer;
    engine::Ref<engine::Image> imgGoogle;
    engine::Ref<engine::Image> imgFacebook;
    engine::Ref<engine::Text> txtID;
    engine::Ref<engine::Text> txtGoogle;
    engine::Ref<engine::Text> txtFacebook;
    engine::Ref<engine::Toggle> tg_PushAll;
    engine::Ref<engine::Toggle> tg_PushNight;
    engine::Ref<engine::Text> txtResolution;
    // The template's buttons for the operations it binds.
    engine::Ref<engine::Button> btnApply;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnSupport;

    float backUpBGMVolume = 1;
    float backUpEffectVolume = 1;
    float backUpCommantaryVolume = 1;
    float backUpCheerSongVolume = 1;
    bool backUpIsBGM = true;
    bool backUpIsEffect = true;
    bool backUpIsCommantary = true;
    bool backUpIsCheerSong = true;
    bool backUpNameCard = true;
    bool backUpRunnerEffect = true;
    bool backUpGameResolution = true;
    bool backUpIngameSpeed3X = false;
    bool backUpStadiumDisplay = true;
    bool backUpStadiumDayNight = true;
    bool backUpStadiumClock = true;
    int backUpShadowQuality = 1;
    bool backUpAutoTracking = true;
    bool backUpAutoDefense = false;
    bool backUpAutoRun = false;
    bool backUpCatcherLead = true;
    bool backUpVibrate = true;
    bool backUpAutoPredict = false;

    // The platform user record of the last reading (Init, then every opening).
    std::optional<VPUser> user;

private:
    // Every control from its key, without running its handler.
    void ShowSettings();
    void ShowTouchSens();
};
