// The team creation scene loaded as the application loads it: its start-up and teardown, the
// three pages and their back key, the club picker's league tabs, division swipes and league map,
// a division page with more clubs than slots, a division without clubs, the club request with
// the region's nation and its refusal, and touches that land nowhere.
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Image.h"
#include "model/PlayerBase.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/TeamCreateConfirmUI.h"
#include "scenes/TeamCreateLeagueMapInfoUI.h"
#include "scenes/TeamCreateSceneManager.h"
#include "scenes/TeamCreateSelectGroupItemUI.h"
#include "scenes/TeamCreateSubScene.h"
#include "scenes/TeamCreateTeamSelectItemUI.h"
#include "scenes/TeamCreateWelcomeUI.h"
#include "scenes/protocol/TeamCreateSceneProtocol.h"
#include "scenes/tests/TeamCreateSceneFixture.h"
#include "tables/TeamGroupTBL.h"
#include "testing/EngineFixture.h"
#include "ui/MainUI.h"
#include "ui/color/UIColorGroup.h"
#include "ui/ToastPopupUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using team_create_test::ActiveSceneName;
using UIType = TeamCreateSceneUI::UIType;
using Ids = std::vector<int>;

// Raw ids, since the send queue, the packet locks and the answer handler are all addressed by
// number. The request's id is also the key of its lock.
constexpr uint16_t kCreate = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_TEAMGROUP_CREATE);
constexpr uint16_t kCreated = static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
const std::string kRoot = "TeamCreateSceneUI/";

