/*
 * Exercises the resource table, which maps extensionless paths to assets that come either from
 * files in mounted folders or from objects registered in code. Most tests write files into a
 * temporary folder, mount it and then load by path and type. The table and the pending operations
 * are global, so the fixture clears them around each test. Handles (Ref) become empty when their
 * asset is replaced, unloaded or reset, and many checks rest on that. Asynchronous operations
 * finish only when a frame is run.
 */
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Begins the frame before stepping the operations, so a pending load is finished by a step that
// belongs to a new frame.
void RunFrame() {
    TimeControl::BeginFrame();
    AsyncOps::StepAll();
}

// Payload for a data asset. The test stores 7, so reading 7 back cannot be confused with the
// default 2.
struct Settings {
    int level = 2;
};

class ResourcesTest : public ::testing::Test {
protected:
    TempFolder disk;

    // The tables are emptied before the log, so lines they may write do not reach tests that look
    // at the last entry. The closing frame runs after the clear, with no operations pending.
    void SetUp() override {
        TimeControl::Reset(0.02, 1.0 / 60.0, 1.0 / 3.0);
        AsyncOps::Clear();
        Resources::Reset();
        Log::Clear();
        RunFrame();
    }
    // Runs before the fixture's members are destroyed, so the mounts are dropped while the
    // temporary folder still exists.
    void TearDown() override {
        Resources::Reset();
        AsyncOps::Clear();
    }

    // Creates the folder part first, cut at the last slash: `TBL/PlayerTBL.txt` needs the TBL
    // folder. Writing to an existing path replaces its text, which the reload tests rely on.
    void Write(const std::string& relative, const std::string& text) {
        std::string path = disk / relative;
        Fs::CreateDirectory(path.substr(0, path.rfind('/')));
        Fs::WriteAllText(path, text);
    }

    static std::vector<std::string> Names(const std::vector<Ref<TextAsset>>& assets) {
        std::vector<std::string> names;
        for (const auto& a : assets) names.push_back(a->Name());
        return names;
    }
};

TEST_F(ResourcesTest, MountedFilesLoadByPathWithoutExtension) {
    Write("app_config.json", "{\"patchMode\": 1}");
    Write("TBL/PlayerTBL.txt", "\xEF\xBB\xBFid\tname");
    Write("TBL/.gitkeep", "");
    ASSERT_TRUE(Resources::Mount(disk.Path(), ""));
    // The same files become reachable by a second path, since a folder may be mounted under a
    // prefix as well as through its parent.
    ASSERT_TRUE(Resources::Mount(disk / "TBL", "Tables/"));

    auto config = Resources::Load<TextAsset>("app_config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Name(), "app_config");
    EXPECT_EQ(config->Text(), "{\"patchMode\": 1}");
    auto table = Resources::Load<TextAsset>("TBL/PlayerTBL");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Name(), "PlayerTBL");
    EXPECT_EQ(table->Text(), "id\tname");
    // Bytes keep the three-byte UTF-8 mark that Text leaves out; the remaining 7 are two letters,
    // a tab and four letters.
    EXPECT_EQ(table->Bytes().size(), 3u + 7u);
    // Equal handles mean that a repeated load returns the same asset, not a second copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/PlayerTBL"), Resources::Load<TextAsset>("Tables/PlayerTBL"));
    EXPECT_EQ(Resources::Load<Asset>("app_config"), config);

    // Paths must match exactly: no extension, the right letter case whatever the disk allows, and
    // no leading slash. Folders and names that are only an extension are not assets.
    const char* absent[] = {"app_config.json", "App_config", "tbl/PlayerTBL", "/app_config", "TBL", "TBL/.gitkeep"};
    for (const char* path : absent) EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    EXPECT_FALSE(Resources::Load<Texture2D>("app_config")); // exists, but of another type
}

// A text converted to another asset type on load.
class Recipe : public Asset {
public:
    Recipe(std::string name, std::string body) : Asset(std::move(name)), body(std::move(body)) {}
    std::string TypeName() const override { return "Recipe"; }
    std::string body;
};

