// The settings window of the menus: the touch sensitivity mapping, the account block by provider
// and the guest warning, the log viewer outside the real service, the backup and Cancel, the
// apply, close and back keys, log-out, push and the slot it shares with the quick menu's box.
#include "app/AppConfig.h"
#include "app/AppMaster.h"
#include "app/AppSound.h"
#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "net/VPSDK.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/tests/OptionFixture.h"
#include "tables/SoundGroupTBL.h"
#include "ui/MessageBoxUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using option_test::kPlugin;
using option_test::OptionFixture;

// These helpers read shared state, namely the one message box and the calls recorded by the fake
// Java layer, so they also see what earlier steps of the same test left there.
class OptionUITest : public OptionFixture {
protected:
    // A box that is missing or inactive counts as not showing, so text left in a closed box never
    // matches. The whole message has to be equal, not just a part of it.
    static bool BoxShows(const std::string& text) {
        return MessageBoxUI::main && MessageBoxUI::main->isActive() && MessageBoxUI::main->txtMessage->text == text;
    }
    // A new window (Init runs when the root makes it).
    engine::Ref<OptionUI> NewWindow() {
        // The old window has to leave its slot, and a frame has to pass, before the next opening.
        // Otherwise the opening could reuse the existing window with the state it already has.
        MainUI::RemoveUI(UI::GameOptionBoxUI);
        engine::Engine::Frame();
        return OpenWindow();
    }
    // This is a running total, so a caller compares it with an earlier reading or relies on no
    // call having been made before.
    static int Calls(const char* method) { return engine::JavaFake::CallCount(kPlugin, method); }
    // A line sent to the platform SDK's log.
    static bool PushLogged(const std::string& text) {
        // Only the first argument is compared, and a call without arguments is skipped before that
        // argument is read. A line logged at any earlier point of the test also counts.
        for (const auto& call : engine::JavaFake::CallsTo(kPlugin, "javaPushLog"))
            if (!call.args.empty() && call.args[0].Text() == text) return true;
        return false;
    }
};

TEST_F(OptionUITest, TheTopBarOpensTheWindowOnTheSoundPage) {
    OpenMainMenu();
    MainTopUI::instance->OnOption();
    engine::Engine::Frame();
    // The window is looked up under UI::GameOptionBoxUI, the id of the slot it shares with the
    // quick menu's box.
    engine::Ref<OptionUI> window = MainUI::GetUI<OptionUI>(UI::GameOptionBoxUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isActive());
    EXPECT_TRUE(window->tg_Sound->isOn());
    EXPECT_EQ(window->stringUIs->mStrings[0].txtStrings->text, "Settings");
}

TEST_F(OptionUITest, TheTouchSensitivitySliderMapsOntoTenToAHundred) {
    engine::Ref<OptionUI> window = OpenWindow();
    // A fresh install shows the default 30, at 20 of 90.
    EXPECT_EQ(window->txt_TouchSens->text, "30");
    // The slider runs from 0 to 1 over the range 10 to 100, so 30 sits at (30 - 10) / 90.
    EXPECT_FLOAT_EQ(window->sd_TouchSens->value(), 20.0f / 90.0f);

    struct Case {
        float slider;
        int stored;
    };
    // The result is 10 + 90 * slider with the fraction cut off, not rounded: 0.999 gives 99.91 and
    // stores 99, and 0.25 gives 32.5 and stores 32.
    for (const Case c : {Case{0, 10}, Case{0.5f, 55}, Case{1, 100}, Case{0.999f, 99}, Case{0.25f, 32}}) {
        // The slider is first moved silently to another position, so that the set below is a real
        // change. For the case 0 it starts from 1, for the others from 0.
        window->sd_TouchSens->SetValueWithoutNotify(c.slider == 0 ? 1.0f : 0.0f);
        window->sd_TouchSens->SetValue(c.slider);
        EXPECT_EQ(engine::Prefs::GetInt("TouchSens"), c.stored) << c.slider;
        EXPECT_EQ(window->txt_TouchSens->text, std::to_string(c.stored)) << c.slider;
        // The event system's drag threshold takes the same integer as the stored setting and the
        // label, so the three have to stay in step.
        EXPECT_EQ(MainUI::eventSystem->dragThreshold, c.stored) << c.slider;
    }

    // A value below 1 is replaced by 30, written back and shown.
    GameSetting::touchSens = 0;
    // The 0 was put straight into the static field, past the slider, so it is the opening that has
    // to repair it.
    window = OpenWindow();
    EXPECT_EQ(engine::Prefs::GetInt("TouchSens"), 30);
    EXPECT_EQ(window->txt_TouchSens->text, "30");
}

