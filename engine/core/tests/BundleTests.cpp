/*
 * Tests the asset bundle format, its reader and writer, and the download path with its on-disk
 * cache. BundleTest works in memory and on single files: SampleBundle supplies a bundle of seven
 * entries, and tests load it, damage it or build bytes by hand. BundleCacheTest adds a fake
 * transport and a temporary cache folder; there a request moves on as RunFrame steps it, so
 * progress per frame can be compared exactly. Time, running operations, resources, caches and the
 * transport are shared state, which the fixtures reset around each test.
 */
#include "engine/core/Bundle.h"
#include "engine/core/BundleRequest.h"
#include "engine/core/Cache.h"
#include "engine/core/Crc32.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// Advances time before stepping the operations, so they see the new frame. Requests need this, as
// no engine loop runs here.
void RunFrame() {
    TimeControl::BeginFrame();
    AsyncOps::StepAll();
}

struct SdkSettings {
    std::string appId;
    int level = 1;
    JSON_FIELDS(SdkSettings, appId, level)
};

// Stands in for a builder registered in C++ (a template or a controller).
class FakeTemplate : public Asset {
public:
    using Asset::Asset;
    std::string TypeName() const override { return "FakeTemplate"; }
};

// The two text entries are checked in the order given here. The card entry holds only a path; it
// yields an asset only in tests that first register Templates/Card.
std::vector<uint8_t> SampleBundle() {
    return BundleWriter("ui_common")
        .AddText("PlayerTBL", "id\tname\n1\tKim")
        .AddBytes("blob", {0, 1, 2, 255})
        .AddTexture("mark", 128, 64)
        .AddAudioClip("cheer", 2.5f)
        .AddVideoClip("logo", 4.0f)
        .AddData("settings", "SdkSettings", SdkSettings{"app-7", 3})
        .AddReference("card", "Templates/Card")
        .ToBytes();
}

class BundleTest : public ::testing::Test {
protected:
    // The settings entry of the sample can be turned into a DataAsset only once its type name is
    // registered; an unregistered name loads nothing, as a test below shows.
    void SetUp() override {
        TimeControl::Reset(0.02, 1.0 / 60.0, 1.0 / 3.0);
        AsyncOps::Clear();
        Resources::Reset();
        Log::Clear();
        AssetBundle::RegisterDataType<SdkSettings>("SdkSettings");
    }
    void TearDown() override {
        Resources::Reset();
        AsyncOps::Clear();
    }
};

TEST_F(BundleTest, RoundTripGivesEveryEntryByNameAndType) {
    auto templ = Resources::Register("Templates/Card", std::make_unique<FakeTemplate>("Card"));
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "ui_common");
    EXPECT_TRUE(bundle->Contains("mark"));
    EXPECT_FALSE(bundle->Contains("Mark"));

    EXPECT_EQ(bundle->LoadAsset<TextAsset>("PlayerTBL")->Text(), "id\tname\n1\tKim");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("blob")->Bytes(), (std::vector<uint8_t>{0, 1, 2, 255}));
    auto mark = bundle->LoadAsset<Texture2D>("mark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Width(), 128);
    EXPECT_EQ(mark->Height(), 64);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("cheer")->Length(), 2.5f);
    EXPECT_EQ(bundle->LoadAsset<VideoClip>("logo")->Length(), 4.0f);
    auto settings = bundle->LoadAsset<DataAsset<SdkSettings>>("settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Data().appId, "app-7");
    EXPECT_EQ(settings->Data().level, 3);
    EXPECT_EQ(bundle->LoadAsset<FakeTemplate>("card"), templ);

    EXPECT_FALSE(bundle->LoadAsset<AudioClip>("mark")); // exact type only
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("nothing"));
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("mark"), mark); // the same asset each time

    std::vector<std::string> texts;
    for (const auto& t : bundle->LoadAllAssets<TextAsset>()) texts.push_back(t->Name());
    EXPECT_EQ(texts, (std::vector<std::string>{"PlayerTBL", "blob"}));
    // Asking for the base type takes in each of the seven entries, although a concrete type must
    // match exactly. The count includes the card reference, which depends on the registration at
    // the top.
    EXPECT_EQ(bundle->LoadAllAssets<Asset>().size(), 7u);
}

TEST_F(BundleTest, UnknownDataTypeAndMissingReferenceLoadNone) {
    auto bytes = BundleWriter("b").AddDataJson("d", "Unregistered", "{}").AddReference("r", "Templates/None").ToBytes();
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<Asset>("d"));
    EXPECT_FALSE(bundle->LoadAsset<Asset>("r"));
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
}

