// The profile scene as the application runs it: opened from the top bar, filled by the records
// answer, its header's change animations, the record, tier and other-user popups, the roster
// panel's stat rows, and answers it must refuse.
#include "app/AppMaster.h"
#include "engine/testing/UiProbe.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamData.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/tests/GProtocolFixture.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/UserInfo/UserInfoMainUI.h"
#include "scenes/UserInfo/UserInfoPopupUI.h"
#include "scenes/UserInfo/UserInfoRecordUI.h"
#include "scenes/UserInfo/UserInfoRosterUI.h"
#include "scenes/UserInfo/UserInfoScene.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "scenes/UserInfo/UserInfoTierInfoPopupUI.h"
#include "scenes/UserInfo/UserInfoUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserInfoStatColorTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/PopupFrameUI.h"
#include "ui/controls/SliderUI.h"
#include "ui/unit/UnitStringUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using gprotocol_test::Bytes;
using gprotocol_test::Wire;

constexpr uint16_t kUserInfoRequest = 7027;
constexpr uint16_t kUserInfoAnswer = 7028;

// One record entry: the game type, then values 1 to count (0 unless given).
Wire& Entry(Wire& w, int gameType, int count, std::map<int, int64_t> given = {}) {
    // The writer comes back by reference, so a list count can go before an entry and the next
    // list's count after it in one chain.
    w.u8(gameType);
    // The keys of given are value numbers counted from 1, not offsets from 0, and a key above
    // count is not written. With count 17 and {{1, 3}, {17, 1}} the entry is its type byte, 3,
    // fifteen zeros and 1. The map is taken by value because operator[] needs one it may change.
    for (int n = 1; n <= count; ++n) w.i32(given.count(n) ? given[n] : 0);
    return w;
}

// Basic mode 3 wins and 1 loss, 7 runs over 54 outs (ERA 3.50), 1 hit in 3 at bats (.333);
// the simulated battle 2 wins; the live battle nothing played.
Bytes GoodAnswer(int rankingPoint = 1500, int ranking = 42) {
    Wire w;
    // The ranking point goes out before the ranking. The two bytes after them are the entry counts
    // of the two lists: none in the first, whose entries carry 16 values, and three in the second,
    // whose entries carry 17.
    w.i32(rankingPoint).i32(ranking).u8(0).u8(3);
    // The basic mode figures behind the popup's text: 3 wins in 4 games give .750, 7 runs times 27
    // outs over 54 outs give 3.50, and 1 hit in 3 at bats gives .333. Value 4 is the best winning
    // run of 2.
    Entry(w, 0, 17, {{1, 3}, {2, 1}, {4, 2}, {7, 54}, {9, 7}, {10, 1}, {13, 3}});
    // Value 17 is the count of first places, which the popup shows for this game type in the slot
    // where basic mode shows its best winning run.
    Entry(w, 1, 17, {{1, 2}, {17, 1}});
    Entry(w, 2, 17);
    return w;
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : "<none>"; }
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->sprite ? image->sprite->Name() : "<none>";
}
// A null object counts as not shown, just as a hidden one does.
bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }

