/*
 * Checks the Prefs store: typed values in memory, and their trip through a JSON file. Prefs is
 * reached through static calls, so its state outlives a test, and the fixture closes it before and
 * after each one. Open loads the file of a folder, setters change memory only, and Save writes the
 * file. Damaged files must be logged and left as they are until a Save, with good entries kept
 * where the file can be read.
 */
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    TempFolder temp;
    // The file that Prefs uses inside the folder given to Open. Tests write and read it directly,
    // so the name here has to match the store's.
    std::string File() const { return temp / "prefs.json"; }

    void SetUp() override {
        Prefs::Close();
        Log::Clear();
    }
    // Runs before the fixture's members are destroyed, so the store lets go of the folder while it
    // still exists.
    void TearDown() override { Prefs::Close(); }

    // Level and text must match in the same entry, so a warning with the same words does not
    // count.
    static bool LoggedError(const std::string& fragment) {
        for (const LogEntry& e : Log::Entries())
            if (e.level == LogLevel::Error && e.text.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PrefsTest, EachKeyReadsOnlyAsItsOwnType) {
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "x");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // The fallbacks -1, -1.0f and "def" differ from every stored value, so a read as the wrong
    // type shows up as the fallback.
    const Case cases[] = {
        {"i", 5, -1.0f, "def"},
        {"f", -1, 1.5f, "def"},
        {"s", -1, -1.0f, "x"},
        {"absent", -1, -1.0f, "def"},
        {"I", -1, -1.0f, "def"}, // keys are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(Prefs::GetString("absent"), "");
}

TEST_F(PrefsTest, SettingReplacesValueAndType) {
    Prefs::SetInt("k", 1);
    Prefs::SetString("k", "text");
    // A key holds one value of one type. After SetString the integer is gone, and GetInt returns
    // the caller's 9.
    EXPECT_EQ(Prefs::GetInt("k", 9), 9);
    EXPECT_EQ(Prefs::GetString("k"), "text");
    EXPECT_EQ(Prefs::Snapshot(), (std::map<std::string, PrefValue>{{"k", std::string("text")}}));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Snapshot().empty());
}

TEST_F(PrefsTest, SaveThenOpenRestoresEveryValueExactly) {
    Prefs::Open(temp.Path());
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for infinity or NaN, so these two values need a form of their own in the
    // file.
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // Quotes, a backslash, a line break and bytes outside ASCII all have to survive escaping.
    Prefs::SetString("text", "quote \" slash \\ \xED\x95\x9C\xEA\xB8\x80\nline");
    Prefs::SetString("empty", "");
    Prefs::SetString("Key With Spaces", "1");
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    auto saved = Prefs::Snapshot();
    Prefs::Save();

    Prefs::Close();
    // Proves that Close emptied the memory, so whatever is read after the next Open came from the
    // file.
    EXPECT_TRUE(Prefs::Snapshot().empty());
    Prefs::Open(temp.Path());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    Prefs::DeleteKey("nan"); // NaN never compares equal
    saved.erase("nan");
    EXPECT_EQ(Prefs::Snapshot(), saved);
    EXPECT_FALSE(LoggedError("Prefs"));
}

TEST_F(PrefsTest, ChangesAfterSaveAreNotStoredUntilTheNextSave) {
    Prefs::Open(temp.Path());
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::SetInt("a", 2);
    // Opening again drops the unsaved 2 and reads the 1 that was saved.
    Prefs::Open(temp.Path());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, HalfWrittenTemporaryBesideTheFileDoesNoHarm) {
    Prefs::Open(temp.Path());
    Prefs::SetInt("volume", 7);
    Prefs::Save();
    // A save broken off after writing part of its temporary file.
    Fs::WriteAllText(File() + ".tmp", "{\"volume\": {\"type\": \"int\", \"val");

    // Only the real file is read; the broken text beside it has no effect on the value.
    Prefs::Open(temp.Path());
    EXPECT_EQ(Prefs::GetInt("volume"), 7);
    Prefs::SetInt("volume", 8);
    Prefs::Save();
    // The leftover from the interrupted save must not block the next one, and it is gone
    // afterwards.
    EXPECT_FALSE(Fs::FileExists(File() + ".tmp"));
    Prefs::Open(temp.Path());
    EXPECT_EQ(Prefs::GetInt("volume"), 8);
}

