// Player-part materials: the property layouts the slots are written under, the converters of the
// old table layout, the writing of a part's values (textures from the texture table), and the
// level of detail of the game's shaders by quality, also for shaders loaded afterwards.
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "presentation/Graphics.h"
#include "presentation/Resource.h"
#include "presentation/ShaderConvert.h"
#include "presentation/ShaderMaterial.h"
#include "presentation/ShaderProperty.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Graphics = Vark::Models::Graphics;
using Graphics::shaderQuality;

// Runs player materials through SetMaterial, the layout converters and the shader quality setting,
// and checks the results on real engine materials and shaders. Textures travel by name: a test
// puts them in the texture table, names them in a ShaderMaterial, and SetMaterial looks up the
// flagged ones. The converters are tried on plain vectors, separately from any material. The
// quality level lies outside the fixture and reaches loaded shaders as well as later ones, so what
// one test sets would show up in the next if teardown did not put it back.
class GraphicsMaterialTest : public testing_support::EngineFixture {
protected:
    // The last test ends at _Medium, so without the reset to _High the level would carry over into
    // whichever test runs next. The base teardown comes last, so the cache is emptied and the
    // level put back while the engine fixture is still up.
    void TearDown() override {
        Vark::Models::Resource::cacheMgr().Clear();
        Graphics::SetShaderQuality(shaderQuality::_High);
        EngineFixture::TearDown();
    }
};

