// A headless match with the authored figure assets: the part items both sides use are each
// preloaded once, every card gets one figure, fielded figures are dressed with their club's
// uniform and variants, and their ground shadow follows quality, dome and daylight.
#include "app/GameSetting.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "figure/PlayerBiped.h"
#include "figure/PlayerManager.h"
#include "figure/PlayerObject.h"
#include "figure/PlayerParts.h"
#include "figure/ResourceBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "match/loading/RescLoader.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "presentation/Graphics.h"
#include "presentation/Resource.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/ShadowObject.h"
#include "presentation/StadiumManager.h"
#include "tables/PartsColorTBL.h"
#include "tables/PartsItemTBL.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/PartsRescPathTBL.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerScaleTBL.h"
#include "tables/PlayerSkinResourceTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/ShaderPropertyTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamPartsTBL.h"
#include "tables/UniformListTBL.h"
#include "testing/FieldAssetData.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Role = E_PLAYER_POSITION;

// The order of this list is the order of loading. SetUp and TearDown both walk it, so a table
// added here is also emptied again.
std::vector<ITable*> FigureTables() {
    return {&PartsItemTBL::Inst(),   &PartsMaterialTBL::Inst(),      &PartsRescPathTBL::Inst(), &PlayerPartsTBL::Inst(),
            &TeamPartsTBL::Inst(),   &PlayerScaleTBL::Inst(),        &ShaderPropertyTBL::Inst(), &PartsColorTBL::Inst(),
            &PlayerSkinResourceTBL::Inst(), &UniformListTBL::Inst(),
            // Club rows link to their group rows: the groups load first.
            &TeamGroupTBL::Inst(), &TeamListTBL::Inst()};
}

// Adds the figure tables, the object templates and a resource loader to the match fixture, and
// puts back the global settings its tests change. A test then calls Start, and for dressed figures
// goes on to the first pitch.
class PlayerDressing : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        // The base goes first: the team data filled in further down belongs to it.
        PlayModuleMatch::SetUp();
        for (ITable* table : FigureTables()) {
            // Emptied before loading, so rows left by an earlier test cannot mix with the new
            // ones.
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        const field_assets::Json list = field_assets::Read("ObjectData/Templates");
        for (const field_assets::Json& entry : field_assets::List(list, "templates"))
            engine::ObjectData::RegisterTemplate(field_assets::Text(entry, "path"), field_assets::Text(entry, "data"));
        // Both sides get the group and uniform of their club row, which the dressing later starts
        // from. A side whose club is not in the table stops the set-up here.
        for (auto* side : {data->teamMgr->awayTeam().get(), data->teamMgr->homeTeam().get()}) {
            const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID);
            ASSERT_NE(club, nullptr);
            side->teamGroupTID = club->teamGroupTID;
            side->teamUniformTID = club->teamUniform;
        }
        // The quality is a global that the shadow test overwrites; it is kept here so TearDown can
        // restore it.
        quality = GameSetting::quality;
        // Has to exist before Start, because building the match fills its list of load steps.
        Match::Instance::rescLoader = std::make_shared<Match::RescLoader>();
    }
    void TearDown() override {
        GameSetting::quality = quality;
        // Weather is global as well, and the shadow test leaves its last value behind.
        Vark::Models::Graphics::SetWeather(0);
        PlayModuleMatch::TearDown();
        // Released after the base has taken the match down, and before the tables are emptied.
        Match::Instance::rescLoader.reset();
        for (ITable* table : FigureTables()) table->Destroy();
    }
    // The match built and its load steps run, stepped to the first pitch's wait.
    void StartToFirstPitch() {
        Start(PlayModuleType::SingleView);
        ASSERT_TRUE(Match::Instance::rescLoader->Loading());
        // The limit of 120 * 50 = 6000 steps turns a match that never gets there into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 120 * 50 && state() != GameStateType::Ready2Hit; ++i) {
            Step();
            // The comparison screen is skipped by moving straight on to the wait for the pitch.
            if (state() == GameStateType::PlayerCompare) gm->SetGameState(GameStateType::Ready2Hit, false);
        }
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
    }
    // The names of the shown parts of a figure, by kind.
    static std::set<std::string> Shown(const PlayerParts& parts) {
        // A set of kinds, so two shown parts of one kind count once. Parts that are built but
        // switched off are left out, which lets the tests tell worn gear from gear merely at hand.
        std::set<std::string> shown;
        for (const auto& [group, list] : parts.GetDicData())
            for (const PartsInfo& info : list)
                if (info.parts && info.parts->ActiveSelf()) shown.insert(engine::EnumName(info.type));
        return shown;
    }
    // Belongs to the running match, so the tests call it after Start.
    ResourceCacheManager& cache() const { return *gm->resourceCacheMgr; }

    int quality = 2;
};

