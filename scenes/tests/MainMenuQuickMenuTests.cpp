// The quick menu (event state, jumps, entries not available yet) and the game option box (its
// tabs, apply and close, a language change).
#include "app/AppMaster.h"
#include "engine/ui/Dropdown.h"
#include "model/Utility.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"

#include <functional>
#include <string>

namespace {

using menu_test::MainMenuFixture;
using Tab = GameOptionBoxUI::OptionTab;

// Presses the quick menu and the game option box inside a running main menu and reads back
// sprites, texts, the active scene, queued packets and sounds. The base fixture opens the menu and
// gives access to the bar and its page; the option box fixture builds on it with compact views of
// the visible pages and the lit tab. Table-driven tests run their rows in one menu, so leftovers
// are cleared between rows or results are taken as differences from a count made beforehand.
class QuickMenuTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        OpenMainMenu();
        // bar() and page() dereference these without a check; a fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(MainTopUI::instance && MainTopUI::instance->quickmenuPageUI);
    }
    // Looked up on every call, so no reference is kept across a scene load.
    static MainTopUI& bar() { return *MainTopUI::instance.Get(); }
    static QuickMenuPageUI& page() { return *bar().quickmenuPageUI.Get(); }
    static bool QuickMenuOpen() { return bar().go_QuickMenu->ActiveSelf(); }
    // A missing image and an image without a sprite both give an empty name, which lets a row
    // expect "" for an icon that was not set.
    static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite ? image->sprite->Name() : std::string();
    }
    static int Sent(uint16_t id) {
        int n = 0;
        for (const auto& packet : net().SendQ()) n += packet.packetType == id ? 1 : 0;
        return n;
    }
    // The load is followed by four frames, as when the main menu is opened, so the scene is active
    // before a test acts in it.
    static void Go(SceneType type) {
        AppScene::Instance()->Load(type, true);
        engine::Engine::RunFrames(4);
    }
};

// The page takes the ranking battle state when the menu opens, so each row sets the state first
// and opens the menu afterwards.
TEST_F(QuickMenuTest, TheEventBlockFollowsTheRankingBattleState) {
    struct Case {
        const char* what;
        bool running;
        uint8_t playType;
        const char* state;
        bool eventShown;
        const char* icon;
        const char* kind;
    };
    // Only play type 1 gives the computer icon and text; 2 and the unknown 0 both end in the live
    // battle ones. Without an event the play type of 1 has no effect.
    const Case cases[] = {
        {"no event", false, 1, "ico_modeOff", false, "", ""},
        {"against the computer", true, 1, "ico_modeOn", true, "ico_battingMode", "vs Computer"},
        {"against users", true, 2, "ico_modeOn", true, "ico_liveBattle", "Live Battle"},
        {"an unknown play type", true, 0, "ico_modeOn", true, "ico_liveBattle", "Live Battle"},
    };
    RankingBattleManager& ranking = RankingBattleManager::Inst();
    for (const Case& c : cases) {
        // Ends the event of the previous row; rows that run one start it again with three hours,
        // 10800 seconds, remaining.
        ranking.isActiveRemainTimer = false;
        if (c.running) ranking.SetTime(3 * 3600);
        ranking.SetPlayType(c.playType);
        // Blanked so that the empty values expected without an event show that the page leaves
        // icon and text alone then, and so that no row passes on its predecessor's values.
        page().img_Icon->sprite = {};
        page().txt_EvnetType->text = std::string();
        bar().OnQuickMenu();
        EXPECT_EQ(SpriteOf(page().img_EventState), c.state) << c.what;
        EXPECT_EQ(page().txt_ExpireTime->text, c.running ? ranking.remainTimeToString() : "") << c.what;
        // The comparison above would also hold if both sides were empty, so a running event must
        // in addition give some text.
        if (c.running) {
            EXPECT_FALSE(page().txt_ExpireTime->text.value().empty()) << c.what;
        }
        EXPECT_EQ(page().go_EventType->ActiveSelf(), c.eventShown) << c.what;
        EXPECT_EQ(SpriteOf(page().img_Icon), c.icon) << c.what;
        EXPECT_EQ(page().txt_EvnetType->text, c.kind) << c.what;
        bar().OnClose_QuickMenu();
    }
}