TEST_F(ResourcesTest, ConvertersTurnTextsIntoAssetsOncePerPath) {
    int conversions = 0;
    // The counter shows when the converter really runs. A null result stands for a text that could
    // not be converted.
    Resources::RegisterConverter<Recipe>([&](const TextAsset& text, const std::string& path) -> std::unique_ptr<Recipe> {
        ++conversions;
        if (text.Text() == "bad") {
            Log::Error("bad recipe " + path);
            return nullptr;
        }
        return std::make_unique<Recipe>(text.Name(), text.Text());
    });
    Write("Food/Soup.json", "water");
    Write("Food/Rock.json", "bad");
    ASSERT_TRUE(Resources::Mount(disk.Path(), ""));

    auto soup = Resources::Load<Recipe>("Food/Soup");
    ASSERT_TRUE(soup);
    EXPECT_EQ(soup->body, "water");
    EXPECT_EQ(Resources::Load<Recipe>("Food/Soup"), soup);
    EXPECT_TRUE(Resources::Load<TextAsset>("Food/Soup")); // the text stays
    EXPECT_FALSE(Resources::Load<Recipe>("Food/Rock"));
    EXPECT_FALSE(Resources::Load<Recipe>("Food/Rock"));
    EXPECT_FALSE(Resources::Load<Recipe>("Food/None"));
    // Soup is converted once and then reused. Rock is also tried once, because the failure is
    // remembered. None has no text to convert, so the converter is not called for it.
    EXPECT_EQ(conversions, 2);

    // Replacing the text also discards the recipe made from it. The old handle empties and the
    // next load converts `broth`.
    Resources::Register("Food/Soup", std::make_unique<TextAsset>("Soup", "broth"));
    EXPECT_FALSE(soup);
    EXPECT_EQ(Resources::Load<Recipe>("Food/Soup")->body, "broth");
}

// Mounting records which files exist but not their contents, so the text written between mount and
// first load is the one seen. After that the loaded asset is kept and changes on disk go
// unnoticed.
TEST_F(ResourcesTest, MountedFileIsReadOnFirstLoad) {
    Write("note.txt", "before");
    Resources::Mount(disk.Path(), "");
    Write("note.txt", "after");
    EXPECT_EQ(Resources::Load<TextAsset>("note")->Text(), "after");
    Write("note.txt", "later");
    EXPECT_EQ(Resources::Load<TextAsset>("note")->Text(), "after");
}

TEST_F(ResourcesTest, UnloadingAReadFileDropsItsTextUntilTheNextLoad) {
    Write("note.txt", "before");
    Write("kept.txt", "disk");
    Resources::Mount(disk.Path(), "");
    Resources::Register("code", std::make_unique<TextAsset>("code", "made"));
    Ref<TextAsset> note = Resources::Load<TextAsset>("note");
    ASSERT_TRUE(note);
    // Changed on disk while still loaded, so reading `after` below proves that the unload forced a
    // fresh read.
    Write("note.txt", "after");
    Resources::UnloadAsset(note);
    EXPECT_FALSE(note);
    EXPECT_EQ(Resources::Load<TextAsset>("note")->Text(), "after");

    // A registered asset cannot be read again, so it stays; a second unload does nothing.
    Ref<TextAsset> code = Resources::Load<TextAsset>("code");
    Resources::UnloadAsset(code);
    Resources::UnloadAsset(note);
    Resources::UnloadAsset(Ref<Asset>());
    EXPECT_EQ(Resources::Load<TextAsset>("code")->Text(), "made");
    // A registration over a read file is not unloaded through the file's old handle.
    Ref<TextAsset> kept = Resources::Load<TextAsset>("kept");
    Resources::Register("kept", std::make_unique<TextAsset>("kept", "new"));
    Resources::UnloadAsset(kept);
    EXPECT_EQ(Resources::Load<TextAsset>("kept")->Text(), "new");
}

TEST_F(ResourcesTest, UnreadableMountedFileLoadsNoneWithAnError) {
    Write("gone.txt", "x");
    Resources::Mount(disk.Path(), "");
    // The path is still known from the mount, so the load gets as far as reading and fails there.
    // That is an error in the log, beyond the empty result.
    std::remove((disk / "gone.txt").c_str());
    EXPECT_FALSE(Resources::Load<TextAsset>("gone"));
    ASSERT_FALSE(Log::Entries().empty());
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
}

// A failed mount reports itself twice, by its return value and by an error entry.
TEST_F(ResourcesTest, MountingAMissingFolderFails) {
    EXPECT_FALSE(Resources::Mount(disk / "nope", "x"));
    ASSERT_FALSE(Log::Entries().empty());
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndBelowInPathOrder) {
    Write("Sound/b.txt", "");
    Write("Sound/a.txt", "");
    Write("Sound/Deep/c.txt", "");
    Write("SoundX/d.txt", "");
    Write("Sound.txt", "");
    Resources::Mount(disk.Path(), "");
    Resources::Register("Sound/clip", std::make_unique<AudioClip>("clip", 1.0f));
    // Order is by full path in byte order: `Sound/Deep/c` precedes `Sound/a` because capital D
    // sorts before small a. SoundX and Sound.txt share the letters but not the folder, and the
    // clip is left out by its type.
    EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("Sound")), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("Sound/")), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sound").size(), 1u);
    // The empty folder means the whole table: five files and the registered clip.
    EXPECT_EQ(Resources::LoadAll<Asset>("").size(), 6u);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nothing").empty());
}

