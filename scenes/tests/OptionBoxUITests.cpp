// The settings box of a match: the volume rows (a slider at 0 switches its row off, the music
// comes back at its group's percentage), the tabs, the account tab by provider with the copied
// user key, the alarm rows, the commentary blocks, and how the box opens (from the pause popup,
// not without its template) and closes.
#include "app/AppMaster.h"
#include "app/AppSound.h"
#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "gameplay/screens/MatchMessageUI.h"
#include "scenes/tests/OptionFixture.h"
#include "tables/SoundGroupTBL.h"
#include "ui/ColorRegister.h"
#include "ui/MessageBoxUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using option_test::kPlugin;
using option_test::OptionFixture;

// The template's colours: on yellow (6), off gray (8); a chosen tab yellow, another light gray (9).
constexpr int kOnColor = 6;
constexpr int kOffColor = 8;
constexpr int kOtherTabColor = 9;

// The helpers read what the player would see (colours, sprite names, message text) and what the
// platform plugin was asked to do. The stored side comes from the fixture's Stored, so a test can
// compare a row's look with its key after one action.
class OptionBoxUITest : public OptionFixture {
protected:
    // Goes through the button's own click event, so the wiring made by the box is tested together
    // with the handler. The row and its button must exist; nothing here checks for null.
    static void Tap(const engine::Ref<OptionSelectUI>& row) { row->button_Item->onClick.Invoke(); }
    // The colour of the register's id, whatever the alpha.
    static bool Colored(const engine::Ref<engine::Graphic>& graphic, int colorId) {
        // A missing graphic counts as not coloured, so the expectation fails with its message
        // instead of stopping the run on a null reference.
        if (!graphic) return false;
        const engine::Color want = ColorRegister::GetColor(colorId);
        // The comparison is exact because the register's colour itself is expected; a blend or a
        // tint close to it does not pass.
        return graphic->color.r == want.r && graphic->color.g == want.g && graphic->color.b == want.b;
    }
    static std::string SpriteName(const engine::Ref<Vark::UI::UISprite>& image) {
        // An image without a sprite gives an empty name, which differs from every sprite name the
        // tests expect.
        return image && image->sprite ? image->sprite->Name() : std::string();
    }
    static bool BoxShows(const std::string& text) {
        // The box must be active as well as hold the text, so a message left over from an earlier
        // step cannot satisfy the check.
        return MessageBoxUI::main && MessageBoxUI::main->isActive() && MessageBoxUI::main->txtMessage->text == text;
    }
    static int Calls(const char* method) { return engine::JavaFake::CallCount(kPlugin, method); }
    // The table holds whole percentages and the sound managers work with factors: an entry of 80
    // becomes 0.8.
    static float Group(SoundGroupType group) { return static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f; }
};

