/*
 * Fills the five tabs of the settings box from the stored settings and handles the changes made
 * there. `Open` gets the box from MainUI, then runs `Init`, which sets captions and callbacks, and
 * `Apply`, which loads the current values and shows the sound tab; `Awake` binds the tab and close
 * buttons. A widget's callback leads to a handler that typically stores the value through
 * GameSetting, applies it and then redraws the row. Because `Init` runs at each `Open`, it must
 * replace callbacks and not add to them. Callbacks that reach back into the box test their
 * captured reference first.
 */
#include "scenes/Option/OptionBoxUI.h"

#include "app/AppConfig.h"
#include "app/AppSound.h"
#include "app/GameSetting.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "model/Utility.h"
#include "net/VPSDK.h"
#include "scenes/Option/OptionUtility.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorUnitUtility.h"

#include <cmath>
#include <iterator>

using State = Vark::UI::ColorUnit::State;
using Vark::Platform::VPSDK;

namespace {

std::string Text(int stringId) { return Manage::Utility::GetString(stringId); }

// `ids[i]` goes to string slot i, so an id table must follow the order of the strings in the
// template. Slots from `count` on are left alone, which the graphics and alarm tabs use for one
// extra text.
void SetCaptions(const engine::Ref<Unit::UnitStringUI>& strings, const int* ids, int count) {
    for (int i = 0; i < count; ++i) Unit::UnitStringUI::Set(strings, i, ids[i]);
}

// The rows of the sound tab, in order, with the row index for the background.
struct SoundRow {
    // A pointer to member, not to an object, so the constant table works for whichever box applies
    // it with `uiSound.*row`.
    OptionBoxUI::SoundItemUI OptionBoxUI::SoundUI::*row;
    // Also selects the row's name in `SoundUI::kRowIDs`, so it has to stay within that table.
    int index;
    // The key of the on/off switch is not listed, because `SwitchKey` derives it from this one.
    SettingType volumeKey;
};
constexpr SoundRow kSoundRows[] = {
    {&OptionBoxUI::SoundUI::uiMaster, 0, SettingType::Volume_MASTER},
    {&OptionBoxUI::SoundUI::uiBGM, 1, SettingType::Volume_BGM},
    {&OptionBoxUI::SoundUI::uiEffect, 2, SettingType::Volume_EFFECT},
    {&OptionBoxUI::SoundUI::uiCheering, 3, SettingType::Volume_CHEERSONG},
    {&OptionBoxUI::SoundUI::uiCaster, 4, SettingType::Volume_COMMENTARY},
};

// The rows of the game option tab and their keys.
struct GameRow {
    // The position in `kGameRows` also picks the name from `GameOptionUI::kRowIDs`; reorder both
    // tables together.
    engine::Ref<OptionSelectUI> OptionBoxUI::GameOptionUI::*row;
    SettingType key;
};
constexpr GameRow kGameRows[] = {
    {&OptionBoxUI::GameOptionUI::uiAutoThrow, SettingType::PlayOptionAutoDefense},
    {&OptionBoxUI::GameOptionUI::uiAutoRun, SettingType::PlayOptionAutoRunning},
    {&OptionBoxUI::GameOptionUI::uiVibrate, SettingType::Vibrate},
};

// The link buttons by provider: the Facebook button's text, state and whether it takes taps,
// then the Google Play button's.
struct LinkLook {
    // Compared as an exact string with the user's provider.
    const char* provider;
    int facebookText;
    State facebookState;
    bool facebookEnabled;
    int googleText;
    State googleState;
    bool googleEnabled;
};
// For provider "3" the Facebook button takes taps, and a tap there asks to log out, while the
// Google Play button is disabled; "4" is the mirror case. With "1" both are disabled.
constexpr LinkLook kLinkLooks[] = {
    {"1", 909030, State::Custom1, false, 909032, State::Custom1, false},
    {"3", 909031, State::Custom0, true, 909057, State::Custom1, false},
    {"4", 909058, State::Custom1, false, 909033, State::Custom0, true},
};

void SetLinkButton(const engine::Ref<engine::Button>& button, const engine::Ref<Vark::UI::UIColorGroup>& colors,
                   int text, State state, bool enabled) {
    UIUtil::SetButtonName(button, text);
    if (colors) colors->Set(state);
    UIUtil::SetButtonEnabled(button, enabled);
}

} // namespace