// Runs the profile scene on top of the main menu fixture, with a signed-in user whose name,
// picture, flag and club are known. The tests open the scene with OpenProfile, feed it server
// messages with Answer and read the controls back through Page, PageTexts and RecordBlocks.
// Account, team, records and tables are singletons, so a change made in a test is seen by all code
// that reads them.
class UserInfoSceneTest : public menu_test::MainMenuFixture {
protected:
    // Adds the profile scene to the menu scenes, so that the top bar's button has a scene to load.
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::UserInfoScene, [] { UserInfoScene::BuildScene(); }}});
    }
    // The base set-up runs first, then the account and club are written over what it left.
    // Picture, nation and club are the first ones in their tables, so a test can use index 1 as a
    // value that is really different. The account starts with 0 points.
    void SetUp() override {
        MainMenuFixture::SetUp();
        UserInfo::Inst().SetAccountInfo(7, "Owls", FirstProfile(), FirstNation(), 0);
        UserTeamManager::Inst().teamGroupTID = FirstClub();
    }
    // The receive callback is cleared before the base takes the fixture down, so none set during a
    // test is still registered by then.
    void TearDown() override {
        net().RegistRecvCallback({});
        MainMenuFixture::TearDown();
    }
    // Gives 0 when the table has fewer rows. Tests that need a second picture check for 0 before
    // they use it.
    static int ProfileAt(size_t i) {
        const auto& list = UserInfoProfileTBL::GetList();
        return i < list.size() ? list[i].profileID : 0;
    }
    static int FirstProfile() { return ProfileAt(0); }
    static int SecondProfile() { return ProfileAt(1); }
    static uint8_t FirstNation() { return static_cast<uint8_t>(NationAt(0)); }
    // Gives 0 past the end of the table, like ProfileAt.
    static int NationAt(size_t i) {
        const auto& list = UserInfoNationListTBL::GetList();
        return i < list.size() ? list[i].nationID : 0;
    }
    static int FirstClub() { return ClubAt(0); }
    // The i-th club with a team resource row, in file order.
    static int ClubAt(size_t i) {
        // Several resource rows can name the same club, so a club is taken at its first row and
        // later repeats are skipped. Index 1 is therefore a different club from index 0, which the
        // club change test relies on.
        std::vector<int> clubs;
        for (const auto& entry : TeamResourceTBL::Inst().dicData) {
            const int club = entry.second.teamGroupTID;
            if (club > 0 && std::find(clubs.begin(), clubs.end(), club) == clubs.end()) clubs.push_back(club);
        }
        // 0 means there is no such club; the loop above has already left out rows with a club of 0
        // or below.
        return i < clubs.size() ? clubs[i] : 0;
    }
    // The main menu, then the top bar's user button; the profile scene once it has started.
    engine::Ref<UserInfoScene> OpenProfile() {
        OpenMainMenu();
        // Drops what the main menu has queued, so that Sent counts just the messages of the
        // profile's opening and later.
        net().ResetSendQ();
        if (!engine::UiProbe::Tap("Bar/go_UserInfo")) return {};
        // The cast gives an empty reference while another scene is current, so it serves as the
        // test for arrival. If the limit of 120 runs out first, the cast at the end returns an
        // empty reference too, and the caller's ASSERT_TRUE stops the test.
        engine::Engine::RunUntil([] { return static_cast<bool>(engine::Ref<UserInfoScene>::Cast(AppScene::scene())); },
                                 120);
        engine::Engine::RunFrames(2);
        return engine::Ref<UserInfoScene>::Cast(AppScene::scene());
    }
    static void Answer(uint16_t id, const Bytes& body) {
        // The body is handed straight to the network object's receive handler as a message of the
        // game server, with no connection involved. The frame run afterwards lets the scene take
        // up the result before the caller looks at it.
        Net::PacketRead reader(id, body);
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        net().OnRecvMessage(id, SERVER_TYPE::GSERVER, reader);
        engine::Engine::RunFrames(1);
    }
    // Counts messages still in the send queue, so the result covers the time since the queue was
    // last reset.
    static int Sent(uint16_t id) {
        int count = 0;
        for (const NetworkSend& send : net().SendQ())
            if (send.packetType == id) ++count;
        return count;
    }
    // Yields an empty reference when the scene or its UI is missing, so a caller can check the
    // whole chain with one assertion.
    static engine::Ref<UserInfoMainUI> Page(const engine::Ref<UserInfoScene>& scene) {
        return scene && scene->sceneUI ? scene->sceneUI->userInfoMainUI : engine::Ref<UserInfoMainUI>();
    }
    // What the page shows, for "as before" checks.
    static std::vector<std::string> PageTexts(const engine::Ref<UserInfoMainUI>& page) {
        const UserInfoRecordUI& r = *page->userInfoRecordUI;
        const UserInfoUI& h = *page->userInfoUI;
        // Tests use fixed positions in this list: 0 to 3 are the record panel's values, 4 to 7 the
        // header's texts, 8 the picture, 9 the flag and 10 the emblem. A new control belongs at
        // the end, or the indexes in the change animation test must move with it. The page and
        // both panels must exist, as they are dereferenced unchecked.
        return {TextOf(r.text_RecordValue),      TextOf(r.text_RecordRankingValue), TextOf(r.text_RankingPointValue),
                TextOf(r.text_TierValue),        TextOf(h.txt_TeamName),            TextOf(h.txt_TierLevel),
                TextOf(h.txt_Point),             TextOf(h.txt_MaxPoint),            SpriteOf(h.img_Profile),
                SpriteOf(h.img_Nation),          SpriteOf(h.img_TeamEmblem)};
    }
    // Each block of the record popup: its subtitle, then "title=value" of each shown slot row.
    static std::vector<std::vector<std::string>> RecordBlocks() {
        // The list stays empty when there is no popup or it has no blocks, so comparing it with
        // the expected blocks also checks their number and order.
        std::vector<std::vector<std::string>> blocks;
        engine::Ref<UserInfoRecordPopupUI> popup = MainUI::GetUI<UserInfoRecordPopupUI>(UI::UserInfoRecordPopupUI);
        if (!popup) return blocks;
        for (const engine::Ref<UserInfoRecordItemUI>& block : popup->lstItem) {
            std::vector<std::string> rows = {TextOf(block->text_SubTitle)};
            for (const UserInfoRecordItemUI::Record& row : block->records)
                if (Shown(row.go_Main)) rows.push_back(TextOf(row.text_Title) + "=" + TextOf(row.text_Value));
            blocks.push_back(rows);
        }
        return blocks;
    }
    // Takes the first cards of the wanted kind in table order. Batters are numbered from 1 and
    // pitchers from 100, so the two sets do not overlap below 100 batters.
    static std::vector<std::shared_ptr<PlayerBase>> Cards(bool pitchers, int count) {
        std::vector<std::shared_ptr<PlayerBase>> cards;
        for (const auto& [cardTID, row] : PlayerTBL::GetDicData()) {
            if (Manage::Utility::IsPitcherPosition(row.mainposition) != pitchers) continue;
            cards.push_back(PlayerFactory::BuildNewCard(static_cast<int>(cards.size()) + (pitchers ? 100 : 1), cardTID));
            // The stop test comes after the push, so count must be at least 1. A table with too
            // few matching cards gives a shorter list, and callers that need an exact number check
            // the size.
            if (static_cast<int>(cards.size()) == count) break;
        }
        return cards;
    }
};

