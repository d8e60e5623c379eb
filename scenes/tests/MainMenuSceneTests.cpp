// The main menu scene: its start, the user block, the refresh after a golden-ball box, the back
// key on the scene and on the panels over it, the dispatcher's codes, touches off the screen and a
// lost link.
#include "app/AppMaster.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/testing/UiProbe.h"
#include "model/ItemManager.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/NetworkActionDelegate.h"
#include "net/NetworkRecords.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/g_NetManager.h"
#include "scenes/GameNotiManager.h"
#include "scenes/GameNotiMessageUI.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/RefreshUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/boxes/BroadcastUI.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using menu_test::MainMenuFixture;

// Groups the scene's tests over the shared menu fixture. The helpers reach the live scene and its
// panels through their static instances, so a test has to open the main menu before it uses them.
// Most checks compare a counter, such as banners or sounds, before and after one action.
class MainMenuSceneTest : public MainMenuFixture {
protected:
    static engine::Ref<MainMenuScene> scene() { return engine::Ref<MainMenuScene>::Cast(AppScene::scene()); }
    // Dereferences the scene UI and its page without a check. Call it only while the main menu is
    // open with its page in place; the test that removes the page has to do without it.
    static MainMenu::MainUserInfoUI& user() {
        return *MainMenuSceneUI::instance->uiMainPage->uiUserInfo.Get();
    }
    // Looks for the game-info sync request by its packet number among the queued packets. It tells
    // that at least one was asked for, not how many.
    static bool SentSync() {
        for (const auto& packet : net().SendQ())
            if (packet.packetType == 7025) return true;
        return false;
    }
    // A game-server message through the registered handler.
    static void Recv(uint16_t id, std::vector<uint8_t> body) {
        Net::PacketRead reader(id, body);
        // The message is made here and did not come over a link, so the server it belongs to has
        // to be set by hand before the handler gets it.
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        net().OnRecvMessage(id, SERVER_TYPE::GSERVER, reader);
    }
    // A panel that was never created and one that is hidden both read as closed, so callers need
    // no null check of their own.
    static bool Open(const engine::Ref<UIBase>& panel) { return panel && panel->isActive(); }
    // Tier points of the first tier whose progress is exactly one half.
    static int64_t HalfwayPoints() {
        // The comparison with 0.5f is exact on purpose: the start test expects the text 50.00 and
        // a slider at one half. The scan stops below 100000 points and gives -1 when no value
        // fits, which the caller turns into a failed assertion.
        for (int64_t points = 0; points < 100000; ++points)
            if (Manage::Utility::GetUserTierExpRate(points) == 0.5f) return points;
        return -1;
    }
};

TEST_F(MainMenuSceneTest, TheStartConfiguresTheBarFillsTheUserBlockAndAsksForTheSync) {
    const int64_t halfway = HalfwayPoints();
    ASSERT_GE(halfway, 0);
    // The account and the records are filled before the scene opens, because the checks below
    // expect the page's first drawing to show them without a further Apply. Ranking 0 is the
    // unranked case and comes out as a dash.
    UserInfo::Inst().SetAccountInfo(7, "Kim", 1, 1, halfway);
    RecordManager::Inst().SetRanking(0);
    RecordManager::Inst().SetRankingPoint(1200);
    OpenMainMenu();

    ASSERT_EQ(Scene(), "MainMenuScene");
    // These are assertions and not expectations because user() and the bar's checks below
    // dereference the same pointers.
    ASSERT_TRUE(MainMenuSceneUI::instance && MainMenuSceneUI::instance->uiMainPage);
    ASSERT_TRUE(MainTopUI::instance);
    EXPECT_TRUE(MainTopUI::instance->isActive());
    EXPECT_EQ(MainTopUI::instance->currTopInfo.sceneType, static_cast<int>(CommonSceneType::MainMenu));
    EXPECT_EQ(MainTopUI::instance->text_Name->text, "Kim");
    EXPECT_TRUE(SentSync());
    EXPECT_TRUE(BroadcastUI::instance && BroadcastUI::instance->isActive());

    EXPECT_EQ(user().stringUIs->mStrings[0].txtStrings->text, "Tier");
    EXPECT_EQ(user().stringUIs->mStrings[1].txtStrings->text, "Ranking");
    EXPECT_EQ(user().txt_TierLevelRate->text, "50.00");
    EXPECT_FLOAT_EQ(user().sliderUI->value(), 0.5f);
    // The expected level and tier name are worked out from the same model, so a change of the tier
    // tables does not break this test.
    EXPECT_EQ(user().txt_TierLevel->text, std::to_string(UserInfo::Inst().accountTierLevel()));
    EXPECT_EQ(user().txt_TierName->text, Manage::Utility::GetTierNameByGrade(UserInfo::Inst().accountTierGrade()));
    EXPECT_EQ(user().txt_Ranking->text, "-");
    EXPECT_EQ(user().txt_RankPoint->text, "1200");
}

