#pragma once
// The headless audio record: every playback event of every source, and the set of sounds
// that would be heard right now.
#include "engine/core/Enum.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

ENGINE_ENUM(AudioEventKind, (Play, 0), (DelayedPlay, 1), (Pause, 2), (UnPause, 3), (Stop, 4), (VolumeChange, 5),
            (End, 6))

struct AudioEvent {
    int frame;
    double realTime;
    std::string sourcePath;
    std::string clip;
    float volume;
    bool loop;
    AudioEventKind kind;
    // False when no enabled listener was there to hear it (or the source is muted).
    bool audible;
};

struct AudibleSound {
    std::string sourcePath;
    std::string clip;
    float volume;
};

class AudioLog {
public:
    // The texts are kept once each; the events are written out when they are read.
    static void Record(int frame, double realTime, std::string_view sourcePath, std::string_view clip, float volume,
                       bool loop, AudioEventKind kind, bool audible);
    static const std::vector<AudioEvent>& Events();
    // Events of one kind, in order.
    static std::vector<AudioEvent> EventsOf(AudioEventKind kind);
    static void Clear();
    // Sources playing past their delay, not paused or muted, with volume above 0, while an
    // enabled listener hears with volume above 0 and not paused; in the order they started.
    static std::vector<AudibleSound> AudibleNow();
};

} // namespace engine
