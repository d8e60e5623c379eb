/*
 * Checks materials and shaders from three sides: values set in code, values loaded from a JSON
 * resource, and the table of loaded shaders. Properties are written and read by name, by id or
 * through a remembered place, and the tests cross these ways to show that they reach the same
 * storage. The file tests add text under a resource path, load it as a Material and read either
 * the values or the log line that explains a refusal. Shaders and their load listener are
 * engine-wide state, so two tests restart the engine to see it dropped.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace engine {
namespace {

class MaterialTest : public engine::EngineFixture {};

TEST_F(MaterialTest, PropertiesReadBackWhatWasSetAndDefaultsOtherwise) {
    Material material(Shader::Load("Vark Shader/Player"));
    EXPECT_FALSE(material.HasProperty("_Blend"));
    // Reading a property that was not set gives a default by type: 0 for a float, clear for a
    // colour, none for a texture, and scale 1 with offset 0 for texture placement.
    EXPECT_EQ(material.GetFloat("_Blend"), 0.0f);
    EXPECT_TRUE(material.GetColor("_Tint") == Color::clear);
    EXPECT_FALSE(material.GetTexture("_MainTex"));
    EXPECT_TRUE(material.mainTextureScale() == Vector2(1, 1));
    EXPECT_TRUE(material.mainTextureOffset() == Vector2(0, 0));
    EXPECT_FALSE(material.HasProperty("_Blend")) << "reading adds nothing";

    material.SetFloat("_Blend", 0.5f);
    material.SetColor("_Tint", Color(1, 0.5f, 0, 1));
    material.SetVector("_Tiling", Vector4(2, 2, 1, 1));
    material.SetMainTextureOffset(Vector2(0.25f, 0.75f));
    material.SetMainTextureScale(Vector2(0.5f, 1));
    EXPECT_TRUE(material.HasProperty("_Blend"));
    EXPECT_EQ(material.GetFloat("_Blend"), 0.5f);
    EXPECT_TRUE(material.GetColor("_Tint") == Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material.GetVector("_Tiling").x, 2.0f);
    // The main texture setters store under _MainTex, so reading by that name gives the same
    // numbers. The offset was set first and has to survive the later scale write.
    EXPECT_TRUE(material.GetTextureOffset("_MainTex") == Vector2(0.25f, 0.75f)) << "scale keeps the offset";
    EXPECT_TRUE(material.GetTextureScale("_MainTex") == Vector2(0.5f, 1));
}

TEST_F(MaterialTest, TexturesAreTexture2DRenderTextureOrCubemap) {
    Material material(Shader::Load("Skybox/Blend"));
    Texture2D flat("Dugout", 64, 64);
    Cubemap cube("Sky_Day", 256);
    RenderTexture target(256, 64, 100);
    material.SetTexture("_MainTex", Ref<Asset>(&flat));
    material.SetTexture("_Tex", Ref<Asset>(&cube));
    material.SetTexture("_NameTex", Ref<Asset>(&target));
    EXPECT_EQ(material.mainTexture(), Ref<Asset>(&flat));
    EXPECT_EQ(material.GetTexture<Cubemap>("_Tex"), Ref<Cubemap>(&cube));
    // The typed read gives none when the stored texture is of another type, although the property
    // itself is set.
    EXPECT_FALSE(material.GetTexture<Cubemap>("_MainTex")) << "a flat texture is no cube";

    TextAsset notATexture("Notes", std::string("x"));
    // Any asset fits the parameter, so the kind is checked at run time. A wrong kind is refused
    // with a log line and the old texture stays, while a none handle is accepted below and clears
    // the property.
    material.SetTexture("_MainTex", Ref<Asset>(&notATexture));
    EXPECT_EQ(material.mainTexture(), Ref<Asset>(&flat));
    EXPECT_TRUE(LogContains("is not a texture for _MainTex"));
    material.SetTexture("_MainTex", Ref<Asset>());
    EXPECT_FALSE(material.mainTexture());
}

TEST_F(MaterialTest, CopyHasTheSameValuesAndChangesAlone) {
    Material original(Shader::Load("Standard"));
    original.SetName("M_Uniform");
    original.SetFloat("_Cutoff", 0.3f);
    // The copy takes the name, the shader and the values but gets an instance id of its own.
    Material copy(original);
    EXPECT_NE(copy.InstanceId(), original.InstanceId());
    EXPECT_EQ(copy.Name(), "M_Uniform");
    EXPECT_EQ(copy.shader(), original.shader());
    EXPECT_EQ(copy.GetFloat("_Cutoff"), 0.3f);
    copy.SetFloat("_Cutoff", 0.9f);
    EXPECT_EQ(original.GetFloat("_Cutoff"), 0.3f);
}

// A property written one way reads the same the other way, on the material written only.
TEST_F(MaterialTest, PropertiesByIdAreThoseOfTheirNames) {
    Material material(Shader::Load("Standard"));
    // Ids are shared by all materials, values are not: this one is never written, so it must go on
    // reading as unset.
    Material other(Shader::Load("Standard"));
    const int blend = Material::PropertyToID("_ById_Blend");
    const int tint = Material::PropertyToID("_ById_Tint");
    EXPECT_EQ(Material::PropertyToID("_ById_Blend"), blend) << "one id per name";
    EXPECT_NE(blend, tint);
    EXPECT_FALSE(material.HasProperty("_ById_Blend")) << "an id alone sets nothing";
    EXPECT_EQ(material.GetFloat(blend), 0.0f);
    EXPECT_TRUE(material.GetColor(tint) == Color::clear);

    struct Case {
        const char* what;
        std::function<void()> write;
        float blendValue;
        Color tintValue;
    };
    const Case cases[] = {
        {"by name", [&] { material.SetFloat("_ById_Blend", 0.25f); material.SetColor("_ById_Tint", Color(1, 0, 0, 1)); },
         0.25f, Color(1, 0, 0, 1)},
        {"by id", [&] { material.SetFloat(blend, 0.5f); material.SetColor(tint, Color(0, 1, 0, 1)); }, 0.5f,
         Color(0, 1, 0, 1)},
        {"by name again", [&] { material.SetFloat("_ById_Blend", 0.75f); }, 0.75f, Color(0, 1, 0, 1)},
    };
    // The cases run in order on one material and each builds on the last. The third writes only
    // the float, so it still expects the green tint of the second.
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(material.GetFloat(blend), c.blendValue) << c.what;
        EXPECT_EQ(material.GetFloat("_ById_Blend"), c.blendValue) << c.what;
        EXPECT_TRUE(material.GetColor(tint) == c.tintValue) << c.what;
        EXPECT_TRUE(material.GetColor("_ById_Tint") == c.tintValue) << c.what;
        EXPECT_TRUE(material.HasProperty("_ById_Blend")) << c.what;
        EXPECT_FALSE(other.HasProperty("_ById_Blend")) << c.what;
        EXPECT_EQ(other.GetFloat(blend), 0.0f) << c.what;
    }
    // A float and a colour of one name are two properties.
    material.SetColor(blend, Color(0, 0, 1, 1));
    // The blue was written under the id that already holds the float 0.75, and the float is still
    // there.
    EXPECT_EQ(material.GetFloat(blend), 0.75f);
    Material copy(material);
    copy.SetFloat(blend, 1.0f);
    EXPECT_EQ(material.GetFloat(blend), 0.75f) << "a copy changes alone";
    EXPECT_EQ(copy.GetFloat("_ById_Blend"), 1.0f);

    Log::Clear();
    // One id below the range and one far above those handed out. A write to either is dropped and
    // logged, and a read gives the type's default.
    for (int unknown : {-1, 1 << 30}) {
        material.SetFloat(unknown, 2.0f);
        material.SetColor(unknown, Color(1, 1, 1, 1));
        EXPECT_EQ(material.GetFloat(unknown), 0.0f);
        EXPECT_TRUE(material.GetColor(unknown) == Color::clear);
    }
    EXPECT_TRUE(LogContains("no property of id -1"));
    // The refused writes must not have landed on a property that exists.
    EXPECT_EQ(material.GetFloat(blend), 0.75f);
}

// Writes through remembered places land where writes by id would, whatever the place last saw.
TEST_F(MaterialTest, WritesThroughAPlaceMatchWritesById) {
    const int a = Material::PropertyToID("_Place_A");
    const int b = Material::PropertyToID("_Place_B");
    const int c = Material::PropertyToID("_Place_C");
    Material first(Shader::Load("Standard"));
    Material second(Shader::Load("Standard"));
    second.SetFloat(c, 9.0f);  // a layout of its own: a and b sit one further on
    // A place is kept by the caller and passed along with the id, so that a later write can start
    // from where the last one landed. Each id and value type has its own here: two for the floats,
    // one for the colour.
    Material::PropertyPlace placeA, placeB, tint;

    struct Case {
        const char* what;
        Material& target;
        std::function<void()> change;
    };
    std::unique_ptr<Material> copy;
    Case cases[] = {
        {"first writes", first, [] {}},
        {"the same material again", first, [] {}},
        {"another material, other places", second, [] {}},
        {"back to the first", first, [] {}},
        {"a property added in front", first, [&] { first.SetFloat("_Place_Front", 1.0f); }},
        {"a copy", first, [&] { copy = std::make_unique<Material>(first); }},
    };
    float value = 0.0f;
    for (Case& k : cases) {
        k.change();
        // The copy exists only from the last case on, and then takes the writes in place of the
        // material it was made from.
        Material& target = copy ? *copy : k.target;
        // Each case writes a new number, so a value left by an earlier case cannot pass. The
        // halves and whole numbers used are exact as floats, which allows the plain equality
        // checks.
        value += 1.0f;
        target.SetFloat(b, value, placeB);
        target.SetFloat(a, value + 0.5f, placeA);
        target.SetColor(a, Color(value, 0, 0, 1), tint);
        EXPECT_EQ(target.GetFloat("_Place_A"), value + 0.5f) << k.what;
        EXPECT_EQ(target.GetFloat("_Place_B"), value) << k.what;
        EXPECT_TRUE(target.GetColor("_Place_A") == Color(value, 0, 0, 1)) << k.what;
        // The colour was written under the first id only; a write that landed one place off would
        // show up here.
        EXPECT_TRUE(target.GetColor("_Place_B") == Color::clear) << k.what;
        // This value was set before the places were used. A place remembered from the first
        // material and trusted here could overwrite it.
        if (&target == &second) {
            EXPECT_EQ(second.GetFloat(c), 9.0f) << k.what;
        }
    }
    // The cases write 1 to 6 in turn. The first material gets 1, 2, 4 and 5, the second gets 3 and
    // the copy gets 6, so 5 and 3 are the last values they hold.
    EXPECT_EQ(first.GetFloat(b), 5.0f) << "the copy changed alone";
    EXPECT_EQ(second.GetFloat(b), 3.0f);

    Log::Clear();
    Material::PropertyPlace unknown;
    // An id that was not handed out is refused here just as without a place.
    first.SetFloat(1 << 30, 2.0f, unknown);
    EXPECT_TRUE(LogContains("no property of id 1073741824"));
    EXPECT_EQ(first.GetFloat(1 << 30), 0.0f);
}

TEST_F(MaterialTest, MaterialFileLoadsItsShaderPropertiesAndTextures) {
    // Registered before the material is loaded, because the file names its texture by resource
    // path and the load looks it up.
    Resources::Register("Stadium/Texture/Dugout_Home", std::make_unique<Texture2D>("Dugout_Home", 128, 64));
    AddText("Stadium/Material/M_Dugout", R"({
        "shader": "Vark Shader/Stadium", "color": [1, 0.5, 0.25],
        "floats": {"_LTBlend": 0.75}, "colors": {"_VarCol1": [0, 0, 1, 0.5]},
        "textures": {"_MainTex": "Stadium/Texture/Dugout_Home"}, "vectors": {"_Tiling": [1, 2, 3, 4]}})");
    Ref<Material> material = Resources::Load<Material>("Stadium/Material/M_Dugout");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name(), "M_Dugout");
    EXPECT_EQ(material->shader(), Shader::Find("Vark Shader/Stadium"));
    // The file gives three numbers for the colour, and the missing alpha becomes 1.
    EXPECT_TRUE(material->color() == Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(material->GetFloat("_LTBlend"), 0.75f);
    EXPECT_TRUE(material->GetColor("_VarCol1") == Color(0, 0, 1, 0.5f));
    EXPECT_EQ(material->GetVector("_Tiling").w, 4.0f);
    EXPECT_EQ(material->mainTexture(), Ref<Asset>(Resources::Load<Texture2D>("Stadium/Texture/Dugout_Home")));
    EXPECT_EQ(Resources::Load<Material>("Stadium/Material/M_Dugout"), material) << "made once per path";
}

TEST_F(MaterialTest, MalformedMaterialFileGivesAnErrorLineAndNoMaterial) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;
    };
    // One bad entry refuses the whole file, and the error names the section rather than the entry:
    // a float given as text is reported as \"floats\" not being an object. The largest float is
    // about 3.4e38, so 1e39 and -1e39 count as bad numbers too.
    const Case cases[] = {
        {"not JSON", "{shader", "not a JSON object"},
        {"a list", "[1, 2]", "not a JSON object"},
        {"no shader", R"({"floats": {"_Blend": 1}})", "\"shader\" is not a shader name"},
        {"empty shader", R"({"shader": ""})", "\"shader\" is not a shader name"},
        {"short colour", R"({"shader": "S", "color": [1, 0]})", "\"color\" is not 3 or 4 numbers"},
        {"float as text", R"({"shader": "S", "floats": {"_Blend": "1"}})", "\"floats\" is not an object"},
        {"colour of text", R"({"shader": "S", "colors": {"_Tint": ["red"]}})", "\"colors\" is not an object"},
        {"three-number vector", R"({"shader": "S", "vectors": {"_Tiling": [1, 1, 1]}})", "\"vectors\" is not an object"},
        {"texture as number", R"({"shader": "S", "textures": {"_MainTex": 3}})", "\"textures\" is not an object"},
        // Numbers a float holds only as infinity.
        {"a colour of 1e39", R"({"shader": "S", "color": [1e39, 0, 0]})", "\"color\" is not 3 or 4 numbers"},
        {"a float of -1e39", R"({"shader": "S", "floats": {"_Blend": -1e39}})", "\"floats\" is not an object"},
        {"a vector of 1e300", R"({"shader": "S", "vectors": {"_Tiling": [1, 1, 1e300, 0]}})", "\"vectors\" is not an object"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the line found below comes from this file and not from an
        // earlier one.
        Log::Clear();
        const std::string path = std::string("Material/Bad ") + c.what;
        AddText(path, c.json);
        EXPECT_FALSE(Resources::Load<Material>(path)) << c.what;
        EXPECT_TRUE(LogContains("material '" + path + "': " + c.error)) << c.what;
    }
    // Most of the bad files name the shader S correctly and fail later on, so the shader may be
    // loaded only after the whole file has passed.
    EXPECT_FALSE(Shader::Find("S")) << "a refused file loads no shader";
}

TEST_F(MaterialTest, MissingTextureIsAnErrorLineAndTheMaterialStillLoads) {
    // Unlike a malformed entry, a path that leads nowhere costs only that one texture; the float
    // in the same file is still applied.
    AddText("Material/M_Name", R"({"shader": "Standard", "textures": {"_SubTex2": "Texture/Nowhere"}, "floats": {"_Blend": 1}})");
    Ref<Material> material = Resources::Load<Material>("Material/M_Name");
    ASSERT_TRUE(material);
    EXPECT_FALSE(material->GetTexture("_SubTex2"));
    EXPECT_EQ(material->GetFloat("_Blend"), 1.0f);
    EXPECT_TRUE(LogContains("material 'Material/M_Name': no texture 'Texture/Nowhere' for _SubTex2"));
}

TEST_F(MaterialTest, ShadersAreFoundOnceLoadedAndKeepTheirOwnLevelOfDetail) {
    EXPECT_FALSE(Shader::Find("Vark Shader/UIFX/Blend_Comp"));
    Ref<Shader> blend = Shader::Load("Vark Shader/UIFX/Blend_Comp");
    Ref<Shader> standard = Shader::Load("Standard");
    EXPECT_EQ(Shader::Find("Vark Shader/UIFX/Blend_Comp"), blend);
    EXPECT_EQ(Shader::Load("Standard"), standard) << "loading again gives the loaded one";
    // The list is in load order; sorted by name, Standard would come first.
    EXPECT_EQ(Shader::AllLoaded(), (std::vector<Ref<Shader>>{blend, standard}));
    EXPECT_EQ(blend->maximumLOD, -1);
    EXPECT_EQ(Shader::globalMaximumLOD(), -1);

    // The two limits are stored apart: 200 on one shader and 250 for all leave the other shader's
    // own limit at -1, the value it has when not set.
    blend->maximumLOD = 200;
    Shader::SetGlobalMaximumLOD(250);
    EXPECT_EQ(standard->maximumLOD, -1);
    EXPECT_EQ(Shader::globalMaximumLOD(), 250);

    Engine::Shutdown();
    Engine::Start(EngineConfig{});
    EXPECT_FALSE(Shader::Find("Standard")) << "a restart unloads every shader";
    EXPECT_EQ(Shader::globalMaximumLOD(), -1);
}

TEST_F(MaterialTest, TheLoadListenerSeesEachNewShaderOnce) {
    std::vector<std::string> seen;
    // Loaded before the listener is set, so it is not reported, not even when it is asked for
    // again below.
    Shader::Load("Before");
    // The listener holds a reference to the local vector, so it must not be called after the test
    // has ended.
    Shader::SetLoadListener([&seen](Shader& shader) { seen.push_back(shader.Name()); });
    Shader::Load("Standard");
    Shader::Load("Standard");
    Shader::Load("Before");
    AddText("Materials/later", R"({"shader": "Later"})");
    ASSERT_TRUE(Resources::Load<Material>("Materials/later"));
    // The second load of Standard is not new and adds nothing. Later is reported although it was
    // loaded through a material file.
    EXPECT_EQ(seen, (std::vector<std::string>{"Standard", "Later"}));

    Engine::Shutdown();
    Engine::Start(EngineConfig{});
    // The restart unloaded the shaders, so this load is a new one and would make the count 3 if
    // the listener were still set.
    Shader::Load("Standard");
    EXPECT_EQ(seen.size(), 2u) << "a restart drops the listener";
}

} // namespace
} // namespace engine
