/*
 * Checks the SDL window backend from its pure helpers up to a live window. The letterbox and key
 * tests call plain functions with tables of cases. The RealClock tests put a hand-moved time
 * source under the engine and read back how far its clocks, fixed steps and sounds advance. The
 * WindowBackend tests push synthetic SDL events into the queue, run engine frames so that the
 * backend polls them, and then look at touches, keys, notices, shown frames or pixels. Pushed
 * events have no effect until a frame runs, so the order of push, frame and check matters
 * throughout.
 */
#include "engine/window/WindowBackend.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppNotices.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace engine::window {
namespace {

// The smaller of the two width and height ratios sets the scale, and the leftover space is split
// in half. For 2400x1080 in 1280x720 the ratios are 0.533 and 0.667, so the picture is 1280x576
// and the bars take (720 - 576) / 2 = 72 each. In a 1x1 window the height of 0.45 truncates to 0,
// and a zero size on either side gives an empty Letterbox.
TEST(Letterbox, TheDevicePictureFitsTheDrawableWithItsAspectCentred) {
    struct Case {
        const char* what;
        int deviceW, deviceH, drawableW, drawableH;
        Letterbox expected;
    };
    const Case cases[] = {
        {"wide device, bars above and below", 2400, 1080, 1280, 720, {0, 72, 1280, 576, 1280.0f / 2400}},
        {"square window", 1600, 720, 1000, 1000, {0, 275, 1000, 450, 1000.0f / 1600}},
        {"same aspect, no bars", 1600, 900, 1280, 720, {0, 0, 1280, 720, 0.8f}},
        {"tall window, bars left and right", 1000, 1000, 1600, 800, {400, 0, 800, 800, 0.8f}},
        {"HiDPI drawable", 2400, 1080, 2560, 1440, {0, 144, 2560, 1152, 2560.0f / 2400}},
        {"1x1 window", 2400, 1080, 1, 1, {0, 0, 1, 0, 1.0f / 2400}},
        {"no drawable", 2400, 1080, 0, 720, {}},
        {"no device", 0, 1080, 1280, 720, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Letterbox box = FitPicture(c.deviceW, c.deviceH, c.drawableW, c.drawableH);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
        EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
    }
}

TEST(Letterbox, WindowPointsMapToDevicePixelsFromTheBottomLeftAndBarsAreOutside) {
    // 2400x1080 in 1280x720: the picture is 1280x576 from y 72.
    const Letterbox box = FitPicture(2400, 1080, 1280, 720);
    struct Case {
        const char* what;
        float ppu;  // drawable pixels per window unit
        float x, y;
        bool clamp;
        bool inside;
        Vector2 device;
    };
    // Window y runs down and device y runs up. For (1279, 647) the picture row is 647 - 72 = 575,
    // which is 1078.125 device pixels from the top and so 1.875 from the bottom; x is 1279 /
    // 0.5333 = 2398.125. With clamp set, a point in a bar moves to the nearest picture edge, but
    // NaN is refused even then.
    const Case cases[] = {
        {"centre", 1, 640, 360, false, true, {1200, 540}},
        {"top-left of the picture", 1, 0, 72, false, true, {0, 1080}},
        {"near its bottom-right", 1, 1279, 647, false, true, {2398.125f, 1.875f}},
        {"HiDPI: half the units", 2, 640, 360, false, true, {1200, 540}},
        {"HiDPI: the top-left of the picture", 2, 0, 72, false, true, {0, 1080}},
        {"the bar above", 1, 640, 10, false, false, {}},
        {"the bar below", 1, 640, 700, false, false, {}},
        {"negative", 1, -5, -5, false, false, {}},
        {"right of the window", 1, 1400, 360, false, false, {}},
        {"the bar above, clamped", 1, 640, 10, true, true, {1200, 1080}},
        {"negative, clamped", 1, -50, 900, true, true, {0, 0}},
        {"not a number", 1, NAN, 300, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two drawable pixels per window unit means a 1280x720 window has a 2560x1440 drawable, so
        // the picture has to be fitted to that size. The same window point then gives the same
        // device point in both cases.
        const Letterbox drawn = c.ppu == 1 ? box : FitPicture(2400, 1080, 2560, 1440);
        Vector2 device(-1, -1);
        EXPECT_EQ(WindowToDevice(drawn, c.ppu, c.ppu, c.x, c.y, 2400, 1080, c.clamp, device), c.inside);
        // For a point outside, only the returned false is checked; the content of device is left
        // open.
        if (c.inside) {
            EXPECT_NEAR(device.x, c.device.x, 0.01f);
            EXPECT_NEAR(device.y, c.device.y, 0.01f);
        }
    }
}

// Keys without an engine code, such as F13, the keypad digits and the modifiers, have to give None
// rather than a neighbouring code. The -1 row covers a value that is no key at all.
TEST(Keys, TheGamesKeysHaveTheirEngineCodesAndOthersNone) {
    const std::pair<int, KeyCode> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},      {SDLK_SPACE, KeyCode::Space},
        {SDLK_BACKQUOTE, KeyCode::BackQuote}, {SDLK_F1, KeyCode::F1},   {SDLK_F12, KeyCode::F12},
        {SDLK_F13, KeyCode::None},      {SDLK_CAPSLOCK, KeyCode::None}, {SDLK_KP_1, KeyCode::None},
        {SDLK_LSHIFT, KeyCode::None},   {-1, KeyCode::None},
    };
    for (const auto& [sym, code] : cases) EXPECT_EQ(KeyFromSdl(sym), code) << SDL_GetKeyName(sym);
}

// A real clock the test moves by hand; the sleeps it is asked for are recorded, not slept.
class RealClockTest : public EngineFixture {
protected:
    double now = 100;
    std::vector<double> slept;
    // Both callbacks read fixture members, so now and slept are declared before the clock: they
    // are built before it and destroyed after it.
    RealClock clock{[this] { return now; }, [this](double s) { slept.push_back(s); }};

