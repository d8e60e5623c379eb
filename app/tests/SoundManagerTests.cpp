/*
 * Checks keyed sound playback: starting, fading, stopping, pausing, volume, teardown and the place
 * of the sound objects in the scene graph. A test adds clips under enum keys, plays or stops them
 * through the manager, lets engine time run with RunFor, and then reads the audio sources, the
 * audio log or the fader's list of running fades. The manager passes fades to its SoundFading
 * component, which moves the source volumes as frames run. The last fixture calls that component
 * directly, but on a sound the manager has started, because a fade out needs a playing source.
 */
#include "app/AppScene.h"
#include "app/IScene.h"
#include "app/SoundFading.h"
#include "app/TSoundManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "testing/EngineFixture.h"

#include <memory>
#include <string>

namespace {

// The enumerator names matter as well as the values: a sound's object is named after its key,
// which the scene graph test reads back as "Whistle". Silent is the key that is added without a
// clip.
ENGINE_ENUM(TestSound, (Whistle, 1), (Crowd, 2), (Silent, 3))

using Manager = TSoundManager<TestSound>;

// The manager hangs its sound objects under the root but does not own it, so Destroy leaves the
// root alive. Tests read the manager's sounds table and fading component directly. The root is
// declared before the manager, so this reference to it is released after the manager is gone.
class SoundManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::Object::Create("Sounds");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a manager that did not start.
        ASSERT_TRUE(manager.Initialize(root, Manager::KeyComparer()));
    }

    // Registers the clip under "Test/" plus the name, while the clip itself keeps the bare name.
    // The default of 10 seconds is longer than the time that passes in the tests (3.1 seconds at
    // most), so an unlooped clip cannot end by itself and be taken for a stop.
    static engine::Ref<engine::AudioClip> Clip(const std::string& name, float length = 10) {
        return engine::Resources::Register("Test/" + name, std::make_unique<engine::AudioClip>(name, length));
    }
    // The key must have been added before, since the result of Find is used unchecked.
    engine::AudioSource& Audio(TestSound key) { return *manager.sounds->Find(key)->audio; }
    float Volume(TestSound key) { return Audio(key).volume(); }
    // Counts over all sources since the log was last cleared, so it fits tests in which a single
    // sound is started.
    static int Events(engine::AudioEventKind kind) { return static_cast<int>(engine::AudioLog::EventsOf(kind).size()); }

    engine::Ref<engine::Object> root;
    Manager manager;
};

// ---- playing

TEST_F(SoundManagerTest, AFadeInRisesLinearlyToManagerTimesSoundVolume) {
    // The target is 0.8 * 0.5 = 0.4. The third argument of this Play is a duration in seconds, so
    // after 0.25 of 0.5 seconds the volume is about 0.2, with 0.02 allowed for the frame steps.
    manager.SetVolume(0.8f);
    manager.Add(TestSound::Whistle, Clip("whistle"), 0.5f, false);
    manager.Play(TestSound::Whistle, false, 0.5f, 0);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0);
    engine::Engine::RunFor(0.25);
    EXPECT_NEAR(Volume(TestSound::Whistle), 0.2f, 0.02f);
    engine::Engine::RunFor(0.3);
    // At 0.55 seconds the fade is over. The volume must equal the target exactly, so the last step
    // has to be clamped rather than overshoot.
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0.4f);
    EXPECT_TRUE(manager.fading->fadeInfos.empty());
    engine::Engine::RunFor(1.0);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0.4f);
}

TEST_F(SoundManagerTest, APlayingSoundIsLeftAloneUnlessForced) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, false);
    manager.Play(TestSound::Whistle);
    engine::Engine::RunFor(0.5);
    // The position is well above zero after half a second, so staying equal shows that the sound
    // was not touched, and falling to 0 further down shows a restart.
    const float position = Audio(TestSound::Whistle).time();
    // This overload takes a volume. The 0.3 differs from the 1.0 in use, so an ignored call can be
    // told from one that restarts nothing but still changes the volume.
    manager.Play(TestSound::Whistle, 0.3f, false);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 1.0f);
    EXPECT_FLOAT_EQ(Audio(TestSound::Whistle).time(), position);
    EXPECT_EQ(Events(engine::AudioEventKind::Play), 1);

    manager.Play(TestSound::Whistle, 0.3f, true);
    EXPECT_EQ(Events(engine::AudioEventKind::Play), 2);
    EXPECT_FLOAT_EQ(Audio(TestSound::Whistle).time(), 0);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0.3f);
}