TEST_F(BundleTest, UnloadDestroysAssetsOnlyWhenAsked) {
    auto templ = Resources::Register("Templates/Card", std::make_unique<FakeTemplate>("Card"));
    auto keep = AssetBundle::LoadFromMemory(SampleBundle());
    // Loaded from equal bytes, the two bundles still own separate assets, so unloading one with
    // true leaves the other's texture alive.
    auto drop = AssetBundle::LoadFromMemory(SampleBundle());
    auto kept = keep->LoadAsset<Texture2D>("mark");
    auto dropped = drop->LoadAsset<Texture2D>("mark");
    keep->Unload(false);
    drop->Unload(true);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(templ); // referenced, never owned
    for (auto* b : {keep.get(), drop.get()}) {
        EXPECT_FALSE(b->Contains("mark"));
        EXPECT_FALSE(b->LoadAsset<Texture2D>("mark"));
    }
}

TEST_F(BundleTest, WriterRefusesBadEntries) {
    BundleWriter writer("w");
    writer.AddText("a", "x");
    EXPECT_THROW(writer.AddTexture("a", 1, 1), ArgumentException);
    EXPECT_THROW(writer.AddText("", "x"), ArgumentException);
    EXPECT_THROW(writer.AddTexture("t", -1, 1), ArgumentException);
    EXPECT_THROW(writer.AddAudioClip("c", -1.0f), ArgumentException);
    EXPECT_THROW(writer.AddReference("r", ""), ArgumentException);
    // Name lengths take two bytes in the file, so 65535 is the longest that fits and 70000 is
    // refused.
    EXPECT_THROW(writer.AddText(std::string(70000, 'n'), "x"), ArgumentException);
}

TEST_F(BundleTest, EveryTruncationAndEveryFlippedByteIsRefused) {
    const std::vector<uint8_t> good = SampleBundle();
    for (size_t size = 0; size < good.size(); ++size) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(AssetBundle::LoadFromMemory(cut)) << "size " << size;
    }
    for (size_t i = 0; i < good.size(); ++i) {
        std::vector<uint8_t> bad = good;
        // Flips a single bit per byte. The loop also reaches the stored checksum at the end, where
        // the change makes it disagree with the intact content.
        bad[i] ^= 0x20;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(bad)) << "byte " << i;
    }
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
}

