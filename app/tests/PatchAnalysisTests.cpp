#include "app/AppConfig.h"
#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "app/Config.h"
#include "app/JsonFileWriter.h"
#include "app/JsonLoader.h"
#include "app/PatchAnalisysManager.h"
#include "app/tests/PatchFixture.h"
#include "engine/core/Application.h"
#include "engine/core/BundleRequest.h"
#include "engine/core/Cache.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "testing/PatchTestData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using patch_testing::MakeBundle;
using patch_testing::PatchBundle;

class PatchAnalysisTest : public patch_testing::PatchFixture {
protected:
    // Puts the bundle's version into the bundle cache, as an earlier download would have.
    void Cache(const PatchBundle& bundle) {
        ASSERT_TRUE(CachingUtility::ReadyCache());
        fake->Route(bundle.entry.url, 200, bundle.bytes);
        auto request = engine::BundleRequest::Get(bundle.entry.url, bundle.entry.hash(), bundle.entry.crc);
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return request->IsDone(); }, 30));
        ASSERT_TRUE(request->Error().empty()) << request->Error();
    }
};

TEST_F(PatchAnalysisTest, SizeTextByMagnitude) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0bytes"},
        {1000, "1000bytes"},
        {1001, "0.98KB"},
        {1024000, "1,000.00KB"},
        {1025000, "0.98MB"},
        {5LL * 1024 * 1024, "5.00MB"},
        {3LL * 1024 * 1024 * 1024, "3.00GB"},
        // Past GB the size is written in bytes again.
        {2000LL * 1024 * 1024 * 1024, "2147483648000bytes"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(CachingUtility::GetDataSize(bytes), text) << bytes;
}

TEST_F(PatchAnalysisTest, ContentUrlJoinsBaseVersionPlatformAndFile) {
    AppConfigData config;
    config.gameVersion = "1.2.3\n";
    AppConfig::data = config;
    AssetDownloader::baseURL = "https://cdn.example.net";
    EXPECT_EQ(AssetManager::Inst().downloader->GetURL("PatchList.json"),
              "https://cdn.example.net/123/AOS/PatchList.json");
    AssetDownloader::baseURL = "https://cdn.example.net/";
    EXPECT_EQ(AssetManager::Inst().downloader->GetURL("server_config.json"),
              "https://cdn.example.net/123/AOS/server_config.json");
}

TEST_F(PatchAnalysisTest, OnlySecureOrLocalAddressesArePatched) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://cdn.example.net/100/AOS/PatchList.json", true},
        {"HTTPS://CDN.EXAMPLE.NET/a.abf", true},
        {"http://127.0.0.1:8080/a.abf", true},
        {"http://localhost/a.abf", true},
        {"http://[::1]:99/a.abf", true},
        {"http://cdn.example.net/a.abf", false},
        {"http://127.0.0.1.evil.net/a.abf", false},
        {"http://127.0.0.1@evil.net/a.abf", false},
        {"https://user:secret@cdn.example.net/a.abf", false},
        {"ftp://cdn.example.net/a.abf", false},
        {"file:///etc/passwd", false},
        {"https:///a.abf", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(AssetDownloader::IsSecureURL(url), allowed) << url;
}

