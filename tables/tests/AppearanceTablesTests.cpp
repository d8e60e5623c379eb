// The appearance tables: the parts catalogue (parts, materials with their version conversion,
// colours, resource path rules, skins) and what figures and kits wear (player parts, scale sets,
// team kits, uniform pairs).
#include "engine/core/Log.h"
#include "tables/tests/CardTables.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// Each test writes small table files through the fixture, initialises the tables it needs by hand
// and checks what their lookups return. The tables are singletons, so a test that has loaded rows
// and wants a different file for the same table calls Destroy first. Many cells hold running
// numbers built by MaterialRow and Numbers, so a column read from the wrong place shows up as a
// wrong value. Log checks clear the log before the lookups in question, which separates misses
// that write a line from misses that stay silent.
class AppearanceTablesTest : public card_tables::CardTablesFixture {
protected:
    // A material row of n texture and n colour slots, texture k named "t<k>", colour k = 10 + k.
    static std::string MaterialRow(int tid, int slots) {
        // Seven leading cells, then the textures, the colours and 18 values: 41 cells for 8 slots,
        // 39 for 7.
        std::string row = engine::Format("{0},part,0,mesh,1,mat,Vark/Player/Skin", tid);
        for (int k = 0; k < slots; ++k) row += ",t" + std::to_string(k);
        for (int k = 0; k < slots; ++k) row += "," + std::to_string(10 + k);
        for (int k = 0; k < 18; ++k) row += "," + std::to_string(k) + ".5";
        return row + "\n";
    }
    static std::string Numbers(int count, int first) {
        std::string cells;
        // The comma comes first, so the result can be appended straight to a filled cell:
        // Numbers(3, 5) gives ",5,6,7".
        for (int k = 0; k < count; ++k) cells += "," + std::to_string(first + k);
        return cells;
    }
};

TEST_F(AppearanceTablesTest, MaterialRowsOfBothVersionsFillTheCurrentSlots) {
    // Two rows share TID 5 on purpose: they are kept together under one key, so the count below is
    // 2 for three rows.
    PutTable("PartsMaterial", "Ver.1\n" + MaterialRow(5, 8) + MaterialRow(5, 8) + MaterialRow(6, 8));
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    EXPECT_EQ(PartsMaterialTBL::Inst().ToString(), "PartsMaterialTBL(2)");
    std::vector<PartsMaterialData>* rows = nullptr;
    ASSERT_TRUE(PartsMaterialTBL::GetData(5, rows));
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].textures[3], "t3");
    EXPECT_EQ((*rows)[0].colors[7], 17);
    EXPECT_FLOAT_EQ((*rows)[0].values[17], 17.5f);
    // Without this the version 1 rows would still be held when the next file is loaded.
    PartsMaterialTBL::Inst().Destroy();

    // No version line: version 0, seven texture and colour slots; slot 3 is inserted.
    PutTable("PartsMaterial", MaterialRow(5, 7));
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    ASSERT_TRUE(PartsMaterialTBL::GetData(5, rows));
    const PartsMaterialData& old = (*rows)[0];
    ASSERT_EQ(old.textures.size(), 8u);
    // Slots 0 to 2 stay in place and the later ones move up by one, so t3 lands in slot 4 and the
    // seventh colour, 16, in slot 7. The inserted slot reads as an empty name and colour 0.
    EXPECT_EQ(old.textures[2], "t2");
    EXPECT_EQ(old.textures[3], "");
    EXPECT_EQ(old.textures[4], "t3");
    EXPECT_EQ(old.colors[3], 0);
    EXPECT_EQ(old.colors[7], 16);
    EXPECT_EQ(old.values.size(), 18u);
    engine::Log::Clear();
    // A miss must also reset the pointer, which still aims at the rows of TID 5 here, and it logs
    // nothing.
    EXPECT_FALSE(PartsMaterialTBL::GetData(9, rows));
    EXPECT_EQ(rows, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AppearanceTablesTest, MaterialFileOfAnUnknownVersionLoadsNothing) {
    PutTable("PartsMaterial", "Ver.7\n" + MaterialRow(5, 8));
    // An unknown version is refused with false, while a row that does not fit its version throws.
    EXPECT_FALSE(PartsMaterialTBL::Inst().Initialize());
    EXPECT_EQ(PartsMaterialTBL::Inst().ToString(), "PartsMaterialTBL(0)");
    PutTable("PartsMaterial", "Ver.1\n" + MaterialRow(5, 7));  // a version-0 row under version 1
    EXPECT_THROW(PartsMaterialTBL::Inst().Initialize(), TableException);
}

