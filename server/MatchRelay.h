#pragma once
// Server::MatchRelay: the match server of one network match between two users, on a ServerHost.
// The first link admitted plays away, the second home (a third is refused). It runs the phases
// on the clients' reports, joins the two prepare notices into the start of the pitch, relays each
// play notice to the other client as its event, and keeps count, outs, runners and score from
// the notices of the client that computes the side they belong to. Rules: server/README.md.
#include "match/game/MatchPlayerStatus.h"
#include "match/game/MatchStatus.h"
#include "net/PacketRead.h"
#include "server/ServerHost.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <optional>
#include <vector>

namespace Server {

class MatchRelay {
public:
    static constexpr int kAway = 0;
    static constexpr int kHome = 1;

    // Registers its handlers on the host; the host is not owned and outlives the relay.
    explicit MatchRelay(ServerHost& host);

    // The sides' batting orders (card ids, order 0 first) and time-outs: who bats and who runs.
    void SetLineup(int side, std::vector<int32_t> battingOrder);
    void SetPauseCount(int count) { pauses_ = {count, count}; }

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
    };
    // One pitch's outcome, gathered from the notices until the pitch is settled.
    class Play {
    public:
        std::optional<uint8_t> hitResult;
        std::array<int, 4> reached{};  // per runner index (0 batter): base reached, -1 out
        bool walkPitch = false;
    };

    ServerHost& host_;
    std::array<Side, 2> sides_;
    std::array<int, 2> pauses_{3, 3};
    Match::MatchStatus phase_ = Match::MatchStatus::Init;
    Count count_;
    Play play_;
    int32_t situationSequence_ = 0;
    std::array<uint16_t, 2> pitchCount_{};  // per side's pitcher
    std::optional<std::vector<uint8_t>> pitcherNotice_;
    std::optional<std::vector<uint8_t>> batterNotice_;
    Match::MatchStatus resume_ = Match::MatchStatus::Prepare2Throw;  // the phase a time-out broke
    bool atBatOver_ = false;  // of the pitch settled before the score display
    // Per side: hits, errors, walks, from the situations.
    std::array<std::array<uint16_t, 3>, 2> record_{};
    // Per batter card: at-bats, singles, doubles, triples, home runs.
    std::map<int32_t, std::array<uint16_t, 5>> batting_;

    int SideOf(int link) const;
    int Batting() const { return count_.half; }
    int Fielding() const { return 1 - count_.half; }

    void Join(int link);
    void Leave(int link);
    void Broadcast(uint16_t id, std::span<const uint8_t> body);
    // To the other side's link only.
    void Relay(int from, uint16_t id, std::span<const uint8_t> body);
    void SendPlayerStatus();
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
    int32_t BatterCard(int side) const;
    // The batter walks: forced runners move up one base; runs that score are counted.
    int Walk();
};

} // namespace Server