// ---- volume row

SettingType OptionBoxUI::SoundItemUI::SwitchKey() const {
    // Each switch must sit exactly five values after its volume in `SettingType`. Inserting or
    // moving an enum value there would make a row read and write another setting.
    return static_cast<SettingType>(static_cast<int>(type) + 5);
}

// `type` has to be set first, since both the volume lookup and `SwitchKey` depend on it. The
// stored volume is then kept in `prevValue`, from which `Refresh` draws.
void OptionBoxUI::SoundItemUI::Apply(int index, SettingType volumeKey, const std::string& name) {
    type = volumeKey;
    prevValue = GameSetting::GetSetting_Float(type);
    const bool isOn = GameSetting::GetSetting_Bool(SwitchKey());
    if (uiSelect) uiSelect->Apply(index, name, isOn);
    Refresh(isOn);
}

// Draws the row from `prevValue` and the given switch state and stores nothing. Switching off
// changes the sprites and colour, but slider and number keep the volume.
void OptionBoxUI::SoundItemUI::Refresh(bool isOn) {
    // Shown without notifying: the slider's listener writes.
    if (slider) slider->SetValueWithoutNotify(prevValue);
    // The cast cuts off the fraction: 0.456 is shown as 45. A volume of 0.005 therefore shows 0
    // although the row counts as on.
    UIUtil::SetText(label_Value, std::to_string(static_cast<int>(prevValue * 100)));
    const engine::Ref<engine::SpriteAtlas> atlas = UIUtil::GetAtlas(kOptionAtlas);
    UIUtil::SetImage(sprite_Handle, atlas, isOn ? "OPTION_BTN_001" : "OPTION_BTN_002", false);
    UIUtil::SetImage(sprite_Fill, atlas, isOn ? "OPTION_BAR_002" : "OPTION_BAR_003", false);
    UIUtil::SetImage(sprite_Sound, atlas, isOn ? "OPTION_ICON_001" : "OPTION_ICON_002", false);
    Vark::UI::ColorUnitUtility::SetColorUnit(sprite_Sound, isOn ? State::Custom0 : State::Custom1);
    if (uiSelect) uiSelect->OnSelect(isOn);
}

// The AppSound calls take no value, so the new setting must be stored before this runs.
void OptionBoxUI::SoundItemUI::ApplySound() const {
    switch (type) {
    case SettingType::Volume_MASTER: AppSound::ApplySound(); break;
    case SettingType::Volume_BGM: AppSound::ApplyBGMVolume(); break;
    case SettingType::Volume_EFFECT: AppSound::ApplyUIVolume(); break;
    // The cheering and commentary rows have no sound call here; their values are just stored.
    default: break;
    }
}

// Flips the switch without touching the volume: a row at 0.7 that is switched off still shows 70
// and returns to that volume when switched on again.
void OptionBoxUI::SoundItemUI::OnClickAction(bool isOn) {
    GameSetting::UpdateSetting(SwitchKey(), isOn);
    ApplySound();
    Refresh(isOn);
}

void OptionBoxUI::SoundItemUI::OnValueChange(float value) {
    // Must come before the clamp: `fmax` of NaN and 0 gives 0, so a NaN would otherwise be stored
    // as a muted volume. The refresh puts the slider back to the last accepted value.
    if (!std::isfinite(value)) {
        engine::Log::Error(engine::Format("[OptionBoxUI] volume {0} refused for {1}", value, type));
        Refresh(GameSetting::GetSetting_Bool(SwitchKey()));
        return;
    }
    // Keeps the stored volume within 0 to 1; 1.3 becomes 1.
    value = std::fmin(std::fmax(value, 0.0f), 1.0f);
    prevValue = value;
    GameSetting::UpdateSetting(type, value);
    // The slider also drives the switch: dragging to 0 turns the row off, and any value above 0
    // turns a muted row on again.
    GameSetting::UpdateSetting(SwitchKey(), value > 0);
    ApplySound();
    Refresh(value > 0);
}