// Starts the engine with the game's data and opens team creation through the scene registry. The
// helpers read the choice from several places, the picker's fields, the division pages and the
// league map, so that the tests can check that these agree.
class TeamCreateSceneTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override { team_create_test::RegisterScenes(); }
    // Takes the region from a member, so a derived fixture has to set it in its constructor; by
    // the time a test body runs, the engine is already configured.
    void Configure(engine::EngineConfig& config) override { config.region = region; }
    void SetUp() override {
        // The resource root has to be known before the engine and the tables start, since the
        // tables are read from it. TearDown clears it last, after everything that may read from it
        // is gone.
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        EngineFixture::SetUp();
        RegisterGameStartup();
        ASSERT_TRUE(AppData::Initialize());
        MainUI::SettingUI();
        NetworkManager::Initialize(nullptr);
        net().ResetSendQ();
        engine::Engine::Frame();
        // Lets a derived fixture change the surroundings first and call Open() itself.
        if (!openAtStart) return;
        Open();
    }
    // Queue, locks and handler belong to statics that outlive the test. A test that ends with its
    // request unanswered leaves the request's lock set, and without UnlockAll() the next test's
    // confirm button would send nothing. AppData is checked first because one test destroys it
    // itself.
    void TearDown() override {
        net().RegistRecvCallback({});
        net().Release();
        net().ResetSendQ();
        Net::Packet::UnlockAll();
        if (AppData::isValid) AppData::Destroy();
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
    }
    // May be called again within a test: it loads the scene anew and points the members at the new
    // objects. An ASSERT in here leaves only this function, not the calling test.
    void Open() {
        scene = team_create_test::OpenTeamCreation();
        ASSERT_TRUE(scene);
        ui = scene->sceneUI;
        ASSERT_TRUE(ui);
        picker = ui->uiTeamSelect;
        ASSERT_TRUE(picker);
        // Records each club id the picker reports, so tests can tell a change made by the player
        // from one made by filling the page.
        picker->onClickChangeTeam = [this](uint8_t id) { changes.push_back(id); };
    }
    static NetworkManager& net() { return NetworkManager::Inst(); }

    // Tells whether the control was found, not whether it did anything: a confirm tap during a
    // pending request returns true and sends nothing. Two frames let the press take effect before
    // the caller looks.
    static bool Tap(const std::string& path) {
        const bool found = engine::UiProbe::Tap(kRoot + path);
        engine::Engine::RunFrames(2);
        return found;
    }
    // Welcome page, then the picker.
    void ToPicker() { ASSERT_TRUE(Tap("WelcomeUI/btn_NextStep")); }
    // Goes on with the picker's own first choice, which is the first club of league 1, division 1.
    void ToConfirm() {
        ToPicker();
        ASSERT_TRUE(Tap("TeamSelectUI/btn_NextStep"));
    }
    static int FirstClub(int league, int division) {
        return Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(league, division);
    }
    // The clubs of a division, in table order.
    static Ids Clubs(int league, int division) {
        // The lookup may give no list at all; that comes out as an empty result, the same as a
        // division without clubs.
        Ids ids;
        if (auto list = Manage::Utility::GetTeamGroupTIDsByTeamInfo(league, division))
            for (uint8_t id : *list) ids.push_back(id);
        return ids;
    }
    // Pages count from 0 and divisions from 1, so division 3 is Page(2).
    engine::Ref<TeamCreateSelectGroupItemUI> Page(int index) const {
        return picker->unit_Scroll->FindItem<TeamCreateSelectGroupItemUI>(index);
    }
    // The club entries of a division page in slot order, and the marked one.
    static Ids Entries(const engine::Ref<TeamCreateSelectGroupItemUI>& page, int* marked = nullptr) {
        // Skips empty slots and the division header, which sits in a slot like a club does. The
        // mark is reset to 0 first, so 0 means that no club on the page is highlighted.
        Ids ids;
        if (marked) *marked = 0;
        for (const auto& slot : page->go_TeamItemRoot) {
            if (slot->ChildCount() == 0) continue;
            engine::Ref<TeamCreateTeamSelectItemUI> item = slot->Child(0)->GetComponent<TeamCreateTeamSelectItemUI>();
            if (!item || item->isDivisionInfo) continue;
            ids.push_back(item->teamGroupID);
            if (marked && item->go_Select->ActiveSelf()) *marked = item->teamGroupID;
        }
        return ids;
    }
    // The map's clubs of the league shown, and the marked one.
    Ids MapClubs(int* marked = nullptr) const {
        // Both leagues have a group on the map and only the active one counts. A place with id 0
        // holds no club and is passed over.
        Ids ids;
        if (marked) *marked = 0;
        for (const auto& entry : picker->uiLeagueMapInfo->lstTeamInfoUI) {
            if (!entry.go_LeagueGroup->ActiveSelf()) continue;
            for (const auto& place : entry.lstTeamInfo) {
                if (place.teamGroupID == 0) continue;
                ids.push_back(place.teamGroupID);
                if (marked && place.go_Selected->ActiveSelf()) *marked = place.teamGroupID;
            }
        }
        return ids;
    }
    int CurrentPage() const { return picker->scrollSnap->CurrentPage(); }
    // The choice as the page shows it.
    struct Shown {
        // League and division count from 1 and the page from 0, so a settled picker shows page =
        // division - 1. Club 0 means nothing can be chosen. The defaulted comparison lets one
        // EXPECT_EQ check all four values.
        int league, division, club, page;
        bool operator==(const Shown&) const = default;
    };
    Shown Choice() const { return {picker->selLeagueID, picker->selDivisionID, picker->selTeamID, CurrentPage()}; }
    // The map's club place of the id in its league's group, tapped.
    bool TapOnMap(int club) {
        // The league picks both the list entry and the object's name: league 2 gives entry 1 and
        // YvoMap. The place's index in that list is also the number in its ClubN name, so the two
        // orders have to match. An id without a table row or a place gives false.
        const TeamGroupData* row = TeamGroupTBL::GetData(club);
        if (!row) return false;
        const auto& places = picker->uiLeagueMapInfo->lstTeamInfoUI[static_cast<size_t>(row->teamLeague - 1)].lstTeamInfo;
        for (size_t k = 0; k < places.size(); ++k)
            if (places[k].teamGroupID == club)
                return Tap(std::string("TeamSelectUI/LeagueMap/") + (row->teamLeague == 1 ? "OstMap" : "YvoMap") +
                           "/Club" + std::to_string(k));
        return false;
    }
    // The distance is in screen pixels, and a negative one moves to the next division. The 90
    // frames let the scroll come to rest; read earlier, the page and the chosen division could
    // still be changing.
    void Swipe(float dx) {
        engine::UiProbe::Drag(kRoot + "TeamSelectUI/DivisionScroll", engine::Vector2(dx, 0), 5);
        engine::Engine::RunFrames(90);
    }
    // A popup that was never made and one that is closed both give an empty text, so a test can
    // expect "" for no toast.
    static std::string ToastText() {
        return ToastPopupUI::main && ToastPopupUI::main->isActive() ? ToastPopupUI::main->txtMessage->text.value() : "";
    }
    // An answer through the game link's handler.
    static void Answer(uint16_t id, const std::vector<uint8_t>& body) {
        // Hands a body straight to the receive handler, without a connection. The body starts
        // after the message id, so an empty one is a message without content.
        Net::PacketRead reader(id, body);
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        net().OnRecvMessage(id, SERVER_TYPE::GSERVER, reader);
    }

    // Read during SetUp(), as is the region, so only a constructor can still change them in time.
    bool openAtStart = true;
    std::string region = "US";
    // These references turn false once their object is destroyed, which the test of the accepted
    // answer uses to see that the scene is gone.
    engine::Ref<TeamCreateScene> scene;
    engine::Ref<TeamCreateSceneUI> ui;
    engine::Ref<TeamCreateTeamSelectUI> picker;
    // Grows over the whole test and is not cleared by Open(), so the expected call counts in the
    // tables below are running totals.
    Ids changes;
};

