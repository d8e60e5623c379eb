// What the two settings panels store: every control writes its key at once and the value comes
// back after a restart from prefs.json; the master sound switch is stored like the others; a bad
// prefs.json is logged and read as sound values; the game resolution and the quality level.
#include "app/GameSetting.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "scenes/tests/OptionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using option_test::OptionFixture;

// The fixture keeps these helpers protected. They are made public here because the resolution test
// calls them through a reference to this class from its lambdas, where protected access would not
// compile.
class OptionSettingsTest : public OptionFixture {
public:
    using OptionFixture::OpenBox;
    using OptionFixture::OpenWindow;
};

// One control of either panel: what a user does with it, the key and the value it stores, and
// what the control shows when the panel opens again.
struct Control {
    const char* name;
    // Exactly one of window and box is set. It decides which panel the loop opens, both for the
    // change and for the look after the restart.
    std::function<void(OptionUI&)> window;
    std::function<void(OptionBoxUI&)> box;
    SettingType key;
    // Every kind of value is compared as a number: switches as 0 or 1, choices by their index, and
    // volumes as floats widened to double, which is why the checks allow 1e-6.
    double stored;
    // May be empty when the window has no control to read back; the loop then checks the key
    // alone.
    std::function<double(OptionUI&)> windowShows;
    // Required for every control of the box, since the loop calls it without looking whether it is
    // set.
    std::function<double(OptionBoxUI&)> boxShows;
    // What a start reads; NaN: the stored value.
    double restarted = std::nan("");
};

double On(bool value) { return value ? 1 : 0; }
void Tap(const engine::Ref<OptionSelectUI>& row) { row->button_Item->onClick.Invoke(); }