TEST_F(OptionBoxUITest, ASliderAtZeroSwitchesItsRowOffAndAboveZeroOn) {
    engine::Ref<OptionBoxUI> box = OpenBox();
    ASSERT_TRUE(box);
    using Row = OptionBoxUI::SoundItemUI OptionBoxUI::SoundUI::*;
    // A case names its row by a pointer to member, so one loop body serves all five rows. Volume
    // and switch are two separate keys, which is why each step below checks both.
    struct Case {
        Row row;
        SettingType volume;
        SettingType onOff;
    };
    const Case cases[] = {
        {&OptionBoxUI::SoundUI::uiMaster, SettingType::Volume_MASTER, SettingType::Play_MASTER},
        {&OptionBoxUI::SoundUI::uiBGM, SettingType::Volume_BGM, SettingType::Play_BGM},
        {&OptionBoxUI::SoundUI::uiEffect, SettingType::Volume_EFFECT, SettingType::Play_EFFECT},
        {&OptionBoxUI::SoundUI::uiCheering, SettingType::Volume_CHEERSONG, SettingType::Play_CHEERSONG},
        {&OptionBoxUI::SoundUI::uiCaster, SettingType::Volume_COMMENTARY, SettingType::Play_COMMENTARY},
    };
    for (const Case& c : cases) {
        // The member pointer is applied to the open box, so the reference is good only while that
        // box lives; the box is removed after the loop, not inside it.
        OptionBoxUI::SoundItemUI& row = box->uiSound.*c.row;
        const std::string name = engine::EnumName(c.volume);
        // Moving the slider runs its change handler. At 0 that handler writes two keys, the volume
        // and the switch, and the row takes its off look in all parts: label, switch colour,
        // handle, fill and icon.
        row.slider->SetValue(0);
        EXPECT_EQ(Stored(c.volume), 0) << name;
        EXPECT_EQ(Stored(c.onOff), 0) << name;
        EXPECT_EQ(row.label_Value->text, "0") << name;
        EXPECT_FALSE(row.uiSelect->isOn) << name;
        EXPECT_TRUE(Colored(row.uiSelect->sprite_Select, kOffColor)) << name;
        EXPECT_EQ(SpriteName(row.sprite_Handle), "OPTION_BTN_002") << name;
        EXPECT_EQ(SpriteName(row.sprite_Fill), "OPTION_BAR_003") << name;
        EXPECT_EQ(SpriteName(row.sprite_Sound), "OPTION_ICON_002") << name;

        // No tap is needed to come back: a value above 0 switches the row on by itself. The label
        // shows a whole percentage, so 0.5 reads "50".
        row.slider->SetValue(0.5f);
        EXPECT_NEAR(Stored(c.volume), 0.5, 1e-6) << name;
        EXPECT_EQ(Stored(c.onOff), 1) << name;
        EXPECT_EQ(row.label_Value->text, "50") << name;
        EXPECT_TRUE(row.uiSelect->isOn) << name;
        EXPECT_TRUE(Colored(row.uiSelect->sprite_Select, kOnColor)) << name;
        EXPECT_EQ(SpriteName(row.sprite_Handle), "OPTION_BTN_001") << name;
        EXPECT_EQ(SpriteName(row.sprite_Fill), "OPTION_BAR_002") << name;
        EXPECT_EQ(SpriteName(row.sprite_Sound), "OPTION_ICON_001") << name;

        // The switch alone keeps the volume.
        Tap(row.uiSelect);
        // Only the switch key goes to 0. The stored volume and the slider's position stay at 0.5,
        // so the off look here comes from the switch and not from the volume, unlike the step at 0
        // above.
        EXPECT_EQ(Stored(c.onOff), 0) << name;
        EXPECT_NEAR(Stored(c.volume), 0.5, 1e-6) << name;
        EXPECT_FLOAT_EQ(row.slider->value(), 0.5f) << name;
        EXPECT_EQ(SpriteName(row.sprite_Handle), "OPTION_BTN_002") << name;
    }
    // A new box shows a row's volume with its switch off (showing the volume does not switch
    // it on).
    MainUI::RemoveUI(UI::OptionBoxUI);
    // The frame lets the removal finish before the next open, so the box checked below is built
    // anew and does not carry over the old rows.
    engine::Engine::Frame();
    box = OpenBox();
    // The loop left the music at volume 0.5 with its switch off. If filling the slider ran the
    // same path as a player's move, 0.5 would count as above zero and switch the row on, both on
    // screen and in the store.
    EXPECT_FLOAT_EQ(box->uiSound.uiBGM.slider->value(), 0.5f);
    EXPECT_FALSE(box->uiSound.uiBGM.uiSelect->isOn);
    EXPECT_EQ(Stored(SettingType::Play_BGM), 0);
}

