/*
 * Handles the requests to queue for a match, play the computer, cancel and continue, and opens the
 * matches that follow. One State, shared by the handlers, joins the match tables, the matchmakers,
 * the database and the match server. A new match gets its id from NextMatch, is stored in one
 * transaction with the tickets it costs, is opened in the match server and is then announced with
 * the address to connect to. Computer matches store their progress, so they can be rebuilt after a
 * restart, while a network match can be continued only while its relay is open.
 */
#include "server/match/MatchService.h"

#include "server/backend/AccountService.h"
#include "server/backend/Backend.h"
#include "server/game/GrantStore.h"
#include "server/game/RankingStore.h"
#include "server/game/RewardService.h"
#include "server/game/TeamRules.h"
#include "server/game/TeamStore.h"
#include "server/match/ComputerMatch.h"
#include "server/match/MatchCatalogue.h"
#include "server/match/MatchServer.h"
#include "server/match/Matchmaker.h"

#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "tables/E_GAME_MODE.h"
#include "tables/PlayerTBL.h"
#include "tables/TableManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace Server {

namespace {

constexpr uint16_t kComputerJoin = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_VERSUS_ACTION_AI_Q_JOIN);
constexpr uint16_t kComputerCancel = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_VERSUS_ACTION_AI_Q_CANCEL);
constexpr uint16_t kQueueJoin = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_VERSUS_ACTION_Q_JOIN);
constexpr uint16_t kQueueCancel = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_VERSUS_ACTION_Q_CANCEL);
constexpr uint16_t kContinue = static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_VERSUS_ACTION_MATCH_CONTINUE);
constexpr uint16_t kMatching = static_cast<uint16_t>(Net::PROTOCOL_TYPE::E_MATCH_MATCHING);
constexpr uint16_t kTicketUsed = static_cast<uint16_t>(Net::PROTOCOL_TYPE::E_VERSUS_USE_EVENT_TICKET);
constexpr int32_t kNetworkRankingSubMode = 2;

// Both kinds of match share the matches table; home = 0 marks one against the computer. The second
// table keeps what Reopen needs to rebuild such a match: the computer's team, its tier and the
// progress.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS matches (
    id INTEGER PRIMARY KEY,
    event INTEGER NOT NULL,
    sub_mode INTEGER NOT NULL,
    away INTEGER NOT NULL,
    home INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS computer_matches (
    match INTEGER PRIMARY KEY REFERENCES matches(id),
    team INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    level INTEGER NOT NULL,
    progress BLOB NOT NULL
);
)";

// Match status of a row: played, ended, left before its first report.
constexpr int kPlayed = 0;
// This status also guards the reward of a computer match: once it is set, a further ending report
// grants nothing.
constexpr int kEnded = 1;
constexpr int kAbandoned = 2;

// The model cards read the player tables; a backend running without the game loads them once.
bool PlayerTablesReady() {
    // The count decides both times: loaded tables are not loaded again, and after a load that
    // brought no rows the next call tries once more.
    if (PlayerTBL::GetCount() > 0) return true;
    AppTables::Initialize();
    return PlayerTBL::GetCount() > 0;
}