TEST_F(OptionUITest, TheAccountBlockFollowsTheProvider) {
    AppConfig::data = AppConfig::appConfigData();
    // The trailing line break and tab must not reach the label: the expected text further down is
    // "1.4.2(77)" without them.
    AppConfig::data->gameVersion = "1.4.2\n\t";
    AppConfig::data->oneVersion = "77\r\n";
    AppConfig::data->aosVersion = "88";
    // One row gives the provider code, extra JSON members for the user record, and what the block
    // must show. The name is the text in brackets after the user key.
    struct Case {
        const char* provider;
        const char* extra;
        const char* name;
        bool logout;
        const char* facebook;
        bool facebookEnabled;
        const char* google;
        bool googleEnabled;
    };
    // A linked account shows its email, or its ID when there is no email, and only that provider's
    // button is disabled. The guest can link both but has no log-out. The unlisted code 8 gets an
    // empty name and keeps log-out.
    const Case cases[] = {
        {"1", "", "Guest", false, OptionUI::kLinkText, true, OptionUI::kLinkText, true},
        {"3", R"("facebookEmail":"me@fb.test","facebookID":"fb-9")", "Facebook", true, "me@fb.test", false,
         OptionUI::kLinkText, true},
        {"3", R"("facebookID":"fb-9")", "Facebook", true, "fb-9", false, OptionUI::kLinkText, true},
        {"5", R"("googlePlusID":"gp-4")", "Google+", true, OptionUI::kLinkText, true, "gp-4", false},
        {"4", R"("googlePlusEmail":"me@gp.test","googlePlusID":"gp-4")", "Google Play", true, OptionUI::kLinkText,
         true, "me@gp.test", false},
        {"8", "", "", true, OptionUI::kLinkText, true, OptionUI::kLinkText, true},
    };
    for (const Case& c : cases) {
        SetUser(c.provider, c.extra);
        // OpenWindow is used rather than NewWindow, so the block has to follow the changed user
        // record by itself; a label or button state left over from the row before would fail here.
        engine::Ref<OptionUI> window = OpenWindow();
        // For provider 3 this reads "UserKey : public-uid-7(Facebook)", a line break, then
        // "Ver.1.4.2(77)". For provider 8 the brackets are empty.
        EXPECT_EQ(window->txtID->text, std::string("UserKey : public-uid-7(") + c.name + ")\nVer.1.4.2(77)") << c.provider;
        EXPECT_EQ(window->btnLogout->gameObject()->ActiveSelf(), c.logout) << c.provider;
        EXPECT_EQ(window->btnLogout->interactable, c.logout) << c.provider;
        EXPECT_EQ(window->txtFacebook->text, c.facebook) << c.provider;
        EXPECT_EQ(window->btnFacebook->interactable, c.facebookEnabled) << c.provider;
        EXPECT_EQ(window->txtGoogle->text, c.google) << c.provider;
        EXPECT_EQ(window->btnGoogle->interactable, c.googleEnabled) << c.provider;
        EXPECT_TRUE(PushLogged(std::string("[RefreshInterconnect] user.provider : ") + c.provider)) << c.provider;
    }
    // A store build shows the store's version; the user key is never a token.
    Vark::Platform::VPSDK::isGooglePlayBuild = true;
    // The number in brackets now comes from aosVersion, 88, where the rows above showed
    // oneVersion, 77.
    EXPECT_EQ(OptionUI::VersionText(), "1.4.2(88)");
    // The flag is static, so it is put back before the window is opened again.
    Vark::Platform::VPSDK::isGooglePlayBuild = false;
    EXPECT_EQ(OpenWindow()->txtID->text.value().find("secret"), std::string::npos);

    // The search covers every push log call of the test, so a line written during the first row,
    // the guest, is enough.
    EXPECT_TRUE(PushLogged("[ApplyEtc] user.provider : 1"));

    // Without a user record the block stays as the template has it.
    userJson.clear();
    // A new window is needed here, because the one already built still carries the text of the
    // last row's user.
    engine::Ref<OptionUI> window = NewWindow();
    EXPECT_EQ(window->txtID->text, "");
    EXPECT_TRUE(window->btnLogout->gameObject()->ActiveSelf());
    // The configuration is static too and is reset so that it does not outlast this test.
    AppConfig::Reset();
}