// The state before any input: one page of three is active, and no club is chosen because selTeamID
// is filled only when the picker's choice is taken over.
TEST_F(TeamCreateSceneTest, StartsOnTheWelcomePageWithItsDispatcherAndNoClub) {
    EXPECT_EQ(ActiveSceneName(), "TeamCreateScene");
    ASSERT_TRUE(scene->sceneProtocol);
    EXPECT_EQ(scene->sceneProtocol->scene, scene);
    // The scene makes no sub-scene manager of its own; the test of that machine further down
    // builds one by hand.
    EXPECT_EQ(scene->sceneMgr, nullptr);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(ui->currUI, UIType::WelcomeUI);
    EXPECT_EQ(ui->selTeamID, 0);
    EXPECT_TRUE(ui->uiWelcome->isActive());
    EXPECT_FALSE(picker->isActive());
    EXPECT_FALSE(ui->uiConfirm->isActive());
    EXPECT_EQ(ui->uiWelcome->stringUIs->mStrings[0].stringID, TeamCreateWelcomeUI::kWelcomeID);
    EXPECT_NE(ui->uiWelcome->stringUIs->mStrings[0].txtStrings->text, "");
    // A game-server message reaches the scene's dispatcher.
    engine::Log::Clear();
    // An empty body is enough, as only the dispatcher's log line matters. The same message is sent
    // again after the scene has gone, where the line must be missing.
    Answer(static_cast<uint16_t>(Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO), {});
    EXPECT_TRUE(LogContains("[ TeamCreate ] RECV Packet >> "));
}

// The lock belongs to a shop request on purpose: it shows that the start frees the locks of other
// scenes too. The scene is already open here, so Open() has to start it a second time.
TEST_F(TeamCreateSceneTest, EveryRequestLockIsFreedWhenTheSceneStarts) {
    const uint16_t shop = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_SHOP_LIST);
    ASSERT_TRUE(Net::Packet::Lock(shop));
    Open();
    EXPECT_FALSE(Net::Packet::IsLock(shop));
}

class TeamCreateStartedAloneTest : public TeamCreateSceneTest {
protected:
    // Runs before SetUp(), which then prepares everything but leaves the scene unopened.
    TeamCreateStartedAloneTest() { openAtStart = false; }
};

// SetUp() has already built the data, so it is destroyed first to make the scene find none. The
// picker's first text comes from the string table, so the data must be up before the page takes
// its texts.
TEST_F(TeamCreateStartedAloneTest, BuildsTheApplicationDataAndTheMainRootFirst) {
    AppData::Destroy();
    ASSERT_FALSE(AppData::isValid);
    Open();
    EXPECT_TRUE(AppData::isValid);
    EXPECT_TRUE(UIManager::uiMainMgr);
    EXPECT_EQ(ui->currUI, UIType::WelcomeUI);
    EXPECT_EQ(picker->unit_Strings->mStrings[0].txtStrings->text, Manage::Utility::GetString(2400002));
}

TEST_F(TeamCreateSceneTest, TheBackKeyOnEachPage) {
    const std::string toast = Manage::Utility::GetString(TeamCreateSceneUI::kBackToastID);
    struct Case {
        const char* what;
        // Walks from the welcome page to the page under test.
        std::function<void()> reach;
        UIType after;
        bool toast;
    } cases[] = {
        {"welcome", [] {}, UIType::WelcomeUI, true},
        {"team select", [this] { ToPicker(); }, UIType::TeamSelectUI, true},
        {"confirm", [this] { ToConfirm(); }, UIType::TeamSelectUI, false},
    };
    for (const Case& c : cases) {
        // The cases share one scene. A toast still open from the case before would be taken for
        // this one's, and each walk has to begin at the welcome page.
        ToastPopupUI::Close(true);
        ui->ActiveUI(UIType::WelcomeUI);
        c.reach();
        engine::Log::Clear();
        // True on every page: the scene takes the key itself, so it never falls through to leaving
        // team creation. Only the confirm page has somewhere to go back to; the other two answer
        // with the toast.
        EXPECT_TRUE(scene->OnBack()) << c.what;
        engine::Engine::RunFrames(2);
        EXPECT_EQ(ui->currUI, c.after) << c.what;
        EXPECT_EQ(ToastText(), c.toast ? toast : "") << c.what;
        EXPECT_TRUE(LogContains("OnBack")) << c.what;
        EXPECT_EQ(ui->uiWelcome->isActive(), c.after == UIType::WelcomeUI) << c.what;
        EXPECT_EQ(picker->isActive(), c.after == UIType::TeamSelectUI) << c.what;
        EXPECT_FALSE(ui->uiConfirm->isActive()) << c.what;
    }
    // Ten in a row on the welcome page: still there.
    ui->ActiveUI(UIType::WelcomeUI);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(scene->OnBack());
    EXPECT_EQ(ui->currUI, UIType::WelcomeUI);
    EXPECT_FALSE(scene->OnMove(1, 0));
}