// Follows the normal path from the tap on the top bar through the request and its answer to the
// filled page, then opens the record popup from that page.
TEST_F(UserInfoSceneTest, TheTopBarOpensTheProfileWhichTheRecordsAnswerFills) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Scene(), "UserInfoScene");
    // Exactly one: a scene that asked twice while starting would fail here.
    EXPECT_EQ(Sent(kUserInfoRequest), 1);
    engine::Ref<UserInfoMainUI> page = Page(scene);
    ASSERT_TRUE(page && page->userInfoUI && page->userInfoRecordUI && page->userInfoRosterUI && page->userInfoEquipUI);
    // Before the answer the page is unfilled.
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordValue), "");
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TeamName), "");
    // These two captions come from the string table, not from the answer, so they are already
    // there while the values are still empty.
    EXPECT_EQ(TextOf(page->userInfoEquipUI->txt_Equip), Manage::Utility::GetString(UserInfoEquipUI::kEquipID));
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TeamNameBtn), Manage::Utility::GetString(UserInfoUI::kTeamNameBtnID));

    Answer(kUserInfoAnswer, GoodAnswer());
    EXPECT_TRUE(page->isActive());
    // The total adds up the wins of the three game types: 3 + 2 + 0.
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordValue), "5");
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordRankingValue), "42");
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RankingPointValue), "1500");
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TeamName), "Owls");
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TierLevel), std::to_string(UserInfo::Inst().accountTierLevel()));
    // Picture, flag and emblem come from the account and club given in SetUp; the answer carries
    // none of them.
    EXPECT_EQ(SpriteOf(page->userInfoUI->img_Profile), Manage::Utility::GetUserProfileIconName(FirstProfile()));
    EXPECT_EQ(SpriteOf(page->userInfoUI->img_Nation), Manage::Utility::GetNationIconName(FirstNation()));
    EXPECT_EQ(SpriteOf(page->userInfoUI->img_TeamEmblem),
              TeamResourceTBL::GetDataByTeamGroupTID(FirstClub())->emblem_64);

    // The record popup: one block per game type with its slot table, twice in a row.
    for (int opening = 0; opening < 2; ++opening) {
        // The second round shows that opening again rebuilds the three blocks instead of adding
        // three more to the old ones.
        ASSERT_TRUE(engine::UiProbe::Tap("UserInfoRecordUI/btn_Record")) << opening;
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(UserInfoRecordPopupUI::IsActive());
        const auto name = [](UserRecord::Type t) { return UserRecord::GetTypeString(t); };
        using T = UserRecord::Type;
        // The whole popup is compared at once, so the order of the rows counts as well as their
        // text. Rates below 1 are written without the leading zero, as .750, while 2 wins in 2
        // games give 1.000. With no games, at bats or outs the rates are .000 and the ERA 0.00, so
        // the divisions by zero must be caught.
        const std::vector<std::vector<std::string>> expected = {
            {UserRecord::GetGameTypeString(0), name(T::TotalWin) + "=3", name(T::TotalLose) + "=1",
             name(T::WinRate) + "=.750", name(T::MaxWin) + "=2", name(T::Save) + "=0", name(T::Hold) + "=0",
             name(T::StrikeOut) + "=0", name(T::P_ERA) + "=3.50", name(T::Hit) + "=1", name(T::Homerun) + "=0",
             name(T::Steel) + "=0", name(T::B_Avg) + "=.333"},
            {UserRecord::GetGameTypeString(1), name(T::TotalWin) + "=2", name(T::TotalLose) + "=0",
             name(T::WinRate) + "=1.000", name(T::Rank1stCnt) + "=1", name(T::Save) + "=0", name(T::Hold) + "=0",
             name(T::StrikeOut) + "=0", name(T::P_ERA) + "=0.00", name(T::Hit) + "=0", name(T::Homerun) + "=0",
             name(T::Steel) + "=0", name(T::B_Avg) + "=.000"},
            {UserRecord::GetGameTypeString(2), name(T::TotalWin) + "=0", name(T::TotalLose) + "=0",
             name(T::WinRate) + "=.000", name(T::Rank1stCnt) + "=0", name(T::Save) + "=0", name(T::Hold) + "=0",
             name(T::StrikeOut) + "=0", name(T::P_ERA) + "=0.00", name(T::Hit) + "=0", name(T::Homerun) + "=0",
             name(T::Steel) + "=0", name(T::B_Avg) + "=.000"},
        };
        EXPECT_EQ(RecordBlocks(), expected) << opening;
        engine::Ref<UserInfoRecordPopupUI> popup = MainUI::GetUI<UserInfoRecordPopupUI>(UI::UserInfoRecordPopupUI);
        // An ASSERT, because the lines below index the blocks and would read past the end of a
        // shorter list.
        ASSERT_EQ(popup->lstItem.size(), 3u);
        EXPECT_TRUE(popup->lstItem[0]->img_SubTitle->color == static_cast<engine::Color>(UIColor(0, 63, 163)));
        EXPECT_TRUE(popup->lstItem[2]->img_SubTitle->color == static_cast<engine::Color>(UIColor(139, 10, 13)));
        // Closed after the first round alone; the second leaves the popup open for the check of
        // its frame's close button.
        if (opening == 0) UserInfoRecordPopupUI::Close();
    }
    // Its frame's close empties it too.
    engine::Ref<UserInfoRecordPopupUI> popup = MainUI::GetUI<UserInfoRecordPopupUI>(UI::UserInfoRecordPopupUI);
    // Invokes the event behind the frame's close button instead of calling Close, as this is a
    // second way out that must empty the list too. The reference taken before closing keeps the
    // popup readable afterwards.
    popup->uiFrame->onClickClose->Invoke();
    EXPECT_FALSE(UserInfoRecordPopupUI::IsActive());
    EXPECT_TRUE(popup->lstItem.empty());
}

