/*
 * Holds one process-wide state (volume, pause flag, enabled listeners) that the static methods
 * read and write. A listener adds itself in OnEnable and takes itself out in OnDisable; a
 * reference that has gone null counts as absent until a later OnDisable sweeps it out.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
    bool warned = false;
    std::vector<Ref<AudioListener>> enabled;
};

ListenerState& S() {
    static ListenerState state;
    return state;
}

} // namespace

void AudioListener::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Error("audio listener: volume is not a number; kept");
        return;
    }
    S().volume = Math::Clamp01(volume);
}
float AudioListener::Volume() { return S().volume; }
void AudioListener::SetPause(bool paused) { S().paused = paused; }
bool AudioListener::Paused() { return S().paused; }

bool AudioListener::AnyEnabled() {
    auto& enabled = S().enabled;
    return std::any_of(enabled.begin(), enabled.end(), [](const Ref<AudioListener>& l) { return bool(l); });
}

bool AudioListener::CheckHeard() {
    if (AnyEnabled()) return true;
    // The flag latches, so a scene that starts many sources without a listener logs one line, not
    // one per source.
    if (!S().warned) {
        S().warned = true;
        Log::Warning("no enabled audio listener in the loaded scenes: sounds play unheard");
    }
    return false;
}

void AudioListener::OnEnable() { S().enabled.emplace_back(this); }

void AudioListener::OnDisable() {
    auto& enabled = S().enabled;
    Ref<AudioListener> self(this);
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [&](const Ref<AudioListener>& l) { return !l || l == self; }),
                  enabled.end());
}

// Replaces the whole state: enabled listeners are forgotten and the missing-listener warning can
// be written again.
void AudioListener::Reset() { S() = ListenerState{}; }

} // namespace engine
