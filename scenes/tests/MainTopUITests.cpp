// The top bar: what every top-menu row shows, the counters and the name, the saved copy, the
// blocked back button, the buttons and the quick menu, and a page kind without a row.
#include "app/AppMaster.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/Option/OptionUI.h"
#include "scenes/MainBottomUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/CommonTopMenuTBL.h"
#include "ui/templates/TemplateParts.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using menu_test::MainMenuFixture;

// Drives the bar through its static calls and handlers, then reads the result back from its
// widgets, currTopInfo, the log and the sound and call counters. A page kind picks a row of
// CommonTopMenuTBL, Active applies that row to the live bar, and Refresh later pulls new money,
// item counts and the name from UserInfo and ItemManager. The table and those stores are shared
// singletons, so a test that edits a row does it before the Active that should see the edit.
// Callbacks handed to Active capture locals of the test by reference and are meant to run while
// those locals still exist.
class MainTopUITest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // bar() dereferences the instance without a check. A fatal failure in SetUp keeps the test
        // body from running, so a missing bar is reported here instead of crashing there.
        ASSERT_TRUE(MainTopUI::instance);
    }
    static MainTopUI& bar() { return *MainTopUI::instance.Get(); }
    // An empty reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the part
    // does not exist at all. Expectations of true prove both that it exists and that it is active.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
    // Takes the component references and asks the object that owns them. For a plain object
    // reference both overloads match equally well, and the compiler prefers the non-template one
    // above.
    template <class C>
    static bool Shown(const engine::Ref<C>& component) {
        return component && component->gameObject()->ActiveSelf();
    }
    // The content items of a page kind's row, replaced (the shipped rows name items the item table
    // does not hold).
    static void SetContentItems(CommonSceneType type, std::vector<int> items) {
        CommonTopMenuData* row = CommonTopMenuTBL::Inst().datas.Find(type);
        // A fatal assertion leaves just this helper, which is also why it returns void. The
        // calling test goes on with the row unchanged and will fail again at its own checks.
        ASSERT_TRUE(row);
        row->lstContentItems = std::move(items);
    }
};