// Files with a valid checksum whose content is still wrong.
TEST_F(BundleTest, WellSealedButMalformedContentIsRefused) {
    // The checksum is taken before anything is appended, so it covers the body alone, and is
    // stored low byte first: 0xCBF43926 becomes 26 39 F4 CB. Without a matching checksum the bytes
    // could be refused for that, before the checks under test are reached.
    auto seal = [](std::vector<uint8_t> body) {
        uint32_t crc = Crc32(body);
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(crc >> (8 * i)));
        return body;
    };
    // Four bytes of magic, version 1 in two bytes, name length 1 in two bytes, the name "b", then
    // the entry count in four bytes. Numbers have their low byte first.
    auto header = [](uint8_t count) {
        return std::vector<uint8_t>{'O', 'R', 'V', 'B', 1, 0, 1, 0, 'b', count, 0, 0, 0};
    };
    auto with = [&](uint8_t count, std::vector<uint8_t> entries) {
        auto body = header(count);
        body.insert(body.end(), entries.begin(), entries.end());
        return seal(body);
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // An entry is a kind byte, a two-byte name length, the name and its data. So {2, 1, 0, 't', 1,
    // 0, 0, 0, 1, 0, 0, 0} is a 1x1 texture "t". Four 0xFF bytes read as -1; 0, 0, 0xC0, 0x7F is
    // the float 0x7FC00000, a NaN; and the overlong text claims 2147483647 bytes where one
    // follows. The first two cases spell out their own header, with an empty name and no entries.
    const Case cases[] = {
        {"bad magic", seal({'X', 'R', 'V', 'B', 1, 0, 0, 0, 0, 0, 0, 0}), "not an asset bundle"},
        {"newer version", seal({'O', 'R', 'V', 'B', 2, 0, 0, 0, 0, 0, 0, 0}), "version"},
        {"unknown kind", with(1, {9, 1, 0, 'a'}), "unknown kind"},
        {"negative texture", with(1, {2, 1, 0, 't', 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}), "negative"},
        {"NaN clip length", with(1, {3, 1, 0, 'c', 0, 0, 0xC0, 0x7F}), "length"},
        {"text longer than the file", with(1, {1, 1, 0, 'x', 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), "truncated"},
        {"more entries than present", with(2, {2, 1, 0, 't', 1, 0, 0, 0, 1, 0, 0, 0}), "truncated"},
        {"empty name", with(1, {2, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), "empty name"},
        {"repeated name", with(2, {2, 1, 0, 't', 1, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 't', 1, 0, 0, 0, 1, 0, 0, 0}),
         "repeated"},
        {"bytes after the last entry", with(0, {0}), "after the last entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // Control case: the same helpers with no entries give a bundle that loads, so the refusals
    // above come from the planted faults and not from the framing.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(with(0, {})));
}

TEST_F(BundleTest, LoadFromFile) {
    TempFolder temp;
    BundleWriter("disk").AddTexture("t", 1, 2).WriteToFile(temp / "disk.bundle");
    auto bundle = AssetBundle::LoadFromFile(temp / "disk.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("t")->Height(), 2);
    std::string reason;
    EXPECT_FALSE(AssetBundle::LoadFromFile(temp / "missing.bundle", &reason));
    EXPECT_NE(reason.find("missing.bundle"), std::string::npos);
}

TEST(Crc32Test, KnownValues) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(Crc32({}), 0u);
}

class BundleCacheTest : public BundleTest {
protected:
    TempFolder temp;
    std::shared_ptr<FakeHttp> fake = std::make_shared<FakeHttp>();
    const std::string url = "https://cdn.test/1_0_3/AOS/ui_common?token=t";
    const Hash128 version = Hash128::Parse("00112233445566778899AABBCCDDEEFF");
    std::vector<uint8_t> bytes = SampleBundle();

    // AddCache refuses a folder that does not exist, so it is created first. The base SetUp clears
    // old operations before the cache and transport are replaced.
    void SetUp() override {
        BundleTest::SetUp();
        Caching::Reset();
        BundleRequest::SetDownloadFrames(2);
        Http::SetTransport(fake);
        Fs::CreateDirectory(temp / "cache");
        ASSERT_TRUE(Caching::AddCache(temp / "cache").Valid());
        RunFrame();
    }
    void TearDown() override {
        Http::SetTransport(nullptr);
        Caching::Reset();
        // One test sets 4; the value is shared by all requests and would carry over.
        BundleRequest::SetDownloadFrames(2);
        BundleTest::TearDown();
    }

    uint32_t Crc() const { return Crc32(bytes); }

    // Progress seen after each frame until done.
    static std::vector<float> Run(const std::shared_ptr<BundleRequest>& request, int maxFrames = 20) {
        std::vector<float> progress;
        EXPECT_FALSE(request->IsDone());
        // The frame limit ends the loop for a request that hangs; the list then has maxFrames
        // entries, so comparisons with a short expected list fail.
        for (int i = 0; i < maxFrames && !request->IsDone(); ++i) {
            RunFrame();
            progress.push_back(request->DownloadProgress());
        }
        return progress;
    }
};

TEST_F(BundleCacheTest, DownloadIsCheckedCachedAndServedFromTheCacheNextTime) {
    fake->Route("https://cdn.test/", 200, bytes, 1);
    EXPECT_FALSE(Caching::IsVersionCached(url, version));
    auto first = BundleRequest::Get(url, version, Crc(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(Run(first), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(fake->Requests().back().limits.maxBytes, static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(first->Error().empty()) << first->Error();
    ASSERT_TRUE(first->Bundle());
    EXPECT_EQ(first->Bundle()->LoadAsset<Texture2D>("mark")->Width(), 128);
    // The folder takes its name from the URL's last path segment without the query, then the
    // version in lower case, although it was parsed from upper case.
    EXPECT_TRUE(Fs::FileExists(temp / "cache/ui_common/00112233445566778899aabbccddeeff/__data"));
    EXPECT_TRUE(Caching::IsVersionCached(url, version));
    EXPECT_TRUE(Caching::MarkAsUsed(url, version));
    EXPECT_FALSE(Caching::IsVersionCached(url, Hash128::Parse("ffffffffffffffffffffffffffffffff")));

    auto second = BundleRequest::Get(url, version, Crc());
    EXPECT_EQ(Run(second).size(), 1u); // from the cache, the next frame
    ASSERT_TRUE(second->Bundle());
    EXPECT_EQ(second->Bundle()->Name(), "ui_common");
    EXPECT_EQ(fake->Requests().size(), 1u);
}

TEST_F(BundleCacheTest, DownloadFramesAreConfigurable) {
    fake->Route("https://cdn.test/", 200, bytes, 1);
    BundleRequest::SetDownloadFrames(4);
    auto request = BundleRequest::Get(url, version, 0);
    EXPECT_EQ(Run(request), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(BundleCacheTest, SlowTransportHoldsProgressUntilTheBytesArrive) {
    fake->Route("https://cdn.test/", 200, bytes, 5);
    auto request = BundleRequest::Get(url, version, Crc());
    // With two download frames, progress would be full in frame 2, but the body arrives in frame
    // 5. It waits at 0.5 until then and does not show 1.0 early.
    EXPECT_EQ(Run(request), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(request->Bundle());
}

TEST_F(BundleCacheTest, FailedDownloadsCacheNothing) {
    std::vector<uint8_t> corrupt = bytes;
    corrupt.resize(corrupt.size() / 2);
    struct Case {
        const char* name;
        long status;
        std::vector<uint8_t> body;
        uint32_t crc;
        const char* error;
        int64_t maxBytes = -1;
    };
    const int64_t size = static_cast<int64_t>(bytes.size());
    // A CRC of 0 turns the comparison off, so the halved body must be refused by the bundle reader
    // itself. size - 1 sets the limit one byte below the real body.
    const Case cases[] = {
        {"CRC mismatch", 200, bytes, Crc() ^ 1, "CRC mismatch"},
        {"corrupt bundle without CRC", 200, corrupt, 0, "bundle refused"},
        {"HTTP error", 404, {}, 0, "404"},
        {"network error", 0, {}, 0, "connect"},
        {"longer than its stated size", 200, bytes, Crc(), "body longer than", size - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->Route("https://cdn.test/", c.status, c.body, 1);
        auto request = BundleRequest::Get(url, version, c.crc, c.maxBytes);
        Run(request);
        EXPECT_TRUE(request->IsDone());
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_FALSE(request->Bundle());
        EXPECT_FALSE(Caching::IsVersionCached(url, version));
    }
    // The cases share one bundle name, so a single look at the end shows that none left even the
    // folder behind.
    EXPECT_FALSE(Fs::DirectoryExists(temp / "cache/ui_common"));
}

TEST_F(BundleCacheTest, DamagedCachedVersionIsDropped) {
    const std::string file = temp / "cache/ui_common/00112233445566778899aabbccddeeff/__data";
    Fs::CreateDirectory(temp / "cache/ui_common/00112233445566778899aabbccddeeff");
    // The first four bytes are the right magic, so the refusal has to come from another check.
    Fs::WriteAllText(file, "ORVB garbage");
    auto request = BundleRequest::Get(url, version, 0);
    Run(request);
    EXPECT_FALSE(request->Bundle());
    EXPECT_FALSE(request->Error().empty());
    EXPECT_FALSE(Caching::IsVersionCached(url, version));
    // The failing request does not fall back to a download; it only drops the version.
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(BundleCacheTest, InvalidVersionDownloadsWithoutCaching) {
    fake->Route("https://cdn.test/", 200, bytes, 1);
    auto request = BundleRequest::Get(url, Hash128(), 0);
    Run(request);
    EXPECT_TRUE(request->Bundle());
    EXPECT_FALSE(Fs::DirectoryExists(temp / "cache/ui_common"));
}

TEST_F(BundleCacheTest, CachesAddedWrittenAndCleared) {
    EXPECT_FALSE(Caching::AddCache(temp / "absent").Valid());
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
    EXPECT_FALSE(Caching::GetCacheByPath(temp / "absent").Valid());

    Fs::CreateDirectory(temp / "second");
    // Added with a trailing slash and looked up without it: both spellings must mean the same
    // cache.
    Cache second = Caching::AddCache(temp / "second/");
    EXPECT_EQ(Caching::GetCacheByPath(temp / "second"), second);
    EXPECT_EQ(Caching::CurrentCacheForWriting(), Caching::GetCacheByPath(temp / "cache")); // the first added
    Caching::SetCurrentCacheForWriting(second);

    fake->Route("https://cdn.test/", 200, bytes, 1);
    Run(BundleRequest::Get(url, version, 0));
    EXPECT_TRUE(Fs::DirectoryExists(temp / "second/ui_common"));
    EXPECT_FALSE(Fs::DirectoryExists(temp / "cache/ui_common"));
    EXPECT_TRUE(Caching::IsVersionCached(url, version));

    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached(url, version));
    EXPECT_FALSE(Caching::MarkAsUsed(url, version));
    // Clearing removes the stored versions but keeps the cache's own folder.
    EXPECT_TRUE(Fs::DirectoryExists(temp / "second"));
}

// The name becomes a folder in the cache, so an empty segment or ".." is replaced by "_". Query
// and fragment are cut before the last slash is sought: "..?x=/y" gives ".." and thus "_", whereas
// searching first would give "y".
TEST(CachingTest, BundleNameIsTheLastPathSegmentOfTheUrl) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn/a/b/ui_common?x=1", "ui_common"},
        {"https://cdn/a/b/tables#frag", "tables"},
        {"https://cdn/a/", "_"},
        {"https://cdn/a/..", "_"},
        {"https://cdn/a/..?x=/y", "_"},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(Caching::BundleNameOf(url), name) << url;
}

} // namespace
} // namespace engine
