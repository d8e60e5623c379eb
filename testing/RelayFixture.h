#pragma once
// The match relay on a loopback port and clients of it that speak the links' framing byte for
// byte (connect packet, session key, sequences, checksums, ciphers), stepped in turn in one
// thread: the relay's step, then each client's. A client here is the wire end of a user: tests
// send its notices and read the events it got.
#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/NetworkSocket.h"
#include "net/PacketWriter.h"
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "testing/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/net/IpAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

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

// One link to the relay, framed as the network client frames its match-server link.
class RelayClient {
public:
    class Message {
    public:
        uint16_t id = 0;
        Bytes body;
    };

    // Starts the connect; the engine's frames complete it.
    void Open(int port) {
        link.Init(SERVER_TYPE::ASERVER);
        link.mClient->ConnectAsync({engine::net::IpAddress::Loopback()}, port, [this](const engine::net::ConnectResult& r) {
            if (!r.Succeeded()) return;
            link.OnConnect();
            Net::PacketWriter pw;
            pw.Serialize(NetworkConstants::ConnectGuid());
            pw.Serialize(static_cast<uint8_t>(0));
            pw.SerializeBytes(link.CipherKey());
            Send(static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT), pw.TakeBody());
        });
    }
    void Send(uint16_t id, const Bytes& body, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
        NetworkSend packet;
        packet.eENC = enc;
        packet.packetType = id;
        packet._buff = body;
        engine::net::MemoryStream out;
        uint16_t checksum = 0;
        uint16_t size = 0;
        uint8_t sequence = 0;
        link.PacketEncrpt(packet, out, 0, checksum, size, sequence);
        NetworkSocket::WriteHeader(out, 0, size, enc, sequence, checksum, id);
        SendRaw(Bytes(out.Data().begin(), out.Data().begin() + size));
    }
    // Bytes as they stand, for hostile frames.
    void SendRaw(const Bytes& bytes) {
        if (!link.mClient) return;
        link.mClient->Write(bytes);
        link.mClient->Flush();
    }
    void Close() { link.Disconnect(); }
    // Reads what arrived and cuts its frames; the connect result is kept apart.
    void Step() {
        if (!link.Connected() || link.m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT) return;
        if (!link.ConnectCheck()) {
            closed = true;
            link.Disconnect();
            return;
        }
        const int available = link.mClient->Available();
        if (available > 0) {
            const size_t had = buffer.size();
            buffer.resize(had + static_cast<size_t>(available));
            const int got = link.mClient->Read(std::span<uint8_t>(buffer).subspan(had));
            buffer.resize(had + static_cast<size_t>(std::max(got, 0)));
        }
        size_t at = 0;
        while (at < buffer.size()) {
            Message message;
            uint16_t size = 0;
            std::string reason;
            const auto examined = link.PacketDecrpt(std::span<const uint8_t>(buffer).subspan(at), message.id, size,
                                                    message.body, reason);
            if (examined == NetworkSocket::Examined::Incomplete) break;
            EXPECT_EQ(examined, NetworkSocket::Examined::Accepted) << reason;
            if (examined != NetworkSocket::Examined::Accepted) return;
            at += size;
            if (message.id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT))
                accepted = message.body.size() == 5 && message.body[4] != 0;
            else
                inbox.push_back(std::move(message));
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The messages received since the last call.
    std::vector<Message> Take() {
        std::vector<Message> out;
        out.swap(inbox);
        return out;
    }
    // The ids received since the last call.
    std::vector<uint16_t> TakeIds() {
        std::vector<uint16_t> ids;
        for (const Message& message : Take()) ids.push_back(message.id);
        return ids;
    }

    NetworkSocket link;
    Bytes buffer;
    std::vector<Message> inbox;
    std::optional<bool> accepted;
    bool closed = false;
};

// A server on a loopback host and its clients in one thread; `StepServer` is the server's pass.
class LinkFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(host.Start());
    }
    void TearDown() override {
        for (auto& client : clients) client->Close();
        host.Stop();
        EngineFixture::TearDown();
    }

    // A client whose connect the relay has answered.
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
        for (auto& client : clients) client->Step();
        engine::Engine::Frame();
    }
    // Rounds with short real pauses until the predicate holds; false after `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        return StepRoundsUntil([this] { Step(); }, done, seconds);
    }
    // Rounds until each client has taken in what the relay sent (a short real settle).
    void Settle(int rounds = 20) { SettleRounds([this] { Step(); }, rounds); }

    Server::ServerHost host{0};
    // The server's clock: still unless a test moves it.
    double now = 0;
    std::vector<std::unique_ptr<RelayClient>> clients;
};

// The relay of one match and its clients.
class RelayFixture : public LinkFixture {
protected:
    void StepServer() override { relay.Step(); }

    Server::MatchRelay relay{host, [this] { return now; }};
};

} // namespace testing_support
