/*
 * Tests the options page on which the player picks the game language and the name language. The
 * fixture builds the page in code, wires its fields and calls Init; a test then calls Apply to
 * fill the dropdowns, changes a value and answers the question through MessageBoxUI::main. A yes
 * stores the setting and either loads the main menu or applies it again, and a no restores the
 * dropdown. Expected texts come from the string table, with the language as the second argument of
 * GetString.
 */
#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "app/ConfigurationOptionUI.h"
#include "app/GameScenes.h"
#include "app/GameSetting.h"
#include "engine/core/Prefs.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "tables/CommonTopMenuTBL.h"
#include "tables/StringTBL.h"
#include "testing/EngineFixture.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

#include <string>

namespace {

// Does no more than a scene needs to become current: it pushes itself on start and declines back
// and move input.
class MenuScene : public engine::Cloneable<MenuScene>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

class ConfigurationOptionUITest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        // A scene is registered under the name of each enum value but None, so the page can load
        // one by type. The lambda captures type by value because it runs after the loop has ended.
        for (SceneType type : engine::EnumValues<SceneType>())
            if (type != SceneType::None)
                engine::Scenes::Register(engine::EnumName(type), [type] {
                    engine::Object::Create(engine::EnumName(type))->AddComponent<MenuScene>();
                });
    }
    void SetUp() override {
        // Set before the base SetUp so that the built-in resources of the source tree are in reach
        // from the start.
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        AppConfig::Reset();
        EngineFixture::SetUp();
        RegisterGameStartup();
        StringTBL::Inst().Initialize();
        // The top bar shows the main menu's row of the top-menu table.
        CommonTopMenuTBL::Inst().Initialize();
        GameSetting::Initialize();
        MainUI::SettingUI();
        engine::Engine::Frame();

        engine::Ref<engine::Object> object = engine::Object::CreateUI("ConfigurationOptionUI");
        // Accepting a change can load the main menu, and the tests read the page's fields after
        // that, so the page has to outlive the load.
        engine::Object::KeepAcrossLoads(object);
        page = object->AddComponent<ConfigurationOptionUI>();
        // These fields and the four texts must be in place before Init, which writes the fixed
        // texts into stringUIs.
        page->dd_GameLanguage = MakeDropdown(object, "dd_GameLanguage");
        page->dd_NameLanguage = MakeDropdown(object, "dd_NameLanguage");
        for (int i = 0; i < 4; ++i) {
            engine::Ref<engine::Object> text = engine::Object::CreateUI("txt" + std::to_string(i));
            text->SetParent(object, false);
            page->stringUIs.push_back(text->AddComponent<engine::Text>());
        }
        page->onSelectLanguage = [this] { ++selected; };
        page->Init();
    }
    void TearDown() override {
        // The tables and the resource root are shared by the whole process and would otherwise
        // carry over into the next test.
        CommonTopMenuTBL::Inst().Destroy();
        StringTBL::Inst().Destroy();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        EngineFixture::TearDown();
    }
    static engine::Ref<engine::Dropdown> MakeDropdown(const engine::Ref<engine::Object>& parent, const std::string& name) {
        engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
        object->SetParent(parent, false);
        return object->AddComponent<engine::Dropdown>();
    }
    // The pointer is tested first because no box may have been made yet, which also counts as
    // closed.
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }

    engine::Ref<ConfigurationOptionUI> page;
    int selected = 0;
};

TEST_F(ConfigurationOptionUITest, ApplyOffersKoreanAndEnglishWithTheCurrentOneSelected) {
    // Only the game language moves to 0. The name language stays at 1, so the two dropdowns must
    // show different values after Apply.
    GameSetting::UpdateSetting(SettingType::Language, 0);
    page->Apply();
    ASSERT_EQ(page->dd_GameLanguage->options.size(), 2u);
    EXPECT_EQ(page->lstGameLanguage, (std::vector<int>{0, 1}));
    EXPECT_EQ(page->dd_GameLanguage->value(), 0);
    EXPECT_EQ(page->dd_NameLanguage->value(), 1);
    EXPECT_EQ(page->dd_GameLanguage->options[1].text, StringTBL::GetString(1100064, 0));
    // The fixed texts were set by Init, in the language of that moment.
    EXPECT_EQ(page->stringUIs[0]->text, StringTBL::GetString(9000005, 1));
    EXPECT_EQ(page->stringUIs[3]->text, StringTBL::GetString(9000008, 1));
    // Changing the setting doesn't touch texts already written. Refresh rewrites them, here from
    // language 1 to 0.
    page->Refresh();
    EXPECT_EQ(page->stringUIs[0]->text, StringTBL::GetString(9000005, 0));
    EXPECT_FALSE(BoxOpen());

    // The current language again: no question.
    page->dd_GameLanguage->SetValue(0);
    // The handler is also called directly, in case a dropdown already at 0 reports no change.
    page->OnSelect_GameLanguageType(0);
    EXPECT_FALSE(BoxOpen());
}

TEST_F(ConfigurationOptionUITest, RefusingTheChangePutsTheSelectionBack) {
    page->Apply();  // game language 1 (English device)
    // Picking a value only opens the question. Nothing is stored until the box is answered.
    page->dd_GameLanguage->SetValue(0);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text, StringTBL::GetString(9000019, 1));
    MessageBoxUI::main->OnCancel();
    // Without this step back the dropdown would show a language that is not in use. The live
    // setting and the saved preference must both still be 1.
    EXPECT_EQ(page->dd_GameLanguage->value(), 1);
    EXPECT_EQ(GameSetting::Language, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Language"), 1);
}

TEST_F(ConfigurationOptionUITest, AcceptingOutsideTheMainMenuLoadsIt) {
    page->Apply();
    page->dd_NameLanguage->SetValue(0);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text, StringTBL::GetString(9000020, 1));
    MessageBoxUI::main->OnOk();
    // A yes has to reach three places: the live setting, the saved preference and the page's own
    // curNameLanguage.
    EXPECT_EQ(GameSetting::Name_Language, 0);
    EXPECT_EQ(engine::Prefs::GetInt("NameLanguage"), 0);
    EXPECT_EQ(page->curNameLanguage, 0);
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);
    // The callback stays silent on this path; it is called when the main menu is already open, as
    // in the next test.
    EXPECT_EQ(selected, 0);
}

TEST_F(ConfigurationOptionUITest, AcceptingInTheMainMenuReappliesIt) {
    AppScene::Instance()->Load(SceneType::MainMenuScene, false);
    // The frames let the scene load finish, so that the page finds the main menu open when the
    // answer comes.
    engine::Engine::RunFrames(3);
    // The counter is static and may already have been raised, so the test compares against its
    // value here and not against zero.
    const int applied = MainMenuSceneUI::applyCount;
    page->Apply();
    page->dd_GameLanguage->SetValue(0);
    MessageBoxUI::main->OnOk();
    EXPECT_EQ(GameSetting::Language, 0);
    EXPECT_EQ(MainMenuSceneUI::applyCount, applied + 1);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(MainTopUI::instance);
    EXPECT_TRUE(MainTopUI::instance->isActive());
    EXPECT_EQ(MainTopUI::instance->currTopInfo.sceneType, static_cast<int>(CommonSceneType::MainMenu));
}

} // namespace