TEST_F(OptionBoxUITest, TheMusicAndEffectRowsApplyTheirVolumeAtOnce) {
    engine::Ref<OptionBoxUI> box = OpenBox();
    OptionBoxUI::SoundUI& sound = box->uiSound;
    sound.uiBGM.slider->SetValue(0.5f);
    // The manager holds the volume that is really played: the slider's value times the group's
    // factor. With a group entry of 80, a slider at 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(AppSound::uiBGMMgr.volume, 0.5f * Group(SoundGroupType::BGM));
    Tap(sound.uiBGM.uiSelect);
    // Switching off gives exactly 0 at the manager, while the stored 0.5 is kept; the next tap
    // depends on it.
    EXPECT_EQ(AppSound::uiBGMMgr.volume, 0.0f);
    // Back on, the music plays at its volume times the group's percentage.
    Tap(sound.uiBGM.uiSelect);
    EXPECT_FLOAT_EQ(AppSound::uiBGMMgr.volume, 0.5f * Group(SoundGroupType::BGM));

    sound.uiEffect.slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(AppSound::uiSoundMgr.volume, 0.25f * Group(SoundGroupType::Effect));
    Tap(sound.uiEffect.uiSelect);
    EXPECT_EQ(AppSound::uiSoundMgr.volume, 0.0f);

    // The master row applies both; cheering and commentary leave them.
    GameSetting::UpdateSetting(SettingType::Play_EFFECT, true);
    // These two writes go to the settings alone and leave the sound managers as they were. The tap
    // on the master row is what brings the new values to them.
    GameSetting::UpdateSetting(SettingType::Volume_BGM, 1.0f);
    Tap(sound.uiMaster.uiSelect);
    // The expected volumes hold the row's own volume and its group's factor, with no factor for
    // the master: 1.0 for the music and the 0.25 set earlier for the effects.
    EXPECT_FLOAT_EQ(AppSound::uiBGMMgr.volume, Group(SoundGroupType::BGM));
    EXPECT_FLOAT_EQ(AppSound::uiSoundMgr.volume, 0.25f * Group(SoundGroupType::Effect));
    // The 0.1 is a marker in the store that the music manager has not taken over yet. If the
    // cheering or commentary slider applied the music again, the volume would drop to a tenth of
    // the group's factor and the last check would notice.
    GameSetting::UpdateSetting(SettingType::Volume_BGM, 0.1f);
    sound.uiCheering.slider->SetValue(0.3f);
    sound.uiCaster.slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(AppSound::uiBGMMgr.volume, Group(SoundGroupType::BGM));
}

TEST_F(OptionBoxUITest, EachTabShowsItsSectionAndTheBoxOpensOnTheSoundTab) {
    engine::Ref<OptionBoxUI> box = OpenBox();
    // The order here is the order of the tabs. The same index picks the section, the button, the
    // label and the caption, so a new tab has to take the same place in all of them.
    const engine::Ref<engine::Object> sections[] = {box->uiSound.go_This, box->uiGraphic.go_This,
                                                    box->uiGameOption.go_This, box->uiAccount.go_This,
                                                    box->uiAlram.go_This};
    const char* captions[] = {"Sound", "Graphics", "Game options", "Account", "Alarms"};
    // The tabs are clicked from last to first because the box opens on tab 0: in this order every
    // click really changes the tab, and the loop ends on the sound tab again.
    for (int tab = 4; tab >= 0; --tab) {
        // The count is taken before the click and must be one higher after it, so a click that
        // plays the sound twice fails as well as a silent one.
        const int sounds = UIPlays(UIEffectSound::MenuSelect);
        box->button_Tabs[static_cast<size_t>(tab)]->onClick.Invoke();
        EXPECT_EQ(UIPlays(UIEffectSound::MenuSelect), sounds + 1) << tab;
        for (int i = 0; i < 5; ++i) {
            // All five sections are checked after each click, not only the chosen one. With tab 3,
            // section 3 must be active and 0, 1, 2 and 4 inactive.
            EXPECT_EQ(sections[i]->ActiveSelf(), i == tab) << tab << " " << i;
            EXPECT_TRUE(Colored(box->label_Tabs[static_cast<size_t>(i)], i == tab ? kOnColor : kOtherTabColor))
                << tab << " " << i;
            EXPECT_EQ(box->label_Tabs[static_cast<size_t>(i)]->text, captions[i]);
        }
    }
    box->OnClickTab(OptionBoxUI::Tab::Alram);
    // The box is opened again without being removed, right after the alarm tab was chosen. It must
    // go back to the sound tab instead of keeping the last choice.
    box = OpenBox();
    EXPECT_EQ(box->curTab, OptionBoxUI::Tab::Sound);
    EXPECT_TRUE(box->uiSound.go_This->ActiveSelf());
    EXPECT_FALSE(box->uiAlram.go_This->ActiveSelf());
    // Features not offered yet say so; the FPS and bloom rows are hidden.
    EXPECT_EQ(box->uiGraphic.stringUIs->mStrings[2].txtStrings->text, OptionBoxUI::kNotYet);
    EXPECT_EQ(box->uiAlram.stringUIs->mStrings[4].txtStrings->text, OptionBoxUI::kNotYet);
    // The rows are still part of the box and can be reached through their references; only their
    // objects are inactive.
    EXPECT_FALSE(box->uiGraphic.uiFPS->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->uiGraphic.uiBloom->gameObject()->ActiveSelf());
}

