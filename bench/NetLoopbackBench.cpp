// Raw 64-byte writes from a client to a listener over loopback, one write and flush each, read
// whole on the other side. Prints the writes per second ("frames/s": the bytes a framed packet
// would take, without the framing).
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/net/TcpClient.h"
#include "engine/net/TcpListener.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace {

using namespace engine::net;

void BM_LoopbackRaw64ByteWrites(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    TcpClient client;
    bool connected = false;
    client.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(),
                        [&](const ConnectResult& r) { connected = r.Succeeded(); });
    std::optional<TcpClient> server;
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

} // namespace

BENCHMARK_MAIN();
