/*
 * Stores playback events compactly and expands them on demand. Record turns the path and clip name
 * into indices into a shared text list; Events later converts the entries not yet converted.
 * AudibleNow does not use the record: it looks at the live sources and the listener state.
 */
#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

// An event with its texts as indices into the text list.
struct Entry {
    int frame;
    double realTime;
    uint32_t sourcePath;
    uint32_t clip;
    float volume;
    bool loop;
    AudioEventKind kind;
    bool audible;
};

// The transparent hash and equality let find take a string_view, so looking up a known text builds
// no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Book {
    // Room for a long session before the list grows.
    Book() { entries.reserve(4096); }
    std::vector<Entry> entries;
    std::vector<std::string> texts;
    std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> textIndex;
    // The entries written out as events so far.
    std::vector<AudioEvent> events;

    // Gives equal texts the same index: "a", "b", "a" yield 0, 1, 0. An index is a position in
    // texts, so that list may grow but must not be reordered.
    uint32_t Text(std::string_view text) {
        if (auto found = textIndex.find(text); found != textIndex.end()) return found->second;
        const auto index = static_cast<uint32_t>(texts.size());
        texts.emplace_back(text);
        textIndex.emplace(texts.back(), index);
        return index;
    }
};

Book& Store() {
    static Book record;
    return record;
}

} // namespace

void AudioLog::Record(int frame, double realTime, std::string_view sourcePath, std::string_view clip, float volume,
                      bool loop, AudioEventKind kind, bool audible) {
    auto& store = Store();
    store.entries.push_back({frame, realTime, store.Text(sourcePath), store.Text(clip), volume, loop, kind, audible});
}

const std::vector<AudioEvent>& AudioLog::Events() {
    auto& store = Store();
    // Resumes where the last call stopped: with 7 events written out and 10 entries, it converts
    // entries 7 to 9. Both lists must keep the same order.
    for (size_t i = store.events.size(); i < store.entries.size(); ++i) {
        const Entry& e = store.entries[i];
        store.events.push_back({e.frame, e.realTime, store.texts[e.sourcePath], store.texts[e.clip], e.volume, e.loop,
                                e.kind, e.audible});
    }
    return store.events;
}

std::vector<AudioEvent> AudioLog::EventsOf(AudioEventKind kind) {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : Events())
        if (e.kind == kind) found.push_back(e);
    return found;
}

// Both lists go together, because Events takes the size of one as its start in the other. The
// texts stay and their indices are reused.
void AudioLog::Clear() {
    Store().entries.clear();
    Store().events.clear();
}

std::vector<AudibleSound> AudioLog::AudibleNow() {
    std::vector<AudibleSound> sounds;
    if (!AudioListener::AnyEnabled() || AudioListener::Paused() || AudioListener::Volume() <= 0.0f) return sounds;
    for (const Ref<AudioSource>& ref : AudioSource::Active()) {
        AudioSource* source = ref.Get();
        // A reference can be null here until AdvanceAll sweeps the list.
        if (!source || !source->IsSounding() || source->mute || source->volume() <= 0.0f) continue;
        sounds.push_back({ObjectPath(source->Owner()), source->clip ? source->clip->Name() : std::string(),
                          source->volume()});
    }
    return sounds;
}

} // namespace engine
