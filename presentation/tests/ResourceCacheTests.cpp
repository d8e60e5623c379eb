// The name-keyed asset tables: adding with and without the check, finding by type, loading once
// per key (a failure logged with path and file at every call, nothing kept), copies that leave
// the cached asset alone, and the match's cache emptying them.
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "figure/ResourceCacheManager.h"
#include "presentation/Resource.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace Resource = Vark::Models::Resource;
using Resource::CacheTable;
using Resource::CacheType;

// Works on the shared tables behind cacheMgr() rather than on tables of its own, so what one test
// adds stays visible until something clears it.
class ResourceCacheTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Emptied before the engine fixture is torn down; an entry left behind would be found by
        // the next test under the same key.
        Resource::cacheMgr().Clear();
        EngineFixture::TearDown();
    }
    // Registers a square texture under the path and names it after the last part: "Cache/mark"
    // gives "mark". A path without a slash is its own name, since npos + 1 wraps to 0.
    static engine::Ref<engine::Texture2D> Texture(const std::string& path, int size) {
        return engine::Resources::Register(path, std::make_unique<engine::Texture2D>(path.substr(path.rfind('/') + 1), size, size));
    }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    static int LinesWith(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : LogLines()) count += line.find(fragment) != std::string::npos;
        return count;
    }
};

TEST_F(ResourceCacheTest, EachKindHasItsOwnTable) {
    // Pairs each table's accessor with its kind, as a function pointer so that it is called inside
    // the loop.
    const std::pair<CacheTable& (*)(), CacheType> tables[] = {
        {Resource::FontTable, CacheType::Font},         {Resource::ModelTable, CacheType::Model},
        {Resource::ShaderTable, CacheType::Shader},     {Resource::TextureTable, CacheType::Texture},
        {Resource::MaterialTable, CacheType::Material}, {Resource::AnimationTable, CacheType::Animation}};
    for (const auto& [table, type] : tables) {
        EXPECT_EQ(table().type(), type);
        // Addresses are compared, so the accessor and the manager's index must give the same table
        // and not an equal copy.
        EXPECT_EQ(&table(), &Resource::cacheMgr()[type]);
    }
    // The same key in another table is a different entry; clearing through the manager then
    // empties this one.
    Resource::TextureTable().Add("mark", Texture("Cache/mark", 4), true);
    EXPECT_FALSE(Resource::MaterialTable().ContainsKey("mark"));
    Resource::cacheMgr().Clear();
    EXPECT_EQ(Resource::TextureTable().Count(), 0);
}