// Fills the page with a good answer, then sends malformed ones and checks that page and stored
// records keep the good values. An answer must thus be checked as a whole before a single value is
// stored.
TEST_F(UserInfoSceneTest, ARefusedRecordsAnswerLogsAndLeavesThePageAsItWas) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    Answer(kUserInfoAnswer, GoodAnswer());
    engine::Ref<UserInfoMainUI> page = Page(scene);
    const std::vector<std::string> before = PageTexts(page);
    // The stored value is kept as well as the page's texts, because a record could change in the
    // manager without the page being drawn again.
    const float basicWins = RecordManager::Inst().GetRecordByGameType(RecordManager::GameType::BasicMode)->GetValue(
        UserRecord::Type::TotalWin);

    struct Case {
        const char* what;
        Bytes body;
    };
    // Wraps the writing of one body in a lambda, so that each case below can be a single
    // expression.
    const auto body = [](auto fill) {
        Wire w;
        fill(w);
        return Bytes(w);
    };
    // Each body starts with ranking point 1 and ranking 2 instead of 1500 and 42, so values stored
    // before the refusal would show. First-list entries have 16 values and second-list entries 17,
    // hence the wrong lengths 15 and 17, 16 and 18. In the long first-list case the surplus zero
    // value can be read as an empty second list, so what gives it away is the bytes left over at
    // the end. Game types run from 0 to 2, which makes 3 the fourth.
    const Case cases[] = {
        {"a first-list entry one value short",
         body([](Wire& w) { Entry(w.i32(1).i32(2).u8(1), 0, 15).u8(0); })},
        {"a second-list entry one value short",
         body([](Wire& w) { Entry(w.i32(1).i32(2).u8(0).u8(1), 0, 16); })},
        {"a first-list entry one value long",
         body([](Wire& w) { Entry(w.i32(1).i32(2).u8(1), 0, 17).u8(0); })},
        {"a second-list entry one value long",
         body([](Wire& w) { Entry(w.i32(1).i32(2).u8(0).u8(1), 0, 18); })},
        {"a negative win count", body([](Wire& w) { Entry(w.i32(1).i32(2).u8(0).u8(1), 0, 17, {{1, -3}}); })},
        {"negative outs", body([](Wire& w) { Entry(w.i32(1).i32(2).u8(1), 1, 16, {{7, -1}}).u8(0); })},
        {"a fourth game type", body([](Wire& w) { Entry(w.i32(1).i32(2).u8(0).u8(1), 3, 17); })},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the counts of 1 below belong to this answer alone.
        engine::Log::Clear();
        Answer(kUserInfoAnswer, c.body);
        EXPECT_EQ(Lines("A_USER_INFO refused"), 1) << c.what;
        EXPECT_EQ(Lines("OnRecv_A_USER_INFO"), 1) << c.what;
        EXPECT_EQ(PageTexts(page), before) << c.what;
        // 42 is the good answer's ranking; the refused bodies carry 2.
        EXPECT_EQ(RecordManager::Inst().ranking, 42) << c.what;
        EXPECT_FLOAT_EQ(RecordManager::Inst()
                            .GetRecordByGameType(RecordManager::GameType::BasicMode)
                            ->GetValue(UserRecord::Type::TotalWin),
                        basicWins)
            << c.what;
    }

    // Values at the int limit are counts the page shows without wrapping; no outs gives an ERA of 0.
    const int64_t most = std::numeric_limits<int32_t>::max();
    engine::Log::Clear();
    Answer(kUserInfoAnswer, body([&](Wire& w) {
               // Wins and losses are both at the limit, so their sum, 4294967294, no longer fits
               // an int and the rate comes out as .500 only if it is added in a wider type. Value
               // 9 gives 5 runs while value 7, the outs, stays 0. Hits equal at bats, which gives
               // 1.000.
               Entry(w.i32(most).i32(most).u8(0).u8(1), 0, 17, {{1, most}, {2, most}, {9, 5}, {10, most}, {13, most}});
           }));
    EXPECT_EQ(Lines("refused"), 0);
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordRankingValue), std::to_string(most));
    UserRecord* basic = RecordManager::Inst().GetRecordByGameType(RecordManager::GameType::BasicMode);
    EXPECT_EQ(basic->GetValueToString(UserRecord::Type::WinRate), ".500");
    EXPECT_EQ(basic->GetValueToString(UserRecord::Type::P_ERA), "0.00");
    EXPECT_EQ(basic->GetValueToString(UserRecord::Type::B_Avg), "1.000");
    // Read with stoll because the total may be larger than an int; a sum that wrapped would show
    // as negative.
    EXPECT_GT(std::stoll(TextOf(page->userInfoRecordUI->text_RecordValue)), 0);
}