    // The clock goes in after the base set-up, and one frame is run at once so that later frames
    // have an earlier reading to measure from.
    void SetUp() override {
        EngineFixture::SetUp();
        Backends::SetClock(&clock);
        Engine::Frame();  // the first frame is one frame length
    }
    void TearDown() override {
        // The engine was given the address of a fixture member, so it is withdrawn before that
        // member is destroyed.
        Backends::SetClock(nullptr);
        EngineFixture::TearDown();
    }
    // A frame that began `seconds` after the last one.
    void FrameAfter(double seconds) {
        // A negative value steps the clock back.
        now += seconds;
        Engine::Frame();
    }
};

// A stall of 2 s moves game and unscaled time by only 1/3 s, while the real time since startup
// still gains the full 2 s.
TEST_F(RealClockTest, FramesAdvanceTheClocksByTheRealTimeElapsedCappedAtAThirdOfASecond) {
    struct Case {
        const char* what;
        double elapsed;
        double advance;
    };
    const Case cases[] = {
        {"60 fps", 1.0 / 60, 1.0 / 60}, {"25 fps", 0.04, 0.04}, {"a 2 s stall", 2.0, 1.0 / 3}, {"no time", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clocks keep running from case to case, so each case compares against readings taken
        // just before its own frame.
        const double game = TimeControl::GameTimeDouble(), unscaled = TimeControl::UnscaledTimeDouble();
        const double real = Time::RealtimeSinceStartupAsDouble();
        FrameAfter(c.elapsed);
        EXPECT_NEAR(TimeControl::GameTimeDouble() - game, c.advance, 1e-9);
        EXPECT_NEAR(TimeControl::UnscaledTimeDouble() - unscaled, c.advance, 1e-9);
        EXPECT_NEAR(Time::DeltaTime(), c.advance, 1e-6);
        EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble() - real, c.elapsed, 1e-9) << "the real clock loses nothing";
    }
    // One frame from SetUp and one for each of the four cases.
    EXPECT_EQ(Time::FrameCount(), 5);
}

// Five steps in 0.1 s corresponds to 20 ms a step.
TEST_F(RealClockTest, FixedStepsFollowTheRealTimeAndAClockSteppingBackCountsAsNoTime) {
    FrameAfter(0.1);
    EXPECT_EQ(Engine::FixedStepsLastFrame(), 5);
    const double unscaled = TimeControl::UnscaledTimeDouble();
    FrameAfter(-5);
    EXPECT_EQ(TimeControl::UnscaledTimeDouble(), unscaled);
    // Time is measured from the stepped-back reading, so the next 0.02 s counts at once instead of
    // after the clock has caught up the lost 5 s.
    FrameAfter(0.02);
    EXPECT_NEAR(TimeControl::UnscaledTimeDouble() - unscaled, 0.02, 1e-9);
}

TEST_F(RealClockTest, AShortFrameSleepsOutTheRestOfItsFrameLengthALongOneNone) {
    // Drops whatever the frame in SetUp asked for, so that only the direct EndFrame call below is
    // counted.
    slept.clear();
    now += 0.005;  // the frame's work took 5 ms after it began
    clock.EndFrame();
    ASSERT_EQ(slept.size(), 1u);
    // 16.67 ms of frame length less 5 ms of work leaves a sleep of about 11.67 ms.
    EXPECT_NEAR(slept[0], 1.0 / 60 - 0.005, 1e-9);
    FrameAfter(0.03);  // begins 30 ms after the last
    // 20 ms of work is already longer than the 16.67 ms frame. The 30 ms gap before the frame does
    // not matter, since the sleep is reckoned from the frame's own start.
    now += 0.02;
    slept.clear();
    clock.EndFrame();
    EXPECT_TRUE(slept.empty());
}

TEST_F(RealClockTest, SoundsPlayOnForTheRealTimeOfAFrame) {
    AudioClip clip("hit", 2.0f);
    Object::Create("Main Camera")->AddComponent<AudioListener>();
    Ref<AudioSource> source = Object::Create("hit")->AddComponent<AudioSource>();
    source->clip = Ref<AudioClip>(&clip);
    source->Play();
    FrameAfter(0.04);
    // The baseline is taken one frame after Play, so the start of playback is not part of what is
    // measured. The later frames add 0.04 + 0.25 = 0.29 s, far from the end of the 2 s clip, and
    // each stays under the cap of 1/3 s.
    const float at = source->time();
    FrameAfter(0.04);
    EXPECT_NEAR(source->time() - at, 0.04f, 1e-5);
    FrameAfter(0.25);
    EXPECT_NEAR(source->time() - at, 0.29f, 1e-5);
    // The clip is a local of this test, so playback ends before it goes out of scope.
    source->Stop();
}

TEST_F(RealClockTest, RunForRunsForTheTimeTheRealClockMeasures) {
    // Every frame's work takes 1/30 s: a second is thirty frames, not sixty.
    struct Work : Cloneable<Work> {
        double* now = nullptr;
        // Moving the fixture's time from inside Update makes the work itself cost time, which the
        // next frame then measures.
        void Update() override { *now += 1.0 / 30; }
    };
    Object::Create("work")->AddComponent<Work>()->now = &now;
    // This frame's work is done before the baseline, so the first frame inside RunFor already
    // spans 1/30 s.
    Engine::Frame();  // its first work
    const int frames = Time::FrameCount();
    const double unscaled = TimeControl::UnscaledTimeDouble();
    Engine::RunFor(1.0);
    EXPECT_EQ(Time::FrameCount() - frames, 30);
    EXPECT_NEAR(TimeControl::UnscaledTimeDouble() - unscaled, 1.0, 1.0 / 60);
}

// The backend on a hidden 1280x720 window over a 2400x1080 device, on the simulated clock.
class WindowBackendTest : public ui_test::UiFixture {
protected:
    std::unique_ptr<WindowBackend> backend;