TEST_F(SoundManagerTest, ADelayedStartPlaysAfterItsDelay) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    // IsPlaying is true from the call on, even while the delay runs; IsSounding turns true only
    // after it. The checks at 0.3 and 0.6 seconds lie on either side of the 0.5 second delay.
    manager.Play(TestSound::Whistle, false, 0, 0.5f);
    EXPECT_EQ(Events(engine::AudioEventKind::DelayedPlay), 1);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    engine::Engine::RunFor(0.3);
    EXPECT_FALSE(Audio(TestSound::Whistle).IsSounding());
    engine::Engine::RunFor(0.3);
    EXPECT_TRUE(Audio(TestSound::Whistle).IsSounding());
    EXPECT_TRUE(Audio(TestSound::Whistle).loop);
}

TEST_F(SoundManagerTest, UnknownKeysAndSoundsWithoutAClipAreIgnored) {
    manager.Add(TestSound::Silent, engine::Ref<engine::AudioClip>(), 1.0f, true);
    EXPECT_FALSE(Audio(TestSound::Silent).loop);  // the loop flag comes with a clip only
    manager.Play(TestSound::Silent, true, 0, 0);
    manager.Play(TestSound::Crowd, true, 0, 0);
    manager.Stop(TestSound::Crowd, 0);
    EXPECT_FALSE(manager.IsPlaying(TestSound::Silent));
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));
    EXPECT_TRUE(engine::AudioLog::Events().empty());

    // A sound added without a clip keeps its key and source and can be completed later. Its loop
    // flag has to be applied again, because Add skipped it.
    manager.ApplyClip(TestSound::Silent, Clip("late"));
    manager.ApplyLoop(TestSound::Silent, true);
    manager.Play(TestSound::Silent);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Silent));
    EXPECT_TRUE(Audio(TestSound::Silent).loop);
}

TEST_F(SoundManagerTest, AKeyIsRegisteredOnce) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, false);
    // The duplicate must be refused before anything is built: a second child or the clip "again"
    // on the source would mean that the failed Add left traces.
    EXPECT_THROW(manager.Add(TestSound::Whistle, Clip("again"), 1.0f, false), engine::ArgumentException);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(Audio(TestSound::Whistle).clip->Name(), "whistle");
    manager.Remove(TestSound::Whistle);
    EXPECT_FALSE(manager.sounds->Contains(TestSound::Whistle));
    EXPECT_EQ(root->ChildCount(), 1);  // the object stays
}

// ---- stopping and fading out

TEST_F(SoundManagerTest, StopFadesOutAtARateOrStopsAtOnce) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, false);
    manager.Add(TestSound::Crowd, Clip("crowd"), 1.0f, false);
    manager.Play(TestSound::Whistle);
    manager.Play(TestSound::Crowd);
    manager.Stop(TestSound::Whistle, 2.0f);  // 2 per second from 1: about half a second
    manager.Stop(TestSound::Crowd, 0);
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));
    // Here the second argument of Stop is a rate, not a duration as in Play: 1 - 2 * 0.45 = 0.1.
    // At 0.55 seconds the fade has reached 0, which also stops the source and drops the entry.
    engine::Engine::RunFor(0.45);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_NEAR(Volume(TestSound::Whistle), 0.1f, 0.04f);
    engine::Engine::RunFor(0.1);
    EXPECT_FALSE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0);
    EXPECT_TRUE(manager.fading->fadeInfos.empty());
}

TEST_F(SoundManagerTest, FadesStandStillAtTimeScaleZero) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Add(TestSound::Crowd, Clip("crowd"), 1.0f, true);
    manager.Play(TestSound::Whistle, false, 1.0f, 0);
    manager.Play(TestSound::Crowd);
    manager.Stop(TestSound::Crowd, 1.0f);
    engine::Engine::RunFor(0.5);
    const float rising = Volume(TestSound::Whistle), falling = Volume(TestSound::Crowd);
    // Both fades are halfway at this point, so a step made while time stands still would show in
    // either direction. The 2 frozen seconds would be enough to finish both.
    engine::Time::SetTimeScale(0);
    engine::Engine::RunFor(2.0);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), rising);
    EXPECT_FLOAT_EQ(Volume(TestSound::Crowd), falling);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Crowd));
    // About 0.5 + 2.0 = 2.5 seconds have been played by now, against 0.5 if playback followed the
    // time scale.
    EXPECT_GT(Audio(TestSound::Whistle).time(), 2.0f);  // playback itself runs on unscaled time
    engine::Time::SetTimeScale(1);
    // 0.5 + 0.6 seconds of scaled time is just over the 1 second that both fades take.
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 1.0f);
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));
}