// Values outside a byte stop at its ends, so -3 gives 0 and 300 gives 255 instead of wrapping to
// 44.
uint8_t Clamp8(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Holds what the request handlers share. Both matchmakers draw their ids from NextMatch, because
// network and computer matches are stored in one table under one key. Callbacks made here capture
// this, so the object must stay at its address while they can run.
class State {
public:
    explicit State(Backend& backend)
        : backend(backend),
          matches(backend.matchHost(), [&backend] { return backend.Now(); },
                  [&backend](const std::string& device) -> std::optional<int32_t> {
                      // Accounts are looked up by the hash of the device id. Scalar's fallback of
                      // 0 stands for no account, so an unknown device gives none.
                      const std::array<uint8_t, 32> hash = AccountService::DeviceHash(device);
                      const int64_t id = backend.db().Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1",
                                                             std::span<const uint8_t>(hash));
                      return id != 0 ? std::optional<int32_t>(static_cast<int32_t>(id)) : std::nullopt;
                  }),
          maker({}, [this] { return NextMatch(); }) {
        catalogueReady = catalogue.Load();
        // Built here and not in the initializer list because it needs the matching rows that Load
        // has just filled. If Load failed there are none, and JoinComputer refuses by
        // catalogueReady before it uses this maker.
        computerMaker = std::make_unique<Matchmaker>(catalogue.matching, [this] { return NextMatch(); });
    }

    Backend& backend;
    MatchServer matches;
    Matchmaker maker;
    MatchCatalogue catalogue;
    bool catalogueReady = false;
    std::unique_ptr<Matchmaker> computerMaker;
    int32_t lastMatch = 0;

    // Ids go on after a restart.
    int32_t NextMatch() {
        // The highest stored id is read when the first id is needed, and later ids count up in
        // memory. With 41 stored the next are 42 and 43, even if match 42 is never stored.
        if (lastMatch == 0) lastMatch = static_cast<int32_t>(backend.db().Scalar(0, "SELECT MAX(id) FROM matches"));
        return ++lastMatch;
    }

    // ---- the ranking battle's ticket ----

    int32_t TicketTID() const { return EventTicketTID(backend.catalogue().shop.shop); }
    bool HasTicket(int32_t account) { return TicketsOf(backend.db(), account, TicketTID()) >= kTicketCost; }
    // The tickets left after the match took one, told to the account when signed in.
    void TellTickets(int32_t account) {
        Session* session = backend.game().FindAccount(account);
        if (!session) return;
        const int64_t left = TicketsOf(backend.db(), account, TicketTID());
        Net::PacketWriter pw;
        pw.Serialize(RankingEventAt(static_cast<int64_t>(backend.Now())).eventUID);
        pw.Serialize(TicketTID());
        // The stored count is 64 bits wide and the message carries 32, so it is held between 0 and
        // the largest 32-bit value.
        pw.Serialize(static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX)));
        backend.game().Send(*session, kTicketUsed, pw.Body());
    }

    // ---- against the computer ----

    // The points the sub-mode's reward starts from: the basic mode's, or the current season's,
    // each with its start value before any match.
    int64_t RankPointsOf(int32_t account, int subMode) {
        if (subMode == static_cast<int>(Match::GameSubMode::Basic_AI))
            return RankingPoints(backend.db(), account, kBasicEvent, backend.catalogue().Common(2));
        // The sub-modes other than the basic one, so the ranking battles against the computer and
        // against users, share the points of the current season.
        const RankingEvent event = RankingEventAt(static_cast<int64_t>(backend.Now()));
        return SeasonState(backend.db(), account, event.seasonNo, backend.catalogue().shop.rankingPointDefault).points;
    }

    // The user's side: his lineup as his team load builds it, his club, nation and tier.
    std::optional<ComputerMatch::Side> UserSide(int32_t account, int subMode, bool withDH) {
        auto q = backend.db().Query("SELECT name, team_group, nation, exp FROM accounts WHERE id = ?1", account);
        // No side can be built without the account's row or the player tables; the callers then
        // make no entry.
        if (!q.Next() || !PlayerTablesReady()) return std::nullopt;
        ComputerMatch::Side side;
        side.userID = account;
        side.name = q.Text(0);
        side.club = static_cast<int32_t>(q.Int(1));
        side.nation = Clamp8(static_cast<int>(q.Int(2)));
        const MatchCatalogue::Tier tier = catalogue.TierOf(q.Int(3));
        side.tierGrade = Clamp8(tier.grade);
        side.tierLevel = Clamp8(tier.level);
        side.rankPoint = static_cast<int32_t>(RankPointsOf(account, subMode));
        // The uniform is found in two steps, from the club to its first team and from that team to
        // its row. If either is missing, the side keeps its default uniform.
        if (const auto team = catalogue.clubTeam.find(side.club); team != catalogue.clubTeam.end())
            if (const auto row = catalogue.teams.find(team->second); row != catalogue.teams.end()) side.uniform = row->second.uniform;
        const TeamRules::Team team = TeamStore(backend.db(), account).LoadTeam();
        const Roster roster = TeamRules::BuildRoster(team.cards);
        int starter = -1;
        std::vector<ComputerMatch::Player*> batters;
        for (const auto& card : roster.GetPlayers(RosterType::Lineup)) {
            ComputerMatch::Player p;
            p.uid = card->cardUID;
            p.tid = card->cardTID();
            p.rank = Clamp8(card->playerRank());
            p.level = Clamp8(card->playerLevel());
            p.pitcherPos = static_cast<uint8_t>(card->pitcherPosition);
            // A negative index means no place and must become 255 before the clamp: Clamp8(-1)
            // would give 0, which is the first place. The later tests for <= 8 rely on 255 for
            // players who do not bat.
            p.pitcherIdx = Clamp8(card->pitcherIndex < 0 ? 255 : card->pitcherIndex);
            p.batterPos = static_cast<uint8_t>(card->batterPosition);
            p.batterIdx = Clamp8(card->batterIndex < 0 ? 255 : card->batterIndex);
            if (const TeamRules::Card* stored = team.FindCard(card->cardUID))
                for (const TeamRules::AddStat& add : stored->stats) {
                    uint8_t& stat = p.stats[static_cast<size_t>(add.stat)];
                    // Additions to the same stat add up and stop at 255: a stat at 250 with 10
                    // more stays at 255. The stat number is the index, so it has to lie within the
                    // ten slots.
                    stat = Clamp8(stat + add.value);
                }
            // The starter is the pitcher with the lowest place: indexes 4, 0 and 2 give 0,
            // whatever order the cards come in.
            if (card->isPitcher() && card->pitcherIndex >= 0 && (starter < 0 || card->pitcherIndex < starter))
                starter = card->pitcherIndex;
            side.players.push_back(p);
        }
        // A side needs at least one player and a pitcher with a place. This check also makes the
        // cast below sound, since starter can no longer be -1.
        if (side.players.empty() || starter < 0) return std::nullopt;
        side.starter = static_cast<uint8_t>(starter);
        // Without a designated hitter he sits out, the batters after him move up one, and the
        // starter bats ninth (the client's reader places him).
        if (!withDH) {
            auto dh = std::find_if(side.players.begin(), side.players.end(), [](const auto& p) {
                return p.batterIdx <= 8 && p.batterPos == static_cast<uint8_t>(PlayerPosition::DH);
            });
            if (dh != side.players.end()) {
                // The place is saved first because the next line overwrites it. With the hitter at
                // index 3, he gets 255, indexes 4 to 8 become 3 to 7, and index 8 is left for the
                // starter. A lineup without such a hitter is not changed.
                const uint8_t gap = dh->batterIdx;
                dh->batterIdx = 255;
                dh->batterPos = static_cast<uint8_t>(PlayerPosition::Max);
                for (auto& p : side.players)
                    if (p.batterIdx <= 8 && p.batterIdx > gap) --p.batterIdx;
            }
        }
        return side;
    }

    // The computer's side: the team's rows of the tier, in the places of the DH rule.
    std::optional<ComputerMatch::Side> ComputerSide(int team, int grade, int level, bool withDH) {
        // The rows are filed under the exact grade and level; a tier without rows or an unknown
        // team gives no side.
        const auto rows = catalogue.computerTeams.find({grade, level});
        const auto teamRow = catalogue.teams.find(team);
        if (rows == catalogue.computerTeams.end() || teamRow == catalogue.teams.end()) return std::nullopt;
        ComputerMatch::Side side;
        side.club = teamRow->second.club;
        side.uniform = teamRow->second.uniform;
        side.tierGrade = Clamp8(grade);
        side.tierLevel = Clamp8(level);
        for (const MatchCatalogue::ComputerPlayer& row : rows->second) {
            // A tier's rows hold the players of several teams in one list, so the other teams are
            // passed over.
            if (row.teamTID != team) continue;
            ComputerMatch::Player p;
            p.tid = row.playerTID;
            p.rank = Clamp8(row.grade);
            // Each row carries places for both rules, so nobody has to be moved up here as in
            // UserSide.
            const int order = withDH ? row.orderWithDH : row.orderWithoutDH;
            const int position = withDH ? row.positionWithDH : row.positionWithoutDH;
            // The pitching positions are tested first, so a pitcher's batting order in the table
            // is not used.
            if (position >= static_cast<int>(PlayerPosition::SP) && position <= static_cast<int>(PlayerPosition::CP)) {
                p.pitcherPos = static_cast<uint8_t>(position);
                p.pitcherIdx = 0;
                // A starter without a designated hitter is placed at ninth by the client's reader.
            } else if (order >= 1 && order <= 9) {
                // The table counts batting places from 1 and the entry from 0, so order 9 becomes
                // index 8. A player with order 0 keeps the default place and still joins the side.
                p.batterPos = Clamp8(position);
                p.batterIdx = static_cast<uint8_t>(order - 1);
            }
            side.players.push_back(p);
        }
        if (side.players.empty()) return std::nullopt;
        // Each batting place once; without a designated hitter the ninth is the starter's.
        std::array<int, 9> taken{};
        for (const ComputerMatch::Player& p : side.players)
            if (p.batterIdx <= 8) ++taken[p.batterIdx];
        // The starter counts as the ninth batter. Rows that fill indexes 0 to 7 then give 1
        // everywhere and pass; a row that also has order 9 makes the last count 2, and the side is
        // refused.
        if (!withDH) ++taken[8];
        if (std::any_of(taken.begin(), taken.end(), [](int n) { return n != 1; })) {
            engine::Log::Error(engine::Format("[MATCH] computer team {0} of tier {1}-{2} leaves a batting place empty or fills it twice",
                                              team, grade, level));
            return std::nullopt;
        }
        return side;
    }

    // The entry of a computer match: the user away, the computer home (its club sets the DH rule).
    std::optional<ComputerMatch::Entry> ComputerEntry(int32_t account, int subMode, int team, int grade, int level) {
        ComputerMatch::Entry entry;
        entry.subMode = subMode;
        entry.weather = catalogue.weather;
        entry.time = catalogue.time;
        const auto teamRow = catalogue.teams.find(team);
        if (teamRow == catalogue.teams.end()) return std::nullopt;
        entry.stadium = teamRow->second.stadium;
        // The rule comes from the computer's club and goes to both sides, so the two lineups are
        // built alike.
        const bool withDH = catalogue.WithDH(teamRow->second.club);
        std::optional<ComputerMatch::Side> user = UserSide(account, subMode, withDH);
        std::optional<ComputerMatch::Side> computer = ComputerSide(team, grade, level, withDH);
        if (!user || !computer) return std::nullopt;
        // The order matters: index 0 is away and holds the user, and the reward reads score[0] as
        // his.
        entry.sides = {std::move(*user), std::move(*computer)};
        return entry;
    }

    // A computer match as the match server holds it; its progress stored at every message and
    // the reward granted with the ending report.
    ComputerMatch& OpenComputer(int32_t match, int32_t account, int subMode, ComputerMatch::Entry entry,
                                ComputerMatch::Progress progress) {
        // Both sub-modes play by the basic mode's row, as the client's entry reader takes it.
        const MatchRelay::Rules rules = catalogue.RulesOf(static_cast<int>(Match::E_GAME_MODE::E_BASIC_VERSUS));
        // Called to keep the progress. None means that nothing was committed, and a reward of
        // zeros means that the progress was stored without a grant. The ids are captured by value
        // because the callback outlives this call.
        auto store = [this, match, account, subMode](const ComputerMatch::Progress& p) -> std::optional<ComputerMatch::Reward> {
            Db& db = backend.db();
            Db::Transaction tx(db);
            if (!db.Run("UPDATE computer_matches SET progress = ?2 WHERE match = ?1", match, std::span<const uint8_t>(p.Save())))
                return std::nullopt;
            ComputerMatch::Reward reward{};
            // The reward once, with the report that ends the match.
            if (p.ended && db.Scalar(-1, "SELECT status FROM matches WHERE id = ?1", match) != kEnded) {
                // The user is away, so 5 to 3 is a win for him, 3 to 5 a loss and 4 to 4 a draw.
                const std::array<int, 2> score = p.Score();
                const MatchOutcome outcome = score[0] > score[1]   ? MatchOutcome::Win
                                             : score[0] < score[1] ? MatchOutcome::Lose
                                                                   : MatchOutcome::Draw;
                // The status changes in the same transaction as the progress and the grant, so the
                // three are committed together. A repeated ending report then finds the match
                // ended and gets zeros.
                if (!db.Run("UPDATE matches SET status = ?2 WHERE id = ?1", match, kEnded)) return std::nullopt;
                const std::optional<MatchRewardResult> granted =
                    GrantMatchReward(backend, account, static_cast<Match::GameSubMode>(subMode), outcome);
                if (!granted) return std::nullopt;
                reward = {granted->rankPoint, granted->goldenBalls, 0, granted->streakWinBonusPoint, granted->streakWin};
            }
            if (!tx.Commit()) return std::nullopt;
            return reward;
        };
        auto made = std::make_unique<ComputerMatch>(match, std::move(entry), rules, std::move(store), std::move(progress));
        // The buffs are paid from the wallet in one transaction.
        made->OfferBuffs(catalogue.buffs, [this, account](int64_t gold, int64_t cash) {
            Db& db = backend.db();
            Db::Transaction tx(db);
            // Both payments and the commit have to succeed. If the gold is taken but the cash is
            // short, the chain stops before Commit and the answer is false.
            return Spend(db, account, MoneyType::Gold, gold) && Spend(db, account, MoneyType::Cash, cash) && tx.Commit();
        });
        // The match server keeps a match already open under this id and returns that one, so use
        // the reference and not the object made here.
        return matches.OpenComputer(account, std::move(made));
    }

    // The account's computer match of the sub-mode still played; 0 when none.
    int32_t UnfinishedComputer(int32_t account, int subMode) {
        // The highest id comes first, so the newest of several open matches is taken. The
        // condition home = 0 leaves out network matches, which share the table.
        return static_cast<int32_t>(backend.db().Scalar(
            0, "SELECT id FROM matches WHERE status = ?3 AND sub_mode = ?2 AND away = ?1 AND home = 0 ORDER BY id DESC LIMIT 1",
            account, subMode, kPlayed));
    }
    // Its kept progress; none when the row is unreadable (logged).
    std::optional<ComputerMatch::Progress> StoredProgress(int32_t match) {
        auto q = backend.db().Query("SELECT progress FROM computer_matches WHERE match = ?1", match);
        // A missing row and a blob that Load rejects give the same result, none.
        std::optional<ComputerMatch::Progress> p = q.Next() ? ComputerMatch::Progress::Load(q.Blob(0)) : std::nullopt;
        if (!p) engine::Log::Error(engine::Format("[MATCH] the kept progress of match {0} cannot be read", match));
        return p;
    }
    // Opens the stored match again (after a restart); false when it cannot be rebuilt.
    bool Reopen(int32_t match, int32_t account, int subMode) {
        // An open match holds the live progress, so it is not rebuilt from the database.
        if (matches.FindComputer(match)) return true;
        auto q = backend.db().Query("SELECT team, grade, level FROM computer_matches WHERE match = ?1", match);
        if (!q.Next()) return false;
        const int team = static_cast<int>(q.Int(0)), grade = static_cast<int>(q.Int(1)), level = static_cast<int>(q.Int(2));
        std::optional<ComputerMatch::Progress> progress = StoredProgress(match);
        // The computer's team and tier come from the stored row, but the user's side is built from
        // his account as it is now. A lineup changed since the match began shows in the new entry.
        std::optional<ComputerMatch::Entry> entry = ComputerEntry(account, subMode, team, grade, level);
        if (!progress || !entry) return false;
        OpenComputer(match, account, subMode, std::move(*entry), std::move(*progress));
        return true;
    }
    // Matches of the sub-mode that were never reported on are left: a new one replaces them.
    void Abandon(int32_t account, int subMode) {
        // The ids are collected first, so the query is finished before the loop below updates the
        // same table.
        std::vector<int32_t> left;
        for (auto q = backend.db().Query("SELECT id FROM matches WHERE status = ?3 AND sub_mode = ?2 AND away = ?1 AND home = 0",
                                         account, subMode, kPlayed);
             q.Next();)
            left.push_back(static_cast<int32_t>(q.Int(0)));
        for (int32_t id : left) {
            // The query does not look at reports, so callers test the newest match with Reported
            // before they come here.
            backend.db().Run("UPDATE matches SET status = ?2 WHERE id = ?1", id, kAbandoned);
            // Drop also closes a link still seated in the match; for an id that is not open it
            // does nothing.
            matches.Drop(id);
        }
    }
    // Whether the match was reported on (then it is continued, not replaced).
    bool Reported(int32_t match) {
        // An open match answers from memory and a closed one from its stored progress. A row that
        // cannot be read counts as not reported, so a new match may replace it.
        if (const ComputerMatch* open = matches.FindComputer(match)) return open->progress().turns > 0;
        const std::optional<ComputerMatch::Progress> p = StoredProgress(match);
        return p && p->turns > 0;
    }

    // 7302: the result and the sub-mode (always both).
    void AnswerComputer(Session& session, uint8_t result, int32_t subMode) {
        Net::PacketWriter pw;
        pw.Serialize(result);
        pw.Serialize(subMode);
        backend.game().Send(session, kComputerJoin + 1, pw.Body());
    }

    // Answers with a continued match, a refusal or a new match, and returns true unless it
    // refused. The rows are stored before the match is opened, and the match is opened before the
    // user is told where to find it.
    bool JoinComputer(Session& session, uint8_t mode) {
        const int32_t subMode = mode;  // basic mode 0 and the simulated ranking battle 1 share their numbers
        const auto refuse = [&](const std::string& reason) {
            engine::Log::Error(engine::Format("[MATCH] R_VERSUS_ACTION_AI_Q_JOIN from link {0} refused : {1}", session.link, reason));
            AnswerComputer(session, MatchService::kBadMode, subMode);
            return false;
        };
        if (mode > 1) return refuse(engine::Format("mode {0}", mode));
        if (!catalogueReady) return refuse("no match tables");
        const int32_t unfinished = UnfinishedComputer(session.account, subMode);
        // Only the answer is sent here. The user then sends the continue request, whose handler
        // reopens the match if needed and names the server.
        if (unfinished != 0 && Reported(unfinished)) {
            AnswerComputer(session, MatchService::kContinued, subMode);
            return true;
        }
        // The ranking battle takes a ticket with the match.
        const bool ranking = mode == 1;
        // This only looks for a ticket, to answer early with its own code; the ticket is taken
        // with the rows in the transaction below.
        if (ranking && !HasTicket(session.account)) {
            engine::Log::Error(engine::Format("[MATCH] R_VERSUS_ACTION_AI_Q_JOIN from link {0} refused : no ticket", session.link));
            AnswerComputer(session, MatchService::kNoTicket, subMode);
            return false;
        }
        Abandon(session.account, subMode);
        const int64_t exp = backend.db().Scalar(0, "SELECT exp FROM accounts WHERE id = ?1", session.account);
        const MatchCatalogue::Tier tier = catalogue.TierOf(exp);
        // The pairing may name another tier than the user's own, so the team rows are looked up by
        // the opponent's grade and level.
        const std::optional<Matchmaker::Pairing> pairing =
            computerMaker->AgainstComputer(session.account, mode, tier.grade, tier.level);
        if (!pairing) return refuse("no computer team for the tier");
        const auto rows = catalogue.computerTeams.find({pairing->opponentGrade, pairing->opponentLevel});
        if (rows == catalogue.computerTeams.end() || rows->second.empty()) return refuse("no computer team for the tier");
        // Each team is listed once, so its chance does not grow with its number of player rows:
        // rows of teams 7, 7, 8, 7 give the list 7, 8.
        std::vector<int> teams;
        for (const auto& row : rows->second)
            if (std::find(teams.begin(), teams.end(), row.teamTID) == teams.end()) teams.push_back(row.teamTID);
        const int team = teams[static_cast<size_t>(backend.random().Next(static_cast<int>(teams.size())))];
        // Built before the transaction begins, so a user without a usable lineup is refused before
        // a ticket is taken.
        std::optional<ComputerMatch::Entry> entry =
            ComputerEntry(session.account, subMode, team, pairing->opponentGrade, pairing->opponentLevel);
        if (!entry) return refuse("no lineup");
        Db& db = backend.db();
        Db::Transaction tx(db);
        // The steps run from left to right and Commit is last. A failed insert or a missing ticket
        // ends in the refusal with nothing committed.
        if (!db.Run("INSERT INTO matches(id, event, sub_mode, away, home) VALUES(?1, ?2, ?3, ?4, 0)", pairing->match, mode, subMode,
                    session.account) ||
            !db.Run("INSERT INTO computer_matches(match, team, grade, level, progress) VALUES(?1, ?2, ?3, ?4, ?5)", pairing->match,
                    team, pairing->opponentGrade, pairing->opponentLevel,
                    std::span<const uint8_t>(ComputerMatch::Progress{}.Save())) ||
            (ranking && !TakeTicket(db, session.account, TicketTID())) || !tx.Commit())
            return refuse("not stored");
        // Opened after the commit, because the match's store callback updates the rows just
        // inserted. The empty progress equals the one stored with them.
        OpenComputer(pairing->match, session.account, subMode, std::move(*entry), {});
        // The answer to the request goes out first, then the ticket count, then the notice with
        // the match's address.
        AnswerComputer(session, MatchService::kQueued, subMode);
        if (ranking) TellTickets(session.account);
        SendMatching(session.account, pairing->match, subMode);
        return true;
    }

    // The account's match that is still played and whose place he left; 0 when none.
    int32_t Unfinished(int32_t account) {
        for (auto q = backend.db().Query("SELECT id, away, home FROM matches WHERE status = 0 AND (away = ?1 OR home = ?1) "
                                         "ORDER BY id DESC",
                                         account);
             q.Next();) {
            const int32_t id = static_cast<int32_t>(q.Int(0));
            // The user is on one side of each row found, so if he is not away he is home.
            const int side = q.Int(1) == account ? MatchRelay::kAway : MatchRelay::kHome;
            const MatchRelay* relay = matches.Find(id);
            // The row alone is not enough: the relay must be open, not ended, and without a link
            // at his place. Relays live in memory, so network rows from before a restart are
            // passed over.
            if (relay && !relay->ended() && !relay->LinkOf(side)) return id;
        }
        return 0;
    }

    // ---- against another user ----

    // The entry of a network match: both users' sides by the home club's DH rule, on its ground.
    std::optional<ComputerMatch::Entry> NetworkEntry(const std::array<int32_t, 2>& accounts) {
        // accounts[1] is home, and its club decides the rule and the ground for both users.
        const int homeClub =
            static_cast<int>(backend.db().Scalar(0, "SELECT team_group FROM accounts WHERE id = ?1", accounts[1]));
        const bool withDH = catalogue.WithDH(homeClub);
        ComputerMatch::Entry entry;
        entry.subMode = kNetworkRankingSubMode;
        entry.weather = catalogue.weather;
        entry.time = catalogue.time;
        if (const auto team = catalogue.clubTeam.find(homeClub); team != catalogue.clubTeam.end())
            if (const auto row = catalogue.teams.find(team->second); row != catalogue.teams.end())
                entry.stadium = row->second.stadium;
        for (size_t side = 0; side < 2; ++side) {
            std::optional<ComputerMatch::Side> user = UserSide(accounts[side], kNetworkRankingSubMode, withDH);
            // One missing side gives no entry at all, so neither user gets half a match.
            if (!user) return std::nullopt;
            entry.sides[side] = std::move(*user);
        }
        return entry;
    }
    // At the end: the match is closed and each user's reward granted and stored with it.
    std::array<int32_t, 5> Reward(int32_t match, const MatchRelay& relay, int32_t account, int side) {
        const std::array<int, 2>& score = relay.count().score;
        // Sides are 0 and 1, so 1 - side is the opponent. At a score of {2, 6}, side 1 has 6
        // against 2 and wins.
        const int mine = score[static_cast<size_t>(side)];
        const int theirs = score[static_cast<size_t>(1 - side)];
        const MatchOutcome outcome = mine > theirs ? MatchOutcome::Win : mine < theirs ? MatchOutcome::Lose : MatchOutcome::Draw;
        // Works for one side at a time, so the other side's call writes the same status again and
        // grants to its own account.
        Db::Transaction tx(backend.db());
        backend.db().Run("UPDATE matches SET status = 1 WHERE id = ?1", match);
        const std::optional<MatchRewardResult> reward =
            GrantMatchReward(backend, account, Match::GameSubMode::RankingBattle_Network, outcome);
        // Without a grant or a commit the relay gets five zeros.
        if (!reward || !tx.Commit()) return {};
        return {reward->rankPoint, reward->goldenBalls, 0, reward->streakWinBonusPoint, reward->streakWin};
    }

    void SendMatching(int32_t account, int32_t match, int32_t subMode = kNetworkRankingSubMode) {
        // A user who is not signed in gets no notice; the continue request gives him the same
        // address and port later.
        Session* session = backend.game().FindAccount(account);
        if (!session) return;
        Net::PacketWriter pw;
        pw.Serialize(match);
        pw.Serialize(subMode);
        pw.SerializeA(backend.options().address);
        // The message carries the port in 16 signed bits. A port above 32767 keeps its bits but
        // reads as negative when signed: 40000 goes out as -25536.
        pw.Serialize(static_cast<int16_t>(backend.MatchPort()));
        backend.game().Send(*session, kMatching, pw.Body());
    }
};

} // namespace