TEST_F(ResourcesTest, RegisteredAssetsByTypeAndReplacement) {
    auto texture = Resources::Register("Textures/Mark", std::make_unique<Texture2D>("Mark", 64, 32));
    auto atlas = std::make_unique<SpriteAtlas>("UIAtlas");
    atlas->AddSprite(std::make_unique<Sprite>("ball", texture, Rect(0, 0, 16, 16)));
    atlas->AddSprite(std::make_unique<Sprite>("bat", texture, Rect(16, 0, 16, 8), Vector2(0, 1), 50.0f,
                                              Vector4(1, 2, 3, 4)));
    // The table takes ownership and the local pointer is null from here on, so the atlas has to be
    // fetched again by path.
    Resources::Register("Atlas/UI", std::move(atlas));
    Resources::Register("Settings", std::make_unique<DataAsset<Settings>>("Settings", Settings{7}));

    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Mark")->Width(), 64);
    EXPECT_FALSE(Resources::Load<AudioClip>("Textures/Mark"));
    auto loaded = Resources::Load<SpriteAtlas>("Atlas/UI");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Tag(), "UIAtlas");
    EXPECT_EQ(loaded->SpriteCount(), 2);
    auto bat = loaded->GetSprite("bat");
    ASSERT_TRUE(bat);
    EXPECT_EQ(bat->Texture(), texture);
    EXPECT_EQ(bat->TextureRect(), Rect(16, 0, 16, 8));
    EXPECT_EQ(bat->PixelsPerUnit(), 50.0f);
    EXPECT_EQ(bat->Border().w, 4.0f);
    EXPECT_FALSE(loaded->GetSprite("Bat"));
    EXPECT_EQ(loaded->GetSprites()[0]->Name(), "ball");
    EXPECT_EQ(Resources::Load<DataAsset<Settings>>("Settings")->Data().level, 7);
    // The payload type is part of the asset type, so the same path asked for with another payload
    // gives an empty handle.
    EXPECT_FALSE(Resources::Load<DataAsset<int>>("Settings"));

    Resources::Register("Textures/Mark", std::make_unique<Texture2D>("Mark", 8, 8));
    EXPECT_FALSE(texture); // the replaced asset is gone
    // The sprite refers to its texture without keeping it alive. It survives the replacement but
    // does not switch to the new texture at the same path.
    EXPECT_FALSE(bat->Texture());
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Mark")->Width(), 8);

    Resources::Reset();
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Resources::Load<Texture2D>("Textures/Mark"));
}

// The result stays empty until a frame has run. A missing path or a wrong type still completes,
// with an empty asset, so callers must test the asset and not only IsDone.
TEST_F(ResourcesTest, LoadAsyncIsDoneTheNextFrame) {
    // The last argument leaves the audio data unloaded, so the clip itself can be found before its
    // data is requested below.
    Resources::Register("Sound/hit", std::make_unique<AudioClip>("hit", 0.5f, false));
    auto found = Resources::LoadAsync<AudioClip>("Sound/hit");
    auto missing = Resources::LoadAsync<AudioClip>("Sound/none");
    auto wrongType = Resources::LoadAsync<VideoClip>("Sound/hit");
    EXPECT_FALSE(found->IsDone());
    EXPECT_FALSE(found->Asset());
    RunFrame();
    // The operations have different result types, so they are brought to their common base to
    // share one loop.
    for (auto* op : {static_cast<AsyncOp*>(found.get()), static_cast<AsyncOp*>(missing.get()),
                     static_cast<AsyncOp*>(wrongType.get())})
        EXPECT_TRUE(op->IsDone());
    ASSERT_TRUE(found->Asset());
    EXPECT_EQ(found->Asset()->LoadState(), AudioDataLoadState::Unloaded);
    EXPECT_TRUE(found->Asset()->LoadAudioData());
    EXPECT_EQ(found->Asset()->LoadState(), AudioDataLoadState::Loaded);
    EXPECT_FALSE(missing->Asset());
    EXPECT_FALSE(wrongType->Asset());
}

TEST_F(ResourcesTest, UnloadUnusedIsCountedAndReleasesNothing) {
    auto clip = Resources::Register("c", std::make_unique<AudioClip>("c", 1.0f));
    auto op = Resources::UnloadUnused();
    Resources::UnloadUnused();
    // Requests are counted when made, before a frame has completed them.
    EXPECT_EQ(Resources::UnloadUnusedCount(), 2);
    EXPECT_FALSE(op->IsDone());
    RunFrame();
    EXPECT_TRUE(op->IsDone());
    // The clip survives even after the operation is done.
    EXPECT_TRUE(clip);
}

} // namespace
} // namespace engine