TEST_F(OptionBoxUITest, TheAccountTabFollowsTheProvider) {
    struct Case {
        const char* provider;
        const char* facebook;
        int facebookColor;
        bool facebookEnabled;
        const char* google;
        int googleColor;
        bool googleEnabled;
    };
    // Provider 1 is signed in through neither platform, so both buttons offer a link but are
    // disabled. With 3 or 4 the platform in use has the only enabled button, and the other says it
    // is not available.
    const Case cases[] = {
        {"1", "Link Facebook", kOffColor, false, "Link Google Play", kOffColor, false},
        {"3", "Signed in with Facebook", kOnColor, true, "Google Play not available", kOffColor, false},
        {"4", "Facebook not available", kOffColor, false, "Signed in with Google Play", kOnColor, true},
    };
    for (const Case& c : cases) {
        // The record has to be set before the box opens, since opening is what fills the account
        // section from it.
        SetUser(c.provider);
        engine::Ref<OptionBoxUI> box = OpenBox();
        OptionBoxUI::AccountUI& account = box->uiAccount;
        // The key shown is the record's platformUID, not its "id", which is 7 in the fixture's
        // record.
        EXPECT_EQ(account.label_PID->text, "User key : public-uid-7") << c.provider;
        EXPECT_EQ(account.label_GameVersion->text, "Version 1.0.0") << c.provider;
        EXPECT_EQ(account.button_FaceBook->GetComponentInChildren<engine::Text>(true)->text, c.facebook) << c.provider;
        EXPECT_TRUE(Colored(account.button_FaceBook->GetComponent<engine::Image>(), c.facebookColor)) << c.provider;
        EXPECT_EQ(account.button_FaceBook->interactable, c.facebookEnabled) << c.provider;
        EXPECT_EQ(account.button_GooglePlay->GetComponentInChildren<engine::Text>(true)->text, c.google) << c.provider;
        EXPECT_TRUE(Colored(account.button_GooglePlay->GetComponent<engine::Image>(), c.googleColor)) << c.provider;
        EXPECT_EQ(account.button_GooglePlay->interactable, c.googleEnabled) << c.provider;
    }
    // Another provider leaves the buttons as they were.
    SetUser("5");
    // The expected caption is what the last case, provider 4, left on the button. Reordering the
    // cases above changes what has to be expected here.
    engine::Ref<OptionBoxUI> box = OpenBox();
    EXPECT_EQ(box->uiAccount.button_GooglePlay->GetComponentInChildren<engine::Text>(true)->text,
              "Signed in with Google Play");

    // Signed in through a platform, its button asks to log out; the other links.
    SetUser("3");
    box = OpenBox();
    box->uiAccount.OnClickGooglePlay();
    // The handler was called directly because provider 3 leaves the Google Play button disabled.
    // The count is asserted first, since the next line reads the first call.
    ASSERT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaLoginForLink").size(), 1u);
    EXPECT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaLoginForLink")[0].ArgsText(), "1, true");
    box->uiAccount.button_FaceBook->onClick.Invoke();
    ASSERT_TRUE(BoxShows("Log out of this account?"));
    // Cancelling must leave the box open and log nobody out. The single javaLogout counted further
    // down also proves this, as it belongs to the later OnOk.
    MessageBoxUI::main->OnCancel();
    EXPECT_TRUE(box->isActive());
    box->uiAccount.button_LogOut->onClick.Invoke();
    ASSERT_TRUE(BoxShows("Log out of this account?"));
    // Agreeing does two things, both checked below: the settings box closes and the platform is
    // told to log out once.
    MessageBoxUI::main->OnOk();
    EXPECT_FALSE(OptionBoxUI::IsActive());
    EXPECT_EQ(Calls("javaLogout"), 1);

    // Without a user record the rows stay and the link buttons do nothing.
    userJson.clear();
    // An old box would keep the captions and key of the earlier record, as the step with provider
    // 5 shows, so this step needs a new one.
    MainUI::RemoveUI(UI::OptionBoxUI);
    engine::Engine::Frame();
    box = OpenBox();
    // Without a record the whole line is empty, prefix included. A record whose id is held back
    // keeps the prefix instead, as the copy test below expects.
    EXPECT_EQ(box->uiAccount.label_PID->text, "");
    box->uiAccount.button_FaceBook->onClick.Invoke();
    box->uiAccount.button_GooglePlay->onClick.Invoke();
    // The one call counted is the link made earlier with provider 3; the two clicks just above
    // added none.
    EXPECT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaLoginForLink").size(), 1u);
    EXPECT_FALSE(MessageBoxUI::main->isActive());
}

