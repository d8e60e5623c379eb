/*
 * Checks the program from its argument parser up to whole processes. The option and script parsers
 * are called directly: each gives back a value that tests false on refusal and puts the reason in
 * an error string. A fixture then feeds parsed scripts to the engine frame by frame, and the last
 * group calls RunProgram in this process or starts the ORV3_PROGRAM binary through a shell. Runs
 * write into scratch folders, and what gets compared is the text they leave: the log, the stop
 * line, the error and the exit status.
 */
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "program/InputScript.h"
#include "program/Options.h"
#include "program/Program.h"
#include "testing/EngineFixture.h"
#include "testing/ProgramRoad.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sys/wait.h>
#include <sstream>

namespace {

// A scratch folder of this test process (checkouts testing side by side keep apart), removed
// when the test ends.
struct ScratchDir {
    // Has no trailing slash, so users append "/name". For the name "missing" in process 512 it
    // ends in orv3_program_missing_512.
    std::string path;
    // The process id separates processes only. Two live objects with the same name in one process
    // would share a folder, and the first to go would delete it under the other, so each test
    // passes a name of its own.
    explicit ScratchDir(const std::string& name)
        : path(::testing::TempDir() + "orv3_program_" + name + "_" + std::to_string(::getpid())) {
        engine::Fs::CreateDirectory(path);
    }
    // Takes the databases, logs and scripts in the folder with it. A failed ASSERT returns from
    // the test body, and the destructor still runs then.
    ~ScratchDir() { engine::Fs::DeleteDirectory(path, true); }
    // A copy would delete the folder a second time, and the first deletion would come while the
    // other object still used it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

} // namespace

// The argument list leaves out the program's name. The same error string serves all the calls, so
// its text means something only after a refusal.
TEST(ProgramOptions, ParsesEveryOptionAndRefusesBadValues) {
    std::string error;
    auto o = ParseProgramOptions({"--seed", "7", "--lang", "ko", "--screen", "1280x720", "--frames", "90",
                                  "--log", "-", "--dump-ui", "--realtime", "--data-dir", "/tmp/x", "--server",
                                  "localhost:20100", "--server-data", "/tmp/s"},
                                 error);
    ASSERT_TRUE(o) << error;
    // One argument fills two fields: "localhost:20100" is split at the colon into host and port.
    EXPECT_EQ(o->serverHost, "localhost");
    EXPECT_EQ(o->serverPort, 20100);
    EXPECT_EQ(o->serverData, "/tmp/s");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->lang, "ko");
    EXPECT_EQ(o->screenWidth, 1280);
    EXPECT_EQ(o->screenHeight, 720);
    EXPECT_EQ(*o->frames, 90);
    EXPECT_TRUE(o->dumpUi && o->realtime);

