/*
 * Checks where AssetManager looks for an asset in its bundle modes, and how patch lists, atlases
 * and templates pass through it. Typed loads build a path from resource type, folder, sub-folder
 * and name, then choose between a bundle and the built-in resources according to the mode and the
 * patch list. Tests give the competing copies different texts, so the text that comes back tells
 * which place was read. The manager is a single shared object, and the fixture empties its
 * bundles, patch list and callback after a test.
 */
#include "app/AssetManager.h"

#include "engine/core/Bundle.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "testing/TableFixture.h"

#include <memory>
#include <string>

namespace {

class AssetManagerTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        AssetManager::SetConfigurationSource(nullptr);
        AssetManager& mgr = AssetManager::Inst();
        mgr.assetloader.hashBundle.clear();
        mgr.patchData.patchList.clear();
        // The stored callback captures local variables of a test by reference and must not outlive
        // it.
        mgr.delComplete = nullptr;
        TableFixture::TearDown();
    }
    // Replaces the configuration for the running test. Mode and log switch are captured by value,
    // because the source is called after this helper has returned. It can be used several times in
    // one test to change modes midway.
    static void UseMode(BundleMode mode, bool log = false) {
        AssetManager::SetConfigurationSource([mode, log] {
            AssetManager::Configuration config;
            config.bundleMode = mode;
            config.useBundleLoadLog = log;
            return config;
        });
    }
    // Builds a bundle with a single text entry in memory, so no file or download is involved.
    static std::shared_ptr<engine::AssetBundle> Bundle(const std::string& name, const std::string& entry,
                                                       const std::string& text) {
        return engine::AssetBundle::LoadFromMemory(engine::BundleWriter(name).AddText(entry, text).ToBytes());
    }
    // Gives a missing asset a visible text of its own, so that it cannot be mistaken for an asset
    // with empty text.
    static std::string TextOf(const engine::Ref<engine::TextAsset>& asset) { return asset ? asset->Text() : "<none>"; }
    static AssetManager& Mgr() { return AssetManager::Inst(); }
};

TEST_F(AssetManagerTest, FullModeIsTheDefault) {
    EXPECT_EQ(Mgr().mode(), BundleMode::full);
    EXPECT_FALSE(Mgr().isPatchMode());
    EXPECT_EQ(Mgr().cdn(), CDN::HTTP);
    EXPECT_FALSE(Mgr().existOptionalPatch());
}

TEST_F(AssetManagerTest, FullModeCompletesEveryPatchStepAtOnce) {
    for (PatchState state : engine::EnumValues<PatchState>()) {
        int completions = 0;
        // With nothing to download, the callback runs inside the call, exactly once for each
        // state. A state that failed to call back would stall the patch sequence waiting on it.
        Mgr().ExecutePatch({}, state, [&completions] { ++completions; }, PatchPhase::Essential);
        EXPECT_EQ(completions, 1) << engine::EnumName(state);
    }
}

TEST_F(AssetManagerTest, PatchModeHandsTheStepToTheDownloader) {
    UseMode(BundleMode::patch);
    int completions = 0;
    Mgr().ExecutePatch({}, PatchState::AnalisysPatchList, [&completions] { ++completions; }, PatchPhase::Base);
    // In patch mode the call returns before the step is done; the callback is kept in delComplete
    // for later.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Mgr().delComplete);
}

TEST_F(AssetManagerTest, TypedLoadInFullModeReadsTheBuiltInResource) {
    PutResource("UI/PlayerCard/PlayerCard_Basic", "card");
    // An empty sub-folder is left out of the path, giving "UI/PlayerCard/PlayerCard_Basic" with no
    // doubled slash.
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::UI, "PlayerCard", "", "PlayerCard_Basic")),
              "card");
    PutResource("Texture/TeamMark/TeamMark32/Mark1", "mark");
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "mark");
}

TEST_F(AssetManagerTest, FullModeNeverLooksAtTheBundleSide) {
    PutResource("Texture/TeamMark/TeamMark32/Mark1", "built-in");
    Mgr().patchData.patchList.push_back(AssetBundlePatchData{});
    Mgr().patchData.patchList.back().name = "texture_teammark";
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "built-in");
}

