#pragma once
// A server host (with the match relay on it for the relay's tests) on a loopback port and wire
// clients of it (testing/WireClient.h), stepped in turn in one thread: the host's step, then
// each client's.
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "testing/EngineFixture.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace testing_support {

using RelayClient = WireClient;

// A host and its wire clients in one thread. The host's options are the fixture's; a fixture
// that wants its own clock passes it in them.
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
    // One round: the host, then each client, then the engine's frame (connects and time).
    void Step() {
        host.Step();
        for (auto& client : clients) {
            client->Step();
            EXPECT_EQ(client->rejected, "") << "a frame from the host was rejected";
        }
        engine::Engine::Frame();
    }
    // Rounds with short real pauses until the predicate holds; false after `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Rounds until each client has taken in what the host sent (a short real settle).
    void Settle(int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    Server::ServerHost host;
    std::vector<std::unique_ptr<RelayClient>> clients;
};

// The relay and its clients in one thread.
class RelayFixture : public HostFixture {
protected:
    Server::MatchRelay relay{host};
};

} // namespace testing_support
