#include "server/match/MatchService.h"

#include "server/backend/AccountService.h"
#include "server/backend/Backend.h"
#include "server/match/MatchServer.h"
#include "server/match/Matchmaker.h"

#include "net/PacketWriter.h"
#include "tables/E_GAME_MODE.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <memory>
#include <span>

namespace Server {

namespace {

constexpr uint16_t kQueueJoin = 7305;
constexpr uint16_t kQueueCancel = 7307;
constexpr uint16_t kMatching = 7213;
constexpr int32_t kNetworkRankingSubMode = 2;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS matches (
    id INTEGER PRIMARY KEY,
    event INTEGER NOT NULL,
    sub_mode INTEGER NOT NULL,
    away INTEGER NOT NULL,
    home INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0
);
)";

class State {
public:
    explicit State(Backend& backend)
        : backend(backend),
          matches(backend.matchHost(), [&backend] { return backend.Now(); },
                  [&backend](const std::string& device) -> std::optional<int32_t> {
                      const std::array<uint8_t, 32> hash = AccountService::DeviceHash(device);
                      const int64_t id = backend.db().Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1",
                                                             std::span<const uint8_t>(hash));
                      return id != 0 ? std::optional<int32_t>(static_cast<int32_t>(id)) : std::nullopt;
                  }),
          maker({}, [this] { return ++lastMatch; }) {}

    Backend& backend;
    MatchServer matches;
    Matchmaker maker;
    int32_t lastMatch = 0;

    void SendMatching(int32_t account, int32_t match) {
        Session* session = backend.game().FindAccount(account);
        if (!session) return;
        Net::PacketWriter pw;
        pw.Serialize(match);
        pw.Serialize(kNetworkRankingSubMode);
        pw.SerializeA(backend.options().address);
        pw.Serialize(static_cast<int16_t>(backend.MatchPort()));
        backend.game().Send(*session, kMatching, pw.Body());
    }
};

} // namespace

void MatchService::Register(Backend& backend) {
    backend.AddSchema(kSchema);
    auto state = std::make_shared<State>(backend);
    backend.Keep(state);
    backend.OnStep([raw = state.get()] { raw->matches.Watch(); });
    GameServer& game = backend.game();
    game.On(
        kQueueJoin,
        [raw = state.get()](Session& session, Net::PacketRead& reader) {
            const uint8_t mode = reader.ReadByte();
            GameServer& game = raw->backend.game();
            if (mode != static_cast<uint8_t>(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK)) {
                engine::Log::Error(engine::Format("[MATCH] R_VERSUS_ACTION_Q_JOIN from link {0} refused : mode {1}",
                                                  session.link, mode));
                game.SendResult(session, kQueueJoin + 1, kBadMode);
                return false;
            }
            if (raw->lastMatch == 0) raw->lastMatch = static_cast<int32_t>(raw->backend.db().Scalar(0, "SELECT MAX(id) FROM matches"));
            const std::optional<Matchmaker::Pairing> pairing = raw->maker.Queue(session.account, mode);
            game.SendResult(session, kQueueJoin + 1, kQueued);
            if (!pairing) return true;
            if (!raw->backend.db().Run("INSERT INTO matches(id, event, sub_mode, away, home) VALUES(?1, ?2, ?3, ?4, ?5)",
                                       pairing->match, pairing->event, kNetworkRankingSubMode, pairing->accounts[0],
                                       pairing->accounts[1]))
                return false;
            raw->matches.Open(pairing->match, pairing->accounts);
            for (int32_t account : pairing->accounts) raw->SendMatching(account, pairing->match);
            return true;
        },
        kQueueJoin + 1);
    game.On(
        kQueueCancel,
        [raw = state.get()](Session& session, Net::PacketRead&) {
            const bool was = raw->maker.Cancel(session.account);
            raw->backend.game().SendResult(session, kQueueCancel + 1, was ? kQueued : kNotQueued);
            return true;
        },
        kQueueCancel + 1);
    game.OnLeave([raw = state.get()](Session& session) {
        if (session.SignedIn()) raw->maker.Cancel(session.account);
    });
}

} // namespace Server
