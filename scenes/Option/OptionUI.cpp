/*
 * Runs the settings window: it shows the stored settings, writes changes back and lets the player
 * restore the values found on opening. Awake and Init attach the listeners; Open then takes a
 * snapshot with BackUp, fills the controls through Apply and keeps the caller's callback. A moved
 * volume slider, switch or dropdown is stored in GameSetting at once, so the apply button has
 * nothing left to save and only runs the callback and hides the window. Cancel writes the snapshot
 * back and redraws the controls, leaving the window open. The tables at the top tie controls to
 * setting keys and serve both Init and ShowSettings.
 */
#include "scenes/Option/OptionUI.h"

#include "app/AppConfig.h"
#include "app/AppSound.h"
#include "app/GameSetting.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "net/VPSDK.h"
#include "scenes/Option/OptionUtility.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <iterator>

using Vark::Platform::VPSDK;

namespace {

constexpr const char* kContents = "In_Common";
constexpr const char* kPath = "BoxUI";
constexpr const char* kName = "DummyOptionUI";
// Number of entries in each dropdown list below; ValidChoice accepts 0 to kChoices - 1, so a list
// that grows needs this raised with it.
constexpr int kChoices = 3;

// The switches that write their key and, for two of them, apply a sound at once.
struct ToggleControl {
    // A pointer to member rather than to a control, so one constant table serves every window; the
    // code resolves it with this->* and then checks the result for null.
    engine::Ref<engine::Toggle> OptionUI::*toggle;
    SettingType key;
    // Runs after the key has been stored; null when storing is all that is needed.
    void (*also)();
};
// A row here gives a switch both its listener in Init and its display in ShowSettings. Restoring
// on Cancel is separate: it needs a backup field, read in BackUp and written in Cancel.
const ToggleControl kToggles[] = {
    {&OptionUI::tg_BGM, SettingType::Play_BGM, [] { AppSound::ApplyBGMVolume(); }},
    {&OptionUI::tg_Effect, SettingType::Play_EFFECT, [] { AppSound::ApplyUIVolume(); }},
    {&OptionUI::tg_Commantary, SettingType::Play_COMMENTARY, nullptr},
    {&OptionUI::tg_CheerSong, SettingType::Play_CHEERSONG, nullptr},
    {&OptionUI::tg_FPS, SettingType::FPS_DISPLAY, nullptr},
    {&OptionUI::tg_speed3X, SettingType::Ingame_Speed_3X, nullptr},
    {&OptionUI::tg_camera_bloom, SettingType::Camera_Bloom, nullptr},
    {&OptionUI::tg_camera_lut, SettingType::Camera_ColorGrading, nullptr},
    {&OptionUI::tg_camera_dof, SettingType::Camera_DOF, nullptr},
    {&OptionUI::tg_AutoTracking, SettingType::PlayOptionAutoTracking, nullptr},
    {&OptionUI::tg_AutoDefense, SettingType::PlayOptionAutoDefense, nullptr},
    {&OptionUI::tg_AutoRun, SettingType::PlayOptionAutoRunning, nullptr},
    {&OptionUI::tg_CatcherLead, SettingType::PlayOptionCatcherLead, nullptr},
    {&OptionUI::tg_Vibrate, SettingType::Vibrate, nullptr},
};

// Works like ToggleControl, for volumes kept as floats from 0 to 1.
struct SliderControl {
    engine::Ref<engine::Slider> OptionUI::*slider;
    SettingType key;
    void (*also)();
};
const SliderControl kSliders[] = {
    {&OptionUI::sd_BGM, SettingType::Volume_BGM, [] { AppSound::ApplyBGMVolume(); }},
    {&OptionUI::sd_Effect, SettingType::Volume_EFFECT, [] { AppSound::ApplyUIVolume(); }},
    {&OptionUI::sd_Commantary, SettingType::Volume_COMMENTARY, nullptr},
    {&OptionUI::sd_CheerSong, SettingType::Volume_CHEERSONG, nullptr},
};

// The stored setting is the index into options, for example 1 for "Mesh" in the shadow list.
// Reordering the strings therefore changes what already saved settings mean.
struct DropdownControl {
    engine::Ref<engine::Dropdown> OptionUI::*dropdown;
    SettingType key;
    std::vector<std::string> options;
};
const DropdownControl kDropdowns[] = {
    {&OptionUI::dd_ShadowQuailty, SettingType::ShadowType, {"RealTime", "Mesh", "Plane"}},
    {&OptionUI::dd_quality, SettingType::QualitySetting, {"LOW", "MEDIUM", "HIGH"}},
    {&OptionUI::dd_graphic, SettingType::GraphicSetting, {"LOW", "MEDIUM", "HIGH"}},
};

// Makes the given listener the only one on the event, so running Init again replaces the handler
// instead of stacking a second one. Use it only where no other listener on that event has to
// survive.
template <class T, class F>
void Listen(engine::UiEvent<T>& event, F listener) {
    event.RemoveAllListeners();
    event.AddListener(std::move(listener));
}

// Returns text with every character listed in removed taken out, wherever it stands: "1.2\r\n"
// with "\n\r" gives "1.2". A null character is dropped as well, because strchr also matches the
// terminator of removed.
std::string Without(const std::string& text, const char* removed) {
    std::string out;
    for (char c : text)
        if (!std::strchr(removed, c)) out += c;
    return out;
}

// Guards the settings that hold an index: 0, 1 and 2 pass, while -1 or 3 is logged under the name
// in what and refused, leaving the stored value as it was.
bool ValidChoice(int value, const char* what) {
    if (value >= 0 && value < kChoices) return true;
    engine::Log::Error(engine::Format("[OptionUI] {0} {1} refused", what, value));
    return false;
}

} // namespace

