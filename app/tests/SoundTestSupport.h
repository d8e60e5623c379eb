#pragma once
// The menu music and the UI sounds on a small sound set, for tests of the code that calls them:
// three tunes and the Ok, Cancel and MenuSelect sounds, whose clips are named "Tune1" to "Tune3",
// "Ok", "Cancel" and "MenuSelect".
#include "app/AppSound.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"

#include <memory>
#include <string>

namespace sound_test {

// The tables, the clips and AppSound under the parent.
inline void StartAppSound(const engine::Ref<engine::Object>& parent) {
    const auto put = [](const std::string& path, const std::string& text) {
        engine::Resources::Register(path, std::make_unique<engine::TextAsset>(path, text));
    };
    put("TBL/SoundGroup", "1,100\n2,100\n3,100\n4,100\n");
    put("TBL/SoundList", "1,1,1,Test/Tune1,100,1\n2,1,2,Test/Tune2,100,1\n3,1,3,Test/Tune3,100,1\n"
                         "102,2,102,Test/MenuSelect,100,0\n103,2,103,Test/Ok,100,0\n104,2,104,Test/Cancel,100,0\n");
    for (const char* name : {"Tune1", "Tune2", "Tune3", "MenuSelect", "Ok", "Cancel"})
        engine::Resources::Register(std::string("Sound/Test/") + name, std::make_unique<engine::AudioClip>(name, 20.0f));
    SoundGroupTBL::Inst().Initialize();
    SoundListTBL::Inst().Initialize();
    AppSound::Initialize(parent);
}

inline void StopAppSound() {
    AppSound::Destroy();
    SoundGroupTBL::Inst().Destroy();
    SoundListTBL::Inst().Destroy();
}

inline bool MenuMusicPlays() {
    for (BGMSoundType tune : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3})
        if (AppSound::uiBGMMgr.IsPlaying(tune)) return true;
    return false;
}

// Starts of UI sounds so far.
inline int UISoundPlays() {
    int count = 0;
    for (const engine::AudioEvent& e : engine::AudioLog::EventsOf(engine::AudioEventKind::Play))
        if (e.sourcePath.find("UISound") != std::string::npos) ++count;
    return count;
}

// The clip of the last sound started; empty when none.
inline std::string LastPlayed() {
    const auto plays = engine::AudioLog::EventsOf(engine::AudioEventKind::Play);
    return plays.empty() ? std::string() : plays.back().clip;
}

} // namespace sound_test