void OptionBoxUI::SoundUI::OnUpdatePosition(engine::Vector2 position, float rate) {
    if (!contents || !viewport) return;
    const float height = viewport->Height();
    // Positions below the viewport's top are negative, so only a target more than one viewport
    // height down scrolls the contents. Written as a negation, the test also returns on NaN.
    if (!(position.y < -height)) return;
    const engine::Vector2 at = contents->anchoredPosition();
    // With a height of 400, position.y -500, rate 1 and the contents at y 100, the new y is 100 -
    // (-500 + 400) = 200, which scrolls by the missing 100.
    contents->SetAnchoredPosition(engine::Vector2(at.x, at.y - (position.y * rate + height)));
    // Lays the contents out right away, so the new position does not wait for the next regular
    // layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contents);
    engine::Canvas::ForceUpdateCanvases();
}

// ---- graphics tab

void OptionBoxUI::GraphicUI::OnResolution(bool isOn) {
    // The switch goes to OptionUtility before the resolution is read for the label, so this order
    // has to stay.
    OptionUtility::SetGameResolution(isOn);
    const engine::Resolution shown = engine::Screen::CurrentResolution();
    UIUtil::SetText(label_Resolution, kResolutionID, shown.width, shown.height);
    if (uiResolution) uiResolution->OnSelect(isOn);
}

void OptionBoxUI::GraphicUI::OnQuality(int index) {
    // Checked before anything is stored, so a bad index changes neither setting nor the engine's
    // level.
    if (index < 0 || index >= static_cast<int>(std::size(kQualityIDs))) {
        engine::Log::Error(engine::Format("[OptionBoxUI] graphics quality {0} refused", index));
        return;
    }
    // The choice is stored in dropdown order as well, because `ApplyGraphic` feeds it straight
    // back as the selected index.
    GameSetting::UpdateSetting(SettingType::GraphicQuality, index);
    // The choices run from High to Low, the engine's levels from Low to High. The level is kept
    // as the quality setting, which every reload of the settings applies again.
    const int level = engine::Quality::High - index;
    // Index 0 stores `Quality::High`, index 1 the level one below it, and so on. Both keys must be
    // written together, or the dropdown and the applied level would disagree.
    GameSetting::UpdateSetting(SettingType::QualitySetting, level);
    engine::Quality::SetLevel(level, true);
}

// ---- account tab

void OptionBoxUI::AccountUI::Apply() {
    // The user is fetched anew each time the box is opened. Without one the version is still
    // shown, but the user key and the link buttons keep their previous look.
    user = VPSDK::getUser();
    UIUtil::SetText(label_GameVersion, kVersionID, AppConfig::appConfigData().gameVersion);
    if (!user) return;
    UIUtil::SetText(label_PID, kUserKeyID, OptionUtility::PublicUserKey(*user));
    SetLinkButtons();
}

// The first matching table row sets both buttons. A provider that is not in `kLinkLooks` leaves
// them unchanged.
void OptionBoxUI::AccountUI::SetLinkButtons() {
    if (!user) return;
    for (const LinkLook& look : kLinkLooks) {
        if (user->provider != look.provider) continue;
        SetLinkButton(button_FaceBook, colorGroup_FaceBook, look.facebookText, look.facebookState, look.facebookEnabled);
        SetLinkButton(button_GooglePlay, colorGroup_GooglePlay, look.googleText, look.googleState, look.googleEnabled);
        return;
    }
}

// The same button has two jobs: for a user already on provider "3" it asks to log out, otherwise
// it starts a login for linking. `LoginForLink` gets 0 for Facebook and 1 for Google Play.
void OptionBoxUI::AccountUI::OnClickFaceBook() {
    if (!user) return;
    if (user->provider == "3") return OnClickLogOut();
    VPSDK::LoginForLink(0, true);
}

