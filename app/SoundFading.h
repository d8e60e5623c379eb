#pragma once
// SoundFading: linear volume fades of audio sources, on scaled frame time (a fade stands still
// while the time scale is 0). At most one fade per source; a fade-out to 0 stops its source in
// the frame in which the volume would pass below 0. Lives on a sound manager's root object.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

#include <vector>

class SoundFading : public engine::Cloneable<SoundFading> {
public:
    class FadeInfo {
    public:
        // Moves the volume by slope x dt; true when the target is passed (the volume is then set
        // to the target) or the source is gone.
        bool Update(float dt);

        engine::Ref<engine::AudioSource> audio;
        // Target volume.
        float value = 0;
        // Volume change per second: positive for a fade-in, negative for a fade-out.
        float slope = 0;
    };

    // Rises to the target at `speed` volume units per second, replacing the source's running fade.
    // False when the fade is not valid or the target is below the current volume. A speed of 0 or
    // below sets the target at once (when the rest is valid) and gives false.
    bool FadeIn(const engine::Ref<engine::AudioSource>& audio, float value, float speed);
    // Falls to the target at `speed` per second; false when not valid or the target is above the
    // current volume.
    bool FadeOut(const engine::Ref<engine::AudioSource>& audio, float value, float speed);
    // Drops the source's fade; true when there was one.
    bool Remove(const engine::Ref<engine::AudioSource>& audio);
    void Clear();

    void Update() override;

    std::vector<FadeInfo> fadeInfos;
    std::vector<FadeInfo> clearInfos;

private:
    // A source that exists, plays and is not at the target, with a positive speed. With a speed
    // of 0 or below the volume goes to the target at once.
    static bool IsValid(const engine::Ref<engine::AudioSource>& audio, float value, float speed);
    void Replace(const engine::Ref<engine::AudioSource>& audio, float value, float slope);
};
