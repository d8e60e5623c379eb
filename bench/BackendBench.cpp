// The backend on real loopback sockets, everything in one thread (one core): the match relay
// passing formation moves from one wire client to the other ("notices/s"), the heap an idle
// admitted link takes at both ends ("bytes/link"), the game services' requests a second on a WAL
// database ("requests/s": reads, one-row writes, purchases with a draw, computer-match turn
// reports, whole sign-ins of 60-card accounts) and the embedded backend's sign-in road in the
// client's fixed steps. Each result is printed against its goal at the end.
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "server/backend/Backend.h"
#include "server/backend/EmbeddedBackend.h"
#include "server/match/ComputerMatch.h"
#include "testing/ClientReset.h"
#include "testing/WireClient.h"

#include "net/PacketWriter.h"

#include "app/AssetManager.h"
#include "app/GameMode.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/RecordManager.h"
#include "model/Roster.h"
#include "model/ShopTypes.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/NetworkRecords.h"
#include "net/Packet.h"
#include "net/PROTOCOL_TYPE.h"
#include "tables/E_GAME_MODE.h"
#include "tables/TableManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::Bytes;
using testing_support::WireClient;

// Ties the engine's run to a scope. Declared first in a benchmark, it is destroyed last, so hosts
// and clients are gone before Shutdown.
class BenchEngine {
public:
    BenchEngine() {
        engine::Scenes::ClearBuildList();
        // The build list gets one scene with nothing in it, before Start, so frames carry no scene
        // content of their own.
        engine::Scenes::Register("Bench", [] {});
        engine::Engine::Start(engine::EngineConfig{});
    }
    ~BenchEngine() { engine::Engine::Shutdown(); }
    // A copy would call Shutdown a second time.
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
};

// Steps the host, the clients and the engine's frame until every client has its connect result.
bool Admit(Server::ServerHost& host, const std::vector<WireClient*>& clients) {
    // One limit of ten seconds for the whole list, not for each client.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        bool all = true;
        // No result yet and a refusal both count as not admitted, so a refused client shows up as
        // false after the full wait rather than at once.
        for (WireClient* c : clients) all = all && c->accepted.value_or(false);
        if (all) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        // Host and clients share this thread: each pass must step both sides, or neither would see
        // what the other sent.
        host.Step();
        for (WireClient* c : clients) c->Step();
        engine::Engine::Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks is what is in use in the allocator's arenas, hblkhd what it mapped directly.
    // Without the second, large buffers would be left out of the link's size.
    return info.uordblks + info.hblkhd;
}

// The id the sender writes, and below it the id under which the other client receives the move.
constexpr uint16_t kFormationMove = 10085;
constexpr uint16_t kFormationMoveEvent = 10086;

