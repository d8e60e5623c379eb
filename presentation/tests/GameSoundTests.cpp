// The match's sound on the shipped sound tables and clips: the three players under "[SOUND]",
// the volume of each group, the play gates, pause and resume, and teardown.
#include "app/GameSetting.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "presentation/GameSound.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Match::GameSound;

// Runs the match's sound on real tables and checks what the audio sources do. A test sets the
// volume settings, calls Initialize to build the players, plays through GameSound, and then looks
// at the AudioSource behind a sound type or at the audio log. The settings and the tables are
// shared by the whole process, so the fixture saves or loads them before each test and puts them
// back afterwards. Initialize is left to the tests, because it works from the settings in force at
// that moment.
class GameSoundTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Saved before the first assertion that can stop SetUp, because gtest still runs TearDown
        // after such a failure and would otherwise restore zeros. The order must match the fields
        // of Saved.
        saved_ = {GameSetting::IsEFFECT,          GameSetting::IsCHEERSONG,      GameSetting::IsCOMMENTARY,
                  GameSetting::fVolume_EFFECT,    GameSetting::fVolume_CHEERSONG, GameSetting::fVolume_COMMENTARY};
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize());
        // Drops the lines logged while loading the tables, so tests that expect no message look at
        // their own output only.
        engine::Log::Clear();
    }
    void TearDown() override {
        // The players go first, while the tables they were built from are still loaded.
        sound.Destroy();
        for (ITable* table : Tables()) table->Destroy();
        GameSetting::IsEFFECT = saved_.playEffect;
        GameSetting::IsCHEERSONG = saved_.playCheer;
        GameSetting::IsCOMMENTARY = saved_.playCommentary;
        GameSetting::fVolume_EFFECT = saved_.effect;
        GameSetting::fVolume_CHEERSONG = saved_.cheer;
        GameSetting::fVolume_COMMENTARY = saved_.commentary;
        TableFixture::TearDown();
    }
    static std::vector<ITable*> Tables() {
        return {&SoundGroupTBL::Inst(), &SoundListTBL::Inst(), &CommentatorTBL::Inst(), &CommentatorListTBL::Inst()};
    }
    // Gives all three groups the same switch and volume. A test that needs one group to differ
    // changes that setting afterwards.
    static void Settings(bool play, float volume) {
        GameSetting::IsEFFECT = GameSetting::IsCHEERSONG = GameSetting::IsCOMMENTARY = play;
        GameSetting::fVolume_EFFECT = GameSetting::fVolume_CHEERSONG = GameSetting::fVolume_COMMENTARY = volume;
    }

    // Returns null for a type without an entry. The pointer is not owning, so fetch it again after
    // Initialize or Destroy instead of keeping it.
    engine::AudioSource* Effect(EffectSoundType type) {
        auto* info = sound.sndEffect()->soundMgr.sounds->Find(type);
        return info ? info->audio.Get() : nullptr;
    }
    // Unlike Effect, this does not check the lookup, so the type must have an entry and the
    // players must exist.
    engine::AudioSource* Cheer(CheerSoundType type) { return sound.sndCheer()->soundMgr.sounds->Find(type)->audio.Get(); }
    // The commentary player has a single source, stored under Max, and each spoken line goes
    // through it.
    engine::AudioSource* Line() {
        return sound.sndCommentary()->soundMgr.sounds->Find(CommentarySoundType::Max)->audio.Get();
    }
    // Counts the starts recorded in the audio log so far, so a test compares it with an earlier
    // count.
    static int Plays() { return static_cast<int>(engine::AudioLog::EventsOf(engine::AudioEventKind::Play).size()); }

    struct Saved {
        bool playEffect, playCheer, playCommentary;
        float effect, cheer, commentary;
    } saved_{};
    GameSound sound;
};