// The pages follow one another on the same bar with no Hide between them, so a row must also undo
// what the one before it switched on. MainMenu shows the user block, for example, and BasicMode
// right after it must turn it off.
TEST_F(MainTopUITest, EveryTopMenuRowShowsItsParts) {
    struct Case {
        CommonSceneType type;
        bool user, back;
        const char* title;
        bool gold, cash, home, quick, extra;
    };
    const Case cases[] = {
        {CommonSceneType::MainMenu, true, false, "Main Menu", true, true, false, true, true},
        {CommonSceneType::BasicMode, false, true, "Basic Mode", true, true, true, true, false},
        {CommonSceneType::TeamManage, false, true, "Team Management", true, true, true, true, true},
        {CommonSceneType::TeamManage_Roster, false, true, "Lineup", true, true, true, true, false},
        {CommonSceneType::TeamManage_Roster_Batter, false, true, "Batters", true, true, true, true, false},
        {CommonSceneType::TeamManage_Roster_Pitcher, false, true, "Pitchers", true, true, true, true, false},
        {CommonSceneType::TeamManage_Roster_Trade, false, true, "Player Trade", true, true, true, true, true},
        {CommonSceneType::UserInfo, false, true, "Profile", true, true, true, true, false},
        {CommonSceneType::Shop, false, true, "Shop", true, true, true, true, true},
        {CommonSceneType::RankingBattle, false, true, "Ranking Battle", true, true, true, true, true},
        {CommonSceneType::GameMode_Buy_Buff, false, true, "Buy Buffs", true, true, false, false, true},
        {CommonSceneType::GameMode_GameRecord, false, true, "Game Record", false, false, false, false, false},
    };
    // Keeps the list complete: a row added to the table without a case here fails on the count,
    // even though the loop would not visit it.
    EXPECT_EQ(CommonTopMenuTBL::Inst().datas.Size(), std::size(cases));
    for (const Case& c : cases) {
        const std::string row = engine::EnumName(c.type);
        // The callback stored in the bar refers to this iteration's flag, so OnBack has to be
        // pressed before the iteration ends. The next Active replaces the callback, and Hide drops
        // the last one.
        bool backRan = false;
        MainTopUI::Active(c.type, [&backRan] { backRan = true; });
        EXPECT_TRUE(bar().isActive()) << row;
        EXPECT_EQ(bar().currTopInfo.sceneType, static_cast<int>(c.type)) << row;
        EXPECT_EQ(Shown(bar().go_UserInfo), c.user) << row;
        EXPECT_EQ(bar().text_Title->text, c.title) << row;
        EXPECT_EQ(Shown(bar().go_Gold), c.gold) << row;
        EXPECT_EQ(Shown(bar().go_Cash), c.cash) << row;
        EXPECT_EQ(Shown(bar().go_EtcInfo), c.extra) << row;
        EXPECT_EQ(bar().button_Back->interactable, c.back) << row;
        EXPECT_EQ(Shown(bar().image_Back), c.back) << row;
        EXPECT_EQ(bar().button_home->interactable, c.home) << row;
        EXPECT_TRUE(Shown(bar().img_home)) << row;
        // A page without the home button keeps the icon visible but faint, at alpha 0.1, while the
        // other parts are switched off entirely.
        EXPECT_FLOAT_EQ(bar().img_home->color.a, c.home ? 1.0f : 0.1f) << row;
        EXPECT_EQ(Shown(bar().btn_QuickMenu), c.quick) << row;
        EXPECT_FALSE(Shown(bar().go_QuickMenu)) << row;
        // The handler is called directly, so the callback must run even where the row makes the
        // button non-interactable, as in the MainMenu case. Being non-interactable does not block
        // OnBack; BlockSceneChange does.
        bar().OnBack();
        EXPECT_TRUE(backRan) << row;
    }
    MainTopUI::Hide();
    EXPECT_FALSE(bar().isActive());
    EXPECT_EQ(bar().currTopInfo.sceneType, -1);
    EXPECT_FALSE(bar().currTopInfo.onBack);
}

TEST_F(MainTopUITest, CountersUseThousandsSeparatorsAndNeverWrap) {
    struct Case {
        int64_t gold, cash;
        int owned;
        const char* goldText;
        const char* cashText;
        const char* itemText;
    };
    // The values sit on the edges: 999 and 1000 lie on either side of the first separator, and the
    // int64 minimum has a magnitude one above the maximum, so formatting it by flipping the sign
    // would overflow.
    const Case cases[] = {
        {12345, 0, 12345, "12,345", "0", "12,345"},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), 0, "9,223,372,036,854,775,807",
         "-9,223,372,036,854,775,808", "0"},
        {999, 1000, std::numeric_limits<int>::max(), "999", "1,000", "2,147,483,647"},
    };
    // Item 101 feeds both the main item and the first drop-down slot, which is why one expected
    // text serves for two labels. Item 102 is never added, so the second slot shows the count of
    // an item that is not owned.
    SetContentItems(CommonSceneType::Shop, {101, 102});
    MainTopUI::Active(CommonSceneType::Shop);
    int uid = 1;
    for (const Case& c : cases) {
        UserInfo::Inst().SetMoney(MoneyType::Gold, c.gold);
        UserInfo::Inst().SetMoney(MoneyType::Cash, c.cash);
        // Empties the store between cases. Without it the second case, which owns nothing, would
        // still show the 12,345 of the first.
        ItemManager::Inst().Initialize();
        if (c.owned > 0) {
            ASSERT_TRUE(ItemManager::Inst().AddItem(uid++, 101, c.owned, 0, 0, 0));
        }
        MainTopUI::Refresh();
        EXPECT_EQ(bar().text_Gold->text, c.goldText) << c.goldText;
        EXPECT_EQ(bar().text_Cash->text, c.cashText) << c.goldText;
        EXPECT_EQ(bar().units_MainItem.txt_itemValue->text, c.itemText) << c.goldText;
        EXPECT_EQ(bar().units_DropItems[0].txt_itemValue->text, c.itemText) << c.goldText;
        // Not owned at all.
        EXPECT_EQ(bar().units_DropItems[1].txt_itemValue->text, "0") << c.goldText;
    }
    // Three cases give three counted refreshes, so neither the Active before the loop nor the
    // setters inside it may add one.
    EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh"), static_cast<int>(std::size(cases)));
}