TEST_F(OptionBoxUITest, TheCopiedUserKeyIsThePublicIdNeverASecret) {
    SetUser("3");
    engine::Ref<OptionBoxUI> box = OpenBox();
    // Each message is dismissed before the next click, so every button has to bring up the text
    // itself and cannot pass on the previous one's message.
    for (int i = 0; i < 4; ++i) {
        box->uiAccount.buttons[static_cast<size_t>(i)]->onClick.Invoke();
        EXPECT_TRUE(BoxShows(OptionBoxUI::kPreparing)) << i;
        MessageBoxUI::main->OnOk();
    }
    box->uiAccount.buttons[OptionBoxUI::AccountUI::kCopyButton]->onClick.Invoke();
    // The clipboard gets the bare id, without the "User key : " the label puts in front.
    EXPECT_EQ(engine::Clipboard::Get(), "public-uid-7");

    // A record that carries the device id or a token there is not shown nor copied.
    const std::string secrets[] = {engine::Device::DeviceId(), GameGlobal::GetDeviceID(), "acc-secret", "game-secret",
                                   "x-" + engine::Device::DeviceId()};
    // The two token texts are the record's own accessTokenPlatform and gameToken. The last entry
    // only contains the device id behind "x-", so the check has to look inside the text and not
    // just compare it whole.
    for (const std::string& secret : secrets) {
        // A known text on the clipboard makes any copy visible, even a copy of an empty string.
        engine::Clipboard::Set("before");
        engine::Log::Clear();
        // The record is rebuilt in each round because the previous one replaced "public-uid-7".
        // Without that, find would return npos and replace would throw.
        SetUser("3");
        // 12 is the length of "public-uid-7", so exactly the id is swapped and the JSON around it
        // stays whole.
        userJson.replace(userJson.find("public-uid-7"), 12, secret);
        box = OpenBox();
        EXPECT_EQ(box->uiAccount.label_PID->text, "User key : ") << secret;
        box->uiAccount.buttons[OptionBoxUI::AccountUI::kCopyButton]->onClick.Invoke();
        EXPECT_EQ(engine::Clipboard::Get(), "before") << secret;
        EXPECT_TRUE(LogContains("[OptionUtility] the platform user id is not shown")) << secret;
        // The other settings panel shows the same record. An opening bracket right after its label
        // means that nothing was put in the key's place there either.
        EXPECT_NE(OpenWindow()->txtID->text.value().find("UserKey : ("), std::string::npos) << secret;
    }
}

