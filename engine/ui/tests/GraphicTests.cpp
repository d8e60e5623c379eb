#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SceneDump.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

class GraphicTest : public UiFixture {};

TEST_F(GraphicTest, GraphicsShareTheDefaultMaterialUntilOneIsReplaced) {
    Ref<Image> image = MakeRect("Image", canvas, {}, {100, 100})->AddComponent<Image>();
    Ref<Text> text = MakeRect("Label", canvas, {}, {100, 100})->AddComponent<Text>();
    Ref<RawImage> raw = MakeRect("Raw", canvas, {}, {100, 100})->AddComponent<RawImage>();
    const Ref<Material> shared = image->material();
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->shader());
    EXPECT_EQ(text->material(), shared);
    EXPECT_EQ(raw->material(), shared);
    EXPECT_EQ(Graphic::defaultGraphicMaterial(), shared);
    EXPECT_FALSE(image->HasOwnMaterial());

    auto blend = std::make_unique<Material>(Shader::Load("Vark Shader/UIFX/Blend_Comp"));
    blend->SetName("Blend");
    const Ref<Material> own = Resources::Register("UI/Material/Blend", std::move(blend));
    image->SetMaterial(own);
    text->SetMaterial(own);
    EXPECT_EQ(image->material(), own);
    EXPECT_TRUE(image->HasOwnMaterial());
    EXPECT_EQ(raw->material(), shared) << "the others keep the default";
    // Not copied: a value written through one graphic shows on the other.
    image->material()->SetFloat("_VarCont1", 0.25f);
    EXPECT_EQ(text->material()->GetFloat("_VarCont1"), 0.25f);
    EXPECT_EQ(shared->GetFloat("_VarCont1"), 0.0f);
    EXPECT_NE(SceneDump::Dump(image->gameObject()).find("material \"Blend\""), std::string::npos)
        << SceneDump::Dump(image->gameObject());
    EXPECT_EQ(SceneDump::Dump(raw->gameObject()).find("material"), std::string::npos);

    Ref<Object> copy = Instantiate(image->gameObject(), canvas);
    EXPECT_EQ(copy->GetComponent<Image>()->material(), own) << "a copy holds the same material";

    text->SetMaterial(Ref<Material>());
    EXPECT_EQ(text->material(), shared) << "none goes back to the default";
    Resources::Register("UI/Material/Blend", std::make_unique<Material>(Ref<Shader>()));
    EXPECT_EQ(image->material(), shared) << "a material gone reads as the default";
}

TEST_F(GraphicTest, TheDefaultMaterialIsMadeAgainAfterARestart) {
    Ref<Material> before = Graphic::defaultGraphicMaterial();
    Engine::Shutdown();
    EXPECT_FALSE(before);
    Engine::Start(EngineConfig());
    Ref<Material> after = Graphic::defaultGraphicMaterial();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->shader(), Shader::Find("UI/Default"));
}

TEST_F(GraphicTest, AnImageTakesItsSpriteAndNativeSizeFromAnAtlasFile) {
    AddText("UI/UIAtlas/Common", R"({"texture": {"width": 512, "height": 256},
        "sprites": [{"name": "frame", "rect": [10, 20, 120, 60], "border": [8, 8, 8, 8]}]})");
    Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("UI/UIAtlas/Common");
    ASSERT_TRUE(atlas);
    Ref<Image> image = MakeRect("Frame", canvas, {}, {10, 10})->AddComponent<Image>();
    image->sprite = atlas->GetSprite("frame");
    image->type = Image::Type::Sliced;
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->Rect().width, 120.0f);
    EXPECT_EQ(image->rectTransform()->Rect().height, 60.0f);
    EXPECT_EQ(image->sprite->Texture(), atlas->Texture());
    EXPECT_NE(SceneDump::Dump(image->gameObject()).find("sprite \"frame\""), std::string::npos);
}

TEST_F(GraphicTest, InstantClearStateForgetsThePressAndShowsTheNormalLookAtOnce) {
    Ref<Button> button = MakeButton("OK", canvas);
    ColorBlock colors = button->colors();
    colors.pressedColor = Color(1, 0, 0, 1);
    colors.normalColor = Color(0, 1, 0, 1);
    button->SetColors(colors);
    Engine::Frame();
    ASSERT_TRUE(UiProbe::Press("Canvas/OK"));
    ASSERT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(button->targetGraphic->tint() == colors.pressedColor);

    button->InstantClearState();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    EXPECT_TRUE(button->targetGraphic->tint() == colors.normalColor);
    Engine::Frame();
    EXPECT_TRUE(button->targetGraphic->tint() == colors.normalColor) << "the next refresh keeps it";
    UiProbe::Release();
}

} // namespace
} // namespace engine::ui_test
