/*
 * Checks how AppSound turns settings and table rows into playing music and UI sounds. The fixture
 * registers clips and small tables, Start() builds the two managers below an application object,
 * and the tests read the outcome from the managers' sound lists and from the audio log. Fades are
 * checked by running the engine for a chosen time and then reading a volume. Settings, tables and
 * AppSound are static and outlive a test, so the fixture puts them back afterwards.
 */
#include "app/AppSound.h"
#include "app/GameSetting.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "testing/TableFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Tunes and UI sounds of a small sound list; the clips live at "Sound/Test/<name>".
const char* const kGroups = "1,100\n2,80\n3,90\n4,100\n";
// The third column is the play type, the fourth the clip path without its leading "Sound/", and
// the fifth the sound's own volume in percent. Each row ends in a newline so that rows can be
// joined in any mix.
const char* const kTune1 = "1,1,1,Test/Tune1,100,1\n";
const char* const kTune2 = "2,1,2,Test/Tune2,50,1\n";
const char* const kTune3 = "3,1,3,Test/Tune3,100,1\n";
// Both belong to group 2, which stands at 80 percent in kGroups, so a UI sound is scaled by the
// setting, then by 0.8, then by its own row.
const char* const kUISounds = "103,2,103,Test/Ok,50,0\n104,2,104,Test/Cancel,100,0\n";

class AppSoundTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Taken before a test can change a setting. The values must follow the field order of
        // Saved, since they are assigned by position.
        saved_ = {GameSetting::IsBGM, GameSetting::IsEFFECT, GameSetting::fVolume_BGM, GameSetting::fVolume_EFFECT};
        for (const char* name : {"Tune1", "Tune2", "Tune3", "Ok", "Cancel"})
            engine::Resources::Register(std::string("Sound/Test/") + name, std::make_unique<engine::AudioClip>(name, 30.0f));
        PutTable("SoundGroup", kGroups);
        // The tables must be loaded before Start(), because AppSound builds its sounds from their
        // rows.
        UseSounds(std::string(kTune1) + kTune2 + kTune3 + kUISounds);
        ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
        app = engine::Object::Create("[App]");
        // Keeps the parent of the sound roots alive if a test loads another scene.
        engine::Object::KeepAcrossLoads(app);
    }
    void TearDown() override {
        // The sounds go first, while the tables they were built from are still loaded.
        AppSound::Destroy();
        SoundGroupTBL::Inst().Destroy();
        SoundListTBL::Inst().Destroy();
        GameSetting::IsBGM = saved_.playBGM;
        GameSetting::IsEFFECT = saved_.playEffect;
        GameSetting::fVolume_BGM = saved_.volumeBGM;
        GameSetting::fVolume_EFFECT = saved_.volumeEffect;
        TableFixture::TearDown();
    }

    // Swaps the whole sound list. The old rows are dropped before the new text is read, so a sound
    // left out of the new rows is really absent. A failed ASSERT returns from this helper and not
    // from the calling test.
    static void UseSounds(const std::string& rows) {
        SoundListTBL::Inst().Destroy();
        PutTable("SoundList", rows);
        ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    }
    void Start() { ASSERT_TRUE(AppSound::Initialize(app)); }

    static UIBGMManager& music() { return AppSound::uiBGMMgr; }
    static UISoundManager& ui() { return AppSound::uiSoundMgr; }
    static bool Plays(BGMSoundType tune) { return music().IsPlaying(tune); }
    // Reads the volume of the audio source itself, after fades and percentages. The tune must be
    // registered, since the result of Find is dereferenced directly.
    static float TuneVolume(BGMSoundType tune) { return music().sounds->Find(tune)->audio->volume(); }
    // The tunes playing, in key order.
    static std::vector<BGMSoundType> Playing() {
        std::vector<BGMSoundType> tunes;
        for (BGMSoundType tune : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3})
            if (Plays(tune)) tunes.push_back(tune);
        return tunes;
    }
    // Counts the starts of a clip in the audio log, so a restart shows up even though IsPlaying
    // stays true throughout.
    static int PlaysOf(const std::string& clip) {
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioLog::EventsOf(engine::AudioEventKind::Play))
            if (e.clip == clip) ++count;
        return count;
    }

    struct Saved {
        bool playBGM, playEffect;
        float volumeBGM, volumeEffect;
    } saved_{};
    engine::Ref<engine::Object> app;
};