TEST_F(PrefsTest, BadFileIsLoggedStartsEmptyAndIsKeptUntilSave) {
    // Either the whole text is unusable or its only entry is, so the store is expected to be empty
    // for every row.
    const char* bad[] = {
        "",
        "{\"a\": {\"type\": \"int\", \"value\": 1",                     // truncated
        "[1, 2]",                                                       // not an object
        "{\"a\": 5}",                                                   // entry not an object
        "{\"a\": {\"type\": \"int\", \"value\": \"5\"}}",               // value of another type
        "{\"a\": {\"type\": \"int\", \"value\": 1.5}}",
        "{\"a\": {\"type\": \"int\", \"value\": 4294967296}}",          // outside int32
        "{\"a\": {\"type\": \"float\", \"value\": 1e300}}",             // outside float
        "{\"a\": {\"type\": \"float\", \"value\": \"fast\"}}",
        "{\"a\": {\"type\": \"bool\", \"value\": true}}",               // unknown type
        "{\"a\": {\"value\": 1}}",
        "\xFF\xFE{}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Log::Clear();
        Fs::WriteAllText(File(), text);
        Prefs::Open(temp.Path());
        EXPECT_TRUE(Prefs::Snapshot().empty());
        EXPECT_TRUE(LoggedError(File()));
        // Opening must not rewrite the file, so the damaged text can still be recovered by hand.
        EXPECT_EQ(Fs::ReadAllText(File()), text);
    }
    // The last bad text is still on disk here. The store must be usable after it, and Save
    // replaces the file.
    Prefs::SetInt("fresh", 1);
    Prefs::Save();
    Prefs::Open(temp.Path());
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, ABadEntryReadsAsItsDefaultAndTheOthersLoad) {
    struct Case {
        const char* entry;
        const char* why;
    };
    // 2147483648 and -2147483649 lie one past the ends of a 32-bit int, and 18446744073709551615
    // would turn into -1 if narrowed.
    const Case cases[] = {
        {R"({"type": "int", "value": "30"})", "the value is not an integer"},
        {R"({"type": "int", "value": 18446744073709551615})", "outside the 32-bit range"},
        {R"({"type": "int", "value": 2147483648})", "outside the 32-bit range"},
        {R"({"type": "int", "value": -2147483649})", "outside the 32-bit range"},
        {R"({"type": "float", "value": "loud"})", "not a float"},
        {R"({"type": "string", "value": 7})", "not a text"},
        {R"([1])", "not a typed entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Log::Clear();
        // The bad entry has good ones on both sides, so loading must continue past it. "Big" holds
        // the largest int and shows that the range check still accepts the limit itself.
        const std::string text = std::string(R"({"Volume_BGM": {"type": "float", "value": 0.25}, "TouchSens": )") +
                                 c.entry + R"(, "Name": {"type": "string", "value": "kim"}, )" +
                                 R"("Big": {"type": "int", "value": 2147483647}})";
        Fs::WriteAllText(File(), text);
        Prefs::Open(temp.Path());
        EXPECT_EQ(Prefs::GetFloat("Volume_BGM"), 0.25f);
        EXPECT_EQ(Prefs::GetString("Name"), "kim");
        EXPECT_EQ(Prefs::GetInt("Big"), 2147483647);
        // The key must be absent, not just unreadable. Without this check, a first row that
        // wrongly parsed "30" would look the same as the fallback 30 below.
        EXPECT_FALSE(Prefs::HasKey("TouchSens"));
        EXPECT_EQ(Prefs::GetInt("TouchSens", 30), 30);
        EXPECT_TRUE(LoggedError("entry 'TouchSens'"));
        EXPECT_TRUE(LoggedError(c.why));
        EXPECT_EQ(Fs::ReadAllText(File()), text);
    }
}

TEST_F(PrefsTest, WithoutAFolderTheStoreStaysInMemory) {
    Prefs::SetInt("a", 1);
    // Open was not called, so Save has no folder to write to; it must keep the values and create
    // no file.
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Fs::FileExists(File()));
}

} // namespace
} // namespace engine
