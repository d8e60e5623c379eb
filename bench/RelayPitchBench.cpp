// The pitch cycle through the match relay on loopback, everything in one thread: two wire clients
// at the first pitch's preparation send their prepare notices, the relay joins them into the pitch
// (E_MATCH_THROW) for both; then the batting client ends the throw and both report the phases to
// the next preparation. Counted from the later prepare notice: the steps (relay, then each
// client, back to back, no pause) after the one that sent it until both clients hold the pitch,
// and the wall time they take. Goals: the pitch on both by the second step, one step after the
// notice's (the protocol's minimum), in under 100 us.
//
// RelayPitchBench [pitches]
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "testing/RelayBodies.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using testing_support::WireClient;
using Clock = std::chrono::steady_clock;

constexpr uint16_t kPlayerStatus = 10025;
constexpr uint16_t kMatchStatus = 10027;
constexpr uint16_t kBatterPrepared = 10038;
constexpr uint16_t kPitcherPrepared = 10039;
constexpr uint16_t kPitch = 10041;
constexpr uint16_t kThrowEnd = 10049;

bool Holds(const WireClient& client, uint16_t id) {
    return std::any_of(client.inbox.begin(), client.inbox.end(), [id](const WireClient::Message& m) { return m.id == id; });
}

// One match of the relay and its two clients, stepped in one thread.
class Rig {
public:
    Rig() : host(Options()), relay(host, [] { return 0.0; }) {
        relay.SetLineup(Server::MatchRelay::kAway, {101, 102, 103, 104, 105, 106, 107, 108, 109});
        relay.SetLineup(Server::MatchRelay::kHome, {201, 202, 203, 204, 205, 206, 207, 208, 209});
    }
    ~Rig() {
        away.Close();
        home.Close();
        host.Stop();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Both admitted and reported to the first pitch's preparation.
    bool ToFirstPitch() {
        if (!host.Start()) return false;
        away.Open(host.Port());
        home.Open(host.Port());
        if (!StepUntil([&] { return away.accepted.value_or(false) && home.accepted.value_or(false); })) return false;
        for (WireClient* c : {&away, &home}) c->Send(kPlayerStatus, testing_support::Status(3));
        Settle();
        for (WireClient* c : {&away, &home}) c->Send(kPlayerStatus, testing_support::Status(5));
        for (int report : {2, 3, 7, 9}) {
            for (WireClient* c : {&away, &home}) c->Send(kMatchStatus, testing_support::Status(report));
            Settle();
        }
        Drain();
        return relay.phase() == Match::MatchStatus::Prepare2Throw;
    }

    // One pitch; false when the match did not come back to a preparation (its end, or a fault).
    // `steps` and `wall` are those from the later prepare notice to the pitch on both.
    bool Pitch(Match::HitResult result, int& steps, double& wall) {
        WireClient& batting = relay.count().half == 0 ? away : home;
        WireClient& fielding = relay.count().half == 0 ? home : away;
        fielding.Send(kPitcherPrepared, testing_support::PitcherNotice());
        Settle();
        Drain();
        const Clock::time_point start = Clock::now();
        batting.Send(kBatterPrepared, testing_support::BatterNotice());
        steps = 0;
        while (!(Holds(away, kPitch) && Holds(home, kPitch))) {
            Step();
            if (++steps > 100000) return false;
        }
        wall = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        Drain();
        batting.Send(kThrowEnd, testing_support::ThrowEnd(result));
        Settle();
        Report(18);
        if (relay.phase() == Match::MatchStatus::Score) Report(20);
        if (relay.phase() == Match::MatchStatus::TurnEnd) Report(15);
        if (relay.phase() == Match::MatchStatus::BatterAdmission) Report(9);
        Drain();
        return relay.phase() == Match::MatchStatus::Prepare2Throw;
    }

private:
    static Server::ServerHost::Options Options() {
        Server::ServerHost::Options options;
        options.messagesPerSecond = 0;  // the bench reports far faster than a user plays
        return options;
    }
    void Step() {
        relay.Step();
        away.Step();
        home.Step();
    }
    template <class Done> bool StepUntil(Done done) {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (Clock::now() > end) return false;
            Step();
            engine::Engine::Frame();
        }
        return true;
    }
    void Settle() {
        for (int i = 0; i < 8; ++i) Step();
    }
    void Report(int status) {
        for (WireClient* c : {&away, &home}) c->Send(kMatchStatus, testing_support::Status(status));
        Settle();
    }
    void Drain() {
        away.Take();
        home.Take();
    }

    Server::ServerHost host;
    Server::MatchRelay relay;
    WireClient away;
    WireClient home;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

} // namespace

int main(int argc, char** argv) {
    const int pitches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    engine::Log::SetEnabled(false);
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // Strikes, balls and outs in turn, so counts, walks and half-innings all come by.
    const Match::HitResult results[] = {Match::HitResult::Strike, Match::HitResult::Ball, Match::HitResult::StrikeOut,
                                        Match::HitResult::Ball, Match::HitResult::Ball};
    std::vector<double> steps;
    std::vector<double> walls;
    int matches = 0;
    bool failed = false;
    while (static_cast<int>(walls.size()) < pitches && !failed) {
        Rig rig;
        ++matches;
        if (!rig.ToFirstPitch()) {
            failed = true;
            break;
        }
        for (size_t i = 0; static_cast<int>(walls.size()) < pitches; ++i) {
            int n = 0;
            double wall = 0;
            const bool again = rig.Pitch(results[i % std::size(results)], n, wall);
            if (n > 0) {
                steps.push_back(n);
                walls.push_back(wall);
            }
            if (!again) break;
        }
    }
    engine::Engine::Shutdown();
    engine::Log::SetEnabled(true);
    if (failed || walls.empty()) {
        std::printf("the relay did not reach the first pitch\n");
        return 1;
    }
    std::printf("pitch cycles through the relay: %zu in %d matches\n", walls.size(), matches);
    std::printf("  steps after the later prepare notice's until the pitch is on both: median %.0f, worst %.0f (goal 1)\n",
                Percentile(steps, 0.5), Percentile(steps, 1.0));
    std::printf("  wall time: median %.1f us, 95th percentile %.1f us (goal 100 us)\n", Percentile(walls, 0.5),
                Percentile(walls, 0.95));
    return 0;
}
