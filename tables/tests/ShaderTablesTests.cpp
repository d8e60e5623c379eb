/*
 * Checks how the shader tables turn text rows into slots and names. A ShaderProperty file may open
 * with a version line, and the version decides how a row's flags are spread, so that old and new
 * rows end up in the same eight texture and eight colour slots. ShaderTBL and
 * ShaderCodePropertyTBL hold property names, looked up by shader or by slot kind. Malformed rows
 * throw TableException, while an unknown version only makes Initialize return false. The tests
 * share the single instance of each table and empty it again in TearDown.
 */
#include "engine/core/Exception.h"
#include "presentation/ShaderConvert.h"
#include "presentation/ShaderV000.h"
#include "tables/ShaderCodePropertyTBL.h"
#include "tables/ShaderPropertyTBL.h"
#include "tables/ShaderTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class ShaderTablesTest : public testing_support::TableFixture {
protected:
    // Runs Destroy on all three tables although a test loads one at most, so it is also called on
    // tables that hold nothing.
    void TearDown() override {
        ShaderPropertyTBL::Inst().Destroy();
        ShaderTBL::Inst().Destroy();
        ShaderCodePropertyTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // A shader row: the name and `flags` cells, each `value`.
    static std::string Flags(const std::string& name, int flags, const std::string& value = "1") {
        // For example, Flags("Skin", 2) gives "Skin,1,1" and a line end.
        std::string row = name;
        for (int i = 0; i < flags; ++i) row += "," + value;
        return row + "\n";
    }
};

TEST_F(ShaderTablesTest, TheVersionSelectsTheSlotLayout) {
    // The new layout takes 34 flags: 8 textures, 8 colours and 18 values. The old one below takes
    // 32: 7, 7 and 18.
    PutTable("ShaderProperty", "Ver.1\n" + Flags("Skin", 34));
    ASSERT_TRUE(ShaderPropertyTBL::Inst().Initialize());
    // Stays valid across the Destroy and the second load, as both work on this same instance.
    const ShaderPropertyTBL& table = ShaderPropertyTBL::Inst();
    EXPECT_EQ(table.GetTextureCount("Skin"), 8);
    EXPECT_EQ(table.GetColorCount("Skin"), 8);
    EXPECT_EQ(table.GetFloatValueCount("Skin"), 18);
    ShaderPropertyTBL::Inst().Destroy();
    PutTable("ShaderProperty", "Ver.0\n" + Flags("Skin", 32));
    ASSERT_TRUE(ShaderPropertyTBL::Inst().Initialize());
    EXPECT_EQ(table.GetTextureCount("Skin"), 7);
    EXPECT_EQ(table.GetColorCount("Skin"), 7);
    EXPECT_EQ(table.GetFloatValueCount("Skin"), 18);
    // All flags in the row are 1, so an unset slot 3 can only be the gap the old layout leaves;
    // its flags 3 to 6 move up to slots 4 to 7.
    EXPECT_FALSE(ShaderPropertyTBL::GetData("Skin")->textures[3]);
    EXPECT_TRUE(ShaderPropertyTBL::GetData("Skin")->textures[7]);
    EXPECT_FALSE(ShaderPropertyTBL::GetData("Skin")->colors[3]);
}

TEST_F(ShaderTablesTest, AFileWithoutAVersionLineIsTheOldLayout) {
    // Texture flags 0-6, colour flags 0-6, 18 values: only old slots 3 of textures and colours set.
    std::string row = "Hair,0,0,0,1,0,0,0,0,0,0,1,0,0,0";
    for (int i = 0; i < 18; ++i) row += ",0";
    PutTable("ShaderProperty", row + "\n");
    ASSERT_TRUE(ShaderPropertyTBL::Inst().Initialize());
    const ShaderProperty* hair = ShaderPropertyTBL::GetData("Hair");
    ASSERT_NE(hair, nullptr);
    // The flag at old index 3 arrives at index 4, behind the gap.
    EXPECT_EQ(hair->textures, (std::vector<bool>{false, false, false, false, true, false, false, false}));
    EXPECT_EQ(hair->colors, (std::vector<bool>{false, false, false, false, true, false, false, false}));
}