TEST_F(AssetManagerTest, PatchModeLoadsAListedFolderFromItsBundle) {
    UseMode(BundleMode::patch);
    Mgr().patchData.patchList.push_back(AssetBundlePatchData{});
    Mgr().patchData.patchList.back().name = "texture_teammark";
    // Both conditions for a bundle load are met: the folder is listed and its bundle is loaded.
    // The built-in copy below exists to show that it loses.
    Mgr().Add("texture_teammark", Bundle("texture_teammark", "Mark1", "from bundle"));
    PutResource("Texture/TeamMark/TeamMark32/Mark1", "built-in");
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "from bundle");
}

TEST_F(AssetManagerTest, PatchModeWithTheFolderNotListedUsesTheSubFolder) {
    UseMode(BundleMode::patch);
    // The patch list is empty, so patch mode takes the same built-in path as full mode, sub-folder
    // included.
    PutResource("Texture/TeamMark/TeamMark32/Mark1", "built-in");
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "built-in");
}

TEST_F(AssetManagerTest, AListedFolderWhoseBundleIsMissingFallsBackWithoutTheSubFolder) {
    UseMode(BundleMode::patch);
    Mgr().patchData.patchList.push_back(AssetBundlePatchData{});
    Mgr().patchData.patchList.back().name = "texture_teammark";
    // Once a folder is listed, the sub-folder is dropped from the lookup, and this also holds for
    // the built-in fallback. The copy must therefore lie directly in the folder to be found.
    PutResource("Texture/TeamMark/Mark1", "folder copy");
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "folder copy");
}

TEST_F(AssetManagerTest, AListEntryWithCapitalsNeverMatches) {
    UseMode(BundleMode::patch);
    Mgr().patchData.patchList.push_back(AssetBundlePatchData{});
    // The name to look up is put in lower case, but list entries are compared as they stand. This
    // one counts as not listed, and the load goes to the sub-folder.
    Mgr().patchData.patchList.back().name = "Texture_TeamMark";
    PutResource("Texture/TeamMark/TeamMark32/Mark1", "sub-folder copy");
    EXPECT_EQ(TextOf(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::Texture, "TeamMark", "TeamMark32", "Mark1")),
              "sub-folder copy");
}

TEST_F(AssetManagerTest, AFileNameWithFoldersIsLookedUpByItsLastPieceInTheBundle) {
    // LoadAsset consults loaded bundles in full mode too; no mode is set in this test.
    Mgr().Add("ui_shop", Bundle("ui_shop", "B", "bundle B"));
    EXPECT_EQ(TextOf(Mgr().LoadAsset<engine::TextAsset>("UI/Shop", "A/B")), "bundle B");
    Mgr().assetloader.hashBundle.clear();
    // The built-in lookup keeps the whole name "A/B", while the bundle lookup above used just "B".
    PutResource("UI/Shop/A/B", "built-in A/B");
    EXPECT_EQ(TextOf(Mgr().LoadAsset<engine::TextAsset>("UI/Shop", "A/B")), "built-in A/B");
}

TEST_F(AssetManagerTest, VerifyPathRules) {
    std::string path, name;
    // Slashes in the path become underscores and the case is kept here. The name is cut down to
    // what follows its last slash.
    AssetBundleLoader::VerifyPath("UI/PlayerCard", "A/B", path, name);
    EXPECT_EQ(path, "UI_PlayerCard");
    EXPECT_EQ(name, "B");
    // Nothing follows the last slash, so the name stays whole instead of becoming empty.
    AssetBundleLoader::VerifyPath("TBL", "A/", path, name);
    EXPECT_EQ(name, "A/");
    EXPECT_EQ(AssetBundleLoader::GetTypeOfFirstPath(RESOURCE_TYPE::PlayerPhoto), "PlayerPhoto");
}

TEST_F(AssetManagerTest, AddKeepsTheFirstBundleOfAName) {
    Mgr().Add("ui_common", Bundle("ui_common", "X", "first"));
    // The second bundle of a name is ignored, so assets already taken from the first stay
    // consistent with later loads.
    Mgr().Add("ui_common", Bundle("ui_common", "X", "second"));
    EXPECT_TRUE(Mgr().IsContains("ui_common"));
    EXPECT_EQ(TextOf(Mgr().LoadAsset<engine::TextAsset>("UI/Common", "X")), "first");
}