TEST_F(OptionUITest, AGuestIsWarnedEachTimeTheSecondPageOpens) {
    const std::string warning =
        "현재 게스트 로그인 상태입니다. 계정 연동을 해 주세요.\n게스트로 플레이 하시면 구매 기록을 포함한\n모든 "
        "플레이 정보가 유실될 수 있습니다.\n계정 연동을 꼭 해 주세요.";
    struct Case {
        const char* provider;  // empty: no user record
        bool warned;
    };
    // A missing user record is not treated as a guest: nothing is shown for it.
    for (const Case c : {Case{"1", true}, Case{"3", false}, Case{"", false}}) {
        if (*c.provider) SetUser(c.provider);
        else userJson.clear();
        engine::Ref<OptionUI> window = NewWindow();
        // The second round uses the same window, which proves that the warning is not limited to
        // once per window.
        for (int round = 0; round < 2; ++round) {
            // Clearing the log here ties the True and False lines checked below to this round.
            engine::Log::Clear();
            window->tg_ETC->SetIsOn(true);
            EXPECT_EQ(BoxShows(warning), c.warned) << c.provider << " round " << round;
            EXPECT_TRUE(LogContains("[ApplyEtc] tg_ETC is changed value : True")) << c.provider;
            // The box is closed before the page is left, so the last check of the round can tell
            // that leaving the page does not open it again.
            MessageBoxUI::Close(true);
            // Turning the sound tab on turns the other tab off, which is what logs the False line.
            window->tg_Sound->SetIsOn(true);
            EXPECT_TRUE(LogContains("[ApplyEtc] tg_ETC is changed value : False")) << c.provider;
            EXPECT_FALSE(BoxShows(warning)) << c.provider;
        }
    }
}

TEST_F(OptionUITest, TheLogViewerIsOfferedOutsideTheRealService) {
    struct Case {
        const char* mode;
        bool shown;
    };
    // The mode is compared without regard to case, and an empty mode counts as not real, so the
    // button is shown for it.
    for (const Case c : {Case{"real", false}, Case{"REAL", false}, Case{"sandbox", true}, Case{"", true}}) {
        serviceMode = c.mode;
        engine::Ref<OptionUI> window = NewWindow();
        EXPECT_EQ(window->btnLogViewer->gameObject()->ActiveSelf(), c.shown) << c.mode;
        if (!c.shown) continue;
        // The count runs on over the modes, so the click is measured against the reading just
        // before it.
        const int before = Calls("javaShowLogViewer");
        window->btnLogViewer->onClick.Invoke();
        EXPECT_EQ(Calls("javaShowLogViewer"), before + 1) << c.mode;
        EXPECT_TRUE(LogContains("OnClickLogViewer")) << c.mode;
    }
}