TEST_F(MainMenuSceneTest, TheModeButtonAsksForTheRankingBattle) {
    OpenMainMenu();
    ASSERT_EQ(Scene(), "MainMenuScene");
    // The scene's start queues requests of its own. Emptying the queue leaves only what the tap on
    // the button asks for.
    net().ResetSendQ();
    ASSERT_TRUE(engine::UiProbe::Tap("MainMenuModeBtnUI"));
    int asked = 0;
    // Counts the requests instead of looking for one, so a tap that sends the request twice fails
    // as well.
    for (const auto& packet : net().SendQ())
        asked += packet.packetType == static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_RANKING_BATTLE_INFO) ? 1 : 0;
    EXPECT_EQ(asked, 1);
}

TEST_F(MainMenuSceneTest, TheRankingShownIsTheOneHeldAtTheLastApply) {
    OpenMainMenu();
    struct Case {
        int ranking;
        const char* shown;
    };
    // Zero and negative rankings both show a dash, 1 is the lowest ranking shown as a number, and
    // 1500 checks that no thousands separator is put in.
    const Case cases[] = {{0, "-"}, {-3, "-"}, {1, "1"}, {1500, "1500"}};
    for (const Case& c : cases) {
        RecordManager::Inst().SetRanking(c.ranking);
        MainMenuSceneUI::Apply();
        EXPECT_EQ(user().txt_Ranking->text, c.shown) << c.ranking;
        // The game-info sync's to-do record leaves the user block as it was.
        RecordManager::Inst().SetRanking(c.ranking + 7);
        // The model now holds a different ranking than the page. After the case of 1 it holds 8,
        // so a to-do refresh that also redrew the user block would show 8 where 1 is expected.
        MainMenuSceneUI::RefreshTodoList(Net::MainToDoListData());
        EXPECT_EQ(user().txt_Ranking->text, c.shown) << c.ranking;
    }
}

TEST_F(MainMenuSceneTest, TheGoldenBallRefreshAppliesThePageAndReentryKeepsOneRegistration) {
    OpenMainMenu();
    EXPECT_EQ(RefreshUI::Count(RefreshKey::Main_GBBoxOpen), 1);
    RecordManager::Inst().SetRankingPoint(4321);
    // Apply is not called here, so the new 4321 can reach the page only through the callback
    // registered under this key.
    RefreshUI::Refresh(RefreshKey::Main_GBBoxOpen);
    EXPECT_EQ(user().txt_RankPoint->text, "4321");

    // Leaving has to remove both the registration and the static instance. A registration left
    // behind would show as 1 in the shop, or as 2 after coming back; the second round catches what
    // only builds up over several visits.
    for (int i = 0; i < 2; ++i) {
        AppScene::Instance()->Load(SceneType::ShopScene, true);
        engine::Engine::RunFrames(4);
        EXPECT_EQ(RefreshUI::Count(RefreshKey::Main_GBBoxOpen), 0) << i;
        EXPECT_FALSE(MainMenuSceneUI::instance) << i;
        OpenMainMenu();
        EXPECT_EQ(RefreshUI::Count(RefreshKey::Main_GBBoxOpen), 1) << i;
    }
}

TEST_F(MainMenuSceneTest, StartedWithoutApplicationDataItBuildsItFirst) {
    AppData::Destroy();
    // Makes sure the application data is really gone, since otherwise the check after the start
    // would pass without the scene having built anything.
    ASSERT_FALSE(AppData::isValid);
    OpenMainMenu();
    EXPECT_TRUE(AppData::isValid);
    EXPECT_EQ(Scene(), "MainMenuScene");
    ASSERT_TRUE(MainTopUI::instance);
    EXPECT_TRUE(MainTopUI::instance->isActive());
    EXPECT_TRUE(SentSync());
}