    // The refusals cover missing values, options standing where a value belongs, malformed or
    // out-of-range numbers, and combinations: "--lockstep 4000" fails alone, and fails again with
    // a server once --realtime is added.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed", "x"}, {"--lang", "fr"}, {"--screen", "1280"}, {"--screen", "0x720"}, {"--frames"},
        {"--seconds", "-1"}, {"--what"}, {"--frames", "--log", "x.txt"}, {"--log", "--frames", "5"},
        {"--data-dir", "-h"}, {"--input", "--dump-ui"}, {"--server", "localhost"}, {"--server", ":20100"},
        {"--server", "localhost:0"}, {"--server", "localhost:70000"}, {"--server-data"},
        {"--window-size", "1280"}, {"--window-size", "0x720"}, {"--window-size", "--window"},
        {"--lockstep", "0"}, {"--seat", "16"}, {"--lockstep", "4000"}, {"--server", "h:1", "--lockstep", "x"},
        {"--server", "h:1", "--lockstep", "4000", "--realtime"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(ParseProgramOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    // A following argument that looks like an option must not be taken as the value. Otherwise
    // --frames would swallow --log, and the message would blame something else.
    EXPECT_FALSE(ParseProgramOptions({"--frames", "--log", "x.txt"}, error));
    EXPECT_EQ(error, "option --frames needs a value, got the option '--log'");
    auto window = ParseProgramOptions({"--window", "--window-size", "1000x1000"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->window);
    EXPECT_EQ(window->windowWidth, 1000);
    EXPECT_EQ(window->windowHeight, 1000);
    // An empty list is valid, and the window size has its defaults even when no window is asked
    // for.
    window = ParseProgramOptions({}, error);
    EXPECT_FALSE(window->window) << "headless unless asked";
    EXPECT_EQ(window->windowWidth, 1280);
    EXPECT_EQ(window->windowHeight, 720);
    // The port that is refused without a server is taken here, because --lockstep comes together
    // with --server.
    auto paced = ParseProgramOptions({"--server", "127.0.0.1:20100", "--lockstep", "4000", "--seat", "1"}, error);
    ASSERT_TRUE(paced) << error;
    EXPECT_EQ(paced->lockstepPort, 4000);
    EXPECT_EQ(paced->seat, 1);
    // "-" is a value: the log to standard error.
    ASSERT_TRUE(ParseProgramOptions({"--log", "-", "--frames", "5"}, error)) << error;
}

TEST(InputScript, ParsesCommandsAndReportsTheBadLine) {
    std::string error;
    auto script = InputScript::Parse("# start\n0.5 tap 100 200\n1 key Escape\n2 drag 0 0 10 10 5 1\n", error);
    ASSERT_TRUE(script) << error;
    // The tap and the drag stay one event each, so the count is 1 + 2 + 1. The drag is not
    // unfolded into its steps while parsing.
    ASSERT_EQ(script->Events().size(), 4u);  // key gives a down and an up
    EXPECT_EQ(script->Events()[1].command, "keydown");
    EXPECT_EQ(script->Events()[2].command, "keyup");

    // In turn: a time that is no number, a missing coordinate, an unknown command, an unknown key,
    // and a "down" that has a finger but only one coordinate.
    const char* bad[] = {"x tap 1 2", "1 tap 1", "1 fly 2 3", "1 key NoSuchKey", "1 down 0 1"};
    for (const char* text : bad) {
        EXPECT_FALSE(InputScript::Parse(std::string("0 tap 1 1\n") + text, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// Checks that a number too large, too small, fractional or not finite is refused by name instead
// of being cut down to something that fits.
TEST(InputScript, RefusesNumbersOutOfRangeWithTheirLine) {
    struct Case {
        const char* line;
        const char* why;
    };
    // Several cases sit just past a limit: a drag takes 1 to 100000 steps, so both 0 and 100001
    // are refused. Coordinates and steps have different rules, since 2.5 is refused as a step
    // count for not being whole.
    const Case cases[] = {
        {"1 key F4294967297", "unknown key 'F4294967297'"},  // not F1 through a wrapped integer
        {"1 key F13", "unknown key 'F13'"},
        {"1 key F0", "unknown key 'F0'"},
        {"1 tap 1 2 4294967297", "number '4294967297' out of range"},
        {"1 up -1", "number '-1' out of range"},
        {"1 down 1.5 0 0", "'1.5' is not a whole number"},
        {"1 tap 1e7 1", "number '1e7' out of range"},
        {"1 drag 0 0 1 1 0", "number '0' out of range"},
        {"1 drag 0 0 1 1 100001", "number '100001' out of range"},
        {"1 drag 0 0 1 1 2.5", "'2.5' is not a whole number"},
        {"1 move 0 nan 1", "'nan'"},
        {"1e8 tap 1 1", "time '1e8' out of range"},
        {"-1 tap 1 1", "time '-1' out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        // The bad line is the third: a good line, then an empty one that must still be counted.
        // The good line after it must not hide the error.
        EXPECT_FALSE(InputScript::Parse(std::string("0 key F12\n\n") + c.line + "\n0.5 tap 1 1", error));
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the prefix. A plain find would accept it anywhere.
        EXPECT_EQ(error.rfind("input script line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    // Values at the edge that must still pass: finger 9, coordinates of a million either way, and
    // a drag of exactly 100000 steps.
    auto script = InputScript::Parse("0 key F12\n0 tap 0 0 9\n0 drag -1000000 0 1000000 0 100000 9\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Events()[0].key, engine::KeyCode::F12);
}

TEST(InputScript, TypedTextIsQuotedWithEscapesAndTheKeyboardClosesByName) {
    std::string error;
    // Two layers of escapes are at work. The C++ literal turns \\xFF into the four characters
    // \xFF, and the script parser turns those into one byte. The # inside the quotes is text,
    // while the one after the closing quote starts a comment.
    auto script = InputScript::Parse("0.5 type \"Kim # \\\"Ace\\\" \\\\ \\xFF\\xfe\\n\\t\\r\" # a comment\n"
                                     "0.6 type \"\"\n1 keyboard done\n2 keyboard cancel\n",
                                     error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 4u);
    EXPECT_EQ(script->Events()[0].command, "type");
    // The bytes 0xFF and 0xFE cannot occur in valid UTF-8, so this also shows that typed text is
    // carried as raw bytes. Hexadecimal digits are read in either case.
    EXPECT_EQ(script->Events()[0].text, "Kim # \"Ace\" \\ \xFF\xFE\n\t\r");
    EXPECT_EQ(script->Events()[1].text, "");
    // The two words become a single command name, so whoever handles the event needs no further
    // argument.
    EXPECT_EQ(script->Events()[2].command, "keyboard done");
    EXPECT_EQ(script->Events()[3].command, "keyboard cancel");

    struct Case {
        const char* line;
        const char* why;
    };
    // Two cases turn on where the text ends. In "Kim\" the last quote is escaped and closes
    // nothing, and in "\xF" the place of the second digit is taken by the closing quote.
    const Case cases[] = {
        {"1 type Kim", "type takes a quoted text"},
        {"1 type", "type takes a quoted text"},
        {"1 type x \"Kim\"", "type takes a quoted text"},
        {"1 type \"Kim", "no closing quote"},
        {"1 type \"Kim\\\"", "no closing quote"},
        {"1 type \"Kim\" Lee", "nothing may follow the closing quote"},
        {"1 type \"\\q\"", "unknown escape '\\q'"},
        {"1 type \"\\xF\"", "\\x takes two hexadecimal digits"},
        {"1 type \"\\xZZ\"", "\\x takes two hexadecimal digits"},
        {"1 keyboard", "keyboard takes done or cancel"},
        {"1 keyboard close", "keyboard takes done or cancel"},
        {"1 keyboard done now", "keyboard takes done or cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // There is no newline after the bad line here, so a last line that ends with the text is
        // parsed as well.
        EXPECT_FALSE(InputScript::Parse(std::string("0 tap 1 1\n") + c.line, error));
        EXPECT_EQ(error.rfind("input script line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// Plays parsed scripts against the running engine. Time, the queue of simulated input and the
// touches are all reached through static functions, so the script is the only object that has to
// be passed around.
class InputScriptRun : public testing_support::EngineFixture {
protected:
    // Frame by frame as the program runs it: "<phase>@<x>" of the first touch, or "-".
    static std::vector<std::string> Play(InputScript& script, int frames, size_t& mostPending) {
        // Gets one entry per frame, so an index into the result is a frame number. mostPending is
        // only ever raised, and the caller sets it to 0 before each play.
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Injecting comes before the frame, so that an event due now is taken by this very
            // frame. The other way round, everything would show up one frame late.
            script.InjectDue(engine::TimeControl::UnscaledTimeDouble());
            // Measured between injecting and the frame, when the queue holds what this frame is
            // about to take.
            mostPending = std::max(mostPending, engine::InputSim::PendingEvents());
            engine::Engine::Frame();
            if (engine::Input::TouchCount() == 0) {
                seen.push_back("-");
                continue;
            }
            const engine::Touch touch = engine::Input::GetTouch(0);
            // Indexed by the numeric value of the phase, so the names must stay in the order of
            // the engine's enum.
            static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            seen.push_back(std::string(phases[static_cast<int>(touch.phase)]) + "@" +
                           std::to_string(static_cast<int>(touch.position.x)));
        }
        return seen;
    }
};

TEST_F(InputScriptRun, DragsMoveOneStepPerFrameAsTheyPlay) {
    std::string error;
    // From x 0 to 60 in 3 steps gives 20 a step. The touch begins at 0, moves to 20, 40 and 60,
    // and ends at 60 in a frame of its own: five frames, with two empty ones after them.
    auto script = InputScript::Parse("0 drag 0 0 60 0 3 1\n", error);
    ASSERT_TRUE(script) << error;
    size_t mostPending = 0;
    EXPECT_EQ(Play(*script, 7, mostPending),
              (std::vector<std::string>{"Began@0", "Moved@20", "Moved@40", "Moved@60", "Ended@60", "-", "-"}));
    EXPECT_TRUE(script->Done());
    EXPECT_LE(mostPending, 2u);

    // A thousand long drags queue nothing ahead: a step each per frame (those sharing a finger wait).
    std::string many;
    // Ten fingers share the drags, a hundred for each. Unfolded at once they would be 1000 x
    // 100000 = 100 million steps.
    for (int i = 0; i < 1000; ++i) many += "0 drag 100 100 2000 900 100000 " + std::to_string(i % 10) + "\n";
    script = InputScript::Parse(many, error);
    ASSERT_TRUE(script) << error;
    mostPending = 0;
    Play(*script, 3, mostPending);
    // Allows three events for each drag over the whole play, which queuing the steps ahead would
    // exceed at once.
    EXPECT_LE(mostPending, 3000u);
    EXPECT_FALSE(script->Done());
}

TEST_F(InputScriptRun, TypedTextAndTheKeyboardEventsArriveInTheirFrame) {
    std::string error;
    // At 60 frames a second 0.05 s is three frames in, so the cancel belongs to frames[3], while
    // both events at time 0 belong to frames[0].
    auto script = InputScript::Parse("0 type \"a\\xFFb\"\n0 keyboard done\n0.05 keyboard cancel\n", error);
    ASSERT_TRUE(script) << error;
    using engine::KeyboardEventKind;
    std::vector<std::vector<std::pair<KeyboardEventKind, std::string>>> frames;
    for (int i = 0; i < 6; ++i) {
        script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
        engine::Engine::Frame();
        // A row is added even for a frame without events, which keeps the index equal to the frame
        // number.
        frames.emplace_back();
        for (const engine::KeyboardEvent& e : engine::Input::KeyboardEvents()) frames.back().emplace_back(e.kind, e.text);
    }
    using Seen = std::vector<std::pair<KeyboardEventKind, std::string>>;
    // Events of one frame keep the order of the script. The literal is split after \xFF because a
    // hexadecimal escape reads on as long as it finds digits, and b is one.
    EXPECT_EQ(frames[0], (Seen{{KeyboardEventKind::Text, "a\xFF" "b"}, {KeyboardEventKind::Done, ""}}));
    EXPECT_TRUE(frames[1].empty() && frames[2].empty()) << "each frame has its own events";
    EXPECT_EQ(frames[3], (Seen{{KeyboardEventKind::Cancel, ""}}));
    EXPECT_TRUE(script->Done());
}

// Two runs of the program, each a fresh process on a fresh data folder.
TEST(Program, SameSeedAndInputGiveTheSameLogByteForByte) {
    struct Case {
        const char* what;
        const char* script;
        int frames;
        const char* scene;  // where the run stops
    };
    // Taps are in the pixels of the game's own 1600x720 screen setting.
    const Case cases[] = {
        {"touches on the logo and login", "0.2 tap 1200 540\n0.5 key Escape\n1.0 drag 100 100 900 500 10\n", 600,
         "LoginScene"},
        {"logo to the main menu: the touch prompt, the welcome page, the club picker, the confirm",
         "7.0 tap 800 360\n8.0 tap 800 200\n9.0 tap 1320 110\n10.0 tap 800 100\n", 780, "MainMenuScene"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the second case does not start from the files of the first.
        const ScratchDir scratch("determinism");
        const std::string& dir = scratch.path;
        std::string scriptPath = dir + "/input.txt";
        engine::Fs::WriteAllText(scriptPath, c.script);
        std::string logs[2];
        for (int run = 0; run < 2; ++run) {
            // Both runs use the same path because the log prints the data path. With two different
            // folders the logs could not be equal.
            std::string data = dir + "/data";
            // Without this the second run would start on the data the first one left, and would no
            // longer be a first start.
            if (engine::Fs::DirectoryExists(data)) engine::Fs::DeleteDirectory(data, true);
            std::string logPath = dir + "/log" + std::to_string(run) + ".txt";
            std::string command = std::string(ORV3_PROGRAM) + " --seed 42 --frames " + std::to_string(c.frames) +
                                  " --data-dir " + data + " --input " + scriptPath + " --log " + logPath +
                                  " > /dev/null 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            // A run's log holds measured times that differ from run to run. They are masked before
            // comparing, which is why the load time is looked for as "<ms>" below.
            logs[run] = testing_support::MaskedRunLog(engine::Fs::ReadAllText(logPath));
        }
        // Two empty logs would be equal too, so the log must first show that the tables were
        // loaded and that the run reached the scene of its case.
        EXPECT_NE(logs[0].find("[TBL] Load time : <ms>\n"), std::string::npos) << c.what;
        EXPECT_NE(logs[0].find(std::string("[SCENE] ") + c.scene + " enter!"), std::string::npos) << c.what;
        // Compared inside EXPECT_TRUE, so a failure prints the first difference and not two whole
        // logs.
        EXPECT_TRUE(logs[0] == logs[1]) << c.what << ", " << testing_support::FirstDifference(logs[0], logs[1]);
    }
}

// Runs the program itself: its standard output (with standard error when asked) and exit status.
std::string ProgramOutput(const std::string& arguments, int* status = nullptr, bool withErrors = false) {
    const std::string command = std::string(ORV3_PROGRAM) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    // fread gives 0 at the end of the output, which ends the loop. Reading to the end before
    // closing keeps the program from blocking on a full pipe.
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    // pclose waits for the program and gives a wait status, not the exit code: an exit with 2
    // arrives as 512 on Linux. The macros take the code out, and a program ended by a signal is
    // reported as -1.
    const int code = pclose(pipe);
    if (status) *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    else EXPECT_EQ(code, 0) << command;
    return output;
}

TEST(Program, SaysOnStandardOutputWhereAndWhyItStopped) {
    const ScratchDir scratch("stopline");
    const std::string& data = scratch.path;
    EXPECT_EQ(ProgramOutput("--frames 90 --data-dir " + data),
              "orv3: stopped after 90 frames (1.5 s) in scene LogoScene: run limit\n");

    ProgramOptions options;
    options.dataDir = data;
    // Reaches the next scene in this process, without a shell: 7.5 s at 60 frames a second are 450
    // frames.
    options.seconds = 7.5;
    ProgramStop stop;
    std::string error;
    ASSERT_EQ(RunProgram(options, nullptr, error, &stop), 0) << error;
    EXPECT_EQ(stop.ToString(), "orv3: stopped after 450 frames (7.5 s) in scene LoginScene: run limit");

    // Filled by hand to check the wording alone. 1234 / 60 is 20.566..., shown as 20.6, and the
    // last field picks "application quit" over "run limit".
    const ProgramStop quit{1234, 1234 / 60.0, "MainMenuScene", true};
    EXPECT_EQ(quit.ToString(), "orv3: stopped after 1234 frames (20.6 s) in scene MainMenuScene: application quit");
}

TEST(Program, BadInputIsRefusedWithItsLineAndLongDragScriptsPlay) {
    const ScratchDir scratch("badinput");
    const std::string& dir = scratch.path;
    struct Case {
        const char* arguments;
        int status;
        const char* output;
    };
    // Status 2 stands for refused input, be it an option or a script line, and 0 for a run that
    // reached its limit. The {dir} mark is replaced in the loop, because the folder is known only
    // at run time.
    const Case cases[] = {
        {"--frames --log x.txt", 2, "orv3: option --frames needs a value, got the option '--log'\n"},
        {"--frames 5 --input {dir}/keys.txt", 2, "orv3: input script line 2: unknown key 'F4294967297'\n"},
        {"--frames 120 --input {dir}/drags.txt", 0, "orv3: stopped after 120 frames (2.0 s) in scene LogoScene: run limit\n"},
    };
    engine::Fs::WriteAllText(dir + "/keys.txt", "0 key F1\n1 key F4294967297\n");
    std::string drags;
    // Start times go from 0.0 to 0.9 s in turn, while the finger changes after every hundred
    // drags, so each of the ten fingers has a hundred drags waiting.
    for (int i = 0; i < 1000; ++i)
        drags += "0." + std::to_string(i % 10) + " drag 10 10 2390 1070 100000 " + std::to_string(i / 100) + "\n";
    // Each line has 34 characters with its newline, 34,000 in all, so the script is well beyond a
    // small file.
    EXPECT_GT(drags.size(), 22000u);
    engine::Fs::WriteAllText(dir + "/drags.txt", drags);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The braces are escaped because a regular expression reads them as a repeat count.
        std::string arguments = std::regex_replace(c.arguments, std::regex("\\{dir\\}"), dir);
        int status = -1;
        const std::string output = ProgramOutput(arguments + " --data-dir " + dir + "/data", &status, true);
        EXPECT_EQ(status, c.status);
        // Only the first line is compared. When there is no newline, npos + 1 wraps to 0 and the
        // text compared is empty, so the check fails and does not throw.
        EXPECT_EQ(output.substr(0, output.find('\n') + 1), c.output) << output;
    }
}

TEST(Program, StartsItsOwnBackendUnlessToldOfARunningOne) {
    const ScratchDir scratch("backend");
    const std::string& dir = scratch.path;
    // The returned text is not needed, but with no status pointer the call still expects the run
    // to exit with 0.
    ProgramOutput("--frames 30 --data-dir " + dir + "/data --log " + dir + "/own.txt");
    const std::string own = engine::Fs::ReadAllText(dir + "/own.txt");
    EXPECT_NE(own.find("[BACKEND] login "), std::string::npos) << own;
    EXPECT_NE(own.find(dir + "/data/server/backend.s3db"), std::string::npos) << "where it keeps its data";
    EXPECT_TRUE(engine::Fs::FileExists(dir + "/data/server/backend.s3db"));

    // The given folder holds the database directly, whereas the default puts it under "server" in
    // the data folder.
    ProgramOutput("--frames 30 --data-dir " + dir + "/data --server-data " + dir + "/elsewhere --log " + dir + "/moved.txt");
    EXPECT_TRUE(engine::Fs::FileExists(dir + "/elsewhere/backend.s3db"));

    // This test starts nothing on that port, yet the run must still end normally with 0 within its
    // 30 frames.
    ProgramOutput("--frames 30 --data-dir " + dir + "/data --server 127.0.0.1:20999 --log " + dir + "/none.txt");
    EXPECT_EQ(engine::Fs::ReadAllText(dir + "/none.txt").find("[BACKEND]"), std::string::npos);
}

// Without a limit a script ends the run once its last event has been taken by a frame (a tap's
// end a frame after its start); a limit still ends it first, and a script that ends earlier leaves
// the limit to do so.
TEST(Program, AScriptWithoutALimitEndsTheRunWhenItHasPlayed) {
    const ScratchDir scratch("inputend");
    struct Case {
        const char* what;
        const char* script;
        std::optional<double> seconds;
        const char* stop;
    };
    // The tap at 1.0 s is due in the 61st frame, which starts at 60/60 s, and its end takes one
    // more, giving 62 frames, or 1.03 s shown as 1.0. A script with no events is done before the
    // first frame, so that run stops at 0.
    const Case cases[] = {
        {"a tap at 1 s", "1.0 tap 800 360\n", std::nullopt,
         "orv3: stopped after 62 frames (1.0 s) in scene LogoScene: input ended"},
        {"an empty script", "# nothing\n", std::nullopt, "orv3: stopped after 0 frames (0.0 s) in scene LogoScene: input ended"},
        {"a limit before its end", "3.0 tap 800 360\n", 2.0, "orv3: stopped after 120 frames (2.0 s) in scene LogoScene: run limit"},
        {"a limit after its end", "0.5 tap 800 360\n", 1.5, "orv3: stopped after 90 frames (1.5 s) in scene LogoScene: run limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramOptions options;
        options.dataDir = scratch.path + "/data";
        options.inputFile = scratch.path + "/input.txt";
        options.seconds = c.seconds;
        engine::Fs::WriteAllText(options.inputFile, c.script);
        ProgramStop stop;
        std::string error;
        // The cases run one after another in the same process, so these counts also show that each
        // run starts its clock and frame count from zero.
        ASSERT_EQ(RunProgram(options, nullptr, error, &stop), 0) << error;
        EXPECT_EQ(stop.ToString(), c.stop);
    }
}

// The shipped road is found with the built-in resources and is a script of taps on the game's
// 1600x720 screen, in time order.
TEST(Program, TheShippedRoadIsFoundAndPlaysOnTheGamesScreen) {
    // The root is kept outside this test, so it has to be set before the path is asked for, and it
    // is set again at the end for the tests that follow.
    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
    const std::string path = ShippedInputScript();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.ends_with("resources/Input/WholeRun.input")) << path;
    std::string error;
    const std::optional<InputScript> script = InputScript::Parse(engine::Fs::ReadAllText(path), error);
    ASSERT_TRUE(script) << error;
    ASSERT_GT(script->Events().size(), 100u);
    // Starting at 0 also refuses a negative first time. Equal times are allowed, since order is
    // checked with "not less".
    double last = 0;
    for (const InputScriptEvent& e : script->Events()) {
        EXPECT_EQ(e.command, "tap");
        EXPECT_TRUE(e.a.x >= 0 && e.a.x <= 1600 && e.a.y >= 0 && e.a.y <= 720) << e.time;
        EXPECT_GE(e.time, last);
        last = e.time;
    }
    SetDefaultResourceRoot("");
}

// On its defaults the program plays the shipped road as a new device: in a fresh folder of the
// temporary folder, gone when it stops, the device's own folder left alone.
TEST(Program, TheShippedRoadPlaysInAFreshFolderThatGoesWithTheRun) {
    const ScratchDir scratch("fresh");
    const std::string home = scratch.path + "/home", temp = scratch.path + "/temp";
    engine::Fs::CreateDirectory(home);
    engine::Fs::CreateDirectory(temp);
    const std::string log = scratch.path + "/log.txt";
    // The two assignments hold for this one command only. Neither --data-dir nor --input is given,
    // which is what makes the program fall back on its defaults. The log goes outside both
    // folders, so it outlives the run and leaves the temporary folder empty.
    const std::string command = "HOME=" + home + " TMPDIR=" + temp + " " + ORV3_PROGRAM + " --frames 60 --log " + log +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_FALSE(engine::Fs::DirectoryExists(home + "/.local/share/orv3"));
    EXPECT_TRUE(std::filesystem::is_empty(temp)) << "the fresh folder is gone";
    // An empty temporary folder alone would also fit a run that had not used it. The logged path
    // shows that the run's folder was made there.
    EXPECT_NE(engine::Fs::ReadAllText(log).find("[CONFIG] DataPath : '" + temp + "/orv3-road-"), std::string::npos);
}

TEST(Program, MissingInputScriptIsAClearFailure) {
    ProgramOptions options;
    // Keeps the run to a single frame should the script be accepted after all.
    options.frames = 1;
    options.inputFile = "/nonexistent/script.txt";
    const ScratchDir scratch("missing");
    options.dataDir = scratch.path;
    std::string error;
    EXPECT_EQ(RunProgram(options, nullptr, error), 2);
    EXPECT_NE(error.find("cannot read input script"), std::string::npos);
}