TEST_F(OptionUITest, CancelWritesTheOpeningValuesBackAndAppliesThem) {
    engine::Ref<OptionUI> window = OpenWindow();
    // The changes below mix settings that Cancel restores with two that it leaves alone, the bloom
    // and the touch sensitivity.
    window->sd_BGM->SetValue(0.2f);
    window->tg_BGM->SetIsOn(false);
    window->tg_GameResolution->SetIsOn(false);
    window->dd_ShadowQuailty->SetValue(2);
    window->tg_Vibrate->SetIsOn(false);
    window->tg_AutoRun->SetIsOn(true);
    window->OnToggleNameCard(false);
    window->OnToggleRunnerEffect(false);
    window->tg_camera_bloom->SetIsOn(false);
    window->sd_TouchSens->SetValue(1);
    engine::Engine::Frame();
    ASSERT_EQ(engine::Screen::Width(), kDeviceWidth);
    // With the music switched off the volume is 0, although the slider stands at 0.2. The two
    // assertions make sure that the changes were in effect before Cancel undoes them.
    ASSERT_EQ(AppSound::uiBGMMgr.volume, 0.0f);

    window->btnCancel->onClick.Invoke();
    engine::Engine::Frame();
    struct Case {
        SettingType key;
        double value;
    };
    // The keys of the backup come back; the others keep the change.
    const Case cases[] = {
        {SettingType::Volume_BGM, 1},     {SettingType::Play_BGM, 1},       {SettingType::GameResolution, 1},
        {SettingType::ShadowType, 1},     {SettingType::Vibrate, 1},        {SettingType::PlayOptionAutoRunning, 0},
        {SettingType::NameCard, 1},       {SettingType::RunnerEffect, 1},   {SettingType::Camera_Bloom, 0},
        {SettingType::TouchSens, 100},
    };
    // Camera_Bloom stays at 0 and TouchSens at 100, the values set above. The other eight keys are
    // back at their opening values.
    for (const Case& c : cases) EXPECT_NEAR(Stored(c.key), c.value, 1e-6) << engine::EnumName(c.key);
    // What the values stand for is in effect, and the controls show them.
    EXPECT_FLOAT_EQ(AppSound::uiBGMMgr.volume, SoundGroupTBL::GetData(SoundGroupType::BGM) * 0.01f);
    EXPECT_EQ(engine::Screen::Width(), 1560);
    EXPECT_EQ(engine::Screen::Height(), 720);
    EXPECT_FLOAT_EQ(window->sd_BGM->value(), 1.0f);
    EXPECT_TRUE(window->tg_BGM->isOn());
    EXPECT_TRUE(window->tg_GameResolution->isOn());
    EXPECT_FALSE(window->tg_camera_bloom->isOn());
    // Cancel restores the values but does not close the window.
    EXPECT_TRUE(window->isActive());

    // The backup is retaken at every opening.
    window->tg_Vibrate->SetIsOn(false);
    // Closing keeps the vibration off, so the next opening backs up 0 and Cancel writes 0. A
    // backup kept from the first opening would bring back 1.
    window->OnClickClose();
    window = OpenWindow();
    window->Cancel();
    EXPECT_EQ(Stored(SettingType::Vibrate), 0);
}

TEST_F(OptionUITest, CloseApplyAndTheBackKeyKeepEveryChange) {
    OpenMainMenu();
    // A row names one way to close the window, the sound it makes with the number of plays
    // expected, and how often the apply action has to run.
    struct Case {
        const char* how;
        std::function<void(OptionUI&)> close;
        UIEffectSound sound;
        int sounds;
        int applies;
    };
    // The back key sounds once for itself and once for the window's close.
    const Case cases[] = {
        {"close button", [](OptionUI& w) { w.btnClose->onClick.Invoke(); }, UIEffectSound::Cancel, 1, 0},
        {"frame close", [](OptionUI& w) { w.uiFrame->onClickClose->Invoke(); }, UIEffectSound::Cancel, 1, 0},
        {"apply button", [](OptionUI& w) { w.btnApply->onClick.Invoke(); }, UIEffectSound::Ok, 1, 1},
        {"back key", [](OptionUI&) { EXPECT_TRUE(AppMaster::OnBack()); }, UIEffectSound::Cancel, 2, 0},
    };
    for (const Case& c : cases) {
        // The volume starts at 1 in each row, so the 0.4 stored later cannot be left over from the
        // row before.
        GameSetting::UpdateSetting(SettingType::Volume_CHEERSONG, 1.0f);
        int applies = 0;
        // The action refers to this row's own counter, so the window has to be closed before the
        // row ends.
        engine::Ref<OptionUI> window = OptionUI::Open([&applies] { ++applies; });
        engine::Engine::Frame();
        window->sd_CheerSong->SetValue(0.4f);
        // The baseline is read after the slider has moved, so only sounds made by closing are
        // counted.
        const int sounds = UIPlays(c.sound);
        c.close(*window);
        engine::Engine::Frame();
        EXPECT_FALSE(window->isActive()) << c.how;
        EXPECT_EQ(applies, c.applies) << c.how;
        EXPECT_EQ(UIPlays(c.sound), sounds + c.sounds) << c.how;
        EXPECT_NEAR(Stored(SettingType::Volume_CHEERSONG), 0.4, 1e-6) << c.how;
        // The back key is used up by the window; the scene behind it must not change.
        EXPECT_EQ(Scene(), "MainMenuScene") << c.how;
    }
    // Clear drops the apply action.
    int applies = 0;
    engine::Ref<OptionUI> window = OptionUI::Open([&applies] { ++applies; });
    window->Clear();
    // Applying with no action left must also be harmless, not just leave the counter at 0.
    window->OnClickApply();
    EXPECT_EQ(applies, 0);
}