// Pressing a jump in its own scene closes the page without loading the scene again. From elsewhere
// team management and shop load at once, while the ranking battle first sends a request.
TEST_F(QuickMenuTest, TheJumpsLoadTheirSceneOrOnlyCloseThePageInIt) {
    struct Case {
        const char* what;
        SceneType from;
        void (QuickMenuPageUI::*press)();
        const char* scene;
        bool pageOpen;
        // -1 means that the row does not check the sub scene.
        int subScene;
        int rankingInfo;
    };
    // In the first row the press only queues request 7311. With nothing connected no answer comes,
    // so the main menu stays and the page remains open.
    const Case cases[] = {
        {"ranking battle from the menu", SceneType::MainMenuScene, &QuickMenuPageUI::OnClick_EventMode, "MainMenuScene",
         true, -1, 1},
        {"ranking battle in it", SceneType::RankingBattleScene, &QuickMenuPageUI::OnClick_EventMode,
         "RankingBattleScene", false, -1, 1},
        {"team management from the menu", SceneType::MainMenuScene, &QuickMenuPageUI::OnClick_TeamManage,
         "TeamManageScene", false, QuickMenuPageUI::kTeamManageLobby, 0},
        {"team management in it", SceneType::TeamManageScene, &QuickMenuPageUI::OnClick_TeamManage, "TeamManageScene",
         false, -1, 0},
        {"shop from the menu", SceneType::MainMenuScene, &QuickMenuPageUI::OnClick_Shop, "ShopScene", false, -1, 0},
        {"shop in it", SceneType::ShopScene, &QuickMenuPageUI::OnClick_Shop, "ShopScene", false, -1, 0},
    };
    for (const Case& c : cases) {
        Go(c.from);
        // Done after the scene has loaded, so the packet count below belongs to the press alone.
        // The two ranking rows send the same request one after the other, and a lock left by the
        // first would hold back the second.
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        MainTopUI::Active(CommonSceneType::Shop);
        bar().OnQuickMenu();
        const std::string enter = "[SCENE] " + std::string(c.scene) + " enter!";
        // Entering the scene in Go has already logged this line, so the count before the press is
        // the base for the comparison.
        const int enters = Lines(enter);
        (page().*c.press)();
        engine::Engine::RunFrames(4);
        EXPECT_EQ(Scene(), c.scene) << c.what;
        if (c.from != SceneType::MainMenuScene) {
            // An unchanged number of enter lines tells a closed page from a reload of the same
            // scene, which the scene name alone could not.
            EXPECT_EQ(Lines(enter), enters) << c.what;
        }
        if (c.subScene >= 0) {
            EXPECT_EQ(AppScene::Instance()->subSceneType(), c.subScene) << c.what;
        }
        EXPECT_EQ(Sent(7311), c.rankingInfo) << c.what;
        // A scene that loads keeps the bar; the page is closed unless nothing moved.
        if (Scene() == std::string(engine::EnumName(c.from))) {
            EXPECT_EQ(QuickMenuOpen(), c.pageOpen) << c.what;
        }
    }
}

TEST_F(QuickMenuTest, EntriesNotAvailableYetOnlyToast) {
    const std::function<void()> entries[] = {
        [] { page().btn_Community->onClick.Invoke(); }, [] { page().btn_Friend->onClick.Invoke(); },
        [] { page().btn_Season->onClick.Invoke(); },    [] { page().btn_FreeAgent->onClick.Invoke(); },
        [] { page().btn_Achievement->onClick.Invoke(); },
    };
    bar().OnQuickMenu();
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Hidden before each press, so an active toast must come from this entry and not from the
        // one before.
        ToastPopupUI::main->SetActive(false);
        entries[i]();
        ASSERT_TRUE(ToastPopupUI::main->isActive()) << i;
        EXPECT_EQ(ToastPopupUI::main->txtMessage->text, "This feature is not available yet.") << i;
        EXPECT_EQ(Scene(), "MainMenuScene") << i;
        // The page stays open, unlike after a jump, so the loop can press the next entry without
        // opening the menu again.
        EXPECT_TRUE(QuickMenuOpen()) << i;
    }
}