TEST_F(OptionBoxUITest, TheAlarmRowsAgreeToPushesAndTheGameRowsOnlyShow) {
    engine::Ref<OptionBoxUI> box = OpenBox();
    OptionBoxUI::AlramUI& alarms = box->uiAlram;
    EXPECT_TRUE(alarms.uiAllPush->isOn);
    EXPECT_FALSE(alarms.uiNightPush->isOn);
    Tap(alarms.uiAllPush);
    ASSERT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaAgreePushNotification").size(), 1u);
    // The platform receives the new state, not the old one: the row was on, so the tap sends
    // false.
    EXPECT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaAgreePushNotification")[0].ArgsText(), "false");
    EXPECT_EQ(Stored(SettingType::PushAll), 0);
    EXPECT_FALSE(alarms.uiAllPush->isOn);
    // The night row writes what it shows and tells the platform.
    Tap(alarms.uiNightPush);
    // The night row has a platform call of its own. General pushes are off at this point and the
    // night row can still be switched on, so neither row holds the other back.
    ASSERT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaAgreeNightPushNotification").size(), 1u);
    EXPECT_EQ(engine::JavaFake::CallsTo(kPlugin, "javaAgreeNightPushNotification")[0].ArgsText(), "true");
    EXPECT_EQ(Stored(SettingType::PushNight), 1);
    EXPECT_TRUE(Colored(alarms.uiNightPush->sprite_Select, kOnColor));

    // The whole store is kept for comparison, so that a write to any key by the four game rows
    // shows, not just a write to an expected one.
    const auto before = engine::Prefs::Snapshot();
    Tap(alarms.uiAuction);
    EXPECT_TRUE(alarms.uiAuction->isOn);
    Tap(alarms.uiAuction);
    // The row for all games switches the other three on with it. The auction row was tapped on and
    // off before, so it starts off here and really has to follow.
    Tap(alarms.uiAllGame);
    for (const engine::Ref<OptionSelectUI>& row : {alarms.uiAllGame, alarms.uiAuction, alarms.uiChampionship, alarms.uiToday})
        EXPECT_TRUE(row->isOn);
    Tap(alarms.uiAllGame);
    // Switching it off works on this row alone; the others stay as they are.
    EXPECT_FALSE(alarms.uiAllGame->isOn);
    EXPECT_TRUE(alarms.uiToday->isOn);
    EXPECT_EQ(engine::Prefs::Snapshot(), before);
    box = OpenBox();
    // With nothing stored for them, the four rows are off again on the next opening, while the
    // night row comes back on from its key.
    for (const engine::Ref<OptionSelectUI>& row :
         {box->uiAlram.uiAllGame, box->uiAlram.uiAuction, box->uiAlram.uiChampionship, box->uiAlram.uiToday})
        EXPECT_FALSE(row->isOn);
    EXPECT_TRUE(box->uiAlram.uiNightPush->isOn);
}

TEST_F(OptionBoxUITest, TheCommentaryBlocksStartClosedAndAreRebuiltNotDoubled) {
    engine::Ref<OptionBoxUI> box;
    // Each round ends with the action block opened, so the next opening has to close it again.
    // Three rounds also show whether entries pile up: an opening that added instead of rebuilding
    // would find 2 children the second time.
    for (int opening = 0; opening < 3; ++opening) {
        box = OpenBox();
        for (const engine::Ref<OptionCommentaryUI>& block : {box->uiSound.uiAction, box->uiSound.uiHighlight}) {
            EXPECT_FALSE(block->isOpen);
            EXPECT_EQ(block->go_Sub->ChildCount(), 1) << opening;
            // Asserted and not just expected, because the lines below read the first entry.
            ASSERT_EQ(block->lstUIs->size(), 1u);
            EXPECT_FALSE((*block->lstUIs)[0]->gameObject()->ActiveSelf());
            EXPECT_TRUE(Colored((*block->lstUIs)[0]->sprite_Bg, 13));  // gold: the selected look
            EXPECT_EQ(block->label_Caster->text, "Play-by-play Rowan Hale");
            EXPECT_EQ(block->label_Explain->text, "Analyst Idris Maro");
        }
        box->uiSound.uiAction->OnClickOpen();
    }
    // The entries differ by block: the action block names both voices, the highlight block only
    // the play-by-play one, though both headers show the two names.
    EXPECT_EQ((*box->uiSound.uiAction->lstUIs)[0]->label_Name->text, "Play-by-play Rowan Hale / Analyst Idris Maro");
    EXPECT_EQ((*box->uiSound.uiHighlight->lstUIs)[0]->label_Name->text, "Play-by-play Rowan Hale");

    // Open and close report where the block ends and a rate by its rows.
    engine::Ref<OptionCommentaryUI> block = box->uiSound.uiHighlight;
    // The callback set below replaces whatever handler the block had, so the two clicks only
    // record their reports. It refers to this local vector and must not run after the test body
    // ends.
    std::vector<std::pair<engine::Vector2, float>> reports;
    block->onUpdateScroll = [&reports](engine::Vector2 at, float rate) { reports.push_back({at, rate}); };
    block->OnClickOpen();
    EXPECT_TRUE((*block->lstUIs)[0]->gameObject()->ActiveSelf());
    block->OnClickOpen();
    EXPECT_FALSE((*block->lstUIs)[0]->gameObject()->ActiveSelf());
    const engine::Vector2 at = block->rectTransform()->anchoredPosition();
    // Positions run downwards as negative numbers, so the end is the block's y less its own height
    // and the height of its one row: -100 with heights 60 and 40 gives -200. Opening and closing
    // must both report this same end.
    const float end = at.y - block->rectTransform()->Height() - (*block->lstUIs)[0]->rectTransform()->Height();
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& [position, rate] : reports) {
        EXPECT_FLOAT_EQ(position.x, at.x);
        EXPECT_FLOAT_EQ(position.y, end);
        EXPECT_FLOAT_EQ(rate, 0.07f);
    }

    // The content moves only for a position below the viewport.
    OptionBoxUI::SoundUI& sound = box->uiSound;
    const float height = sound.viewport->Height();
    const engine::Vector2 start = sound.contents->anchoredPosition();
    // One unit above the lower edge still counts as inside the viewport, so the content must not
    // move at all.
    sound.OnUpdatePosition(engine::Vector2(0, -height + 1), 0.07f);
    EXPECT_EQ(sound.contents->anchoredPosition(), start);
    sound.OnUpdatePosition(engine::Vector2(0, -1000), 0.07f);
    // The rate scales the position before the height is added: -1000 times 0.07 is -70, and with a
    // viewport 500 high the content goes to start.y - 430. The step needs a viewport lower than
    // 1000, or -1000 would not be below it.
    EXPECT_FLOAT_EQ(sound.contents->anchoredPosition().y, start.y - (-1000 * 0.07f + height));
    EXPECT_FLOAT_EQ(sound.contents->anchoredPosition().x, start.x);
}

