// The local backend's requests (Server::Backend: the login server and the game server's
// handlers, each in one database transaction) on an in-memory store, from a client on loopback:
// a link signed in as one account, its store kept across inputs.
//   byte 0: bit 1 requests written by the client's own writers, else raw requests; bit 0 (raw)
//   the login link, else the game link. Raw: requests of a 2-byte id, a 2-byte length and the
//   body, at most 8. Written: per request a writer's number and the bytes its arguments take.
// Checks: a request the server refuses (its line) leaves every stored row as it was and is not
// answered as taken: the dispatch's refusal with the refusal byte alone, a service's with its
// code; a request the client's writer wrote is never refused for its layout; every frame the
// server sends is one its client accepts, and every answer or event the client reads is read
// by the client's own reader without a refusal.
// About 300 to 500 inputs a second in the sanitizer Debug tree (5,000 in Release): each request is a
// round trip over loopback sockets, with the whole store read before and after it.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ClientSetUp.h"
#include "fuzz/checks/GameReaders.h"

#include "model/ShopTypes.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "server/backend/Backend.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::WireClient;

constexpr const char* kDevice = "fuzz-device-0001";
// Inputs served by one backend before a fresh one (and a fresh store) takes over.
constexpr int kInputsPerBackend = 500;

class Rig {
public:
    double now = 1000;
    std::unique_ptr<Server::Backend> backend;
    WireClient login;
    WireClient game;
    int inputs = 0;

    bool Start() {
        game.Close();
        login.Close();
        backend.reset();
        Server::Backend::Options options;
        options.clock = [this] { return now; };
        backend = std::make_unique<Server::Backend>(options);
        inputs = 0;
        return backend->Start() && SignIn();
    }

    void Round() {
        backend->Step();
        login.Step();
        game.Step();
        engine::Engine::Frame();
    }
    // Rounds until the links are idle: nothing unread at the backend or the client.
    void Settle() {
        for (int i = 0; i < 64; ++i) {
            Round();
            if (i >= 2 && !backend->Unread()) break;
        }
    }
    bool Connect(WireClient& link, int port) {
        link.Close();
        link.buffer.clear();
        link.inbox.clear();
        link.accepted.reset();
        link.rejected.clear();
        link.closed = false;
        link.Open(port);
        for (int i = 0; i < 200 && !link.accepted; ++i) Round();
        return link.accepted.value_or(false);
    }
    std::optional<WireClient::Message> Await(WireClient& link, uint16_t id) {
        for (int i = 0; i < 200; ++i) {
            for (auto it = link.inbox.begin(); it != link.inbox.end(); ++it)
                if (it->id == id) {
                    WireClient::Message m = *it;
                    link.inbox.erase(it);
                    return m;
                }
            Round();
        }
        return std::nullopt;
    }
    // The one body the codec's writer queued.
    static std::vector<uint8_t> Queued() {
        NetworkManager& net = NetworkManager::Inst();
        std::vector<uint8_t> body = net.SendQ().empty() ? std::vector<uint8_t>() : net.SendQ().back()._buff;
        net.ResetSendQ();
        testing_support::UnlockAllRequests();
        return body;
    }
    bool SignIn() {
        if (!Connect(login, backend->LoginPort())) return false;
        Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(kDevice, "", "1.0.0", 0, "", "fuzz device", "127.0.0.1", 1, 0, 0, 45000.5, 1);
        login.Send(12001, Queued());
        if (!Await(login, 12002)) return false;
        if (!Connect(game, backend->GamePort())) return false;
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(0, 0, 0, kDevice);
        game.Send(7001, Queued());
        const auto answer = Await(game, 7002);
        if (!answer || answer->body.empty()) return false;
        if (answer->body[0] != 0) {
            Net::GProtocol::OnSend_R_ACCOUNT_CREATE();
            game.Send(7006, Queued());
            if (!Await(game, 7007)) return false;
        }
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1);
        game.Send(7100, Queued());
        Await(game, 7101);
        Settle();
        login.Take();
        game.Take();
        return true;
    }
    // Every row of every table, in a fixed order.
    std::string Store() {
        std::ostringstream out;
        Server::Db& db = backend->db();
        std::vector<std::string> tables;
        for (auto q = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); q.Next();)
            tables.push_back(q.Text(0));
        for (const std::string& table : tables) {
            out << table << '\n';
            for (auto q = db.Query("SELECT * FROM \"" + table + "\" ORDER BY rowid"); q.Next();) {
                // The backend's own clock, stored as it runs, whatever the requests.
                if (table == "meta" && q.Text(0) == "clock") continue;
                for (int c = 0; c < q.Columns(); ++c) {
                    const std::vector<uint8_t> cell = q.IsNull(c) ? std::vector<uint8_t>() : q.Blob(c);
                    out << (q.IsNull(c) ? "null" : std::string(cell.begin(), cell.end())) << '\x1f';
                }
                out << '\n';
            }
        }
        return out.str();
    }
};