// Adds short readings of the option box, so a whole tab state compares as one string and one
// index.
class GameOptionBoxTest : public QuickMenuTest {
protected:
    static engine::Ref<GameOptionBoxUI> box() { return MainUI::GetUI<GameOptionBoxUI>(UI::GameOptionBoxUI); }
    static bool Shown(const engine::Ref<UIBase>& page) { return page && page->isActive(); }
    // Pages shown: configuration, game option, support.
    static std::string Pages() {
        // One character per page, so hidden pages are checked along with the shown one: "C--" is
        // configuration alone, and "CG-" would give away two pages shown at once.
        return std::string(Shown(box()->configurationUI) ? "C" : "-") + (Shown(box()->gameUI) ? "G" : "-") +
               (Shown(box()->supportUI) ? "S" : "-");
    }
    // Gives the lowest index whose mark is lit, or -1 when none is.
    static int Highlight() {
        const auto& marks = box()->topInfoUI->go_ActiveBtnLst;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }
};

// The box keeps its object between openings, so the second half leaves it on another tab, closes
// it and expects the next opening to start from configuration again.
TEST_F(GameOptionBoxTest, TheQuickMenuOpensTheBoxOnTheConfigurationTabEveryTime) {
    bar().OnQuickMenu();
    page().btn_Option->onClick.Invoke();
    ASSERT_TRUE(box() && box()->isActive());
    EXPECT_EQ(box()->curTab, Tab::Configuration);
    EXPECT_EQ(Pages(), "C--");
    EXPECT_EQ(Highlight(), 0);
    EXPECT_EQ(box()->topInfoUI->stringUIs->mStrings[1].txtStrings->text, "Game options");
    EXPECT_EQ(box()->gameUI->stringUIs->mStrings[0].txtStrings->text, "Coming soon.");
    // Matches the language 1 that the fixture sets before the menu opens.
    EXPECT_EQ(box()->configurationUI->dd_GameLanguage->value(), 1);

    box()->topInfoUI->tabButtons[2]->onClick.Invoke();
    EXPECT_EQ(Pages(), "--S");
    box()->OnClickClose();
    ASSERT_TRUE(GameOptionBoxUI::Open({}));
    EXPECT_EQ(box()->curTab, Tab::Configuration);
    // The box and its tab row each hold a current tab. Both have to go back, or the tab row would
    // take the next press for a change from the wrong tab.
    EXPECT_EQ(box()->topInfoUI->curTab, Tab::Configuration);
    EXPECT_EQ(Pages(), "C--");
    EXPECT_EQ(Highlight(), 0);
}

TEST_F(GameOptionBoxTest, TabsSwitchPagesAndTheCurrentTabDoesNothing) {
    ASSERT_TRUE(GameOptionBoxUI::Open({}));
    int changes = 0;
    // The box's own handler is kept and called from the counting one, so changes are counted while
    // the box still receives them.
    const auto inner = box()->topInfoUI->onTabChange;
    box()->topInfoUI->onTabChange = [&changes, inner](Tab tab) {
        ++changes;
        inner(tab);
    };
    struct Case {
        int button;
        const char* pages;
        int highlight;
        int changes;
    };
    // The changes column is a running total: pressing tab 1 twice leaves it at 1, tab 2 raises it
    // to 2, and the two presses of tab 0 raise it only once, to 3.
    const Case cases[] = {
        {1, "-G-", 1, 1}, {1, "-G-", 1, 1}, {2, "--S", 2, 2}, {0, "C--", 0, 3}, {0, "C--", 0, 3},
    };
    for (const Case& c : cases) {
        const int sounds = UIPlays(UIEffectSound::MenuSelect);
        box()->topInfoUI->tabButtons[static_cast<size_t>(c.button)]->onClick.Invoke();
        EXPECT_EQ(Pages(), c.pages) << c.button;
        EXPECT_EQ(Highlight(), c.highlight) << c.button;
        EXPECT_EQ(changes, c.changes) << c.button;
        // The sound belongs to the press and not to the change, so a press on the current tab
        // plays it as well.
        EXPECT_EQ(UIPlays(UIEffectSound::MenuSelect) - sounds, 1) << c.button;
    }
}

