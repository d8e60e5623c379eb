/*
 * Keeps one process-wide record of the simulated phone, which Reset fills from the engine config
 * and the getters expose by reference. The vibration count and the host addresses live in the same
 * record, so a reset clears them too.
 */
#include "engine/core/Device.h"

#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstdint>

namespace engine {
namespace {

struct DeviceState {
    std::string deviceId;
    std::string deviceName;
    std::string deviceModel;
    std::string productName;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::string region;
    std::vector<std::string> hostAddresses{"127.0.0.1"};
    int vibrations = 0;
};

DeviceState& S() {
    static DeviceState state;
    return state;
}

// Advances the caller's state and returns a mixed copy of it, so successive calls give a fixed
// sequence for a given seed. The unsigned arithmetic is meant to wrap.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Its own generator, so deriving the id draws nothing from the engine's random source.
std::string IdFromSeed(uint64_t seed) {
    static const char digits[] = "0123456789abcdef";
    std::string id;
    uint64_t state = seed;
    // Each 64-bit value yields 16 digits, lowest four bits first, so three draws give 16 + 16 + 8
    // = 40.
    while (id.size() < 40) {
        uint64_t bits = SplitMix64(state);
        for (int i = 0; i < 16 && id.size() < 40; ++i, bits >>= 4) id.push_back(digits[bits & 15]);
    }
    return id;
}

} // namespace

const std::string& Device::DeviceId() { return S().deviceId; }
const std::string& Device::DeviceName() { return S().deviceName; }
const std::string& Device::DeviceModel() { return S().deviceModel; }
const std::string& Device::ProductName() { return S().productName; }
engine::SystemLanguage Device::SystemLanguage() { return S().language; }
const std::string& Device::RegionTwoLetter() { return S().region; }
const std::string& Device::HostName() { return S().deviceName; }

std::vector<std::string> Device::ResolveHost(const std::string& name) {
    // The comparison is exact, including upper and lower case.
    if (name != HostName()) return {};
    return S().hostAddresses;
}

// Holds until the next Reset, which restores the default address.
void Device::SetHostAddresses(std::vector<std::string> addresses) { S().hostAddresses = std::move(addresses); }

void Device::Vibrate() {
    // This count is separate from the log entry: DeviceLog::Clear does not lower it.
    ++S().vibrations;
    DeviceLog::Record(DeviceEventKind::Vibrate, "");
}

int Device::VibrationCount() { return S().vibrations; }

void Device::Reset(const EngineConfig& config) {
    DeviceState& s = S();
    // Starting from a fresh state keeps anything the config does not set from leaking in from the
    // previous run.
    s = DeviceState{};
    s.deviceId = config.deviceId.empty() ? IdFromSeed(config.seed) : config.deviceId;
    s.deviceName = config.deviceName;
    s.deviceModel = config.deviceModel;
    s.productName = config.productName;
    s.region = config.region;
    // A name that matches no enumerator ends as Unknown, not as the English default. Engine::Start
    // resets the log before the reset hooks run, so the warning belongs to the new run.
    if (auto language = EnumFromName<engine::SystemLanguage>(config.systemLanguage)) {
        s.language = *language;
    } else {
        Log::Warning("unknown system language '" + config.systemLanguage + "'");
        s.language = engine::SystemLanguage::Unknown;
    }
}

} // namespace engine