// Each control goes through the same round: defaults, one change, the key read at once, a restart,
// the key read again and the panel opened to see what it shows. A new stored control needs just
// one more entry in the table.
TEST_F(OptionSettingsTest, EveryControlWritesItsKeyAtOnceAndReadsItBackAfterARestart) {
    using S = SettingType;
    using W = OptionUI;
    using B = OptionBoxUI;
    // Every value has to differ from the key's default. A tap in the box reverses the row, so the
    // expected number is the opposite of the default: 0 for the volume switches, 1 for auto
    // running. Touch sensitivity is the one slider stored on another scale: its range is 10 to
    // 100, so the middle, 0.5, is stored as 10 + 0.5 * 90 = 55, and the text is read back instead
    // of the slider.
    const Control controls[] = {
        {"window BGM volume", [](W& w) { w.sd_BGM->SetValue(0.25f); }, {}, S::Volume_BGM, 0.25,
         [](W& w) { return w.sd_BGM->value(); }, {}},
        {"window effect volume", [](W& w) { w.sd_Effect->SetValue(0.5f); }, {}, S::Volume_EFFECT, 0.5,
         [](W& w) { return w.sd_Effect->value(); }, {}},
        {"window commentary volume", [](W& w) { w.sd_Commantary->SetValue(0.75f); }, {}, S::Volume_COMMENTARY, 0.75,
         [](W& w) { return w.sd_Commantary->value(); }, {}},
        {"window cheering volume", [](W& w) { w.sd_CheerSong->SetValue(0.125f); }, {}, S::Volume_CHEERSONG, 0.125,
         [](W& w) { return w.sd_CheerSong->value(); }, {}},
        {"window BGM switch", [](W& w) { w.tg_BGM->SetIsOn(false); }, {}, S::Play_BGM, 0,
         [](W& w) { return On(w.tg_BGM->isOn()); }, {}},
        {"window effect switch", [](W& w) { w.tg_Effect->SetIsOn(false); }, {}, S::Play_EFFECT, 0,
         [](W& w) { return On(w.tg_Effect->isOn()); }, {}},
        {"window commentary switch", [](W& w) { w.tg_Commantary->SetIsOn(false); }, {}, S::Play_COMMENTARY, 0,
         [](W& w) { return On(w.tg_Commantary->isOn()); }, {}},
        {"window cheering switch", [](W& w) { w.tg_CheerSong->SetIsOn(false); }, {}, S::Play_CHEERSONG, 0,
         [](W& w) { return On(w.tg_CheerSong->isOn()); }, {}},
        {"window shadow", [](W& w) { w.dd_ShadowQuailty->SetValue(2); }, {}, S::ShadowType, 2,
         [](W& w) { return w.dd_ShadowQuailty->value(); }, {}},
        {"window quality", [](W& w) { w.dd_quality->SetValue(0); }, {}, S::QualitySetting, 0,
         [](W& w) { return w.dd_quality->value(); }, {}},
        // Every start writes the graphics tier 2 (the settings' own rule).
        {"window graphics tier", [](W& w) { w.dd_graphic->SetValue(1); }, {}, S::GraphicSetting, 1,
         [](W& w) { return w.dd_graphic->value(); }, {}, 2},
        {"window game resolution", [](W& w) { w.tg_GameResolution->SetIsOn(false); }, {}, S::GameResolution, 0,
         [](W& w) { return On(w.tg_GameResolution->isOn()); }, {}},
        {"window FPS display", [](W& w) { w.tg_FPS->SetIsOn(true); }, {}, S::FPS_DISPLAY, 1,
         [](W& w) { return On(w.tg_FPS->isOn()); }, {}},
        {"window speed x3", [](W& w) { w.tg_speed3X->SetIsOn(true); }, {}, S::Ingame_Speed_3X, 1,
         [](W& w) { return On(w.tg_speed3X->isOn()); }, {}},
        {"window bloom", [](W& w) { w.tg_camera_bloom->SetIsOn(false); }, {}, S::Camera_Bloom, 0,
         [](W& w) { return On(w.tg_camera_bloom->isOn()); }, {}},
        {"window colour grading", [](W& w) { w.tg_camera_lut->SetIsOn(true); }, {}, S::Camera_ColorGrading, 1,
         [](W& w) { return On(w.tg_camera_lut->isOn()); }, {}},
        {"window depth of field", [](W& w) { w.tg_camera_dof->SetIsOn(true); }, {}, S::Camera_DOF, 1,
         [](W& w) { return On(w.tg_camera_dof->isOn()); }, {}},
        {"window auto tracking", [](W& w) { w.tg_AutoTracking->SetIsOn(false); }, {}, S::PlayOptionAutoTracking, 0,
         [](W& w) { return On(w.tg_AutoTracking->isOn()); }, {}},
        {"window auto defence", [](W& w) { w.tg_AutoDefense->SetIsOn(true); }, {}, S::PlayOptionAutoDefense, 1,
         [](W& w) { return On(w.tg_AutoDefense->isOn()); }, {}},
        {"window auto running", [](W& w) { w.tg_AutoRun->SetIsOn(true); }, {}, S::PlayOptionAutoRunning, 1,
         [](W& w) { return On(w.tg_AutoRun->isOn()); }, {}},
        {"window catcher lead", [](W& w) { w.tg_CatcherLead->SetIsOn(false); }, {}, S::PlayOptionCatcherLead, 0,
         [](W& w) { return On(w.tg_CatcherLead->isOn()); }, {}},
        {"window vibration", [](W& w) { w.tg_Vibrate->SetIsOn(false); }, {}, S::Vibrate, 0,
         [](W& w) { return On(w.tg_Vibrate->isOn()); }, {}},
        {"window touch sensitivity", [](W& w) { w.sd_TouchSens->SetValue(0.5f); }, {}, S::TouchSens, 55,
         [](W& w) { return std::stod(w.txt_TouchSens->text); }, {}},
        {"window push", [](W& w) { w.tg_PushAll->SetIsOn(false); }, {}, S::PushAll, 0,
         [](W& w) { return On(w.tg_PushAll->isOn()); }, {}},
        {"window night push", [](W& w) { w.tg_PushNight->SetIsOn(true); }, {}, S::PushNight, 1,
         [](W& w) { return On(w.tg_PushNight->isOn()); }, {}},
        {"window name cards", [](W& w) { w.OnToggleNameCard(false); }, {}, S::NameCard, 0, {}, {}},
        {"window runner effect", [](W& w) { w.OnToggleRunnerEffect(false); }, {}, S::RunnerEffect, 0, {}, {}},
        {"window parts quality", [](W& w) { w.OnSelectPartsQuality(2); }, {}, S::PartsQuality, 2, {}, {}},
        {"box master volume", {}, [](B& b) { b.uiSound.uiMaster.slider->SetValue(0.4f); }, S::Volume_MASTER, 0.4, {},
         [](B& b) { return b.uiSound.uiMaster.slider->value(); }},
        {"box master switch", {}, [](B& b) { Tap(b.uiSound.uiMaster.uiSelect); }, S::Play_MASTER, 0, {},
         [](B& b) { return On(b.uiSound.uiMaster.uiSelect->isOn); }},
        {"box BGM volume", {}, [](B& b) { b.uiSound.uiBGM.slider->SetValue(0.3f); }, S::Volume_BGM, 0.3, {},
         [](B& b) { return b.uiSound.uiBGM.slider->value(); }},
        {"box BGM switch", {}, [](B& b) { Tap(b.uiSound.uiBGM.uiSelect); }, S::Play_BGM, 0, {},
         [](B& b) { return On(b.uiSound.uiBGM.uiSelect->isOn); }},
        {"box effect volume", {}, [](B& b) { b.uiSound.uiEffect.slider->SetValue(0.6f); }, S::Volume_EFFECT, 0.6, {},
         [](B& b) { return b.uiSound.uiEffect.slider->value(); }},
        {"box effect switch", {}, [](B& b) { Tap(b.uiSound.uiEffect.uiSelect); }, S::Play_EFFECT, 0, {},
         [](B& b) { return On(b.uiSound.uiEffect.uiSelect->isOn); }},
        {"box cheering volume", {}, [](B& b) { b.uiSound.uiCheering.slider->SetValue(0.7f); }, S::Volume_CHEERSONG,
         0.7, {}, [](B& b) { return b.uiSound.uiCheering.slider->value(); }},
        {"box cheering switch", {}, [](B& b) { Tap(b.uiSound.uiCheering.uiSelect); }, S::Play_CHEERSONG, 0, {},
         [](B& b) { return On(b.uiSound.uiCheering.uiSelect->isOn); }},
        {"box commentary volume", {}, [](B& b) { b.uiSound.uiCaster.slider->SetValue(0.8f); }, S::Volume_COMMENTARY,
         0.8, {}, [](B& b) { return b.uiSound.uiCaster.slider->value(); }},
        {"box commentary switch", {}, [](B& b) { Tap(b.uiSound.uiCaster.uiSelect); }, S::Play_COMMENTARY, 0, {},
         [](B& b) { return On(b.uiSound.uiCaster.uiSelect->isOn); }},
        {"box game resolution", {}, [](B& b) { Tap(b.uiGraphic.uiResolution); }, S::GameResolution, 0, {},
         [](B& b) { return On(b.uiGraphic.uiResolution->isOn); }},
        {"box graphics quality", {}, [](B& b) { b.uiGraphic.dropdowm_GraphicQuality->SetValue(2); },
         S::GraphicQuality, 2, {}, [](B& b) { return b.uiGraphic.dropdowm_GraphicQuality->value(); }},
        {"box auto throw", {}, [](B& b) { Tap(b.uiGameOption.uiAutoThrow); }, S::PlayOptionAutoDefense, 1, {},
         [](B& b) { return On(b.uiGameOption.uiAutoThrow->isOn); }},
        {"box auto running", {}, [](B& b) { Tap(b.uiGameOption.uiAutoRun); }, S::PlayOptionAutoRunning, 1, {},
         [](B& b) { return On(b.uiGameOption.uiAutoRun->isOn); }},
        {"box vibration", {}, [](B& b) { Tap(b.uiGameOption.uiVibrate); }, S::Vibrate, 0, {},
         [](B& b) { return On(b.uiGameOption.uiVibrate->isOn); }},
        {"box push", {}, [](B& b) { Tap(b.uiAlram.uiAllPush); }, S::PushAll, 0, {},
         [](B& b) { return On(b.uiAlram.uiAllPush->isOn); }},
        {"box night push", {}, [](B& b) { Tap(b.uiAlram.uiNightPush); }, S::PushNight, 1, {},
         [](B& b) { return On(b.uiAlram.uiNightPush->isOn); }},
    };
    for (const Control& c : controls) {
        // Each control starts from an empty store filled with the defaults, so keys written by the
        // controls before it have no part in the result.
        engine::Prefs::DeleteAll();
        GameSetting::Initialize();
        // Without this guard a control that writes nothing would pass whenever its default
        // happened to equal the expected value. A missing key reads as NaN, which differs from
        // every number and so gets through here, but fails the check after the change.
        ASSERT_NE(Stored(c.key), c.stored) << c.name << ": the default already holds the value";
        if (c.window) {
            engine::Ref<OptionUI> window = OpenWindow();
            ASSERT_TRUE(window) << c.name;
            c.window(*window);
        } else {
            engine::Ref<OptionBoxUI> box = OpenBox();
            ASSERT_TRUE(box) << c.name;
            c.box(*box);
        }
        // Nothing has been saved to the file yet, so this sees the write made by the control
        // itself. Volumes need the tolerance: 0.4f widened to double is about 0.400000006.
        EXPECT_NEAR(Stored(c.key), c.stored, 1e-6) << c.name << ": written at once";

        // From here on the values come from prefs.json. A control that only changed the running
        // game, or whose key is refused or overwritten at a start, fails below.
        Restart();
        // NaN marks a control without a special rule, and only isnan can find it, because NaN does
        // not even equal itself. The graphics tier is the exception: 1 is stored by the change and
        // 2 is expected after the restart.
        const double restarted = std::isnan(c.restarted) ? c.stored : c.restarted;
        EXPECT_NEAR(Stored(c.key), restarted, 1e-6) << c.name << ": after the restart";
        if (c.window) {
            engine::Ref<OptionUI> window = OpenWindow();
            // Name cards, runner effect and parts quality are set by calling their handlers
            // directly and have nothing to read on the window, so for them the stored key is the
            // whole check.
            if (c.windowShows) {
                EXPECT_NEAR(c.windowShows(*window), restarted, 1e-6) << c.name;
            }
        } else {
            engine::Ref<OptionBoxUI> box = OpenBox();
            // The row is compared with the value after the restart, so a box that shows a default
            // instead of the store fails even when the key is right.
            EXPECT_NEAR(c.boxShows(*box), restarted, 1e-6) << c.name;
        }
    }
}