TEST_F(MainTopUITest, TheNameShowsAsReceivedAndBreaksNoLogLine) {
    const std::string names[] = {
        "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80\xF0\x9F\x8F\x86",  // Hangul and emoji
        "A\nB\tC\x01\x7F",  // control characters
        std::string(1000, 'x'),
        "",
    };
    MainTopUI::Active(CommonSceneType::MainMenu);
    for (const std::string& name : names) {
        UserInfo::Inst().SetAccountInfo(7, name, 1, 1, 0);
        // Cleared after the name is set, so the lines examined below are those written from the
        // refresh on.
        engine::Log::Clear();
        MainTopUI::Refresh();
        EXPECT_EQ(bar().text_Name->text, name) << name.size();
        for (const std::string& line : engine::Log::Lines()) {
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            // Searching for an empty string succeeds at position 0 of any line, so the empty name
            // would fail this check whatever was logged.
            if (!name.empty()) {
                EXPECT_EQ(line.find(name), std::string::npos) << line;
            }
        }
    }
}

TEST_F(MainTopUITest, TheDropDownShowsTheContentItemsItHasSlotsFor) {
    struct Case {
        std::vector<int> items;
        bool extraShown;
        int dropShown;
    };
    // Read from the live bar, so the last case follows the number of slots built. It expects a
    // full list to fill exactly that many slots, with the surplus items dropped.
    const int slots = static_cast<int>(MainTopUI::instance->units_DropItems.size());
    std::vector<int> tooMany;
    // The same id is repeated on purpose: each entry takes a slot of its own, so duplicates are
    // not merged.
    for (int i = 0; i < CommonTopMenuData::kMaxContentItems; ++i) tooMany.push_back(101);
    const Case cases[] = {
        {{}, false, 0},  // the row asks for the block but lists nothing
        {{101}, true, 1},
        {{101, 102, 103}, true, 3},
        {tooMany, true, slots},
    };
    for (const Case& c : cases) {
        SetContentItems(CommonSceneType::Shop, c.items);
        MainTopUI::Active(CommonSceneType::Shop);
        EXPECT_EQ(Shown(bar().go_EtcInfo), c.extraShown) << c.items.size();
        // A hidden block leaves its slots as they were.
        if (!c.extraShown) continue;
        int shown = 0;
        for (const UnitS::ItemCost& slot : bar().units_DropItems) shown += Shown(slot.go_Item) ? 1 : 0;
        EXPECT_EQ(shown, c.dropShown) << c.items.size();
    }
    // Relies on the last case having left the extra block shown with all its slots filled.
    bar().OnEtcMoney();
    EXPECT_TRUE(Shown(bar().go_DropBoxInfo));
    bar().OnCloseEtcMoney();
    EXPECT_FALSE(Shown(bar().go_DropBoxInfo));
}

