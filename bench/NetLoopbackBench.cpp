// Raw 64-byte writes from a client to a listener over loopback, one write and flush each, read
// whole on the other side ("frames/s": the bytes a framed packet would take, without the
// framing); then 64-byte bodies framed by a link (plain or AES), sent in batches of one write and
// flush, and cut and deciphered by a link on the other side ("frames/s": whole frames).
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/net/TcpClient.h"
#include "engine/net/TcpListener.h"
#include "net/NetworkSocket.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace {

using namespace engine::net;

// Times TCP traffic between two sockets in one process, with the same thread writing on the client
// and then reading on the accepted server. Each benchmark starts the engine and runs frames until
// the connect callback has reported success and the listener has handed over a client. The frame
// loop then rests while the timed loop writes, flushes and reads until the bytes are back. The
// framed benchmark gets its sockets from LoopbackPair and adds a sending and a receiving link that
// share one key. Sockets are closed before the engine shuts down.
void BM_LoopbackRaw64ByteWrites(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // Port 0 lets the system choose a free port, so LocalPort can be asked only after Start.
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    TcpClient client;
    bool connected = false;
    client.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(),
                        [&](const ConnectResult& r) { connected = r.Succeeded(); });
    std::optional<TcpClient> server;
    // The connect result and the accepted client may come in either order, so the loop ends when
    // both are there. With at least 200 microseconds of sleep per round, 5000 rounds give the
    // connection a second or more before the benchmark is skipped.
    for (int i = 0; i < 5000 && !(connected && server); ++i) {
        engine::Engine::Frame();
        if (!server) server = listener.AcceptTcpClient();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!connected || !server) {
        state.SkipWithError("no loopback connection");
        engine::Engine::Shutdown();
        return;
    }
    // Without this, Nagle's algorithm could hold a small write back until earlier data is
    // acknowledged, and the figure would show that wait.
    client.SetNoDelay(true);
    client.SetSendBufferSize(16384);
    client.SetSendTimeout(1000);
    server->SetReceiveTimeout(1000);

    std::array<uint8_t, 64> frame{};
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i);
    std::array<uint8_t, 64> in{};
    int64_t bytes = 0;
    for (auto _ : state) {
        client.Write(frame);
        client.Flush();
        size_t got = 0;
        // TCP keeps no message borders, so a Read may return part of the frame: after 40 bytes the
        // next one fills in from offset 40 and asks for the other 24. A read of 0 ends the loop,
        // and only the bytes that came are counted.
        while (got < in.size()) {
            const int n = server->Read(std::span(in).subspan(got));
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        bytes += static_cast<int64_t>(got);
        benchmark::DoNotOptimize(in);
    }
    state.SetBytesProcessed(bytes);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    client.Close();
    server->Close();
    listener.Stop();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LoopbackRaw64ByteWrites)->MinTime(1.0);

// A connected client and accepted server over loopback, stepped through the frame loop.
struct LoopbackPair {
    TcpListener listener{IpAddress::Loopback(), 0};
    TcpClient client;
    std::optional<TcpClient> server;
    // Needs a started engine, since it runs frames while it waits. On false the server may be
    // empty while the listener is already started, so the caller closes up in that case too.
    bool Open() {
        listener.Start();
        bool connected = false;
        client.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(),
                            [&](const ConnectResult& r) { connected = r.Succeeded(); });
        for (int i = 0; i < 5000 && !(connected && server); ++i) {
            engine::Engine::Frame();
            if (!server) server = listener.AcceptTcpClient();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!connected || !server) return false;
        client.SetNoDelay(true);
        client.SetSendTimeout(1000);
        server->SetReceiveTimeout(1000);
        return true;
    }
};

void BM_LoopbackFramed64ByteBodies(benchmark::State& state) {
    const auto kind = static_cast<PACKET_ENCRYPT_TYPE>(state.range(0));
    // The whole batch is written before the same thread reads any of it, so it has to fit into
    // what the sockets buffer. The bodies alone are 64 * 64 = 4096 bytes, with the framing on top.
    constexpr int kBatch = 64;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    {
        LoopbackPair pair;
        if (!pair.Open()) {
            state.SkipWithError("no loopback connection");
        } else {
            NetworkSocket sender;
            sender.m_Cipher = std::make_unique<AESCipher>();
            NetworkSocket receiver;
            // The receiver takes over the sender's key; with a different one it could not decipher
            // the frames.
            receiver.m_Cipher = std::make_unique<AESCipher>(sender.m_Cipher->GetKey());
            NetworkSend packet;
            packet.eENC = kind;
            packet.packetType = 10088;
            packet._buff.resize(64);
            for (size_t i = 0; i < packet._buff.size(); ++i) packet._buff[i] = static_cast<uint8_t>(i);
            engine::net::MemoryStream out;
            std::vector<uint8_t> in;
            std::vector<uint8_t> body;
            std::string reason;
            int64_t frames = 0;
            for (auto _ : state) {
                size_t position = 0;
                // Each batch overwrites the last one from the start of the stream, so the buffer
                // is reused between iterations.
                out.SetPosition(0);
                for (int i = 0; i < kBatch; ++i) {
                    uint16_t checksum = 0, size = 0;
                    uint8_t sequence = 0;
                    // The body goes first because this call yields the size, sequence and checksum
                    // that WriteHeader then puts at the same position. The size covers the whole
                    // frame: with frames of s bytes they start at 0, s, 2s and so on.
                    sender.PacketEncrpt(packet, out, position, checksum, size, sequence);
                    NetworkSocket::WriteHeader(out, position, size, packet.eENC, sequence, checksum, packet.packetType);
                    position += size;
                }
                pair.client.Write(out.Data().first(position));
                pair.client.Flush();
                in.resize(position);
                size_t got = 0;
                while (got < position) {
                    const int n = pair.server->Read(std::span(in).subspan(got));
                    if (n == 0) break;
                    got += static_cast<size_t>(n);
                }
                size_t at = 0;
                // Frames lie back to back without separators. Each call gets all the bytes left
                // and reports through size how many its frame took, which is where the next one
                // starts.
                while (at < got) {
                    uint16_t id = 0, size = 0;
                    if (receiver.PacketDecrpt(std::span<const uint8_t>(in).subspan(at, got - at), id, size, body, reason) !=
                        NetworkSocket::Examined::Accepted) {
                        state.SkipWithError(reason.c_str());
                        break;
                    }
                    at += size;
                    // Reached only by accepted frames, so a full batch adds 64 and the rate counts
                    // frames rather than iterations.
                    ++frames;
                }
                benchmark::DoNotOptimize(body);
            }
            state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        }
        pair.client.Close();
        // This cleanup also runs after a failed Open, when there may be no accepted client to
        // close.
        if (pair.server) pair.server->Close();
        pair.listener.Stop();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LoopbackFramed64ByteBodies)
    ->Arg(static_cast<int>(PACKET_ENCRYPT_TYPE::pET_NONE))
    ->Arg(static_cast<int>(PACKET_ENCRYPT_TYPE::pET_AES))
    ->ArgName("cipher")
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