// The input's bytes as a writer's arguments; zeros past its end.
class Args {
public:
    Args(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t Int() { return static_cast<int32_t>(Byte() | (Byte() << 8)); }
    // A card or goods number near the ones a new club holds.
    int32_t Uid() { return Byte() % 64; }
    // Letters and digits, up to 20.
    std::string Name() {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
        std::string name(Byte() % 21, 'a');
        for (char& c : name) c = kLetters[Byte() % (sizeof kLetters - 1)];
        return name;
    }
    bool Done() const { return at_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

using Writer = std::function<void(Args&)>;

const std::vector<Writer>& Writers() {
    using Net::GProtocol;
    static const std::vector<Writer> writers = {
        [](Args&) { GProtocol::OnSend_R_SHOP_LIST(); },
        [](Args& a) {
            const auto type = static_cast<ShopBuyType>(a.Byte() % 3);
            const int32_t shop = a.Uid() + 200;
            GProtocol::OnSend_R_SHOP_BUY(type, shop, static_cast<uint8_t>(a.Byte() % 4));
        },
        [](Args&) { GProtocol::OnSend_R_USER_INFO(); },
        [](Args& a) { GProtocol::OnSend_R_TEAM_NAME_CHECK(a.Name()); },
        [](Args& a) { GProtocol::OnSend_R_TEAM_NAME_UPDATE(a.Name()); },
        [](Args& a) { GProtocol::OnSend_R_TEAM_NATION_UPDATE(a.Byte()); },
        [](Args& a) { GProtocol::OnSend_R_USER_PROFILE_UPDATE(a.Byte()); },
        [](Args& a) { GProtocol::OnSend_R_TEAMGROUP_UPDATE(a.Byte()); },
        [](Args&) { GProtocol::OnSend_R_GAME_INFO_SYNC(); },
        [](Args&) { GProtocol::OnSend_R_RANKING_BATTLE_INFO(); },
        [](Args& a) { GProtocol::OnSend_R_TEAMCARD_ENCHANT(a.Uid()); },
        [](Args& a) { GProtocol::OnSend_R_TEAMCARD_RANKUP(a.Uid()); },
        [](Args& a) {
            const int32_t uid = a.Uid();
            GProtocol::OnSend_R_TEAMCARD_LOCK(uid, (a.Byte() & 1) != 0);
        },
        [](Args& a) { GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(a.Byte() % 4); },
        [](Args& a) {
            std::vector<int32_t> uids(a.Byte() % 6);
            for (int32_t& uid : uids) uid = a.Uid();
            GProtocol::OnSend_R_TEAMCARD_TRADE(&uids);
        },
        [](Args&) { GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND(); },
        [](Args&) { GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD(); },
        [](Args&) { GProtocol::OnSend_R_ITEM_GOLDENBALLBOX_OPEN(); },
        [](Args& a) { GProtocol::OnSend_R_GAME_USER_TEAM_INFO(a.Byte()); },
        [](Args& a) {
            const int32_t dest = a.Uid();
            const uint8_t destIndex = a.Byte() % 10, destPosition = a.Byte() % 14;
            const int32_t src = a.Uid();
            const uint8_t srcIndex = a.Byte() % 10, srcPosition = a.Byte() % 14;
            GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest, destIndex, destPosition, src, srcIndex, srcPosition);
        },
        [](Args& a) {
            const int32_t uid = a.Uid();
            const uint8_t position = a.Byte() % 14;
            const int32_t src = a.Uid();
            GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(uid, position, src, a.Byte() % 14);
        },
        [](Args& a) { GProtocol::OnSend_R_TEAMGROUP_CREATE(a.Byte() % 8, a.Byte() % 8); },
    };
    return writers;
}

int RefusedLines(const std::string& fragment = " refused") {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) {
        n += line.find(fragment) != std::string::npos && line.find(" refused") != std::string::npos;
    }
    return n;
}

Rig* TheRig() {
    static Rig* rig = nullptr;
    if (!orv3fuzz::ClientReady("BackendRequest") || !rig) {
        // The engine was started anew: the old rig's links belong to a stopped engine.
        delete rig;
        rig = new Rig();
        if (!rig->Start()) {
            delete rig;
            rig = nullptr;
        }
    }
    return rig;
}


// The client's readers over what the server sent; none may refuse it.
void ReadBack(const std::vector<WireClient::Message>& answers, bool login, bool purchases) {
    for (const WireClient::Message& answer : answers) {
        const auto reader = orv3fuzz::GameReaders().find(answer.id);
        if (reader == orv3fuzz::GameReaders().end() || (answer.id == 7504 && !purchases)) continue;
        orv3fuzz::ResetClient();
        Net::PacketRead pr(answer.id, answer.body);
        pr.serverType = static_cast<int32_t>(login ? SERVER_TYPE::LSERVER : SERVER_TYPE::GSERVER);
        reader->second(pr);
        ORV3_FUZZ_CHECK(!orv3fuzz::CodecRefused(), "the server wrote a message its client's reader refuses");
    }
    orv3fuzz::ResetClient();
}

// Requests the client's writers compose, on the game link.
int Written(Rig& rig, const uint8_t* data, size_t size) {
    Args args(data, size);
    for (int request = 0; request < 8 && !args.Done(); ++request) {
        Writers()[args.Byte() % Writers().size()](args);
        NetworkManager& net = NetworkManager::Inst();
        const std::vector<NetworkSend> queued(net.SendQ().begin(), net.SendQ().end());
        net.ResetSendQ();
        testing_support::UnlockAllRequests();
        for (const NetworkSend& packet : queued) {
            if (packet.serverType != SERVER_TYPE::GSERVER) continue;
            rig.now += 1;
            engine::Log::Clear();
            rig.game.Take();
            rig.game.Send(packet.packetType, packet._buff, packet.eENC);
            rig.Settle();
            ORV3_FUZZ_CHECK(RefusedLines("[GAME] message ") == 0, "a request the client's writer wrote refused by its layout");
            ORV3_FUZZ_CHECK(rig.game.rejected.empty(), "the server sent a frame its client refuses");
            ReadBack(rig.game.Take(), false, true);
            if (rig.game.closed || !rig.game.link.Connected()) return 0;
        }
    }
    engine::Log::Clear();
    return 0;
}

} // namespace