TEST_F(SoundManagerTest, AFadeInReplacesAFadeOut) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Play(TestSound::Whistle);
    manager.Stop(TestSound::Whistle, 1.0f);
    engine::Engine::RunFor(0.25);
    manager.Play(TestSound::Whistle, true, 0.5f, 0);
    // A single entry with a positive slope means that the fade out was replaced, not joined. Were
    // it left in the list, it would pull the volume down and stop the source within the 1.5
    // seconds that follow.
    ASSERT_EQ(manager.fading->fadeInfos.size(), 1u);
    EXPECT_GT(manager.fading->fadeInfos[0].slope, 0);
    engine::Engine::RunFor(1.5);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 1.0f);
}

TEST_F(SoundManagerTest, AForcedStartWithoutFadeOutlivesAnEarlierFadeOut) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Play(TestSound::Whistle);
    manager.Stop(TestSound::Whistle, 2.0f);
    engine::Engine::RunFor(0.25);
    // The fade out would have ended 0.25 seconds after this call. A start without a fade adds no
    // entry that could replace the old one, so the old entry has to be removed on its own.
    manager.Play(TestSound::Whistle, true, 0, 0);
    engine::Engine::RunFor(1.0);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 1.0f);
}

TEST_F(SoundManagerTest, StopAllStopsAtOnceWhateverTheFade) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Add(TestSound::Crowd, Clip("crowd"), 1.0f, true);
    manager.Play(TestSound::Whistle);
    manager.Play(TestSound::Crowd);
    manager.StopAll(0.5f);
    // No frame has run since StopAll, so a fade of any length would still show both sounds as
    // playing.
    EXPECT_FALSE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));
}

// ---- volume, pause, break and activity

TEST_F(SoundManagerTest, SetVolumeRescalesOnlyPlayingSources) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 0.5f, true);
    manager.Add(TestSound::Crowd, Clip("crowd"), 0.5f, true);
    manager.Play(TestSound::Whistle);
    // Play has written to the log already; it is cleared so that an empty log shows that setting
    // the same volume again touches no source.
    engine::AudioLog::Clear();
    manager.SetVolume(1.0f);
    EXPECT_TRUE(engine::AudioLog::Events().empty());

    // 0.6 * 0.5 = 0.3. A source that is not playing takes up the new manager volume at its next
    // Play.
    manager.SetVolume(0.6f);
    EXPECT_FLOAT_EQ(Volume(TestSound::Whistle), 0.3f);
    EXPECT_FLOAT_EQ(Volume(TestSound::Crowd), 1.0f);  // not playing: left alone
    manager.Play(TestSound::Crowd);
    EXPECT_FLOAT_EQ(Volume(TestSound::Crowd), 0.3f);
}

TEST_F(SoundManagerTest, PauseResumesWhereItWasAndBreakDropsFades) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Add(TestSound::Crowd, Clip("crowd"), 1.0f, true);
    manager.Play(TestSound::Whistle);
    manager.Pause();
    EXPECT_FALSE(manager.IsPlaying(TestSound::Whistle));
    manager.UnPause();
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));  // never played: not resumed

    // The fade in leaves an entry in the fader, so the empty list after Break is a real check.
    manager.Play(TestSound::Crowd, false, 1.0f, 0);
    manager.Break();
    EXPECT_TRUE(manager.fading->fadeInfos.empty());
    EXPECT_FALSE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FALSE(manager.IsPlaying(TestSound::Crowd));
}

TEST_F(SoundManagerTest, AnInactiveManagerIgnoresPlayAndStop) {
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, true);
    manager.Play(TestSound::Whistle);
    manager.SetActive(false);
    EXPECT_FALSE(Audio(TestSound::Whistle).IsPlaying());  // broken off
    manager.Play(TestSound::Whistle);
    EXPECT_FALSE(Audio(TestSound::Whistle).IsPlaying());
    // Inactive and invalid are different states: an inactive manager keeps its sounds and plays
    // them again once it is active, while a destroyed one needs a new Initialize.
    EXPECT_FALSE(manager.isActive());
    EXPECT_TRUE(manager.isValid());
    manager.SetActive(true);
    manager.Play(TestSound::Whistle);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
}

