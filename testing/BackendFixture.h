#pragma once
// The backend on loopback ports with its database in a temporary folder (or in memory), and
// users that speak to it through the game's own codec over real sockets: a request is written by
// its GProtocol writer (which queues it on the network object, nothing connected) and framed onto
// the user's login or game link; answers are read by the codec's readers into the one client
// model. The backend, the links and the engine's frame are stepped in turn in one thread.
//
//   BackendUser& user = NewUser("device-1");
//   ASSERT_TRUE(SignIn(user));
//   Net::GProtocol::OnSend_R_USER_INFO();
//   Flush(user);
//   auto answer = Await(user.game, 7028);
#include "model/ItemManager.h"
#include "model/RecordManager.h"
#include "model/Roster.h"
#include "model/UserRecord.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PROTOCOL_TYPE.h"
#include "server/backend/Backend.h"
#include "testing/ClientReset.h"
#include "tables/TableManager.h"
#include "testing/RelayFixture.h"
#include "testing/TableFixture.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testing_support {

// One user: a device id and its links (the match link carries what the codec queues for the
// match server).
class BackendUser {
public:
    std::string device;
    RelayClient login;
    RelayClient game;
    RelayClient match;
};

class BackendFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        NetworkManager::Initialize(nullptr);
        NetworkManager::Inst().ResetSendQ();
        ResetModel();
        dataDir = (std::filesystem::temp_directory_path() /
                   ("orv3-backend-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(dataDir);
        ASSERT_TRUE(StartBackend());
    }
    void TearDown() override {
        for (auto& user : users) {
            user->login.Close();
            user->game.Close();
            user->match.Close();
        }
        users.clear();
        backend.reset();
        NetworkManager::Inst().Release();
        NetworkManager::Inst().ResetSendQ();
        Unlock();
        ResetModel();
        AppTables::Destroy();
        std::filesystem::remove_all(dataDir);
        TableFixture::TearDown();
    }

    // The options of the next start: the data folder and the fixture's clock.
    virtual Server::Backend::Options BackendOptions() {
        Server::Backend::Options options;
        options.dataDir = dataDir;
        options.clock = [this] { return clock; };
        return options;
    }
    bool StartBackend() {
        backend = std::make_unique<Server::Backend>(BackendOptions());
        return backend->Start();
    }
    // Stops the backend (its links closed, the database checkpointed) and starts a new one on
    // the same folder.
    bool RestartBackend() {
        for (auto& user : users) {
            user->login.Close();
            user->game.Close();
            user->match.Close();
        }
        backend.reset();
        return StartBackend();
    }

    static void Unlock() { UnlockAllRequests(); }
    static void ResetModel() { ResetClientModel(); }

    BackendUser& NewUser(const std::string& device) {
        users.push_back(std::make_unique<BackendUser>());
        users.back()->device = device;
        return *users.back();
    }

    // A new account given inventory cards (slot -1, position 13), ten level-up items 101 and a
    // full wallet (and room for `invenMax` cards, when given), then signed in again, so that the
    // model holds them; the account has no club yet.
    BackendUser& StockedUser(const std::string& device, const std::vector<int32_t>& cards, int32_t invenMax = 0) {
        BackendUser& first = NewUser(device);
        EXPECT_TRUE(SignIn(first));
        const int32_t account = UserInfo::Inst().accountID();
        Server::Db& db = backend->db();
        for (int32_t tid : cards)
            db.Run("INSERT INTO cards(account, tid, slot, position) VALUES(?1, ?2, -1, 13)", account, tid);
        db.Run("INSERT INTO items(account, tid, count) VALUES(?1, 101, 10)", account);
        db.Run("UPDATE wallets SET gold = 200000, cash = 5000 WHERE account = ?1", account);
        if (invenMax > 0) db.Run("UPDATE accounts SET inven_max = ?1 WHERE id = ?2", invenMax, account);
        first.game.Close();
        ResetModel();
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        return user;
    }

    // One round: the backend, then each link, then the engine's frame (connects and time).
    void Step() {
        backend->Step();
        for (auto& user : users) {
            user->login.Step();
            user->game.Step();
            user->match.Step();
        }
        engine::Engine::Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        return StepRoundsUntil([this] { Step(); }, done, seconds);
    }
    // Rounds until the links have taken in what the backend sent (a short real settle).
    void Settle(int rounds = 20) { SettleRounds([this] { Step(); }, rounds); }

    // Opens the link to the port and waits for its connect result.
    bool Connect(RelayClient& link, int port) {
        link.Close();
        link.accepted.reset();
        link.closed = false;
        link.buffer.clear();
        link.inbox.clear();
        link.Open(port);
        return StepUntil([&] { return link.accepted.has_value() || link.closed; }) && link.accepted.value_or(false);
    }
    // Frames every message the codec's writers queued onto the user's login or game link.
    void Flush(BackendUser& user) {
        NetworkManager& net = NetworkManager::Inst();
        std::vector<NetworkSend> queued(net.SendQ().begin(), net.SendQ().end());
        net.ResetSendQ();
        // The client's own framing pads an empty body, as the program's links do.
        for (const NetworkSend& packet : queued)
            (packet.serverType == SERVER_TYPE::LSERVER   ? user.login
             : packet.serverType == SERVER_TYPE::ASERVER ? user.match
                                                         : user.game)
                .Send(packet.packetType, packet._buff, packet.eENC);
    }
    // The first message of the id on the link, waited for; the others stay in its inbox.
    std::optional<RelayClient::Message> Await(RelayClient& link, uint16_t id, double seconds = 5) {
        std::optional<RelayClient::Message> found;
        auto take = [&] {
            for (auto it = link.inbox.begin(); it != link.inbox.end(); ++it)
                if (it->id == id) {
                    found = std::move(*it);
                    link.inbox.erase(it);
                    return true;
                }
            return false;
        };
        StepUntil(take, seconds);
        return found;
    }
    template <class E>
    std::optional<RelayClient::Message> Await(RelayClient& link, E id, double seconds = 5) {
        return Await(link, static_cast<uint16_t>(id), seconds);
    }
    // A reader over a received message, as the link of that kind hands it on.
    static Net::PacketRead Reader(const RelayClient::Message& message, SERVER_TYPE server = SERVER_TYPE::GSERVER) {
        Net::PacketRead reader(message.id, message.body);
        reader.serverType = static_cast<int32_t>(server);
        return reader;
    }

    // The login road: the login server's join, the game server's account login, the account
    // create for a new device, then the three loads read into the model. False (with a failed
    // expectation naming the step) when a step does not complete.
    bool SignIn(BackendUser& user) {
        if (!Connect(user.login, loginPort != 0 ? loginPort : backend->LoginPort())) return Failed("login connect");
        Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(user.device, "", "1.0.0", 0, "", "test device", "127.0.0.1", 1, 0, 0,
                                                 45000.5, 1);
        Flush(user);
        auto joined = Await(user.login, Net::PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN);
        if (!joined) return Failed("A_LOGIN_USER_JOIN");
        std::string address;
        uint16_t port = 0;
        Net::PacketRead joinReader = Reader(*joined, SERVER_TYPE::LSERVER);
        if (!Net::GProtocol::OnRecv_A_LOGIN_USER_JOIN(joinReader, address, port).isOK()) return Failed("join result");
        user.login.Close();
        if (address != "127.0.0.1") return Failed("game server address " + address);
        if (!Connect(user.game, port)) return Failed("game connect");
        UserInfo& info = UserInfo::Inst();
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(info.accountID(), info.isAccountCreate ? 1 : 0,
                                               info.isWhiteListAccount ? 1 : 0, user.device);
        Flush(user);
        auto login = Await(user.game, Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
        if (!login) return Failed("A_ACCOUNT_LOGIN");
        Net::PacketRead loginReader = Reader(*login);
        const Net::Result result = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(loginReader);
        if (result.server() >= 1 && result.server() <= 3) {
            Net::GProtocol::OnSend_R_ACCOUNT_CREATE();
            Flush(user);
            auto created = Await(user.game, Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE);
            if (!created) return Failed("A_ACCOUNT_CREATE");
            Net::PacketRead createReader = Reader(*created);
            if (!Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(createReader).isOK()) return Failed("create result");
        } else if (!result.isOK()) {
            return Failed("login result " + std::to_string(result.server()));
        }
        return ReadLoads(user);
    }
    // The three loads, read into the model in the order they came.
    bool ReadLoads(BackendUser& user) {
        for (Net::PROTOCOL_TYPE id : {Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO, Net::PROTOCOL_TYPE::E_LOAD_ITEMINFO, Net::PROTOCOL_TYPE::E_LOAD_TEAMINFO}) {
            auto load = Await(user.game, id);
            if (!load) return Failed(std::string("load ") + std::to_string(static_cast<int>(id)));
            Net::PacketRead reader = Reader(*load);
            Net::Result read = id == Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO   ? Net::GProtocol::OnRecv_E_LOAD_GAMEINFO(reader)
                               : id == Net::PROTOCOL_TYPE::E_LOAD_ITEMINFO ? Net::GProtocol::OnRecv_E_LOAD_ITEMINFO(reader)
                                                                      : Net::GProtocol::OnRecv_E_LOAD_TEAMINFO(reader);
            if (!read.isOK()) return Failed(std::string("load result ") + std::to_string(static_cast<int>(id)));
        }
        return true;
    }

    // The client model the answers built, as text: account, wallet, box, change counts,
    // inventory size, items, cards (inventory then lineup, with slot and position), records.
    static std::string ClientModel() {
        std::ostringstream out;
        const UserInfo& info = UserInfo::Inst();
        out << "account " << info.accountID() << " '" << info.accountName() << "' profile " << info.accountProfileUID()
            << " nation " << int(info.accountNationTID()) << " exp " << info.accountExp() << "\n";
        out << "wallet " << info.gameMoney() << " " << info.cash() << " " << info.goldenBall() << " box "
            << info.goldenballBoxTID() << " " << info.curStoredValue() << "\n";
        out << "changes " << info.nameChangeCount << " " << info.teamChangeCount << " " << info.nationChangeCount
            << " club " << UserTeamManager::Inst().teamGroupTID << "\n";
        if (auto items = ItemManager::Inst().GetItems(ItemSort::UID))
            for (const auto& item : *items)
                out << "item " << item->itemUID << " " << item->itemTID() << " " << item->itemCount()
                    << "\n";
        if (const Roster* roster = UserTeamManager::Inst().roster.get()) {
            out << "inventory max " << info.maxPlayerInvenCount << "\n";
            for (RosterType type : {RosterType::Inven, RosterType::Lineup}) {
                for (const auto& card : roster->GetPlayers(type)) {
                    out << "card " << int(type) << " " << card->cardUID << " " << card->cardTID() << " "
                        << int(card->playerRank()) << " " << int(card->playerLevel()) << " " << card->isLock;
                    if (type == RosterType::Lineup) out << " slot " << card->slotIndex() << " " << int(card->position());
                    out << "\n";
                }
            }
        }
        RecordManager& records = RecordManager::Inst();
        out << "ranking " << records.ranking << " " << records.rankingPoint << "\n";
        for (int game = 0; game < RecordManager::kGameTypeCount; ++game)
            if (UserRecord* record = records.GetRecordByGameType(static_cast<RecordManager::GameType>(game))) {
                out << "records " << game;
                for (float value : record->GetRecords()) out << " " << value;
                out << "\n";
            }
        return out.str();
    }
    // Every row of every table of the backend's database but its own values (meta), as text.
    std::string TablesDigest() {
        Server::Db& db = backend->db();
        std::vector<std::string> tables;
        for (auto q = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'meta' ORDER BY name"); q.Next();)
            tables.push_back(q.Text(0));
        std::string out;
        for (const std::string& table : tables) {
            out += table + ":\n";
            for (auto q = db.Query("SELECT * FROM \"" + table + "\" ORDER BY rowid"); q.Next();) {
                for (int c = 0; c < q.Columns(); ++c) out += q.Text(c) + ",";
                out += "\n";
            }
        }
        return out;
    }

    // The failure names the step, with the backend's log lines so far.
    static bool Failed(const std::string& step) {
        std::string lines;
        for (const std::string& line : engine::Log::Lines())
            if (line.find("[SERVER]") != std::string::npos || line.find("[GAME]") != std::string::npos ||
                line.find("[LOGIN]") != std::string::npos || line.find("[DB]") != std::string::npos)
                lines += line + "\n";
        ADD_FAILURE() << "sign-in stopped at " << step << "\n" << lines;
        return false;
    }

    std::unique_ptr<Server::Backend> backend;
    std::vector<std::unique_ptr<BackendUser>> users;
    std::string dataDir;
    // The backend's clock, in seconds.
    double clock = 1000;
    // The login port of the sign-in road when it is another backend's (a program's); 0 for ours.
    int loginPort = 0;
};

} // namespace testing_support