// Gives each slot a value of its own and reads it back by property name. The position of a name in
// these lists is its slot index, so two swapped names fail even though both properties exist.
TEST_F(GraphicsMaterialTest, SlotsAreWrittenUnderTheCurrentLayoutsNames) {
    const std::vector<std::string> textures = {"_MainTex", "_NMGTex", "_SubTex1", "_SubTex2",
                                               "_VarTex1", "_VarTex2", "_VarTex3", "_VarTex4"};
    const std::vector<std::string> colors = {"_MainCol", "_SubCol1", "_SubCol2", "_SubCol3",
                                             "_VarCol1", "_VarCol2", "_VarCol3", "_VarCol4"};
    const std::vector<std::string> values = {"_Cutoff",   "_Emission", "_SubCont1", "_SubCont2", "_SubCont3", "_SubCont4",
                                             "_SubCont5", "_SubCont6", "_SubCont7", "_SubCont8", "_VarCont1", "_VarCont2",
                                             "_VarCont3", "_VarCont4", "_VarCont5", "_VarCont6", "_VarCont7", "_VarCont8"};
    // The loops below use the list sizes as slot indices, so the lists must match the enums first.
    // A nineteenth value slot without a name here stops the test instead of going unchecked.
    ASSERT_EQ(static_cast<size_t>(Graphics::shaderTexture::total), textures.size());
    ASSERT_EQ(static_cast<size_t>(Graphics::shaderColor::total), colors.size());
    ASSERT_EQ(static_cast<size_t>(Graphics::shaderValue::total), values.size());

    Graphics::ShaderProperty all;
    all.textures.assign(textures.size(), true);
    all.colors.assign(colors.size(), true);
    all.values.assign(values.size(), true);
    Graphics::ShaderMaterial part;
    for (size_t i = 0; i < textures.size(); ++i) {
        // The part stores only the name; the texture itself must be in the table before
        // SetMaterial runs. Slot 3, for example, is "Tex_3" and must come back under "_SubTex2".
        part.textures[i] = "Tex_" + std::to_string(i);
        Vark::Models::Resource::TextureTable().Add(
            part.textures[i], std::make_unique<engine::Texture2D>(part.textures[i], 4, 4), true);
    }
    // Red rises by 0.1 a slot, so slot 3 has 0.3 and slot 7 has 0.7. The values below run from 0.5
    // in slot 0 to 17.5 in slot 17, so none equals a plain zero.
    for (size_t i = 0; i < colors.size(); ++i) part.colors[i] = engine::Color(0.1f * static_cast<float>(i), 0, 0, 1);
    for (size_t i = 0; i < values.size(); ++i) part.values[i] = static_cast<float>(i) + 0.5f;

    engine::Material material(engine::Shader::Load("Vark Shader/Player/Uniform"));
    ASSERT_TRUE(Graphics::SetMaterial(&material, &all, &part));
    for (size_t i = 0; i < textures.size(); ++i) {
        // Must be an ASSERT: the next line dereferences the texture, which would be null if the
        // slot had not been written.
        ASSERT_TRUE(material.GetTexture(textures[i])) << textures[i];
        EXPECT_EQ(material.GetTexture(textures[i])->Name(), part.textures[i]);
    }
    for (size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(material.GetColor(colors[i]), part.colors[i]) << colors[i];
    for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(material.GetFloat(values[i]), part.values[i]) << values[i];
}

TEST_F(GraphicsMaterialTest, OnlyFlaggedSlotsAreSetAndAMissingTextureIsSkipped) {
    // Three texture cases in one part: slot 0 names a texture in the table, slot 1 one that is
    // never added, slot 2 has no name.
    Graphics::ShaderMaterial part;
    part.textures[0] = "Tex_face_00_0";
    part.textures[1] = "Nrm_face_00_0";
    part.textures[2] = "";
    part.colors[0] = engine::Color(1, 0, 0, 1);
    part.values[0] = 0.5f;
    Vark::Models::Resource::TextureTable().Add("Tex_face_00_0", std::make_unique<engine::Texture2D>("Tex_face_00_0", 4, 4), true);

    engine::Material untouched(engine::Shader::Load("Vark Shader/Player/Skin"));
    // A default ShaderProperty has no slot flagged, yet its lists already have their size, which
    // is why the flags below can be set by index.
    const Graphics::ShaderProperty none;
    // Having nothing to write still counts as success.
    ASSERT_TRUE(Graphics::SetMaterial(&untouched, &none, &part));
    for (const char* name : {"_MainTex", "_NMGTex", "_MainCol", "_Cutoff"}) EXPECT_FALSE(untouched.HasProperty(name)) << name;

    Graphics::ShaderProperty flags;
    flags.textures[0] = flags.textures[1] = flags.textures[2] = true;
    flags.colors[0] = true;
    flags.values[0] = true;
    engine::Material material(engine::Shader::Load("Vark Shader/Player/Skin"));
    // Returns true although the texture of slot 1 is not found, so the result does not tell a
    // caller that each flagged slot was written.
    ASSERT_TRUE(Graphics::SetMaterial(&material, &flags, &part));
    EXPECT_TRUE(material.GetTexture("_MainTex"));
    // A skipped slot leaves no property at all on the material, not one holding a null texture.
    EXPECT_FALSE(material.HasProperty("_NMGTex"));
    EXPECT_FALSE(material.HasProperty("_SubTex1"));
    // The empty name of slot 2 is not looked up.
    int misses = 0;
    // Adds one for each matching line. Zero would mean the miss of slot 1 went unlogged, two that
    // slot 2 was looked up as well.
    for (const std::string& line : LogLines()) misses += line.find("texture find failed!") != std::string::npos;
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(LogContains("[M.GRPC] : texture find failed! : Nrm_face_00_0"));
    EXPECT_EQ(material.GetColor("_MainCol"), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.5f);
}

// Each case leaves out one of the three pointers and keeps the other two valid, so each null check
// is tested by itself.
TEST_F(GraphicsMaterialTest, AMissingPieceIsRefusedAndLogged) {
    engine::Material material(engine::Shader::Load("Vark Shader/Player/Skin"));
    const Graphics::ShaderProperty flags;
    const Graphics::ShaderMaterial part;
    struct Case {
        engine::Material* material;
        const Graphics::ShaderProperty* flags;
        const Graphics::ShaderMaterial* part;
        const char* what;
    };
    const Case cases[] = {{nullptr, &flags, &part, "no material"},
                          {&material, nullptr, &part, "no property set"},
                          {&material, &flags, nullptr, "no values"}};
    for (const Case& c : cases) {
        // Without this, the line logged by the first case would satisfy the check of the later
        // ones.
        engine::Log::Clear();
        EXPECT_FALSE(Graphics::SetMaterial(c.material, c.flags, c.part)) << c.what;
        EXPECT_TRUE(LogContains("[M.GRPC] : material set failed!")) << c.what;
    }
}

// A converter takes a source row only if its length is the one its layout expects. It then fills
// the target slots and returns true; otherwise it returns false and leaves the target as it was.
TEST_F(GraphicsMaterialTest, ConvertersBringRowsIntoTheCurrentLayout) {
    const Graphics::IShaderConvert* current = Graphics::GetShaderConvert(1);
    const Graphics::IShaderConvert* old = Graphics::GetShaderConvert(0);
    ASSERT_TRUE(current && old);
    struct Counts {
        const Graphics::IShaderConvert* convert;
        int version, textures, colors, values;
    };
    // These counts are the row lengths each converter accepts, not the number of slots it writes:
    // the old one reads 7 colours but fills 8 slots.
    for (const Counts& c : {Counts{current, 1, 8, 8, 18}, Counts{old, 0, 7, 7, 18}}) {
        EXPECT_EQ(c.convert->shaderVersion(), c.version);
        EXPECT_EQ(c.convert->shaderTextureCount(), c.textures) << c.version;
        EXPECT_EQ(c.convert->shaderColorCount(), c.colors) << c.version;
        EXPECT_EQ(c.convert->shaderValueCount(), c.values) << c.version;
    }
    EXPECT_EQ(Graphics::kCurrentShaderVersion, 1);

    struct Row {
        const char* what;
        const Graphics::IShaderConvert* convert;
        // The source row, also for the current converter. Plain ints stand for colours, so each
        // slot shows which source entry it came from.
        std::vector<int> old;
        bool converted;
        std::vector<int> expected;  // the colour slots afterwards
    };
    // -1 is neither in a source row nor the default 0, so an untouched slot can be told from one
    // given the default.
    const std::vector<int> before(8, -1);
    // In the first row, source entries 0 to 2 keep their index, slot 3 gets the 0 passed as
    // default, and entries 3 to 6 move up by one: the 4 at index 3 lands in slot 4.
    const Row rows[] = {
        {"old colours: slot 3 takes the default", old, {1, 2, 3, 4, 5, 6, 7}, true, {1, 2, 3, 0, 4, 5, 6, 7}},
        {"old colours of the current count", old, {1, 2, 3, 4, 5, 6, 7, 8}, false, before},
        {"current colours one to one", current, {1, 2, 3, 4, 5, 6, 7, 8}, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"current colours of the old count", current, {1, 2, 3, 4, 5, 6, 7}, false, before},
        {"no colours", current, {}, false, before},
    };
    for (const Row& r : rows) {
        std::vector<int> slots = before;
        EXPECT_EQ(r.convert->ConvertShaderColor(r.old, slots, 0), r.converted) << r.what;
        EXPECT_EQ(slots, r.expected) << r.what;
    }

    // Texture names and flags move as colours do; a current row of seven textures is refused.
    std::vector<std::string> names(8, "kept");
    EXPECT_FALSE(current->ConvertShaderTexture(std::vector<std::string>(7, "t"), names, std::string()));
    EXPECT_EQ(names, std::vector<std::string>(8, "kept"));
    // Starts from the names the refusal left alone. "d" moves from index 3 to slot 4, and slot 3
    // loses its "kept" to the default passed as last argument.
    ASSERT_TRUE(old->ConvertShaderTexture(std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}, names, std::string()));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "", "d", "e", "f", "g"}));
    // Source and target are both all true, so a false in slot 3 can only come from the default.
    std::vector<bool> flags(8, true);
    ASSERT_TRUE(old->ConvertShaderTexture(std::vector<bool>(7, true), flags, false));
    EXPECT_FALSE(flags[3]);

    // Values: eighteen in both layouts, copied index by index.
    std::vector<float> values(18, -1.0f), source(18);
    for (int i = 0; i < 18; ++i) source[static_cast<size_t>(i)] = static_cast<float>(i);
    // The refused row of 17 comes first, while the -1 values can still show a partial write. They
    // are put back at the end so the second converter starts from the same state.
    for (const Graphics::IShaderConvert* convert : {current, old}) {
        EXPECT_FALSE(convert->ConvertShaderValue(std::vector<float>(17, 1.0f), values, 0.0f));
        EXPECT_EQ(values, std::vector<float>(18, -1.0f));
        ASSERT_TRUE(convert->ConvertShaderValue(source, values, 0.0f));
        EXPECT_EQ(values, source);
        values.assign(18, -1.0f);
    }

    // An unknown version gives null, not the current converter, so callers must check the result.
    // The log names the current version and the one asked for.
    EXPECT_EQ(Graphics::GetShaderConvert(2), nullptr);
    EXPECT_TRUE(LogContains("[M.GRPC] : ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
}

// The shaders are loaded before any level is set, so the setting has to reach shaders that already
// exist.
TEST_F(GraphicsMaterialTest, TheGamesShadersTakeTheLevelOfEachQuality) {
    struct Name {
        const char* name;
        bool game;
    };
    // What counts is "Vark Shader" anywhere in the name: at the start, in the middle or at the
    // end. "VarkShader" without the space does not match, and such shaders stay at -1.
    const Name names[] = {{"Vark Shader/Player/Skin", true}, {"Legacy/Vark Shader/Blend", true},
                          {"UI Vark Shader", true},          {"VarkShader/Player/Skin", false},
                          {"Vark/Player/Skin", false},       {"Standard", false}};
    for (const Name& n : names) engine::Shader::Load(n.name);
    struct Quality {
        shaderQuality level;
        int lod;
    };
    // The same shaders go through all three levels in turn, so each level must replace the one
    // before.
    for (const Quality& q : {Quality{shaderQuality::_Low, 100}, Quality{shaderQuality::_Medium, 200},
                             Quality{shaderQuality::_High, 250}}) {
        Graphics::SetShaderQuality(q.level);
        EXPECT_EQ(Graphics::CurrentShaderQuality(), q.level);
        for (const Name& n : names)
            EXPECT_EQ(engine::Shader::Find(n.name)->maximumLOD, n.game ? q.lod : -1) << n.name << " at " << q.lod;
    }
}

TEST_F(GraphicsMaterialTest, AShaderLoadedAfterTheQualityIsSetTakesItsLevel) {
    Graphics::SetShaderQuality(shaderQuality::_Low);
    // The match's materials load their shaders after the quality is set.
    engine::AddText("Player/Material/Mat_Later", R"({"shader": "Vark Shader/Player/Later"})");
    // Loading the material brings in the shader its text names, so this shader gets its level
    // without a direct Shader::Load by the test.
    engine::Ref<engine::Material> material = engine::Resources::Load<engine::Material>("Player/Material/Mat_Later");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->maximumLOD, 100);
    EXPECT_EQ(engine::Shader::Load("Other/Later")->maximumLOD, -1);
    // A shader that took its level on loading must still follow a later change, here from 100 to
    // 200.
    Graphics::SetShaderQuality(shaderQuality::_Medium);
    EXPECT_EQ(material->shader()->maximumLOD, 200);
    // First loaded after the second change, so it must take the level now in force, 200, and not
    // the earlier 100.
    EXPECT_EQ(engine::Shader::Load("Vark Shader/Ball/Ball")->maximumLOD, 200);
}

} // namespace