TEST_F(MainTopUITest, TheSavedCopyRestoresTheFirstPageWithQuickMenuGoldAndCash) {
    struct Case {
        CommonSceneType second;
        // The extra items shown are those of the row applied last.
        bool extraShown;
    };
    const Case cases[] = {{CommonSceneType::GameMode_GameRecord, false}, {CommonSceneType::GameMode_Buy_Buff, true}};
    for (const Case& c : cases) {
        const std::string what = engine::EnumName(c.second);
        int firstBack = 0;
        MainTopUI::Active(CommonSceneType::MainMenu, [&firstBack] { ++firstBack; });
        // Must come before the second Active, which overwrites the current settings that the copy
        // is taken from.
        MainTopUI::SavePrevInfo();
        MainTopUI::Active(c.second);
        // Makes sure the restore has something to switch back on. GameMode_GameRecord hides both
        // gold and the quick menu button; GameMode_Buy_Buff shows gold but hides the button, so
        // the pair is never fully shown.
        ASSERT_FALSE(Shown(bar().go_Gold) && Shown(bar().btn_QuickMenu)) << what;
        MainTopUI::LoadPrevInfo();

        EXPECT_TRUE(bar().isActive()) << what;
        EXPECT_EQ(bar().text_Title->text, "Main Menu") << what;
        EXPECT_EQ(bar().currTopInfo.titleStringID, 1300001) << what;
        EXPECT_FALSE(bar().button_Back->interactable) << what;
        EXPECT_FALSE(bar().button_home->interactable) << what;
        EXPECT_TRUE(Shown(bar().go_UserInfo)) << what;
        // The restored flag and the block on screen can disagree. After GameMode_GameRecord the
        // flag is true again from the main menu's copy, yet the block stays hidden because that
        // row has no extras.
        EXPECT_TRUE(bar().currTopInfo.isEtcInfoEnable) << what;
        EXPECT_EQ(Shown(bar().go_EtcInfo), c.extraShown) << what;
        EXPECT_TRUE(Shown(bar().btn_QuickMenu)) << what;
        EXPECT_TRUE(Shown(bar().go_Gold)) << what;
        EXPECT_TRUE(Shown(bar().go_Cash)) << what;
        // The page kind stays reset; the row last applied stays.
        EXPECT_EQ(bar().currTopInfo.sceneType, -1) << what;
        EXPECT_EQ(bar().tblData.sceneType, c.second) << what;
        // The second page was activated without a callback, so a count of 1 shows that the first
        // page's callback came back with the copy.
        bar().OnBack();
        EXPECT_EQ(firstBack, 1) << what;

        // The copy was used up: a second restore hides the bar.
        MainTopUI::LoadPrevInfo();
        EXPECT_FALSE(bar().isActive()) << what;
    }
}

TEST_F(MainTopUITest, ABlockedBackButtonIsSilentAndRunsNothing) {
    OpenMainMenu();
    int backs = 0;
    // The Shop row has its back button enabled, so the disabled button seen below can come from
    // the block alone.
    MainTopUI::Active(CommonSceneType::Shop, [&backs] { ++backs; });
    bar().BlockSceneChange(true);
    EXPECT_TRUE(bar().IsBlockSceneChange());
    EXPECT_FALSE(bar().button_Back->interactable);
    const int cancels = UIPlays(UIEffectSound::Cancel);
    for (int i = 0; i < 10; ++i) bar().OnBack();
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(UIPlays(UIEffectSound::Cancel), cancels);
    EXPECT_EQ(Scene(), "MainMenuScene");

    bar().BlockSceneChange(false);
    EXPECT_TRUE(bar().button_Back->interactable);
    bar().OnBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(UIPlays(UIEffectSound::Cancel), cancels + 1);
    // Active resets the block.
    bar().BlockSceneChange(true);
    MainTopUI::Active(CommonSceneType::Shop);
    EXPECT_FALSE(bar().IsBlockSceneChange());
}