TEST_F(OptionSettingsTest, TheMasterSwitchIsAStoredSwitchOnByDefault) {
    // The log is emptied before the first read, so the missing message below speaks about this
    // read and not about the start.
    engine::Log::Clear();
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::Play_MASTER));
    // The default is written into the store as an integer and not just handed out by the getter.
    EXPECT_EQ(Stored(SettingType::Play_MASTER), 1);
    // The Korean text says that a setting was referenced with the wrong type. It must not appear:
    // the master switch has to be known as a switch for GetSetting_Bool to read it.
    EXPECT_FALSE(LogContains("잘못된 형식으로 참조"));

    engine::Ref<OptionBoxUI> box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->uiSound.uiMaster.uiSelect->isOn);
    Tap(box->uiSound.uiMaster.uiSelect);
    // The settings give the new value straight after the tap, before anything is saved; the
    // restart that follows shows that the file has it too.
    EXPECT_FALSE(GameSetting::GetSetting_Bool(SettingType::Play_MASTER));
    Restart();
    box = OpenBox();
    EXPECT_FALSE(box->uiSound.uiMaster.uiSelect->isOn);

    // A store from before the switch was kept gets it on.
    StartWithPrefs(R"("Volume_MASTER": {"type": "float", "value": 0.5})");
    // The store was wiped before this start, so the 0 saved above is gone and only the volume is
    // in the file. The missing switch is filled in as 1, and the volume beside it keeps its 0.5
    // instead of going back to a default.
    EXPECT_EQ(Stored(SettingType::Play_MASTER), 1);
    EXPECT_FLOAT_EQ(GameSetting::GetSetting_Float(SettingType::Volume_MASTER), 0.5f);
}

