// The match relay's reader of the two clients' notices in a network match (Server::MatchRelay,
// hosted: its messages handed in by link), with both sides joined and their batting orders set.
//   byte 0: the rules (bit 0 a called game); then messages, each a side byte (bit 0), a 2-byte
//   id, a 2-byte length and the body, at most 32.
// Checks: a refused notice (its one line, or a body too short, which the host refuses) leaves
// the count and the phase as they were; the count
// always stays a baseball count: an inning from 1, a half of 0 or 1, at most 3 outs, 3 strikes
// and 4 balls, no negative score, batting-order places within the nine, and no card on two bases.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "server/MatchRelay.h"
#include "server/ServerHost.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

int RefusedLines() {
    int n = 0;
    for (const std::string& line : engine::Log::Lines())
        n += line.find("[RELAY]") != std::string::npos && line.find(" refused") != std::string::npos;
    return n;
}

const std::vector<int32_t>& Lineup(int side) {
    static const std::vector<int32_t> away = {101, 102, 103, 104, 105, 106, 107, 108, 109};
    static const std::vector<int32_t> home = {201, 202, 203, 204, 205, 206, 207, 208, 209};
    return side == 0 ? away : home;
}

void CheckCount(const Server::MatchRelay& relay) {
    const Server::MatchRelay::Count& c = relay.count();
    ORV3_FUZZ_CHECK(c.inning >= 1 && (c.half == 0 || c.half == 1), "an inning or half no match has");
    ORV3_FUZZ_CHECK(c.outs >= 0 && c.outs <= 3 && c.strikes >= 0 && c.strikes <= 3 && c.balls >= 0 && c.balls <= 4,
                    "a count outside its caps");
    ORV3_FUZZ_CHECK(c.score[0] >= 0 && c.score[1] >= 0, "a negative score");
    ORV3_FUZZ_CHECK(c.order[0] >= 0 && c.order[0] < 9 && c.order[1] >= 0 && c.order[1] < 9,
                    "a batting-order place outside the nine");
    for (size_t i = 0; i < c.runners.size(); ++i)
        for (size_t j = i + 1; j < c.runners.size(); ++j)
            ORV3_FUZZ_CHECK(c.runners[i] == 0 || c.runners[i] != c.runners[j], "one card on two bases");
}

} // namespace

ORV3_FUZZ_TARGET(MatchRelayRequest) {
    if (size > 65536 || size < 1) return 0;
    orv3fuzz::EngineReady();
    engine::Log::Clear();
    double now = 100;
    Server::ServerHost host(0);
    Server::MatchRelay relay(host, [&now] { return now; }, true);
    Server::MatchRelay::Rules rules;
    rules.calledGame = (data[0] & 1) != 0;
    rules.calledGameInning = 5;
    rules.calledGameGap = 10;
    relay.SetRules(rules);
    relay.SetLineup(Server::MatchRelay::kAway, Lineup(0));
    relay.SetLineup(Server::MatchRelay::kHome, Lineup(1));
    relay.Connected(1);
    relay.Connected(2);

    size_t at = 1;
    for (int message = 0; message < 32 && size - at >= 5; ++message) {
        const int link = 1 + (data[at] & 1);
        const auto id = static_cast<uint16_t>(data[at + 1] | (data[at + 2] << 8));
        const size_t length = std::min<size_t>(static_cast<size_t>(data[at + 3] | (data[at + 4] << 8)), size - at - 5);
        const std::vector<uint8_t> body(data + at + 5, data + at + 5 + length);
        at += 5 + length;
        now += 0.5;

        const Server::MatchRelay::Count before = relay.count();
        const Match::MatchStatus phase = relay.phase();
        const int refused = RefusedLines();
        Net::PacketRead reader(id, body);
        bool shortBody = false;
        try {
            relay.Handle(id, link, reader);
        } catch (const engine::IndexOutOfRangeException&) {
            shortBody = true;  // the host refuses it with its line
        }
        if (shortBody || RefusedLines() > refused)
            ORV3_FUZZ_CHECK(relay.count() == before && relay.phase() == phase, "a refused notice moved the match");
        CheckCount(relay);
        relay.Watch();
        CheckCount(relay);
    }
    engine::Log::Clear();
    return 0;
}