TEST_F(AppearanceTablesTest, PartsColoursAndSkins) {
    PutTable("PartsColor", "3,255,128,0,200\n");
    PutTable("PartsItem", "10,face,0,2,Common\n");
    PutTable("PlayerSkinResource", "2,Hand_2\n");
    ASSERT_TRUE(PartsColorTBL::Inst().Initialize());
    ASSERT_TRUE(PartsItemTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerSkinResourceTBL::Inst().Initialize());
    engine::Color32 color;
    EXPECT_TRUE(PartsColorTBL::GetColor(3, color));
    EXPECT_EQ(color, engine::Color32(255, 128, 0, 200));
    engine::Log::Clear();
    // The colour still holds the values of row 3, so this shows that a miss overwrites it with
    // opaque white. It does so without a log line.
    EXPECT_FALSE(PartsColorTBL::GetColor(4, color));
    EXPECT_EQ(color, engine::Color32(255, 255, 255, 255));
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(PartsItemTBL::GetData(10)->racevalue, 2);
    // Unlike the colour lookup, these two misses each write a line, and TakeLog gives them in the
    // order of the calls.
    EXPECT_EQ(PartsItemTBL::GetData(11), nullptr);
    EXPECT_EQ(PlayerSkinResourceTBL::GetData(1), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PartsItemTBL(1) : partsitem(11) is not exists!",
                                                   "[TBL] PlayerSkinResourceTBL(1) : PlayerSkinResource(1) is not exists!"}));
    PartsColorTBL::Inst().Destroy();
    // A channel ends at 255, so 256 must fail the load instead of wrapping round to 0.
    PutTable("PartsColor", "3,256,0,0,0\n");
    EXPECT_THROW(PartsColorTBL::Inst().Initialize(), TableException);
}