TEST_F(OptionBoxUITest, ThePausePopupOpensTheBoxAndTheBackKeyClosesIt) {
    engine::Ref<MatchPausePopupUI> popup = engine::Object::CreateUI("MatchPausePopupUI")->AddComponent<MatchPausePopupUI>();
    int configs = 0;
    // The popup's own callback has to run as well as the box open; the count shows that it runs
    // exactly once.
    popup->onClickConfig = [&configs] { ++configs; };
    popup->OnClickConfig();
    engine::Engine::Frame();
    EXPECT_EQ(configs, 1);
    ASSERT_TRUE(OptionBoxUI::IsActive());
    engine::Ref<OptionBoxUI> box = MainUI::GetUI<OptionBoxUI>(UI::OptionBoxUI);
    // Vibration is on by default, so this tap stores 0. It gives each way of closing a change that
    // it must not take back.
    Tap(box->uiGameOption.uiVibrate);
    // True means the back key was used up by the box, so nothing else should act on the same
    // press.
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_FALSE(OptionBoxUI::IsActive());
    EXPECT_EQ(Stored(SettingType::Vibrate), 0);

    // The frame's close and Close do the same.
    box = OpenBox();
    box->uiFrame->onClickClose->Invoke();
    EXPECT_FALSE(OptionBoxUI::IsActive());
    OpenBox();
    OptionBoxUI::Close();
    EXPECT_FALSE(OptionBoxUI::IsActive());
    EXPECT_EQ(Stored(SettingType::Vibrate), 0);
}

TEST_F(OptionBoxUITest, WithoutItsTemplateNothingOpens) {
    // An open box has to go first, since Open could otherwise hand it back without needing the
    // template.
    MainUI::RemoveUI(UI::OptionBoxUI);
    engine::Engine::Frame();
    // 1099 has no row; 1015 loses its template.
    engine::Resources::Register("UI/In_Common/OptionBoxUI", std::make_unique<engine::Texture2D>("OptionBoxUI", 1, 1));
    // The texture registered above takes the template's path with an object of another type, so
    // loading the box from there fails. The two numbers cover two different failures: no table
    // row, and a row whose template cannot be used.
    for (int resc : {1099, OptionBoxUI::kResc}) {
        engine::Log::Clear();
        EXPECT_FALSE(OptionBoxUI::Open(resc)) << resc;
        EXPECT_TRUE(LogContains("[OptionBoxUI] the settings box of UI asset " + std::to_string(resc) +
                                " could not be opened"))
            << resc;
        // A failed open must leave nothing registered; a half-built entry would be returned to the
        // next caller of GetUI.
        EXPECT_FALSE(MainUI::GetUI<UIBase>(UI::OptionBoxUI)) << resc;
        EXPECT_FALSE(OptionBoxUI::IsActive()) << resc;
    }
    // The log was last cleared at the start of the second round, so this line belongs to the lost
    // template and not to the number without a row.
    EXPECT_TRUE(LogContains("[UI] resource load is failed! : OptionBoxUI"));
}

} // namespace