void OptionBoxUI::AccountUI::OnClickGooglePlay() {
    if (!user) return;
    if (user->provider == "4") return OnClickLogOut();
    VPSDK::LoginForLink(1, true);
}

void OptionBoxUI::AccountUI::OnClickLogOut() {
    // The callback is copied because the answer arrives later; the lambda then needs no pointer to
    // this section, and a callback replaced meanwhile does not matter.
    const std::function<void()> logOut = onClickLogOut;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [logOut](MsgID id) {
            // Cancelling does nothing, and so does Ok when no callback was set.
            if (id == MsgID::Ok && logOut) logOut();
        },
        Text(kLogOutAskID));
}

void OptionBoxUI::AccountUI::OnClickCopy() {
    if (!user) return;
    // Builds the same key that `Apply` shows in the label. An empty key leaves the clipboard as it
    // is.
    const std::string key = OptionUtility::PublicUserKey(*user);
    if (!key.empty()) engine::Clipboard::Set(key);
}

// ---- alarm tab

void OptionBoxUI::AlramUI::OnAllPush(bool isOn) {
    // The SDK and the stored setting get the same value, and `ApplyAlram` shows the stored one at
    // the next opening. The night switch has its own key and does not follow this one.
    VPSDK::AgreePushNotification(isOn);
    GameSetting::UpdateSetting(SettingType::PushAll, isOn);
    if (uiAllPush) uiAllPush->OnSelect(isOn);
}

void OptionBoxUI::AlramUI::OnNightPush(bool isOn) {
    VPSDK::AgreeNightPushNotification(isOn);
    GameSetting::UpdateSetting(SettingType::PushNight, isOn);
    if (uiNightPush) uiNightPush->OnSelect(isOn);
}

void OptionBoxUI::AlramUI::OnAllGame(bool isOn) {
    if (uiAllGame) uiAllGame->OnSelect(isOn);
    // Works in one direction: switching on also switches on the three rows below, while switching
    // off leaves them as they are.
    if (!isOn) return;
    for (const engine::Ref<OptionSelectUI>& row : {uiAuction, uiChampionship, uiToday})
        if (row) row->OnSelect(true);
}

// ---- box

engine::Ref<OptionBoxUI> OptionBoxUI::Open(int rescTID) {
    // Callers must expect an empty reference, since a box that cannot be opened is logged and not
    // returned.
    engine::Ref<OptionBoxUI> box = MainUI::ActiveUI<OptionBoxUI>(UI::OptionBoxUI, UIResc(rescTID), kDepth, true, false);
    if (!box) {
        engine::Log::Error(engine::Format("[OptionBoxUI] the settings box of UI asset {0} could not be opened", rescTID));
        return {};
    }
    // Runs before `Apply`, so the dropdown has its options by the time a stored choice is selected
    // in it.
    box->Init();
    box->Apply();
    return box;
}

bool OptionBoxUI::IsActive() {
    const engine::Ref<OptionBoxUI> box = MainUI::GetUI<OptionBoxUI>(UI::OptionBoxUI);
    // A box that was not found counts as closed.
    return box && box->isActive();
}

void OptionBoxUI::Close() {
    if (const engine::Ref<OptionBoxUI> box = MainUI::GetUI<OptionBoxUI>(UI::OptionBoxUI)) box->SetActive(false);
}

void OptionBoxUI::Init() {
    UIBase::Init();
    InitSound();
    InitGraphic();
    InitGameOption();
    InitAccount();
    InitAlram();
    const engine::Ref<OptionBoxUI> self(this);
    // The account section reaches its box through this callback, which is called once the log-out
    // question is confirmed.
    uiAccount.onClickLogOut = [self] {
        if (self) self->OnClickLogOut();
    };
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    SetCaptions(stringUIs, kTabIDs, static_cast<int>(std::size(kTabIDs)));
}