TEST_F(AppSoundTest, VolumesComeFromTheSettingsAndTheGroupPercentages) {
    struct Case {
        bool playBGM;
        float volumeBGM;
        bool playEffect;
        float volumeEffect;
        float music;
        float ui;
    };
    // Music is in a group of 100 percent and follows its setting unchanged. UI sounds are in the
    // 80 percent group: 0.5 gives 0.4 and 1.0 gives 0.8. In the last row both switches are off,
    // which yields 0 although the volumes are still 1.
    const Case cases[] = {
        {true, 1.0f, true, 0.5f, 1.0f, 0.4f},
        {true, 0.5f, true, 1.0f, 0.5f, 0.8f},
        {false, 1.0f, false, 1.0f, 0.0f, 0.0f},
    };
    Start();
    for (const Case& c : cases) {
        GameSetting::IsBGM = c.playBGM;
        GameSetting::fVolume_BGM = c.volumeBGM;
        GameSetting::IsEFFECT = c.playEffect;
        GameSetting::fVolume_EFFECT = c.volumeEffect;
        AppSound::ApplySound();
        EXPECT_FLOAT_EQ(music().volume, c.music);
        EXPECT_FLOAT_EQ(ui().volume, c.ui);
    }
}

TEST_F(AppSoundTest, AFiftyPercentUISoundPlaysAtFortyPercentOfItsHalf) {
    GameSetting::fVolume_EFFECT = 0.5f;
    Start();
    // 0.5 from the setting times 80 percent for the group.
    EXPECT_FLOAT_EQ(ui().volume, 0.4f);
    AppSound::PlayUISound(UIEffectSound::Ok);
    // The row of Ok says 50 percent, so 0.4 becomes 0.2.
    EXPECT_FLOAT_EQ(ui().sounds->Find(UIEffectSound::Ok)->audio->volume(), 0.2f);
    // A volume passed by the caller replaces the computed one: the source gets 0.5 and not 0.5
    // times 0.4.
    AppSound::PlayUISound(UIEffectSound::Cancel, 0.5f, true, 0, 0);  // a volume of its own
    EXPECT_FLOAT_EQ(ui().sounds->Find(UIEffectSound::Cancel)->audio->volume(), 0.5f);
}

TEST_F(AppSoundTest, TwoQuickOkPressesRestartTheSound) {
    Start();
    AppSound::PlayUISound(UIEffectSound::Ok);
    // One frame passes, far less than the 30 seconds of the clip, so the second press arrives
    // while the first sound is still playing.
    engine::Engine::Frame();
    AppSound::PlayUISound(UIEffectSound::Ok);
    EXPECT_EQ(PlaysOf("Ok"), 2);
    // A fade time of 0 stops the sound within the call, with no frame needed.
    AppSound::StopUISound(UIEffectSound::Ok, 0);
    EXPECT_FALSE(ui().IsPlaying(UIEffectSound::Ok));
}

TEST_F(AppSoundTest, TheFirstTuneIsMainTwoOrMainThree) {
    std::set<BGMSoundType> first;
    // Sixteen seeds give the random choice enough tries to show both results. The set comparison
    // fails if Main_1 ever comes first, and also if one of the other two never does.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(seed);
        Start();
        AppSound::PlayRandomBGM();
        ASSERT_EQ(Playing().size(), 1u);
        first.insert(Playing()[0]);
        // Without this the tune would still be playing in the next round, and PlayRandomBGM would
        // keep it instead of choosing a first one.
        AppSound::Destroy();
    }
    EXPECT_EQ(first, (std::set<BGMSoundType>{BGMSoundType::Main_2, BGMSoundType::Main_3}));
}