TEST_F(PlayerDressing, EachUsedItemIsPreloadedOnceInItsOwnStep) {
    Start(PlayModuleType::SingleView);
    // After Start the items are already collected but nothing is loaded yet, so the list and the
    // planned steps can be compared first.
    const std::vector<int>& items = cache().listUseItem();
    ASSERT_FALSE(items.empty());
    // A set drops duplicates, so equal sizes mean no item is listed twice.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size());
    int playerSteps = 0;
    // The comparison adds 1 for a player step and 0 for another, which leaves steps of other types
    // out of the count.
    for (const auto& step : Match::Instance::rescLoader->rescList) playerSteps += step->type() == Match::RescType::Player;
    // The figure templates' check, the name and number textures, the forced resources, an item each.
    EXPECT_EQ(playerSteps, 4 + static_cast<int>(items.size()));
    ASSERT_TRUE(Match::Instance::rescLoader->Loading());
    // The index moves on with each item loaded; ending at the list's size means none was left
    // over.
    EXPECT_EQ(cache().loadIndex, static_cast<int>(items.size()));
    // Each item's meshes were read in its step, not when a figure first wears them.
    for (int item : items) {
        std::vector<PartsMaterialData>* rows = nullptr;
        // An item without material rows has no mesh to check.
        if (!PartsMaterialTBL::GetData(item, rows) || !rows) continue;
        for (const PartsMaterialData& row : *rows) {
            // "-" stands for a row without a mesh of its own.
            if (row.mesh == "-") continue;
            engine::Ref<engine::Template> mesh = cache().FindMesh(row.mesh);
            ASSERT_TRUE(mesh) << item << " " << row.mesh;
            // Finding the template is not enough, as it may still be waiting to be built. Built
            // means the work is done and will not fall in the middle of play.
            EXPECT_TRUE(mesh->Built()) << item << " " << row.mesh;
        }
    }
    // The shared models, controllers and effects are cached under their keys.
    for (res_model key : {res_model::player, res_model::judge_ch, res_model::judge, res_model::shadow})
        EXPECT_TRUE(cache().FindSrcModel(key)) << engine::EnumName(key);
    for (res_eff key : {res_eff::powder_B, res_eff::powder_P}) EXPECT_TRUE(cache().FindSrcEff(key)) << engine::EnumName(key);
    EXPECT_TRUE(cache().FindSrcAnimator(Role::ePP_BATTER));
    // The runner entry and the pitcher share one controller, so the same object is expected and
    // not merely an equal one.
    EXPECT_EQ(cache().FindSrcAnimator(Role::ePP_RUNNER_TOTAL), cache().FindSrcAnimator(Role::ePP_P));
    // A role without a controller gives an empty reference, as does an empty motion name below.
    EXPECT_FALSE(cache().FindSrcAnimator(Role::ePP_COACH_1B));
    EXPECT_TRUE(cache().FindSpecialMotion("P_R"));
    EXPECT_FALSE(cache().FindSpecialMotion(""));
    // A copy per call.
    auto first = cache().FindMaterial("M_ShadowMesh");
    auto second = cache().FindMaterial("M_ShadowMesh");
    ASSERT_TRUE(first && second);
    // Separate objects, so a change to the material of one figure does not show on another.
    EXPECT_NE(first.get(), second.get());
}

