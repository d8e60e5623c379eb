/*
 * Checks that the two driver components copy their public fields into the properties of the
 * material on their object's graphic as frames run. Each test builds images that share one
 * material, adds drivers, runs a frame and reads the material back. A driver's property getters
 * read that same material and not its fields, so they show whatever was written last.
 */
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "ui/color/VMFX_Anim_Manual.h"
#include "ui/color/VUFX_Comp_Manual.h"
#include "ui/color/tests/PaletteFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {
namespace {

class EffectDriverTest : public PaletteFixture {
protected:
    // Owned by the fixture and made anew for each test. The images get a Ref built from the raw
    // pointer, so every image from Graphic shares it.
    std::unique_ptr<engine::Material> material =
        std::make_unique<engine::Material>(engine::Shader::Load("Vark Shader/UIFX/Comp"));

    engine::Ref<engine::Image> Graphic(const std::string& name) {
        engine::Ref<engine::Image> image = Make(name)->AddComponent<engine::Image>();
        image->SetMaterial(engine::Ref<engine::Material>(material.get()));
        return image;
    }
};

TEST_F(EffectDriverTest, DefaultCompositeFieldsReachTheMaterialOnTheFirstFrame) {
    engine::Ref<VUFX_Comp_Manual> driver = Graphic("Comp")->gameObject()->AddComponent<VUFX_Comp_Manual>();
    engine::Engine::Frame();
    EXPECT_EQ(driver->animat, engine::Ref<engine::Material>(material.get()));
    const std::pair<const char*, float> floats[] = {{"_SubCont1", 0}, {"_SubCont2", 0}, {"_SubCont3", 1},
                                                    {"_SubCont4", 1}, {"_SubCont5", 0}, {"_VarCont1", 1},
                                                    {"_VarCont2", 1}, {"_VarCont8", 0}};
    for (const auto& [name, value] : floats) {
        // Several defaults are 0, and a value of 0 alone would not prove that anything was
        // written, so the property's presence is checked too.
        EXPECT_TRUE(material->HasProperty(name)) << name;
        EXPECT_FLOAT_EQ(material->GetFloat(name), value) << name;
    }
    EXPECT_TRUE(SameColor(material->GetColor("_SubCol1"), engine::Color::white));
    EXPECT_TRUE(SameColor(material->GetColor("_VarCol1"), engine::Color::white));
}

TEST_F(EffectDriverTest, EveryFieldReachesItsPropertyInTheFrame) {
    engine::Ref<engine::Image> image = Graphic("Both");
    engine::Ref<VUFX_Comp_Manual> comp = image->gameObject()->AddComponent<VUFX_Comp_Manual>();
    engine::Ref<VMFX_Anim_Manual> anim = image->gameObject()->AddComponent<VMFX_Anim_Manual>();
    // A first frame with the defaults comes before the changes, so the values below show that
    // fields are copied again later and not just at the start.
    engine::Engine::Frame();
    comp->SubtexPosX = 1;
    comp->SubtexPosY = 2;
    comp->SubtexScaleX = 3;
    comp->SubtexScaleY = 4;
    comp->SubtexRot = 5;
    comp->SubtexSharpen = 6;
    comp->SubtexBright = 7;
    comp->TimeShift = 8;
    comp->ColorMask = kFive;
    comp->ColorTail = kSix;
    anim->AnimPosX = 11;
    anim->AnimPosY = 12;
    anim->AnimRotation = 13;
    anim->AnimScale = 14;
    anim->AnimShrpen = 15;
    anim->AnimBrighten = 16;
    anim->AnimFlowtime = 17;
    engine::Engine::Frame();
    // Each field has a different number, so two swapped properties would fail.
    const std::pair<const char*, float> floats[] = {
        {"_SubCont1", 1}, {"_SubCont2", 2}, {"_SubCont3", 3}, {"_SubCont4", 4}, {"_SubCont5", 5},
        {"_VarCont1", 6}, {"_VarCont2", 7}, {"_VarCont8", 8}, {"_BldPosX", 11}, {"_BldPosY", 12},
        {"_BldRot", 13},  {"_BldScl", 14},  {"_BldSha", 15},  {"_BldBrt", 16},  {"_FlowTm", 17}};
    for (const auto& [name, value] : floats) EXPECT_FLOAT_EQ(material->GetFloat(name), value) << name;
    EXPECT_TRUE(SameColor(comp->SubCol1(), kFive));
    EXPECT_TRUE(SameColor(comp->VarCol1(), kSix));
    EXPECT_FLOAT_EQ(anim->FlowTm(), 17);
    EXPECT_FLOAT_EQ(comp->SubCont5(), 5);
}

// Both drivers write in the same frame. The second one's 3 lands after the first one's 2, and the
// first then reads 3 through its own getter.
TEST_F(EffectDriverTest, TheDriverThatRunsLastDecidesASharedMaterial) {
    engine::Ref<VMFX_Anim_Manual> first = Graphic("First")->gameObject()->AddComponent<VMFX_Anim_Manual>();
    engine::Ref<VMFX_Anim_Manual> second = Graphic("Second")->gameObject()->AddComponent<VMFX_Anim_Manual>();
    first->AnimScale = 2;
    second->AnimScale = 3;
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(material->GetFloat("_BldScl"), 3);
    EXPECT_FLOAT_EQ(first->BldScl(), 3) << "both read the one material";
}

// Without a graphic animat stays empty: setters do nothing, and getters return 0 or a fully
// transparent black.
TEST_F(EffectDriverTest, WithoutAGraphicNothingIsDrivenAndPropertiesReadZero) {
    engine::Ref<engine::Object> object = Make("Bare");
    engine::Ref<VMFX_Anim_Manual> anim = object->AddComponent<VMFX_Anim_Manual>();
    engine::Ref<VUFX_Comp_Manual> comp = object->AddComponent<VUFX_Comp_Manual>();
    engine::Engine::Frame();
    EXPECT_FALSE(anim->animat);
    EXPECT_FLOAT_EQ(anim->BldScl(), 0);
    anim->SetBldScl(5);
    EXPECT_FLOAT_EQ(anim->BldScl(), 0);
    EXPECT_FLOAT_EQ(comp->SubCont3(), 0);
    EXPECT_TRUE(SameColor(comp->VarCol1(), engine::Color(0, 0, 0, 0)));
    EXPECT_FALSE(material->HasProperty("_BldScl"));
    // The shared default material must not serve as a fallback, since writing there would reach
    // unrelated graphics.
    EXPECT_FALSE(engine::Graphic::defaultGraphicMaterial()->HasProperty("_SubCont3"));
}

} // namespace
} // namespace ui_test