TEST_F(OptionUITest, LogOutAsksFirstAndPushAndSupportGoToThePlatform) {
    // A provider other than guest is needed, since a guest has no active log-out button.
    SetUser("3");
    engine::Ref<OptionUI> window = OpenWindow();
    // Cancel comes first because Ok closes the window, and because the expected log-out count is
    // the total so far: 0 after Cancel, 1 after Ok.
    for (MsgID answer : {MsgID::Cancel, MsgID::Ok}) {
        window->btnLogout->onClick.Invoke();
        ASSERT_TRUE(BoxShows(OptionUI::kLogOutAsk));
        if (answer == MsgID::Ok) MessageBoxUI::main->OnOk();
        else MessageBoxUI::main->OnCancel();
        EXPECT_EQ(Calls("javaLogout"), answer == MsgID::Ok ? 1 : 0);
        EXPECT_EQ(window->isActive(), answer != MsgID::Ok);
    }

    // The confirmed log-out closed the window, so it is opened again for the remaining buttons.
    window = OpenWindow();
    window->btnFacebook->onClick.Invoke();
    window->btnGoogle->onClick.Invoke();
    const auto links = engine::JavaFake::CallsTo(kPlugin, "javaLoginForLink");
    ASSERT_EQ(links.size(), 2u);
    // The first argument tells the providers apart: 0 for Facebook, 1 for Google.
    EXPECT_EQ(links[0].ArgsText(), "0, true");
    EXPECT_EQ(links[1].ArgsText(), "1, true");

    window->tg_PushAll->SetIsOn(false);
    window->tg_PushNight->SetIsOn(true);
    const auto push = engine::JavaFake::CallsTo(kPlugin, "javaAgreePushNotification");
    // Exactly one call after both toggles have changed shows that the night toggle does not go
    // through this method as well.
    ASSERT_EQ(push.size(), 1u);
    EXPECT_EQ(push[0].ArgsText(), "false");
    EXPECT_EQ(Stored(SettingType::PushAll), 0);
    EXPECT_EQ(Calls("javaAgreeNightPushNotification"), 1);
    EXPECT_EQ(Stored(SettingType::PushNight), 1);

    window->btnSupport->onClick.Invoke();
    EXPECT_EQ(Calls("javaShowSupportView"), 1);
}

TEST_F(OptionUITest, TheWindowAndTheQuickMenusBoxTakeTurnsInTheirSlot) {
    EXPECT_TRUE(GameOptionBoxUI::Open({}));
    engine::Engine::Frame();
    engine::Ref<OptionUI> window = OptionUI::Open({});
    ASSERT_TRUE(window);
    // The settings window has taken the slot over from the box opened before it.
    EXPECT_EQ(MainUI::GetUI<OptionUI>(UI::GameOptionBoxUI), window);
    engine::Engine::Frame();
    EXPECT_TRUE(GameOptionBoxUI::Open({}));
    // The slot is occupied again, but by the box, so a lookup for the settings window's type finds
    // nothing.
    EXPECT_FALSE(MainUI::GetUI<OptionUI>(UI::GameOptionBoxUI));
    engine::Engine::Frame();
    // The window gives up its slot at once, while the object itself is checked a frame later. By
    // then it has been destroyed and the reference reads as empty.
    EXPECT_FALSE(window);
}

} // namespace