TEST_F(AppearanceTablesTest, PathRulesByTypeKindAndTag) {
    // The columns are resource type, part kind, tag, team flag and path; an empty kind or tag
    // matches anything.
    PutTable("PartsRescPath", "Material,,,,Mat/All\n"
                              "Mesh,jersey,,,Mesh/{0}\n"
                              "Mesh,,Gold,1,Mesh/Team/{1}\n"
                              "Mesh,,,,\n"
                              "Mesh,,,,Mesh/Default\n");
    ASSERT_TRUE(PartsRescPathTBL::Inst().Initialize());
    // The count is of resource types, Material and Mesh, not of rules.
    EXPECT_EQ(PartsRescPathTBL::Inst().ToString(), "PartsRescPathTBL(2)");
    // Four Mesh lines are written but three are kept: the one without a path is dropped.
    EXPECT_EQ(PartsRescPathTBL::Inst().dicData.Find(PartsRescType::Mesh)->size(), 3u);
    const PartsRescPathData* jersey = PartsRescPathTBL::GetData(PartsRescType::Mesh, partsType::jersey, "any");
    ASSERT_NE(jersey, nullptr);
    // {0} takes the part name and {1} the team, so a path without {1} ignores "ASH".
    EXPECT_EQ(jersey->GetRescPath(partsType::jersey, "ASH"), "Mesh/jersey");
    // The jersey rule does not fit a cap, and the next rule fits because the name contains "Gold".
    const PartsRescPathData* team = PartsRescPathTBL::GetData(PartsRescType::Mesh, partsType::cap, "Cap_Gold_01");
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->isTeamCheck);
    EXPECT_EQ(team->GetRescPath(partsType::cap, "ASH"), "Mesh/Team/ASH");
    // No "Gold" in this name, so the search goes on to the last rule, which has neither kind nor
    // tag.
    const PartsRescPathData* other = PartsRescPathTBL::GetData(PartsRescType::Mesh, partsType::cap, "Cap_01");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetRescPath(partsType::cap, "ASH"), "Mesh/Default");
    EXPECT_FALSE(other->isCheckPartsType());
    engine::Log::Clear();
    EXPECT_EQ(PartsRescPathTBL::GetData(PartsRescType::Decal, partsType::cap, "x"), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PartsRescPathTBL(2) : RescType(Decal) is not exists!"}));
    PartsRescPathTBL::Inst().Destroy();
    PutTable("PartsRescPath", "Mesh,jersey,,,Mesh/{0}\n");
    ASSERT_TRUE(PartsRescPathTBL::Inst().Initialize());
    engine::Log::Clear();
    // The type is known this time but no rule fits a cap, which gives a different message from
    // that of an unknown type.
    EXPECT_EQ(PartsRescPathTBL::GetData(PartsRescType::Mesh, partsType::cap, "x"), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PartsRescPathTBL(1) : RescPath find failed! : Mesh, cap, x"}));
    PartsRescPathTBL::Inst().Destroy();
    // "shirt" is no name in partsType, so the row must fail to parse.
    PutTable("PartsRescPath", "Mesh,shirt,,,Mesh\n");
    EXPECT_THROW(PartsRescPathTBL::Inst().Initialize(), TableException);
}

TEST_F(AppearanceTablesTest, PlayerPartsColumnsAndSpecialMotion) {
    // Card 7, scale 3, styles 2/1/2/1, then the 38 part ids 100 to 137.
    PutTable("PlayerParts", "7,3,Anim/Special,B_Swing,2,1,2,1" + Numbers(38, 100) + "\n" +
                                "8,3,Anim/Special,P_Throw,0,0,0,0" + Numbers(38, 200) + "\n" +
                                "9,3,Anim/Special,PB_Both,0,0,0,0" + Numbers(38, 300) + "\n");
    ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
    const PlayerPartsData* parts = PlayerPartsTBL::GetData(7);
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->type_arm, armType::undershirt_short);
    EXPECT_EQ(parts->type_cap, capType::snapback);
    // Ids rise by one per column, so neighbours mark the group edges: 112 ends common and 113
    // starts batter, 132 ends defense and 133 starts catcher. The last of the 38 is 137.
    EXPECT_EQ(parts->common.face, 100);
    EXPECT_EQ(parts->common.neck, 101);
    EXPECT_EQ(parts->common.goggle, 102);
    EXPECT_EQ(parts->common.spike, 112);
    EXPECT_EQ(parts->batter.batL, 113);
    EXPECT_EQ(parts->batter.batGloveR, 122);
    EXPECT_EQ(parts->runner.runnerGloveR, 124);
    EXPECT_EQ(parts->defense.outfieldGloveR, 132);
    EXPECT_EQ(parts->catcher.catcherGloveR, 137);
    struct Case {
        int card;
        int role;
        const char* motion;
    };
    // The prefix decides: "B_" answers for role 10 only, "P_" for role 1 only, and "PB_" for
    // neither of them.
    for (const Case& c : std::vector<Case>{{7, 10, "B_Swing"}, {7, 1, ""}, {8, 10, ""}, {8, 1, "P_Throw"},
                                           {9, 10, ""}, {9, 1, ""}})
        EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(c.card, c.role, false), c.motion) << c.card << " " << c.role;
    engine::Log::Clear();
    EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(10, 10, false), "");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerPartsTBL(3) : parts(10) is not exists!"}));

    PlayerPartsData copy;
    EXPECT_EQ(copy.type_arm, armType::total);
    EXPECT_EQ(copy.type_helmet, helmetType::total);
    copy.TID = 99;
    // With true the target keeps its own TID, here 99, while the nested part groups are still
    // copied; with false the TID is taken over as well.
    copy.Copy(*parts, true);
    EXPECT_EQ(copy.TID, 99);
    EXPECT_EQ(copy.catcher.catcherHelmet, 133);
    copy.Copy(*parts, false);
    EXPECT_EQ(copy.TID, 7);
}