    // Vsync, the real clock and audio are off, so the tests depend on neither the display's pace
    // nor a sound device. Without a usable display the tests are skipped, unless
    // ORV3_REQUIRE_DISPLAY is set to any value, which turns the skip into a failure. Either way
    // SetUp returns early and the test body does not run.
    void SetUp() override {
        ui_test::UiFixture::SetUp();
        BackendOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        options.realClock = false;
        options.audio = false;
        std::string error;
        backend = WindowBackend::Open(options, &error);
        if (!backend) {
            if (std::getenv("ORV3_REQUIRE_DISPLAY")) FAIL() << error;
            GTEST_SKIP() << error;
        }
        backend->Install();
        Engine::Frame();
    }
    void TearDown() override {
        // The backend goes before the fixture it was installed into. TearDown also runs after a
        // skipped SetUp, when the pointer is null and reset does nothing.
        backend.reset();
        ui_test::UiFixture::TearDown();
    }

    Uint32 Id() const { return SDL_GetWindowID(backend->Window().Sdl()); }
    // Queues one mouse event in window units, measured from the top left. Motion and button events
    // are different members of the SDL_Event union, so each branch fills its own.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = Id();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and
        // a negative value is an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = Id();
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Window(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = Id();
        e.window.event = kind;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = Id();
        // The event was zeroed and one byte is left out of the copy, so the text stays terminated;
        // longer text is cut.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    struct Seen {
        TouchPhase phase;
        Vector2 position;
    };
    // Frames run; the first touch of each frame that has one.
    std::vector<Seen> Touches(int frames) {
        std::vector<Seen> seen;
        for (int i = 0; i < frames; ++i) {
            Engine::Frame();
            if (Input::TouchCount() > 0) seen.push_back({Input::GetTouch(0).phase, Input::GetTouch(0).position});
            EXPECT_LE(Input::TouchCount(), 1);
        }
        return seen;
    }
};

// All four events are queued before the first frame, yet each phase gets a frame of its own and
// none is swallowed. The move to (700, 300) maps to x = 700 / 0.5333 = 1312.5 and y = 1080 - 228 /
// 0.5333 = 652.5; the move to 650 never appears.
TEST_F(WindowBackendTest, TheLeftButtonIsFingerZeroFromPressThroughMotionToRelease) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Mouse(SDL_MOUSEMOTION, 650, 360);
    Mouse(SDL_MOUSEMOTION, 700, 300);  // only the last move of a poll counts
    Mouse(SDL_MOUSEBUTTONUP, 700, 300);
    const std::vector<Seen> seen = Touches(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_NEAR(seen[0].position.x, 1200, 0.01f);
    EXPECT_NEAR(seen[0].position.y, 540, 0.01f);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_NEAR(seen[1].position.x, 1312.5f, 0.01f);
    EXPECT_NEAR(seen[1].position.y, 652.5f, 0.01f);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
}

TEST_F(WindowBackendTest, PressesInTheBarsAreIgnoredAndDragsAreClampedOntoThePicture) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 20);
    // The press began at y 20, above the picture's top edge at 72, so moving onto the picture
    // afterwards must not start a touch.
    Mouse(SDL_MOUSEMOTION, 640, 360);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    EXPECT_TRUE(Touches(4).empty()) << "a press in the bar above";
    Mouse(SDL_MOUSEBUTTONDOWN, -3, -3);
    Mouse(SDL_MOUSEBUTTONUP, -3, -3);
    EXPECT_TRUE(Touches(4).empty()) << "a press outside";

    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    // A held touch is reported in every frame, so one touch in two frames means that it shows only
    // in the second. This is why the tests run at least two frames after pushing input.
    EXPECT_EQ(Touches(2).size(), 1u);
    // Once a touch has begun it is clamped rather than dropped: far up and left becomes (0, 1080),
    // far down and right (2400, 0).
    Mouse(SDL_MOUSEMOTION, -200, -90);
    std::vector<Seen> seen = Touches(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().phase, TouchPhase::Moved);
    EXPECT_EQ(seen.back().position.x, 0);
    EXPECT_EQ(seen.back().position.y, 1080);
    Mouse(SDL_MOUSEMOTION, 5000, 5000);
    seen = Touches(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().position.x, 2400);
    EXPECT_EQ(seen.back().position.y, 0);
    Mouse(SDL_MOUSEBUTTONUP, 5000, 5000);
    seen = Touches(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
}