TEST_F(MainMenuSceneTest, ASceneUIWithoutItsPageStillShowsTheBarAndAsksForTheSync) {
    // The first entry of a name is the one loaded.
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("MainMenuScene", [] {
        engine::Ref<MainMenuScene> scene = MainMenuScene::BuildScene();
        // The page is destroyed at once, before the builder returns, so the scene UI looks for a
        // child that is no longer there. That lookup writes the single failure line counted below.
        engine::Object::DestroyImmediate(scene->sceneUI->gameObject()->FindChild("MainPageUI"));
    });
    // Has to follow the registration above, because this call brings its own main menu entry and
    // the earlier one of a name wins.
    RegisterScenes();
    OpenMainMenu();
    ASSERT_EQ(Scene(), "MainMenuScene");
    EXPECT_TRUE(MainMenuSceneUI::instance && !MainMenuSceneUI::instance->uiMainPage);
    EXPECT_EQ(Lines("[UI] object(MainPageUI) find failed!"), 1);
    EXPECT_TRUE(MainTopUI::instance->isActive());
    EXPECT_TRUE(SentSync());
    // No expectation follows these two calls. They pass by returning normally although there is no
    // page to draw on.
    MainMenuSceneUI::Apply();
    MainMenuSceneUI::RefreshTodoList(Net::MainToDoListData());
}

TEST_F(MainMenuSceneTest, TheBackKeyOnTheMainMenuAsksForTheExitBannerUnlessLocked) {
    OpenMainMenu();
    struct Case {
        bool locked;
        int banners;
        int lockLines;
    };
    // An open scene asks for one banner and writes no lock line; a locked one does the reverse.
    // The cancel sound and the true result of OnBack are the same in both, so a locked press still
    // counts as handled.
    const Case cases[] = {{false, 1, 0}, {true, 0, 1}};
    for (const Case& c : cases) {
        scene()->isBackLock = c.locked;
        // The counters run on from one case to the next, so each case takes their values first and
        // checks only the difference.
        const int banners = Banners();
        const int lockLines = Lines("[TEST] Back Key is Locked.");
        const int cancels = UIPlays(UIEffectSound::Cancel);
        EXPECT_TRUE(AppMaster::OnBack());
        engine::Engine::RunFrames(2);
        EXPECT_EQ(Banners() - banners, c.banners) << c.locked;
        EXPECT_EQ(Lines("[TEST] Back Key is Locked.") - lockLines, c.lockLines) << c.locked;
        EXPECT_EQ(UIPlays(UIEffectSound::Cancel) - cancels, 1) << c.locked;
        EXPECT_EQ(Scene(), "MainMenuScene") << c.locked;
    }
}

TEST_F(MainMenuSceneTest, TenBackKeysInOneFrameAreOnePress) {
    OpenMainMenu();
    AppMaster::appMgr();
    engine::Engine::RunFrames(60);
    const int banners = Banners();
    // All ten key events are put in before a frame runs, so they fall into the same frame. The
    // second frame run afterwards would show a press that was kept back: the expected sum is 1 and
    // not 2 or 10.
    for (int i = 0; i < 10; ++i) engine::InputSim::KeyDown(engine::KeyCode::Escape);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Banners() - banners, 1);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

TEST_F(MainMenuSceneTest, TheBackKeyClosesThePanelInFrontAndLeavesTheScene) {
    OpenMainMenu();
    GameNotiManager::Inst().UpdateNotification(GameNotiType::MailBox, 2, -1);
    struct Case {
        const char* what;
        // Opens the panel of the case and returns it for the closing check. The quick menu is an
        // object of the bar and not a panel of its own, so its case returns an empty reference and
        // is judged by go_QuickMenu instead.
        std::function<engine::Ref<UIBase>()> open;
        bool cancelSound;
    };
    int applied = 0;
    const Case cases[] = {
        {"quick menu",
         [] {
             MainTopUI::instance->OnQuickMenu();
             return engine::Ref<UIBase>();
         },
         true},
        {"option box",
         [&applied] { return engine::Ref<UIBase>(GameOptionBoxUI::Open([&applied] { ++applied; })); }, true},
        {"message panel", [] { return engine::Ref<UIBase>(GameNotiMessageUI::Open()); }, true},
    };
    for (const Case& c : cases) {
        engine::Ref<UIBase> panel = c.open();
        engine::Engine::RunFrames(30);
        const int banners = Banners();
        const int cancels = UIPlays(UIEffectSound::Cancel);
        EXPECT_TRUE(AppMaster::OnBack()) << c.what;
        engine::Engine::RunFrames(60);
        if (panel) {
            EXPECT_FALSE(Open(panel)) << c.what;
        }
        EXPECT_FALSE(MainTopUI::instance->go_QuickMenu->ActiveSelf()) << c.what;
        EXPECT_TRUE(MainTopUI::instance->isActive()) << c.what;
        // An unchanged banner count shows that the key stopped at the panel and was not passed on
        // to the scene, which would have asked for the exit banner.
        EXPECT_EQ(Banners(), banners) << c.what;
        // Asks for at least one cancel sound, so a panel that plays it more than once on closing
        // still passes.
        EXPECT_GE(UIPlays(UIEffectSound::Cancel) - cancels, c.cancelSound ? 1 : 0) << c.what;
        EXPECT_EQ(Scene(), "MainMenuScene") << c.what;
    }
    // The option box got a callback that counts. Closing the box by the back key must not run it,
    // so the count stays at zero.
    EXPECT_EQ(applied, 0);
}