TEST_F(TeamCreateSceneTest, BackFromConfirmStartsThePickerAgainAtLeagueOneDivisionOne) {
    ToPicker();
    ASSERT_TRUE(Tap("TeamSelectUI/tab_Yvo"));
    // As far from the defaults as the choice can be: other league, last division, last club.
    // Division 3 is page 2, hence the expected {2, 3, chosen, 2}.
    const int chosen = Clubs(2, 3).back();
    ASSERT_TRUE(TapOnMap(chosen));
    engine::Engine::RunFrames(90);
    ASSERT_EQ(Choice(), (Shown{2, 3, chosen, 2}));
    ASSERT_TRUE(Tap("TeamSelectUI/btn_NextStep"));
    ASSERT_EQ(ui->currUI, UIType::SelectConfirmUI);
    EXPECT_EQ(ui->selTeamID, chosen);
    EXPECT_EQ(ui->uiConfirm->txt_LeagueTitle->text, Manage::Utility::GetLeagueString(2));
    EXPECT_EQ(ui->uiConfirm->txt_DivisionTitle->text, Manage::Utility::GetDivisionString(3));

    // Going back fills the picker afresh instead of restoring the choice, so league, division,
    // club and page must all return to {1, 1, first club, 0}, and tabs, entries and map with them.
    scene->OnBack();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(ui->currUI, UIType::TeamSelectUI);
    EXPECT_EQ(Choice(), (Shown{1, 1, FirstClub(1, 1), 0}));
    EXPECT_TRUE(picker->tog_LeagueSelectTab[0].go_Active->ActiveSelf());
    EXPECT_FALSE(picker->tog_LeagueSelectTab[1].go_Active->ActiveSelf());
    int marked = 0;
    EXPECT_EQ(Entries(Page(0), &marked), Clubs(1, 1));
    EXPECT_EQ(marked, FirstClub(1, 1));
    EXPECT_EQ(MapClubs(), Ids(TeamGroupTBL::GetTeamGroupIDsByLeagueID(1)));
}

TEST_F(TeamCreateSceneTest, LeagueTabsSwitchOnlyToTheOtherLeague) {
    ToPicker();
    ASSERT_EQ(Choice(), (Shown{1, 1, FirstClub(1, 1), 0}));
    ASSERT_TRUE(changes.empty()) << "Apply calls no change action";
    // The running total rises only when the league really changes. From league 1, Ost leaves it at
    // 0, Yvo makes it 1, Yvo again keeps it at 1, and Ost makes it 2.
    struct Case {
        const char* tab;
        int league;
        size_t changeCalls;
    } cases[] = {
        {"tab_Ost", 1, 0}, {"tab_Yvo", 2, 1}, {"tab_Yvo", 2, 1}, {"tab_Ost", 1, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Tap(std::string("TeamSelectUI/") + c.tab)) << c.tab;
        EXPECT_EQ(Choice(), (Shown{c.league, 1, FirstClub(c.league, 1), 0})) << c.tab;
        EXPECT_EQ(changes.size(), c.changeCalls) << c.tab;
        EXPECT_TRUE(picker->tog_LeagueSelectTab[static_cast<size_t>(c.league - 1)].go_Active->ActiveSelf()) << c.tab;
        // 2 - league is the index of the other tab: 1 for league 1 and 0 for league 2.
        EXPECT_FALSE(picker->tog_LeagueSelectTab[static_cast<size_t>(2 - c.league)].go_Active->ActiveSelf()) << c.tab;
        for (int division = 1; division <= 3; ++division)
            EXPECT_EQ(Entries(Page(division - 1)), Clubs(c.league, division)) << c.tab << " " << division;
        int marked = 0;
        EXPECT_EQ(MapClubs(&marked), Ids(TeamGroupTBL::GetTeamGroupIDsByLeagueID(c.league))) << c.tab;
        EXPECT_EQ(marked, FirstClub(c.league, 1)) << c.tab;
    }
    // A club picked in the league stays when its own tab is pressed again.
    const int second = Clubs(1, 1)[1];
    // The second club differs from the one a reset would choose, so a tab press that started the
    // league again would show.
    picker->OnSelect_Team(static_cast<uint8_t>(second));
    ASSERT_TRUE(Tap("TeamSelectUI/tab_Ost"));
    EXPECT_EQ(picker->selTeamID, second);
}