ORV3_FUZZ_TARGET(BackendRequest) {
    if (size > 65536 || size < 1) return 0;
    Rig* rig = TheRig();
    if (!rig) return 0;
    if (++rig->inputs > kInputsPerBackend || rig->game.closed || rig->login.closed || !rig->game.link.Connected()) {
        if (!rig->Start()) return 0;
    }
    if (data[0] & 2) return Written(*rig, data + 1, size - 1);
    const bool loginLink = (data[0] & 1) != 0;
    if (loginLink && !rig->login.link.Connected() && !rig->Connect(rig->login, rig->backend->LoginPort())) return 0;
    WireClient& link = loginLink ? rig->login : rig->game;

    size_t at = 1;
    for (int request = 0; request < 8 && size - at >= 4; ++request) {
        const auto id = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
        const size_t length = std::min<size_t>(static_cast<size_t>(data[at + 2] | (data[at + 3] << 8)), size - at - 4);
        const std::vector<uint8_t> body(data + at + 4, data + at + 4 + length);
        at += 4 + length;
        // The ids the links handle themselves.
        if (id == 0 || id >= 60000) continue;

        rig->now += 1;
        engine::Log::Clear();
        const std::string before = rig->Store();
        link.Take();
        link.Send(id, body);
        rig->Settle();
        const bool refused = RefusedLines() > 0;
        // The dispatch's own refusal (not signed in, a short body, a store failure) answers
        // with the refusal byte alone; a service's refusal with its code, never success.
        const bool coreRefused = RefusedLines("[GAME] message ") > 0;
        const std::vector<WireClient::Message> answers = link.Take();
        if (refused) {
            ORV3_FUZZ_CHECK(rig->Store() == before, "a refused request changed the store");
            for (const WireClient::Message& answer : answers) {
                if (answer.id != id + 1) continue;
                if (coreRefused)
                    ORV3_FUZZ_CHECK(answer.body == std::vector<uint8_t>{Server::GameServer::kRefused},
                                    "a request the dispatch refused answered with more than the refusal");
                else
                    ORV3_FUZZ_CHECK(!answer.body.empty() && answer.body[0] != 0, "a refused request answered as taken");
            }
        }
        ORV3_FUZZ_CHECK(link.rejected.empty(), "the server sent a frame its client refuses");
        // The purchase answer is read only after the client's own purchase request.
        ReadBack(answers, loginLink, false);
        if (link.closed || !link.link.Connected()) break;  // a request that ends the session
    }
    engine::Log::Clear();
    return 0;
}