TEST_F(SoundManagerTest, NothingHappensAfterDestroy) {
    engine::Ref<engine::AudioClip> clip = Clip("whistle");
    manager.Add(TestSound::Whistle, clip, 1.0f, true);
    manager.Play(TestSound::Whistle, false, 1.0f, 0);
    // The source is fetched before Destroy, so that its state can be read afterwards without going
    // through the manager.
    engine::Ref<engine::AudioSource> audio = manager.sounds->Find(TestSound::Whistle)->audio;
    manager.Destroy();
    EXPECT_FALSE(manager.isValid());
    EXPECT_FALSE(audio->IsPlaying());
    EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Unloaded);
    EXPECT_FALSE(manager.fading);
    EXPECT_FALSE(manager.goRoot);
    EXPECT_TRUE(root);  // the owner destroys the root

    engine::AudioLog::Clear();
    manager.Play(TestSound::Whistle, true, 0, 0);
    manager.Add(TestSound::Crowd, Clip("crowd"), 1.0f, false);
    EXPECT_FALSE(manager.IsPlaying(TestSound::Whistle));
    EXPECT_FALSE(manager.isValid());
    EXPECT_TRUE(engine::AudioLog::Events().empty());
    // The one child is the old Whistle object; the Add after Destroy made none.
    EXPECT_EQ(root->ChildCount(), 1);

    // A new Initialize starts from an empty table.
    ASSERT_TRUE(manager.Initialize(root, Manager::KeyComparer()));
    EXPECT_EQ(manager.sounds->Size(), 0u);
    // The root is used a second time, so one component means that the fader of the first run did
    // not stay behind. The Whistle key can be added again because the table is new.
    EXPECT_EQ(root->GetComponents<SoundFading>().size(), 1u);
    manager.Add(TestSound::Whistle, Clip("whistle2"), 1.0f, false);
    manager.Play(TestSound::Whistle);
    EXPECT_TRUE(manager.IsPlaying(TestSound::Whistle));
}

// ---- the scene graph

TEST_F(SoundManagerTest, SoundObjectsHangUnderTheRootWithItsLayer) {
    root->layer = 5;
    // The root is moved away from the origin, so the zero local position below shows that the
    // sound sits exactly on its parent.
    root->transform()->SetLocalPosition(engine::Vector3(3, 4, 5));
    manager.Add(TestSound::Whistle, Clip("whistle"), 1.0f, false);
    engine::Ref<engine::Object> sound = manager.sounds->Find(TestSound::Whistle)->sound;
    EXPECT_EQ(sound->Name(), "Whistle");
    EXPECT_EQ(sound->Parent(), root);
    EXPECT_EQ(sound->layer, 5);
    EXPECT_EQ(sound->transform()->localPosition(), engine::Vector3(0, 0, 0));

    engine::Ref<engine::Object> elsewhere = engine::Object::Create("Elsewhere");
    manager.Attach(TestSound::Whistle, elsewhere);
    EXPECT_EQ(sound->Parent(), elsewhere);
    // Attach takes the layer of the new parent as well, here 0 instead of the root's 5.
    EXPECT_EQ(sound->layer, 0);
    // The flag picks where the object goes: false leaves it without a parent, true puts it back
    // under the root.
    manager.Detach(TestSound::Whistle, false);
    EXPECT_FALSE(sound->Parent());
    manager.Detach(TestSound::Whistle, true);
    EXPECT_EQ(sound->Parent(), root);
}

// Without a root, "Sound(s)" goes into the scene of the registry's current scene type.
class SoundRootTest : public testing_support::EngineFixture {
protected:
    // A minimal scene that pushes itself onto AppScene when it starts, which is what makes
    // LogoScene the current scene type after the first frame.
    class Pusher : public engine::Cloneable<Pusher>, public IScene {
    public:
        void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
        bool OnBack() override { return false; }
        bool OnMove(int, int) override { return false; }
    };
    void RegisterScenes() override {
        engine::Scenes::Register("LogoScene", [] { engine::Object::Create("LogoScene")->AddComponent<Pusher>(); });
        engine::Scenes::Register("LoginScene", [] {});
    }
};

