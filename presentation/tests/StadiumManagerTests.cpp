// The match's stadium: its row (the edition's default for a missing one), its root object and the
// names under it, and the dugouts dressed with the clubs' textures.
#include "app/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/core/Asset.h"
#include "engine/core/Format.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "presentation/StadiumManager.h"
#include "tables/StadiumConfigTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamPartsTBL.h"
#include "testing/HeadlessMatch.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace {

// A line counts once however often the text occurs in it, and the match is a plain substring, so
// callers pass the fixed part of a message.
int LinesWith(const std::string& part) {
    const auto lines = engine::Log::Lines(true);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// StadiumManager is built with the cache alone. The match's stadium id reaches it through the
// static Match::Instance::dataMgr, so tests pick a stadium by writing data->setInfo->stadiumTID
// before Initialize.
class StadiumManagerTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A failed table is a fatal failure in SetUp, so gtest skips the test body instead of
        // running it against a table without rows.
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch);
        // The static holds a plain pointer and the fixture keeps ownership, so it must be reset
        // before data is freed.
        Match::Instance::dataMgr = data.get();
        cache = std::make_unique<ResourceCacheManager>();
        // The edition is global state that tests overwrite; the saved value keeps one test's
        // edition from leaking into the next.
        savedProject = Config::project;
        Config::project = Config::ProjectType::Orv;
        // Clearing comes last, so lines logged while the tables and managers were set up do not
        // enter a test's counts.
        engine::Log::Clear();
    }
    void TearDown() override {
        Config::project = savedProject;
        Match::Instance::dataMgr = nullptr;
        cache.reset();
        data.reset();
        for (ITable* table : Tables()) table->Destroy();
        TableFixture::TearDown();
    }
    // SetUp and TearDown walk this same list, so a table added here is both initialized and
    // destroyed.
    static std::vector<ITable*> Tables() { return {&StadiumTBL::Inst(), &StadiumConfigTBL::Inst(), &TeamPartsTBL::Inst()}; }

    // A root of the row's name holding the two dugouts of its initials, each with a material.
    engine::Ref<engine::Object> BuildStadium(const StadiumData& row) {
        engine::Ref<engine::Object> root = engine::Object::Create(row.resource);
        engine::Ref<engine::Object> dugouts = engine::Object::Create("Dugouts");
        dugouts->SetParent(root, false);
        std::string key = row.info.szInitial;
        // The dugout names carry the initials in upper case: initials "ab" give "AB_dugout_away".
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const char* side : {"_dugout_away", "_dugout_home"}) {
            engine::Ref<engine::Object> dugout = engine::Object::Create(key + side);
            dugout->SetParent(dugouts, false);
            auto renderer = dugout->AddComponent<engine::MeshRenderer>();
            // Both dugouts start from the fixture's one material, yet the dressing test expects a
            // texture on one and none on the other. It therefore relies on materials() giving each
            // renderer its own instance.
            renderer->SetMaterials({engine::Ref<engine::Material>(material.get())});
        }
        return root;
    }
    // Reads the first material only, so a renderer passed in must have at least one. An object
    // without a renderer gives an empty reference, which compares like an undressed dugout.
    static engine::Ref<engine::Asset> MainTexture(const engine::Ref<engine::Object>& object) {
        auto renderer = object->GetComponent<engine::MeshRenderer>();
        return renderer ? renderer->materials()[0]->mainTexture() : engine::Ref<engine::Asset>();
    }

    std::unique_ptr<engine::Material> material =
        std::make_unique<engine::Material>(engine::Shader::Load("Vark Shader/UIFX/Comp"));
    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<ResourceCacheManager> cache;
    Config::ProjectType savedProject = Config::ProjectType::NON;
};