engine::Ref<OptionUI> OptionUI::Open(std::function<void()> callBackApply) {
    // The slot is shared with the quick menu's option box: a panel of the other kind makes way.
    if (MainUI::GetUI<UIBase>(UI::GameOptionBoxUI) && !MainUI::GetUI<OptionUI>(UI::GameOptionBoxUI))
        MainUI::RemoveUI(UI::GameOptionBoxUI);
    engine::Ref<OptionUI> window =
        MainUI::ActiveUI<OptionUI>(UI::GameOptionBoxUI, UIResc(kContents, kPath, kName), kDepth, true, false);
    // An empty reference is the failure result, so callers have to test it before use;
    // callBackApply is then dropped without being run.
    if (!window) {
        engine::Log::Error("[OptionUI] the settings window could not be opened");
        return {};
    }
    // The snapshot comes first, before Apply or the player can change a setting, and is taken anew
    // on each opening, so Cancel goes back to this opening and not to an earlier one.
    window->BackUp();
    window->Apply();
    // Replaces the callback of the previous opening; an empty function leaves the apply button
    // with just the closing.
    window->onClickApply = std::move(callBackApply);
    return window;
}

void OptionUI::Init() {
    UIBase::Init();
    if (uiFrame) uiFrame->Init();
    // The handlers below capture this reference and test it before calling in, so an event that
    // arrives when it is empty does nothing.
    const engine::Ref<OptionUI> self(this);
    for (const SliderControl& control : kSliders) {
        engine::Slider* slider = (this->*control.slider).Get();
        if (!slider) continue;
        const SettingType key = control.key;
        void (*also)() = control.also;
        Listen(slider->onValueChanged, [key, also](float value) {
            // The check has to precede the clamp: NaN passes through std::clamp unchanged and
            // would be stored. Infinity is refused too, while a finite 1.2 is stored as 1.
            if (!std::isfinite(value)) {
                engine::Log::Error(engine::Format("[OptionUI] volume {0} refused for {1}", value, key));
                return;
            }
            GameSetting::UpdateSetting(key, std::clamp(value, 0.0f, 1.0f));
            // Must follow UpdateSetting, so that the new value is already stored when the sound is
            // applied.
            if (also) also();
        });
    }
    for (const ToggleControl& control : kToggles) {
        engine::Toggle* toggle = (this->*control.toggle).Get();
        if (!toggle) continue;
        const SettingType key = control.key;
        void (*also)() = control.also;
        Listen(toggle->onValueChanged, [key, also](bool isOn) {
            // The three-times speed is kept as 0 or 1.
            if (key == SettingType::Ingame_Speed_3X) GameSetting::UpdateSetting(key, isOn ? 1 : 0);
            else GameSetting::UpdateSetting(key, isOn);
            if (also) also();
        });
    }
    for (const DropdownControl& control : kDropdowns) {
        engine::Dropdown* dropdown = (this->*control.dropdown).Get();
        if (!dropdown) continue;
        // Cleared first so that a repeated Init does not list the choices twice.
        dropdown->ClearOptions();
        dropdown->AddOptions(control.options);
    }
    // Dropdowns get their listeners one by one because they act differently: the shadow type is
    // only stored, while quality and graphics also change the engine at once.
    if (dd_ShadowQuailty)
        Listen(dd_ShadowQuailty->onValueChanged, [](int value) {
            if (ValidChoice(value, "shadow type")) GameSetting::UpdateSetting(SettingType::ShadowType, value);
        });
    if (dd_quality)
        Listen(dd_quality->onValueChanged, [self](int value) {
            if (self) self->OnSelectQuality(value);
        });
    if (dd_graphic)
        Listen(dd_graphic->onValueChanged, [self](int value) {
            if (self) self->OnSelectGraphic(value);
        });
    if (tg_GameResolution)
        Listen(tg_GameResolution->onValueChanged, [self](bool isOn) {
            if (self) self->OnToggleGameResolution(isOn);
        });
    Unit::UnitStringUI::Set(stringUIs, 0, kCaptionID);

    const engine::Resolution current = engine::Screen::CurrentResolution();
    UIUtil::SetText(txtResolution, engine::Format("Current Resolution is {0} * {1}", current.width, current.height));

    // The first argument tells the two services apart, 1 for Google and 0 for Facebook. It is a
    // different numbering from the provider strings in ProviderName, where "1" is a guest.
    UIUtil::SetButtonAction(btnGoogle, [] { VPSDK::LoginForLink(1, true); });
    UIUtil::SetButtonAction(btnFacebook, [] { VPSDK::LoginForLink(0, true); });
    UIUtil::SetButtonAction(btnLogout, [self] {
        if (self) self->OnClickLogout();
    });
    if (tg_PushAll)
        Listen(tg_PushAll->onValueChanged, [self](bool isOn) {
            if (self) self->OnTogglePushAll(isOn);
        });
    if (tg_PushNight)
        Listen(tg_PushNight->onValueChanged, [self](bool isOn) {
            if (self) self->OnTogglePushNight(isOn);
        });

    // Kept for OnChangeEtcTab, which needs the provider later; it may be null, so each use is
    // guarded. RefreshInterconnect fetches it again.
    user = VPSDK::getUser();
    if (user) VPSDK::PushLog("[ApplyEtc] user.provider : " + user->provider);
    // Added without clearing, unlike the Listen calls above, so listeners already on this toggle
    // stay in place.
    if (tg_ETC)
        tg_ETC->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->OnChangeEtcTab(isOn);
        });

    std::string mode = VPSDK::getServiceMode();
    // Lower-casing makes "REAL" and "Real" count as "real". The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold.
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only this mode hides the log viewer; any other string, an unfamiliar one included, shows it.
    if (mode == "real") {
        UIUtil::SetActive(btnLogViewer, false);
    } else {
        UIUtil::SetActive(btnLogViewer, true);
        UIUtil::SetButtonAction(btnLogViewer, [self] {
            if (self) self->OnClickLogViewer();
        });
    }
}