TEST_F(GameSoundTest, InitializeBuildsThePlayersUnderTheSoundRootWithEveryShippedClip) {
    Settings(true, 1.0f);
    sound.Initialize();
    engine::Ref<engine::Object> root = engine::Object::Find("[SOUND]");
    ASSERT_TRUE(root);
    for (const char* child : {"Effect", "Cheer", "Commentary"}) EXPECT_TRUE(root->FindChild(child)) << child;
    EXPECT_EQ(sound.sndEffect()->soundMgr.sounds->Size(), 47u);
    EXPECT_EQ(sound.sndCheer()->soundMgr.sounds->Size(), 7u);
    // One entry only, as commentary clips are loaded by path when they are first spoken.
    EXPECT_EQ(sound.sndCommentary()->soundMgr.sounds->Size(), 1u);
    // Seven cheer entries but six clips: Max is an entry too, and its source gets its clip when a
    // cheer is played by path.
    EXPECT_EQ(sound.sndCheer()->dicClip.size(), 6u);
    // Each clip is its file: an umpire's call is as long as it was spoken, a bat crack 0.5 s.
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::Hit1)->clip->Length(), 0.5f);
    EXPECT_GT(Effect(EffectSoundType::CallStrike)->clip->Length(), 0.2f);
    EXPECT_TRUE(Effect(EffectSoundType::CrowdIdle)->loop);
    // A clip that could not be found would have logged a line with one of these texts.
    EXPECT_FALSE(LogContains("[SOUND]"));
    EXPECT_FALSE(LogContains("audio clip"));
}

TEST_F(GameSoundTest, EachGroupPlaysAtItsSettingTimesItsGroupPercent) {
    // The shipped group percents: effect 80, cheer 90, commentary 100.
    struct Case {
        bool play;
        float volume;
        float effect, cheer, commentary;
    };
    const Case cases[] = {
        {true, 1.0f, 0.8f, 0.9f, 1.0f},
        {true, 0.5f, 0.4f, 0.45f, 0.5f},
        {false, 0.5f, 0.0f, 0.0f, 0.0f},
        {true, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Settings(c.play, c.volume);
        // Called again without Destroy in between; the group volumes must still follow the new
        // settings.
        sound.Initialize();
        EXPECT_FLOAT_EQ(sound.sndEffect()->soundMgr.volume, c.effect);
        EXPECT_FLOAT_EQ(sound.sndCheer()->soundMgr.volume, c.cheer);
        EXPECT_FLOAT_EQ(sound.sndCommentary()->soundMgr.volume, c.commentary);
    }
    // A sound's own percent multiplies in: CatcherCatch is 90 %.
    Settings(true, 0.5f);
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CatcherCatch);
    // Setting, group percent and own percent multiply: 0.5 * 0.8 * 0.9 = 0.36.
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CatcherCatch)->volume(), 0.4f * 0.9f);
    // A new setting reaches the playing sound only when the group volume is applied again.
    GameSetting::fVolume_EFFECT = 1.0f;
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CatcherCatch)->volume(), 0.4f * 0.9f);
    // Applies the group volume again, which also updates the source already playing: 1.0 * 0.8 *
    // 0.9 = 0.72.
    sound.SetEffectVolume();
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CatcherCatch)->volume(), 0.8f * 0.9f);
}

TEST_F(GameSoundTest, EffectsAndCheersAreGatedByTheirVolumeSettingTheCommentaryIsNot) {
    struct Case {
        bool play;
        float volume;
        bool started;
        float heard;  // the effect's volume when it started
    };
    // The gate looks at the volume number and not at the on/off switch. Volume 0 keeps the sound
    // from starting, while a group switched off at volume 0.5 does start, but at volume 0.
    const Case cases[] = {
        {true, 0.0f, false, 0.0f},
        {false, 0.5f, true, 0.0f},
        {true, 0.5f, true, 0.4f},
    };
    for (const Case& c : cases) {
        Settings(c.play, c.volume);
        sound.Initialize();
        sound.PlaySound(EffectSoundType::CallStrike);
        sound.PlayCheer(CheerSoundType::Hit_Home);
        EXPECT_EQ(Effect(EffectSoundType::CallStrike)->IsPlaying(), c.started) << c.play << c.volume;
        EXPECT_EQ(Cheer(CheerSoundType::Hit_Home)->IsPlaying(), c.started) << c.play << c.volume;
        // A source that never started has no meaningful volume to compare.
        if (c.started) {
            EXPECT_FLOAT_EQ(Effect(EffectSoundType::CallStrike)->volume(), c.heard);
        }
        // Starts in all three cases, even at volume 0.
        sound.PlayCommentary(CommentarySituation::Closing);
        EXPECT_TRUE(sound.isPlayingCommentary()) << c.play << c.volume;
    }
}