TEST_F(AppearanceTablesTest, ScaleSetsHoldTheirBones) {
    // The fourth cell is the bone count. Each bone then takes ten cells: a name and nine numbers,
    // with position first and scale last.
    PutTable("PlayerScale", "1,0,none,0\n"
                            "2,1,fat,2,Spine,0,0,0,0,0,0,1.1,1.1,1.1,Arm,0,0.1,0,0,0,0,1,1.2,1\n");
    ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
    const PlayerScaleData* data = nullptr;
    ASSERT_TRUE(PlayerScaleTBL::GetData(1, data));
    EXPECT_TRUE(data->boneData.empty());
    ASSERT_TRUE(PlayerScaleTBL::GetData(2, data));
    ASSERT_EQ(data->boneData.size(), 2u);
    EXPECT_EQ(data->boneData[1].name, "Arm");
    EXPECT_FLOAT_EQ(data->boneData[1].position.y, 0.1f);
    EXPECT_FLOAT_EQ(data->boneData[1].scale.y, 1.2f);
    engine::Log::Clear();
    EXPECT_FALSE(PlayerScaleTBL::GetData(3, data));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AppearanceTablesTest, ABoneCountTheRowDoesNotHoldFailsBeforeAnythingIsMade) {
    // The first row promises two bones and holds one; the second promises two billion and holds
    // none. Both must end in a TableException, so the count has to be checked against the cells
    // before memory is set aside for it.
    for (const char* row : {"3,0,x,2,Spine,0,0,0,0,0,0,1,1,1\n", "3,0,x,2000000000\n"}) {
        PutTable("PlayerScale", row);
        EXPECT_THROW(PlayerScaleTBL::Inst().Initialize(), TableException) << row;
        // The failed row must not stay behind in the dictionary with part of its bones.
        EXPECT_EQ(PlayerScaleTBL::GetDicData().Size(), 0u);
    }
}

TEST_F(AppearanceTablesTest, TeamKitColumnsAndCopy) {
    // Kit 11: undershirts 1000 to 1015, spike 21, ..., uniforms 44 to 63, fonts, both flags.
    std::string row = "11,Kit,2020,7,Dugout" + Numbers(16, 1000) + ",21" + Numbers(22, 22) + Numbers(20, 44) +
                      ",FontA,FontB,FontC,1,0\n";
    PutTable("TeamParts", row);
    ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
    const TeamPartsData* kit = TeamPartsTBL::GetData(11);
    ASSERT_NE(kit, nullptr);
    // The 16 undershirts are four sets of four, so set s starts at 1000 + 4 * s: undershirtR[2] is
    // 1000 + 8 + 1 = 1009.
    EXPECT_EQ(kit->common.undershirtL[0], 1000);
    EXPECT_EQ(kit->common.undershirtHalfR[0], 1003);
    EXPECT_EQ(kit->common.undershirtL[1], 1004);
    EXPECT_EQ(kit->common.undershirtHalfR[3], 1015);
    EXPECT_EQ(kit->common.spike, 21);
    EXPECT_EQ(kit->batter.helmetNormalL, 22);
    EXPECT_EQ(kit->defense.capNormal, 29);
    EXPECT_EQ(kit->catcher.catcherGloveR, 43);
    // Four uniforms of five cells each, so uniform i starts at 44 + 5 * i; the third starts at 54
    // and its lowerSocks is 56.
    EXPECT_EQ(kit->uniform[0].upperBody, 44);
    EXPECT_EQ(kit->uniform[3].lowerGuardR, 63);
    EXPECT_EQ(kit->backNumberFont, "FontC");
    EXPECT_TRUE(kit->useBackName);
    EXPECT_FALSE(kit->useFrontName);
    TeamPartsData fresh;
    fresh.Copy(*kit, true);
    // The TID stays at its default 0 because the copy was asked to leave it alone.
    EXPECT_EQ(fresh.TID, 0);
    EXPECT_EQ(fresh.common.undershirtR[2], 1009);
    EXPECT_EQ(fresh.uniform[2].lowerSocks, 56);
}