// Records the notices as words in order of arrival, so one comparison checks their order and that
// none comes twice.
class NoticeProbe : public Cloneable<NoticeProbe> {
public:
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
};

TEST_F(WindowBackendTest, LosingTheMouseCancelsTheTouchAndFocusAndMinimiseAreNotices) {
    auto probe = Object::Create("probe")->AddComponent<NoticeProbe>();
    for (Uint8 lost : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST}) {
        Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
        EXPECT_EQ(Touches(2).size(), 1u);
        Window(lost);
        // The move and the release come after the loss and must be ignored: the cancel is the last
        // touch seen, and no Moved or Ended follows from them.
        Mouse(SDL_MOUSEMOTION, 700, 360);
        Mouse(SDL_MOUSEBUTTONUP, 700, 360);
        const std::vector<Seen> seen = Touches(4);
        ASSERT_FALSE(seen.empty()) << int(lost);
        EXPECT_EQ(seen.back().phase, TouchPhase::Canceled) << int(lost);
        for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].phase, TouchPhase::Stationary) << "no move after";
    }
    // The loop's second round already gave the one "blur"; leaving the window in the first round
    // gives no notice.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);  // already lost: no second notice
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // The minimise has to be polled before the count of shown frames is read, or a last shown
    // frame could fall after the baseline.
    Engine::Frame();
    Engine::Frame();
    const long long shown = backend->FramesShown();
    const int frames = Time::FrameCount();
    Engine::RunFrames(3);
    EXPECT_EQ(backend->FramesShown(), shown) << "a minimised window shows nothing";
    EXPECT_EQ(Time::FrameCount(), frames + 3) << "but the game runs on";
    Window(SDL_WINDOWEVENT_RESTORED);
    Engine::RunFrames(2);
    EXPECT_GT(backend->FramesShown(), shown);
    EXPECT_EQ(probe->got, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
}