TEST_F(GameSoundTest, AnEffectRestartsAndOneCheerSoundsAtATime) {
    Settings(true, 1.0f);
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CrowdIdle);
    // Lets the loop run past 0.4 s, so that a restart shows as a jump back to 0.
    engine::Engine::RunFrames(30);
    EXPECT_GT(Effect(EffectSoundType::CrowdIdle)->time(), 0.4f);
    sound.PlaySound(EffectSoundType::CrowdIdle);
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CrowdIdle)->time(), 0.0f);

    sound.PlayCheer(CheerSoundType::Hit_Home);
    // Starting a second typed cheer stops the first, although each has its own source.
    sound.PlayCheer(CheerSoundType::Homerun_Away);
    EXPECT_FALSE(Cheer(CheerSoundType::Hit_Home)->IsPlaying());
    EXPECT_TRUE(Cheer(CheerSoundType::Homerun_Away)->IsPlaying());
    EXPECT_FALSE(sound.isPlayingCheer());  // typed cheers are not the by-path slot
    // A cheer by path also stops the typed one. It plays through the Max source, which is the one
    // isPlayingCheer reports on, and its clip is named after the last part of the path.
    sound.PlayCheer("Cheer/Hit_Away");
    EXPECT_FALSE(Cheer(CheerSoundType::Homerun_Away)->IsPlaying());
    EXPECT_TRUE(sound.isPlayingCheer());
    EXPECT_EQ(Cheer(CheerSoundType::Max)->clip->Name(), "Hit_Away");
    sound.StopCheer(0);
    EXPECT_FALSE(sound.isPlayingCheer());
}

TEST_F(GameSoundTest, StoppingWithoutAFadeIsAtOnceAndWithOneFallsToSilence) {
    Settings(true, 1.0f);
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CrowdIdle);
    sound.StopSound(EffectSoundType::CrowdIdle, 0);
    EXPECT_FALSE(Effect(EffectSoundType::CrowdIdle)->IsPlaying());

    sound.PlaySound(EffectSoundType::CrowdIdle);
    sound.StopSound(EffectSoundType::CrowdIdle, 2.0f);
    // CrowdIdle plays at 0.8 * 0.5 = 0.4, so a value strictly between 0 and 0.4 means the fade has
    // begun and is not over.
    engine::Engine::RunFrames(6);
    const float midway = Effect(EffectSoundType::CrowdIdle)->volume();
    EXPECT_LT(midway, 0.4f);
    EXPECT_GT(midway, 0.0f);
    // At the end of the fade the source is stopped, not left running at volume 0.
    engine::Engine::RunFrames(60);
    EXPECT_FALSE(Effect(EffectSoundType::CrowdIdle)->IsPlaying());
}

TEST_F(GameSoundTest, PauseHoldsEverySoundAndResumeReadsTheSettingsAgain) {
    Settings(true, 1.0f);
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CrowdIdle);
    sound.PlayCheer(CheerSoundType::Hit_Home);
    sound.PlayCommentary(CommentarySituation::Closing);
    sound.Pause();
    EXPECT_FALSE(Effect(EffectSoundType::CrowdIdle)->IsPlaying());
    EXPECT_FALSE(Cheer(CheerSoundType::Hit_Home)->IsPlaying());
    EXPECT_FALSE(sound.isPlayingCommentary());
    // The playing position must stand still over the next ten frames, so resuming carries on from
    // here and does not start again.
    const float at = Effect(EffectSoundType::CrowdIdle)->time();
    engine::Engine::RunFrames(10);
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CrowdIdle)->time(), at);
    // Changed during the pause. UnPause has to apply it: 0.5 * 0.8 gives 0.4 for the group, times
    // the sound's own 0.5 gives 0.2.
    GameSetting::fVolume_EFFECT = 0.5f;
    sound.UnPause();
    EXPECT_TRUE(Effect(EffectSoundType::CrowdIdle)->IsPlaying());
    EXPECT_TRUE(sound.isPlayingCommentary());
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CrowdIdle)->volume(), 0.4f * 0.5f);
}