// All four ways out hide the box, but only apply runs the action handed to Open.
TEST_F(GameOptionBoxTest, ApplyRunsTheActionWhileCloseAndTheBackKeyOnlyHide) {
    struct Case {
        const char* what;
        std::function<void()> press;
        int applied;
        UIEffectSound sound;
    };
    const Case cases[] = {
        {"apply", [] { box()->button_Apply->onClick.Invoke(); }, 1, UIEffectSound::Ok},
        {"close", [] { box()->button_Close->onClick.Invoke(); }, 0, UIEffectSound::Cancel},
        {"frame close", [] { box()->uiFrame->onClickClose->Invoke(); }, 0, UIEffectSound::Cancel},
        {"back key", [] { EXPECT_TRUE(AppMaster::OnBack()); }, 0, UIEffectSound::Cancel},
    };
    for (const Case& c : cases) {
        int applied = 0;
        // Every row opens the box again with an action bound to its own counter, since the row
        // before has hidden it.
        ASSERT_TRUE(GameOptionBoxUI::Open([&applied] { ++applied; })) << c.what;
        const int sounds = UIPlays(c.sound);
        const int banners = Banners();
        c.press();
        EXPECT_FALSE(box()->isActive()) << c.what;
        EXPECT_EQ(applied, c.applied) << c.what;
        // At least one new play is asked for, not exactly one, so a second cancel sound on the
        // same way out would still pass.
        EXPECT_GE(UIPlays(c.sound) - sounds, 1) << c.what;
        // The back key is used up by the open box; an exit banner would mean that it had reached
        // the main menu.
        EXPECT_EQ(Banners(), banners) << c.what;
        EXPECT_EQ(Scene(), "MainMenuScene") << c.what;
    }
    // The action is the opening's: a later opening without one runs nothing.
    ASSERT_TRUE(GameOptionBoxUI::Open({}));
    // Apply has to cope with having no action. The counters of the loop no longer exist here, so
    // an action kept from an earlier opening must not run.
    box()->OnClickApply();
    EXPECT_FALSE(box()->isActive());
}

TEST_F(GameOptionBoxTest, AConfirmedLanguageChangeRetextsTheBoxAndHidesIt) {
    ASSERT_TRUE(GameOptionBoxUI::Open({}));
    const int applies = MainMenuSceneUI::applyCount;
    // Choosing another entry opens a message box first; the language is checked after its OK.
    box()->configurationUI->dd_GameLanguage->SetValue(0);
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    MessageBoxUI::main->OnOk();
    EXPECT_EQ(GameSetting::Language, 0);
    EXPECT_FALSE(box()->isActive());
    // Exactly one more apply: the change refreshes the main page once and does not reload the
    // scene.
    EXPECT_EQ(MainMenuSceneUI::applyCount, applies + 1);
    // Read while the box is hidden, so its texts must have been replaced already and not only at
    // the next opening. The bar's title below follows the same change.
    EXPECT_EQ(box()->topInfoUI->stringUIs->mStrings[0].txtStrings->text, Manage::Utility::GetString(9000002, 0));
    EXPECT_EQ(bar().text_Title->text, Manage::Utility::GetString(1300001, 0));
    EXPECT_EQ(Scene(), "MainMenuScene");
}

} // namespace
