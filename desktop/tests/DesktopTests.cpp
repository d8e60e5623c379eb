/*
 * Runs the game in a window in two ways. The first tests drive it inside the test process, frame
 * by frame on a simulated clock, with scripted input or SDL events, and look at its log, pixels,
 * touches and clicks. The later ones start the program as a separate process and judge it by its
 * exit status, its output and the files it leaves. Positions pass through two coordinate systems:
 * UI rects and pixels are in device pixels from the bottom left, mouse events in window units from
 * the top left.
 */
#include "desktop/tests/DesktopFixture.h"

#include "engine/core/Fs.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/testing/TempFolder.h"
#include "program/InputScript.h"
#include "testing/ProgramRun.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <regex>

namespace desktop_test {
namespace {

using engine::Vector2;

// The one figure of the log that is real time, and the ports the game's own backend found free.
std::string Stable(const std::vector<std::string>& lines) {
    // The lines are joined in order, so comparing two results also catches a line that is missing,
    // added or moved.
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    out = std::regex_replace(out, std::regex(R"((\[TBL\] Load time : )\d+)"), "$1<ms>");
    out = std::regex_replace(out, std::regex(R"(127\.0\.0\.1:\d+)"), "127.0.0.1:<port>");
    out = std::regex_replace(out, std::regex(R"(127\.0\.0\.1 \d+)"), "127.0.0.1 <port>");
    // Covers ports logged after a service name instead of an address: "login 5001" becomes "login
    // <port>".
    out = std::regex_replace(out, std::regex(R"((login|game|match) \d+)"), "$1 <port>");
    // The network client knows the addresses an earlier start in this process used.
    return std::regex_replace(out, std::regex(R"(#Network (New|Update) Address)"), "#Network <New|Update> Address");
}

class DesktopRun : public DesktopFixture {
protected:
    // The run of the program's frame loop: the script's events injected when due.
    void Play(const std::string& scriptText, int frames) {
        std::string error;
        auto script = InputScript::Parse(scriptText, error);
        // A fatal assertion returns from Play alone; the calling test goes on after it.
        ASSERT_TRUE(script) << error;
        for (int i = 0; i < frames && !engine::Engine::Finished(); ++i) {
            // Events go in before the frame, so that frame can already act on them. Unscaled time
            // keeps the script's times independent of the game's time scale.
            script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
            Frame();
        }
    }
    // The game again from a fresh data folder, in the window or headless.
    void Restart(bool window) {
        // The order matters: the engine and the backend use the data folder until they are
        // stopped, and the window backend is put in or taken out while no engine runs. StartGame
        // then creates the folder again.
        StopGame();
        engine::Fs::DeleteDirectory(dataDir_ + "/data", true);
        if (window)
            Backend().Install();
        else
            Backend().Uninstall();
        StartGame();
    }
};

TEST_F(DesktopRun, TheGameShowsItsLogoAndLoginAtTheDeviceResolution) {
    ASSERT_TRUE(RunUntilScene("LoginScene", 900));
    RunFrames(10);
    // The picture is compared with the game's screen size, not with the 1280x720 window it is
    // shown in.
    EXPECT_EQ(Backend().Screen().Width(), engine::Screen::Width());
    EXPECT_EQ(Backend().Screen().Height(), engine::Screen::Height());
    EXPECT_GT(Backend().FramesShown(), 0);
    const std::string shot = Screenshot("login");
    EXPECT_TRUE(engine::Fs::FileExists(shot)) << shot;
}

// Taps are in the pixels of the game's own 1600x720 screen setting.
TEST_F(DesktopRun, TheSameSeedAndScriptGiveTheSameLogHeadlessAndInTheWindow) {
    const std::string script = "0.2 tap 1200 540\n0.5 key Escape\n1.0 drag 100 100 900 500 10\n7.0 tap 800 360\n";
    Play(script, 600);
    // Copied before Restart, because StartGame empties the log.
    const std::string window = Stable(LogLines());
    // Without this check the two logs could also match if the script had no effect in either run.
    EXPECT_NE(window.find("[SCENE] TeamCreateScene enter!"), std::string::npos) << "the tap on the login screen played";
    Restart(false);
    Play(script, 600);
    const std::string headless = Stable(LogLines());
    EXPECT_EQ(window, headless);
}

TEST_F(DesktopRun, ClosingTheWindowWhileTheGameLoadsQuitsCleanlyWithPreferencesSaved) {
    RunFrames(2);
    engine::Prefs::SetInt("DesktopCloseProbe", 7);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    RunFrames(3);
    EXPECT_TRUE(engine::Engine::Finished());
    // The engine's shutdown in TearDown has not run yet, so the file must have been written by the
    // quit itself.
    const std::string prefs = engine::Fs::ReadAllText(dataDir_ + "/data/prefs.json");
    EXPECT_NE(prefs.find("DesktopCloseProbe"), std::string::npos) << prefs;
}

// A small button on top of the login screen, counting its clicks.
class DesktopClick : public DesktopFixture {
protected:
    engine::Ref<engine::Button> button;
    int clicks = 0;