TEST_F(GameSoundTest, EveryOperationWithoutPlayersDoesNothing) {
    // Before Initialize and after Destroy alike.
    for (int round = 0; round < 2; ++round) {
        // Cleared in each round, because the Initialize and Destroy at the end of the first may
        // leave events that the check below would count.
        engine::AudioLog::Clear();
        sound.Pause();
        sound.UnPause();
        sound.Update();
        sound.PlaySound(EffectSoundType::CallBall);
        sound.StopSound(EffectSoundType::CallBall, 1);
        sound.PlayCheer(CheerSoundType::Hit_Home);
        sound.PlayCheer("Cheer/Hit_Home");
        sound.StopCheer(1);
        sound.PlayCommentary(CommentarySituation::Strike);
        sound.StopCommentary();
        sound.SetEffectVolume();
        sound.SetCheerVolume();
        sound.SetCommentaryVolume();
        EXPECT_FALSE(sound.isPlayingCheer());
        EXPECT_FALSE(sound.isPlayingCommentary());
        EXPECT_TRUE(engine::AudioLog::Events().empty());
        // Builds and removes the players, so the second round meets the state after Destroy and
        // not the untouched one.
        sound.Initialize();
        sound.Destroy();
    }
}

TEST_F(GameSoundTest, DestroySilencesTheMatchAndRemovesItsObjects) {
    Settings(true, 1.0f);
    for (bool authored : {false, true}) {
        // With authored set, a root of the same name is already in the scene and Initialize has to
        // use it instead of making its own.
        engine::Ref<engine::Object> scene = authored ? engine::Object::Create("[SOUND]") : engine::Ref<engine::Object>();
        sound.Initialize();
        sound.PlaySound(EffectSoundType::CrowdIdle);
        sound.PlayCheer("Cheer/Hit_Home");
        sound.PlayCommentary(CommentarySituation::Closing);
        // Both references are taken before Destroy, since the helpers reach through players that
        // are gone afterwards. The source may be destroyed too, hence the test of the reference
        // before IsPlaying.
        engine::Ref<engine::AudioSource> effect(Effect(EffectSoundType::CrowdIdle));
        engine::Ref<engine::AudioClip> cheer = sound.sndCheer()->dicClip.at("Cheer/Hit_Home");
        sound.Destroy();
        EXPECT_FALSE(effect && effect->IsPlaying());
        // The test still holds the clip, so its state can be read; its audio data must be unloaded
        // all the same.
        EXPECT_EQ(cheer->LoadState(), engine::AudioDataLoadState::Unloaded);
        EXPECT_FALSE(sound.sndEffect() || sound.sndCheer() || sound.sndCommentary());
        // Removal of objects finishes with the frame, so the root is looked up only after one has
        // run.
        engine::Engine::Frame();
        engine::Ref<engine::Object> root = engine::Object::Find("[SOUND]");
        // A root found in the scene stays, without the players; one made here goes.
        EXPECT_EQ(static_cast<bool>(root), authored);
        if (root) {
            EXPECT_EQ(root->ChildCount(), 0);
        }
        // The authored root belongs to the test and is removed here, so that nothing is left of it
        // for later.
        if (scene) engine::Object::Destroy(scene);
        engine::Engine::Frame();
    }
}