// Dropping the callback also releases whatever it captured, so a cleared window does not keep the
// caller's objects alive.
void OptionUI::Clear() {
    onClickApply = nullptr;
    UIBase::Clear();
}

// Takes the same way out as the close button, cancel sound included, and reports true every time.
bool OptionUI::Shuts() {
    OnClickClose();
    return true;
}

// Reads the values that Cancel writes back. The two lists have to stay in step: a key added to one
// without the other would be lost or restored from a field that was never filled.
void OptionUI::BackUp() {
    using GS = GameSetting;
    backUpBGMVolume = GS::GetSetting_Float(SettingType::Volume_BGM);
    backUpEffectVolume = GS::GetSetting_Float(SettingType::Volume_EFFECT);
    backUpCommantaryVolume = GS::GetSetting_Float(SettingType::Volume_COMMENTARY);
    backUpCheerSongVolume = GS::GetSetting_Float(SettingType::Volume_CHEERSONG);
    backUpIsBGM = GS::GetSetting_Bool(SettingType::Play_BGM);
    backUpIsEffect = GS::GetSetting_Bool(SettingType::Play_EFFECT);
    backUpIsCommantary = GS::GetSetting_Bool(SettingType::Play_COMMENTARY);
    backUpIsCheerSong = GS::GetSetting_Bool(SettingType::Play_CHEERSONG);
    backUpNameCard = GS::GetSetting_Bool(SettingType::NameCard);
    backUpRunnerEffect = GS::GetSetting_Bool(SettingType::RunnerEffect);
    backUpGameResolution = GS::GetSetting_Bool(SettingType::GameResolution);
    backUpIngameSpeed3X = GS::GetSetting_Bool(SettingType::Ingame_Speed_3X);
    backUpStadiumDisplay = GS::GetSetting_Bool(SettingType::StadiumDisplay);
    backUpStadiumDayNight = GS::GetSetting_Bool(SettingType::StadiumDayNight);
    backUpStadiumClock = GS::GetSetting_Bool(SettingType::StadiumClock);
    backUpShadowQuality = GS::GetSetting_Int(SettingType::ShadowType);
    backUpAutoTracking = GS::GetSetting_Bool(SettingType::PlayOptionAutoTracking);
    backUpAutoDefense = GS::GetSetting_Bool(SettingType::PlayOptionAutoDefense);
    backUpAutoRun = GS::GetSetting_Bool(SettingType::PlayOptionAutoRunning);
    backUpCatcherLead = GS::GetSetting_Bool(SettingType::PlayOptionCatcherLead);
    backUpVibrate = GS::GetSetting_Bool(SettingType::Vibrate);
    backUpAutoPredict = GS::GetSetting_Bool(SettingType::PlayOptionAutoPredict);
}