TEST_F(AppearanceTablesTest, UniformPairsAndTheOldKits) {
    PutTable("UniformList", "1,10,11,500,501,icon1\n2,12,13,501,502,icon2\n");
    ASSERT_TRUE(UniformListTBL::Inst().Initialize());
    EXPECT_EQ(UniformListTBL::Inst().ToString(), "UniformListTBL");
    // Both rows hold 501 and the first one answers; 502 stands only in the second.
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(501)->TID, 1);
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(502)->TID, 2);
    engine::Log::Clear();
    // A miss by kit id is silent, while a miss by TID below logs. This table's text form has no
    // row count, so the message has none either.
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(503), nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(UniformListTBL::GetData(3), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] UniformListTBL : TID(3) is not exists!"}));

    // Each running number equals its column counted from 0, so an expected value such as 24 for
    // nCGlove names the cell it comes from. The two cells holding 1, columns 26 and 33, are the
    // flags.
    PutTable("TeamUniform", "202007,Team,2020,7,Dugout" + Numbers(20, 5) + ",Font,1" + Numbers(6, 27) + ",1,34,35,prev\n");
    ASSERT_TRUE(TeamUniformTBL::Inst().Initialize());
    const TeamUniformData* old = TeamUniformTBL::GetData(202007);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->gladiatorHelmetL, 12);
    EXPECT_EQ(old->gladiatorHelmetR, 13);
    EXPECT_EQ(old->nCGlove, 24);
    EXPECT_TRUE(old->useFrontFont);
    EXPECT_EQ(old->nNumColorFront, 32);
    EXPECT_TRUE(old->useNameTexture);
    EXPECT_EQ(old->szPreview, "prev");
}

TEST_F(AppearanceTablesTest, OlderPartDescriptions) {
    // One option is 14 cells. Three equal copies follow the five leading cells, so reading tex2
    // from option[2] shows that the columns step on correctly from option to option.
    std::string option = ",1,2,mat1,nrm1,cube1,path1,tex1,3,mat2,nrm2,cube2,path2,tex2,4";
    PutTable("PlayerDefinePartsItem", "10,face,0,1,mesh" + option + option + option + "\n");
    // The file is called DefinePatsItem, and the table's text form uses that spelling too, unlike
    // the type name.
    PutTable("DefinePatsItem", "10,face,0,2,Common\n");
    ASSERT_TRUE(PlayerDefinePartsItemTBL::Inst().Initialize());
    ASSERT_TRUE(DefinePartsItemTBL::Inst().Initialize());
    EXPECT_EQ(PlayerDefinePartsItemTBL::GetData(10)->option[2].szTexture2, "tex2");
    EXPECT_EQ(PlayerDefinePartsItemTBL::GetData(10)->option[1].nColor1, 3);
    EXPECT_EQ(DefinePartsItemTBL::Inst().ToString(), "DefinePatsItemTBL(1)");
    const DefinePartsItemData* row = nullptr;
    EXPECT_TRUE(DefinePartsItemTBL::GetData(10, row));
    EXPECT_EQ(row->race, 2);
    engine::Log::Clear();
    EXPECT_EQ(PlayerDefinePartsItemTBL::GetData(11), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[TBL] PlayerDefinePartsItemTBL(1) : PartsID(11) is not exists!"}));
}

} // namespace
