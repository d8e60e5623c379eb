/*
 * Runs the whole program in this process against a temporary data folder and judges it by its log,
 * the prefs.json it leaves and the GameSetting values. A test's first run finds no prefs.json, so
 * it shows the defaults being written; a further run in the same test starts from what the first
 * one left. Two of the tests edit prefs.json between two runs to see which stored values are taken
 * up. GameSetting is static, so its values after a run are those of the latest one.
 */
#include "app/GameSetting.h"
#include "engine/core/Fs.h"
#include "engine/testing/TempFolder.h"
#include "program/Options.h"
#include "program/Program.h"
#include "server/backend/EmbeddedBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

class StartupRun : public ::testing::Test {
protected:
    // Made anew for each test along with the fixture, so settings carry over between runs within a
    // test but not from one test to another.
    engine::TempFolder data;

    void SetUp() override { SetDefaultResourceRoot(ORV3_SOURCE_DIR); }

    // Runs the program for 7 simulated seconds (both logo clips and the login start) with its
    // own backend, as the program starts by default, and gives its log.
    std::string Run(const std::string& lang = "en") {
        ProgramOptions options;
        options.dataDir = data.Path();
        options.seconds = 7.0;
        options.lang = lang;
        // Declared ahead of the companion and alive until after RunProgram returns, because the
        // three callbacks hold it by reference.
        Server::EmbeddedBackend backend;
        ProgramCompanion companion;
        companion.start = [&](const std::string& dataDir, std::string& why) {
            // The backend's files go into a subfolder, apart from the client's prefs.json.
            return backend.Start(dataDir + "/server", options.seed, why);
        };
        companion.step = [&] { backend.Step(); };
        companion.stop = [&] { backend.Stop(); };
        std::ostringstream log;
        std::string error;
        // EXPECT rather than ASSERT: an ASSERT returns without a value, which a function giving a
        // string can't do. After a failed run the log is still returned.
        EXPECT_EQ(RunProgram(options, &log, error, nullptr, &companion), 0) << error;
        return log.str();
    }
    static size_t Find(const std::string& log, const std::string& line, size_t from = 0) {
        return log.find(line, from);
    }
    // Call after Run: parse throws on text that isn't JSON.
    nlohmann::json Prefs() const { return nlohmann::json::parse(engine::Fs::ReadAllText(data / "prefs.json")); }
};