void OptionBoxUI::InitSound() {
    SetCaptions(uiSound.stringUIs, SoundUI::kCaptionIDs, static_cast<int>(std::size(SoundUI::kCaptionIDs)));
    const engine::Ref<OptionBoxUI> self(this);
    for (const SoundRow& row : kSoundRows) {
        SoundItemUI& item = uiSound.*(row.row);
        // The lambdas capture the member pointer and find the row again through `self`, so they
        // hold no direct reference to `item`.
        SoundItemUI SoundUI::*member = row.row;
        if (item.uiSelect)
            item.uiSelect->onClickItem = [self, member](bool isOn) {
                if (self) (self->uiSound.*member).OnClickAction(isOn);
            };
        if (item.slider) {
            // `Init` runs again at each `Open`; without this a second opening would make one drag
            // store and apply the volume twice. `onClickItem` is assigned and so replaces itself.
            item.slider->onValueChanged.RemoveAllListeners();
            item.slider->onValueChanged.AddListener([self, member](float value) {
                if (self) (self->uiSound.*member).OnValueChange(value);
            });
        }
    }
    for (const engine::Ref<OptionCommentaryUI>& block : {uiSound.uiAction, uiSound.uiHighlight}) {
        if (!block) continue;
        block->Init();
        // Both commentary blocks report to the same handler, as they scroll the shared contents of
        // the sound tab.
        block->onUpdateScroll = [self](engine::Vector2 position, float rate) {
            if (self) self->uiSound.OnUpdatePosition(position, rate);
        };
    }
}

void OptionBoxUI::InitGraphic() {
    GraphicUI& tab = uiGraphic;
    SetCaptions(tab.stringUIs, GraphicUI::kCaptionIDs, static_cast<int>(std::size(GraphicUI::kCaptionIDs)));
    // The number of captions is the index of the slot right after them: with three captions in
    // slots 0 to 2, this text goes to slot 3.
    Unit::UnitStringUI::Set(tab.stringUIs, static_cast<int>(std::size(GraphicUI::kCaptionIDs)), std::string(kNotYet));
    const engine::Ref<OptionBoxUI> self(this);
    if (tab.uiResolution)
        tab.uiResolution->onClickItem = [self](bool isOn) {
            if (self) self->uiGraphic.OnResolution(isOn);
        };
    if (engine::Dropdown* dropdown = tab.dropdowm_GraphicQuality.Get()) {
        // The old options are removed first, since adding appends. Option i must be
        // `kQualityIDs[i]`, because `OnQuality` receives that index.
        dropdown->ClearOptions();
        std::vector<std::string> options;
        for (int id : GraphicUI::kQualityIDs) options.push_back(Text(id));
        dropdown->AddOptions(options);
        dropdown->onValueChanged.RemoveAllListeners();
        dropdown->onValueChanged.AddListener([self](int index) {
            if (self) self->uiGraphic.OnQuality(index);
        });
    }
}

void OptionBoxUI::InitGameOption() {
    SetCaptions(uiGameOption.stringUIs, GameOptionUI::kCaptionIDs,
                static_cast<int>(std::size(GameOptionUI::kCaptionIDs)));
    const engine::Ref<OptionBoxUI> self(this);
    for (const GameRow& row : kGameRows) {
        const engine::Ref<OptionSelectUI>& item = uiGameOption.*(row.row);
        if (!item) continue;
        const SettingType key = row.key;
        const engine::Ref<OptionSelectUI> target = item;
        // Key and row are captured by value, so the callback stores under its own key and redraws
        // its own row without going through the box.
        item->onClickItem = [key, target](bool isOn) {
            GameSetting::UpdateSetting(key, isOn);
            if (target) target->OnSelect(isOn);
        };
    }
}