TEST_F(PlayerDressing, EveryCardHasOneFigurePerSideAndFieldedOnesAreNamedAfterTheirRoles) {
    StartToFirstPitch();
    for (Match::Team* team : {gm->homeTeam.get(), gm->awayTeam.get()}) {
        const auto& list = team == gm->homeTeam.get() ? gm->playerMgr->listHomePlayer : gm->playerMgr->listAwayPlayer;
        // Card ids go into a set because one card may be listed among both the batters and the
        // pitchers and still gets a single figure.
        std::set<int> cards;
        for (const auto* players : {&team->batters, &team->pitchers})
            for (const auto& p : *players)
                if (p) cards.insert(p->cardTID());
        EXPECT_EQ(list.size(), cards.size());
    }
    for (Role role : {Role::ePP_P, Role::ePP_C, Role::ePP_SS, Role::ePP_BATTER}) {
        Match::Player* player = gm->playerMgr->GetPlayer(role);
        ASSERT_TRUE(player && player->actor && player->actor->model) << engine::EnumName(role);
        engine::Ref<engine::Object> figure;
        // The figure comes back through the last argument; a negative result means that the card
        // was not found.
        ASSERT_GE(gm->playerMgr->GetPlayerObject(player->isHomeTeam, player->cardTID(), figure), 0);
        // The manager's figure and the actor's model have to be the same scene object, or the
        // match would move one figure and dress another.
        EXPECT_EQ(figure, player->actor->model->sceneObject);
        EXPECT_EQ(figure->Name(), engine::EnumName(role));
    }
}

TEST_F(PlayerDressing, AFieldedCardWearsItsClubsUniformAndTheGearOfItsRole) {
    StartToFirstPitch();
    Match::Player* pitcher = gm->playerMgr->GetPlayer(Role::ePP_P);
    ASSERT_TRUE(pitcher && pitcher->playerObject && pitcher->playerObject->playerParts());
    PlayerParts& parts = *pitcher->playerObject->playerParts();
    ASSERT_NE(parts.teamParts, nullptr);
    // The home side wears its club's home uniform and the visitors their away uniform, so the
    // expected id depends on the side as well as on the club.
    EXPECT_EQ(parts.teamParts->TID,
              pitcher->isHomeTeam ? gm->homeTeam->teamInfo->homeUniformTID : gm->awayTeam->teamInfo->awayUniformTID);
    // The jersey is the uniform's upper body; every built part is skinned to the figure's bones.
    const PartsInfo* jersey = parts.FindParts(partsRole::common, partsType::jersey);
    ASSERT_NE(jersey, nullptr);
    bool isUniformJersey = false;
    // A team's parts may list several uniforms; matching the upper body of one of them is enough.
    for (const TeamPartsUniform& u : parts.teamParts->uniform) isUniformJersey |= u.upperBody == jersey->TID;
    EXPECT_TRUE(isUniformJersey);
    auto skin = jersey->parts->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    ASSERT_FALSE(skin->bones().empty());
    // A bone is right only if its topmost parent is this figure. One left over from the mesh's own
    // skeleton would not follow the animation, and the part would stay behind.
    for (const auto& bone : skin->bones()) EXPECT_TRUE(bone && bone->gameObject()->Root() == pitcher->actor->model->sceneObject.Get());
    // The pitcher's glove is on the hand he does not throw with; no bat, no helmet.
    const std::set<std::string> shown = Shown(parts);
    EXPECT_TRUE(shown.count(pitcher->isLeftHand ? "glove_pitcher_R" : "glove_pitcher_L"));
    EXPECT_FALSE(shown.count("bat_L") || shown.count("bat_R") || shown.count("helmet"));
    // The batter's helmet and pants come from the variants of his stance.
    Match::Player* batter = gm->playerMgr->GetPlayer(Role::ePP_BATTER);
    ASSERT_TRUE(batter && batter->playerObject && batter->playerObject->playerParts());
    PlayerParts& bparts = *batter->playerObject->playerParts();
    const std::set<std::string> worn = Shown(bparts);
    // The bat follows the same crossing as the glove: a left-handed batter has bat_R shown, a
    // right-handed one bat_L.
    EXPECT_TRUE(worn.count(batter->isLeftHand ? "bat_R" : "bat_L"));
    EXPECT_TRUE(worn.count("helmet"));
    EXPECT_FALSE(worn.count("cap"));
    // The id is compared for the normal helmet alone, since these two fields hold the variants of
    // that type.
    if (bparts.playerParts->type_helmet == helmetType::normal) {
        const PartsInfo* helmet = bparts.FindParts(partsRole::offense_common, partsType::helmet);
        EXPECT_EQ(helmet->TID, batter->isLeftHand ? bparts.teamParts->batter.helmetNormalL : bparts.teamParts->batter.helmetNormalR);
    }
}