// Sets the account's points directly and redraws the page, without a records answer, to test the
// edges of the tier table and ids that have no row.
TEST_F(UserInfoSceneTest, TheHeaderShowsTheTierOfTheExpAndDefaultsForUnknownIds) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    engine::Ref<UserInfoUI> header = Page(scene)->userInfoUI;
    const std::vector<UserTierData>& tiers = UserTierTBL::GetList();
    ASSERT_GE(tiers.size(), 2u);
    const UserTierData& first = tiers[0];
    const UserTierData& second = tiers[1];
    struct Case {
        const char* what;
        int64_t exp;
        std::string point;
        std::string maxPoint;
        float rate;
    };
    // The number of points at which the second tier begins. If it and the first tier's need were
    // both 100, 99 points would show "99" with the bar at 0.99, and 100 points would show "0" with
    // an empty bar in the second tier.
    const int64_t threshold = first.pointRequiredForNextTier;
    // The order matters: for points outside the table the header leaves the point text alone, and
    // the "0" expected in the last two cases is what the threshold case before them has written.
    // The maximum and the bar are emptied there all the same.
    const Case cases[] = {
        {"no points", 0, "0", "/ " + std::to_string(first.pointNeedNextTier), 0},
        {"one short of the threshold", threshold - 1, std::to_string(threshold - 1),
         "/ " + std::to_string(first.pointNeedNextTier),
         static_cast<float>(threshold - 1) / static_cast<float>(first.pointNeedNextTier)},
        {"exactly at the threshold: the next tier's start", threshold, "0",
         "/ " + std::to_string(second.pointNeedNextTier), 0},
        // Outside the table: the points stay as they were.
        {"the 64-bit limit", std::numeric_limits<int64_t>::max(), "0", "", 0},
        {"below 0", -1, "0", "", 0},
    };
    for (const Case& c : cases) {
        UserInfo::Inst().account->SetPoint(c.exp);
        // The header does not follow the account by itself; each change of points needs this call
        // before the texts are read.
        UserInfoSceneUI::Apply();
        EXPECT_EQ(TextOf(header->txt_Point), c.point) << c.what;
        EXPECT_EQ(TextOf(header->txt_MaxPoint), c.maxPoint) << c.what;
        EXPECT_FLOAT_EQ(header->sliderUI->value(), c.rate) << c.what;
        EXPECT_EQ(TextOf(header->txt_TierLevel), std::to_string(UserInfo::Inst().accountTierLevel())) << c.what;
    }

    // Ids without rows: the default picture and flag; a club without a row keeps emblem and name.
    UserInfo::Inst().account->SetPoint(0);
    // Drawn once with ids that have rows, so that there is a real emblem and name for the unknown
    // club to leave in place.
    UserInfoSceneUI::Apply();
    const std::string emblem = SpriteOf(header->img_TeamEmblem);
    UserInfo::Inst().account->SetProfileUID(987654);
    UserInfo::Inst().account->SetnationTID(254);
    // The account's name changes together with the club, yet the header must still say "Owls":
    // without a club row both name and emblem stay as drawn.
    UserInfo::Inst().account->accountName = "Other";
    UserTeamManager::Inst().teamGroupTID = 250;
    // These guard the test itself: should the tables gain rows for the ids, it stops here instead
    // of failing in the checks on the defaults.
    ASSERT_FALSE(UserInfoProfileTBL::GetData(987654));
    ASSERT_FALSE(UserInfoNationListTBL::GetData(254));
    ASSERT_FALSE(TeamResourceTBL::GetDataByTeamGroupTID(250));
    UserInfoSceneUI::Apply();
    EXPECT_EQ(SpriteOf(header->img_Profile), "sample");
    EXPECT_EQ(SpriteOf(header->img_Nation), "earth");
    EXPECT_EQ(SpriteOf(header->img_TeamEmblem), emblem);
    EXPECT_EQ(TextOf(header->txt_TeamName), "Owls");
    // And no club animation starts for it.
    UserInfoSceneUI::RefreshTeamGroup();
    EXPECT_FALSE(header->ui_TeamGroupAni.isPlayAni);
}

// Starts three change animations in turn so that they overlap, checks that each keeps its own
// state, and then lets them finish together. A club change follows by itself.
TEST_F(UserInfoSceneTest, ChangeAnimationsSettleOnTheNewValueEachOnItsOwn) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    Answer(kUserInfoAnswer, GoodAnswer());
    engine::Ref<UserInfoUI> header = Page(scene)->userInfoUI;
    const std::vector<std::string> before = PageTexts(Page(scene));
    // Without a second picture and a second nation there would be no real change to animate.
    ASSERT_NE(SecondProfile(), 0);
    const int nation = NationAt(1);
    ASSERT_NE(nation, 0);
    const std::string newFlag = Manage::Utility::GetNationIconName(nation);

    // A nation change through its answer animates the flag alone.
    Answer(7022, Wire().u8(0).u8(nation).i64(100).i64(5).i32(1));
    // While the change plays, the animation's own object is shown and the flag image is made fully
    // transparent. At the end this is reversed: the object is hidden and the alpha is back at 1.
    EXPECT_TRUE(header->ui_NationAni.isPlayAni);
    EXPECT_TRUE(Shown(header->ui_NationAni.ani_Change->gameObject()));
    EXPECT_FLOAT_EQ(header->img_Nation->color.a, 0);
    EXPECT_FALSE(header->ui_ProfileAni.isPlayAni || header->ui_TeamGroupAni.isPlayAni || header->ui_TeamNameAni.isPlayAni);
    // Then a picture change through its answer while the flag still plays.
    Answer(7024, Wire().u8(0).u8(SecondProfile()));
    // The account already has the new picture at this point, while the animation still starts from
    // the old one, entry 8 of the texts taken before.
    ASSERT_EQ(UserInfo::Inst().accountProfileUID(), SecondProfile());
    EXPECT_TRUE(header->ui_ProfileAni.isPlayAni && header->ui_NationAni.isPlayAni);
    EXPECT_EQ(SpriteOf(header->ui_ProfileAni.PrevImage()), before[8]);
    // A name change through its answer empties the name while it plays.
    Answer(7020, Wire().u8(0).text(u"Hawks").i64(100).i64(5).i32(1));
    EXPECT_TRUE(header->ui_TeamNameAni.isPlayAni);
    EXPECT_EQ(TextOf(header->txt_TeamName), "");

    // Long enough for all three to end, including the name change that started last.
    engine::Engine::RunFor(1.5);
    for (const UserInfoUI::ChangeAniInfo* info : {&header->ui_ProfileAni, &header->ui_NationAni, &header->ui_TeamNameAni}) {
        EXPECT_FALSE(info->isPlayAni);
        EXPECT_FALSE(Shown(info->ani_Change->gameObject()));
    }
    EXPECT_EQ(SpriteOf(header->img_Nation), newFlag);
    EXPECT_FLOAT_EQ(header->img_Nation->color.a, 1);
    // On settling, the animation's previous value moves on to the new one, so that the next change
    // starts from what is now on the page.
    EXPECT_EQ(SpriteOf(header->ui_NationAni.PrevImage()), newFlag);
    EXPECT_EQ(SpriteOf(header->img_Profile), Manage::Utility::GetUserProfileIconName(SecondProfile()));
    EXPECT_FLOAT_EQ(header->img_Profile->color.a, 1);
    EXPECT_EQ(TextOf(header->txt_TeamName), "Hawks");
    EXPECT_EQ(TextOf(header->ui_TeamNameAni.PrevText()), "Hawks");
    // The rest of the page is as it was.
    std::vector<std::string> after = PageTexts(Page(scene));
    // Compares the four record values, and below them the emblem at index 10. Name, picture and
    // flag, at 4, 8 and 9, are left out because they have just changed.
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
              std::vector<std::string>(before.begin(), before.begin() + 4));
    EXPECT_EQ(after[10], before[10]);

    // A club change animates the emblem.
    const int club = ClubAt(1);
    ASSERT_NE(club, 0);
    Answer(7030, Wire().u8(0).u8(club).i64(100).i64(5).i32(1));
    // Checks that the answer was accepted and stored before the animation is looked at, so a
    // refused answer is told apart from a missing animation.
    ASSERT_EQ(UserTeamManager::Inst().teamGroupTID, club);
    EXPECT_TRUE(header->ui_TeamGroupAni.isPlayAni);
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(SpriteOf(header->img_TeamEmblem), TeamResourceTBL::GetDataByTeamGroupTID(club)->emblem_64);
}

