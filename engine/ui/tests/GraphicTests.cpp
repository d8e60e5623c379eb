/*
 * Checks what graphics do beyond drawing: per-frame callbacks in subclasses, type tests,
 * materials, sprite size and the tint of a button's graphic. The tests build small rects under the
 * fixture's canvas and compare state directly, using SceneDump where the printed form matters.
 * Materials and atlases live in Resources and are reached through Ref handles, so several tests
 * turn on what a handle reads as once its object has been replaced or the engine restarted.
 */
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SceneDump.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace engine::ui_test {
namespace {

class GraphicTest : public UiFixture {};

// An image that counts its own steps, as a game's graphic may.
class SteppedImage : public Cloneable<SteppedImage, Image> {
public:
    // Public and starting at zero, so that a test can read how often each callback ran on this one
    // instance.
    int starts = 0, updates = 0, lateUpdates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// The engine's own graphics skip the per-frame list; a subclass keeps its start and steps,
// added directly or copied.
TEST_F(GraphicTest, AGraphicSubclassGetsItsStartAndEveryStep) {
    Ref<SteppedImage> added = MakeRect("Added", canvas, {}, {10, 10})->AddComponent<SteppedImage>();
    // Copied before any frame has run, so the original's counters are still zero and both
    // instances must reach the same totals by themselves.
    Ref<SteppedImage> copied = Instantiate(added->gameObject(), canvas)->GetComponent<SteppedImage>();
    ASSERT_TRUE(copied);
    // A plain image next to them checks that skipping the engine's own graphics does not disturb
    // the subclass.
    MakeRect("Plain", canvas, {}, {10, 10})->AddComponent<Image>();
    Engine::RunFrames(3);
    for (const Ref<SteppedImage>& image : {added, copied}) {
        EXPECT_EQ(image->starts, 1);
        EXPECT_EQ(image->updates, 3);
        EXPECT_EQ(image->lateUpdates, 3);
    }
}

// Answers per type are cached per question: each kind of component gets its own answer to each.
TEST_F(GraphicTest, TypeQuestionsAnswerEachKindOfComponent) {
    Ref<Object> o = MakeRect("Kinds", canvas, {}, {10, 10});
    // The order matters to the checks below: index 0 is the transform, and 1 to 3 are the
    // graphics. Raw pointers are enough, as the object is not destroyed during the test.
    const Component* components[] = {o->TransformRaw(), o->AddComponent<Image>().Get(), o->AddComponent<RawImage>().Get(),
                                     o->AddComponent<SteppedImage>().Get()};
    const Component* text = MakeRect("Label", canvas, {}, {10, 10})->AddComponent<Text>().Get();
    for (int round = 0; round < 2; ++round) {  // asked, then answered from the cache
        EXPECT_TRUE(ui_detail::Is<RectTransform>(components[0]));
        EXPECT_FALSE(ui_detail::Is<Graphic>(components[0]));
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(ui_detail::Is<Graphic>(components[i])) << i;
            EXPECT_FALSE(ui_detail::Is<RectTransform>(components[i])) << i;
            EXPECT_FALSE(ui_detail::Is<Text>(components[i])) << i;
        }
        EXPECT_TRUE(ui_detail::Is<Image>(components[1]));
        EXPECT_FALSE(ui_detail::Is<Image>(components[2]));
        // A subclass counts as its base, so the stepped image answers yes to Image, while the raw
        // image at index 2 is a Graphic but no Image.
        EXPECT_TRUE(ui_detail::Is<Image>(components[3]));
        EXPECT_TRUE(ui_detail::Is<Text>(text));
        EXPECT_FALSE(ui_detail::Is<Image>(text));
    }
}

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
    // Resources takes ownership of the material; the test and the graphics hold only references to
    // it.
    const Ref<Material> own = Resources::Register("UI/Material/Blend", std::move(blend));
    image->SetMaterial(own);
    text->SetMaterial(own);
    EXPECT_EQ(image->material(), own);
    EXPECT_TRUE(image->HasOwnMaterial());
    EXPECT_EQ(raw->material(), shared) << "the others keep the default";
    // Not copied: a value written through one graphic shows on the other.
    image->material()->SetFloat("_VarCont1", 0.25f);
    EXPECT_EQ(text->material()->GetFloat("_VarCont1"), 0.25f);
    // The default material still reads 0, so the write reached only the material set on the two
    // graphics.
    EXPECT_EQ(shared->GetFloat("_VarCont1"), 0.0f);
    EXPECT_NE(SceneDump::Dump(image->gameObject()).find("material \"Blend\""), std::string::npos)
        << SceneDump::Dump(image->gameObject());
    // The dump names a material only where it has been replaced, so a graphic on the default
    // prints none.
    EXPECT_EQ(SceneDump::Dump(raw->gameObject()).find("material"), std::string::npos);

    Ref<Object> copy = Instantiate(image->gameObject(), canvas);
    EXPECT_EQ(copy->GetComponent<Image>()->material(), own) << "a copy holds the same material";

    text->SetMaterial(Ref<Material>());
    EXPECT_EQ(text->material(), shared) << "none goes back to the default";
    // Registering another material under the same path replaces the first, and the reference held
    // by the image no longer leads to a live material.
    Resources::Register("UI/Material/Blend", std::make_unique<Material>(Ref<Shader>()));
    EXPECT_EQ(image->material(), shared) << "a material gone reads as the default";
}

TEST_F(GraphicTest, TheDefaultMaterialIsMadeAgainAfterARestart) {
    // Held across the shutdown on purpose: the handle itself stays usable and tests false once its
    // material is gone.
    Ref<Material> before = Graphic::defaultGraphicMaterial();
    Engine::Shutdown();
    EXPECT_FALSE(before);
    // Nothing built before the shutdown is used from here on; the checks go through static calls.
    Engine::Start(EngineConfig());
    Ref<Material> after = Graphic::defaultGraphicMaterial();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->shader(), Shader::Find("UI/Default"));
}