// Every part a fielded figure wears, built again, is what a copy of its mesh bound to the figure
// gives: the same name, bones, mesh and materials; the mesh's prototype keeps its own materials
// and no copy of the mesh is left behind.
TEST_F(PlayerDressing, APartIsWhatACopyOfItsMeshBoundToTheFigureGives) {
    StartToFirstPitch();
    Match::Player* pitcher = gm->playerMgr->GetPlayer(Role::ePP_P);
    ASSERT_TRUE(pitcher && pitcher->playerObject && pitcher->playerObject->playerParts());
    const engine::Ref<engine::Object> figure = pitcher->actor->model->sceneObject;
    using Materials = std::vector<engine::Ref<engine::Material>>;
    // Materials are compared as "name/shader", because each renderer owns copies and pointers
    // would differ. An empty slot becomes "none", so its position in the list still counts.
    auto names = [](const Materials& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m ? m->Name() + "/" + (m->shader() ? m->shader()->Name() : "") : "none");
        return out;
    };
    int checked = 0;
    for (const auto& [group, list] : pitcher->playerObject->playerParts()->GetDicData()) {
        for (const PartsInfo& info : list) {
            // An entry may be listed without having been built.
            if (!info.parts) continue;
            SCOPED_TRACE(engine::EnumName(info.type));
            std::vector<PartsMaterialData>* rows = nullptr;
            ASSERT_TRUE(PartsMaterialTBL::GetData(info.TID, rows) && rows && !rows->empty());
            // The mesh is taken from the item's first row; the remaining rows are used for their
            // materials.
            engine::Ref<engine::Template> mesh = cache().FindMesh(rows->front().mesh);
            ASSERT_TRUE(mesh);
            // The argument true includes inactive objects in the search.
            auto inMesh = mesh->Prototype()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
            ASSERT_TRUE(inMesh);
            // Held by value before the build. A reference would change along with the prototype
            // and hide exactly the damage this test looks for.
            const Materials meshMaterials = inMesh->sharedMaterials();
            // Counted before the build: one more root afterwards is the part itself, and two more
            // would mean that a copy of the mesh was left in the scene.
            const size_t roots = engine::Scenes::ActiveScene().RootCount();

            engine::Ref<engine::Object> part = ResourceBuilder::BuildPartsItem(cache(), figure, info.TID, 0, -1, "", nullptr);
            ASSERT_TRUE(part);
            EXPECT_EQ(engine::Scenes::ActiveScene().RootCount(), roots + 1) << "only the part is added";
            EXPECT_EQ(names(inMesh->sharedMaterials()), names(meshMaterials)) << "the mesh keeps its materials";

            // The reference: a copy of the mesh with the rows' materials in its slots, bound.
            engine::Ref<engine::Object> copy = engine::Instantiate(mesh);
            auto copied = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
            Materials slots = copied->sharedMaterials();
            // materialIndex counts from 1, so row index 1 fills slot 0. An index of 0, or one
            // beyond the last slot, changes nothing and the mesh's own material stays.
            for (const PartsMaterialData& row : *rows)
                if (row.materialIndex >= 1 && row.materialIndex <= static_cast<int>(slots.size()))
                    slots[static_cast<size_t>(row.materialIndex - 1)] = cache().FindSharedMaterial(row.material);
            copied->SetSharedMaterials(slots);
            // Bound while the copy still exists, since the binding reads the copied renderer. The
            // copy is destroyed right after.
            engine::Ref<engine::Object> expected = ResourceBuilder::AttachPlayerBone(figure, copied->gameObject());
            engine::Object::DestroyImmediate(copy);
            ASSERT_TRUE(expected);

            EXPECT_EQ(part->Name(), expected->Name());
            auto built = part->GetComponent<engine::SkinnedMeshRenderer>();
            auto want = expected->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_TRUE(built && want);
            ASSERT_EQ(built->bones().size(), want->bones().size());
            // Compared by pointer and in order: a vertex refers to its bones by index, so the same
            // bones in another order would distort the part.
            for (size_t i = 0; i < want->bones().size(); ++i) EXPECT_EQ(built->bones()[i], want->bones()[i]) << i;
            EXPECT_EQ(built->sharedMesh, want->sharedMesh);
            EXPECT_EQ(built->quality, want->quality);
            EXPECT_EQ(built->updateWhenOffscreen, want->updateWhenOffscreen);
            EXPECT_EQ(names(built->sharedMaterials()), names(want->sharedMaterials()));
            // Each filled slot has to hold a material the renderer owns, so a colour or texture
            // set on this part stays on this part.
            for (const auto& own : built->sharedMaterials()) EXPECT_TRUE(!own || built->Owns(own));
            // Both are removed at once, so parts do not pile up in the scene from pass to pass.
            engine::Object::DestroyImmediate(part);
            engine::Object::DestroyImmediate(expected);
            ++checked;
        }
    }
    // Guards against a figure whose parts were all skipped, for which the loop would have checked
    // nothing.
    EXPECT_GT(checked, 5);
}