TEST_F(StadiumManagerTest, AMissingStadiumFallsBackToTheEditionsDefault) {
    struct Case {
        Config::ProjectType edition;
        int stadiumTID;
        int loaded; // 0: none
        int misses;
    };
    // Id 77 has no row. For Orv that logs one miss and then loads the default 1001; for Qam and
    // NON two misses are expected and no row is left. A known id such as 1002 is taken directly,
    // with no miss.
    const Case cases[] = {{Config::ProjectType::Orv, 1002, 1002, 0}, {Config::ProjectType::Orv, 77, 1001, 1},
                          {Config::ProjectType::Zel, 77, 1002, 1},   {Config::ProjectType::Quor, 77, 1003, 1},
                          {Config::ProjectType::Qam, 77, 0, 2},      {Config::ProjectType::NON, 77, 0, 2}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        Config::project = c.edition;
        data->setInfo->stadiumTID = c.stadiumTID;
        // A fresh manager per case keeps a row found by the previous case from hiding a failed
        // lookup.
        StadiumManager stadium(cache.get());
        // Made with the match, it loads nothing until Initialize.
        EXPECT_FALSE(stadium.stadiumData);
        stadium.Initialize(false);
        EXPECT_EQ(stadium.stadiumData ? stadium.stadiumData->TID : 0, c.loaded) << c.stadiumTID;
        EXPECT_EQ(LinesWith("is not exists!"), c.misses) << c.stadiumTID;
        if (!c.loaded) {
            EXPECT_FALSE(stadium.stadiumObject);
        }
    }
}

TEST_F(StadiumManagerTest, TheRootIsFoundByTheRowsNameAndItsObjectsByTheirs) {
    data->setInfo->stadiumTID = 1001;
    const StadiumData* row = StadiumTBL::GetData(1001);
    ASSERT_TRUE(row);
    StadiumManager stadium(cache.get());
    stadium.Initialize(false);
    // The row exists but no object of its name does yet, so Initialize must report the missing
    // root once and leave the name table empty.
    EXPECT_FALSE(stadium.stadiumObject);
    EXPECT_TRUE(stadium.hashObject.empty());
    EXPECT_EQ(LinesWith(engine::Format("Stadium find failed! : TID(1001), Resc({0})", row->resource)), 1);

    engine::Ref<engine::Object> root = BuildStadium(*row);
    // Two objects named alike: the first depth first keeps the name.
    engine::Ref<engine::Object> first = engine::Object::Create("Pole");
    // This Pole hangs under Dugouts, which became a child of the root before the second Pole did.
    // A depth-first walk meets it first; a breadth-first walk would meet the second one first and
    // fail the test.
    first->SetParent(root->FindChild("Dugouts"), false);
    engine::Ref<engine::Object> second = engine::Object::Create("Pole");
    second->SetParent(root, false);
    // The same manager is initialized again after its failed attempt, so a retry must pick up a
    // root that has appeared since.
    stadium.Initialize(false);
    EXPECT_EQ(stadium.stadiumData, row);
    EXPECT_EQ(stadium.stadiumObject, root);
    // The four names are Dugouts, its two dugouts and Pole. The root is not entered under its own
    // name, and the second Pole is refused.
    EXPECT_EQ(stadium.hashObject.size(), 4u);
    EXPECT_EQ(stadium.hashObject["Pole"], first);
    EXPECT_EQ(LinesWith("Stadium hash add failed! : NAME(Pole)"), 1);
    // Destory drops the manager's references; the stadium object itself is destroyed by the test
    // below.
    stadium.Destory();
    EXPECT_FALSE(stadium.stadiumObject || stadium.stadiumData || stadium.resourceMgr);
    EXPECT_TRUE(stadium.hashObject.empty());
    engine::Object::Destroy(root);
}