TEST_F(GameSoundTest, ClipsByPathAreCachedAndAMissingOneIsLoggedOnceAndNotPlayed) {
    Settings(true, 1.0f);
    sound.Initialize();
    GameSound::SoundCommentary& player = *sound.sndCommentary();
    player.PlayCommentary(std::string("Homerun_01"));
    EXPECT_TRUE(player.IsPlayingCommentary());
    player.PlayCommentary(std::string("Homerun_01"));
    // Two plays of the same path leave one entry, so the second one used the cached clip.
    EXPECT_EQ(player.dicClip.size(), 1u);
    sound.StopCommentary();
    EXPECT_FALSE(sound.isPlayingCommentary());
    const int before = Plays();
    // Two attempts each: the first logs the missing clip, the second must stay silent, and neither
    // may start a source.
    for (int i = 0; i < 2; ++i) {
        player.PlayCommentary(std::string("Nobody_Says_This"));
        sound.PlayCheer("Cheer/Nothing");
    }
    EXPECT_EQ(Plays(), before);
    int lines = 0;
    for (const std::string& line : engine::Log::Lines())
        if (line.find("[SOUND] commentary clip 'Nobody_Says_This' is missing") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(LogContains("[SOUND] cheersong clip 'Cheer/Nothing' is missing"));
    // Only the clip that was found is in the cache; the missing path did not add an entry.
    EXPECT_EQ(player.dicClip.size(), 1u);
}

TEST_F(GameSoundTest, TheCommentaryPlaysItsLinesOneAfterAnotherThroughTheSlot) {
    Settings(true, 1.0f);
    sound.Initialize();
    // Openning: a welcome, the stadium (no match: no stadium line), play ball.
    sound.PlayCommentary(CommentarySituation::Openning);
    std::vector<std::string> lines;
    // 720 frames leave time for the lines to be spoken to their end. Update and Frame both run
    // each time round: Frame moves the audio forward, and Update lets the commentary go on to its
    // next line.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (sound.isPlayingCommentary()) {
            const std::string clip = Line()->clip->Name();
            // A line lasts many frames, so a name is added only when it differs from the previous
            // one.
            if (lines.empty() || lines.back() != clip) lines.push_back(clip);
        }
        sound.Update();
        engine::Engine::Frame();
    }
    // Has to stop the test on failure, because both entries are read below.
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 tests for a prefix; the ending is left open, since any of the welcome
    // lines will do.
    EXPECT_EQ(lines[0].rfind("Openning_Welcome_", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Openning_PlayBall_01");
    // Back at 0 once the last line is over, so a finished line does not hold back later ones.
    EXPECT_EQ(sound.sndCommentary()->commentaryMgr->curSoundPriority, 0);
}

// Notes each call by name, with different words for the two stop overloads, so that the order and
// the chosen overload can be compared.
struct FakeMusic : Match::ISoundBGM {
    std::vector<std::string> calls;
    void PlayBGMSound(BGMSoundType, bool, float, float) override { calls.push_back("play"); }
    void StopBGMSound(BGMSoundType, float) override { calls.push_back("stop one"); }
    void StopBGMSound() override { calls.push_back("stop"); }
};

TEST_F(GameSoundTest, TheMusicHookForwardsOnlyToARegisteredPlayer) {
    // With no player registered these calls must do nothing, and they leave no trace in the list
    // compared at the end.
    GameSound::PlayBGMSound(BGMSoundType::Main_1, true, 0, 0);
    GameSound::StopBGMSound();
    FakeMusic music;
    GameSound::RegisterBGMSound(&music);
    GameSound::PlayBGMSound(BGMSoundType::Main_1, true, 0, 0);
    GameSound::StopBGMSound(BGMSoundType::Main_1, 1);
    GameSound::StopBGMSound();
    // The hook is static and keeps the pointer to the local music object, so it has to be removed
    // before that object goes out of scope.
    GameSound::RemoveBGMSound();
    GameSound::StopBGMSound();
    // Exactly the three calls made between registering and removing.
    EXPECT_EQ(music.calls, (std::vector<std::string>{"play", "stop one", "stop"}));
}

} // namespace