TEST_F(ShaderTablesTest, AnUnknownVersionLeavesTheTableEmpty) {
    PutTable("ShaderProperty", "Ver.2\n" + Flags("Skin", 34));
    engine::Log::Clear();
    EXPECT_FALSE(ShaderPropertyTBL::Inst().Initialize());
    EXPECT_TRUE(LogContains("[M.GRPC]"));
    EXPECT_TRUE(LogContains("ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
    engine::Log::Clear();
    EXPECT_EQ(ShaderPropertyTBL::GetData("Skin"), nullptr);
    EXPECT_EQ(ShaderPropertyTBL::Inst().GetColorCount("Skin"), 0);
    // GetData and GetColorCount log one miss each, hence two equal lines.
    EXPECT_EQ(LogLines(), (std::vector<std::string>(2, "[TBL] ShaderPropertyTBL(0) : Shader(Skin) is not exists!")));
}

TEST_F(ShaderTablesTest, ShortRowsAndDuplicatesAreRowErrors) {
    // The three texts are a row one flag short, a shader name given twice, and flags written as a
    // word instead of a number.
    for (const std::string& text : {"Ver.1\n" + Flags("Skin", 33), "Ver.1\n" + Flags("Skin", 34) + Flags("Skin", 34),
                                    "Ver.1\n" + Flags("Skin", 34, "on")}) {
        // Starts from an empty table, so a duplicate can only come from the text itself.
        ShaderPropertyTBL::Inst().Destroy();
        PutTable("ShaderProperty", text);
        EXPECT_THROW(ShaderPropertyTBL::Inst().Initialize(), TableException);
    }
}

TEST_F(ShaderTablesTest, AShaderPathIsLookedUpByItsLastSegment) {
    EXPECT_EQ(ShaderPropertyTBL::ShaderNameOf("Vark/Character/Skin"), "Skin");
    EXPECT_EQ(ShaderPropertyTBL::ShaderNameOf("Skin"), "Skin");
}

TEST_F(ShaderTablesTest, ConvertersCopyNothingFromAListOfTheWrongLength) {
    const Vark::Models::Graphics::IShaderConvert* old = Vark::Models::Graphics::GetShaderConvert(0);
    ASSERT_NE(old, nullptr);
    std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g"};
    std::vector<std::string> slots;
    // The third argument fills the slot that the old layout lacks, here index 3.
    EXPECT_TRUE(old->ConvertShaderTexture(names, slots, std::string("-")));
    EXPECT_EQ(slots, (std::vector<std::string>{"a", "b", "c", "-", "d", "e", "f", "g"}));
    std::vector<int> values(18, 4), out = {9};
    // The old layout has 7 colours, so 18 entries are refused and the output keeps the 9 it held.
    EXPECT_FALSE(old->ConvertShaderColor(values, out, 0));
    EXPECT_EQ(out, (std::vector<int>{9}));
    // Values have no gap to fill; the 18 entries replace the 9 instead of following it.
    EXPECT_TRUE(old->ConvertShaderValue(values, out, 0));
    EXPECT_EQ(out, values);
    EXPECT_EQ(Vark::Models::Graphics::GetShaderConvert(1)->shaderTextureCount(), 8);
}

TEST_F(ShaderTablesTest, ShaderNamesAndTheirMiss) {
    // The 3 counts the textures from _MainTex to _SubTex1 and leaves out _MainCol, which is why
    // textureName[2] is _SubTex1. The 2 counts _SubCont1 and _SubCont2, and the closing 1 turns
    // useBlendColor on.
    PutTable("ShaderTBL", "Uniform,3,_MainCol,_MainTex,_NMGTex,_SubTex1,-,2,_SubCont1,_SubCont2,-,1\n");
    ASSERT_TRUE(ShaderTBL::Inst().Initialize());
    const ShaderData* uniform = ShaderTBL::GetData("Uniform");
    ASSERT_NE(uniform, nullptr);
    EXPECT_EQ(uniform->textureName[2], "_SubTex1");
    EXPECT_EQ(uniform->valueName[1], "_SubCont2");
    EXPECT_TRUE(uniform->useBlendColor);
    engine::Log::Clear();
    EXPECT_EQ(ShaderTBL::GetData("Eye"), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] ShaderTBL(1) : Shader(Eye) is not exists!"}));
}

TEST_F(ShaderTablesTest, CodePropertiesPerSlotKind) {
    PutTable("ShaderCodeProperty", "0,2,_MainTex,_NMGTex\n1,1,_MainCol\n1,1,_SubCol1\n");
    ASSERT_TRUE(ShaderCodePropertyTBL::Inst().Initialize());
    EXPECT_EQ(ShaderCodePropertyTBL::Inst().ToString(), "ShaderCodePropertyTBL(1)");
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyCount(0), 2);
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(0, 1), "_NMGTex");
    // Kind 1 has two rows of one name each, and the later row wins over _MainCol.
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(1, 0), "_SubCol1");
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(2, 0), "");
    // Kind 5 is outside the range of kinds and throws, whereas asking for a name of kind 2, which
    // has no row, gives an empty string.
    EXPECT_THROW(ShaderCodePropertyTBL::GetPropertyCount(5), engine::IndexOutOfRangeException);
    // Refused are a row of kind 2, a count of 5 with a single name, and a second row of kind 0
    // whose count grows from 1 to 2. The repeated kind 1 above kept its count and was accepted.
    for (const char* text : {"2,1,_Cutoff\n", "0,5,_MainTex\n", "0,1,_MainTex\n0,2,_A,_B\n"}) {
        ShaderCodePropertyTBL::Inst().Destroy();
        PutTable("ShaderCodeProperty", text);
        EXPECT_THROW(ShaderCodePropertyTBL::Inst().Initialize(), TableException) << text;
    }
}

} // namespace
