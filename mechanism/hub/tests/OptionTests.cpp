/*
 * Tests how the option flags are read from a text with one flag per line. The tests point the
 * engine's data path at a temporary folder, register the text as a resource and then initialise an
 * Option. Two things must be present, the folder on disk and the text; if either is lacking, all
 * flags stay off.
 */
#include "engine/core/Fs.h"
#include "engine/testing/TempFolder.h"
#include "mechanism/hub/Option.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


using Flag = Vark::Mechanism::Option::Flag;
using Vark::Mechanism::Option;

class OptionTest : public testing_support::EngineFixture {
protected:
    void Configure(engine::EngineConfig& config) override { config.dataPath = data.Path(); }
    void MakeFolder() { engine::Fs::CreateDirectory(data / "Resource_InBuild/Resources/Mechanism_Option_Flag"); }
    static void PutFile(const std::string& text) { engine::AddText("Mechanism_Option_Flag/Option_Flag", text); }
    // Collects the flags in enum order, not in the order of the lines. Expected lists must
    // therefore follow the enum.
    static std::vector<Flag> SetFlags(const Option& option) {
        std::vector<Flag> set;
        for (Flag flag : engine::EnumValues<Flag>())
            if (option.GetFlag(flag)) set.push_back(flag);
        return set;
    }

    engine::TempFolder data;
};

// The text names a flag, but the missing folder alone keeps it from being read.
TEST_F(OptionTest, WithoutTheFolderEveryFlagIsOff) {
    PutFile("Disable_Toss\n");
    Option option;
    option.Initialize();
    EXPECT_TRUE(SetFlags(option).empty());
}

TEST_F(OptionTest, WithTheFolderButNoFileEveryFlagIsOff) {
    MakeFolder();
    Option option;
    option.Initialize();
    EXPECT_TRUE(SetFlags(option).empty());
}

// The empty third line ends the reading, so Disable_Juggle after it stays off.
TEST_F(OptionTest, ReadingStopsAtTheFirstEmptyLine) {
    MakeFolder();
    PutFile("Disable_Toss\nAlways_Safe_Catch\n\nDisable_Juggle\n");
    Option option;
    option.Initialize();
    EXPECT_EQ(SetFlags(option), (std::vector<Flag>{Flag::Always_Safe_Catch, Flag::Disable_Toss}));
}

// A line may hold a name or a number: 18 sets Disable_HitRewind. Carriage returns are stripped,
// names are case sensitive, and a bad line is logged and skipped without ending the reading.
TEST_F(OptionTest, NumbersCountAndLinesNamingNoFlagAreSkippedWithALine) {
    MakeFolder();
    PutFile("18\r\nBogus\ndisable_toss\n99\n-3\nDisable_AI_Hold\r\n");
    Option option;
    option.Initialize();
    EXPECT_EQ(SetFlags(option), (std::vector<Flag>{Flag::Disable_AI_Hold, Flag::Disable_HitRewind}));
    for (const char* line : {"Bogus", "disable_toss", "99", "-3"})
        EXPECT_TRUE(LogContains(std::string("unknown flag \"") + line + "\" skipped")) << line;
}

TEST_F(OptionTest, AddedFlagsReplaceAndASecondInitializeStartsOver) {
    Option option;
    option.SetFlag(Flag::Disable_WildPitch);
    EXPECT_TRUE(option.GetFlag(Flag::Disable_WildPitch));
    option.AddFlag(Flag::Disable_WildPitch, false);
    EXPECT_FALSE(option.GetFlag(Flag::Disable_WildPitch));
    option.SetFlag(Flag::Disable_RunCatch);
    // No folder exists here, so Initialize reads nothing; the flag goes off because old values are
    // dropped first.
    option.Initialize();
    EXPECT_FALSE(option.GetFlag(Flag::Disable_RunCatch));
}

} // namespace