// Applies a lineup straight to the roster panel and works out the expected averages from the same
// cards. Afterwards it empties the colour table to see how the bars cope without it.
TEST_F(UserInfoSceneTest, StatRowsAverageTheLineupAndAnEmptyColourTableLeavesTheBarsEmpty) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    engine::Ref<UserInfoRosterUI> roster = Page(scene)->userInfoRosterUI;
    // Ten rows: 0 to 4 are the batters' stats and 5 to 9 the pitchers'. The row index is also the
    // PlayerStat value, which the loop below uses for names and sums.
    ASSERT_EQ(roster->lstStat.size(), 10u);
    // A lineup of batters only.
    const std::vector<std::shared_ptr<PlayerBase>> batters = Cards(false, 9);
    ASSERT_EQ(batters.size(), 9u);
    roster->Apply(batters);
    const int limit = UserInfoStatColorTBL::limitMaxStat();
    // The limit is the stat at which a bar is full, and the loop divides by it.
    ASSERT_GT(limit, 0);
    for (int i = 0; i < 10; ++i) {
        const UserInfoStatUI& row = *roster->lstStat[static_cast<size_t>(i)];
        EXPECT_EQ(row.isBatter, i < 5) << i;
        EXPECT_EQ(TextOf(row.text_statName), Manage::Utility::GetStatName(static_cast<PlayerStat>(i))) << i;
        int sum = 0;
        if (i < 5)
            for (const auto& card : batters) sum += card->GetStat(static_cast<PlayerStat>(i));
        // Integer division drops the remainder, and the bar is worked out from the shortened
        // number: a sum of 700 over 9 batters shows 77 and fills 77 / limit. The pitcher rows have
        // no cards to average and expect 0.
        const int average = i < 5 ? sum / 9 : 0;
        EXPECT_EQ(TextOf(row.text_statValue), std::to_string(average)) << i;
        EXPECT_FLOAT_EQ(row.sliderUI->value(), static_cast<float>(average) / static_cast<float>(limit)) << i;
        // A stat that lies in no band gives null, and then no colour is checked.
        if (const UserInfoStatColorData* band = UserInfoStatColorTBL::GetDataByStat(average)) {
            EXPECT_TRUE(row.sliderUI->img_Fill->color == band->color) << i;
        }
    }
    EXPECT_EQ(TextOf(roster->text_PowerValue),
              Manage::Utility::GetNumberString(Manage::Utility::GetTeamPower(batters)));

    // No colour bands: every bar empty, its colour unchanged.
    const engine::Color colour = roster->lstStat[0]->sliderUI->img_Fill->color;
    // The table is shared by the whole process, so it has to be loaded again before the test ends.
    // The checks in between use EXPECT because an ASSERT would return early and leave the table
    // empty for the tests that follow.
    UserInfoStatColorTBL::Inst().Destroy();
    roster->Apply(batters);
    for (const engine::Ref<UserInfoStatUI>& row : roster->lstStat) EXPECT_FLOAT_EQ(row->sliderUI->value(), 0);
    EXPECT_TRUE(roster->lstStat[0]->sliderUI->img_Fill->color == colour);
    EXPECT_TRUE(UserInfoStatColorTBL::Inst().Initialize());
}