TEST_F(WindowBackendTest, KeysBecomeEngineCodesUnknownOnesNothing) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_F5);
    Key(SDL_KEYDOWN, SDLK_CAPSLOCK);
    // L is never released, so it must still be held after Escape has gone up.
    Key(SDL_KEYDOWN, SDLK_l);
    Engine::RunFrames(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::F5));
    EXPECT_TRUE(Input::GetKey(KeyCode::L));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_CAPSLOCK);
    Engine::RunFrames(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::L));
    // Unknown keys must not leave an event waiting in the simulated input either.
    EXPECT_EQ(InputSim::PendingEvents(), 0u);
}

TEST_F(WindowBackendTest, TypedTextGoesIntoTheEditedFieldAndReturnEndsTheEdit) {
    Ref<Object> object = MakeRect("Name", canvas, {}, {400, 80});
    object->AddComponent<Image>();
    Ref<InputField> field = object->AddComponent<InputField>();
    field->textComponent = MakeRect("Text", object, {}, {400, 80})->AddComponent<Text>();
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](std::string text) { ends.push_back(text); });
    // These frames use up the text before the field is activated, so it must not turn up in the
    // field later.
    Typed("lost");  // no field edited
    Engine::RunFrames(2);
    field->ActivateInputField();
    // Two text events in one poll are appended in order.
    Typed("Kim ");
    Typed("\xEC\xB2\xA0\xEC\x88\x98");  // Korean, two syllables
    Key(SDL_KEYDOWN, SDLK_a);            // typing keys are text while a field is edited
    Engine::RunFrames(2);
    EXPECT_EQ(field->text(), "Kim \xEC\xB2\xA0\xEC\x88\x98");
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // Return ends the edit, which reports the full text once and takes the focus away.
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Engine::RunFrames(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"Kim \xEC\xB2\xA0\xEC\x88\x98"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WindowBackendTest, TenThousandEventsInAFramePlayOutInBoundedFramesAsOneMove) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    // Lets the Began phase pass, so the frames measured below can hold only Moved or Stationary.
    Engine::RunFrames(2);
    // The points stay within x 100 to 1099 and y 100 to 599, all inside the picture, so no
    // clamping is involved.
    for (int i = 0; i < 10000; ++i) Mouse(SDL_MOUSEMOTION, 100 + i % 1000, 100 + i % 500);
    const long long before = backend->EventsHandled();
    const std::vector<Seen> seen = Touches(4);
    // Every SDL event is taken from the queue, but the moves merge on the way to the input, which
    // leaves at most one pending.
    EXPECT_EQ(backend->EventsHandled() - before, 10000);
    EXPECT_LE(InputSim::PendingEvents(), 1u);
    for (const Seen& s : seen) EXPECT_TRUE(s.phase == TouchPhase::Moved || s.phase == TouchPhase::Stationary);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    const std::vector<Seen> after = Touches(3);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back().phase, TouchPhase::Ended);
}

