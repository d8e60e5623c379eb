// The batting order box and the automatic lineup box against the local backend over loopback: a
// club account's request goes out from the box, the server decides, the answer runs through the
// team management dispatcher, and the client's lineup ends as the server stored it.
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "common/ScreenCalls.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "server/backend/Db.h"
#include "ui/MainUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
// A lineup card: unique id, slot, field position.
using Place = std::tuple<int64_t, int64_t, int64_t>;

constexpr uint8_t kClub = 1;

class TeamManageBoxBackendTest : public menu_test::AppBackendFixture {
protected:
    void SetUp() override {
        AppBackendFixture::SetUp();
    }
    void TearDown() override {
        protocol.Destroy();
        AppBackendFixture::TearDown();
    }
    // A signed-in account with a club and, in its inventory, the batters of another club's
    // starting lineup; the model holds it and the dispatcher takes the answers.
    BackendUser& ClubUser(const std::string& device) {
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        const int32_t account = UserInfo::Inst().accountID();
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1);
        Flush(user);
        auto created = Await(user.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        EXPECT_TRUE(created);
        if (created) {
            Net::PacketRead reader = Reader(*created);
            EXPECT_TRUE(Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(reader).isOK());
        }
        // Another club's batters, of players the lineup does not hold, signed in again.
        const Roster::CardList other = Manage::Utility::GetBattersByTeamGroupTID(kClub + 1);
        for (const auto& card : other)
            if (!UserTeamManager::Inst().roster->IsDuplicate(card->playerTID()))
                backend->db().Run("INSERT INTO cards(account, tid, slot, position) VALUES(?1, ?2, -1, 13)", account,
                                  card->cardTID());
        user.game.Close();
        ResetModel();
        BackendUser& again = NewUser(device);
        EXPECT_TRUE(SignIn(again));
        engine::Ref<TeamManageScene> scene = engine::Object::Create("Scene")->AddComponent<TeamManageScene>();
        EXPECT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
        return again;
    }
    // The answer of the id handed to the game link's handler.
    bool Answer(BackendUser& user, PROTOCOL_TYPE id) {
        Flush(user);
        auto answer = Await(user.game, id);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        return true;
    }
    std::set<Place> ServerLineup() {
        std::set<Place> places;
        for (auto q = backend->db().Query("SELECT uid, slot, position FROM cards WHERE account = ?1 AND slot >= 0",
                                          UserInfo::Inst().accountID());
             q.Next();)
            places.emplace(q.Int(0), q.Int(1), q.Int(2));
        return places;
    }
    static std::set<Place> Places(const Roster::CardList& cards) {
        std::set<Place> places;
        for (const auto& card : cards) places.emplace(card->cardUID, card->slotIndex(), static_cast<int>(card->position()));
        return places;
    }
    static std::set<Place> ClientLineup() { return Places(UserTeamManager::Inst().roster->GetMainRosterPlayers()); }
    static std::vector<int> Order() {
        std::vector<int> uids(9, 0);
        for (const auto& card : UserTeamManager::Inst().roster->GetMainRosterBatters())
            if (card->batterIndex >= 0 && card->batterIndex <= 8) uids[static_cast<size_t>(card->batterIndex)] = card->cardUID;
        return uids;
    }

    TeamManageSceneProtocol protocol;
};

TEST_F(TeamManageBoxBackendTest, TheBoxsNewOrderIsStoredAndTheResultBoxShowsIt) {
    BackendUser& user = ClubUser("order-box-device");
    ASSERT_EQ(UserTeamManager::Inst().roster->lineupCount(), 25);
    const std::vector<int> start = Order();
    ASSERT_EQ(ClientLineup(), ServerLineup());

    engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
    ASSERT_TRUE(box);
    // The first batter goes down twice, the last one up once.
    box->OnClick_OrderDown(box->lstLineup[0]);
    box->OnClick_OrderDown(box->lstLineup[1]);
    box->OnClick_OrderUp(box->lstLineup[8]);
    box->OnClickOk();
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER));

    const std::vector<int> expected = {start[1], start[2], start[0], start[3], start[4], start[5], start[6], start[8], start[7]};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(ClientLineup(), ServerLineup());
    ASSERT_TRUE(TeamBattingOrderResultBoxUI::IsActive());
    engine::Ref<TeamBattingOrderResultBoxUI> result =
        MainUI::GetUI<TeamBattingOrderResultBoxUI>(UI::TeamBattingOrderResultBoxUI);
    std::vector<int> shown;
    for (const auto& item : result->uiBatterList.unit_Scroll->list())
        shown.push_back(item->GetComponent<TeamBattingOrderResultItemUI>()->playerBase->cardUID);
    EXPECT_EQ(shown, expected);
    // The next open copies the stored order.
    EXPECT_EQ(TeamBattingOrderBoxUI::Open(), box);
    std::vector<int> copies;
    for (const auto& card : box->lstLineup) copies.push_back(card->cardUID);
    EXPECT_EQ(copies, expected);
}

TEST_F(TeamManageBoxBackendTest, TheBattersProposalIsWhatTheServerBuildsAndTheBoxCloses) {
    BackendUser& user = ClubUser("auto-box-device");
    ASSERT_GT(UserTeamManager::Inst().roster->invenCount(), 0);
    const std::set<Place> pitchers = Places(UserTeamManager::Inst().roster->GetMainRosterPitchers());

    engine::Ref<AutoLineupBoxUI> box = AutoLineupBoxUI::Open(AutoLineupBoxUI::kBatters);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->lstBatters.size(), 14u);
    const std::set<Place> proposal = Places(box->lstBatters);
    box->OnClick_Confirm();
    EXPECT_TRUE(AutoLineupBoxUI::IsActive());
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE));

    EXPECT_FALSE(AutoLineupBoxUI::IsActive());
    EXPECT_EQ(ClientLineup(), ServerLineup());
    EXPECT_EQ(Places(UserTeamManager::Inst().roster->GetMainRosterBatters()), proposal);
    EXPECT_EQ(Places(UserTeamManager::Inst().roster->GetMainRosterPitchers()), pitchers);

    // Asked again from the new lineup (the lists' order now differs from the stored one), the
    // preview is still what the server builds.
    ASSERT_TRUE(AutoLineupBoxUI::Open(AutoLineupBoxUI::kBatters));
    const std::set<Place> again = Places(box->lstBatters);
    box->OnClick_Confirm();
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE));
    EXPECT_EQ(ClientLineup(), ServerLineup());
    EXPECT_EQ(Places(UserTeamManager::Inst().roster->GetMainRosterBatters()), again);

    // The club's eleven pitchers are all the pitchers there are: all 25 stay, nothing to refresh.
    ScreenCalls::Reset();
    ASSERT_TRUE(AutoLineupBoxUI::Open(AutoLineupBoxUI::kPitchers));
    box->OnClick_Confirm();
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE));
    EXPECT_FALSE(AutoLineupBoxUI::IsActive());
    EXPECT_EQ(ScreenCalls::All(), std::vector<std::string>{"Toast 2100087"});
    EXPECT_EQ(ClientLineup(), ServerLineup());
}

} // namespace