TEST_F(AssetManagerTest, BundleLoadLogLinesOnlyWhenSwitchedOn) {
    engine::Log::Clear();
    Mgr().LoadAsset<engine::TextAsset>("UI/Common", "Nothing");
    // The same failed load is silent while the switch is off.
    EXPECT_TRUE(LogLines().empty());
    UseMode(BundleMode::full, true);
    Mgr().LoadAsset<engine::TextAsset>("UI/Common", "Nothing");
    // The failure is reported from the inside out: the bundle is not found, the bundle load fails,
    // then the built-in lookup fails as well. The whole log is compared, so the order and the
    // number of lines count too.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "[LoadAsset] AssetBundle Load Failed. Not Found Bundle ui_common / Nothing",
                              "[LoadAsset] AssetBundle Load Failed - UI/Common / Nothing",
                              "[LoadAsset] Load Failed - UI/Common / Nothing"}));
}

TEST_F(AssetManagerTest, LoadAllAssetByMode) {
    PutResource("Sound/testsongs/A", "a");
    PutResource("Sound/testsongs/B", "b");
    EXPECT_EQ(Mgr().LoadAllAsset<engine::TextAsset>("Sound/testsongs").size(), 2u);
    UseMode(BundleMode::patch);
    // In patch mode the two built-in files are not used as a fallback; the result is empty until a
    // bundle of that name is added, and then holds its one entry.
    EXPECT_TRUE(Mgr().LoadAllAsset<engine::TextAsset>("Sound/testsongs").empty());
    Mgr().Add("sound_testsongs", Bundle("sound_testsongs", "C", "c"));
    EXPECT_EQ(Mgr().LoadAllAsset<engine::TextAsset>("Sound/testsongs").size(), 1u);
    UseMode(BundleMode::total);
    // The bundle added above is still loaded, yet total mode returns nothing from it.
    EXPECT_TRUE(Mgr().LoadAllAsset<engine::TextAsset>("Sound/testsongs").empty());
}

TEST_F(AssetManagerTest, ProgressForwardersReachTheInstalledHandlers) {
    int seen = 0;
    Mgr().onCachedAssetLoading = [&seen](float percent) { seen = static_cast<int>(percent); };
    // The downloader reports to the manager, which passes the value on to the installed handler.
    Mgr().downloader->OnCachedAssetLoading(40.0f);
    EXPECT_EQ(seen, 40);
    // Removes the handler that refers to a local variable, and also sets up the next check:
    // progress without a handler is dropped quietly.
    Mgr().onCachedAssetLoading = nullptr;
    EXPECT_NO_THROW(Mgr().OnCachedAssetLoading(1.0f));
}

TEST_F(AssetManagerTest, ReadPatchListFillsThePatchList) {
    // The first entry covers the known fields plus an unknown one, "extra", which is skipped. The
    // second has neither url nor name and is still added, with empty values.
    EXPECT_TRUE(Mgr().ReadPatchList(R"([{"url":"https://cdn.example/ui_common.abf","name":"ui_common","bytes":1200,
        "crc":4000000000,"fileHash":"0123456789abcdef0123456789ABCDEF","phase":1,"dependencies":["ui_atlas"],
        "isStatic":true,"extra":5},{"desc":"no name"}])"));
    ASSERT_EQ(Mgr().patchData.patchListCount(), 2);
    const AssetBundlePatchData* first = Mgr().patchData.Get(0);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the checksum has to be
    // read as unsigned.
    EXPECT_EQ(first->crc, 4000000000u);
    EXPECT_EQ(first->downLoadPhase(), PatchPhase::Essential);
    EXPECT_TRUE(first->onDependencie());
    // Taken from the last piece of the url; without a url, as in the second entry, it is empty.
    EXPECT_EQ(first->fileName(), "ui_common.abf");
    EXPECT_TRUE(first->hash().IsValid());
    EXPECT_EQ(Mgr().patchData.Get(1)->fileName(), "");
    // An index past the end gives null.
    EXPECT_EQ(Mgr().patchData.Get(2), nullptr);
    EXPECT_EQ(Mgr().patchData.Get2Name("ui_common"), first);
    EXPECT_THROW(Mgr().ReadPatchList("{not json"), engine::JsonException);
    // Valid JSON is not enough: the top level must be an array, and a single object is refused.
    EXPECT_THROW(Mgr().ReadPatchList(R"({"name":"x"})"), engine::JsonException);
}

