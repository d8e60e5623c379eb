#pragma once
// A server host (with the match relay on it for the relay's tests) on a loopback port and wire
// clients of it (testing/WireClient.h), stepped in turn in one thread: the host's step, then
// each client's.
#include "net/PacketWriter.h"
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "testing/EngineFixture.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

using RelayClient = WireClient;

// Rounds of `step` with short real pauses until `done` holds; false after `seconds` of real time.
inline bool StepRoundsUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
// Rounds of `step` with short real pauses, for the peers to take in what was sent.
inline void SettleRounds(const std::function<void()>& step, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// The body of R_USER_JOIN as the client writes it: device id, match id, sub-mode.
inline Bytes JoinBody(const std::string& device, int32_t match, int32_t subMode = 2) {
    Net::PacketWriter pw;
    pw.SerializeA(device);
    pw.Serialize(match);
    pw.Serialize(subMode);
    return pw.TakeBody();
}

// A server on a loopback host and its wire clients in one thread; `StepServer` is the server's
// pass. The host's options are the fixture's; a fixture that wants its own clock passes it in them.
class HostFixture : public EngineFixture {
protected:
    explicit HostFixture(Server::ServerHost::Options options = {}) : host(std::move(options)) {}

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(host.Start());
    }
    void TearDown() override {
        for (auto& client : clients) client->Close();
        host.Stop();
        EngineFixture::TearDown();
    }

    // A client whose connect the host has answered.
    RelayClient& Join() {
        clients.push_back(std::make_unique<RelayClient>());
        RelayClient& client = *clients.back();
        client.Open(host.Port());
        EXPECT_TRUE(StepUntil([&] { return client.accepted.has_value(); })) << "no connect result";
        return client;
    }
    virtual void StepServer() { host.Step(); }
    // One round: the server, then each client, then the engine's frame (connects and time).
    void Step() {
        StepServer();
        for (auto& client : clients) {
            client->Step();
            EXPECT_EQ(client->rejected, "") << "a frame from the host was rejected";
        }
        engine::Engine::Frame();
    }
    // Rounds with short real pauses until the predicate holds; false after `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        return StepRoundsUntil([this] { Step(); }, done, seconds);
    }
    // Rounds until each client has taken in what the server sent (a short real settle).
    void Settle(int rounds = 20) { SettleRounds([this] { Step(); }, rounds); }

    Server::ServerHost host;
    // The server's clock: still unless a test moves it.
    double now = 0;
    std::vector<std::unique_ptr<RelayClient>> clients;
};

// The relay of one match and its clients.
class RelayFixture : public HostFixture {
protected:
    void StepServer() override { relay.Step(); }

    Server::MatchRelay relay{host, [this] { return now; }};
};

} // namespace testing_support