TEST_F(SoundRootTest, ARootlessManagerMakesItsRootInTheCurrentScene) {
    engine::Engine::Frame();
    ASSERT_EQ(AppScene::sceneType(), SceneType::LogoScene);
    engine::Scene login = engine::Scenes::LoadNow("LoginScene", engine::LoadSceneMode::Additive);
    // The active scene and the current scene type now differ, because the empty login scene pushes
    // nothing. A root made in the active scene would fail the scene check below.
    engine::Scenes::SetActiveScene(login);

    Manager manager;
    ASSERT_TRUE(manager.Initialize(engine::Ref<engine::Object>(), Manager::KeyComparer()));
    ASSERT_TRUE(manager.goRoot);
    EXPECT_EQ(manager.goRoot->Name(), "Sound(s)");
    EXPECT_EQ(manager.goRoot->SceneId(), engine::Scenes::GetSceneByName("LogoScene").Id());
    EXPECT_TRUE(manager.goRoot->GetComponent<SoundFading>());
}

// ---- the fader on its own

class SoundFadingTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        manager.Add(TestSound::Whistle, Clip("whistle"), 0.5f, true);
        manager.Play(TestSound::Whistle);
        audio = manager.sounds->Find(TestSound::Whistle)->audio;
        // This is the manager's own component, so its list may hold entries only from the calls
        // made here: the plain Play above starts no fade.
        fader = manager.fading;
    }
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<SoundFading> fader;
};

// A fade in must aim above the current volume and a fade out below it; otherwise the request is
// refused and the volume stays. A speed of zero or less is refused too, but sets the target at
// once, as the rows ending in 0.8 and 0.1 show.
TEST_F(SoundFadingTest, RequestsThatAreNotValidChangeNothing) {
    struct Case {
        const char* name;
        bool in;
        float target;
        float speed;
        bool accepted;
        float volumeAfter;
    };
    const Case cases[] = {
        {"in above", true, 0.8f, 1, true, 0.5f},
        {"in below", true, 0.2f, 1, false, 0.5f},
        {"in at the volume", true, 0.5f, 1, false, 0.5f},
        {"in, no speed", true, 0.8f, 0, false, 0.8f},
        {"out below", false, 0.2f, 1, true, 0.5f},
        {"out above", false, 0.8f, 1, false, 0.5f},
        {"out, negative speed", false, 0.1f, -1, false, 0.1f},
    };
    for (const Case& c : cases) {
        // An accepted fade leaves an entry and a refused one may leave a changed volume, so both
        // are reset to keep the rows independent. No frame runs in the loop, so an accepted fade
        // still shows 0.5.
        fader->Clear();
        audio->SetVolume(0.5f);
        const bool accepted = c.in ? fader->FadeIn(audio, c.target, c.speed) : fader->FadeOut(audio, c.target, c.speed);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(fader->fadeInfos.size(), c.accepted ? 1u : 0u) << c.name;
        EXPECT_FLOAT_EQ(audio->volume(), c.volumeAfter) << c.name;
    }
    audio->Stop();
    EXPECT_FALSE(fader->FadeOut(audio, 0, 1));  // not playing
    EXPECT_FALSE(fader->FadeIn(engine::Ref<engine::AudioSource>(), 1, 1));
}

TEST_F(SoundFadingTest, OneFadePerSource) {
    ASSERT_TRUE(fader->FadeOut(audio, 0, 1));
    ASSERT_TRUE(fader->FadeIn(audio, 1, 2));
    ASSERT_EQ(fader->fadeInfos.size(), 1u);
    // The slope is the signed change of volume per second; 2 belongs to the second request, so the
    // later fade wins.
    EXPECT_FLOAT_EQ(fader->fadeInfos[0].slope, 2);
    EXPECT_TRUE(fader->Remove(audio));
    EXPECT_FALSE(fader->Remove(audio));
}

TEST_F(SoundFadingTest, AFadeOutToAVolumeAboveZeroKeepsPlaying) {
    ASSERT_TRUE(fader->FadeOut(audio, 0.2f, 1));
    // From 0.5 to 0.2 at 1 per second takes 0.3 seconds. Only a fade out that ends at 0 stops its
    // source.
    engine::Engine::RunFor(0.5);
    EXPECT_FLOAT_EQ(audio->volume(), 0.2f);
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_TRUE(fader->fadeInfos.empty());
}

TEST_F(SoundFadingTest, AFadeWhoseSourceIsGoneEnds) {
    // At 0.1 per second the fade from 0.5 would take 5 seconds, so its end after a single frame
    // can only come from the destroyed source.
    ASSERT_TRUE(fader->FadeOut(audio, 0, 0.1f));
    engine::Object::DestroyImmediate(manager.sounds->Find(TestSound::Whistle)->sound);
    engine::Engine::Frame();
    EXPECT_TRUE(fader->fadeInfos.empty());
}

} // namespace