    void SetUp() override {
        DesktopFixture::SetUp();
        // A skip or failure in the base SetUp returns from that function only. Without a window
        // the game was never started, and the code below would use an engine that is not running.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(RunUntilScene("LoginScene", 900));
        RunFrames(30);
        engine::Ref<engine::Object> canvas = engine::Object::CreateUI("DesktopProbeCanvas");
        // The high order puts the probe above the login screen's own canvases.
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 30000;
        engine::Ref<engine::Object> object = engine::Object::CreateUI("DesktopProbeButton");
        object->SetParent(canvas, false);
        auto rect = engine::Ref<engine::RectTransform>::Cast(object->transform());
        rect->SetAnchoredPosition(Vector2(-300, 100));
        rect->SetSizeDelta(Vector2(160, 80));
        object->AddComponent<engine::Image>();
        button = object->AddComponent<engine::Button>();
        // The listener points at the fixture, which is fine because TearDown stops the game before
        // the fixture is destroyed.
        button->onClick.AddListener([this] { ++clicks; });
        RunFrames(2);
    }

    Vector2 Centre() {
        // Worked out anew at each call, in device pixels; a mouse event needs WindowPointOf on
        // top. If the button is not found, the test is marked failed but goes on.
        engine::Rect rect;
        EXPECT_TRUE(ScreenRectOf("DesktopProbeCanvas/DesktopProbeButton", rect));
        return rect.Center();
    }
};

TEST_F(DesktopClick, AClickAsMouseEventsClicksOnceOnReleaseAlsoInAResizedWindow) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1000, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ResizeWindow(width, height);
        RunFrames(2);
        // The count carries over from the first window size to the second, so the checks compare
        // with this start value.
        const int before = clicks;
        // Computed after the resize, because the mapping depends on the window's size and on where
        // the picture lies in it.
        const Vector2 at = WindowPointOf(Centre());
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        RunFrames(4);
        EXPECT_EQ(clicks, before) << "a press alone is no click";
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        RunFrames(4);
        EXPECT_EQ(clicks, before + 1);
    }
}

#ifdef ORV3_HAS_UIRENDERER
TEST_F(DesktopClick, APressedButtonShowsItsPressedColourOnceTheFadeIsOver) {
    engine::ColorBlock colors = button->colors();
    colors.normalColor = engine::Color(0, 0, 1, 1);
    // With the same colour for normal, highlighted and selected, a pointer resting on the button
    // cannot be mistaken for a press.
    colors.highlightedColor = colors.selectedColor = colors.normalColor;
    colors.pressedColor = engine::Color(1, 0, 0, 1);
    button->SetColors(colors);
    button->targetGraphic = button->gameObject()->GetComponent<engine::Image>();
    // Lets the change to the new colours finish before the first pixel is read.
    RunFrames(12);
    engine::Rect rect;
    ASSERT_TRUE(ScreenRectOf("DesktopProbeCanvas/DesktopProbeButton", rect));
    // Pixels are read in device coordinates, so the rect's centre is used as it is; the mouse
    // events below need the window point.
    const int x = static_cast<int>(rect.Center().x), y = static_cast<int>(rect.Center().y);
    // Pixels are 0xRRGGBBAA: pure red, 0xFF0000FF, gives 255 here and 0 from blue below.
    auto red = [](uint32_t rgba) { return rgba >> 24; };
    auto blue = [](uint32_t rgba) { return (rgba >> 8) & 0xff; };
    std::vector<uint8_t> pixels = Pixels();
    // The screenshot is taken only when the check fails, since gtest evaluates the streamed
    // message only then.
    EXPECT_GT(blue(PixelAt(pixels, x, y)), 200u) << Screenshot("normal");
    const Vector2 at = WindowPointOf(rect.Center());
    PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    RunFrames(2 + 12);  // the press arrives, then the 0.1 s fade
    pixels = Pixels();
    EXPECT_GT(red(PixelAt(pixels, x, y)), 200u) << Screenshot("pressed");
    EXPECT_LT(blue(PixelAt(pixels, x, y)), 50u);
    PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    RunFrames(4);
    EXPECT_EQ(clicks, 1);
}
#endif

