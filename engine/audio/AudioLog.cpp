#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<AudioEvent>& Store() {
    static std::vector<AudioEvent> events;
    return events;
}

} // namespace

void AudioLog::Record(AudioEvent event) { Store().push_back(std::move(event)); }

const std::vector<AudioEvent>& AudioLog::Events() { return Store(); }

std::vector<AudioEvent> AudioLog::EventsOf(AudioEventKind kind) {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : Store())
        if (e.kind == kind) found.push_back(e);
    return found;
}

void AudioLog::Clear() { Store().clear(); }

std::vector<AudibleSound> AudioLog::AudibleNow() {
    std::vector<AudibleSound> sounds;
    if (!AudioListener::AnyEnabled() || AudioListener::Paused() || AudioListener::Volume() <= 0.0f) return sounds;
    for (const Ref<AudioSource>& ref : AudioSource::Active()) {
        AudioSource* source = ref.Get();
        if (!source || !source->IsSounding() || source->mute || source->volume() <= 0.0f) continue;
        sounds.push_back({ObjectPath(source->Owner()), source->clip ? source->clip->Name() : std::string(),
                          source->volume()});
    }
    return sounds;
}

} // namespace engine