TEST_F(TeamCreateSceneTest, SwipesAndMapChoicesMoveTheDivisionWithoutOverridingEachOther) {
    ToPicker();
    // The smaller of the two ratios applies, 1080 / 720 = 1.5 against 2400 / 1280 = 1.875, which
    // makes a page 1140 pixels wide. A swipe of 0.4 is then 456 pixels and turns the page, while
    // 0.05 is 57 pixels and settles back.
    const float page = 760 * 1.5f;  // the page in screen pixels (2400x1080 over 1280x720)
    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<Shown()> expected;
        size_t changeCalls;
    } steps[] = {
        {"swipe to division 2", [&] { Swipe(-page * 0.4f); }, [] { return Shown{1, 2, FirstClub(1, 2), 1}; }, 1},
        {"a club of division 2 on its page", [&] { picker->OnSelect_Team(static_cast<uint8_t>(Clubs(1, 2)[2])); },
         [] { return Shown{1, 2, Clubs(1, 2)[2], 1}; }, 2},
        {"a short drag that settles back", [&] { Swipe(-page * 0.05f); }, [] { return Shown{1, 2, Clubs(1, 2)[2], 1}; },
         2},
        {"a club of division 3 on the map", [&] { ASSERT_TRUE(TapOnMap(Clubs(1, 3)[3])); engine::Engine::RunFrames(90); },
         [] { return Shown{1, 3, Clubs(1, 3)[3], 2}; }, 3},
        {"the chosen club again on the map", [&] { ASSERT_TRUE(TapOnMap(Clubs(1, 3)[3])); engine::Engine::RunFrames(90); },
         [] { return Shown{1, 3, Clubs(1, 3)[3], 2}; }, 3},
        {"another club of the same division on the map",
         [&] { ASSERT_TRUE(TapOnMap(Clubs(1, 3)[1])); engine::Engine::RunFrames(90); },
         [] { return Shown{1, 3, Clubs(1, 3)[1], 2}; }, 4},
        {"then a swipe back still follows the pages", [&] { Swipe(page * 0.4f); },
         [] { return Shown{1, 2, FirstClub(1, 2), 1}; }, 5},
    };
    // The steps run on one scene, each from where the last one ended, so their order matters. The
    // last one returns to division 2 and expects its first club, not the third one picked there
    // earlier: arriving by swipe starts the division again, whereas the short drag keeps the club.
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Choice(), s.expected()) << s.what;
        EXPECT_EQ(changes.size(), s.changeCalls) << s.what;
        int marked = 0;
        MapClubs(&marked);
        EXPECT_EQ(marked, picker->selTeamID) << s.what;
        // Only the page of the chosen division may carry a mark. The other two must give 0, or the
        // highlight of an earlier step was left behind.
        for (int d = 0; d < 3; ++d) {
            Entries(Page(d), &marked);
            EXPECT_EQ(marked, picker->selDivisionID == d + 1 ? picker->selTeamID : 0) << s.what << " page " << d;
        }
        // The division indicator lights the division shown.
        const auto& dots = picker->uiNaviInfo.ui_ColorGroup->uis;
        ASSERT_EQ(dots.size(), 3u);
        // The dot of the shown division is opaque and the other two are dimmed to 80 / 255, about
        // 0.31.
        for (int d = 0; d < 3; ++d)
            EXPECT_FLOAT_EQ(dots[static_cast<size_t>(d)]->gameObject()->GetComponent<engine::Image>()->color.a,
                            picker->selDivisionID == d + 1 ? 1.0f : 80 / 255.0f)
                << s.what << " dot " << d;
        // The map brightens the division shown.
        for (const auto& place : picker->uiLeagueMapInfo->lstTeamInfoUI[0].lstTeamInfo) {
            // Entry 0 is league 1, which none of the steps leaves. Clubs outside the shown
            // division fade to 0.2 but keep their place on the map.
            if (place.teamGroupID <= 0) continue;
            EXPECT_FLOAT_EQ(place.tex_TeamLogo->color.a,
                            Manage::Utility::GetDivisionIDByTeamGroupTID(place.teamGroupID) == picker->selDivisionID
                                ? 1.0f
                                : 0.2f)
                << s.what;
        }
    }
}