TEST_F(PlayerDressing, ShadowMeshesOnlyAtHighQualityOutsideADomeAndInDaylight) {
    StartToFirstPitch();
    Match::Player* fielder = gm->playerMgr->GetPlayer(Role::ePP_SS);
    ASSERT_TRUE(fielder && fielder->actor && fielder->actor->model);
    // Lives on the stack and is lent to the stadium manager by pointer, so each case takes it back
    // before going on.
    StadiumData dome;
    dome.info.isDome = true;
    struct Case {
        const char* name;
        int quality;
        bool dome;
        int period;
        int weather;
        bool meshes;
    };
    // The first case meets all the conditions. Each of the others breaks just one of them, so a
    // failure points to the condition that is not respected.
    const Case cases[] = {
        {"high quality by day", 2, false, 0, 0, true}, {"high quality at night", 2, false, 1, 0, false},
        {"high quality in drizzle", 2, false, 0, 2, false}, {"medium quality", 1, false, 0, 0, false},
        {"high quality in a dome", 2, true, 0, 0, false}};
    for (const Case& c : cases) {
        GameSetting::quality = c.quality;
        // The period of the lighting's current step.
        Vark::Models::Graphics::EnvSetting lighting;
        // A single step, so the lighting has no other period to be in.
        lighting.timeSteps.push_back(Vark::Models::Graphics::TimeStep{0, 0, c.period});
        Vark::Models::Graphics::Register(lighting);
        Vark::Models::Graphics::SetWeather(c.weather);
        // Kept so that the manager can be given its own data back after the dome case.
        const StadiumData* before = gm->stadiumMgr ? gm->stadiumMgr->stadiumData : nullptr;
        if (c.dome && gm->stadiumMgr) gm->stadiumMgr->stadiumData = &dome;
        PlayerObject figure;
        // The quality, lighting, weather and stadium have to be in place by now, because this call
        // chooses the kind of shadow from them.
        figure.Setting(fielder->actor->model.get(), fielder->uniqueId(), fielder->cardTID(), fielder->uniformTID,
                       fielder->isHomeTeam, false, Role::ePP_SS, false);
        if (gm->stadiumMgr) gm->stadiumMgr->stadiumData = before;
        int shownMeshes = 0;
        std::set<PlayerObject::Shadow::ShadowUnit::Type> shownTypes;
        // The units exist whether or not they are used, so the active ones are counted and not the
        // size of the list.
        for (const auto& unit : figure.shadow.lstShadowMesh)
            if (unit->shObject->IsActive()) {
                ++shownMeshes;
                shownTypes.insert(unit->shType);
            }
        SCOPED_TRACE(c.name);
        // Compares two yes-or-no values: whether some mesh is shown against whether the case
        // expects one.
        EXPECT_EQ(shownMeshes > 0, c.meshes);
        ASSERT_TRUE(figure.shadow.shadow);
        // The plain shadow and the meshes exclude each other; with both on, the figure would have
        // two shadows.
        EXPECT_EQ(figure.shadow.shadow->ActiveSelf(), !c.meshes);
        if (c.meshes) {
            // For a shortstop who is not left-handed, this is the body and the glove on his left
            // hand.
            EXPECT_EQ(shownTypes, (std::set<PlayerObject::Shadow::ShadowUnit::Type>{
                                      PlayerObject::Shadow::ShadowUnit::Type::Body,
                                      PlayerObject::Shadow::ShadowUnit::Type::LeftGlove}));
            // A left-handed batter by day: the body and the right bat.
            figure.shadow.Apply(10, true, true);
            // The set still holds the types from the fielder, which would otherwise be mixed with
            // those of the batter.
            shownTypes.clear();
            for (const auto& unit : figure.shadow.lstShadowMesh)
                if (unit->shObject->IsActive()) shownTypes.insert(unit->shType);
            EXPECT_EQ(shownTypes, (std::set<PlayerObject::Shadow::ShadowUnit::Type>{
                                      PlayerObject::Shadow::ShadowUnit::Type::Body,
                                      PlayerObject::Shadow::ShadowUnit::Type::RightBat}));
        }
        // Takes the figure down before the next case builds a new one on the same actor model.
        figure.Remove();
    }
}

} // namespace