TEST_F(AssetManagerTest, RequestAtlasAnswersOnlyWhenTheAtlasExists) {
    engine::Resources::Register("UI/UIAtlas/Common", std::make_unique<engine::SpriteAtlas>("Common"));
    engine::Ref<engine::SpriteAtlas> got;
    Mgr().RequestAtlas("Common", [&got](engine::Ref<engine::SpriteAtlas> atlas) { got = atlas; });
    EXPECT_TRUE(got);
    bool called = false;
    // For a missing atlas the callback is not run at all, so a caller cannot wait for an empty
    // answer as a sign of failure.
    Mgr().RequestAtlas("Missing", [&called](engine::Ref<engine::SpriteAtlas>) { called = true; });
    EXPECT_FALSE(called);
    engine::Log::Clear();
    Mgr().AtlasRegistered(got);
    EXPECT_TRUE(LogContains("Registered Common."));
}

TEST_F(AssetManagerTest, TemplateSpritesOfAMissingAtlasBindThroughTheUIAtlasFolder) {
    auto texture = engine::Resources::Register("UI/UIAtlas/CommonTexture",
                                               std::make_unique<engine::Texture2D>("CommonTexture", 128, 128));
    auto common = std::make_unique<engine::SpriteAtlas>("Common");
    // The reference is taken before the atlas is moved into the resources, and serves below to
    // compare the very same sprite object.
    engine::Ref<engine::Sprite> gold =
        common->AddSprite(std::make_unique<engine::Sprite>("icon_gold", texture, engine::Rect(0, 0, 40, 40)));
    engine::Resources::Register("UI/UIAtlas/Common", std::move(common));
    engine::Templates::RegisterUI("UI/Common/Wallet", [](const engine::Ref<engine::Object>& root) {
        auto gem = engine::Object::CreateUI("Gem");
        gem->SetParent(root, false);
        gem->AddComponent<engine::Image>()->sprite = engine::SpriteAtlasManager::GetSprite("Gems", "icon_gem");
        root->AddComponent<engine::Image>()->sprite = engine::SpriteAtlasManager::GetSprite("Common", "icon_gold");
    });
    Mgr();  // created: its handlers are registered
    engine::Log::Clear();

    auto wallet = engine::Instantiate(Mgr().LoadAssetRes<engine::Template>(RESOURCE_TYPE::UI, "Common", "", "Wallet"));
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->GetComponent<engine::Image>()->sprite, gold);
    EXPECT_TRUE(LogContains("Registered Common."));
    // "UI/UIAtlas/Gems" does not exist: the request stays unanswered and the stand-in shows nothing.
    engine::Ref<engine::Sprite> gem = wallet->FindChild("Gem")->GetComponent<engine::Image>()->sprite;
    EXPECT_EQ(gem->Name(), "icon_gem");
    EXPECT_FALSE(gem->Texture());
    EXPECT_FALSE(LogContains("Registered Gems."));
}

TEST_F(AssetManagerTest, LoadAssetInstanceCopiesTheTemplate) {
    engine::Templates::Register("UI/Common/Panel", [](const engine::Ref<engine::Object>& root) {
        engine::Object::Create("Child")->SetParent(root, false);
    });
    engine::Ref<engine::Object> copy = Mgr().assetloader.LoadAssetInstance("UI/Common", "Panel");
    ASSERT_TRUE(copy);
    // The copy carries the child that the template's build function added.
    EXPECT_EQ(copy->ChildCount(), 1);
    // An unknown template gives an empty reference instead of an empty object.
    EXPECT_FALSE(Mgr().assetloader.LoadAssetInstance("UI/Common", "Missing"));
}

TEST_F(AssetManagerTest, BuiltInResourcesHoldTheTablesAndTheApplicationTexts) {
    // These loads read the real built-in resources, with no text put in by the test, and fail if a
    // needed table is not packed.
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("TBL/UIString"));
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("AppStringTBL"));
    EXPECT_TRUE(Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", "DefaultCommon"));
}

} // namespace
