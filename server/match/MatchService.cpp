#include "server/match/MatchService.h"

#include "server/backend/AccountService.h"
#include "server/backend/Backend.h"
#include "server/game/RewardService.h"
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
constexpr uint16_t kContinue = 7309;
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

    // The account's match that is still played and whose place he left; 0 when none.
    int32_t Unfinished(int32_t account) {
        for (auto q = backend.db().Query("SELECT id, away, home FROM matches WHERE status = 0 AND (away = ?1 OR home = ?1) "
                                         "ORDER BY id DESC",
                                         account);
             q.Next();) {
            const int32_t id = static_cast<int32_t>(q.Int(0));
            const int side = q.Int(1) == account ? MatchRelay::kAway : MatchRelay::kHome;
            const MatchRelay* relay = matches.Find(id);
            if (relay && !relay->ended() && !relay->LinkOf(side)) return id;
        }
        return 0;
    }

    // At the end: the match is closed and each user's reward granted and stored with it.
    std::array<int32_t, 5> Reward(int32_t match, const MatchRelay& relay, int32_t account, int side) {
        const std::array<int, 2>& score = relay.count().score;
        const int mine = score[static_cast<size_t>(side)];
        const int theirs = score[static_cast<size_t>(1 - side)];
        const MatchOutcome outcome = mine > theirs ? MatchOutcome::Win : mine < theirs ? MatchOutcome::Lose : MatchOutcome::Draw;
        Db::Transaction tx(backend.db());
        backend.db().Run("UPDATE matches SET status = 1 WHERE id = ?1", match);
        const std::optional<MatchRewardResult> reward =
            GrantMatchReward(backend, account, Match::GameSubMode::RankingBattle_Network, outcome);
        if (!reward || !tx.Commit()) return {};
        return {reward->rankPoint, reward->goldenBalls, 0, reward->streakWinBonusPoint, reward->streakWin};
    }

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
            // A match he left unfinished is continued, not queued again.
            if (raw->Unfinished(session.account) != 0) {
                Net::PacketWriter pw;
                pw.Serialize(kContinued);
                pw.Serialize(kNetworkRankingSubMode);
                game.Send(session, kQueueJoin + 1, pw.Body());
                return true;
            }
            if (raw->lastMatch == 0) raw->lastMatch = static_cast<int32_t>(raw->backend.db().Scalar(0, "SELECT MAX(id) FROM matches"));
            const std::optional<Matchmaker::Pairing> pairing = raw->maker.Queue(session.account, mode);
            game.SendResult(session, kQueueJoin + 1, kQueued);
            if (!pairing) return true;
            if (!raw->backend.db().Run("INSERT INTO matches(id, event, sub_mode, away, home) VALUES(?1, ?2, ?3, ?4, ?5)",
                                       pairing->match, pairing->event, kNetworkRankingSubMode, pairing->accounts[0],
                                       pairing->accounts[1]))
                return false;
            MatchRelay* relay = &raw->matches.Open(pairing->match, pairing->accounts);
            relay->SetRewards([raw, relay, match = pairing->match, accounts = pairing->accounts](int side) {
                return raw->Reward(match, *relay, accounts[static_cast<size_t>(side)], side);
            });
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
    // The continue names the match and the match server again.
    game.On(kContinue, [raw = state.get()](Session& session, Net::PacketRead& reader) {
        reader.ReadInt32();
        const int32_t match = raw->Unfinished(session.account);
        Net::PacketWriter pw;
        pw.Serialize(static_cast<int16_t>(match != 0 ? 0 : kNotQueued));
        if (match != 0) {
            pw.Serialize(match);
            pw.SerializeA(raw->backend.options().address);
            pw.Serialize(static_cast<int16_t>(raw->backend.MatchPort()));
        }
        raw->backend.game().Send(session, kContinue + 1, pw.Body());
        return true;
    });
    game.OnLeave([raw = state.get()](Session& session) {
        if (session.SignedIn()) raw->maker.Cancel(session.account);
    });
}

} // namespace Server