void BM_RelayNotices(benchmark::State& state) {
    // A whole batch is sent before its notices are awaited, so the figure is the relay's
    // throughput and not a round trip per message.
    constexpr int kBatch = 256;
    BenchEngine engine;
    Server::ServerHost::Options options;
    options.messagesPerSecond = 0;  // the bench sends far past a client's rate
    Server::ServerHost host(options);
    Server::MatchRelay relay(host);
    WireClient away;
    WireClient home;
    if (!host.Start()) return state.SkipWithError("no listener");
    away.Open(host.Port());
    home.Open(host.Port());
    if (!Admit(host, {&away, &home})) return state.SkipWithError("no connect result");
    // Sixteen bytes of value 7; every frame of the run carries this same body.
    const Bytes body(16, 7);
    int64_t relayed = 0;
    bool lost = false;
    for (auto _ : state) {
        Bytes frames;
        for (int i = 0; i < kBatch; ++i) {
            // Each frame is built in turn by the sending link and joined to the rest, so the batch
            // leaves in one SendRaw.
            const Bytes frame = away.Frame(kFormationMove, body);
            frames.insert(frames.end(), frame.begin(), frame.end());
        }
        away.SendRaw(frames);
        int got = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got < kBatch) {
            host.Step();
            home.Step();
            // Adds 1 for a notice and 0 for another message; Take hands over everything that came,
            // so other messages are dropped here.
            for (const WireClient::Message& m : home.Take()) got += m.id == kFormationMoveEvent;
            // A refused frame or five seconds without the full batch ends the run as an error,
            // since waiting on for a lost notice would never end.
            if (!home.rejected.empty() || std::chrono::steady_clock::now() > end) {
                lost = true;
                break;
            }
        }
        if (lost) {
            state.SkipWithError("notices lost");
            break;
        }
        // Reached with complete batches only; a batch that lost notices leaves the loop above.
        relayed += got;
    }
    state.counters["notices/s"] = benchmark::Counter(static_cast<double>(relayed), benchmark::Counter::kIsRate);
    away.Close();
    home.Close();
}
// Real time, so the rate is per second of wall clock and includes time spent waiting on the
// sockets.
BENCHMARK(BM_RelayNotices)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The heap growth of admitting idle links, both ends (the wire client's socket, cipher and
// buffers too), over the count; the kernel's socket buffers are not in it.
void BM_IdleLinkMemory(benchmark::State& state) {
    constexpr int kLinks = 200;
    BenchEngine engine;
    double perLink = 0;
    double hostPerLink = 0;
    for (auto _ : state) {
        Server::ServerHost::Options options;
        // The host must take as many links as the benchmark opens, all of them open at once when
        // the heap is read.
        options.maxLinks = kLinks;
        Server::ServerHost host(options);
        if (!host.Start()) {
            state.SkipWithError("no listener");
            break;
        }
        std::vector<std::unique_ptr<WireClient>> clients;
        std::vector<WireClient*> pointers;
        // Reserved before the first heap reading, so this vector's own array is not counted as
        // link memory.
        clients.reserve(kLinks);
        // Taken after the host has started, so the listener and the host's fixed parts stay out of
        // the difference.
        const size_t before = HeapInUse();
        // In groups the listener's backlog holds.
        bool admitted = true;
        for (int i = 0; i < kLinks && admitted; ++i) {
            clients.push_back(std::make_unique<WireClient>());
            clients.back()->Open(host.Port());
            pointers.push_back(clients.back().get());
            // After every eighth link all links so far are stepped until admitted, the earlier
            // ones too. 200 links make 25 full groups; the second condition covers a count that is
            // no multiple of 8.
            if (pointers.size() % 8 == 0 || i + 1 == kLinks) admitted = Admit(host, pointers);
        }
        if (!admitted) {
            state.SkipWithError("no connect result");
            break;
        }
        // Quiet steps: the links give back what the connect needed.
        for (int i = 0; i < 3; ++i) {
            host.Step();
            for (WireClient* c : pointers) c->Step();
        }
        // Read while every link is still open; closing them first would measure nothing.
        const size_t after = HeapInUse();
        perLink = static_cast<double>(after - before) / kLinks;
        size_t hostBytes = 0;
        // The host's own count of what its link records take, reported beside the heap figure,
        // which holds both ends. No goal is set on it.
        for (int link : host.Links()) hostBytes += host.LinkBytes(link);
        hostPerLink = static_cast<double>(hostBytes) / kLinks;
        for (WireClient* c : pointers) c->Close();
        host.Stop();
    }
    state.counters["bytes/link"] = perLink;
    state.counters["host record bytes/link"] = hostPerLink;
}
// One pass is enough: the result is a size and not a time, and each pass would overwrite perLink.
BENCHMARK(BM_IdleLinkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The game services: requests written by the client codec's own writers, framed by the
// links' own framing, answered by a backend on a WAL database in a temporary folder. ----

// The engine with the built-in resources and the client's tables, and the network object with
// nothing connected: the codec's writers leave their packets on its send queue.
class ServiceEngine {
public:
    ServiceEngine() {
        engine::Scenes::ClearBuildList();
        engine::Scenes::Register("Bench", [] {});
        engine::Engine::Start(engine::EngineConfig{});
        // The tables are initialized only when the resources could be mounted; a failure in either
        // leaves ready false, and the benchmarks then stop with an error.
        ready = AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) && AppTables::Initialize();
        NetworkManager::Initialize(nullptr);
        // Emptied so that Written, which counts the queue, starts from nothing.
        NetworkManager::Inst().ResetSendQ();
        testing_support::ResetClientModel();
    }
    ~ServiceEngine() {
        // Takes the set-up down with the engine last, after the network object, the model and the
        // tables have been released.
        NetworkManager::Inst().Release();
        NetworkManager::Inst().ResetSendQ();
        testing_support::UnlockAllRequests();
        testing_support::ResetClientModel();
        AppTables::Destroy();
        engine::Engine::Shutdown();
    }
    ServiceEngine(const ServiceEngine&) = delete;
    ServiceEngine& operator=(const ServiceEngine&) = delete;


    // Must be tested before use: the constructor cannot return a failure. ServiceRig::Start and
    // BM_EmbeddedSignInRoad do so.
    bool ready = false;
};

// For the game server's ids. The login server's ids are another enum, PROTOCOL_TYPE_LX, and are
// cast where they are used.
constexpr uint16_t Id(Net::PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }

// One request as it goes on the wire, and what answers it.
class Request {
public:
    uint16_t id = 0;
    // The body as the writer left it, not yet framed or encrypted. It can therefore be sent many
    // times, each time framed anew by the link.
    Bytes body;
    PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE;
    // Round waits for as many messages as there are requests with an answer; a wrong 0 here would
    // end a round too early.
    uint16_t answer = 0;   // the answer's id; 0: none
    bool checked = false;  // the answer's first byte is its result, 0 for success
    // False for the connection check in BM_TurnReports, which has to be answered but is no part of
    // the figure.
    bool counted = true;   // one of the measured requests
};

// The one request the codec's writer queued; none when it queued another count.
std::optional<Request> Written(const std::function<Net::Result()>& write, uint16_t answer = 0, bool checked = false) {
    testing_support::UnlockAllRequests();
    NetworkManager& net = NetworkManager::Inst();
    // With the queue emptied first, a size of 1 after the write can only mean this writer's
    // packet.
    net.ResetSendQ();
    std::optional<Request> request;
    if (write().isOK() && net.SendQ().size() == 1) {
        const NetworkSend& sent = net.SendQ().front();
        // The packet is copied out, since sent refers into the queue that is emptied below.
        request = Request{sent.packetType, sent._buff, sent.eENC, answer, checked, true};
    }
    // Emptied again so that the network object does not keep a packet that a WireClient is going
    // to send.
    net.ResetSendQ();
    return request;
}

// One simulated client: its links to the login, game and match servers, and the prepared requests
// that Round sends from.
class BenchUser {
public:
    // Names the account across sign-ins: a second SignIn with the same device gets the same
    // account back.
    std::string device;
    int32_t account = 0;
    std::unique_ptr<WireClient> login;
    std::unique_ptr<WireClient> game;
    std::unique_ptr<WireClient> match;
    // The sign-in's requests as the last sign-in sent them.
    Request join;
    Request accountLogin;
    // What the benchmark sends, in turn.
    std::vector<Request> requests;
    // Runs on across rounds and is taken modulo the size of requests, so a new round goes on where
    // the last one stopped.
    size_t next = 0;
    int32_t matchId = 0;
    // What Round has sent for this user of the counted kind. The benchmarks compare it with the
    // rows in the database, so requests sent by Ask are not in it.
    int64_t counted = 0;
};

// A backend on a database in a temporary folder and its users, stepped in one thread.
class ServiceRig {
public:
    ServiceRig() {
        // The process id keeps two runs at the same time in separate folders.
        dir = (std::filesystem::temp_directory_path() / ("orv3-backend-bench-" + std::to_string(::getpid()))).string();
        // Removes what an earlier process with the same id may have left, so the database starts
        // empty.
        std::filesystem::remove_all(dir);
        Server::Backend::Options options;
        options.dataDir = dir;
        backend = std::make_unique<Server::Backend>(std::move(options));
    }
    ~ServiceRig() {
        // The order matters: links are closed and users dropped first, then the backend goes, and
        // the folder with its database is removed last, when nothing has it open.
        for (auto& user : users)
            for (WireClient* link : {user->login.get(), user->game.get(), user->match.get()})
                if (link) link->Close();
        users.clear();
        backend.reset();
        std::filesystem::remove_all(dir);
    }
    ServiceRig(const ServiceRig&) = delete;
    ServiceRig& operator=(const ServiceRig&) = delete;

    // False also when the engine or the tables failed to set up, so one test in a benchmark covers
    // both.
    bool Start() { return env.ready && backend->Start(); }

    // One pass for everything in this thread: the backend answers, then every open link reads and
    // writes, then the engine runs a frame. Links not opened yet are null and skipped.
    void Step() {
        backend->Step();
        for (auto& user : users)
            for (WireClient* link : {user->login.get(), user->game.get(), user->match.get()})
                if (link) link->Step();
        engine::Engine::Frame();
    }
    // Steps the rig until done holds. The condition is tested before the clock, so one that
    // already holds succeeds without a step.
    bool Until(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }
    // Gives the oldest message with this id and leaves the others in their order, so messages that
    // come early wait in the inbox for their own Take.
    static std::optional<WireClient::Message> Take(WireClient& link, uint16_t id) {
        for (auto it = link.inbox.begin(); it != link.inbox.end(); ++it)
            if (it->id == id) {
                // Moved out before the erase, which ends the iterator's validity.
                WireClient::Message message = std::move(*it);
                link.inbox.erase(it);
                return message;
            }
        return std::nullopt;
    }
    std::optional<WireClient::Message> Await(WireClient& link, uint16_t id) {
        std::optional<WireClient::Message> found;
        // The condition itself stores the message it finds; after ten seconds without one, found
        // is still empty.
        Until([&] { return (found = Take(link, id)).has_value(); });
        return found;
    }
    static Net::PacketRead Reader(const WireClient::Message& message, SERVER_TYPE server) {
        Net::PacketRead reader(message.id, message.body);
        // Says which server the answer came from: the sign-in's join is read as LSERVER, the other
        // answers as GSERVER.
        reader.serverType = static_cast<int32_t>(server);
        return reader;
    }
    // Replaces the link with a fresh one, closing an old one first. The wait ends on a result or
    // on a closed link, so a refusal does not cost the full ten seconds.
    bool Connect(std::unique_ptr<WireClient>& link, int port) {
        if (link) link->Close();
        link = std::make_unique<WireClient>();
        link->Open(port);
        return Until([&] { return link->accepted.has_value() || link->closed; }) && link->accepted.value_or(false);
    }
    static bool Send(WireClient& link, const std::optional<Request>& request) {
        // Takes the optional straight from Written, so a request that could not be written becomes
        // a plain false here.
        if (!request) return false;
        link.Send(request->id, request->body, request->enc);
        return true;
    }
    // The request's answer read by the codec's reader.
    bool Ask(WireClient& link, const std::optional<Request>& request,
             const std::function<Net::Result(Net::PacketRead&)>& read, SERVER_TYPE server = SERVER_TYPE::GSERVER) {
        // Meant for requests that have an answer: with an answer id of 0 the wait would look for a
        // message with id 0. Such requests go through Send.
        if (!Send(link, request)) return false;
        const std::optional<WireClient::Message> answer = Await(link, request->answer);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer, server);
        return read(reader).isOK();
    }
    // Always false, so a caller can report the step and fail in one return statement.
    static bool Failed(const BenchUser& user, const std::string& what) {
        std::fprintf(stderr, "BackendBench: %s: %s\n", user.device.c_str(), what.c_str());
        return false;
    }

    // The reference stays valid when more users are added, because the vector holds pointers and
    // moves those, not the users.
    BenchUser& NewUser(const std::string& device) {
        users.push_back(std::make_unique<BenchUser>());
        users.back()->device = device;
        return *users.back();
    }

    // The sign-in road on a fresh model: the login server's join, the account login (and the
    // create for a new device), the three loads read into the model.
    bool SignIn(BenchUser& user) {
        // The model is one per process and shared by all users, so it is cleared before each
        // sign-in; afterwards it holds the last user who signed in.
        testing_support::ResetClientModel();
        if (!Connect(user.login, backend->LoginPort())) return Failed(user, "login connect");
        const std::optional<Request> join = Written(
            [&] {
                return Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(user.device, "", "1.0.0", 0, "", "bench device", "127.0.0.1", 1, 0,
                                                                0, 45000.5, 1);
            },
            static_cast<uint16_t>(Net::PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN));
        std::string address;
        uint16_t port = 0;
        if (!Ask(*user.login, join, [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_LOGIN_USER_JOIN(r, address, port); },
                 SERVER_TYPE::LSERVER))
            return Failed(user, "A_LOGIN_USER_JOIN");
        // The login link has done its work once the join's answer gave the game server's port.
        user.login->Close();
        user.login.reset();
        if (!Connect(user.game, port)) return Failed(user, "game connect");
        // Filled by the reading of the join's answer above; the account login must be written
        // after that, since it sends these values back.
        UserInfo& info = UserInfo::Inst();
        const std::optional<Request> login = Written(
            [&] {
                return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(info.accountID(), info.isAccountCreate ? 1 : 0,
                                                              info.isWhiteListAccount ? 1 : 0, user.device);
            },
            Id(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN));
        // Stays -1 when no answer came, which the branches below treat as a failure.
        int server = -1;
        if (!Send(*user.game, login)) return Failed(user, "account login not written");
        if (auto answer = Await(*user.game, login->answer)) {
            Net::PacketRead reader = Reader(*answer, SERVER_TYPE::GSERVER);
            const Net::Result result = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader);
            server = result.isOK() ? 0 : result.server();
        }
        // Results 1 to 3 lead to an account create; 0 goes straight on to the loads, and any other
        // value is a failure.
        if (server >= 1 && server <= 3) {
            if (!Ask(*user.game, Written(Net::GProtocol::OnSend_R_ACCOUNT_CREATE, Id(Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE)),
                     Net::GProtocol::OnRecv_A_ACCOUNT_CREATE))
                return Failed(user, "A_ACCOUNT_CREATE");
        } else if (server != 0) {
            return Failed(user, "A_ACCOUNT_LOGIN " + std::to_string(server));
        }
        // The loads are read into the model in this order. Await picks by id, so it does not
        // matter in which order they arrive.
        for (auto [id, read] : {std::pair{Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO, &Net::GProtocol::OnRecv_E_LOAD_GAMEINFO},
                                {Net::PROTOCOL_TYPE::E_LOAD_ITEMINFO, &Net::GProtocol::OnRecv_E_LOAD_ITEMINFO},
                                {Net::PROTOCOL_TYPE::E_LOAD_TEAMINFO, &Net::GProtocol::OnRecv_E_LOAD_TEAMINFO}}) {
            const std::optional<WireClient::Message> load = Await(*user.game, Id(id));
            if (!load) return Failed(user, "load " + std::to_string(Id(id)));
            Net::PacketRead reader = Reader(*load, SERVER_TYPE::GSERVER);
            if (!read(reader).isOK()) return Failed(user, "load read " + std::to_string(Id(id)));
        }
        // Saved only after the whole road succeeded. BM_SignIns sends these two requests again
        // without going through the codec.
        user.join = *join;
        user.accountLogin = *login;
        user.account = info.accountID();
        // Kept on the rig and not on the user, so it is the port given at the latest sign-in.
        gamePort = port;
        return true;
    }
    bool Club(BenchUser& user) {
        // Works on the user who signed in last, as the answer is read into the shared model; Users
        // therefore calls it right after SignIn.
        return Ask(*user.game, Written([] { return Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1); }, Id(Net::PROTOCOL_TYPE::A_TEAMGROUP_CREATE)),
                   Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE) ||
               Failed(user, "A_TEAMGROUP_CREATE");
    }
    // Signed-in users with their clubs.
    bool Users(int count, const std::string& prefix) {
        // Stops at the first user who fails; Failed has then already printed which step it was.
        for (int i = 0; i < count; ++i) {
            BenchUser& user = NewUser(prefix + std::to_string(i));
            if (!SignIn(user) || !Club(user)) return false;
        }
        return true;
    }

    // Each user writes its next `perUser` requests at once on its link; the steps go on until
    // every answer came. False when an answer failed or a link was lost. No link passes 90% of
    // the host's message rate: a round shorter than that is drawn out (`paced`).
    bool Round(std::unique_ptr<WireClient> BenchUser::*which, int perUser, int64_t& counted, int64_t& paced) {
        // The clock starts before the frames are built, so writing them counts toward both the
        // ten-second limit and the pacing.
        const auto start = std::chrono::steady_clock::now();
        int64_t expected = 0;
        for (auto& user : users) {
            Bytes frames;
            for (int i = 0; i < perUser; ++i) {
                // Takes the requests in a ring: with four requests and perUser 8, a round sends
                // each of them twice.
                const Request& r = user->requests[user->next++ % user->requests.size()];
                const Bytes frame = ((*user).*which)->Frame(r.id, r.body, r.enc);
                frames.insert(frames.end(), frame.begin(), frame.end());
                // Requests without an answer are not waited for. Of the eight a user sends in
                // BM_TurnReports, one adds to expected.
                expected += r.answer != 0;
                user->counted += r.counted;
                counted += r.counted;
            }
            ((*user).*which)->SendRaw(frames);
        }
        // A lost answer would otherwise keep the round going for good.
        const auto end = start + std::chrono::seconds(10);
        int64_t got = 0;
        while (got < expected) {
            backend->Step();
            for (auto& user : users) {
                WireClient& link = *((*user).*which);
                link.Step();
                // A closed link or a rejected frame means that answers will be missing, so the
                // round fails now and not at the time limit.
                if (link.closed || !link.rejected.empty()) return false;
                for (const WireClient::Message& m : link.Take()) {
                    // Finds the request by its answer's id. Requests that share an answer, such as
                    // lock and unlock, also share the checked flag, so either one will do.
                    const Request* asked = nullptr;
                    for (const Request& r : user->requests)
                        if (r.answer == m.id) asked = &r;
                    // Messages that answer none of the user's requests, such as notices, are
                    // passed over and not counted.
                    if (!asked) continue;
                    ++got;
                    // An empty body is a failure too, and is printed as -1.
                    if (asked->checked && (m.body.empty() || m.body[0] != 0)) {
                        std::fprintf(stderr, "BackendBench: %s: answer %d failed with %d\n", user->device.c_str(), m.id,
                                     m.body.empty() ? -1 : m.body[0]);
                        return false;
                    }
                }
            }
            if (std::chrono::steady_clock::now() > end) return false;
        }
        // The shortest time a round may take at 90% of the host's default rate. With a rate of 100
        // a second, 8 requests would need 8 / 90 s, about 89 ms.
        const auto least = start + std::chrono::duration<double>(perUser / (0.9 * Server::ServerHost::Options{}.messagesPerSecond));
        if (std::chrono::steady_clock::now() < least) {
            // Counted so that Measure can show how often the waiting, and not the backend, set the
            // pace.
            ++paced;
            std::this_thread::sleep_until(least);
        }
        return true;
    }
    // Rounds for the benchmark's state: the measured requests a second, and the share of rounds
    // the host's rate drew out (the figure is then a floor).
    void Measure(benchmark::State& state, std::unique_ptr<WireClient> BenchUser::*which, int perUser) {
        int64_t counted = 0, paced = 0, rounds = 0;
        for (auto _ : state) {
            ++rounds;
            // The same totals are passed to each round, so counted and paced grow over the whole
            // run.
            if (!Round(which, perUser, counted, paced)) {
                state.SkipWithError("a request failed or a link was lost");
                return;
            }
        }
        state.counters["requests/s"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kIsRate);
        // The share is 0 when no round ran, which avoids a division by zero.
        state.counters["paced rounds"] = rounds ? static_cast<double>(paced) / static_cast<double>(rounds) : 0;
    }

    // Declared first: the engine and tables exist before the backend is built, and outlive it.
    ServiceEngine env;
    std::string dir;
    std::unique_ptr<Server::Backend> backend;
    std::vector<std::unique_ptr<BenchUser>> users;
    uint16_t gamePort = 0;
};