void OptionUI::Cancel() {
    using GS = GameSetting;
    // Compared before the writes below, since afterwards the stored value equals the backup and
    // the change could no longer be seen.
    const bool resolutionChanged = GS::GetSetting_Bool(SettingType::GameResolution) != backUpGameResolution;
    GS::UpdateSetting(SettingType::Volume_BGM, backUpBGMVolume);
    GS::UpdateSetting(SettingType::Volume_EFFECT, backUpEffectVolume);
    GS::UpdateSetting(SettingType::Volume_COMMENTARY, backUpCommantaryVolume);
    GS::UpdateSetting(SettingType::Volume_CHEERSONG, backUpCheerSongVolume);
    GS::UpdateSetting(SettingType::Play_BGM, backUpIsBGM);
    GS::UpdateSetting(SettingType::Play_EFFECT, backUpIsEffect);
    GS::UpdateSetting(SettingType::Play_COMMENTARY, backUpIsCommantary);
    GS::UpdateSetting(SettingType::Play_CHEERSONG, backUpIsCheerSong);
    GS::UpdateSetting(SettingType::NameCard, backUpNameCard);
    GS::UpdateSetting(SettingType::RunnerEffect, backUpRunnerEffect);
    GS::UpdateSetting(SettingType::GameResolution, backUpGameResolution);
    GS::UpdateSetting(SettingType::Ingame_Speed_3X, backUpIngameSpeed3X);
    GS::UpdateSetting(SettingType::StadiumDisplay, backUpStadiumDisplay);
    GS::UpdateSetting(SettingType::StadiumDayNight, backUpStadiumDayNight);
    GS::UpdateSetting(SettingType::StadiumClock, backUpStadiumClock);
    GS::UpdateSetting(SettingType::ShadowType, backUpShadowQuality);
    GS::UpdateSetting(SettingType::PlayOptionAutoTracking, backUpAutoTracking);
    GS::UpdateSetting(SettingType::PlayOptionAutoDefense, backUpAutoDefense);
    GS::UpdateSetting(SettingType::PlayOptionAutoRunning, backUpAutoRun);
    GS::UpdateSetting(SettingType::PlayOptionCatcherLead, backUpCatcherLead);
    GS::UpdateSetting(SettingType::Vibrate, backUpVibrate);
    GS::UpdateSetting(SettingType::PlayOptionAutoPredict, backUpAutoPredict);
    // What the restored values stand for takes effect too: the music and effect volumes and
    // the screen resolution, and the controls show them.
    AppSound::ApplySound();
    // The resolution is set again only if it really differs. The caption is blanked because its
    // numbers were read in Init and may no longer hold.
    if (resolutionChanged) {
        OptionUtility::SetGameResolution(backUpGameResolution);
        UIUtil::SetText(txtResolution, std::string());
    }
    ShowSettings();
}

