/*
 * Builds link frames byte by byte, cuts received bytes back into frames, and drives the network
 * object from a test through loopback peers. A test plays the server with bodies wrapped by Frame
 * or ConnectResult, and reads what a peer got through Frames. NetFixture resets the shared network
 * object around each test, and its three receive callbacks put what arrives into one list, tagged
 * by link. The waiting helpers run engine frames with short real sleeps and measure their limits
 * on a steady clock.
 */
#pragma once
// Helpers of the link tests: frames as a server writes them, the frames a peer received, and a
// fixture that runs the network object against loopback peers.
#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/NetworkManager.h"
#include "net/NetworkSocket.h"
#include "net/Packet.h"
#include "net/g_NetManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LoopbackPeer.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

using Bytes = std::vector<uint8_t>;

// One frame: header (size, kind, sequence, byte-sum checksum, id) and the body as sent.
inline Bytes Frame(uint16_t id, const Bytes& sent, uint8_t sequence, PACKET_ENCRYPT_TYPE kind = PACKET_ENCRYPT_TYPE::pET_NONE,
                   std::optional<uint16_t> checksum = {}, std::optional<uint16_t> size = {}) {
    // The size counts the 8 header bytes too, so a 5-byte body gives 13. A size or checksum passed
    // in changes only the header; the body still goes out whole, so a test can make the two
    // disagree.
    const uint16_t total = size.value_or(static_cast<uint16_t>(sent.size() + 8));
    const uint16_t sum = checksum.value_or(NetworkSocket::CheckSum(sent));
    // The 16-bit fields go low byte first: id 0x1234 becomes 0x34, 0x12.
    Bytes out = {static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(kind), sequence,
                 static_cast<uint8_t>(sum),   static_cast<uint8_t>(sum >> 8),   static_cast<uint8_t>(id),
                 static_cast<uint8_t>(id >> 8)};
    out.insert(out.end(), sent.begin(), sent.end());
    return out;
}

// The server's connect result: token, accepted.
inline Bytes ConnectResult(int32_t token, bool accepted, uint8_t sequence = 1) {
    // Token 1 accepted gives the body 01 00 00 00 01, low byte first, and so a frame of 13 bytes.
    Bytes body = {static_cast<uint8_t>(token), static_cast<uint8_t>(token >> 8), static_cast<uint8_t>(token >> 16),
                  static_cast<uint8_t>(token >> 24), static_cast<uint8_t>(accepted ? 1 : 0)};
    return Frame(2, body, sequence);
}

// A notice or request on the normal queue.
inline void Queue(uint16_t id, const Bytes& body, SERVER_TYPE kind, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
    NetworkManager::Inst().AppendNetworkSendQ(id, enc, body, false, kind);
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A frame cut out of received bytes.
struct Received {
    // Counts header and body together, so the body holds size - 8 bytes.
    uint16_t size = 0;
    uint8_t kind = 0;
    uint8_t sequence = 0;
    uint16_t checksum = 0;
    uint16_t id = 0;
    Bytes body;
};

// Stops at the first frame that is not whole and drops the rest: 20 bytes holding a 13-byte frame
// and 7 more give one entry. Checksum and encryption kind are only reported; the body stays as
// received.
inline std::vector<Received> Frames(const Bytes& bytes) {
    std::vector<Received> out;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        Received r;
        r.size = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        r.kind = bytes[at + 2];
        r.sequence = bytes[at + 3];
        r.checksum = static_cast<uint16_t>(bytes[at + 4] | bytes[at + 5] << 8);
        r.id = static_cast<uint16_t>(bytes[at + 6] | bytes[at + 7] << 8);
        // A size of 0 would leave the position where it is and loop for ever, and one past the end
        // would read outside the bytes.
        if (r.size < 8 || at + r.size > bytes.size()) break;
        r.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + r.size));
        at += r.size;
        out.push_back(std::move(r));
    }
    return out;
}

class NetFixture : public engine::EngineFixture {
protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        EngineFixture::SetUp();
        Net::Packet::UnlockAll();
        Net::Packet::UnlockAllAX();
        Net::Packet::UnlockAllLX();
        NetworkManager::Initialize(nullptr);
        net().ResetSendQ();
        // A callback gets only the id and the reader, so each lambda adds the link it was
        // registered for. The lambdas hold this fixture's pointer and must not run after it is
        // gone.
        net().RegistRecvCallback([this](uint16_t id, Net::PacketRead& r) { Collect(SERVER_TYPE::GSERVER, id, r); });
        net().RegistRecvCallbackAx([this](uint16_t id, Net::PacketRead& r) { Collect(SERVER_TYPE::ASERVER, id, r); });
        net().RegistRecvCallbackLx([this](uint16_t id, Net::PacketRead& r) { Collect(SERVER_TYPE::LSERVER, id, r); });
    }
    void TearDown() override {
        // The network object is released while the engine is still up, so the base teardown comes
        // last.
        net().Release();
        net().ResetSendQ();
        EngineFixture::TearDown();
    }

    static NetworkManager& net() { return NetworkManager::Inst(); }

    struct Message {
        SERVER_TYPE kind;
        uint16_t id;
        Bytes body;
        float fixedTime;
    };
    void Collect(SERVER_TYPE kind, uint16_t id, Net::PacketRead& r) {
        // Takes the whole rest of the body, which leaves the reader at its end, and stamps the
        // engine's fixed time at arrival.
        messages.push_back(Message{kind, id, r.ReadBytes(r.Remaining()), engine::Time::FixedTime()});
    }

    // Frames with short real pauses, until the predicate holds.
    static bool FramesUntil(const std::function<bool()>& predicate, double seconds = 5) {
        const auto start = Clock::now();
        // The predicate is tested before the first frame, so a condition that already holds costs
        // none.
        while (!predicate()) {
            if (std::chrono::duration<double>(Clock::now() - start).count() > seconds) return false;
            engine::Engine::Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Frames for a while of real time (bytes in flight land).
    static void FramesFor(double seconds) {
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            engine::Engine::Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    // Connects the kind to the peer and waits for its connect result.
    bool Connect(engine::Testing::LoopbackPeer& peer, SERVER_TYPE kind) {
        std::optional<bool> result;
        net().ConnectedToServer("127.0.0.1", peer.Port(), [&result](const NetworkResult& r) { result = r.bResult; }, kind);
        const bool done = FramesUntil([&] { return result.has_value(); });
        // The callback writes to a local of this call. It is replaced here so that an answer
        // arriving after a timeout cannot write to a variable that no longer exists.
        if (net().g_Network) net().g_Network->Callback_connect({});
        return done && *result;
    }
    // Connects without waiting for the server's answer (the link reaches eCS_CONNECTED).
    bool Open(engine::Testing::LoopbackPeer& peer, SERVER_TYPE kind) {
        net().ConnectedToServer("127.0.0.1", peer.Port(), {}, kind);
        // True means that the status has left eCS_WAIT; a link that does not exist yet keeps the
        // wait going until the time limit.
        return FramesUntil([kind] {
            const NetworkSocket* link = net().SocketNetwork(kind);
            return link && link->m_eConnectStatus != CONNECTION_STATUS::eCS_WAIT;
        });
    }

    static int Count(const std::string& fragment) {
        // Counts lines, not occurrences: a line holding the fragment twice adds one.
        int n = 0;
        for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<Message> messages;
};

} // namespace net_test
