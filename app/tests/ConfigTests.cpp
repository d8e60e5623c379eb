/*
 * Checks the configuration layer from single setters up to the start-up path that applies
 * app_config and, outside patch mode, the built-in server list. A server list is parsed from JSON,
 * becomes the shared Config::serverConfig, and then answers address and port for the selected
 * name. Bad input mostly shows as a null or empty result, or port 0, together with a log line;
 * AppConfigUtility::Load is the one that throws.
 */
#include "app/AppConfig.h"
#include "app/AppConfigUtility.h"
#include "app/AssetManager.h"
#include "app/Config.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "testing/TableFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Config and AppConfig keep their state in statics, so it is put back on both sides of a test. A
// server list or patch mode left behind would change what the next test sees.
class ConfigTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        AppConfig::Reset();
        Config::serverConfig.reset();
        Config::isPatchMode = false;
    }
    void TearDown() override {
        AppConfig::Reset();
        Config::serverConfig.reset();
        Config::isPatchMode = false;
        TableFixture::TearDown();
    }
};

TEST_F(ConfigTest, SettersLogOldAndNewValues) {
    Config::OnProjectType(Config::ProjectType::NON);
    Config::OnGameMaxInning(9);
    // The calls above only set known old values. Clearing the log here makes sure the lines
    // checked below come from the changes that follow.
    engine::Log::Clear();
    Config::OnProjectType(Config::ProjectType::Orv);
    Config::OnWithoutDH(true);
    Config::OnGameMaxInning(12);
    Config::OnDataPath("/data/orv3");
    EXPECT_TRUE(LogContains("[CONFIG] ProjectType : 'NON' > 'Orv'"));
    EXPECT_TRUE(LogContains("[CONFIG] WithoutDH : False > True"));
    EXPECT_TRUE(LogContains("[CONFIG] GameMaxInning : 9 > 12"));
    EXPECT_TRUE(LogContains("> '/data/orv3'"));
    // The bundle folder isn't set separately: it follows from the data path with /AssetBundle
    // added.
    EXPECT_EQ(Config::assetBundleDir, "/data/orv3/AssetBundle");
    EXPECT_TRUE(Config::isOrv());
    // The fixture's own resets don't cover this flag, so the test puts it back itself.
    Config::OnWithoutDH(false);
}

TEST_F(ConfigTest, TheFirstEntryOfTheSelectedNameIsUsed) {
    auto config = Config::LoadServerConfig(
        R"({"selectedConfig":"b","serverList":[{"type":"a","serverAddress":"10.0.0.1","serverPort":"1"},
            {"type":"b","serverAddress":"10.0.0.2","serverPort":"2002"},
            {"type":"b","serverAddress":"10.0.0.3","serverPort":"3003"}]})");
    ASSERT_TRUE(config);
    // The same object is returned and shared, so the comparison is by pointer.
    EXPECT_EQ(Config::serverConfig, config);
    EXPECT_EQ(config->GetServerIP(), "10.0.0.2");
    EXPECT_EQ(config->GetServerPort(), 2002);
}

