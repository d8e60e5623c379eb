#pragma once
// The ears of the scene. The global volume and pause apply to every source. Without an
// enabled listener sources still play, unheard, and one warning says so.
#include "engine/core/Object.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener> {
public:
    // Clamped to 0..1; not a number is refused with an error line.
    static void SetVolume(float volume);
    static float Volume();
    // While paused no source advances.
    static void SetPause(bool paused);
    static bool Paused();

    // An enabled listener active in the hierarchy exists in the loaded scenes.
    static bool AnyEnabled();
    // Called when a source starts: writes the missing-listener warning once per engine run.
    // True when a listener hears.
    static bool CheckHeard();

    void OnEnable() override;
    void OnDisable() override;

    // Engine start.
    static void Reset();
};

} // namespace engine
