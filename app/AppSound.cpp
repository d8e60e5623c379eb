#include "app/AppSound.h"

#include "app/AssetManager.h"
#include "app/GameSetting.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kSoundFolder = "Sound";
constexpr const char* kClipList = "Sound/Clips";

// "Sound/Clips": the headless audio clips.
struct ClipDescription {
    std::string path;
    float length = 0;
    JSON_FIELDS(ClipDescription, path, length)
};
struct ClipList {
    std::vector<ClipDescription> clips;
    JSON_FIELDS(ClipList, clips)
};

// The clip's name is its file name.
std::string ClipName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

float GroupVolume(bool play, float setting, SoundGroupType group) {
    if (!play) return 0;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

} // namespace

bool AppSound::Initialize(const engine::Ref<engine::Object>& parent) {
    uiBGMMgr.Initialize(parent);
    uiSoundMgr.Initialize(parent);
    ApplySound();
    return true;
}

void AppSound::Destroy() {
    uiSoundMgr.Destroy();
    uiBGMMgr.Destroy();
    lstSound.Clear();
}

const SoundData* AppSound::GetSound(SoundGroupType group, int playType) {
    if (const SoundData* row = SoundListTBL::GetSound(group, playType)) return row;
    return lstSound.GetSound(group, playType);
}

engine::Ref<engine::AudioClip> AppSound::LoadClip(const SoundData& row) {
    return AssetManager::Inst().ResourceLoad<engine::AudioClip>(kSoundFolder, row.filepath);
}

int AppSound::RegisterClips() {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(kClipList);
    if (!text) {
        engine::Log::Error("[SOUND] Sound/Clips is missing: no sound clip is registered");
        return 0;
    }
    ClipList list;
    try {
        engine::JsonFields::FromJson(text->Text(), list);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SOUND] Sound/Clips could not be read: ") + e.what());
        return 0;
    }
    int count = 0;
    for (const ClipDescription& clip : list.clips) {
        if (clip.path.empty() || !(clip.length > 0)) {
            engine::Log::Error("[SOUND] a sound clip needs a path and a positive length: '" + clip.path + "'");
            continue;
        }
        engine::Resources::Register(std::string(kSoundFolder) + "/" + clip.path,
                                    std::make_unique<engine::AudioClip>(ClipName(clip.path), clip.length));
        ++count;
    }
    return count;
}

void AppSound::PlayRandomBGM() {
    for (BGMSoundType tune : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3})
        if (uiBGMMgr.IsPlaying(tune)) return;
    uiBGMMgr.StopBGM();
    uiBGMMgr.PlayRandom();
}

void AppSound::StopBGMSound() { uiBGMMgr.StopBGM(); }

void AppSound::StopBGMSound(BGMSoundType type, float fadeTime) { uiBGMMgr.Stop(type, fadeTime); }

void AppSound::PlayBGMSound(BGMSoundType type, bool forcePlay, float fadeTime, float delayTime) {
    uiBGMMgr.Play(type, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound sound, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr.Play(sound, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound sound, float volume, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr.Play(sound, volume, forcePlay, fadeTime, delayTime);
}

void AppSound::StopUISound(UIEffectSound sound, float fadeTime) { uiSoundMgr.Stop(sound, fadeTime); }

void AppSound::ApplyBGMVolume(float volume) { uiBGMMgr.SetVolume(volume); }

void AppSound::ApplyBGMVolume() {
    ApplyBGMVolume(GroupVolume(GameSetting::IsBGM, GameSetting::fVolume_BGM, SoundGroupType::BGM));
}

void AppSound::ApplyUIVolume(float volume) { uiSoundMgr.SetVolume(volume); }

void AppSound::ApplyUIVolume() {
    ApplyUIVolume(GroupVolume(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, SoundGroupType::Effect));
}

void AppSound::ApplySound() {
    ApplyBGMVolume();
    ApplyUIVolume();
}