namespace {

TEST_F(PlayerDressing, UniformMaterialsAskForTheRenderedNameAndNumber) {
    Start(PlayModuleType::SingleView);
    // Loading comes first, since the uniform material is then looked up in the cache.
    ASSERT_TRUE(Match::Instance::rescLoader->Loading());
    // The cache holds the uniform material under a second name of a pants material.
    const engine::Ref<engine::Material> uniform = cache().FindSharedMaterial("Mat_Player_Uniform");
    ASSERT_TRUE(uniform);
    // The entry answers to "Mat_Player_Pants" but the material in it is still the uniform one.
    // This shows which name decides: the one asked for, or the one the material carries.
    Vark::Models::Resource::MaterialTable().Add("Mat_Player_Pants", engine::Ref<engine::Asset>(uniform), false);
    TeamPartsData gear;
    gear.nameFont = "F1";
    gear.backNumberFont = "N2";
    // Slot 2 holds the texture for the number and slot 3 the one for the name; both are replaced
    // when there is something to print.
    const std::vector<std::string> textures = {"Tex", "Nrm", "Num01RTTX256", "Nam01RTTX256", "", "", "", ""};
    struct Case {
        const char* material;
        int number;
        const char* name;
        std::string slot2, slot3;
    };
    // Number 7 with font "N2" gives "7N2", and "KIM" with font "F1" gives "KIMF1". The pants take
    // the number but keep the name texture as listed, so the name asked for decides. With -1 and
    // an empty name, both textures stay as listed.
    const Case cases[] = {{"Mat_Player_Uniform", 7, "KIM", "7N2", "KIMF1"},
                          {"Mat_Player_Pants", 7, "KIM", "7N2", "Nam01RTTX256"},
                          {"Mat_Player_Uniform", -1, "", "Num01RTTX256", "Nam01RTTX256"}};
    for (const Case& c : cases) {
        auto material = ResourceBuilder::BuildMateiral(cache(), c.material, "Vark/Player/Uniform", textures, {111, 112},
                                                       {0.5f}, c.number, c.name, &gear);
        ASSERT_TRUE(material) << c.material;
        // stShaderMtrl is shared and holds the values of the latest build, so it has to be read
        // before the next call overwrites it.
        EXPECT_EQ(ResourceBuilder::stShaderMtrl.textures[2], c.slot2) << c.material << " " << c.number;
        EXPECT_EQ(ResourceBuilder::stShaderMtrl.textures[3], c.slot3) << c.material << " " << c.number;
        // The other textures are passed on unchanged.
        EXPECT_EQ(ResourceBuilder::stShaderMtrl.textures[0], "Tex");
    }
    // A name without a font is the name alone.
    TeamPartsData plain;
    // Both fonts are empty here, so nothing is appended: 12 gives "12" and "LEE" stays "LEE".
    ResourceBuilder::BuildMateiral(cache(), "Mat_Player_Uniform", "Vark/Player/Uniform", textures, {}, {}, 12, "LEE", &plain);
    EXPECT_EQ(ResourceBuilder::stShaderMtrl.textures[3], "LEE");
    EXPECT_EQ(ResourceBuilder::stShaderMtrl.textures[2], "12");
    // A material the cache does not know gives an empty result, even with a valid shader name and
    // textures.
    EXPECT_FALSE(ResourceBuilder::BuildMateiral(cache(), "Mat_Missing", "Vark/Player/Uniform", textures, {}, {}, 1, "", &gear));
}

TEST_F(PlayerDressing, AGlovesInnerMaterialTakesTheSkinTexture) {
    int glove = 0;
    // Any infield glove will do, so the search stops at the first one and the test does not depend
    // on a fixed id.
    for (const auto& [id, item] : PartsItemTBL::GetDicData())
        if (item.type == static_cast<int>(partsType::glove_infield_L)) {
            glove = id;
            break;
        }
    ASSERT_GT(glove, 0);
    // Row 1 is also what the calls below pass as their last argument, so the expected texture
    // comes from the table and is not written out here.
    const PlayerSkinResourceData* skin = PlayerSkinResourceTBL::GetData(1);
    ASSERT_NE(skin, nullptr);
    // The two calls differ only in the second argument: 2 gives the skin texture and 1 gives an
    // empty name, so the rest of the glove keeps its own texture.
    EXPECT_EQ(ResourceBuilder::CheckRaceSkinParts(glove, 2, 1), skin->resource);
    EXPECT_EQ(ResourceBuilder::CheckRaceSkinParts(glove, 1, 1), "");
    int jersey = 0;
    for (const auto& [id, item] : PartsItemTBL::GetDicData())
        if (item.type == static_cast<int>(partsType::jersey)) {
            jersey = id;
            break;
        }
    // The same arguments that gave the glove its skin texture give nothing for a jersey, so the
    // kind of part counts as well as the material.
    EXPECT_EQ(ResourceBuilder::CheckRaceSkinParts(jersey, 2, 1), "");
}

} // namespace
