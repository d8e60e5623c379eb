#pragma once
// Server::MatchRelay: the match server of one network match between two users, on a ServerHost.
// The first link admitted plays away, the second home (a third is refused). It runs the phases
// on the clients' reports, joins the two prepare notices into the start of the pitch, relays each
// play notice to the other client as its event, and keeps count, outs, runners, score and each
// card's records for the result from the notices of the client that computes the side they
// belong to. Rules: server/README.md.
#include "match/game/MatchPlayerStatus.h"
#include "match/game/MatchStatus.h"
#include "match/live/HitResult.h"
#include "net/PacketRead.h"
#include "server/ServerHost.h"
#include "server/match/MatchLists.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class MatchRelay {
public:
    static constexpr int kAway = 0;
    static constexpr int kHome = 1;

    // The rule set of the match (its play-setting row) and the relay's patience, in seconds of
    // its clock.
    class Rules {
    public:
        int endInning = 9;
        int extendedInning = 12;
        bool calledGame = false;
        int calledGameInning = 0;
        int calledGameGap = 0;
        // A playing side this late with the report or notice the phase waits for is sent to watch.
        double lateLimit = 30;
        // A side that sent nothing for this long is taken as disconnected.
        double silenceLimit = 60;
    };
    // Who may join: the side of the user with this device id in this match, none to refuse.
    using Seating = std::function<std::optional<int>(const std::string& deviceId, int32_t matchId)>;

    // Registers its handlers on the host; the host is not owned and outlives the relay.
    // The clock (seconds, monotonic) is the owner's; a steady clock without one. Hosted, it
    // registers nothing: a match server holding many relays on one host hands it its links
    // (Connected, Leave), their messages (Handle) and the watch (Watch).
    explicit MatchRelay(ServerHost& host, std::function<double()> clock = {}, bool hosted = false);

    // ---- for a match server ----
    // False when the id is none of the relay's.
    bool Handle(uint16_t id, int link, Net::PacketRead& reader);
    std::vector<uint16_t> Ids() const;
    // The link joined the host (a side, or with seating the wait for its join) or was lost.
    void Connected(int link);
    void Leave(int link);
    // Whether the link plays a side here or waits for its join.
    bool Holds(int link) const;
    // Late and silent sides.
    void Watch();

    // The sides' batting orders (card ids, order 0 first) and time-outs: who bats and who runs.
    void SetLineup(int side, std::vector<int32_t> battingOrder);
    // The side's players as the match entry names them and its starting pitcher's pitching index:
    // the batting order by their card ids, the pitcher on the mound, the result's player list.
    void SetPlayers(int side, std::vector<MatchPlayer> players, uint8_t starter);
    void SetPauseCount(int count) { pauses_ = {count, count}; }
    void SetRules(const Rules& rules) { rules_ = rules; }
    // With seating, a link takes its side by R_USER_JOIN; without, by the order links come.
    void SetSeating(Seating seating) { seating_ = std::move(seating); }
    // Called once when the game ends, per side: the result's rank points, golden balls, most
    // valuable player, streak bonus and streak for that side's user; zeros without it.
    using Rewards = std::function<std::array<int32_t, 5>(int side)>;
    void SetRewards(Rewards rewards) { rewards_ = std::move(rewards); }

    // One pass of the host, then the watch over late and silent sides.
    void Step();

    // ---- what the relay holds, for its owner and tests ----
    class Count {
    public:
        int inning = 1;
        int half = 0;  // 0 top (away bats), 1 bottom
        int outs = 0;
        int strikes = 0;
        int balls = 0;
        std::array<int32_t, 3> runners{};  // card ids on first, second, third; 0 empty
        std::array<int, 2> score{};        // away, home
        std::array<int, 2> order{};        // batting-order index of each side
        bool operator==(const Count&) const = default;
    };
    const Count& count() const { return count_; }
    Match::MatchStatus phase() const { return phase_; }
    bool ended() const { return phase_ == Match::MatchStatus::End; }
    // The link of a side; none before it joined or after it left.
    std::optional<int> LinkOf(int side) const;
    Match::MatchPlayerStatus StatusOf(int side) const { return sides_[static_cast<size_t>(side)].status; }

