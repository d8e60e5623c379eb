/*
 * Exercises the Fs functions on real files inside a temporary folder owned by the fixture. Each
 * test writes its own input and reads the result back, mostly through Fs itself, so reading and
 * writing are checked together. The last test runs a table of failing calls that share one missing
 * path and one existing folder.
 */
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

class FsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees the member left by
    // another.
    TempFolder temp;
};

TEST_F(FsTest, TextRoundTripSkipsByteOrderMarkAndWritesNone) {
    const std::string path = temp / "a.txt";
    // The byte order mark is part of the text passed in, so it reaches the file; ReadAllText is
    // what drops it.
    Fs::WriteAllText(path, "\xEF\xBB\xBFhello \xED\x95\x9C");
    EXPECT_EQ(Fs::ReadAllText(path), "hello \xED\x95\x9C");
    Fs::WriteAllText(path, "plain");
    // Reading raw bytes shows that no mark was added, which ReadAllText would hide. It also shows
    // that the longer first text was fully replaced.
    EXPECT_EQ(Fs::ReadAllBytes(path), (std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'}));
}

TEST_F(FsTest, AppendCreatesThenAppends) {
    const std::string path = temp / "log.txt";
    Fs::AppendAllText(path, "one\n");
    Fs::AppendAllText(path, "two\n");
    EXPECT_EQ(Fs::ReadAllText(path), "one\ntwo\n");
}

TEST_F(FsTest, BytesKeepZerosAndHighBytes) {
    // Ends with the three bytes of a UTF-8 mark and includes zeros, so treating the data as text
    // or as a C string would show up as a difference.
    const std::vector<uint8_t> bytes{0, 255, 0, 1, 0xEF, 0xBB, 0xBF};
    Fs::WriteAllBytes(temp / "b.bin", bytes);
    EXPECT_EQ(Fs::ReadAllBytes(temp / "b.bin"), bytes);
}

TEST_F(FsTest, DirectoriesWithParentsAndDeletion) {
    const std::string deep = temp / "x/y/z";
    Fs::CreateDirectory(deep);
    Fs::CreateDirectory(deep); // already there: fine
    EXPECT_TRUE(Fs::DirectoryExists(deep));
    EXPECT_FALSE(Fs::FileExists(deep));
    Fs::WriteAllText(deep + "/f.txt", "f");
    // Without the recursive flag a folder with content is refused, and the next check confirms
    // that nothing inside was removed on the way to the failure.
    EXPECT_THROW(Fs::DeleteDirectory(temp / "x", false), IoException);
    EXPECT_TRUE(Fs::FileExists(deep + "/f.txt"));
    Fs::DeleteDirectory(temp / "x", true);
    EXPECT_FALSE(Fs::DirectoryExists(temp / "x"));
}

TEST_F(FsTest, CopyRespectsOverwrite) {
    Fs::WriteAllText(temp / "src", "new");
    Fs::WriteAllText(temp / "dst", "old");
    // The overwrite flag matters only when the target exists: here the refusal must leave "old" in
    // place, while the copy to "fresh" below succeeds with the same false.
    EXPECT_THROW(Fs::CopyFile(temp / "src", temp / "dst", false), IoException);
    EXPECT_EQ(Fs::ReadAllText(temp / "dst"), "old");
    Fs::CopyFile(temp / "src", temp / "dst", true);
    EXPECT_EQ(Fs::ReadAllText(temp / "dst"), "new");
    Fs::CopyFile(temp / "src", temp / "fresh", false);
    EXPECT_EQ(Fs::ReadAllText(temp / "fresh"), "new");
}

TEST_F(FsTest, ListFilesSortedAndRecursiveOnlyWhenAsked) {
    Fs::CreateDirectory(temp / "d/sub");
    // Written as b before a, so creation order cannot pass for sorted order. The subfolder itself
    // is never listed, only the file in it.
    Fs::WriteAllText(temp / "d/b.txt", "");
    Fs::WriteAllText(temp / "d/a.txt", "");
    Fs::WriteAllText(temp / "d/sub/c.txt", "");
    EXPECT_EQ(Fs::ListFiles(temp / "d", false), (std::vector<std::string>{temp / "d/a.txt", temp / "d/b.txt"}));
    EXPECT_EQ(Fs::ListFiles(temp / "d", true),
              (std::vector<std::string>{temp / "d/a.txt", temp / "d/b.txt", temp / "d/sub/c.txt"}));
}

TEST_F(FsTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    const std::string path = temp / "p.json";
    // Plants a leftover under the temporary name, so the write must cope with an existing file
    // there and still leave none behind.
    Fs::WriteAllText(path + ".tmp", "stale half-written");
    Fs::WriteAllText(path, "old");
    Fs::WriteAllBytesAtomic(path, {'n', 'e', 'w'});
    EXPECT_EQ(Fs::ReadAllText(path), "new");
    EXPECT_FALSE(Fs::FileExists(path + ".tmp"));
}

// A failing call together with the label that SCOPED_TRACE prints when its checks fail.
struct FailureCase {
    const char* name;
    std::function<void(const std::string& missing, const std::string& folder)> call;
};

// Every failure is an IoException whose message names the path.
TEST_F(FsTest, FailuresThrowIoExceptionNamingThePath) {
    // Each lambda uses only the path it needs, either the missing one or the existing folder. The
    // last row relies on "file" being a plain file, which cannot hold a subfolder.
    const FailureCase cases[] = {
        {"read missing", [](auto& m, auto&) { Fs::ReadAllBytes(m); }},
        {"read text missing", [](auto& m, auto&) { Fs::ReadAllText(m); }},
        {"read a folder", [](auto&, auto& f) { Fs::ReadAllBytes(f); }},
        {"write into missing folder", [](auto& m, auto&) { Fs::WriteAllText(m + "/f.txt", "x"); }},
        {"append into missing folder", [](auto& m, auto&) { Fs::AppendAllText(m + "/f.txt", "x"); }},
        {"atomic into missing folder", [](auto& m, auto&) { Fs::WriteAllBytesAtomic(m + "/f.txt", {1}); }},
        {"copy missing", [](auto& m, auto& f) { Fs::CopyFile(m, f + "/copy", true); }},
        {"delete missing folder", [](auto& m, auto&) { Fs::DeleteDirectory(m, true); }},
        {"list missing folder", [](auto& m, auto&) { Fs::ListFiles(m, true); }},
        {"create under a file", [](auto&, auto& f) { Fs::CreateDirectory(f + "/file/sub"); }},
    };
    Fs::WriteAllText(temp / "file", "x");
    const std::string missing = temp / "missing";
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call(missing, temp.Path());
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const IoException& e) {
            EXPECT_NE(e.Message().find(temp.Path()), std::string::npos) << e.Message();
        }
    }
    // The failed atomic write must not leave its temporary file either.
    EXPECT_FALSE(Fs::FileExists(missing + "/f.txt.tmp"));
}

} // namespace
} // namespace engine