TEST_F(MainMenuSceneTest, TheGoldenBallBoxRefusalsShowTheirTextAndLeaveTheModelAlone) {
    OpenMainMenu();
    UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
    UserInfo::Inst().SetMoney(MoneyType::GoldenBall, 40);
    struct Case {
        std::vector<uint8_t> body;
        const char* toast;
        const char* box;
    };
    // The cases keep only the character pointers of these two strings, so the strings are named
    // variables that live as long as the table does.
    const std::string codeTwo = Manage::Utility::GetStringFormat(1200007, 2);
    const std::string codeNine = Manage::Utility::GetStringFormat(1200007, 9);
    // The first byte of the body is the result. Code 3 has a toast of its own, 2 and 9 fall to the
    // general box with the code written into its text, and an empty body shows nothing.
    const Case cases[] = {
        {{3}, "9999008", nullptr},
        {{2}, nullptr, codeTwo.c_str()},
        {{9}, nullptr, codeNine.c_str()},
        {{}, nullptr, nullptr},  // no result at all
    };
    for (const Case& c : cases) {
        // Both popups are hidden before each case. Without this the box left open by code 9 would
        // make the empty body, which should show none, fail.
        if (ToastPopupUI::main) ToastPopupUI::main->SetActive(false);
        if (MessageBoxUI::main) MessageBoxUI::main->SetActive(false);
        ScreenCalls::Reset();
        Recv(7402, c.body);
        const std::string what = std::to_string(c.body.empty() ? -1 : c.body[0]);
        EXPECT_EQ(ScreenCalls::Count("Toast 9999008"), c.toast ? 1 : 0) << what;
        if (c.box) {
            ASSERT_TRUE(Open(MessageBoxUI::main)) << what;
            EXPECT_EQ(MessageBoxUI::main->txtMessage->text, c.box) << what;
        } else {
            EXPECT_FALSE(Open(MessageBoxUI::main)) << what;
        }
        EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh"), 0) << what;
        EXPECT_EQ(UserInfo::Inst().gameMoney(), 500) << what;
        EXPECT_EQ(UserInfo::Inst().goldenBall(), 40) << what;
        EXPECT_EQ(Scene(), "MainMenuScene") << what;
    }
}

TEST_F(MainMenuSceneTest, AnOpenedGoldenBallBoxShowsItsEffectAndRedrawsTheBarAndThePage) {
    OpenMainMenu();
    UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
    UserInfo::Inst().SetMoney(MoneyType::GoldenBall, 40);
    // Puts 500 on the bar first, so that the 900 expected later can only come from a redraw after
    // the answer.
    MainTopUI::Refresh();
    ASSERT_EQ(MainTopUI::instance->text_Gold->text, "500");
    // Changes the model without drawing it. The page shows 777 only if the answer also runs the
    // refresh registered for the opened box.
    RecordManager::Inst().SetRankingPoint(777);
    // Comes after the test's own bar refresh, so the counts below hold only what the answer
    // causes.
    ScreenCalls::Reset();
    // 20 balls used, 150 tier points, 400 gold, the next box 801, no cards, no items.
    const std::vector<uint8_t> body = {0, 20, 0, 0, 0, 150, 0, 0, 0, 0x90, 0x01, 0, 0, 0x21, 0x03, 0, 0, 0, 0};
    Recv(7402, body);
    ASSERT_TRUE(GoldenBallOpenEffectBoxUI::IsActive());
    engine::Ref<GoldenBallOpenEffectBoxUI> effect = MainUI::GetUI<GoldenBallOpenEffectBoxUI>(UI::GoldenBallOpenEffectBoxUI);
    EXPECT_EQ(effect->rewardTierExp, 150);
    ASSERT_TRUE(effect->rewardList);
    EXPECT_EQ(effect->rewardList->itemTID, 801);
    EXPECT_EQ(effect->rewardList->getMoneys.rewardGold, 400);
    EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh"), 1);
    EXPECT_EQ(ScreenCalls::Count("Refresh Main_GBBoxOpen"), 1);
    // 500 gold held plus the 400 of the reward make 900. Adding the reward twice would show 1,300
    // in value.
    EXPECT_EQ(MainTopUI::instance->text_Gold->text, "900");
    EXPECT_EQ(user().txt_RankPoint->text, "777");
    EXPECT_EQ(ScreenCalls::Count("Toast 9999008"), 0);
    EXPECT_FALSE(Open(MessageBoxUI::main));
    EXPECT_EQ(Scene(), "MainMenuScene");
}

