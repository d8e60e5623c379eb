// Every request that changes what the game server stores, its body cut short at each length: the
// server refuses it with a line and leaves every table as it was; the whole body then does what
// it asks (so the cuts were of a real request).
#include "testing/BackendFixture.h"

#include "model/PlayerBase.h"
#include "model/ShopTypes.h"
#include "net/GProtocol.h"
#include "server/backend/Db.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::BackendUser;
using Net::PROTOCOL_TYPE;
using P = PlayerPosition;

constexpr uint8_t kClub = 1;
// An inventory second base man (level-up items 101) to swap in, grow and lock.
constexpr int32_t kSB = 2401026;

class CutRequestTest : public testing_support::BackendFixture {
protected:
    // A signed-in account with a club, an inventory card, items and a full wallet.
    BackendUser& ClubUser(const std::string& device) {
        BackendUser& first = NewUser(device);
        EXPECT_TRUE(SignIn(first));
        const int32_t account = UserInfo::Inst().accountID();
        Server::Db& db = backend->db();
        db.Run("INSERT INTO cards(account, tid, slot, position) VALUES(?1, ?2, -1, 13)", account, kSB);
        db.Run("INSERT INTO items(account, tid, count) VALUES(?1, 101, 10)", account);
        db.Run("UPDATE wallets SET gold = 200000, cash = 5000 WHERE account = ?1", account);
        db.Run("UPDATE goldenball_box SET stored = 10 WHERE account = ?1", account);
        first.game.Close();
        ResetModel();
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1);
        Flush(user);
        EXPECT_TRUE(Await(user.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE));
        // The model learns the club's cards from a fresh sign-in.
        user.game.Close();
        ResetModel();
        BackendUser& again = NewUser(device);
        EXPECT_TRUE(SignIn(again));
        return again;
    }
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    static std::shared_ptr<PlayerBase> Starter(P main) {
        for (const auto& card : roster().GetMainRosterPlayers())
            if (card->mainPosition() == main && card->IsStarter()) return card;
        return nullptr;
    }
    // The one body the writer queued, taken off the queue.
    static NetworkSend Written(const std::function<void()>& write) {
        Unlock();
        NetworkManager& net = NetworkManager::Inst();
        net.ResetSendQ();
        write();
        EXPECT_EQ(net.SendQ().size(), 1u);
        NetworkSend sent = net.SendQ().empty() ? NetworkSend{} : net.SendQ().front();
        net.ResetSendQ();
        return sent;
    }
    static bool LoggedRefusalSince(size_t from) {
        const auto& entries = engine::Log::Entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].text.find("refused") != std::string::npos) return true;
        return false;
    }
};

TEST_F(CutRequestTest, EveryStoringRequestCutShortIsRefusedAndChangesNoTable) {
    const auto slot = [](const PlayerBase& c) { return static_cast<uint8_t>(c.slotIndex()); };
    const auto position = [](const PlayerBase& c) {
        return static_cast<uint8_t>(c.position() == P::Max ? 255 : static_cast<int>(c.position()));
    };
    const auto inven = [] { return roster().FindCardByTID(kSB, RosterType::Inven); };
    // Each writes its request from the model of a fresh account.
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"a swap", [&] {
             auto sb = Starter(P::SB);
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(inven()->cardUID, 255, 255, sb->cardUID, slot(*sb), position(*sb));
         }},
        {"a position swap", [&] {
             auto lf = Starter(P::LF), rf = Starter(P::RF);
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(rf->cardUID, position(*rf), lf->cardUID, position(*lf));
         }},
        {"a batting order", [] {
             Roster::CardList order;
             for (const auto& card : roster().GetMainRosterBatters())
                 if (card->batterIndex <= 8) order.push_back(card->Clone());
             for (auto& card : order) card->batterIndex = card->batterIndex == 0 ? 1 : card->batterIndex == 1 ? 0 : card->batterIndex;
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order);
         }},
        {"a level-up", [&] { Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(inven()->cardUID); }},
        {"a lock", [&] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(inven()->cardUID, true); }},
        {"a release", [&] {
             const std::vector<int32_t> released = {inven()->cardUID};
             Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&released);
         }},
        {"a name change", [] { Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Harbor"); }},
        {"a nation change", [] { Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(2); }},
        {"a profile change", [] { Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(2); }},
        {"a club change", [] { Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(2); }},
        {"a purchase", [] { Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Shop, 201, 0); }},
        {"a match against the computer", [] { Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_AI); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        ResetModel();
        BackendUser& user = ClubUser("device-cut-" + std::to_string(++n));
        ASSERT_TRUE(Starter(P::SB) && inven()) << c.name;
        const NetworkSend whole = Written(c.write);
        ASSERT_FALSE(whole._buff.empty()) << c.name;
        const std::string before = TablesDigest();
        // An empty body goes on the wire as one zero byte: no cut of a one-byte body.
        for (size_t length = whole._buff.size() > 1 ? 0 : 1; length < whole._buff.size(); ++length) {
            const size_t from = engine::Log::Entries().size();
            user.game.Send(whole.packetType, std::vector<uint8_t>(whole._buff.begin(), whole._buff.begin() + length), whole.eENC);
            Settle(10);
            EXPECT_TRUE(LoggedRefusalSince(from)) << c.name << " cut to " << length << " bytes";
            EXPECT_EQ(TablesDigest(), before) << c.name << " cut to " << length << " bytes";
            user.game.inbox.clear();
        }
        user.game.Send(whole.packetType, whole._buff, whole.eENC);
        Settle(10);
        EXPECT_NE(TablesDigest(), before) << c.name << ": the whole request changes the store";
        user.game.inbox.clear();
        user.game.Close();
    }
}

} // namespace