TEST_F(ConfigTest, NoMatchingEntryOrABadPortGivesNoTarget) {
    // A list without the selected name still loads. The result is not null; only the look-ups on
    // it come back empty, with address "" and port 0.
    auto none = Config::LoadServerConfig(R"({"selectedConfig":"x","serverList":[{"type":"a","serverAddress":"h","serverPort":"1"}]})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetServerIP(), "");
    EXPECT_EQ(none->GetServerPort(), 0);

    // Ports arrive as text. A number above 65535, letters, an empty text and a negative number all
    // end as 0, which callers can't tell from a listed port "0".
    for (const char* port : {"70000", "abc", "", "-1"}) {
        ServerConfig config;
        config.selectedConfig = "a";
        config.serverList.push_back({"a", "h", port});
        EXPECT_EQ(config.GetServerPort(), 0) << port;
    }
}

TEST_F(ConfigTest, AMissingSelectionIsLoggedAndSearchedAgainUntilFound) {
    ServerConfig config;
    config.SetSelectedConfig("live");
    config.SetServerList({{"test", "10.0.0.1", "1"}});
    EXPECT_FALSE(config.GetServer());
    EXPECT_EQ(config.GetServerIP(), "");
    EXPECT_EQ(config.GetServerPort(), 0);
    EXPECT_TRUE(LogContains("[CONFIG] server_config has no server named 'live'"));

    // The failed look-ups above kept nothing, so an entry added later is found without any reset.
    // Port 65535 is the top of the range and must pass.
    config.serverList.push_back({"live", "10.0.0.2", "65535"});
    config.serverList.push_back({"live", "10.0.0.3", "3"});
    ASSERT_TRUE(config.GetServer());
    EXPECT_EQ(config.GetServer()->serverAddress, "10.0.0.2");
    EXPECT_EQ(config.GetServerPort(), 65535);
    // Once found the entry is kept, whatever the list becomes.
    config.serverList.clear();
    EXPECT_EQ(config.GetServerIP(), "10.0.0.2");
}

// IsValid only needs an address and a port text: c lacks the first and d the second, while b
// passes with "65536". The range is judged later, in GetServerPort. Names are compared with case,
// so "B" finds nothing.
TEST_F(ConfigTest, NamedEntriesValidityAndPortRange) {
    ServerConfig config;
    config.selectedConfig = "a";
    config.serverList = {{"a", "h", "0"}, {"b", "h2", "65536"}, {"b", "h3", "7"}, {"c", "", "9"}, {"d", "h", ""}};
    struct Case {
        const char* name;
        bool found;
        const char* address;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{"a", true, "h", true}, {"b", true, "h2", true}, {"c", true, "", false},
                                           {"d", true, "h", false}, {"B", false, "", false}}) {
        std::optional<ServerConfig::ServerData> entry = config.GetServer(c.name);
        ASSERT_EQ(entry.has_value(), c.found) << c.name;
        if (!entry) continue;
        EXPECT_EQ(entry->serverAddress, c.address) << c.name;
        EXPECT_EQ(entry->IsValid(), c.valid) << c.name;
    }
    // A named look-up keeps nothing: the selection is still "a", whose port 0 is in range.
    EXPECT_EQ(config.GetServerIP(), "h");
    EXPECT_EQ(config.GetServerPort(), 0);
    EXPECT_FALSE(LogContains("is not a port number"));

    // A new object is needed because config has already kept entry "a" as its selection, and
    // changing selectedConfig there would not bring up "b".
    ServerConfig fresh;
    fresh.selectedConfig = "b";
    fresh.serverList = config.serverList;
    EXPECT_EQ(fresh.GetServerPort(), 0);
    EXPECT_TRUE(LogContains("[CONFIG] server(b) port '65536' is not a port number"));
}

TEST_F(ConfigTest, ADownloadedListLogsThePatchModeAndTheSelection) {
    Config::OnPatchMode(true);
    engine::Log::Clear();
    // Patch mode and the selected name are what the line shows, and an empty server list is enough
    // to get it.
    Config::LoadServerConfig(R"({"selectedConfig":"live","serverList":[]})");
    EXPECT_TRUE(LogContains("[CONFIG] Server: True > live"));
}

// A failed load returns null and leaves the shared pointer on the earlier list, so a bad text
// can't take away a working configuration.
TEST_F(ConfigTest, UnreadableServerListsAreRefusedAndTheLoadedOneKept) {
    auto good = Config::LoadServerConfig(R"({"selectedConfig":"a","serverList":[]})");
    // Malformed, or JSON that is no object: no server list at all.
    for (const char* text : {"{not json", "[1,2]", "5", "null", "\"local\""}) {
        engine::Log::Clear();
        EXPECT_FALSE(Config::LoadServerConfig(text)) << text;
        EXPECT_EQ(Config::serverConfig, good) << text;
        EXPECT_TRUE(LogContains("[CONFIG] server_config could not be read")) << text;
    }

    // A texture under this name means that the resource exists but is not a text, which makes the
    // load without an argument fail.
    engine::Resources::Register("server_config", std::make_unique<engine::Texture2D>("server_config", 1, 1));
    EXPECT_FALSE(Config::LoadServerConfig());
    EXPECT_TRUE(LogContains("[LOCAL RESOURCE] Error : Failed to server_config.json"));
    EXPECT_EQ(Config::serverConfig, good);
}