void OptionBoxUI::InitAccount() {
    AccountUI& tab = uiAccount;
    SetCaptions(tab.stringUIs, AccountUI::kCaptionIDs, static_cast<int>(std::size(AccountUI::kCaptionIDs)));
    const engine::Ref<OptionBoxUI> self(this);
    for (size_t i = 0; i < tab.buttons.size(); ++i) {
        // The copy button is recognised by its position in `buttons`, so reordering that list
        // moves the action to another button. The remaining ones open a notice.
        if (static_cast<int>(i) == AccountUI::kCopyButton) {
            UIUtil::SetButtonAction(tab.buttons[i], [self] {
                if (self) self->uiAccount.OnClickCopy();
            });
            continue;
        }
        UIUtil::SetButtonAction(tab.buttons[i], [] { MessageBoxUI::Open(MsgType::Ok, std::string(kPreparing)); });
    }
    UIUtil::SetButtonAction(tab.button_LogOut, [self] {
        if (self) self->uiAccount.OnClickLogOut();
    });
    UIUtil::SetButtonAction(tab.button_FaceBook, [self] {
        if (self) self->uiAccount.OnClickFaceBook();
    });
    UIUtil::SetButtonAction(tab.button_GooglePlay, [self] {
        if (self) self->uiAccount.OnClickGooglePlay();
    });
}

void OptionBoxUI::InitAlram() {
    AlramUI& tab = uiAlram;
    SetCaptions(tab.stringUIs, AlramUI::kCaptionIDs, static_cast<int>(std::size(AlramUI::kCaptionIDs)));
    Unit::UnitStringUI::Set(tab.stringUIs, static_cast<int>(std::size(AlramUI::kCaptionIDs)), std::string(kNotYet));
    const engine::Ref<OptionBoxUI> self(this);
    if (tab.uiAllPush)
        tab.uiAllPush->onClickItem = [self](bool isOn) {
            if (self) self->uiAlram.OnAllPush(isOn);
        };
    if (tab.uiNightPush)
        tab.uiNightPush->onClickItem = [self](bool isOn) {
            if (self) self->uiAlram.OnNightPush(isOn);
        };
    if (tab.uiAllGame)
        tab.uiAllGame->onClickItem = [self](bool isOn) {
            if (self) self->uiAlram.OnAllGame(isOn);
        };
    // These three rows just show the tapped state; unlike the push rows, their callbacks write no
    // setting.
    for (const engine::Ref<OptionSelectUI>& row : {tab.uiAuction, tab.uiChampionship, tab.uiToday}) {
        if (!row) continue;
        const engine::Ref<OptionSelectUI> target = row;
        row->onClickItem = [target](bool isOn) {
            if (target) target->OnSelect(isOn);
        };
    }
}

void OptionBoxUI::Clear() { UIBase::Clear(); }

bool OptionBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void OptionBoxUI::Apply() {
    ApplySound();
    ApplyGraphic();
    ApplyGameOption();
    uiAccount.Apply();
    ApplyAlram();
    // Each opening starts on the sound tab, whichever tab was shown last. This also hides the
    // other sections and plays the menu sound.
    OnClickTab(Tab::Sound);
}

void OptionBoxUI::ApplySound() {
    for (const SoundRow& row : kSoundRows)
        (uiSound.*(row.row)).Apply(row.index, row.volumeKey, Text(SoundUI::kRowIDs[row.index]));
    // The flag is what tells the two otherwise equal blocks apart: true for action, false for
    // highlight.
    if (uiSound.uiAction) uiSound.uiAction->Apply(true);
    if (uiSound.uiHighlight) uiSound.uiHighlight->Apply(false);
}

void OptionBoxUI::ApplyGraphic() {
    GraphicUI& tab = uiGraphic;
    UIUtil::SetText(tab.label_Resolution, GraphicUI::kResolutionID, engine::Screen::Width(), engine::Screen::Height());
    // These rows pass -1 where the sound rows pass their row index.
    if (tab.uiResolution)
        tab.uiResolution->Apply(-1, Text(GraphicUI::kGameResolutionID),
                                GameSetting::GetSetting_Bool(SettingType::GameResolution));
    UIUtil::SetActive(tab.uiFPS, false);
    UIUtil::SetActive(tab.uiBloom, false);
    if (engine::Dropdown* dropdown = tab.dropdowm_GraphicQuality.Get()) {
        // Set without notifying, so that opening the box does not run `OnQuality` and store the
        // setting again. The shown text is then refreshed explicitly.
        dropdown->SetValueWithoutNotify(GameSetting::GetSetting_Quality(SettingType::GraphicQuality));
        dropdown->RefreshShownValue();
    }
}