// Users enough that the host's rate per link stays far above what one core answers.
constexpr int kUsers = 200;
// With 200 users a round carries 1600 requests.
constexpr int kPerUser = 8;

// Game-info sync and user info, in turn.
void BM_Reads(benchmark::State& state) {
    // The rig lives for this one function call, so every run of the benchmark starts on an empty
    // database.
    ServiceRig rig;
    if (!rig.Start() || !rig.Users(kUsers, "reads-")) return state.SkipWithError("no backend or no users");
    for (auto& user : rig.users) {
        // Both are written once here and then sent again and again, so the codec's writing is not
        // in the measured time.
        auto sync = Written(Net::GProtocol::OnSend_R_GAME_INFO_SYNC, Id(Net::PROTOCOL_TYPE::A_GAME_INFO_SYNC));
        auto info = Written(Net::GProtocol::OnSend_R_USER_INFO, Id(Net::PROTOCOL_TYPE::A_USER_INFO));
        if (!sync || !info) return state.SkipWithError("not written");
        user->requests = {*sync, *info};
    }
    // The answers read by the codec's readers once.
    BenchUser& first = *rig.users.front();
    uint8_t serverState = 0;
    std::shared_ptr<Net::MainToDoListData> todo;
    // Round looks only at the ids of these answers, as they are not marked checked. Reading each
    // one once with the codec shows that their bodies are well formed.
    if (!rig.Ask(*first.game, first.requests[0], [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_GAME_INFO_SYNC(r, serverState, todo); }) ||
        !rig.Ask(*first.game, first.requests[1], Net::GProtocol::OnRecv_A_USER_INFO))
        return state.SkipWithError("an answer the codec does not read");
    rig.Measure(state, &BenchUser::game, kPerUser);
}
BENCHMARK(BM_Reads)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// One-row writes: a card's lock and unlock, a lineup swap and its swap back.
void BM_OneRowWrites(benchmark::State& state) {
    using P = PlayerPosition;
    ServiceRig rig;
    if (!rig.Start()) return state.SkipWithError("no backend");
    // The card's tid, used to insert it, to find it in the model and to check its slot at the end.
    constexpr int32_t kSecondBaseMan = 2401026;
    const auto position = [](const PlayerBase& c) {
        // The Max value goes on the wire as 255, not as its own number.
        return static_cast<uint8_t>(c.position() == P::Max ? 255 : static_cast<int>(c.position()));
    };
    const auto swap = [&](const PlayerBase& dest, const PlayerBase& src) {
        // The request carries both cards' slots and positions as they are now, so it must be
        // written while the model shows the state the swap starts from.
        return Written(
            [&] {
                return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest.cardUID, static_cast<uint8_t>(dest.slotIndex()), position(dest),
                                                                    src.cardUID, static_cast<uint8_t>(src.slotIndex()), position(src));
            },
            Id(Net::PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP), true);
    };
    for (int i = 0; i < kUsers; ++i) {
        BenchUser& user = rig.NewUser("writes-" + std::to_string(i));
        // Signs in one user at a time instead of calling Users, since the cards below are read
        // from the model before the next user replaces it.
        if (!rig.SignIn(user) || !rig.Club(user)) return state.SkipWithError("no user");
        // Written straight to the database with slot -1, which is outside the lineup; the check
        // after the measurement looks for that same slot.
        rig.backend->db().Run("INSERT INTO cards(account, tid, slot, position) VALUES(?1, ?2, -1, 13)", user.account, kSecondBaseMan);
        // Signed in again, the model holds the club and the bench card.
        if (!rig.SignIn(user)) return state.SkipWithError("no second sign-in");
        Roster& roster = *UserTeamManager::Inst().roster;
        std::shared_ptr<PlayerBase> starter, other;
        // The else belongs to the if just above it: starter is a starting second baseman, and
        // other the first card that is not one. The lock requests go to other, so they never touch
        // a card being swapped.
        for (const auto& card : roster.GetMainRosterPlayers())
            if (card->IsStarter() && card->mainPosition() == P::SB) starter = card;
            else if (!other) other = card;
        const std::shared_ptr<PlayerBase> bench = roster.FindCardByTID(kSecondBaseMan, RosterType::Inven);
        if (!starter || !other || !bench) return state.SkipWithError("no cards to swap");
        // Only the ids are kept, because the cards are looked up again in the roster once the swap
        // has been read.
        const int32_t starterUID = starter->cardUID, benchUID = bench->cardUID;
        // The swap and the swap back, each read into the model before the next is written.
        const std::optional<Request> forth = swap(*bench, *starter);
        if (!rig.Ask(*user.game, forth, Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP)) return state.SkipWithError("swap refused");
        // The roles are turned round: the starter is now the destination and the bench card the
        // source, with the slots the first swap gave them.
        const std::optional<Request> back = swap(*roster.FindCard(starterUID), *roster.FindCard(benchUID));
        if (!rig.Ask(*user.game, back, Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP)) return state.SkipWithError("swap back refused");
        const int32_t locked = other->cardUID;
        auto lock = Written([&] { return Net::GProtocol::OnSend_R_TEAMCARD_LOCK(locked, true); }, Id(Net::PROTOCOL_TYPE::A_TEAMCARD_LOCK), true);
        auto unlock = Written([&] { return Net::GProtocol::OnSend_R_TEAMCARD_LOCK(locked, false); }, Id(Net::PROTOCOL_TYPE::A_TEAMCARD_LOCK), true);
        if (!lock || !unlock) return state.SkipWithError("not written");
        // The four requests lead back to where they began. A round of kPerUser = 8 is two full
        // turns, so each round starts with the same slots the prepared swap requests name.
        user.requests = {*lock, *forth, *unlock, *back};
    }
    rig.Measure(state, &BenchUser::game, kPerUser);
    // The last of each user's requests was a swap back: every lineup is as it started.
    for (auto& user : rig.users)
        if (rig.backend->db().Scalar(-1, "SELECT slot FROM cards WHERE account = ?1 AND tid = ?2", user->account, kSecondBaseMan) != -1)
            return state.SkipWithError("a swap was lost");
}
BENCHMARK(BM_OneRowWrites)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Purchases of one card draft each, for gold.
void BM_PurchasesWithADraw(benchmark::State& state) {
    ServiceRig rig;
    if (!rig.Start() || !rig.Users(kUsers, "buys-")) return state.SkipWithError("no backend or no users");
    for (auto& user : rig.users) {
        // Enough gold for any number of purchases in the run; a purchase refused for want of gold
        // would end it.
        rig.backend->db().Run("UPDATE wallets SET gold = 1000000000000000 WHERE account = ?1", user->account);
        // Every purchase adds a card, so the room for cards is raised as well.
        rig.backend->db().Run("UPDATE accounts SET inven_max = 100000000 WHERE id = ?1", user->account);
        auto buy = Written([] { return Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Shop, 201, 0); }, Id(Net::PROTOCOL_TYPE::A_SHOP_BUY), true);
        if (!buy) return state.SkipWithError("not written");
        user->requests = {*buy};
    }
    BenchUser& first = *rig.users.front();
    std::shared_ptr<Net::RewardPackageList> bought;
    // The first purchase is made outside the measurement and read in full, to show that the
    // request really draws one card.
    if (!rig.Ask(*first.game, first.requests[0], [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_SHOP_BUY(r, bought); }) || !bought ||
        bought->getPlayers.cardCount() != 1)
        return state.SkipWithError("the purchase drew no card");
    rig.Measure(state, &BenchUser::game, kPerUser);
    const int64_t purchases = rig.backend->db().Scalar(-1, "SELECT count(*) FROM purchases WHERE account = ?1", first.account);
    // The extra 1 is the purchase made through Ask above, which user counts do not include. A
    // difference would mean that a purchase was answered but not stored.
    if (purchases != first.counted + 1) return state.SkipWithError("a purchase was not stored");
}
BENCHMARK(BM_PurchasesWithADraw)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Turn reports of computer matches, each stored; every eighth message is a connection check the
// host echoes, which shows the reports before it were taken.
void BM_TurnReports(benchmark::State& state) {
    ServiceRig rig;
    if (!rig.Start() || !rig.Users(kUsers, "turns-")) return state.SkipWithError("no backend or no users");
    for (auto& user : rig.users) {
        // The match is asked for on the game link, and the pairing arrives there as a message of
        // its own after the answer.
        if (!rig.Ask(*user->game,
                     Written([] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS); },
                             static_cast<uint16_t>(7302)),
                     Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN))
            return state.SkipWithError("no computer match");
        const std::optional<WireClient::Message> paired = rig.Await(*user->game, 7213);
        if (!paired) return state.SkipWithError("no pairing");
        Net::PacketRead reader(paired->id, paired->body);
        // The match id is the first field of the pairing; it goes into the join on the match link,
        // into every report, and into the query at the end.
        user->matchId = reader.ReadInt32();
        // A match has a link of its own, so the reports go out on match while game stays open.
        if (!rig.Connect(user->match, rig.backend->MatchPort()) ||
            !rig.Send(*user->match,
                      Written([&] { return Net::GProtocol::OnSend_R_USER_JOIN(user->device, user->matchId, Match::GameSubMode::Basic_AI); })))
            return state.SkipWithError("no match link");
        const std::optional<WireClient::Message> joined = rig.Await(*user->match, 10002);
        // Entry needs both: the join's answer with a first byte of 0, and then the message 10006.
        // Reports are sent only after that.
        if (!joined || joined->body.empty() || joined->body[0] != 0 || !rig.Await(*user->match, 10006))
            return state.SkipWithError("no entry");
        // The turn report's layout: runs, stamina, pitch count, order, game, result, outs,
        // strikes, balls, four record lists, situations, runners, pitchers of record, stamina.
        Net::PacketWriter pw;
        // The calls follow the layout above field by field. The casts matter, because the type
        // given to Serialize sets how wide the field is.
        pw.Serialize(static_cast<uint8_t>(0));
        pw.Serialize(static_cast<int16_t>(0));
        pw.Serialize(static_cast<int32_t>(3));
        pw.Serialize(static_cast<uint8_t>(1));
        pw.Serialize(user->matchId);
        for (int field : {0, 1, 0, 0}) pw.Serialize(static_cast<uint8_t>(field));  // result, outs, strikes, balls
        // One zero byte for each of the four record lists and one for the situations: all of them
        // empty.
        for (int list = 0; list < 5; ++list) pw.Serialize(static_cast<uint8_t>(0));
        for (int i = 0; i < 36; ++i) pw.Serialize(static_cast<uint8_t>(0));
        pw.Serialize(static_cast<uint8_t>(0));
        // No answer, so Round does not wait for it, but it is counted as a measured request.
        const Request report{10088, pw.TakeBody(), PACKET_ENCRYPT_TYPE::pET_AES, 0, false, true};
        // The other way round: answered and waited for, but not counted. Its answer's first byte
        // is not tested as a result.
        const Request check{static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION), {1}, PACKET_ENCRYPT_TYPE::pET_NONE,
                            static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT), false, false};
        // Seven reports and a check make up exactly one round of 8, so each round ends on the
        // check. With 200 users that is 1400 counted reports and 200 answers to wait for.
        user->requests = {report, report, report, report, report, report, report, check};
    }
    rig.Measure(state, &BenchUser::match, 8);
    for (auto& user : rig.users) {
        auto q = rig.backend->db().Query("SELECT progress FROM computer_matches WHERE match = ?1", user->matchId);
        // Empty when the match has no row or its stored progress cannot be loaded; both end the
        // benchmark as an error.
        const std::optional<Server::ComputerMatch::Progress> progress = q.Next() ? Server::ComputerMatch::Progress::Load(q.Blob(0)) : std::nullopt;
        // The stored turns must equal the reports sent, for every user. This is the proof that
        // reports without an answer were not dropped.
        if (!progress || progress->turns != user->counted) return state.SkipWithError("a turn report was not stored");
    }
}
BENCHMARK(BM_TurnReports)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Whole sign-ins of accounts of 60 cards, all at once: the login connect, the join, the game
// connect, the account login and its three loads.
void BM_SignIns(benchmark::State& state) {
    constexpr int kAccounts = 64;
    constexpr int kCards = 60;
    ServiceRig rig;
    if (!rig.Start() || !rig.Users(kAccounts, "signins-")) return state.SkipWithError("no backend or no users");
    Server::Db& db = rig.backend->db();
    for (auto& user : rig.users) {
        const int64_t cards = db.Scalar(0, "SELECT count(*) FROM cards WHERE account = ?1", user->account);
        // Copies the account's own cards in uid order until there are 60. With 25 cards to begin
        // with, i = 25 copies the first and i = 26 the second; the copies join the end of the same
        // list, so the offset stays inside it.
        for (int64_t i = cards; i < kCards; ++i)
            db.Run("INSERT INTO cards(account, tid, slot, position) SELECT account, tid, -1, 13 FROM cards WHERE account = ?1 "
                   "ORDER BY uid LIMIT 1 OFFSET ?2",
                   user->account, i - cards);
        db.Run("UPDATE accounts SET inven_max = 100 WHERE id = ?1", user->account);
        // Besides showing the 60 cards, this sign-in replaces the saved join and account login
        // with those of a device that already has an account, and these are what the loop sends.
        if (!rig.SignIn(*user)) return state.SkipWithError("no sign-in");
        const Roster& roster = *UserTeamManager::Inst().roster;
        if (roster.lineupCount() + roster.invenCount() != kCards) return state.SkipWithError("the team load has not 60 cards");
    }
    // How far a user's sign-in has come. Each user moves through these on its own, so all 64
    // sign-ins overlap in one thread.
    enum class Road { Start, LoginConnecting, Joining, GameConnecting, Loading, Done };
    std::vector<Road> road(rig.users.size());
    int64_t signedIn = 0;
    for (auto _ : state) {
        std::fill(road.begin(), road.end(), Road::Start);
        size_t done = 0;
        // One limit for the whole wave of sign-ins, not for each user.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done < rig.users.size()) {
            for (size_t i = 0; i < rig.users.size(); ++i) {
                BenchUser& user = *rig.users[i];
                switch (road[i]) {
                case Road::Start:
                    // The game link is left open at Done, so a new wave begins by closing the one
                    // from the wave before.
                    if (user.game) user.game->Close();
                    user.login = std::make_unique<WireClient>();
                    user.login->Open(rig.backend->LoginPort());
                    road[i] = Road::LoginConnecting;
                    break;
                case Road::LoginConnecting:
                    // No result yet counts as not refused here; the next line then waits for it,
                    // and a real refusal ends the benchmark.
                    if (user.login->closed || !user.login->accepted.value_or(true)) return state.SkipWithError("login link refused");
                    if (!user.login->accepted) break;
                    user.login->Send(user.join.id, user.join.body, user.join.enc);
                    road[i] = Road::Joining;
                    break;
                case Road::Joining:
                    if (user.login->closed) return state.SkipWithError("login link lost");
                    // The answer is awaited but not read: the port is already known from the
                    // sign-ins before the loop.
                    if (!ServiceRig::Take(*user.login, user.join.answer)) break;
                    user.login->Close();
                    user.game = std::make_unique<WireClient>();
                    user.game->Open(rig.gamePort);
                    road[i] = Road::GameConnecting;
                    break;
                case Road::GameConnecting:
                    if (user.game->closed || !user.game->accepted.value_or(true)) return state.SkipWithError("game link refused");
                    if (!user.game->accepted) break;
                    user.game->Send(user.accountLogin.id, user.accountLogin.body, user.accountLogin.enc);
                    road[i] = Road::Loading;
                    break;
                case Road::Loading:
                    if (user.game->closed) return state.SkipWithError("game link lost");
                    // The team load stands for all three loads, as it is the last one awaited
                    // here.
                    if (!ServiceRig::Take(*user.game, Id(Net::PROTOCOL_TYPE::E_LOAD_TEAMINFO))) break;
                    // Drops the other loads, which nobody reads, so they do not pile up.
                    user.game->inbox.clear();
                    road[i] = Road::Done;
                    ++done;
                    break;
                case Road::Done:
                    break;
                }
            }
            // One step per pass over the users, so a user moves on by at most one stage between
            // two steps.
            rig.Step();
            if (std::chrono::steady_clock::now() > end) return state.SkipWithError("a sign-in did not complete");
        }
        signedIn += static_cast<int64_t>(done);
    }
    // One request here is a whole sign-in. The counter has the same name as in the other
    // benchmarks because kGoals looks it up by that name.
    state.counters["requests/s"] = benchmark::Counter(static_cast<double>(signedIn), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SignIns)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The embedded backend and the client's own network object in the program's loop (the frame,
// then the backend's step): fixed steps from the login connect to the third load read, for a new
// device and for it signing in again.
void BM_EmbeddedSignInRoad(benchmark::State& state) {
    ServiceEngine env;
    if (!env.ready) return state.SkipWithError("no tables");
    const std::string dir = (std::filesystem::temp_directory_path() / ("orv3-embedded-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    Server::EmbeddedBackend embedded;
    std::string error;
    if (!embedded.Start(dir, 1, error)) return state.SkipWithError(error.c_str());
    NetworkManager& net = NetworkManager::Inst();
    // This and the variables below are captured by reference in the callbacks, so they must live
    // until the callbacks are taken off the network object.
    std::string device;
    bool loaded = false, failed = false;
    std::string address;
    uint16_t port = 0;
    net.RegistRecvCallbackLx([&](uint16_t id, Net::PacketRead& r) {
        if (id != static_cast<uint16_t>(Net::PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN)) return;
        if (!Net::GProtocol::OnRecv_A_LOGIN_USER_JOIN(r, address, port).isOK()) {
            failed = true;
            return;
        }
        // The road continues from inside the login server's answer: the same network object now
        // connects to the game server and sends the account login from the connect result.
        net.ConnectedToServer(
            address, port,
            [&](const NetworkResult& result) {
                const UserInfo& info = UserInfo::Inst();
                if (!result.bResult ||
                    !Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(info.accountID(), info.isAccountCreate ? 1 : 0, info.isWhiteListAccount ? 1 : 0, device).isOK())
                    failed = true;
            },
            SERVER_TYPE::GSERVER);
    });
    net.RegistRecvCallback([&](uint16_t id, Net::PacketRead& r) {
        switch (static_cast<Net::PROTOCOL_TYPE>(id)) {
        case Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
            const Net::Result result = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(r);
            // The same choice as in ServiceRig::SignIn: results 1 to 3 ask for a new account, and
            // anything else must be a success.
            if (result.server() >= 1 && result.server() <= 3)
                failed = failed || !Net::GProtocol::OnSend_R_ACCOUNT_CREATE().isOK();
            else
                failed = failed || !result.isOK();
            break;
        }
        // The failed flag is tested first, so after one failure the later answers are not read and
        // the flag cannot be lost.
        case Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE: failed = failed || !Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(r).isOK(); break;
        case Net::PROTOCOL_TYPE::E_LOAD_GAMEINFO: failed = failed || !Net::GProtocol::OnRecv_E_LOAD_GAMEINFO(r).isOK(); break;
        case Net::PROTOCOL_TYPE::E_LOAD_ITEMINFO: failed = failed || !Net::GProtocol::OnRecv_E_LOAD_ITEMINFO(r).isOK(); break;
        case Net::PROTOCOL_TYPE::E_LOAD_TEAMINFO:
            failed = failed || !Net::GProtocol::OnRecv_E_LOAD_TEAMINFO(r).isOK();
            // Set even when the read failed; road therefore tests both flags before it trusts the
            // count.
            loaded = true;
            break;
        default: break;
        }
    });
    // The road's fixed steps; none when it did not complete.
    const auto road = [&]() -> std::optional<int> {
        // Every road starts from nothing: no connection, an empty queue, no request locks and a
        // fresh model. Otherwise the second sign-in would start from what the first left behind.
        net.Release();
        net.ResetSendQ();
        testing_support::UnlockAllRequests();
        testing_support::ResetClientModel();
        loaded = failed = false;
        int steps = 0;
        net.ConnectedToServer(
            "127.0.0.1", embedded.backend()->LoginPort(),
            [&](const NetworkResult& result) {
                if (!result.bResult || !Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(device, "", "1.0.0", 0, "", "bench device", "127.0.0.1", 1, 0, 0,
                                                                                  45000.5, 1)
                                            .isOK())
                    failed = true;
            },
            SERVER_TYPE::LSERVER);
        // At most 600 frames, so a road that hangs ends without a count.
        for (int frame = 0; frame < 600 && !loaded && !failed; ++frame) {
            engine::Engine::Frame();
            // A frame may run no fixed step or several, so the steps are added up instead of
            // counting frames.
            steps += engine::Engine::FixedStepsLastFrame();
            // After the frame, as in the program's loop: what the frame sent is handled now, and
            // the answer is seen in a later frame.
            embedded.Step();
        }
        if (!loaded || failed) return std::nullopt;
        return steps;
    };
    int newest = 0, again = 0, roads = 0;
    for (auto _ : state) {
        // A device name not used before in this database, so the first road has to create the
        // account and the second finds it.
        device = "road-" + std::to_string(roads++);
        const std::optional<int> first = road();
        const std::optional<int> second = road();
        if (!first || !second) {
            state.SkipWithError("the sign-in road did not complete");
            break;
        }
        // The slowest road of all iterations is kept, since the goal is an upper limit and not an
        // average.
        newest = std::max(newest, *first);
        again = std::max(again, *second);
    }
    // The callbacks refer to this function's locals, so they are removed before those go out of
    // scope.
    net.RegistRecvCallbackLx({});
    net.RegistRecvCallback({});
    net.Release();
    embedded.Stop();
    std::filesystem::remove_all(dir);
    // The worse of the two kinds of sign-in is held against the goal; the two counters below show
    // which one it was.
    state.counters["fixed steps"] = std::max(newest, again);
    state.counters["new device"] = newest;
    state.counters["returning"] = again;
}
// Ten iterations of two roads each: ten new devices and ten returning ones.
BENCHMARK(BM_EmbeddedSignInRoad)->Iterations(10)->Unit(benchmark::kMillisecond);

// How a measured value meets its goal.
enum class Bound { AtLeast, Below, AtMost };
// bench and counter are the two keys under which GoalReporter keeps a value, so they must match
// the function's and the counter's names letter for letter.
class Goal {
public:
    const char* bench;
    const char* counter;
    double goal;
    Bound bound;
};
constexpr Goal kGoals[] = {
    {"BM_Reads", "requests/s", 50000, Bound::AtLeast},
    {"BM_OneRowWrites", "requests/s", 20000, Bound::AtLeast},
    {"BM_PurchasesWithADraw", "requests/s", 5000, Bound::AtLeast},
    {"BM_TurnReports", "requests/s", 5000, Bound::AtLeast},
    {"BM_SignIns", "requests/s", 2000, Bound::AtLeast},
    {"BM_RelayNotices", "notices/s", 200000, Bound::AtLeast},
    {"BM_IdleLinkMemory", "bytes/link", 64 * 1024, Bound::Below},
    {"BM_EmbeddedSignInRoad", "fixed steps", 14, Bound::AtMost},
};
const char* Sign(Bound bound) { return bound == Bound::AtLeast ? ">=" : bound == Bound::Below ? "<" : "<="; }
// The limits differ at the goal itself: 14 fixed steps meet an AtMost goal of 14, but 65536 bytes
// do not meet a Below goal of 65536.
bool Met(const Goal& goal, double value) {
    return goal.bound == Bound::AtLeast ? value >= goal.goal : goal.bound == Bound::Below ? value < goal.goal : value <= goal.goal;
}

// The console's report, with each run's counters kept for the goals.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Runs that ended in an error and aggregates over repetitions are left out. function_name
        // is the bare "BM_Reads", without the time settings the console shows after it; with
        // repetitions, the last run's value stays.
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                for (const auto& [name, counter] : run.counters) kept[run.run_name.function_name][name] = counter.value;
        // The base class still prints its usual table.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> kept;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An unknown option ends the program before anything is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-28s %-12s %14s %14s  %s\n", "goal", "counter", "goal", "measured", "");
    for (const Goal& goal : kGoals) {
        const auto bench = reporter.kept.find(goal.bench);
        // Not measured when the benchmark was filtered out, ended in an error or did not set this
        // counter.
        const bool measured = bench != reporter.kept.end() && bench->second.count(goal.counter) != 0;
        if (!measured) {
            std::printf("%-28s %-12s %2s%12.0f %14s  not measured\n", goal.bench, goal.counter, Sign(goal.bound), goal.goal, "-");
            continue;
        }
        const double value = bench->second.at(goal.counter);
        std::printf("%-28s %-12s %2s%12.0f %14.0f  %s\n", goal.bench, goal.counter, Sign(goal.bound), goal.goal, value,
                    Met(goal, value) ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    // The goals are shown in the table alone: the exit status is 0 even when one was not met.
    return 0;
}