// Here patch mode ends up off, so Setting loads the server list itself. The next test shows the
// other branch.
TEST_F(ConfigTest, SettingAppliesTheBuildConfigurationAndTheBuiltInServerList) {
    AppConfig::Setting();
    EXPECT_EQ(Config::project, Config::ProjectType::Orv);
    EXPECT_EQ(Config::dataPath, engine::Application::PersistentDataPath());
    EXPECT_EQ(Config::gameMaxInning, 12);
    EXPECT_FALSE(Config::isWithoutDH);
    ASSERT_TRUE(Config::serverConfig);
    EXPECT_EQ(Config::serverConfig->selectedConfig, "local");
    EXPECT_EQ(Config::serverConfig->GetServerPort(), 20100);
    EXPECT_EQ(AppConfig::appConfigData().gameVersion, "1.0.0");
    EXPECT_FALSE(AssetManager::Inst().isPatchMode());
}

TEST_F(ConfigTest, PatchModeLeavesTheServerListToThePatching) {
    // A bundleMode of 1 turns patch mode on. Setting then leaves serverConfig null, so code that
    // runs before LoadServerConfig has to allow for that. The absent patchMode falls to CDN::HTTP.
    PutResource("app_config", R"({"gameVersion":"2.0","bundleMode":1})");
    AppConfig::Setting();
    EXPECT_TRUE(AssetManager::Inst().isPatchMode());
    EXPECT_FALSE(Config::serverConfig);
    EXPECT_EQ(AppConfig::appConfigData().cdn(), CDN::HTTP);
}

// None of these inputs yields a JSON object: an empty text, a malformed one, an array, null, a
// number, and for nullptr a texture in place of the text. Load throws for each of them, while
// appConfigData logs the same message and carries on with defaults.
TEST_F(ConfigTest, AMissingOrBrokenAppConfigFailsTheReaderAndStartsOnDefaults) {
    const char* texts[] = {"", "[1,2", "[1,2]", "null", "7", nullptr};
    for (const char* text : texts) {
        // Without the reset, a configuration from the previous round could answer for this one.
        AppConfig::Reset();
        if (text)
            PutResource("app_config", text);
        else
            engine::Resources::Register("app_config", std::make_unique<engine::Texture2D>("app_config", 1, 1));
        try {
            AppConfigUtility::Load();
            // Reached only when Load returns normally, which would otherwise let the round pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const engine::Exception& e) {
            EXPECT_STREQ(e.what(), "[Error] Not Found ./Assets/Resource_InBuild/Resources/app_config.json");
        }
        // Cleared so that the message found below was written by appConfigData and not during the
        // direct Load.
        engine::Log::Clear();
        EXPECT_EQ(AppConfig::appConfigData().mode(), BundleMode::full);
        EXPECT_TRUE(LogContains("[Error] Not Found ./Assets/Resource_InBuild/Resources/app_config.json"));
    }
}

TEST_F(ConfigTest, UnknownModesFallBackToTheirDefaults) {
    // The unknown modes 7 and 3 are each replaced on their own. The rest of the text still counts,
    // as useErrorLogPopup shows.
    PutResource("app_config", R"({"bundleMode":7,"patchMode":3,"useErrorLogPopup":true})");
    EXPECT_EQ(AppConfig::appConfigData().mode(), BundleMode::full);
    EXPECT_EQ(AppConfig::appConfigData().cdn(), CDN::HTTP);
    EXPECT_TRUE(AppConfig::appConfigData().useErrorLogPopup);
    EXPECT_TRUE(LogContains("bundleMode 7 is unknown"));
}

} // namespace