TEST_F(StadiumManagerTest, DugoutsTakeTheClubsTexturesOutsideToolMode) {
    const StadiumData* row = StadiumTBL::GetData(1003);
    ASSERT_TRUE(row);
    engine::Ref<engine::Object> root = BuildStadium(*row);
    const TeamPartsData* away = TeamPartsTBL::GetData(2024012);
    ASSERT_TRUE(away && TeamPartsTBL::GetData(2024011));
    auto dugoutImage = std::make_unique<engine::Texture2D>(away->res_dugout, 4, 4);
    // The reference is taken before the move, because dugoutImage is null once the cache has been
    // handed the texture.
    const engine::Ref<engine::Asset> texture(dugoutImage.get());
    cache->AddTexture(away->res_dugout, std::move(dugoutImage));
    std::string key = row->info.szInitial;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    struct Case {
        bool tool;
        int homeParts;
        bool dressed;
    };
    // Without a team-parts row for the home side that dugout stays as it is.
    const Case cases[] = {{true, 2024011, false}, {false, 2024011, true}, {false, 99, true}};
    for (const Case& c : cases) {
        // The cases share one set of dugouts, so the textures are cleared first. Otherwise the
        // home dugout dressed in the second case would still be dressed in the third, where it
        // must stay bare.
        for (const char* side : {"_dugout_away", "_dugout_home"})
            root->FindChild("Dugouts")->FindChild(key + side)->GetComponent<engine::MeshRenderer>()->materials()[0]->SetMainTexture({});
        cache->useTeamTID = {2024012, c.homeParts};
        // In tool mode the match names 1001 while devTID names 1003, so finding row 1003 shows
        // that devTID was used.
        data->setInfo->stadiumTID = c.tool ? 1001 : 1003;
        StadiumManager stadium(cache.get());
        stadium.devTID = 1003;
        stadium.Initialize(c.tool);
        ASSERT_EQ(stadium.stadiumData, row) << c.tool;
        const auto awayDugout = stadium.hashObject[key + "_dugout_away"];
        const auto homeDugout = stadium.hashObject[key + "_dugout_home"];
        ASSERT_TRUE(awayDugout && homeDugout);
        const engine::Ref<engine::Asset> none;
        EXPECT_EQ(MainTexture(awayDugout), c.dressed ? texture : none) << c.tool;
        // With home parts 99 the away dugout is still dressed, so a missing row on one side must
        // not stop the other.
        EXPECT_EQ(MainTexture(homeDugout), c.dressed && c.homeParts == 2024011 ? texture : none) << c.homeParts;
    }
    engine::Object::Destroy(root);
}

// Each shipped stadium scene, loaded as the match loads it: its row and root are found, and
// nothing of it is logged missing or named twice.
TEST_F(StadiumManagerTest, EachShippedStadiumLoadsWithItsRowAndRoot) {
    for (const StadiumData* row : StadiumTBL::GetListData()) {
        SCOPED_TRACE(row->resource);
        ASSERT_TRUE(testing_support::HeadlessMatch::LoadStadium(row->resource));
        // Cleared after the scene load, so the failures raised from the log below concern the
        // manager's work alone.
        engine::Log::Clear();
        data->setInfo->stadiumTID = row->TID;
        cache->useTeamTID = {2024012, 2024011};
        StadiumManager stadium(cache.get());
        stadium.Initialize(false);
        EXPECT_EQ(stadium.stadiumData, row);
        ASSERT_TRUE(stadium.stadiumObject);
        EXPECT_EQ(stadium.stadiumObject->Name(), row->resource);
        std::string key = row->info.szInitial;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& name : {key + "_dugout_away", key + "_dugout_home", std::string("Scoreboard"),
                                        std::string("Field"), std::string("Fence")})
            EXPECT_TRUE(stadium.hashObject.count(name)) << name;
        for (const std::string& line : engine::Log::Lines(true)) ADD_FAILURE() << line;
        engine::Scenes::UnloadAsync(row->resource);
        // The unload is asynchronous; a frame lets it take effect before the next stadium, which
        // has objects of the same names such as Field and Fence.
        engine::Engine::Frame();
    }
}

} // namespace
