// The shipped text data holds every text id that the code looks up, in all five
// languages, and every text id that the shipped message rows name; every text id written in the
// game's sources has its Korean and English text.
#include "tables/CommonMessageTBL.h"
#include "tables/StringList.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Loads the string table and the application list for each test, since a text id may have its text
// in either. CommonMessageTBL is loaded only by the test that reads the message rows.
class ShippedTextDataTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(appList.Load("AppStringTBL"));
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        // Runs after every test, including those that never loaded the message table.
        CommonMessageTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // The source is chosen for each language separately: an id may take its Korean text from the
    // string table and its Spanish one from the application list. One language with no text in
    // either makes the result false.
    bool HasAllLanguages(int id) const {
        for (int language = 0; language < StringData::kLanguageCount; ++language) {
            std::string text = StringTBL::GetString(id, language);
            if (text.empty()) text = appList.GetString(id, language);
            if (text.empty()) return false;
        }
        return true;
    }
    // The text of the language as the application's lookup finds it: the string table, else
    // the application list.
    std::string Text(int id, int language) const {
        std::string text = StringTBL::GetString(id, language);
        return text.empty() ? appList.GetString(id, language) : text;
    }
    StringList appList{"AppStringTBL", false};
};

// Text ids are numbers of six or seven digits from 900000 on; these numbers of that size in the
// sources are no text ids.
bool IsNoTextId(long value) {
    // The descriptions are for the reader; the lookup uses the keys alone. A number added here is
    // skipped wherever it occurs in the sources, so it must not be a text id as well.
    static const std::map<long, const char*> kNoTextIds = {
        {1000000, "the base of the stat-name ids, an id counter's start, a motion cap"},
        {2592000, "the seconds of thirty days"},
    };
    return kNoTextIds.count(value) > 0;
}

// Every decimal literal of six or seven digits from 900000 to 9999999 in the code of a line,
// outside comments, text literals and longer tokens (hexadecimal, floats, names); `inBlock`
// carries an open block comment across lines.
std::vector<long> IdLiterals(const std::string& line, bool& inBlock) {
    std::vector<long> out;
    size_t i = 0;
    while (i < line.size()) {
        if (inBlock) {
            // Without a closing mark the rest of the line is comment, and inBlock stays true for
            // the next line. Otherwise scanning goes on right behind the mark, so code after a
            // comment on the same line is still read.
            const size_t end = line.find("*/", i);
            if (end == std::string::npos) return out;
            inBlock = false;
            i = end + 2;
            continue;
        }
        const char c = line[i];
        // Text literals are skipped whole further down, so two slashes inside quotes never reach
        // this test and do not cut the line short.
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') return out;
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            inBlock = true;
            i += 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // literal.
            for (++i; i < line.size() && line[i] != c; ++i)
                if (line[i] == '\\') ++i;
            ++i;
            continue;
        }
        // The dot and the underscore count as parts of a token. That keeps 1100003.0f and
        // id1100003 in one piece, and the digits-only test below then rejects them.
        const auto word = [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.';
        };
        if (!word(c)) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && word(line[end])) ++end;
        const std::string token = line.substr(i, end - i);
        // The length is checked before the conversion, so std::stol sees at most 9999999 and
        // cannot overflow.
        if ((token.size() == 6 || token.size() == 7) && token.find_first_not_of("0123456789") == std::string::npos) {
            const long value = std::stol(token);
            // Six-digit numbers below 900000 fall out here: 899999 is dropped, 900501 is kept.
            if (value >= 900000 && !IsNoTextId(value)) out.push_back(value);
        }
        // Moves past the whole token, so the tail of a longer number is never read as an id of its
        // own.
        i = end;
    }
    return out;
}

TEST(TextIdLiterals, AreFoundInCodeOnly) {
    struct Case {
        const char* line;
        std::vector<long> ids;
    };
    // The fourth row packs the near misses together: one below the range, eight digits, a
    // hexadecimal number, a float and a name that ends in digits. The last row leaves its comment
    // open, so its 1100003 is not reported.
    const Case cases[] = {
        {"ProtocolUI::Toast(3000145);", {3000145}},
        {"constexpr int kOkLabelID = 900501;  // 900502 is the cancel label", {900501}},
        {"Log(\"code 1100003\"); Box(1100004, '1');", {1100004}},
        {"x = 899999 + 10000000 + 0x1100003 + 1100003.0f + id1100003;", {}},
        {"a = 1000000 + value; b = 2592000;", {}},
        {"/* 1100001 */ f(1100002); /* 1100003", {1100002}},
    };
    for (const Case& c : cases) {
        bool inBlock = false;
        EXPECT_EQ(IdLiterals(c.line, inBlock), c.ids) << c.line;
    }
    // Starts as if an earlier line had opened a comment: the number before the closing mark is
    // ignored, the one after it is found, and the flag is cleared for the caller.
    bool inBlock = true;
    EXPECT_EQ(IdLiterals("1100001 */ f(1100002);", inBlock), (std::vector<long>{1100002}));
    EXPECT_FALSE(inBlock);
}