TEST_F(TeamCreateSceneTest, ADivisionPageShowsNoMoreClubsThanItsSlots) {
    ToPicker();
    engine::Ref<TeamCreateSelectGroupItemUI> page = Page(0);
    // The first slot is taken by the division header, so a page has room for one club fewer than
    // it has slots.
    const int slots = static_cast<int>(page->go_TeamItemRoot.size()) - 1;
    Ids many;
    // Three ids more than fit, numbered from 1. The page has to cut the list at its last slot and
    // drop those three.
    for (int id = 1; id <= slots + 3; ++id) many.push_back(id);
    struct Case {
        const char* what;
        // An empty list and no list are different: the first still shows the division header, the
        // second leaves the page bare.
        std::optional<std::vector<uint8_t>> clubs;
        // In the second case this is slots + 1, an id that is not on the page. Nothing may be
        // marked then, and IsExistSelectedTeam() has to be false.
        int selected;
        Ids shown;
        int marked;
        bool header;
    } cases[] = {
        {"more clubs than slots", std::vector<uint8_t>(many.begin(), many.end()), 3,
         Ids(many.begin(), many.begin() + slots), 3, true},
        {"exactly the slots", std::vector<uint8_t>(many.begin(), many.begin() + slots), slots + 1,
         Ids(many.begin(), many.begin() + slots), 0, true},
        {"no club in the division", std::vector<uint8_t>{}, 0, {}, 0, true},
        {"no club list", std::nullopt, 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        page->Apply(1, 2, c.clubs, static_cast<uint8_t>(c.selected));
        engine::Engine::RunFrames(1);
        // Entries() always overwrites this, with 0 when no club is marked, so -1 can never match
        // an expected value by chance.
        int marked = -1;
        EXPECT_EQ(Entries(page, &marked), c.shown) << c.what;
        EXPECT_EQ(marked, c.marked) << c.what;
        EXPECT_EQ(page->IsExistSelectedTeam(), c.marked != 0) << c.what;
        ASSERT_FALSE(page->go_TeamItemRoot.empty());
        const bool hasHeader = page->go_TeamItemRoot[0]->ChildCount() == 1;
        EXPECT_EQ(hasHeader, c.header) << c.what;
        if (hasHeader) {
            auto header = page->go_TeamItemRoot[0]->Child(0)->GetComponent<TeamCreateTeamSelectItemUI>();
            EXPECT_TRUE(header->isDivisionInfo);
            EXPECT_TRUE(header->go_DivisionGroup->ActiveSelf());
            EXPECT_FALSE(header->go_TeamGroup->ActiveSelf());
            EXPECT_EQ(header->txt_DivisionName->text, Manage::Utility::GetDivisionString(2));
        }
        // The same page is filled four times. More than one child in a slot would mean that the
        // items of the previous filling were not removed.
        for (const auto& slot : page->go_TeamItemRoot) EXPECT_LE(slot->ChildCount(), 1) << c.what;
    }
}

TEST_F(TeamCreateSceneTest, ALeagueDivisionWithoutClubsLeavesNothingToChoose) {
    // The Yvo league without its first division.
    std::string rows;
    // Writes the loaded table back as text, leaving out league 2, division 1. The columns have to
    // stand in the order in which the table reads them.
    for (const TeamGroupData* row : TeamGroupTBL::GetListData())
        if (!(row->teamLeague == 2 && row->teamDivision == 1))
            rows += std::to_string(row->teamGroupNo) + "," + std::to_string(row->teamNameFullNo) + "," +
                    std::to_string(row->teamNameShortNo) + "," + std::to_string(row->teamHometownNo) + "," +
                    std::to_string(row->teamTeamNameNo) + "," + std::to_string(row->teamMainColorTID) + "," +
                    std::to_string(row->teamSubColorTID) + "," + std::to_string(row->teamSymbolColorTID) + "," +
                    std::to_string(row->teamLeague) + "," + std::to_string(row->teamDivision) + "\n";
    engine::Resources::Register("TBL/TeamGroup", std::make_unique<engine::TextAsset>("TeamGroup", rows));
    // The table keeps its rows once read, so it is emptied and initialised again to take in the
    // replaced text.
    TeamGroupTBL::Inst().Destroy();
    ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
    ToPicker();
    ASSERT_TRUE(Tap("TeamSelectUI/tab_Yvo"));
    // The tab still goes to division 1 although it is empty; club 0 stands for no choice, and both
    // buttons that need a club are off.
    EXPECT_EQ(Choice(), (Shown{2, 1, 0, 0}));
    EXPECT_FALSE(picker->btn_NextStep->interactable);
    EXPECT_FALSE(picker->btn_Roster->interactable);
    EXPECT_TRUE(Entries(Page(0)).empty());
    EXPECT_EQ(Entries(Page(1)), Clubs(2, 2));
    // Called directly, because the button is disabled. The handler must refuse by itself when no
    // club is chosen, and so must OnSelectTeam(0) behind it.
    picker->OnClick_NextStep();
    EXPECT_EQ(ui->currUI, UIType::TeamSelectUI);
    ui->OnSelectTeam(0);
    EXPECT_EQ(ui->currUI, UIType::TeamSelectUI);
    // Swiping to a division with clubs makes them choosable again.
    Swipe(-760 * 1.5f * 0.4f);
    EXPECT_EQ(Choice(), (Shown{2, 2, FirstClub(2, 2), 1}));
    EXPECT_TRUE(picker->btn_NextStep->interactable);
}

TEST_F(TeamCreateSceneTest, TheRosterButtonOpensTheClubsDefaultLineup) {
    ToPicker();
    const uint8_t club = picker->selTeamID;
    ASSERT_NE(club, 0);
    // The expected cards are read from the tables for the same club. Were one of the lists empty,
    // the loops at the end would pass without checking a card, hence the two asserts.
    const auto pitchers = Manage::Utility::GetPitchersByTeamGroupTID(club);
    const auto batters = Manage::Utility::GetBattersByTeamGroupTID(club);
    ASSERT_FALSE(pitchers.empty());
    ASSERT_FALSE(batters.empty());
    ASSERT_TRUE(Tap("TeamSelectUI/btn_Roster"));
    ASSERT_TRUE(LineupPreviewBoxUI::IsActive());
    engine::Ref<LineupPreviewBoxUI> box = MainUI::GetUI<LineupPreviewBoxUI>(UI::LineupPreviewBoxUI);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->lstPitchers.size(), pitchers.size());
    EXPECT_EQ(box->lstBatters.size(), batters.size());
    for (const auto& card : box->lstPitchers) EXPECT_TRUE(card->isPitcher());
    for (const auto& card : box->lstBatters) EXPECT_FALSE(card->isPitcher());
}