private:
    class Side {
    public:
        int link = -1;
        Match::MatchPlayerStatus status = Match::MatchPlayerStatus::Init;
        std::optional<Match::MatchStatus> reported;  // the last phase report
        std::vector<int32_t> lineup;
        bool pausing = false;
        double heard = 0;  // when the link last sent anything
        bool rejoined = false;  // joined a running match: the phase's event is sent again once it plays
    };
    // One pitch's outcome, gathered from the notices until the pitch is settled.
    class Play {
    public:
        std::optional<uint8_t> hitResult;
        std::array<int, 4> reached{};  // per runner index (0 batter): base reached, -1 out
        bool walkPitch = false;
    };

    ServerHost& host_;
    std::function<double()> clock_;
    std::map<uint16_t, ServerHost::MessageHandler> handlers_;
    Rules rules_;
    Seating seating_;
    Rewards rewards_;
    // Links that connected and wait for their R_USER_JOIN (with seating only).
    std::vector<int> unseated_;
    double phaseSince_ = 0;
    std::array<Side, 2> sides_;
    std::array<int, 2> pauses_{3, 3};
    Match::MatchStatus phase_ = Match::MatchStatus::Init;
    Count count_;
    Play play_;
    int32_t situationSequence_ = 0;
    std::array<uint16_t, 2> pitchCount_{};  // per side's pitcher
    // The event that announced the current phase, for a side that joins while it runs.
    uint16_t phaseEventId_ = 0;
    std::vector<uint8_t> phaseEventBody_;
    std::optional<std::vector<uint8_t>> pitcherNotice_;
    std::optional<std::vector<uint8_t>> batterNotice_;
    // Per sending side: a prepare notice for a side its client did not compute when it came; taken
    // if that side passes to this client within the same preparation (the other sent to watch or gone).
    std::array<std::optional<std::vector<uint8_t>>, 2> heldPitcher_;
    std::array<std::optional<std::vector<uint8_t>>, 2> heldBatter_;
    Match::MatchStatus resume_ = Match::MatchStatus::Prepare2Throw;  // the phase a time-out broke
    bool atBatOver_ = false;  // of the pitch settled before the score display
    // Per side: hits, errors, walks, from the situations.
    std::array<std::array<uint16_t, 3>, 2> record_{};
    // Per batter card: at-bats, singles, doubles, triples, home runs.
    std::map<int32_t, std::array<uint16_t, 5>> batting_;
    // A card's records of the match, by BatterRecord::Type and PitcherRecord::Type.
    class Box {
    public:
        bool batted = false;   // in the batting order
        bool pitched = false;  // threw a pitch
        std::array<int, 15> batter{};
        std::array<int, 18> pitcher{};
    };
    // Per side and card, for the result.
    std::map<std::pair<int, int32_t>, Box> box_;
    std::array<std::vector<MatchPlayer>, 2> players_;
    std::array<int32_t, 2> pitcher_{};  // each side's pitcher on the mound
    std::vector<MatchChange> changes_;   // the substitutions relayed, in order
    // Runs per inning and half, for the result.
    std::map<std::pair<int, int>, int> lineScore_;
    // The situations as relayed (sequence, card, the entry's eight bytes), for the result.
    std::vector<std::vector<uint8_t>> situations_;
    // Each side's result, held from the end until its client reports Exit (its mode scene is back).
    std::array<std::optional<std::vector<uint8_t>>, 2> heldResults_;

    int SideOf(int link) const;
    int Batting() const { return count_.half; }
    int Fielding() const { return 1 - count_.half; }

    // Wraps a handler: the link was heard from.
    Server::ServerHost::MessageHandler Heard(std::function<void(int, Net::PacketRead&)> handler);
    void OnUserJoin(int link, Net::PacketRead& reader);
    void AnswerJoin(int link, bool ok);
    void Join(int link, int side);
    // The sides the phase waits for: those that play; when none does, the watching main client.
    bool Awaited(int side) const;
    // Whether the side has done what the phase waits for.
    bool Done(int side) const;
    // The side whose client computes this side now; -1 when none is linked.
    int ComputedBy(int side) const;
    // The report the current phase waits for; none while it waits for none.
    std::optional<Match::MatchStatus> Expected() const;
    void Broadcast(uint16_t id, std::span<const uint8_t> body);
    // To the other side's link only.
    void Relay(int from, uint16_t id, std::span<const uint8_t> body);
    void SendPlayerStatus();
    // The held prepare notices of the client that now computes a side, once the side passed to it.
    void TakeHeldNotices();
    void SendMatchInfo(int link);

    void OnPlayerStatus(int link, Net::PacketRead& reader);
    void OnMatchStatus(int link, Net::PacketRead& reader);
    // Every side that plays has reported the status: the phase moves on.
    bool AllReported(Match::MatchStatus status) const;
    void Advance();
    void EnterPhase(Match::MatchStatus phase, uint16_t id, std::span<const uint8_t> body);

    void OnPitcherComplete(int link, Net::PacketRead& reader);
    void OnBatterComplete(int link, Net::PacketRead& reader);
    void StartPitch();
    void OnThrowEnd(int link, Net::PacketRead& reader);
    void OnBallCount(int link, Net::PacketRead& reader);
    void OnAttackerBaseReach(int link, Net::PacketRead& reader);
    void OnVerdict(int link, uint16_t event, Net::PacketRead& reader);
    void OnTag(int link, Net::PacketRead& reader);
    void OnSituation(int link, Net::PacketRead& reader);
    void OnPause(int link, Net::PacketRead& reader);
    void OnPlayerChange(int link, Net::PacketRead& reader);
    void SendPause();
    void Resume();

    // The pitch is over: the count, the runners and the score; then what comes next.
    void Settle();
    void NextAfterPitch(bool atBatOver);
    void SendBallCount();
    void SendBatterAdmission();
    void SendInningChange();
    // The game is over after this at-bat: the rule set's innings, a called game, a walk-off.
    bool GameOver() const;
    bool WalkOff() const;
    void EndGame();
    void SendResult();
    void SendHeldResult(int side);
    int32_t BatterCard(int side) const;
    // The batter walks: forced runners move up one base; the card of a runner forced home.
    std::optional<int32_t> Walk();
    // The records of a settled pitch: its batter and pitcher, the outs it made, who scored, and
    // whether it ended the plate appearance.
    void Tally(Match::HitResult result, int32_t batter, int32_t pitcher, int outs, const std::vector<int32_t>& scored,
               bool atBatOver);
    // The records of a situation of the log: hits and errors.
    void TallySituation(int batting, int32_t card, uint8_t type, uint8_t extra);
    std::vector<MatchRecord> Records() const;
};

} // namespace Server