TEST_F(AppSoundTest, TheMenuKeepsItsTuneAndMovesOnAfterAStop) {
    Start();
    // Sets the place in the rotation by hand, so the next tune is fixed as Main_3 and does not
    // depend on the random generator.
    music().eCurPlayType = BGMSoundType::Main_2;
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_3}));
    EXPECT_FLOAT_EQ(TuneVolume(BGMSoundType::Main_3), 0);  // fades in over 0.5 s
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(TuneVolume(BGMSoundType::Main_3), 1.0f);

    // Emptied so that the check below sees just the second call, which must not start, stop or
    // restart anything while a tune is playing.
    engine::AudioLog::Clear();
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_3}));
    EXPECT_TRUE(engine::AudioLog::Events().empty());

    AppSound::StopBGMSound();  // the change to the match scene
    EXPECT_TRUE(Playing().empty());
    AppSound::PlayRandomBGM();
    // The rotation wraps around: after Main_3 comes Main_1, and after the next stop Main_2.
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_1}));
    engine::Engine::RunFor(0.6);
    AppSound::StopBGMSound();
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_2}));
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(TuneVolume(BGMSoundType::Main_2), 0.5f);  // its row says 50
}

TEST_F(AppSoundTest, WithTheMusicOffTunesPlaySilentlyAndTheRotationGoesOn) {
    GameSetting::IsBGM = false;
    Start();
    music().eCurPlayType = BGMSoundType::Main_3;
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_1}));
    // Twice the fade-in time, so a volume of 0 here comes from the switch and not from an
    // unfinished fade.
    engine::Engine::RunFor(1.0);
    EXPECT_FLOAT_EQ(TuneVolume(BGMSoundType::Main_1), 0);
    AppSound::StopBGMSound();
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Playing(), (std::vector<BGMSoundType>{BGMSoundType::Main_2}));

    // Switching the music on makes the playing tune heard.
    GameSetting::IsBGM = true;
    // The new volume reaches the playing source in this call; no frame is run before the check.
    AppSound::ApplyBGMVolume();
    EXPECT_FLOAT_EQ(TuneVolume(BGMSoundType::Main_2), 0.5f);
}

TEST_F(AppSoundTest, PlayRandomStopsTheOldTuneWithAFadeOut) {
    Start();
    music().eCurPlayType = BGMSoundType::Main_1;
    // Starts without a fade, so the tune stands at full volume when the fade-out begins.
    AppSound::PlayBGMSound(BGMSoundType::Main_1, false, 0, 0);
    // Called on the manager directly: AppSound::PlayRandomBGM would leave the playing tune alone,
    // while this moves on and lets both tunes overlap during the fade.
    music().PlayRandom();
    EXPECT_EQ(music().eCurPlayType, BGMSoundType::Main_2);
    EXPECT_TRUE(Plays(BGMSoundType::Main_2));
    // After 1.9 s the old tune is at 1 - 0.95 = 0.05 and still counts as playing. At 2.1 s it has
    // passed 0 and is stopped.
    engine::Engine::RunFor(1.9);
    EXPECT_TRUE(Plays(BGMSoundType::Main_1));  // falling 0.5 per second from 1
    engine::Engine::RunFor(0.2);
    EXPECT_FALSE(Plays(BGMSoundType::Main_1));
    EXPECT_TRUE(Plays(BGMSoundType::Main_2));
    AppSound::StopBGMSound(BGMSoundType::Main_2, 0);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AppSoundTest, TunesWithoutARowAreSkipped) {
    struct Case {
        std::string rows;
        BGMSoundType from;
        BGMSoundType next;
        bool plays;
    };
    // Starting after the current tune, the search tries three candidates and takes the first that
    // has a row. From Main_1 with rows 1 and 3 it passes over Main_2 and lands on Main_3. If none
    // has a row, eCurPlayType ends on the third candidate, which is the starting tune, and nothing
    // plays.
    const Case cases[] = {
        {std::string(kTune1) + kTune3, BGMSoundType::Main_1, BGMSoundType::Main_3, true},
        {kTune1, BGMSoundType::Main_2, BGMSoundType::Main_1, true},
        {kTune1, BGMSoundType::Main_1, BGMSoundType::Main_1, true},  // three candidates: back to itself
        {"", BGMSoundType::Main_3, BGMSoundType::Main_3, false},     // the third candidate is kept
        {"", BGMSoundType::Main_1, BGMSoundType::Main_1, false},
    };
    for (const Case& c : cases) {
        UseSounds(c.rows + kUISounds);
        Start();
        music().eCurPlayType = c.from;
        AppSound::PlayRandomBGM();
        EXPECT_EQ(music().eCurPlayType, c.next) << c.rows;
        EXPECT_EQ(Plays(c.next), c.plays) << c.rows;
        AppSound::Destroy();
    }
}