TEST_F(ResourceCacheTest, AddWithTheCheckKeepsTheFirstAsset) {
    CacheTable& table = Resource::TextureTable();
    const engine::Ref<engine::Texture2D> first = Texture("Cache/first", 4);
    const engine::Ref<engine::Texture2D> second = Texture("Cache/second", 8);
    EXPECT_TRUE(table.Add("tex", first, true));
    // The refused add must leave the first entry as it was, by key, by value and in the count.
    EXPECT_FALSE(table.Add("tex", second, true));
    EXPECT_EQ(table.Find<engine::Texture2D>("tex"), first);
    EXPECT_TRUE(table.ContainsValue(first));
    EXPECT_FALSE(table.ContainsValue(second));
    EXPECT_EQ(table.Count(), 1);
    table.Remove("tex");
    // Removing a key that is already gone is allowed and must not bring the count below 0.
    table.Remove("tex");
    EXPECT_FALSE(table.ContainsKey("tex"));
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(ResourceCacheTest, AnAssetHandedToATableLivesUntilItIsRemoved) {
    CacheTable& table = Resource::TextureTable();
    auto made = std::make_unique<engine::Texture2D>("LEE", 16, 16);
    // The handle is taken before the move, because made is null afterwards. It doesn't own the
    // texture, so it can show when the table lets go of it.
    const engine::Ref<engine::Texture2D> handle(made.get());
    EXPECT_TRUE(table.Add("LEEFont_Name_A", std::move(made), true));
    // The refused texture is 1 by 1, so a width of 16 further down proves that the first one
    // stayed.
    EXPECT_FALSE(table.Add("LEEFont_Name_A", std::make_unique<engine::Texture2D>("LEE", 1, 1), true));
    EXPECT_EQ(table.Find<engine::Texture2D>("LEEFont_Name_A"), handle);
    EXPECT_EQ(handle->Width(), 16);
    table.Remove("LEEFont_Name_A");
    // Nothing else owned the texture: removing the entry destroys it and the handle turns false.
    EXPECT_FALSE(handle);
}

TEST_F(ResourceCacheTest, FindAndLoadAnswerNoneForAnAssetOfAnotherType) {
    CacheTable& table = Resource::MaterialTable();
    // A texture is put in the material table under a material's name; the table accepts it, as Add
    // doesn't compare the asset's type with the table's kind.
    table.Add("Mat_Player_Skin", Texture("Cache/Mat_Player_Skin", 4), true);
    // A real material waits at the path that Load is given. If Load ignored the taken key it would
    // find this one and succeed, so the check below can tell the two apart.
    engine::Resources::Register("Player/Material/Mat_Player_Skin",
                                std::make_unique<engine::Material>(engine::Shader::Load("Vark Shader/Player/Skin")));
    EXPECT_TRUE(table.Find<engine::Asset>("Mat_Player_Skin"));
    EXPECT_FALSE(table.Find<engine::Material>("Mat_Player_Skin"));
    EXPECT_FALSE(table.Load<engine::Material>("Player/Material", "Mat_Player_Skin", true));
    EXPECT_FALSE(table.Find<engine::Material>("absent"));
    // Neither loaded nor logged: the key is taken.
    EXPECT_FALSE(LogContains("resource load failed!"));
    EXPECT_TRUE(table.Find<engine::Texture2D>("Mat_Player_Skin"));
}

TEST_F(ResourceCacheTest, AFailedLoadIsLoggedAtEveryCallAndKeepsNothing) {
    CacheTable& table = Resource::TextureTable();
    // The expected number of log lines is the call number: 1 after the first, 2 after the second.
    // A failure that was remembered would leave it at 1.
    for (int call = 1; call <= 2; ++call) {
        // The four-argument form takes the key before the path and the file; the three-argument
        // form below uses the file name as the key.
        EXPECT_FALSE(table.Load<engine::Texture2D>("Tex_none", "Player/Texture/Common", "Tex_none", true));
        EXPECT_EQ(LinesWith("[M.RESC][CACHE] : resource load failed! : Player/Texture/Common, Tex_none"), call);
    }
    EXPECT_FALSE(table.ContainsKey("Tex_none"));
    // Without the log flag it fails silently; once the file is there it loads.
    EXPECT_FALSE(table.Load<engine::Texture2D>("Player/Texture/Common", "Tex_none", false));
    // Still the two lines from the loop, so the silent call added none.
    EXPECT_EQ(LinesWith("resource load failed!"), 2);
    // The same key that failed three times now loads, which it could not if a failure had left an
    // entry.
    const engine::Ref<engine::Texture2D> file = Texture("Player/Texture/Common/Tex_none", 8);
    EXPECT_EQ(table.Load<engine::Texture2D>("Player/Texture/Common", "Tex_none", true), file);
    EXPECT_EQ(table.Find<engine::Texture2D>("Tex_none"), file);
}

TEST_F(ResourceCacheTest, ALoadWithoutAKeyIsKeptUnderTheFileName) {
    CacheTable& table = Resource::TextureTable();
    const engine::Ref<engine::Texture2D> home = Texture("Player/Texture/Team/Emberwings/Tex_cap", 4);
    // Only the registration matters here. The texture has to exist so that the second load could
    // return it if the path were part of the key.
    Texture("Player/Texture/Team/Tidegulls/Tex_cap", 8);
    EXPECT_EQ(table.Load<engine::Texture2D>("Player/Texture/Team/Emberwings", "Tex_cap", true), home);
    // The same file name in another folder is the cached one.
    EXPECT_EQ(table.Load<engine::Texture2D>("Player/Texture/Team/Tidegulls", "Tex_cap", true), home);
    EXPECT_EQ(table.Count(), 1);
}

TEST_F(ResourceCacheTest, ACloneIsTheCallersOwnCopy) {
    CacheTable& materials = Resource::MaterialTable();
    // The registry and the table share this one material, so cached is the very asset that Load
    // puts in the table.
    engine::Ref<engine::Material> cached = engine::Resources::Register(
        "Player/Material/Mat_Player_Uniform", std::make_unique<engine::Material>(engine::Shader::Load("Vark Shader/Player/Uniform")));
    cached->SetFloat("_Cutoff", 0.5f);
    ASSERT_TRUE(materials.Load<engine::Material>("Player/Material", "Mat_Player_Uniform", true));
    // The copy comes back as a unique_ptr: the caller owns it, and the table neither tracks nor
    // frees it.
    std::unique_ptr<engine::Material> copy = materials.Clone<engine::Material>("Mat_Player_Uniform");
    ASSERT_TRUE(copy);
    copy->SetFloat("_Cutoff", 0.9f);
    // The copy was set to 0.9 and the cached one still reads 0.5, so the two share no property
    // storage.
    EXPECT_FLOAT_EQ(cached->GetFloat("_Cutoff"), 0.5f);
    EXPECT_NE(copy.get(), cached.Get());

    struct Case {
        const char* key;
        const char* why;
    };
    // Stored in the material table, so the key is found and only the type is wrong; the other case
    // has no entry at all. Both give null and a log line with the key.
    Resource::MaterialTable().Add("Tex_face_00_0", Texture("Cache/Tex_face_00_0", 4), true);
    const Case misses[] = {{"Tex_face_00_0", "a texture under the key"}, {"Mat_Missing", "no such key"}};
    for (const Case& c : misses) {
        EXPECT_FALSE(materials.Clone<engine::Material>(c.key)) << c.why;
        EXPECT_TRUE(LogContains(std::string("[M.RESC][CACHE] : resource clone failed! : ") + c.key)) << c.why;
    }
}

TEST_F(ResourceCacheTest, TheMatchCacheEmptiesEveryTableWhenItIsDoneWith) {
    auto cache = std::make_unique<ResourceCacheManager>();
    // Max is the bound of the enum and not a kind, so the loop runs over each real table once.
    for (int type = 0; type < static_cast<int>(CacheType::Max); ++type)
        Resource::cacheMgr()[static_cast<CacheType>(type)].Add("earlier", Texture("Cache/earlier", 4), true);
    cache->Destroy();
    for (int type = 0; type < static_cast<int>(CacheType::Max); ++type)
        EXPECT_FALSE(Resource::cacheMgr()[static_cast<CacheType>(type)].Find<engine::Asset>("earlier")) << type;
    // A table can be filled again after Destroy; deleting the manager then empties it a second
    // time.
    Resource::ModelTable().Add("earlier", Texture("Cache/earlier2", 4), true);
    cache.reset();
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("earlier"));
}

} // namespace