TEST_F(MainMenuSceneTest, TouchesOffTheScreenReachNoButtonOfTheBarOrTheQuickMenu) {
    OpenMainMenu();
    AppMaster::appMgr();
    engine::Engine::RunFrames(30);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Just past each edge beside the bar's corner buttons, and far away.
    const engine::Vector2 offScreen[] = {{-1, 40}, {w, 40}, {w - 35, -1}, {35, -1}, {w - 35, h}, {-100000, 100000}};
    // The closed menu goes first, because the second round opens it and needs it to stay open. In
    // that round a stray touch that reached the backdrop would close the menu and be noticed.
    for (bool quickMenuOpen : {false, true}) {
        if (quickMenuOpen) {
            // A real tap on the bar's button opens the menu, so the taps below do reach the UI.
            ASSERT_TRUE(engine::UiProbe::Tap("Bar/btn_QuickMenu"));
            engine::Engine::RunFrames(2);
        }
        ASSERT_EQ(MainTopUI::instance->go_QuickMenu->ActiveSelf(), quickMenuOpen);
        for (const engine::Vector2& at : offScreen) {
            // The two button sounds are added up, so a tap that reached either kind of button
            // changes the sum.
            const int sounds = UIPlays(UIEffectSound::Cancel) + UIPlays(UIEffectSound::Ok);
            ScreenCalls::Reset();
            engine::UiProbe::TapAt(at);
            engine::Engine::RunFrames(4);
            const std::string what = std::to_string(at.x) + "," + std::to_string(at.y) + (quickMenuOpen ? " open" : "");
            EXPECT_EQ(MainTopUI::instance->go_QuickMenu->ActiveSelf(), quickMenuOpen) << what;
            EXPECT_EQ(UIPlays(UIEffectSound::Cancel) + UIPlays(UIEffectSound::Ok), sounds) << what;
            EXPECT_FALSE(MainUI::IsActiveUI(UI::GameOptionBoxUI)) << what;
            EXPECT_EQ(Scene(), "MainMenuScene") << what;
        }
    }
    // The backdrop of the open menu still closes it on a tap inside the screen.
    engine::UiProbe::TapAt(engine::Vector2(40, h / 2));
    engine::Engine::RunFrames(2);
    // The same open menu that ignored the touches off the screen reacts to this one, so those
    // checks did not pass merely because the menu took no input.
    EXPECT_FALSE(MainTopUI::instance->go_QuickMenu->ActiveSelf());
}

TEST_F(MainMenuSceneTest, ALostLinkInTheMainMenuShowsTheBoxNamingItsServerAndRestartsAtLogin) {
    OpenMainMenu();
    ASSERT_TRUE(net().g_Network);
    net().g_Network->_networkAction = std::make_shared<NetworkActionDelegate>();
    // Reports the loss straight to the network object, so the test needs no real connection to
    // break.
    net().g_Network->OnDisconnectResult(SERVER_TYPE::GSERVER);
    engine::Engine::RunFrames(6);
    ASSERT_TRUE(Open(MessageBoxUI::main));
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text, Manage::Utility::GetStringFormat(9999909, "GSERVER"));
    // The box alone does not change the scene. Only the OK below leads to the login scene, so this
    // check has to stand before it.
    EXPECT_EQ(Scene(), "MainMenuScene");
    MessageBoxUI::main->OnOk();
    engine::Engine::RunFrames(6);
    EXPECT_EQ(Scene(), "LoginScene");
}

} // namespace
