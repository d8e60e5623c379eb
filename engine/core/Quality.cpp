/*
 * Holds the quality level, shadow distance and graphics tier in one shared state; a setter stores
 * its value and then records it in the device log, and a getter reads it back.
 */
#include "engine/core/Quality.h"

#include "engine/core/DeviceLog.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {
namespace {

struct QualityState {
    int level = Quality::High;
    float shadowDistance = 150.0f;
    int tier = 0;
};

QualityState& S() {
    static QualityState state;
    return state;
}

} // namespace

int Quality::Level() { return S().level; }

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
    // A refused level changes nothing and is not recorded.
    if (level < Low || level > High) {
        Log::Error("quality level " + std::to_string(level) + " refused");
        return;
    }
    S().level = level;
    // Here applyExpensiveChanges affects only the recorded text, such as "2 expensive".
    DeviceLog::Record(DeviceEventKind::QualityLevel,
                      std::to_string(level) + (applyExpensiveChanges ? " expensive" : " cheap"));
}

float Quality::ShadowDistance() { return S().shadowDistance; }

void Quality::SetShadowDistance(float distance) {
    S().shadowDistance = distance;
    DeviceLog::Record(DeviceEventKind::ShadowDistance, std::to_string(distance));
}

// Also puts the graphics tier back to 0, and records no event.
void Quality::Reset() { S() = QualityState{}; }

int Graphics::ActiveTier() { return S().tier; }

void Graphics::SetActiveTier(int tier) {
    S().tier = tier;
    DeviceLog::Record(DeviceEventKind::GraphicsTier, std::to_string(tier));
}

} // namespace engine