TEST_F(WindowBackendTest, TheScreenTargetFollowsTheDeviceResolutionAndATinyWindowShowsNothing) {
    EXPECT_EQ(backend->Screen().Width(), 2400);
    EXPECT_EQ(backend->Screen().Height(), 1080);
    Screen::SetResolution(1600, 720, true);
    Engine::RunFrames(2);
    EXPECT_EQ(backend->Screen().Width(), 1600);
    EXPECT_EQ(backend->Screen().Height(), 720);
    // In a 1x1 window a 1600x720 picture would be 0.45 pixels high, which truncates to nothing. No
    // frame is shown, while the screen target keeps its size.
    SDL_SetWindowSize(backend->Window().Sdl(), 1, 1);
    const long long shown = backend->FramesShown();
    Engine::RunFrames(3);
    EXPECT_EQ(backend->FramesShown(), shown);
    EXPECT_EQ(backend->Screen().Width(), 1600);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(WindowBackendTest, TheLabelsOfAFramesGuiPassShowInTheFrameItShows) {
    struct Counter : Cloneable<Counter> {
        void OnGui() override {
            GuiStyle style;
            style.fontSize = 60;
            Gui::Label(Rect(100, 100, 600, 100), "60.0 fps", style);
        }
    };
    auto counter = Object::Create("counter")->AddComponent<Counter>();
    // Lit pixels of the shown frame inside the label's rect (from the top-left) and outside it.
    auto lit = [&] {
        const std::vector<uint8_t> pixels = backend->Screen().ReadPixels();
        const int w = backend->Screen().Width(), h = backend->Screen().Height();
        std::pair<int, int> inOut;
        // The rows read back run from the bottom up, so the label's 100 to 200 from the top
        // becomes h - 200 to h - 100. At a height of 1080 that is rows 880 to 980, with one more
        // row of margin below. A pixel counts as lit when its first channel is above 100.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixels[(static_cast<size_t>(y) * w + x) * 4] > 100)
                    (x >= 99 && x <= 700 && y >= h - 201 && y <= h - 100 ? inOut.first : inOut.second)++;
        return inOut;
    };
    const long long shown = backend->FramesShown();
    Engine::Frame();
    // One frame must both run the GUI pass and show its result.
    EXPECT_EQ(backend->FramesShown(), shown + 1);
    const auto [inside, outside] = lit();
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    Object::Destroy(counter);
    // Gives the destruction time to take effect and a frame without the label time to be drawn.
    Engine::RunFrames(2);
    EXPECT_EQ(lit().first, 0) << "no label, nothing drawn";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(WindowBackendTest, ClosingTheWindowQuits) {
    Window(SDL_WINDOWEVENT_CLOSE);
    // Unlike touches and keys, closing acts within the frame that polls it.
    Engine::Frame();
    EXPECT_TRUE(Engine::Finished());
}

} // namespace
} // namespace engine::window