TEST_F(AppSoundTest, ASoundWithoutItsClipIsNotRegistered) {
    // The row itself is valid, but no clip is registered under its path, so the sound is left out
    // when the managers are built.
    UseSounds(std::string(kTune1) + "103,2,103,Test/NoSuchClip,50,0\n");
    Start();
    EXPECT_TRUE(music().sounds->Contains(BGMSoundType::Main_1));
    EXPECT_FALSE(ui().sounds->Contains(UIEffectSound::Ok));
    EXPECT_FALSE(ui().sounds->Contains(UIEffectSound::Cancel));  // no row
    // Playing an unregistered sound is a call without effect.
    AppSound::PlayUISound(UIEffectSound::Ok);
    EXPECT_FALSE(ui().IsPlaying(UIEffectSound::Ok));
}

TEST_F(AppSoundTest, GetSoundFallsBackToTheApplicationList) {
    // Works without Start(), since the lookup reads the loaded table and needs no audio sources.
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::Effect, 103)->filepath, "Test/Ok");
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::Effect, 105), nullptr);
    SoundData extra;
    extra.groupType = SoundGroupType::Effect;
    extra.playType = 105;
    extra.filepath = "Test/Extra";
    // The list is keyed by soundKey(), so group and play type must be set before the entry is
    // added.
    AppSound::lstSound.dicData.emplace(extra.soundKey(), extra);
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::Effect, 105)->filepath, "Test/Extra");
    AppSound::Destroy();  // empties the list
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::Effect, 105), nullptr);
}

TEST_F(AppSoundTest, DestroyTakesTheRootsAndInitializeBuildsThemAgain) {
    Start();
    ASSERT_TRUE(music().goUIBGMRoot);
    EXPECT_EQ(music().goUIBGMRoot->Parent(), app);
    EXPECT_EQ(ui().goUISoundRoot->Parent(), app);
    // One child per registered sound: three tunes and two UI sounds.
    EXPECT_EQ(music().goUIBGMRoot->ChildCount(), 3);
    EXPECT_EQ(ui().goUISoundRoot->ChildCount(), 2);
    AppSound::PlayRandomBGM();

    AppSound::Destroy();
    EXPECT_TRUE(Playing().empty());
    // The roots leave their parent by the end of a frame, so the child count is read after one has
    // run.
    engine::Engine::Frame();
    EXPECT_EQ(app->ChildCount(), 0);
    engine::AudioLog::Clear();
    // Between Destroy and the next Initialize, play requests are accepted and do nothing.
    AppSound::PlayRandomBGM();
    AppSound::PlayUISound(UIEffectSound::Ok);
    EXPECT_TRUE(engine::AudioLog::Events().empty());

    Start();
    // Two roots again, one for music and one for UI sounds, with none left over from the first
    // round.
    EXPECT_EQ(app->ChildCount(), 2);
    AppSound::PlayUISound(UIEffectSound::Ok);
    EXPECT_TRUE(ui().IsPlaying(UIEffectSound::Ok));
}

TEST_F(AppSoundTest, TheShippedClipsAreWaveFilesOfTheirOwnLength) {
    engine::Log::Clear();
    // 0.25 s of 16 kHz mono 16-bit samples.
    SoundData ok;
    ok.filepath = "UI/UI_Ok";
    engine::Ref<engine::AudioClip> clip = AppSound::LoadClip(ok);
    ASSERT_TRUE(clip);
    // The clip is named after the last piece of its path.
    EXPECT_EQ(clip->Name(), "UI_Ok");
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    SoundData missing;
    missing.filepath = "UI/UI_Nothing";
    // A missing clip gives an empty reference, and the check below makes sure that no message
    // about an audio clip is logged for it.
    EXPECT_FALSE(AppSound::LoadClip(missing));
    EXPECT_FALSE(LogContains("audio clip"));
}

} // namespace