// Brings the window to its opening state. tg_Sound is switched on with the plain setter, so its
// listeners can react, whereas ShowSettings uses the silent setters.
void OptionUI::Apply() {
    if (tg_Sound) tg_Sound->SetIsOn(true);
    ShowSettings();
    RefreshInterconnect();
}

// Copies the stored settings into the controls without notifying. With notification, merely
// showing them would write the settings again, reapply sounds and send the push agreements to
// VPSDK.
void OptionUI::ShowSettings() {
    for (const SliderControl& control : kSliders)
        if (engine::Slider* slider = (this->*control.slider).Get())
            slider->SetValueWithoutNotify(GameSetting::GetSetting_Float(control.key));
    for (const ToggleControl& control : kToggles)
        if (engine::Toggle* toggle = (this->*control.toggle).Get())
            toggle->SetIsOnWithoutNotify(GameSetting::GetSetting_Bool(control.key));
    for (const DropdownControl& control : kDropdowns) {
        engine::Dropdown* dropdown = (this->*control.dropdown).Get();
        if (!dropdown) continue;
        dropdown->SetValueWithoutNotify(GameSetting::GetSetting_Int(control.key));
        dropdown->RefreshShownValue();
    }
    if (tg_GameResolution) tg_GameResolution->SetIsOnWithoutNotify(GameSetting::GetSetting_Bool(SettingType::GameResolution));
    if (tg_PushAll) tg_PushAll->SetIsOnWithoutNotify(GameSetting::GetSetting_Bool(SettingType::PushAll));
    if (tg_PushNight) tg_PushNight->SetIsOnWithoutNotify(GameSetting::GetSetting_Bool(SettingType::PushNight));
    ShowTouchSens();
}

// Turns the stored whole number into a slider position from 0 to 1: kMinTouchSens lands on 0 and
// kMaxTouchSens on 1. OnSliderTouchSens does the reverse.
void OptionUI::ShowTouchSens() {
    int sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    // A value below 1 counts as not set: the default is stored and read back, so the slider and
    // the text show what is really kept.
    if (sens < 1) {
        GameSetting::UpdateSetting(SettingType::TouchSens, kDefaultTouchSens);
        sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    }
    // Shown without notifying: showing writes nothing.
    if (sd_TouchSens)
        sd_TouchSens->SetValueWithoutNotify(static_cast<float>(sens - kMinTouchSens) /
                                            static_cast<float>(kMaxTouchSens - kMinTouchSens));
    UIUtil::SetText(txt_TouchSens, std::to_string(sens));
}

// Maps the provider code of the account to a label; an unknown code gives an empty string, which
// RefreshInterconnect shows as empty brackets after the key.
std::string OptionUI::ProviderName(const std::string& provider) {
    if (provider == "1") return "Guest";
    if (provider == "3") return "Facebook";
    if (provider == "5") return "Google+";
    if (provider == "4") return "Google Play";
    return {};
}

