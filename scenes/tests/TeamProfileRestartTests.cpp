// What team management and the profile change survives a restart: after a swap, a batting order,
// a release and the four profile changes answered by the local server, the backend is stopped and
// started again on its folder and a fresh client signs in; the login loads give back the model the
// answers built.
#include "model/ItemUnits.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "server/backend/Db.h"
#include "testing/BackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using CardPtr = std::shared_ptr<PlayerBase>;
using testing_support::BackendUser;

constexpr uint8_t kClub = 1;
constexpr uint8_t kOtherClub = 2;

class TeamProfileRestartTest : public testing_support::BackendFixture {
protected:
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // Sends what the writers queued and reads the answer of the id into the model.
    bool Ask(BackendUser& user, PROTOCOL_TYPE answer, const std::function<Net::Result(Net::PacketRead&)>& read) {
        Flush(user);
        auto message = Await(user.game, answer);
        if (!message) return false;
        Net::PacketRead reader = Reader(*message);
        const Net::Result result = read(reader);
        Unlock();
        return result.isOK();
    }
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
};

TEST_F(TeamProfileRestartTest, EveryChangeComesBackFromTheLoginLoadsAfterARestart) {
    const std::string device = "restart-device";
    BackendUser& first = NewUser(device);
    ASSERT_TRUE(SignIn(first));
    Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1);
    ASSERT_TRUE(Ask(first, PROTOCOL_TYPE::A_TEAMGROUP_CREATE, Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE));
    // A bench card of another club's second baseman, and money for the paid changes.
    const int32_t account = UserInfo::Inst().accountID();
    CardPtr other;
    for (const CardPtr& card : Manage::Utility::GetBattersByTeamGroupTID(kOtherClub))
        if (card->mainPosition() == PlayerPosition::SB && !roster().IsDuplicate(card->playerTID())) other = card;
    ASSERT_TRUE(other);
    ASSERT_TRUE(backend->db().Run("INSERT INTO cards(account, tid, slot, position) VALUES(?1, ?2, -1, 13)", account,
                                  other->cardTID()));
    ASSERT_TRUE(backend->db().Run("UPDATE wallets SET gold = 100000000, cash = 100000 WHERE account = ?1", account));
    first.game.Close();
    ResetModel();
    BackendUser& user = NewUser(device);
    ASSERT_TRUE(SignIn(user));
    const std::vector<std::string> before = Lines(ClientModel());

    // The bench card takes the starting second baseman's place.
    CardPtr starter;
    for (const CardPtr& card : roster().GetMainRosterBatters())
        if (card->IsStarter() && card->mainPosition() == PlayerPosition::SB) starter = card;
    const CardPtr bench = roster().FindCardByTID(other->cardTID(), RosterType::Inven);
    ASSERT_TRUE(starter && bench);
    const int32_t starterUID = starter->cardUID, benchUID = bench->cardUID;
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(benchUID, 255, 255, starterUID,
                                                  static_cast<uint8_t>(starter->slotIndex()),
                                                  static_cast<uint8_t>(starter->position()));
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, [](Net::PacketRead& r) {
        return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(r);
    }));
    ASSERT_TRUE(roster().FindCard(benchUID, RosterType::Lineup));

    // The first two batters trade places in the order.
    std::vector<CardPtr> order;
    for (const CardPtr& card : roster().GetMainRosterBatters())
        if (card->batterIndex <= 8) order.push_back(card->Clone());
    ASSERT_EQ(order.size(), 9u);
    for (const CardPtr& card : order)
        if (card->batterIndex <= 1) card->batterIndex = 1 - card->batterIndex;
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER, [](Net::PacketRead& r) {
        return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(r);
    }));

    // The starter, now in the inventory, is released for its items.
    const std::vector<int32_t> released{starterUID};
    Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&released);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE, [](Net::PacketRead& r) {
        std::shared_ptr<ItemUnits> items;
        return Net::GProtocol::OnRecv_A_TEAMCARD_TRADE(r, items);
    }));
    ASSERT_FALSE(roster().FindCard(starterUID));

    // The name (checked, then stored), the nation, the picture and the club.
    const std::string name = "HarborOwls";
    Net::GProtocol::OnSend_R_TEAM_NAME_CHECK(name);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAM_NAME_CHECK, [](Net::PacketRead& r) {
        std::string checked;
        return Net::GProtocol::OnRecv_A_TEAM_NAME_CHECK(r, checked);
    }));
    Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE(name);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE, Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE));
    const int nation = UserInfo::Inst().accountNationTID() == 2 ? 3 : 2;
    Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(nation);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAM_NATION_UPDATE, Net::GProtocol::OnRecv_A_TEAM_NATION_UPDATE));
    const int picture = UserInfo::Inst().accountProfileUID() == 1 ? 2 : 1;
    Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(picture);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_USER_PROFILE_UPDATE, Net::GProtocol::OnRecv_A_USER_PROFILE_UPDATE));
    Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(kOtherClub);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMGROUP_UPDATE, Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE));

    EXPECT_EQ(UserInfo::Inst().accountName(), name);
    EXPECT_EQ(int(UserInfo::Inst().accountNationTID()), nation);
    EXPECT_EQ(UserInfo::Inst().accountProfileUID(), picture);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, kOtherClub);
    const std::vector<std::string> changed = Lines(ClientModel());
    ASSERT_NE(changed, before);

    ASSERT_TRUE(RestartBackend());
    ResetModel();
    ASSERT_TRUE(SignIn(NewUser(device)));
    EXPECT_EQ(Lines(ClientModel()), changed);
    // The batting order came back too (the model's text holds slots, not the order).
    std::vector<int> orderAfter;
    for (const CardPtr& card : order)
        if (const CardPtr now = roster().FindCard(card->cardUID)) orderAfter.push_back(now->batterIndex);
    std::vector<int> sent;
    for (const CardPtr& card : order) sent.push_back(card->batterIndex);
    EXPECT_EQ(orderAfter, sent);
}

} // namespace