TEST_F(TeamCreateSceneTest, ConfirmSendsTheChosenClubOnceWhileItsAnswerIsAwaited) {
    ToConfirm();
    ASSERT_EQ(ui->currUI, UIType::SelectConfirmUI);
    const uint8_t club = static_cast<uint8_t>(FirstClub(1, 1));
    EXPECT_EQ(ui->uiConfirm->txt_LeagueTitle->text, Manage::Utility::GetLeagueString(1));
    net().ResetSendQ();
    ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm"));
    ASSERT_EQ(net().SendQ().size(), 1u);
    EXPECT_EQ(net().SendQ().back().packetType, kCreate);
    // Two bytes, the club and then the nation. The 2 comes from the fixture's default region, US.
    EXPECT_EQ(net().SendQ().back()._buff, (std::vector<uint8_t>{club, 2}));
    // The lock is what holds back the second tap. It stays until an answer arrives, and in this
    // test none does.
    EXPECT_TRUE(Net::Packet::IsLock(kCreate));
    // A second tap while the request is in flight sends nothing.
    ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm"));
    EXPECT_EQ(net().SendQ().size(), 1u);
    EXPECT_EQ(ui->currUI, UIType::SelectConfirmUI);
}

TEST_F(TeamCreateSceneTest, ARefusedOrBrokenAnswerKeepsTheConfirmPageAndTheModel) {
    ToConfirm();
    struct Case {
        const char* what;
        // The first byte is the result, and anything but 0 is a refusal. The last case reports
        // success but ends after the club, without the nation and the card count of a full answer
        // such as {0, club, 2, 0}; it must not be applied in part.
        std::vector<uint8_t> body;
    } cases[] = {{"refused (1)", {1}}, {"refused (255)", {255}}, {"empty", {}}, {"cut short", {0, 3}}};
    for (const Case& c : cases) {
        // Sends a new request for each case, which works only if the answer before it has freed
        // the lock. The check at the end of the loop covers that.
        ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm")) << c.what;
        const int club = UserTeamManager::Inst().teamGroupTID;
        Answer(kCreated, c.body);
        engine::Engine::RunFrames(10);
        EXPECT_EQ(ActiveSceneName(), "TeamCreateScene") << c.what;
        EXPECT_EQ(ui->currUI, UIType::SelectConfirmUI) << c.what;
        EXPECT_TRUE(ui->uiConfirm->isActive()) << c.what;
        EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, club) << c.what;
        EXPECT_TRUE(UserTeamManager::Inst().isTeamCreateState()) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(kCreate)) << c.what;
    }
}

TEST_F(TeamCreateSceneTest, AnAcceptedAnswerLoadsTheMainMenuAndTearsTheScenesPartsDown) {
    ToConfirm();
    ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm"));
    const uint8_t club = static_cast<uint8_t>(FirstClub(1, 1));
    // The club, the nation and no starting card.
    Answer(kCreated, {0, club, 2, 0});
    // The change of scene takes some frames; 120 is the limit, and the check after it fails if the
    // menu has not come by then.
    engine::Engine::RunUntil([] { return ActiveSceneName() == "MainMenuScene"; }, 120);
    EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, club);
    // The reference was taken before the change of scene, so it turns false only if the scene
    // object was really destroyed.
    EXPECT_FALSE(scene);
    // No game-server handler is left behind.
    engine::Log::Clear();
    Answer(static_cast<uint16_t>(Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO), {});
    EXPECT_FALSE(LogContains("[ TeamCreate ]"));
}

// A load naming a club the tables lack leaves a club id without a team; team creation shown
// again starts from its own first choice and the created club replaces the unknown one.
TEST_F(TeamCreateSceneTest, AnUnknownClubFromALoadIsReplacedByTheCreatedOne) {
    // No team belongs to this id, so the team stays 0 while the club id is set.
    UserTeamManager::Inst().SetTeamGroupTID(200);
    ASSERT_EQ(UserTeamManager::Inst().teamTID, 0);
    ToConfirm();
    // The picker starts from the first club in the tables and does not take over the 200 left in
    // the model.
    EXPECT_EQ(ui->selTeamID, FirstClub(1, 1));
    ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm"));
    const uint8_t club = static_cast<uint8_t>(FirstClub(1, 1));
    Answer(kCreated, {0, club, 2, 0});
    engine::Engine::RunUntil([] { return ActiveSceneName() == "MainMenuScene"; }, 120);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, club);
    EXPECT_EQ(UserTeamManager::Inst().teamTID, Manage::Utility::GetTeamTIDFromTeamGroupTID(club));
}