// Joins the game version and the store version, choosing the latter by build. Line breaks are
// stripped to keep the result on one line: "1.2.0\n" and "35\r\n" give "1.2.0(35)".
std::string OptionUI::VersionText() {
    const AppConfigData& config = AppConfig::appConfigData();
    const std::string& store = VPSDK::isGooglePlayBuild ? config.aosVersion : config.oneVersion;
    return Without(config.gameVersion, "\n\r\t") + "(" + Without(store, "\n\r") + ")";
}

void OptionUI::RefreshInterconnect() {
    user = VPSDK::getUser();
    // Without a user the account part of the window stays as it was.
    if (!user) return;
    const std::string& provider = user->provider;
    UIUtil::SetText(txtID, "UserKey : " + OptionUtility::PublicUserKey(*user) + "(" + ProviderName(provider) + ")\n" +
                               "Ver." + VersionText());
    VPSDK::PushLog("[RefreshInterconnect] user.provider : " + provider);
    // A guest gets no logout button; for anyone else it is shown and enabled again, which undoes
    // an earlier refresh made for a guest.
    const bool guest = provider == "1";
    UIUtil::SetActive(btnLogout, !guest);
    UIUtil::SetButtonEnabled(btnLogout, !guest);

    // The strings are references into *user, so user must not be replaced while the links are in
    // use.
    struct Link {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> label;
        const std::string& email;
        const std::string& id;
    };
    const Link links[] = {{btnFacebook, txtFacebook, user->facebookEmail, user->facebookID},
                          {btnGoogle, txtGoogle, user->googlePlusEmail, user->googlePlusID}};
    for (const Link& link : links) {
        // Each button first returns to its unlinked state, so that a link shown for an earlier
        // user does not linger.
        UIUtil::SetActive(link.button, true);
        UIUtil::SetButtonEnabled(link.button, true);
        UIUtil::SetText(link.label, std::string(kLinkText));
        // The email is preferred and the id is the fallback: with no email and the id "123", the
        // label reads "123" and the button is disabled. With neither, the button stays ready for
        // linking.
        const std::string& linked = !link.email.empty() ? link.email : link.id;
        if (linked.empty()) continue;
        UIUtil::SetButtonEnabled(link.button, false);
        UIUtil::SetText(link.label, linked);
    }
}

void OptionUI::OnClickApply() {
    // Calls a copy, because the callback may clear or reopen this window and so replace
    // onClickApply while it is still running.
    const std::function<void()> action = onClickApply;
    if (action) action();
    SetActive(false);
    AppSound::PlayUISound(UIEffectSound::Ok);
}

// Hides the window without restoring anything: changes are already stored, and only Cancel takes
// them back.
void OptionUI::OnClickClose() {
    SetActive(false);
    AppSound::PlayUISound(UIEffectSound::Cancel);
}

void OptionUI::OnClickSupport() { VPSDK::ShowSupportView(); }

void OptionUI::OnClickLogViewer() {
    engine::Log::Info("OnClickLogViewer");
    VPSDK::ShowLogViewer();
}

void OptionUI::OnClickLogout() {
    const engine::Ref<OptionUI> self(this);
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [self](MsgID id) {
            // Any answer other than Ok leaves the window and the login untouched. After Ok the
            // logout goes ahead even if the window reference is empty.
            if (id != MsgID::Ok) return;
            if (self) self->SetActive(false);
            VPSDK::Logout();
        },
        std::string(kLogOutAsk));
}

