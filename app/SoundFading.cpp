/*
 * Runs volume fades frame by frame from a list holding a target and a slope per source. FadeIn and
 * FadeOut check the request, drop the source's earlier fade and add the new one; Update then moves
 * each volume and takes out the fades that are done. Sources are matched by handle, so a fade can
 * be removed after its source has gone.
 */
#include "app/SoundFading.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace {

// The same handle, also once its source is gone.
bool SameSource(const engine::Ref<engine::AudioSource>& a, const engine::Ref<engine::AudioSource>& b) {
    return a.RawIndex() == b.RawIndex() && a.RawGeneration() == b.RawGeneration();
}

} // namespace

// From volume 0.5 with target 0, slope -2 and dt 0.1, the volume goes to 0.3, then 0.1; the next
// step would give -0.1, so it is set to 0 and the source stops.
bool SoundFading::FadeInfo::Update(float dt) {
    engine::AudioSource* source = audio.Get();
    if (!source) return true;
    const float v = source->volume() + slope * dt;
    if (slope < 0) {
        if (v < value) {
            source->SetVolume(value);
            if (v < 0) source->Stop();
            return true;
        }
    } else if (slope > 0) {
        if (v > value) {
            source->SetVolume(value);
            return true;
        }
    }
    source->SetVolume(v);
    return false;
}

bool SoundFading::IsValid(const engine::Ref<engine::AudioSource>& audio, float value, float speed) {
    engine::AudioSource* source = audio.Get();
    if (!source || !source->IsPlaying() || source->volume() == value) return false;
    // Tested last, so the jump to the target touches only a source that is playing.
    if (speed <= 0) {
        source->SetVolume(value);
        return false;
    }
    return true;
}

bool SoundFading::FadeIn(const engine::Ref<engine::AudioSource>& audio, float value, float speed) {
    // IsValid runs first because the volume is then read through a source that must exist.
    if (!IsValid(audio, value, speed) || value < audio->volume()) return false;
    Replace(audio, value, speed);
    return true;
}

bool SoundFading::FadeOut(const engine::Ref<engine::AudioSource>& audio, float value, float speed) {
    if (!IsValid(audio, value, speed) || value > audio->volume()) return false;
    Replace(audio, value, -speed);
    return true;
}

void SoundFading::Replace(const engine::Ref<engine::AudioSource>& audio, float value, float slope) {
    Remove(audio);
    FadeInfo info;
    info.audio = audio;
    info.value = value;
    info.slope = slope;
    fadeInfos.push_back(info);
}

bool SoundFading::Remove(const engine::Ref<engine::AudioSource>& audio) {
    auto it = std::find_if(fadeInfos.begin(), fadeInfos.end(),
                           [&](const FadeInfo& info) { return SameSource(info.audio, audio); });
    if (it == fadeInfos.end()) return false;
    fadeInfos.erase(it);
    return true;
}

void SoundFading::Clear() {
    fadeInfos.clear();
    clearInfos.clear();
}

void SoundFading::Update() {
    if (fadeInfos.empty()) return;
    const float dt = engine::Time::DeltaTime();
    // Finished fades are gathered first, since erasing from fadeInfos inside this loop would
    // invalidate its iterators.
    for (FadeInfo& info : fadeInfos)
        if (info.Update(dt)) clearInfos.push_back(info);
    for (const FadeInfo& done : clearInfos) Remove(done.audio);
    clearInfos.clear();
}