TEST_F(DesktopClick, AClickInTheBarsTouchesNothing) {
    ResizeWindow(1000, 1000);
    RunFrames(2);
    const engine::window::Letterbox box = Backend().Picture();
    // Keeping the device's 2400x1080 shape, the picture is about 1000x450 in this window, which
    // leaves some 275 above and below. Window heights 5 and 995 both fall in those bars.
    ASSERT_GT(box.y, 10) << "bars above and below";
    // Above the picture, over the button's column.
    const Vector2 column = WindowPointOf(Centre());
    for (const Vector2 at : {Vector2(column.x, 5), Vector2(column.x, 995)}) {
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        bool touched = false;
        for (int i = 0; i < 4; ++i) {
            Frame();
            // Looked at after each frame, since a short touch could be over by the last one.
            touched = touched || engine::Input::TouchCount() > 0;
        }
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        for (int i = 0; i < 4; ++i) {
            Frame();
            touched = touched || engine::Input::TouchCount() > 0;
        }
        EXPECT_FALSE(touched);
    }
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace desktop_test

namespace desktop_test {
namespace {

// The program itself with --window: its standard output and standard error, and its status.
struct Outcome {
    // Stays -1 when the command could not be started, and is set to it when the command did not
    // exit normally.
    int status = -1;
    std::string output;
};

Outcome RunWindowProgram(const std::string& environment, const std::string& arguments) {
    // The environment part comes first, so the shell runs it as a prefix to the program. Standard
    // error is joined to standard output, so one search covers both.
    const std::string command = environment + " " + ORV3_PROGRAM + " --window " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, got);
    // pclose waits for the command and returns a wait status, not the exit code: on Linux an exit
    // code of 1 arrives as 256.
    const int code = pclose(pipe);
    outcome.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return outcome;
}

class WindowProgram : public ::testing::Test {
protected:
    engine::TempFolder scratch;
};

TEST_F(WindowProgram, WithoutADisplayOrBelowGl33CoreItSaysWhyAndFails) {
    struct Case {
        const char* what;
        const char* environment;
        const char* says;
        const char* why;
    };
    // The env prefix changes variables for the started program alone; the test process keeps its
    // own display settings.
    const Case cases[] = {
        {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "orv3: cannot open a window: no display",
         ""},
        {"OpenGL 3.0", "env MESA_GL_VERSION_OVERRIDE=3.0", "orv3: cannot open a window: ", "3.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slash binds tighter than the plus, so the folder path is built before it is added to
        // the arguments.
        const Outcome run = RunWindowProgram(c.environment, "--frames 5 --data-dir " + scratch / "data");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("stopped after"), std::string::npos) << run.output;
    }
}

TEST_F(WindowProgram, PlaysItsInputScriptOnTheRealClockInTheWindow) {
    engine::Fs::WriteAllText(scratch / "input.txt", "0.1 key Escape\n0.2 tap 800 360\n");
    const Outcome run = RunWindowProgram("", "--window-size 640x360 --seconds 1.5 --input " + scratch / "input.txt" +
                                                 " --data-dir " + scratch / "data" + " --log " + scratch / "log.txt");
    EXPECT_EQ(run.status, 0) << run.output;
    // The limit of 1.5 seconds is real time, and the run is expected to end while the logo is
    // still showing.
    EXPECT_NE(run.output.find("in scene LogoScene: run limit"), std::string::npos) << run.output;
    EXPECT_NE(engine::Fs::ReadAllText(scratch / "log.txt").find("[I] "), std::string::npos);
}

TEST_F(WindowProgram, RunsUntilTheWindowIsClosedThenQuitsAsTheApplication) {
    // SDL turns SIGTERM into the quit a closed window gives.
    testing_support::ProgramRun run({"--window", "--data-dir", scratch / "data"}, scratch / "out.txt");
    // Waiting for this line makes sure the game is well under way. A signal sent too early could
    // arrive before SDL has its handler in place and simply kill the process.
    ASSERT_TRUE(run.WaitForLine("[SCENE] LoginScene enter!")) << run.Log();
    ASSERT_TRUE(run.Signal(SIGTERM));
    // Status 0 shows a normal exit; a process ended by the signal itself would not have one.
    EXPECT_EQ(run.Finish(), 0) << run.Log();
    const std::string out = engine::Fs::ReadAllText(scratch / "out.txt");
    EXPECT_NE(out.find(": application quit"), std::string::npos) << out;
    EXPECT_TRUE(engine::Fs::FileExists(scratch / "data/prefs.json"));
}

} // namespace
} // namespace desktop_test