TEST_F(UserInfoSceneTest, TheTierPopupListsEveryTierWithStarsRewardsAndTheOwnMark) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    const std::vector<UserTierData>& tiers = UserTierTBL::GetList();
    ASSERT_GE(tiers.size(), 2u);
    // Exactly the points at which the second tier begins, so the mark for the user's own tier
    // belongs on row 1 and on no other.
    UserInfo::Inst().account->SetPoint(tiers[1].pointRequiredForTier);
    Answer(kUserInfoAnswer, GoodAnswer());
    ASSERT_TRUE(engine::UiProbe::Tap("UserInfoRecordUI/btn_Tier"));
    engine::Engine::RunFrames(1);
    engine::Ref<UserInfoTierInfoPopupUI> popup = MainUI::GetUI<UserInfoTierInfoPopupUI>(UI::UserInfoTierInfoPopupUI);
    ASSERT_TRUE(popup && UserInfoTierInfoPopupUI::IsActive());
    ASSERT_EQ(popup->lstItem.size(), tiers.size());
    for (size_t i = 0; i < tiers.size(); ++i) {
        const UserInfoTierInfoItemUI& row = *popup->lstItem[i];
        EXPECT_EQ(Shown(row.go_UserTierSign), i == 1) << i;
        EXPECT_EQ(TextOf(row.text_Exp), Manage::Utility::GetMoneyText(tiers[i].pointRequiredForTier) + "+") << i;
    }

    // The stars of a rank limit and the rewards of a row, on the first row.
    struct Case {
        int rank;
        std::vector<float> stars;  // fill of each slot shown, 0 for a hidden one
    };
    // The number of stars is (rank + 1) / 2 in halves: rank 2 gives 1.5, one full star and one at
    // 0.5, rank 5 gives 3 and rank 9 fills all five. Rank 0 is the exception and shows none, where
    // the formula would give half a star.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 0}},   {2, {1, 0.5f, 0, 0, 0}}, {3, {1, 1, 0, 0, 0}},
        {4, {1, 1, 0.5f, 0, 0}}, {5, {1, 1, 1, 0, 0}}, {9, {1, 1, 1, 1, 1}},
    };
    UserInfoTierInfoItemUI& first = *popup->lstItem[0];
    for (const Case& c : cases) {
        // Works on a copy of the tier, so the changed rank does not reach the table.
        UserTierData row = tiers[0];
        row.maxPlayerRankRange = c.rank;
        first.Apply(row);
        ASSERT_EQ(first.unit_RankData.size(), c.stars.size());
        for (size_t s = 0; s < c.stars.size(); ++s) {
            const engine::Ref<engine::Image>& star = first.unit_RankData[s].img_GradeValue;
            EXPECT_EQ(Shown(star->gameObject()), c.stars[s] > 0) << c.rank << " slot " << s;
            // The fill is checked on visible stars alone; for a hidden one the expected 0 just
            // means that it is not shown.
            if (c.stars[s] > 0) {
                EXPECT_FLOAT_EQ(star->fillAmount(), c.stars[s]) << c.rank << " slot " << s;
            }
        }
    }
    UserTierData none = tiers[0];
    none.pointRequiredForTier = 12000;
    // Three rewards with a quantity of 0 count as no reward, even though their item ids are filled
    // in. Id 1 stands in when the first tier has no reward to borrow an id from.
    none.rewardItems = {{tiers[0].rewardItems.empty() ? 1 : tiers[0].rewardItems[0].itemUID, 0}, {1, 0}, {1, 0}};
    first.Apply(none);
    EXPECT_EQ(TextOf(first.text_Exp), "12,000+");
    EXPECT_TRUE(Shown(first.text_NoneReward->gameObject()));
    for (const auto& slot : first.items) EXPECT_FALSE(Shown(slot.img_Item->gameObject()));
    UserTierData some = none;
    // Just the middle reward has a quantity, and it stays in the middle slot: rewards are not
    // moved up to fill a hidden slot before them.
    some.rewardItems[1].itemQt = 3;
    first.Apply(some);
    EXPECT_FALSE(Shown(first.text_NoneReward->gameObject()));
    EXPECT_FALSE(Shown(first.items[0].img_Item->gameObject()));
    EXPECT_TRUE(Shown(first.items[1].img_Item->gameObject()));
    EXPECT_EQ(TextOf(first.items[1].text_Count), "x3");

    // Closed and opened again: every tier once.
    popup->uiFrame->onClickClose->Invoke();
    EXPECT_FALSE(UserInfoTierInfoPopupUI::IsActive());
    // Opened directly this time. A list that kept its old rows would now hold twice the number of
    // tiers.
    UserInfoTierInfoPopupUI::Open();
    EXPECT_EQ(popup->lstItem.size(), tiers.size());
}

// Builds a second user by hand, opens the popup with it and checks that it shows that user's
// values while the page behind it keeps those of the signed-in one.
TEST_F(UserInfoSceneTest, TheOtherUsersPopupShowsThatUsersTeam) {
    engine::Ref<UserInfoScene> scene = OpenProfile();
    ASSERT_TRUE(scene);
    Answer(kUserInfoAnswer, GoodAnswer());
    const std::vector<UserTierData>& tiers = UserTierTBL::GetList();
    ASSERT_GE(tiers.size(), 3u);
    User::UserTeamData other;
    // One point past the start of the third tier, so the header must show that tier's level and
    // "1" as its points.
    other.account = User::Account(99, "Rivals", SecondProfile(), static_cast<uint8_t>(NationAt(1)),
                                  tiers[2].pointRequiredForTier + 1);
    other.teamGroupTID = static_cast<uint8_t>(ClubAt(1));
    // The arguments are ranking, ranking point and wins, as the three record texts checked below
    // show.
    other.modeInfo.SetBasicModeData(8, 640, 17);
    // Three pitchers and no batter, so a lineup with an empty half is covered as well.
    for (const auto& card : Cards(true, 3)) other.lstLineup.AddCard(card);
    UserInfoPopupUI::Open(other);
    engine::Ref<UserInfoPopupUI> popup = MainUI::GetUI<UserInfoPopupUI>(UI::UserInfoPopupUI);
    ASSERT_TRUE(popup && UserInfoPopupUI::IsActive());
    engine::Ref<UserInfoMainUI> page = popup->userInfoMainUI;
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordValue), "17");
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RecordRankingValue), "8");
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_RankingPointValue), "640");
    EXPECT_EQ(TextOf(page->userInfoRecordUI->text_TierValue),
              Manage::Utility::GetUserTierGradeName(other.account.accountTierExp));
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TeamName), "Rivals");
    EXPECT_EQ(TextOf(page->userInfoUI->txt_TierLevel), std::to_string(tiers[2].userTierLevel));
    EXPECT_EQ(TextOf(page->userInfoUI->txt_Point), "1");
    EXPECT_FLOAT_EQ(page->userInfoUI->sliderUI->value(), Manage::Utility::GetUserTierExpRate(other.account.accountTierExp));
    EXPECT_EQ(SpriteOf(page->userInfoUI->img_Profile), Manage::Utility::GetUserProfileIconName(SecondProfile()));
    // Pitchers only: the batter rows show 0.
    EXPECT_EQ(TextOf(page->userInfoRosterUI->lstStat[0]->text_statValue), "0");
    EXPECT_EQ(page->userInfoRosterUI->lstLineup.size(), 3u);
    // The signed-in user's page is untouched.
    EXPECT_EQ(TextOf(Page(scene)->userInfoUI->txt_TeamName), "Owls");

    // Its preview shows that user's team.
    popup->btn_RosterPreview->onClick.Invoke();
    engine::Ref<LineupPreviewBoxUI> box = MainUI::GetUI<LineupPreviewBoxUI>(UI::LineupPreviewBoxUI);
    ASSERT_TRUE(box && LineupPreviewBoxUI::IsActive());
    // Asserted before the name is read through it.
    ASSERT_TRUE(box->accountInfo);
    EXPECT_EQ(box->accountInfo->accountName, "Rivals");
    EXPECT_EQ(box->lstPitchers.size(), 3u);
}