TEST_F(PatchAnalysisTest, ADownloadedServerListIsTakenOnlyWhenItNamesAUsableServer) {
    AssetManager& mgr = AssetManager::Inst();
    AssetManager::SetServerConfigReader([](const std::string& json) { Config::LoadServerConfig(json); });
    ASSERT_TRUE(mgr.ReadServerConfig(patch_testing::ServerConfigJson("10.0.0.7", "20100")));
    ASSERT_TRUE(Config::serverConfig);
    EXPECT_EQ(Config::serverConfig->GetServerIP(), "10.0.0.7");
    const std::shared_ptr<ServerConfig> kept = Config::serverConfig;

    const std::vector<std::pair<std::string, std::string>> refused = {
        {"{not json", "parse error"},
        {"[1,2]", "not a JSON object"},
        {R"({"selectedConfig":"live","serverList":[]})", "no server named 'live'"},
        {patch_testing::ServerConfigJson("10.0.0.7", "http"), "port 'http' is not a port number"},
        {patch_testing::ServerConfigJson("10.0.0.7", "70000"), "port '70000' is not a port number"},
        {patch_testing::ServerConfigJson("10.0.0.7", "0"), "port '0' is not a port number"},
        {patch_testing::ServerConfigJson("evil.net/x?", "20100"), "is not a host"},
        {patch_testing::ServerConfigJson("", "20100"), "is not a host"},
    };
    for (const auto& [text, reason] : refused) {
        std::string error;
        EXPECT_FALSE(mgr.ReadServerConfig(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
        EXPECT_EQ(Config::serverConfig, kept) << text;
    }
    AssetManager::SetServerConfigReader(nullptr);
}

TEST_F(PatchAnalysisTest, AnalysisSortsByCacheThenPhase) {
    const std::string base = "https://cdn.test/b";
    PatchBundle cachedBase = MakeBundle("ui_common", PatchPhase::Base, base, "A", "a");
    PatchBundle cachedOdd = MakeBundle("ui_odd", PatchPhase::Max, base, "A", "a");
    PatchBundle essential = MakeBundle("ui_shop", PatchPhase::Essential, base, "A", "aa");
    PatchBundle basic = MakeBundle("texture_teammark", PatchPhase::Base, base, "A", "aaa");
    PatchBundle optional = MakeBundle("sound_commentary", PatchPhase::Optional, base, "A", "aaaa");
    PatchBundle none = MakeBundle("ui_none", PatchPhase::None, base, "A", "aaaaa");
    PatchBundle four = MakeBundle("ui_four", PatchPhase::Max, base, "A", "aaaaaa");
    Cache(cachedBase);
    Cache(cachedOdd);

    PatchAnalisysManager::Add(nullptr);
    for (const PatchBundle* bundle : {&cachedBase, &cachedOdd, &essential, &basic, &optional, &none, &four})
        PatchAnalisysManager::Add(&bundle->entry);

    auto names = [](const PatchAnalisysManager::PatchDataList& list) {
        std::vector<std::string> out;
        for (const AssetBundlePatchData& entry : list) out.push_back(entry.name);
        return out;
    };
    EXPECT_EQ(names(PatchAnalisysManager::cachedResc), (std::vector<std::string>{"ui_common", "ui_odd"}));
    EXPECT_EQ(names(PatchAnalisysManager::essentialResc()), (std::vector<std::string>{"ui_shop"}));
    EXPECT_EQ(names(PatchAnalisysManager::baseResc()), (std::vector<std::string>{"texture_teammark"}));
    EXPECT_EQ(names(PatchAnalisysManager::optionalResc()), (std::vector<std::string>{"sound_commentary"}));

    const Bit32Flag both = PatchAnalisysManager::GetFlag({PatchPhase::Essential, PatchPhase::Base});
    EXPECT_EQ(PatchAnalisysManager::GetPatchFileCount(both), 2);
    EXPECT_EQ(PatchAnalisysManager::GetPatchFileSize(both), int64_t{essential.entry.bytes} + basic.entry.bytes);
    EXPECT_EQ(PatchAnalisysManager::GetPatchFileCount(Bit32Flag()), 0);
    EXPECT_EQ(PatchAnalisysManager::GetPatchFileSize(PatchAnalisysManager::GetFlag({PatchPhase::None})), 0);
    // Phase 33 is bit 1, as Essential.
    EXPECT_TRUE(PatchAnalisysManager::GetFlag({static_cast<PatchPhase>(33)}).IsActive(1));
    EXPECT_TRUE(PatchAnalisysManager::isValidDownLoad());
    EXPECT_TRUE(AssetManager::Inst().existOptionalPatch());

    PatchAnalisysManager::Clear();
    EXPECT_TRUE(PatchAnalisysManager::cachedResc.empty());
    EXPECT_FALSE(PatchAnalisysManager::isValidDownLoad());
    EXPECT_FALSE(AssetManager::Inst().existOptionalPatch());
}

TEST_F(PatchAnalysisTest, TheBundleCacheLivesBesideTheDataNotOverIt) {
    ASSERT_TRUE(CachingUtility::ReadyCache());
    const std::string persistent = engine::Application::PersistentDataPath();
    EXPECT_EQ(CachingUtility::cachingPath(), persistent + "/AssetBundle");
    engine::Fs::WriteAllText(persistent + "/GameLog.txt", "kept");
    Cache(MakeBundle("ui_common", PatchPhase::Base, "https://cdn.test/b", "A", "a"));
    EXPECT_TRUE(CachingUtility::DeleteAllCache());
    EXPECT_FALSE(engine::Fs::DirectoryExists(CachingUtility::cachingPath()));
    EXPECT_EQ(engine::Fs::ReadAllText(persistent + "/GameLog.txt"), "kept");
}

TEST_F(PatchAnalysisTest, DeleteCacheMakesAPathOnlyFromABundleNameAndAVersion) {
    ASSERT_TRUE(CachingUtility::ReadyCache());
    const std::string root = CachingUtility::cachingPath();
    PatchBundle bundle = MakeBundle("ui_common", PatchPhase::Base, "https://cdn.test/b", "A", "a");
    const std::string version = root + "/ui_common/" + bundle.entry.hash().ToString();
    engine::Fs::CreateDirectory(version);
    engine::Fs::WriteAllText(version + "/__data", "x");
    engine::Fs::WriteAllText(root + "/keep.txt", "x");
    EXPECT_TRUE(CachingUtility::DeleteCache(bundle.entry));
    EXPECT_FALSE(engine::Fs::DirectoryExists(version));

    for (const char* name : {"..", "../AssetBundle", "UI_Common", "ui/common", ""}) {
        AssetBundlePatchData hostile = bundle.entry;
        hostile.name = name;
        EXPECT_FALSE(CachingUtility::DeleteCache(hostile)) << name;
    }
    AssetBundlePatchData noVersion = bundle.entry;
    noVersion.fileHash = "..";
    EXPECT_FALSE(CachingUtility::DeleteCache(noVersion));
    EXPECT_TRUE(engine::Fs::FileExists(root + "/keep.txt"));
}

struct Sample {
    std::string name;
    std::vector<int> values;
    JSON_FIELDS(Sample, name, values)
};

TEST_F(PatchAnalysisTest, JsonLoaderAndWriter) {
    Sample sample = JsonLoader::Load<Sample>(R"({"name":"x","values":[1,2]})");
    EXPECT_EQ(sample.name, "x");
    EXPECT_EQ(sample.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(JsonLoader::Load(R"({"a":1})")["a"], 1);
    try {
        JsonLoader::Load<Sample>("null");
        ADD_FAILURE() << "null loaded";
    } catch (const engine::JsonException& e) {
        EXPECT_NE(std::string(e.what()).find("[ JSON LOADER ] jsonClass is Null!"), std::string::npos);
    }
    EXPECT_THROW(JsonLoader::Load<Sample>("{"), engine::JsonException);

    const std::string folder = engine::Application::PersistentDataPath() + "/json";
    EXPECT_TRUE(JsonFileWriter::Write<Sample>(nullptr, folder, "none.json"));
    EXPECT_FALSE(engine::Fs::FileExists(folder + "/none.json"));
    EXPECT_TRUE(JsonFileWriter::Write(&sample, folder, "sample.json"));
    EXPECT_EQ(engine::Fs::ReadAllText(folder + "/sample.json"), "{\"name\":\"x\",\"values\":[1,2]}\n");
    engine::Fs::WriteAllText(folder + "/blocked", "a file where a folder should be");
    EXPECT_FALSE(JsonFileWriter::Write(&sample, folder + "/blocked", "sample.json"));
}

} // namespace