// Expects a slider position, not a sensitivity. NaN must be refused before the clamp, as
// converting it to int would be undefined.
void OptionUI::OnSliderTouchSens(float value) {
    if (!std::isfinite(value)) {
        engine::Log::Error(engine::Format("[OptionUI] touch sensitivity {0} refused", value));
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    // Position 0 gives kMinTouchSens and 1 gives kMaxTouchSens; in between, the cast drops the
    // fraction, so the top value is reached only at the far end.
    const int sens = static_cast<int>(value * static_cast<float>(kMaxTouchSens - kMinTouchSens) +
                                      static_cast<float>(kMinTouchSens));
    UIUtil::SetText(txt_TouchSens, std::to_string(sens));
    GameSetting::UpdateSetting(SettingType::TouchSens, sens);
    // Called after the store so that the new sensitivity is already in the settings.
    MainUI::UpdateTouchSens();
}

// Stored at once like the table switches; BackUp holds the earlier value for Cancel.
void OptionUI::OnToggleNameCard(bool isOn) { GameSetting::UpdateSetting(SettingType::NameCard, isOn); }

void OptionUI::OnToggleRunnerEffect(bool isOn) { GameSetting::UpdateSetting(SettingType::RunnerEffect, isOn); }

void OptionUI::OnSelectPartsQuality(int value) {
    if (ValidChoice(value, "parts quality")) GameSetting::UpdateSetting(SettingType::PartsQuality, value);
}

// Leaves the work to OptionUtility and blanks the caption, whose numbers date from Init.
void OptionUI::OnToggleGameResolution(bool isOn) {
    OptionUtility::SetGameResolution(isOn);
    UIUtil::SetText(txtResolution, std::string());
}

void OptionUI::OnSelectQuality(int value) {
    // Checked before anything happens, so a refused index reaches neither the settings nor the
    // engine.
    if (!ValidChoice(value, "quality level")) return;
    GameSetting::UpdateSetting(SettingType::QualitySetting, value);
    engine::Quality::SetLevel(value, true);
    engine::Log::Info(engine::Format("SetQualityLevel - {0}", value));
}

void OptionUI::OnSelectGraphic(int value) {
    if (!ValidChoice(value, "graphics tier")) return;
    GameSetting::UpdateSetting(SettingType::GraphicSetting, value);
    engine::Graphics::SetActiveTier(value);
}

// The choice goes to VPSDK as well as to the settings, which is why ShowSettings must set this
// toggle silently.
void OptionUI::OnTogglePushAll(bool isOn) {
    VPSDK::AgreePushNotification(isOn);
    GameSetting::UpdateSetting(SettingType::PushAll, isOn);
}

void OptionUI::OnTogglePushNight(bool isOn) {
    VPSDK::AgreeNightPushNotification(isOn);
    GameSetting::UpdateSetting(SettingType::PushNight, isOn);
}

void OptionUI::OnChangeEtcTab(bool isOn) {
    engine::Log::Info(std::string("[ApplyEtc] tg_ETC is changed value : ") + (isOn ? "True" : "False"));
    // The warning appears when the tab is switched on, not off, and only for a guest. It relies on
    // the user fetched last, and a missing user means no warning.
    if (isOn && user && user->provider == "1") MessageBoxUI::Open(MsgType::Ok, std::string(kGuestWarning));
}

void OptionUI::Awake() {
    const engine::Ref<OptionUI> self(this);
    // Wraps a member function as a button action with the same test of self as elsewhere; Get()
    // supplies the raw pointer that ->* needs.
    const auto bind = [self](const engine::Ref<engine::Button>& button, void (OptionUI::*handler)()) {
        UIUtil::SetButtonAction(button, [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(btnApply, &OptionUI::OnClickApply);
    bind(btnClose, &OptionUI::OnClickClose);
    bind(btnCancel, &OptionUI::Cancel);
    bind(btnSupport, &OptionUI::OnClickSupport);
    // This slider is not in kSliders, so Init does not clear its listeners and the one added here
    // remains.
    if (sd_TouchSens)
        sd_TouchSens->onValueChanged.AddListener([self](float value) {
            if (self) self->OnSliderTouchSens(value);
        });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->OnClickClose();
        });
}

// A copy must not run the callback given to its source or show the source's account. Open and
// RefreshInterconnect fill both again.
void OptionUI::OnCloned(engine::CloneContext&) {
    onClickApply = nullptr;
    user.reset();
}