TEST_F(ShippedTextDataTest, EveryIdInTheSourcesHasKoreanAndEnglish) {
    // ORV3_SOURCE_DIR is a macro the build must define as the source root. The test reads the
    // source files themselves, so they must be present where it runs.
    const std::filesystem::path root(ORV3_SOURCE_DIR);
    int found = 0;
    for (const char* folder : {"common", "app", "tables", "model", "match", "ball", "figure", "mechanism", "ui",
                               "gameplay", "presentation", "net", "scenes", "program"}) {
        // A folder that is renamed or removed ends the test here, so the list has to follow the
        // source tree.
        ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string path = entry.path().string();
            const std::string extension = entry.path().extension().string();
            // Test sources are left out because they hold made-up ids, such as 1100001 in the
            // cases above, that need not have a text.
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
                path.find("/tests/") != std::string::npos)
                continue;
            std::ifstream in(entry.path());
            // Declared per file, so a comment left open at the end of one file cannot hide the ids
            // of the next, yet it carries over between the lines of the same file.
            bool inBlock = false;
            int lineNumber = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNumber;
                for (long id : IdLiterals(line, inBlock)) {
                    ++found;
                    for (int language : {0, 1})
                        EXPECT_FALSE(Text(static_cast<int>(id), language).empty())
                            << id << (language == 0 ? " has no Korean text" : " has no English text") << ", used at "
                            << std::filesystem::relative(entry.path(), root).string() << ":" << lineNumber;
                }
            }
        }
    }
    // If the scan found no ids, the loop above would check nothing and pass. The count includes
    // repeated uses of the same id.
    EXPECT_GT(found, 300) << "the sources name their text ids";
}

TEST_F(ShippedTextDataTest, EveryReferencedIdHasATextInEveryLanguage) {
    std::vector<int> ids = {9000005, 9000006, 9000007, 9000008, 9000019, 9000020, 1100054, 1100055,
                            1100056, 1100057, 9999909, 999035,  999060,  900958,  900951,  900952,
                            999061,  999062,  999063,  909038,  2200039, 3000018};
    // These ids run in step with the languages, one for each, starting at 1100063. Each of them
    // must itself have a text in every language.
    for (int language = 0; language < StringData::kLanguageCount; ++language) ids.push_back(1100063 + language);
    for (int id : ids) EXPECT_TRUE(HasAllLanguages(id)) << id;
}

TEST_F(ShippedTextDataTest, FormatTextsCarryTheirPlaceholders) {
    for (int language = 0; language < StringData::kLanguageCount; ++language) {
        // These lookups ask one source directly, without the fallback, so an id whose text sits in
        // the other source fails even if Text() would find it.
        for (int id : {1100054, 1100055, 1100056})
            EXPECT_NE(StringTBL::GetString(id, language).find("{1}"), std::string::npos) << id;
        EXPECT_NE(StringTBL::GetString(1100057, language).find("{0}"), std::string::npos);
        EXPECT_NE(appList.GetString(999035, language).find("{0}"), std::string::npos);
    }
    // For this id the placeholder is required only in language 0, the Korean text.
    EXPECT_NE(StringTBL::GetString(9999909, 0).find("{0}"), std::string::npos);
}

TEST_F(ShippedTextDataTest, MessageRowsNameExistingTexts) {
    ASSERT_TRUE(CommonMessageTBL::Inst().Initialize());
    // Without rows the loop below would pass unchecked.
    ASSERT_FALSE(CommonMessageTBL::Inst().datas.empty());
    for (const auto& [kind, row] : CommonMessageTBL::Inst().datas) {
        EXPECT_TRUE(HasAllLanguages(row.titleStringTID)) << kind;
        // The title must exist in every language, but the description is checked in English alone
        // and in the string table alone. An empty description fails too, as it holds no
        // placeholder.
        EXPECT_NE(StringTBL::GetString(row.descStringTID, 1).find("{0}"), std::string::npos) << kind;
    }
}

} // namespace