void OptionBoxUI::ApplyGameOption() {
    // One index serves both `kGameRows` and `kRowIDs`, so `kRowIDs` needs at least as many
    // entries.
    for (size_t i = 0; i < std::size(kGameRows); ++i) {
        const engine::Ref<OptionSelectUI>& item = uiGameOption.*(kGameRows[i].row);
        if (item) item->Apply(-1, Text(GameOptionUI::kRowIDs[i]), GameSetting::GetSetting_Bool(kGameRows[i].key));
    }
}

void OptionBoxUI::ApplyAlram() {
    AlramUI& tab = uiAlram;
    struct Row {
        engine::Ref<OptionSelectUI> row;
        int index;
        bool isOn;
    };
    // The position here picks the name from `kRowIDs`, while `index` counts within a block and
    // restarts at `uiAllGame`: `uiAuction` takes name 3 but has index 1.
    const Row rows[] = {
        {tab.uiAllPush, 0, GameSetting::GetSetting_Bool(SettingType::PushAll)},
        {tab.uiNightPush, 1, GameSetting::GetSetting_Bool(SettingType::PushNight)},
        {tab.uiAllGame, 0, false},
        {tab.uiAuction, 1, false},
        {tab.uiChampionship, 2, false},
        {tab.uiToday, 3, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].row) rows[i].row->Apply(rows[i].index, Text(AlramUI::kRowIDs[i]), rows[i].isOn);
}

void OptionBoxUI::OnClickTab(Tab tab) {
    curTab = tab;
    // Indexed by the value of `Tab`, so the order must match that enum, and `label_Tabs` must
    // follow it too.
    const engine::Ref<engine::Object> sections[] = {uiSound.go_This, uiGraphic.go_This, uiGameOption.go_This,
                                                    uiAccount.go_This, uiAlram.go_This};
    // Hiding all sections first means the previous tab need not be known.
    for (const engine::Ref<engine::Object>& section : sections) UIUtil::SetActive(section, false);
    UIUtil::SetActive(sections[static_cast<int>(tab)], true);
    for (size_t i = 0; i < label_Tabs.size(); ++i)
        Vark::UI::ColorUnitUtility::SetColorUnit(label_Tabs[i],
                                                 static_cast<int>(i) == static_cast<int>(tab) ? State::Custom1
                                                                                               : State::Custom0);
    AppSound::PlayUISound(UIEffectSound::MenuSelect);
}

void OptionBoxUI::OnClickClose() { SetActive(false); }

void OptionBoxUI::OnClickLogOut() {
    // Reached after the confirmation in the account section, not directly from the button; the box
    // is hidden before the logout starts.
    SetActive(false);
    VPSDK::Logout();
}

void OptionBoxUI::Awake() {
    const engine::Ref<OptionBoxUI> self(this);
    // In the order of `button_Tabs`: button i gets handler i. The loop stops at the shorter list,
    // so a surplus button stays unbound.
    void (OptionBoxUI::*handlers[])() = {&OptionBoxUI::OnClickSound, &OptionBoxUI::OnClickGraphic,
                                         &OptionBoxUI::OnClickGameOption, &OptionBoxUI::OnClickAccount,
                                         &OptionBoxUI::OnClickAlram};
    for (size_t i = 0; i < button_Tabs.size() && i < std::size(handlers); ++i) {
        const auto handler = handlers[i];
        UIUtil::SetButtonAction(button_Tabs[i], [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    }
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->OnClickClose();
        });
}

// The copied callback would still refer to the source box, and `user` to its account data. Both
// are dropped; `Init` and `Apply` set them again when the clone is opened.
void OptionBoxUI::OnCloned(engine::CloneContext&) {
    uiAccount.onClickLogOut = nullptr;
    uiAccount.user.reset();
}