TEST_F(MainTopUITest, APageKindWithoutARowHidesTheBarAndKeepsItsSettings) {
    int backs = 0;
    MainTopUI::Active(CommonSceneType::Shop, [&backs] { ++backs; });
    ASSERT_TRUE(CommonTopMenuTBL::Inst().datas.Erase(CommonSceneType::RankingBattle));
    // Cleared after the Shop page is applied, so the single line counted below belongs to the
    // failed lookup.
    engine::Log::Clear();
    MainTopUI::Active(CommonSceneType::RankingBattle);
    EXPECT_FALSE(bar().isActive());
    EXPECT_EQ(Lines("CommonTopMenuData(RankingBattle) is not exists!"), 1);
    // The lookup fails before any setting is overwritten. The hidden bar therefore still holds the
    // Shop page, and its back callback still runs when OnBack is called.
    EXPECT_EQ(bar().currTopInfo.sceneType, static_cast<int>(CommonSceneType::Shop));
    EXPECT_EQ(bar().text_Title->text, "Shop");
    bar().OnBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(MainTopUITest, HomeUserBlockAndSettingsButtonsByScene) {
    struct Case {
        SceneType from;
        void (MainTopUI::*press)();
        const char* scene;
        int closes;
        int optionOpens;
    };
    // The close callback runs for Home alone, including Home pressed in the main menu, where no
    // scene change follows. The user block leads to UserInfoScene from the main menu but does
    // nothing in the shop.
    const Case cases[] = {
        {SceneType::ShopScene, &MainTopUI::OnHome, "MainMenuScene", 1, 0},
        {SceneType::MainMenuScene, &MainTopUI::OnHome, "MainMenuScene", 1, 0},
        {SceneType::MainMenuScene, &MainTopUI::OnUserInfo, "UserInfoScene", 0, 0},
        {SceneType::ShopScene, &MainTopUI::OnUserInfo, "ShopScene", 0, 0},
        {SceneType::ShopScene, &MainTopUI::OnOption, "ShopScene", 0, 1},
    };
    for (const Case& c : cases) {
        AppScene::Instance()->Load(c.from, true);
        // Gives the scene load frames to finish before the bar is set up. The same wait after the
        // press lets a requested scene change complete before the scene name is read.
        engine::Engine::RunFrames(4);
        int closes = 0;
        MainTopUI::Active(CommonSceneType::UserInfo, {}, [&closes] { ++closes; });
        ScreenCalls::Reset();
        const int enters = Lines("[SCENE] MainMenuScene enter!");
        (bar().*c.press)();
        engine::Engine::RunFrames(4);
        EXPECT_EQ(Scene(), c.scene) << c.scene;
        EXPECT_EQ(closes, c.closes) << c.scene;
        // The window may not exist before the options are first opened, so a missing window counts
        // as closed in the check below.
        const engine::Ref<OptionUI> window = MainUI::GetUI<OptionUI>(UI::GameOptionBoxUI);
        EXPECT_EQ(window && window->isActive(), c.optionOpens == 1) << c.scene;
        // Home in the main menu does not load it again.
        if (c.from == SceneType::MainMenuScene && c.press == &MainTopUI::OnHome) {
            EXPECT_EQ(Lines("[SCENE] MainMenuScene enter!"), enters);
        }
    }
}

TEST_F(MainTopUITest, TheQuickMenuOpensFromTheBarAndTheBackKeyClosesOnlyIt) {
    OpenMainMenu();
    ASSERT_TRUE(bar().quickmenuPageUI);
    // Goes through the button's own event instead of calling the handler, so the wiring between
    // button and bar is tested too. The second opening below calls OnQuickMenu directly.
    bar().btn_QuickMenu->onClick.Invoke();
    EXPECT_TRUE(Shown(bar().go_QuickMenu));
    // The page's labels were set when the bar was configured.
    EXPECT_EQ(bar().quickmenuPageUI->unit_Strings->mStrings[0].txtStrings->text, "Ranking Battle");
    EXPECT_EQ(bar().quickmenuPageUI->unit_Strings->mStrings[6].txtStrings->text, "Season");

    // A back key that reached the main menu would ask for the banner. An unchanged count shows
    // that the bar took the key first.
    const int banners = Banners();
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_FALSE(Shown(bar().go_QuickMenu));
    EXPECT_TRUE(bar().isActive());
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Banners(), banners);
    // Closed, the bar no longer takes the key.
    EXPECT_FALSE(bar().Shuts());

    bar().OnQuickMenu();
    MainTopUI::CloseQuickMenu();
    EXPECT_FALSE(Shown(bar().go_QuickMenu));
}