// First starts the profile with the application data removed, then goes back from it by two routes
// with each popup open.
TEST_F(UserInfoSceneTest, TheBackKeyGoesToTheMainMenuOrBackWhilePopupsStayOpen) {
    // Started on its own, without the application data: the scene builds it.
    AppData::Destroy();
    // Makes sure the data is really gone, as the later check that the scene built it would
    // otherwise prove nothing.
    ASSERT_FALSE(AppData::isValid);
    AppScene::Instance()->Load(SceneType::UserInfoScene, true);
    engine::Engine::RunUntil([] { return static_cast<bool>(engine::Ref<UserInfoScene>::Cast(AppScene::scene())); }, 120);
    engine::Ref<UserInfoScene> alone = engine::Ref<UserInfoScene>::Cast(AppScene::scene());
    ASSERT_TRUE(alone);
    EXPECT_TRUE(AppData::isValid);
    EXPECT_TRUE(UIManager::uiMainMgr);
    // One scene on the stack: the back key loads the main menu.
    ASSERT_LE(AppScene::Instance()->stackCount(), 1);
    // Calls the scene's own handler and expects true, meaning that it has dealt with the key
    // itself. The loop below goes through AppMaster instead, so that popups get their turn first.
    EXPECT_TRUE(alone->OnBack());
    engine::Engine::RunUntil([] { return AppScene::sceneType() == SceneType::MainMenuScene; }, 120);
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);

    // With each of the profile's popups open the back key still reaches the scene: from the
    // main menu alone it loads the main menu; with a second scene between them the scene
    // refuses and the registry goes back to that scene. The popups go with the profile.
    using Opener = void (*)();
    const std::pair<const char*, Opener> popups[] = {
        {"records", [] { UserInfoRecordPopupUI::Open(); }},
        {"tiers", [] { UserInfoTierInfoPopupUI::Open(); }},
        {"other user", [] { UserInfoPopupUI::Open(User::UserTeamData()); }},
    };
    // Two routes times three popups make six rounds. Each begins again at the main menu, so the
    // scene stack does not grow from one round to the next.
    for (const bool throughTeamManage : {false, true})
        for (const auto& [what, open] : popups) {
            OpenMainMenu();
            if (throughTeamManage) {
                AppScene::Instance()->Load(SceneType::TeamManageScene, false);
                engine::Engine::RunUntil([] { return AppScene::sceneType() == SceneType::TeamManageScene; }, 120);
            }
            AppScene::Instance()->Load(SceneType::UserInfoScene, false);
            engine::Engine::RunUntil(
                [] { return static_cast<bool>(engine::Ref<UserInfoScene>::Cast(AppScene::scene())); }, 120);
            engine::Ref<UserInfoScene> scene = engine::Ref<UserInfoScene>::Cast(AppScene::scene());
            ASSERT_TRUE(scene) << what;
            // The main menu does not add to the count: the profile opened from it gives 1, and
            // with the team scene in between it is 2. This number decides where the back key
            // leads.
            ASSERT_EQ(AppScene::Instance()->stackCount(), throughTeamManage ? 2 : 1) << what;
            open();
            // False means that the UI manager did not use the key up to close the popup, so the
            // key goes on to the scene.
            EXPECT_FALSE(UIManager::uiMainMgr->Shuts()) << what << ": the popup leaves the back key to the scene";
            AppMaster::OnBack();
            const SceneType expected = throughTeamManage ? SceneType::TeamManageScene : SceneType::MainMenuScene;
            engine::Engine::RunUntil([expected] { return AppScene::sceneType() == expected; }, 120);
            // Two more frames after the scene has changed, before the test checks that the popups
            // have gone with the profile.
            engine::Engine::RunFrames(2);
            EXPECT_EQ(AppScene::sceneType(), expected) << what << " " << throughTeamManage;
            EXPECT_FALSE(UserInfoRecordPopupUI::IsActive() || UserInfoTierInfoPopupUI::IsActive() ||
                         UserInfoPopupUI::IsActive())
                << what << " " << throughTeamManage;
        }
}

} // namespace
