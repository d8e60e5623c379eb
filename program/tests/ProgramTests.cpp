#include "engine/core/Fs.h"
#include "program/InputScript.h"
#include "program/Options.h"
#include "program/Program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace {

// The load time is real milliseconds, the one figure of a log that is not simulated.
std::string WithoutLoadTime(const std::string& log) {
    return std::regex_replace(log, std::regex(R"((\[TBL\] Load time : )\d+)"), "$1<ms>");
}

std::string TempDir(const std::string& name) {
    std::string dir = ::testing::TempDir() + "orv3_program_" + name;
    engine::Fs::CreateDirectory(dir);
    return dir;
}

} // namespace

TEST(ProgramOptions, ParsesEveryOptionAndRefusesBadValues) {
    std::string error;
    auto o = ParseProgramOptions({"--seed", "7", "--lang", "ko", "--screen", "1280x720", "--frames", "90",
                                  "--log", "-", "--dump-ui", "--realtime", "--data-dir", "/tmp/x"},
                                 error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->lang, "ko");
    EXPECT_EQ(o->screenWidth, 1280);
    EXPECT_EQ(o->screenHeight, 720);
    EXPECT_EQ(*o->frames, 90);
    EXPECT_TRUE(o->dumpUi && o->realtime);

    const std::vector<std::vector<std::string>> bad = {
        {"--seed", "x"}, {"--lang", "fr"}, {"--screen", "1280"}, {"--screen", "0x720"}, {"--frames"},
        {"--seconds", "-1"}, {"--what"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(ParseProgramOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(InputScript, ParsesCommandsAndReportsTheBadLine) {
    std::string error;
    auto script = InputScript::Parse("# start\n0.5 tap 100 200\n1 key Escape\n2 drag 0 0 10 10 5 1\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 4u);  // key gives a down and an up
    EXPECT_EQ(script->Events()[1].command, "keydown");
    EXPECT_EQ(script->Events()[2].command, "keyup");

    const char* bad[] = {"x tap 1 2", "1 tap 1", "1 fly 2 3", "1 key NoSuchKey", "1 down 0 1"};
    for (const char* text : bad) {
        EXPECT_FALSE(InputScript::Parse(std::string("0 tap 1 1\n") + text, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// Two runs of the program, each a fresh process on a fresh data folder.
TEST(Program, SameSeedAndInputGiveTheSameLogByteForByte) {
    std::string dir = TempDir("determinism");
    std::string scriptPath = dir + "/input.txt";
    engine::Fs::WriteAllText(scriptPath, "0.2 tap 1200 540\n0.5 key Escape\n1.0 drag 100 100 900 500 10\n");
    std::string logs[2];
    for (int run = 0; run < 2; ++run) {
        std::string data = dir + "/data";
        if (engine::Fs::DirectoryExists(data)) engine::Fs::DeleteDirectory(data, true);
        std::string logPath = dir + "/log" + std::to_string(run) + ".txt";
        std::string command = std::string(ORV3_PROGRAM) + " --seed 42 --frames 600 --data-dir " + data + " --input " +
                              scriptPath + " --log " + logPath + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        logs[run] = WithoutLoadTime(engine::Fs::ReadAllText(logPath));
    }
    EXPECT_NE(logs[0].find("[TBL] Load time : <ms>\n"), std::string::npos);
    EXPECT_EQ(logs[0], logs[1]);
}

// Runs the program itself; its standard output.
std::string ProgramOutput(const std::string& arguments) {
    const std::string command = std::string(ORV3_PROGRAM) + " " + arguments + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return output;
}

TEST(Program, SaysOnStandardOutputWhereAndWhyItStopped) {
    const std::string data = TempDir("stopline");
    EXPECT_EQ(ProgramOutput("--frames 90 --data-dir " + data),
              "orv3: stopped after 90 frames (1.5 s) in scene LogoScene: run limit\n");

    ProgramOptions options;
    options.dataDir = data;
    options.seconds = 7.5;
    ProgramStop stop;
    std::string error;
    ASSERT_EQ(RunProgram(options, nullptr, error, &stop), 0) << error;
    EXPECT_EQ(stop.ToString(), "orv3: stopped after 450 frames (7.5 s) in scene LoginScene: run limit");

    const ProgramStop quit{1234, 1234 / 60.0, "MainMenuScene", true};
    EXPECT_EQ(quit.ToString(), "orv3: stopped after 1234 frames (20.6 s) in scene MainMenuScene: application quit");
}

TEST(Program, MissingInputScriptIsAClearFailure) {
    ProgramOptions options;
    options.frames = 1;
    options.inputFile = "/nonexistent/script.txt";
    options.dataDir = TempDir("missing");
    std::string error;
    EXPECT_EQ(RunProgram(options, nullptr, error), 2);
    EXPECT_NE(error.find("cannot read input script"), std::string::npos);
}