TEST_F(MainTopUITest, TheBottomBarRunsItsActionsOrTheBackActionAndIgnoresMissingParts) {
    // No scene shows the bar: without one every operation is ignored.
    MainBottomUI::main = {};
    MainBottomUI::Active(MainBottomUI::Type::Main, "title", [] {}, [] {}, 0);
    MainBottomUI::SetLeftBtnText(std::string("Left"));
    MainBottomUI::InActive();

    OpenMainMenu();
    engine::Ref<engine::Object> object = engine::Object::CreateUI("MainBottomUI");
    engine::Ref<MainBottomUI> bottom = object->AddComponent<MainBottomUI>();
    // Published before its buttons exist, so the next two calls meet a bar whose button references
    // are still empty.
    MainBottomUI::main = bottom;
    // Missing buttons are ignored.
    MainBottomUI::SetLeftBtnText(1300001);
    MainBottomUI::SetActiveRightBtn(false);
    bottom->leftBtn = ui_templates::MakeButton(object, "leftBtn", {}, {100, 50}, nullptr);
    ui_templates::Label(bottom->leftBtn->gameObject(), "Text_BackName", {}, {100, 50}, 20);
    bottom->rightBtn = ui_templates::MakeButton(object, "rightBtn", {}, {100, 50}, nullptr);
    ui_templates::Label(bottom->rightBtn->gameObject(), "Text_RightName", {}, {100, 50}, 20);

    int lefts = 0, rights = 0;
    MainBottomUI::Active(MainBottomUI::Type::Main, "", [&lefts] { ++lefts; }, [&rights] { ++rights; }, 900);
    EXPECT_TRUE(bottom->isActive());
    EXPECT_EQ(bottom->type, MainBottomUI::Type::Main);
    MainBottomUI::SetLeftBtnText(1300001);
    MainBottomUI::SetRightBtnText(std::string("Next"));
    EXPECT_EQ(bottom->leftBtn->gameObject()->FindChild("Text_BackName")->GetComponent<engine::Text>()->text, "Main Menu");
    EXPECT_EQ(bottom->rightBtn->gameObject()->FindChild("Text_RightName")->GetComponent<engine::Text>()->text, "Next");
    const int oks = UIPlays(UIEffectSound::Ok);
    bottom->OnLeftClick();
    bottom->OnRightClick();
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 1);
    // Two clicks make one sound: the left button runs its action silently and the right one plays
    // Ok. The later pair is measured from the same baseline, which is why it expects 2.
    EXPECT_EQ(UIPlays(UIEffectSound::Ok) - oks, 1);
    MainBottomUI::SetActiveLeftBtn(false);
    EXPECT_FALSE(bottom->leftBtn->gameObject()->ActiveSelf());

    // Without its own actions: the left button is the back key (the main menu asks for the banner),
    // the right one only sounds.
    MainBottomUI::Active(MainBottomUI::Type::Default, "", {}, {}, 0);
    const int banners = Banners();
    bottom->OnLeftClick();
    bottom->OnRightClick();
    EXPECT_EQ(Banners() - banners, 1);
    EXPECT_EQ(UIPlays(UIEffectSound::Ok) - oks, 2);
    MainBottomUI::InActive();
    EXPECT_FALSE(bottom->isActive());
    // The reference is static and would outlive this test, so it is cleared to keep the hand-built
    // bar from being found by a later one.
    MainBottomUI::main = {};
}

} // namespace