TEST_F(TeamCreateSceneTest, TouchesOffTheScreenChangeNothing) {
    ToPicker();
    const Shown before = Choice();
    engine::Log::Clear();
    // One point beyond each side, and the corner itself: on a 2400x1080 screen the last pixel is
    // (2399, 1079), so (2400, 1080) is already outside.
    for (engine::Vector2 at : {engine::Vector2(-40, -40), engine::Vector2(99999, 500), engine::Vector2(300, -1),
                               engine::Vector2(2400, 1080), engine::Vector2(1200, 99999)}) {
        engine::UiProbe::TapAt(at);
        engine::Engine::RunFrames(2);
    }
    // A drag that begins and ends off the screen. It covers 1500 pixels, far more than the 456
    // that turn a page, so it would move the division if the scroll picked it up.
    engine::InputSim::TouchBegin(3, engine::Vector2(-500, 400));
    engine::Engine::RunFrames(1);
    engine::InputSim::TouchMove(3, engine::Vector2(-2000, 400));
    engine::Engine::RunFrames(1);
    engine::InputSim::TouchEnd(3);
    engine::Engine::RunFrames(60);
    EXPECT_EQ(Choice(), before);
    EXPECT_EQ(ui->currUI, UIType::TeamSelectUI);
    EXPECT_TRUE(changes.empty());
    // An error while handling a touch may leave the choice as it was and show only in the log, so
    // the log is searched as well.
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("Exception"), std::string::npos) << line;
}

TEST_F(TeamCreateSceneTest, TheSubSceneMachineIsDefinedButUnused) {
    TeamCreateSceneManager manager;
    engine::Log::Clear();
    // Without a scene the manager refuses and logs it. The same object can be initialised properly
    // afterwards.
    EXPECT_FALSE(manager.Initialize({}));
    EXPECT_TRUE(LogContains("[TeamCreate] scene object is not!"));
    ASSERT_TRUE(manager.Initialize(scene));
    EXPECT_EQ(manager.sceneUI(), ui);
    manager.Add(TeamCreateSubSceneType::Main,
                std::make_shared<TeamCreateSubScene>(scene, TeamCreateSubSceneType::Main, true, false));
    // Making a sub-scene current is what enters it. GetCurrentScene() then gives it only when
    // asked for the type that is current, and null for another one.
    ASSERT_TRUE(manager.Change(TeamCreateSubSceneType::Main, false));
    EXPECT_TRUE(LogContains("[TeamCreateManage] SubScene.Main enter!"));
    EXPECT_NE(manager.GetCurrentScene<TeamCreateSubScene>(TeamCreateSubSceneType::Main), nullptr);
    EXPECT_EQ(manager.GetCurrentScene<TeamCreateSubScene>(TeamCreateSubSceneType::None), nullptr);
    // Handled, and the sub-scene is still current afterwards: the next line fetches it again and
    // uses it.
    EXPECT_TRUE(manager.OnBack());
    auto sub = manager.GetCurrentScene<TeamCreateSubScene>(TeamCreateSubSceneType::Main);
    EXPECT_EQ(sub->sceneUI(), ui);
    EXPECT_EQ(sub->sceneProtocol(), scene->sceneProtocol.get());
    EXPECT_FALSE(sub->Back());
    // Leaves the current sub-scene, which writes the exit line, and lets go of the scene.
    manager.Destroy();
    EXPECT_TRUE(LogContains("[TeamCreateManage] SubScene.Main exit!"));
    EXPECT_FALSE(manager.scene);
}

// The nation of the device's region goes with the club.
class TeamCreateRegionTest : public TeamCreateSceneTest,
                             public ::testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    // The parameter is available in the constructor, and the region has to be set here because the
    // engine is configured during SetUp().
    TeamCreateRegionTest() { region = GetParam().first; }
};

TEST_P(TeamCreateRegionTest, TheRequestCarriesTheRegionsNation) {
    ToConfirm();
    net().ResetSendQ();
    ASSERT_TRUE(Tap("SelectConfirmUI/btn_Confirm"));
    ASSERT_EQ(net().SendQ().size(), 1u);
    // The nation is the second byte, so KR gives {club, 1} and JP gives {club, 3}.
    EXPECT_EQ(net().SendQ().back()._buff,
              (std::vector<uint8_t>{static_cast<uint8_t>(FirstClub(1, 1)), static_cast<uint8_t>(GetParam().second)}));
    EXPECT_EQ(ui->nationTID, GetParam().second);
}

// An unknown region and an empty one both give nation 0, and the request is still sent with it.
INSTANTIATE_TEST_SUITE_P(Regions, TeamCreateRegionTest,
                         ::testing::Values(std::make_pair("KR", 1), std::make_pair("US", 2), std::make_pair("JP", 3),
                                           std::make_pair("ZZ", 0), std::make_pair("", 0)));

} // namespace
