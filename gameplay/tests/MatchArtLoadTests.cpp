// A match loaded through the match scene at each graphics quality finds all its art: no material,
// texture, image, font or text texture is logged missing, the game's shaders take the quality's
// level, and every player's name and number texture is in the texture table.
#include "app/GameSetting.h"
#include "engine/render/Shader.h"
#include "gameplay/GameLoadScene.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/PlayerBase.h"
#include "presentation/Resource.h"
#include "tables/TeamPartsTBL.h"
#include "testing/MatchSceneFixture.h"
#include "testing/MatchTableSets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MatchArtLoad : public scene_test::MatchSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        quality = GameSetting::quality;
        GameSetting::quality = GetParam();
        MatchSceneFixture::SetUp();
    }
    void TearDown() override {
        MatchSceneFixture::TearDown();
        GameSetting::quality = quality;
    }
    int quality = 0;
};

TEST_P(MatchArtLoad, NothingTheMatchDrawsIsMissing) {
    HandOverBasicMatch(match_test::kClubA, match_test::kClubB);
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(RunUntilLoaded(scene));

    const char* misses[] = {"resource load failed",  "resource clone failed", "texture find failed", "material set failed",
                            "texture image",         "[Texture]",             "[Material]",          "[Mesh]",
                            "[RenderTexture",        "RenderTexture objects", "font '",              "is not exists!"};
    for (const std::string& line : LogLines()) {
        // The fixture's clubs are numbered 1 and 2, which the shipped team list does not hold:
        // the scoreboard's look-up of their names is not art.
        if (line.rfind("[TBL] TeamListTBL(", 0) == 0) continue;
        for (const char* miss : misses) EXPECT_EQ(line.find(miss), std::string::npos) << line;
    }

    const int level = GameLoadScene::ShaderQualityOf(GetParam());
    int gameShaders = 0;
    for (const engine::Ref<engine::Shader>& shader : engine::Shader::AllLoaded()) {
        if (shader->Name().find("Vark Shader") == std::string::npos) continue;
        ++gameShaders;
        EXPECT_EQ(shader->maximumLOD, level) << shader->Name();
    }
    EXPECT_GT(gameShaders, 0);

    Match::DataManager* data = Match::Instance::dataMgr;
    ASSERT_TRUE(data && data->teamMgr);
    const auto& textures = Vark::Models::Resource::TextureTable();
    for (const auto& team : {data->teamMgr->awayTeam(), data->teamMgr->homeTeam()}) {
        ASSERT_TRUE(team);
        const TeamPartsData* gear =
            TeamPartsTBL::GetData(team->fieldType == FieldType::Home ? team->homeUniformTID : team->awayUniformTID);
        ASSERT_NE(gear, nullptr);
        for (const auto& card : team->players) {
            if (!card || !card->playerData) continue;
            const std::string name = card->playerData->uniformBackName();
            if (!name.empty()) {
                EXPECT_TRUE(textures.ContainsKey(name + gear->nameFont)) << name;
            }
            EXPECT_TRUE(textures.ContainsKey(std::to_string(card->playerData->backNO) + gear->backNumberFont))
                << card->playerData->backNO;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachQuality, MatchArtLoad, ::testing::Values(0, 1, 2));

} // namespace