TEST_F(GraphicTest, AnImageTakesItsSpriteAndNativeSizeFromAnAtlasFile) {
    // The atlas text must be in place before the load below asks for that path.
    AddText("UI/UIAtlas/Common", R"({"texture": {"width": 512, "height": 256},
        "sprites": [{"name": "frame", "rect": [10, 20, 120, 60], "border": [8, 8, 8, 8]}]})");
    Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("UI/UIAtlas/Common");
    ASSERT_TRUE(atlas);
    Ref<Image> image = MakeRect("Frame", canvas, {}, {10, 10})->AddComponent<Image>();
    image->sprite = atlas->GetSprite("frame");
    image->type = Image::Type::Sliced;
    // Replaces the 10 by 10 size with the last two numbers of the sprite's rect, 120 and 60. The
    // borders and the sliced type do not change it.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->Rect().width, 120.0f);
    EXPECT_EQ(image->rectTransform()->Rect().height, 60.0f);
    EXPECT_EQ(image->sprite->Texture(), atlas->Texture());
    EXPECT_NE(SceneDump::Dump(image->gameObject()).find("sprite \"frame\""), std::string::npos);
}

TEST_F(GraphicTest, InstantClearStateForgetsThePressAndShowsTheNormalLookAtOnce) {
    Ref<Button> button = MakeButton("OK", canvas);
    // A copy of the button's colours, so the edits take effect only through SetColors. Pressed is
    // red and normal is green, which keeps the two looks apart.
    ColorBlock colors = button->colors();
    colors.pressedColor = Color(1, 0, 0, 1);
    colors.normalColor = Color(0, 1, 0, 1);
    button->SetColors(colors);
    Engine::Frame();
    ASSERT_TRUE(UiProbe::Press("Canvas/OK"));
    ASSERT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(button->targetGraphic->tint() == colors.pressedColor);

    // Called while the finger is still down. State and tint must change at once, with no frame in
    // between.
    button->InstantClearState();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    EXPECT_TRUE(button->targetGraphic->tint() == colors.normalColor);
    Engine::Frame();
    EXPECT_TRUE(button->targetGraphic->tint() == colors.normalColor) << "the next refresh keeps it";
    // Lifts the finger, so the test does not end with a press still held.
    UiProbe::Release();
}

} // namespace
} // namespace engine::ui_test