TEST_F(StartupRun, TheLogoSceneLeadsIntoTheLoginScene) {
    const std::string log = Run();
    // The start-up lines, in this order.
    const std::vector<std::string> lines = {
        "[I] [CONFIG] ProjectType : '",
        "' > 'Orv'\n",
        "[I] [CONFIG] DataPath : '",
        "[I] [CONFIG] WithoutDH : False > False\n",
        "[I] [CONFIG] GameMaxInning : 12 > 12\n",
        "[I] [SCENE] LogoScene enter!\n",
        "[I] [SCENE] LogoScene exit!\n",
        "[I] [SCENE] LoginScene enter!\n",
        "[I] [TBL] Table load complete! : AppStringTBL(",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = Find(log, line, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << log;
        // Searching on from the end of each match enforces the order, while other lines may stand
        // in between.
        at = found + line.size();
    }
    // No error line and one warning, the time the application data took to build. The lines of
    // the program's own backend (a busy port, a link the client closed) are not the client's.
    auto linesOf = [&log](const char* level) {
        std::vector<std::string> out;
        for (size_t pos = log.find(level); pos != std::string::npos; pos = log.find(level, pos + 1)) {
            const size_t end = log.find('\n', pos);
            const std::string line = log.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            // The level marker is 4 characters long, so "[E] [SERVER] x" leaves "[SERVER] x",
            // which is dropped.
            const std::string tag = line.substr(4);
            if (!tag.starts_with("[SERVER] ") && !tag.starts_with("[BACKEND] ")) out.push_back(line);
        }
        return out;
    };
    EXPECT_EQ(linesOf("[E] "), std::vector<std::string>{}) << log;
    for (const std::string& line : linesOf("[W] ")) EXPECT_TRUE(line.starts_with("[W] [TBL] Load time :")) << line;

    // First start: every stored setting written with its default.
    const nlohmann::json prefs = Prefs();
    EXPECT_EQ(prefs.size(), 56u);
    EXPECT_EQ(prefs["Play_MASTER"]["value"], 1);
    EXPECT_EQ(prefs["TouchSens"]["value"], 30);
    EXPECT_EQ(prefs["OriginalWidth"]["value"], 2400);
    // 1 goes with the "en" that Run passes by default; a first start with "ko" stores 0.
    EXPECT_EQ(prefs["Language"]["value"], 1);
}

TEST_F(StartupRun, ASecondRunReadsTheStoredSettingsBack) {
    Run();
    nlohmann::json prefs = Prefs();
    // The new values differ from the defaults, so a setting that was reset would show. 0.25 is
    // exact in binary, so it compares equal even after passing through a float.
    prefs["Volume_BGM"] = {{"type", "float"}, {"value", 0.25}};
    prefs["Vibrate"] = {{"type", "int"}, {"value", 0}};
    prefs["Language"] = {{"type", "int"}, {"value", 0}};
    prefs["TouchSens"] = {{"type", "int"}, {"value", 55}};
    engine::Fs::WriteAllText(data / "prefs.json", prefs.dump());

    const std::string log = Run();
    EXPECT_NE(log.find("[I] [SCENE] LoginScene enter!"), std::string::npos);
    EXPECT_FLOAT_EQ(GameSetting::fVolume_BGM, 0.25f);
    EXPECT_FALSE(GameSetting::IsVibrate);
    // This run was given "en" as well, so 0 shows that the stored language wins over the one
    // passed in.
    EXPECT_EQ(GameSetting::Language, 0);
    const nlohmann::json after = Prefs();
    EXPECT_EQ(after["Volume_BGM"]["value"], 0.25);
    EXPECT_EQ(after["Language"]["value"], 0);
    // The login scene keeps a stored touch sensitivity in range.
    EXPECT_EQ(after["TouchSens"]["value"], 55);
}

TEST_F(StartupRun, ABadSettingFallsBackToItsDefaultAndTheOthersSurvive) {
    Run();
    nlohmann::json prefs = Prefs();
    // Two good entries beside three bad ones: rejecting the whole file would lose these two.
    prefs["Volume_BGM"] = {{"type", "float"}, {"value", 0.25}};
    prefs["Language"] = {{"type", "int"}, {"value", 0}};
    prefs["Vibrate"] = {{"type", "int"}, {"value", "off"}};               // a text where a number belongs
    prefs["Volume_EFFECT"] = {{"type", "float"}, {"value", "quiet"}};
    prefs["FrameRate"] = {{"type", "int"}, {"value", 18446744073709551615u}};  // -1 if it wrapped
    engine::Fs::WriteAllText(data / "prefs.json", prefs.dump());

    const std::string log = Run();
    for (const char* key : {"Vibrate", "Volume_EFFECT", "FrameRate"})
        EXPECT_NE(log.find(std::string("[E] Prefs: entry '") + key + "'"), std::string::npos) << key << "\n" << log;
    EXPECT_FLOAT_EQ(GameSetting::fVolume_BGM, 0.25f);
    EXPECT_EQ(GameSetting::Language, 0);
    EXPECT_TRUE(GameSetting::IsVibrate);
    EXPECT_FLOAT_EQ(GameSetting::fVolume_EFFECT, 1.0f);
    EXPECT_EQ(GameSetting::framerate, static_cast<int>(GameSetting::FRAME::HIGH));
    const nlohmann::json after = Prefs();
    // Bad entries are neither dropped nor added to: the defaults take their place in the file.
    EXPECT_EQ(after.size(), 56u);
    EXPECT_EQ(after["Volume_BGM"]["value"], 0.25);
    EXPECT_EQ(after["Language"]["value"], 0);
    EXPECT_EQ(after["Vibrate"]["value"], 1);
    EXPECT_EQ(after["Volume_EFFECT"]["value"], 1.0);
    EXPECT_EQ(after["FrameRate"]["value"], static_cast<int>(GameSetting::FRAME::HIGH));
}

TEST_F(StartupRun, AKoreanDeviceStartsInKorean) {
    // With no prefs.json yet, the language passed in decides both stored languages.
    Run("ko");
    const nlohmann::json prefs = Prefs();
    EXPECT_EQ(prefs["Language"]["value"], 0);
    EXPECT_EQ(prefs["NameLanguage"]["value"], 0);
}

} // namespace