TEST_F(OptionSettingsTest, ABadPrefsFileIsLoggedAndReadAsSoundValues) {
    // The value is what the store holds after the start, and logged is the part of the message
    // that has to name the key and, where there is one, the reason.
    struct Case {
        const char* entry;
        SettingType key;
        double value;
        const char* logged;
    };
    // A refused entry is replaced, not moved to the nearest limit: a volume of -1 becomes 1 and
    // not 0, and a touch sensitivity of 5000 becomes 30 and not 100. The type counts as much as
    // the range, so a master volume of 1 stored as an int is refused although 1 is in range. The
    // bool entry for Vibrate is reported by Prefs and not by GameSetting, and the switch still
    // ends at 1.
    const Case cases[] = {
        {R"("Volume_BGM": {"type": "float", "value": 2.0})", SettingType::Volume_BGM, 1,
         "[GameSetting] stored Volume_BGM refused (2 is outside 0..1)"},
        {R"("Volume_EFFECT": {"type": "float", "value": "NaN"})", SettingType::Volume_EFFECT, 1,
         "[GameSetting] stored Volume_EFFECT refused"},
        {R"("Volume_COMMENTARY": {"type": "float", "value": -1})", SettingType::Volume_COMMENTARY, 1,
         "[GameSetting] stored Volume_COMMENTARY refused (-1 is outside 0..1)"},
        {R"("Volume_MASTER": {"type": "int", "value": 1})", SettingType::Volume_MASTER, 1,
         "[GameSetting] stored Volume_MASTER refused (not a float)"},
        {R"("TouchSens": {"type": "int", "value": 5000})", SettingType::TouchSens, 30,
         "[GameSetting] stored TouchSens refused (5000 is outside 10..100)"},
        {R"("QualitySetting": {"type": "int", "value": 7})", SettingType::QualitySetting, 2,
         "[GameSetting] stored QualitySetting refused (7 is outside 0..2)"},
        {R"("GraphicQuality": {"type": "int", "value": 7})", SettingType::GraphicQuality, 0,
         "[GameSetting] stored GraphicQuality refused (7 is outside 0..2)"},
        {R"("Play_BGM": {"type": "float", "value": 0.5})", SettingType::Play_BGM, 1,
         "[GameSetting] stored Play_BGM refused (not an integer)"},
        {R"("ShadowType": {"type": "string", "value": "Mesh"})", SettingType::ShadowType, 1,
         "[GameSetting] stored ShadowType refused (not an integer)"},
        {R"("Vibrate": {"type": "bool", "value": true})", SettingType::Vibrate, 1, "Prefs: entry 'Vibrate'"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        // A valid entry is put behind each bad one, so a start that gives up the whole file at the
        // first fault would lose the 0.5 and fail below.
        StartWithPrefs(std::string(c.entry) + R"(, "Volume_CHEERSONG": {"type": "float", "value": 0.5})");
        EXPECT_TRUE(LogContains(c.logged)) << c.entry;
        // This reads the store itself: the replacement has to be written back there, so that the
        // bad value is not met again by the next reader.
        EXPECT_NEAR(Stored(c.key), c.value, 1e-6) << c.entry;
        // The good entry beside it is kept.
        EXPECT_FLOAT_EQ(GameSetting::GetSetting_Float(SettingType::Volume_CHEERSONG), 0.5f) << c.entry;
        // The engine's level must come from the repaired setting. With 7 in the file, both the
        // setting and the level have to be 2.
        EXPECT_EQ(engine::Quality::Level(), GameSetting::GetSetting_Int(SettingType::QualitySetting)) << c.entry;

        // The box shows the sound values.
        engine::Ref<OptionBoxUI> box = OpenBox();
        ASSERT_TRUE(box) << c.entry;
        // The cheering row is left out because every case stores 0.5 for it. The other four are at
        // 1 in every case, either as the default or as the replacement for the bad entry.
        for (const OptionBoxUI::SoundItemUI* row : {&box->uiSound.uiMaster, &box->uiSound.uiBGM, &box->uiSound.uiEffect,
                                                     &box->uiSound.uiCaster}) {
            EXPECT_FLOAT_EQ(row->slider->value(), 1.0f) << c.entry;
            EXPECT_EQ(row->label_Value->text, "100") << c.entry;
        }
        // Index 0 is the box's first choice and quality 2 the window's last one; both are checked
        // in every case, so a fault in one key must not disturb the other.
        EXPECT_EQ(box->uiGraphic.dropdowm_GraphicQuality->value(), 0) << c.entry;
        engine::Ref<OptionUI> window = OpenWindow();
        // 30 is expected in every case, also when touch sensitivity was not in the file, so the
        // replacement for 5000 is the same value a new store gets.
        EXPECT_EQ(window->txt_TouchSens->text, "30") << c.entry;
        EXPECT_EQ(window->dd_quality->value(), 2) << c.entry;
    }
}

TEST_F(OptionSettingsTest, TheGameResolutionGoesTo720LinesAndBackToTheDeviceSize) {
    struct Case {
        const char* panel;
        // The function takes the wanted state, since the panels reach it differently: the window's
        // toggle is given the value, while the box's row can only be tapped.
        std::function<void(OptionSettingsTest&, bool)> set;
    };
    const Case cases[] = {
        {"window", [](OptionSettingsTest& t, bool on) { t.OpenWindow()->tg_GameResolution->SetIsOn(on); }},
        {"box",
         [](OptionSettingsTest& t, bool on) {
             engine::Ref<OptionBoxUI> box = t.OpenBox();
             // A tap reverses the row, so it reaches the wanted state only from the opposite one.
             // The assertion leaves just this lambda when it fails; the size checks after the call
             // still run.
             ASSERT_NE(box->uiGraphic.uiResolution->isOn, on);
             Tap(box->uiGraphic.uiResolution);
         }},
    };
    // The window names the display's size when it is made.
    EXPECT_EQ(OpenWindow()->txtResolution->text, "Current Resolution is 2340 * 1080");
    for (const Case& c : cases) {
        // The switch is on at the start and the height is then 720 lines; the width keeps the
        // shape of the device, 2340 * 720 / 1080 = 1560. Each case ends with the switch on again,
        // so the second panel starts from the same size.
        ASSERT_EQ(engine::Screen::Width(), 1560) << c.panel;
        ASSERT_EQ(engine::Screen::Height(), 720) << c.panel;

        c.set(*this, false);
        // A frame passes before the size is read, so that the screen has taken over the change.
        engine::Engine::Frame();
        EXPECT_EQ(engine::Screen::Width(), kDeviceWidth) << c.panel;
        EXPECT_EQ(engine::Screen::Height(), kDeviceHeight) << c.panel;
        EXPECT_EQ(Stored(SettingType::GameResolution), 0) << c.panel;

        // The way back is tested as well: the smaller size has to be worked out from the display
        // again, not from the size the screen had a moment ago by chance.
        c.set(*this, true);
        engine::Engine::Frame();
        EXPECT_EQ(engine::Screen::Width(), 1560) << c.panel;
        EXPECT_EQ(engine::Screen::Height(), 720) << c.panel;
        EXPECT_EQ(Stored(SettingType::GameResolution), 1) << c.panel;
    }
    // The box names the screen's size when it opens and the display's after a change; the
    // window has cleared its line.
    EXPECT_EQ(OpenWindow()->txtResolution->text, "");
    engine::Ref<OptionBoxUI> box = OpenBox();
    EXPECT_EQ(box->uiGraphic.label_Resolution->text, "Current resolution 1560 × 720");
    Tap(box->uiGraphic.uiResolution);
    // No frame runs between the tap and this check, so the line has to change within the tap
    // itself. The switch went off here, and the size named is the full one of the display.
    EXPECT_EQ(box->uiGraphic.label_Resolution->text, "Current resolution 2340 × 1080");
}

TEST_F(OptionSettingsTest, TheQualityControlsSetTheEngineLevelAndTheGraphicsTier) {
    engine::Ref<OptionUI> window = OpenWindow();
    for (int level : {0, 1, 2}) {
        engine::Log::Clear();
        // The dropdown is first moved to another choice without telling its listeners, so the next
        // line is a real change even when the level was already set. For level 2 it goes to 0
        // silently and then to 2; for level 0 it goes to 1 first.
        window->dd_quality->SetValueWithoutNotify(level == 0 ? 1 : 0);
        window->dd_quality->SetValue(level);
        EXPECT_EQ(engine::Quality::Level(), level);
        // The log is cleared in each round, so the message has to come from this very choice and
        // carry its number.
        EXPECT_TRUE(LogContains("SetQualityLevel - " + std::to_string(level)));
        window->dd_graphic->SetValueWithoutNotify(level == 0 ? 1 : 0);
        window->dd_graphic->SetValue(level);
        // In the window the choice's index is used unchanged, both as the quality level above and
        // as the graphics tier here.
        EXPECT_EQ(engine::Graphics::ActiveTier(), level);
    }

    // The box's choices run from High to Low; the level stays through later writes and a
    // restart.
    struct Case {
        // The index is the place in the box's list, the level is the engine's own number. They run
        // in opposite directions, so passing the index straight on would swap Low and High and
        // leave only Medium right.
        int index;
        int level;
    };
    for (const Case c : {Case{2, engine::Quality::Low}, Case{1, engine::Quality::Medium}, Case{0, engine::Quality::High}}) {
        engine::Ref<OptionBoxUI> box = OpenBox();
        box->uiGraphic.dropdowm_GraphicQuality->SetValueWithoutNotify(c.index == 0 ? 1 : 0);
        box->uiGraphic.dropdowm_GraphicQuality->SetValue(c.index);
        EXPECT_EQ(engine::Quality::Level(), c.level) << c.index;
        // Vibration has nothing to do with quality. The tap shows that writing another setting
        // does not bring back an older level.
        Tap(box->uiGameOption.uiVibrate);
        EXPECT_EQ(engine::Quality::Level(), c.level) << c.index;
        Restart();
        EXPECT_EQ(engine::Quality::Level(), c.level) << c.index;
        // The box stores its choice under GraphicQuality and the window shows QualitySetting, yet
        // both stand for one engine level. After the restart the window must show the level chosen
        // in the box, so the two keys have to agree.
        EXPECT_EQ(OpenWindow()->dd_quality->value(), c.level) << c.index;
    }
}

} // namespace
