// The local backend's requests (Server::Backend: the login server and the game server's
// handlers, each in one database transaction) on an in-memory store, from a client on loopback:
// a link signed in as one account, its store kept across inputs.
//   byte 0: bit 0 the login link, else the game link; then requests, each a 2-byte id, a
//   2-byte length and the body, at most 8.
// Checks: a request the server refuses (its line) leaves every stored row as it was and is not
// answered as taken: the dispatch's refusal with the refusal byte alone, a service's with its
// code; every frame the server sends is one its client accepts.
// About 500 inputs a second in the sanitizer Debug tree (5,000 in Release): each request is a
// round trip over loopback sockets, with the whole store read before and after it.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ClientSetUp.h"

#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "server/backend/Backend.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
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

} // namespace

ORV3_FUZZ_TARGET(BackendRequest) {
    if (size > 65536 || size < 1) return 0;
    Rig* rig = TheRig();
    if (!rig) return 0;
    if (++rig->inputs > kInputsPerBackend || rig->game.closed || rig->login.closed || !rig->game.link.Connected()) {
        if (!rig->Start()) return 0;
    }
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
        if (link.closed || !link.link.Connected()) break;  // a request that ends the session
    }
    engine::Log::Clear();
    return 0;
}