void MatchService::Register(Backend& backend) {
    backend.AddSchema(kSchema);
    auto state = std::make_shared<State>(backend);
    // The handlers below hold only a raw pointer, and the local shared pointer ends with this
    // function, so the backend has to keep the State for as long as they can be called.
    backend.Keep(state);
    backend.OnStep([raw = state.get()] { raw->matches.Watch(); });
    GameServer& game = backend.game();
    game.On(
        kQueueJoin,
        [raw = state.get()](Session& session, Net::PacketRead& reader) {
            const uint8_t mode = reader.ReadByte();
            GameServer& game = raw->backend.game();
            // Only the network ranking battle is queued here; matches against the computer come
            // through their own request.
            if (mode != static_cast<uint8_t>(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK)) {
                engine::Log::Error(engine::Format("[MATCH] R_VERSUS_ACTION_Q_JOIN from link {0} refused : mode {1}",
                                                  session.link, mode));
                game.SendResult(session, kQueueJoin + 1, kBadMode);
                return false;
            }
            // A match he left unfinished is continued, not queued again.
            if (raw->Unfinished(session.account) != 0) {
                // The answer adds the sub-mode to the result, and no place in the queue is taken.
                Net::PacketWriter pw;
                pw.Serialize(kContinued);
                pw.Serialize(kNetworkRankingSubMode);
                game.Send(session, kQueueJoin + 1, pw.Body());
                return true;
            }
            if (!raw->HasTicket(session.account)) {
                engine::Log::Error(engine::Format("[MATCH] R_VERSUS_ACTION_Q_JOIN from link {0} refused : no ticket", session.link));
                game.SendResult(session, kQueueJoin + 1, kNoTicket);
                return false;
            }
            // The first user to come gets no pairing and waits. The request that completes the
            // pair makes the match for both, so everything below serves two accounts and not just
            // this session.
            const std::optional<Matchmaker::Pairing> pairing = raw->maker.Queue(session.account, mode);
            game.SendResult(session, kQueueJoin + 1, kQueued);
            if (!pairing) return true;
            // The match takes a ticket of each; one gone since he queued leaves both out.
            Db& db = raw->backend.db();
            Db::Transaction tx(db);
            // The row and both tickets stand in one chain with Commit at its end. If the second
            // user has no ticket left, the first user's is not committed as taken either.
            if (!db.Run("INSERT INTO matches(id, event, sub_mode, away, home) VALUES(?1, ?2, ?3, ?4, ?5)", pairing->match,
                        pairing->event, kNetworkRankingSubMode, pairing->accounts[0], pairing->accounts[1]) ||
                !TakeTicket(db, pairing->accounts[0], raw->TicketTID()) ||
                !TakeTicket(db, pairing->accounts[1], raw->TicketTID()) || !tx.Commit()) {
                engine::Log::Error(engine::Format("[MATCH] match {0} of accounts {1} and {2} not made: not stored or no ticket",
                                                  pairing->match, pairing->accounts[0], pairing->accounts[1]));
                return false;
            }
            for (int32_t account : pairing->accounts) raw->TellTickets(account);
            // Rules, rewards, players and entry are all set before the notices at the end, so a
            // user who connects on his notice finds the match complete.
            MatchRelay* relay = &raw->matches.Open(pairing->match, pairing->accounts);
            // The network ranking battle's play-setting row.
            relay->SetRules(raw->catalogue.RulesOf(static_cast<int>(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK)));
            // The callback is handed to the same relay it points to and is meant to be called by
            // it. The accounts are copied because pairing ends with this handler.
            relay->SetRewards([raw, relay, match = pairing->match, accounts = pairing->accounts](int side) {
                return raw->Reward(match, *relay, accounts[static_cast<size_t>(side)], side);
            });
            if (const std::optional<ComputerMatch::Entry> entry = raw->NetworkEntry(pairing->accounts)) {
                for (int side = 0; side < 2; ++side) {
                    const ComputerMatch::Side& entered = entry->sides[static_cast<size_t>(side)];
                    relay->SetPlayers(side, entered.players, entered.starter);
                }
                // Built once, kept by the match server and sent to each user after his join. When
                // no entry can be built the match is still opened and announced, and its users
                // join without one.
                raw->matches.SetEntry(pairing->match, ComputerMatch::EntryBody(*entry, {}));
            } else {
                engine::Log::Error(engine::Format("[MATCH] match {0}: no entry (a user without a club or lineup)", pairing->match));
            }
            for (int32_t account : pairing->accounts) raw->SendMatching(account, pairing->match);
            return true;
        },
        kQueueJoin + 1);
    game.On(
        kComputerJoin,
        [raw = state.get()](Session& session, Net::PacketRead& reader) { return raw->JoinComputer(session, reader.ReadByte()); },
        kComputerJoin + 1);
    // The computer is found at once: a cancel drops a match not yet joined.
    game.On(
        kComputerCancel,
        [raw = state.get()](Session& session, Net::PacketRead&) {
            bool dropped = false;
            // The two computer sub-modes are handled apart. A match stays if a link plays it or if
            // it was reported on, so a cancel cannot throw away progress.
            for (int32_t subMode : {0, 1}) {
                const int32_t match = raw->UnfinishedComputer(session.account, subMode);
                if (match == 0 || raw->matches.ComputerSeated(match) || raw->Reported(match)) continue;
                raw->Abandon(session.account, subMode);
                dropped = true;
            }
            // One dropped match is enough for a good answer, and kNotQueued means that neither
            // sub-mode had one to drop.
            raw->backend.game().SendResult(session, kComputerCancel + 1, dropped ? kQueued : kNotQueued);
            return true;
        },
        kComputerCancel + 1);
    game.On(
        kQueueCancel,
        [raw = state.get()](Session& session, Net::PacketRead&) {
            // This takes the user out of the queue only; a match already made for him is not
            // touched.
            const bool was = raw->maker.Cancel(session.account);
            raw->backend.game().SendResult(session, kQueueCancel + 1, was ? kQueued : kNotQueued);
            return true;
        },
        kQueueCancel + 1);
    // The continue names the match and the match server again.
    game.On(kContinue, [raw = state.get()](Session& session, Net::PacketRead& reader) {
        // Modes 0 and 1 are the computer sub-modes and go by the stored rows; other values look
        // for a network match with an open relay.
        const int32_t mode = reader.ReadInt32();
        int32_t match = 0;
        if (mode == 0 || mode == 1) {
            match = raw->UnfinishedComputer(session.account, mode);
            // A match that a link is playing is not handed to a second one. Otherwise Reopen makes
            // sure it is open before the user is sent to it, and a match that cannot be rebuilt is
            // answered like none.
            if (match != 0 && (raw->matches.ComputerSeated(match) || !raw->Reopen(match, session.account, mode))) match = 0;
        } else {
            match = raw->Unfinished(session.account);
        }
        Net::PacketWriter pw;
        // The match id, address and port follow only after result 0, so a reader must stop at the
        // result when it is kNotQueued.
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
        // Only the place in the queue is given up, so that nobody is paired with a user who has
        // gone. His open matches stay, ready to be continued. A session that never signed in has
        // no account to cancel.
        if (session.SignedIn()) raw->maker.Cancel(session.account);
    });
}

} // namespace Server
