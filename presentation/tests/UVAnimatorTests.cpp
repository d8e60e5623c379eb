// The texture-offset animators over engine frames of 0.125 s (exact in binary).
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/UVAnimators.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vark::Models;

// Boards are built inactive, given an animator, configured and only then activated, so an
// animator's start-up code sees the values the test wrote. Frames are then stepped by hand and the
// texture offset is read back.
class UVAnimatorTest : public testing_support::EngineFixture {
protected:
    // At this length 8 frames make one second, so a 2 s wait is 16 frames and a 0.5 s scroll is 4.
    // The sample frames and expected offsets below are worked out from it; changing it means
    // recomputing them.
    void Configure(engine::EngineConfig& config) override { config.frameLength = 0.125; }
    // An inactive object with a renderer; its animator is added and set, then it is shown.
    engine::Ref<engine::Object> Board(const std::string& name) {
        auto material = std::make_unique<engine::Material>(engine::Ref<engine::Shader>());
        engine::Ref<engine::Material> shared = engine::Resources::Register("Test/" + name, std::move(material));
        engine::Ref<engine::Object> object = engine::Object::Create(name);
        // Hidden before a component is added: activation has to come after the caller has set the
        // animator's fields, or it would start with its defaults.
        object->SetActive(false);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({shared});
        return object;
    }
    static engine::Vector2 Offset(const engine::Ref<engine::Object>& object) {
        return object->GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset();
    }
};

// Four panels make a step of 0.25 in y. The later samples are earlier ones moved on by whole
// 22-frame cycles: the scroll that ends at frame 21 ends again at 43, 65 and 87, one panel further
// each time.
TEST_F(UVAnimatorTest, PanelsWaitThenScrollOneAtATimeAndWrap) {
    engine::Ref<engine::Object> board = Board("Ads");
    auto animator = board->AddComponent<ScrollUVAnimator>();
    animator->verticalCount = 4;
    animator->waitTime = 2;
    animator->scrollTime = 0.5f;
    board->SetActive(true);
    struct Sample {
        int frame;
        float y;
    };
    // Waiting 2 s, then 0.5 s from panel 1 (0.75) to 0.5; resting; panel 2, panel 3, and panel 0
    // (1 to 0.75): 22 frames a cycle.
    const Sample samples[] = {{10, 0.0f}, {17, 0.75f}, {19, 0.625f}, {21, 0.5f}, {30, 0.5f}, {43, 0.25f},
                              {65, 0.0f}, {83, 1.0f},  {87, 0.75f}};
    // The count carries over from sample to sample, so the table must stay in ascending frame
    // order; an earlier frame placed later would be checked at the wrong moment.
    int frame = 0;
    for (const Sample& s : samples) {
        while (frame < s.frame) {
            engine::Engine::Frame();
            ++frame;
        }
        EXPECT_FLOAT_EQ(Offset(board).y, s.y) << "frame " << s.frame;
    }
    // Frame 87 ends the fourth scroll, so the index has run through 1, 2 and 3 and wrapped to 0.
    EXPECT_EQ(animator->currIndex, 0);
}

TEST_F(UVAnimatorTest, TheSheetShowsTheFrameOfTheClockOnlyWhileSeen) {
    engine::Ref<engine::Object> board = Board("Sheet");
    auto animator = board->AddComponent<TileUVAnimator>();
    animator->tile_x = 4;
    animator->tile_y = 2;
    animator->fps = 8;
    // One tile of a 4 x 2 sheet covers 1/4 by 1/2 of the texture. The scale is set while the board
    // is still inactive.
    board->GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetMainTextureScale(engine::Vector2(0.25f, 0.5f));
    board->SetActive(true);
    // 0.625 s at 8 fps is tile 5. With 4 columns, 5 % 4 = 1 gives x = 1 * 0.25, and 5 / 4 = 1
    // gives y = 1 - 1 * 0.5. The 100 caps the wait.
    engine::Engine::RunUntil([] { return engine::Time::TimeSinceSceneLoad() >= 0.625f; }, 100);
    // Frame 5: column 1, row 1.
    EXPECT_EQ(animator->currIndex, 5);
    EXPECT_FLOAT_EQ(Offset(board).x, 0.25f);
    EXPECT_FLOAT_EQ(Offset(board).y, 0.5f);
    // Two frames are 0.25 s, or two tiles at 8 fps, so an animator that kept running while hidden
    // would have left index 5.
    board->GetComponent<engine::MeshRenderer>()->SetVisibleOverride(false);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(animator->currIndex, 5);

    // A single column steps down the sheet.
    engine::Ref<engine::Object> column = Board("Column");
    auto strip = column->AddComponent<TileUVAnimator>();
    strip->tile_x = 1;
    strip->tile_y = 4;
    strip->fps = 10;
    column->SetActive(true);
    engine::Engine::Frame();
    // The expected value is derived from the index the animator chose, so the check holds whatever
    // the scene clock reads by now: index 3 of 4, for example, gives 0.25.
    EXPECT_NEAR(Offset(column).y, 1 - static_cast<float>(strip->currIndex) / 4, 1e-5f);
}

TEST_F(UVAnimatorTest, TheScrollerRunsOnRealTimeAndWraps) {
    engine::Ref<engine::Object> board = Board("Ribbon");
    auto animator = board->AddComponent<UVanimator>();
    animator->speed = 0.5f;
    board->SetActive(true);
    struct Case {
        float timeScale;
        float afterOneSecond;
    };
    float expected = 0;
    // The offset accumulates over the cases. At scale 2 a second still adds 0.5, where scaled time
    // would add 1; at scale 0 the ribbon stands still at 1.0.
    for (Case c : {Case{1, 0.5f}, Case{2, 1.0f}, Case{0, 1.0f}}) {
        engine::Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < 8; ++i) engine::Engine::Frame();
        expected = c.afterOneSecond;
        EXPECT_NEAR(Offset(board).x, expected, 1e-3f) << "at time scale " << c.timeScale;
    }
    // With the scale back at 1 the next frame adds 0.5 * 0.125 = 0.0625, which takes the offset
    // from 1.0 to 1.0625 and triggers the wrap. Exactly 1.0 did not wrap.
    engine::Time::SetTimeScale(1);
    engine::Engine::Frame();
    // Past 1: back to 0.
    EXPECT_LE(animator->offset.x, 1.0f);
    EXPECT_FLOAT_EQ(animator->offset.x, 0.0f);
    // Only the axis changes: y starts from 0 and gains one frame's step of 0.0625.
    animator->dir = UVanimator::UV_dir::Vertical;
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(animator->offset.y, 0.0625f);
}

TEST_F(UVAnimatorTest, TheUIScrollReturnsToItsStartWhenDisabled) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI("Banner");
    object->SetActive(false);
    auto image = object->AddComponent<engine::Image>();
    auto material = std::make_unique<engine::Material>(engine::Ref<engine::Shader>());
    image->SetMaterial(engine::Resources::Register("Test/Banner", std::move(material)));
    auto scroll = object->AddComponent<ScrollingUV>();
    scroll->offset = engine::Vector2(0.25f, 0);
    scroll->uvAnimationRate = engine::Vector2(1, 0.5f);
    object->SetActive(true);
    engine::Ref<engine::Material> shown = image->material();
    // Checked before a frame has run: enabling the component already writes its start offset to
    // the material.
    EXPECT_FLOAT_EQ(shown->GetFloat("_TexScrollX"), 0.25f);
    EXPECT_FLOAT_EQ(shown->GetVector("_Tiling").w, 1);
    // 16 frames are 2 s: x goes from 0.25 by 1 per second to 2.25, y from 0 by 0.5 per second to
    // 1.0. The values are not wrapped at 1.
    engine::Engine::RunFrames(16);
    EXPECT_NEAR(shown->GetFloat("_TexScrollX"), 2.25f, 1e-3f);
    EXPECT_NEAR(shown->GetFloat("_TexScrollY"), 1.0f, 1e-3f);
    // Disabling writes the start offset back at once; no frame runs before the checks.
    scroll->SetEnabled(false);
    EXPECT_FLOAT_EQ(shown->GetFloat("_TexScrollX"), 0.25f);
    EXPECT_FLOAT_EQ(shown->GetFloat("_TexScrollY"), 0);
}

TEST_F(UVAnimatorTest, ZeroCountsLeaveTheAnimatorIdleAndSaySo) {
    struct Case {
        const char* name;
        std::function<void(const engine::Ref<engine::Object>&)> add;
        const char* error;
    };
    // Each case leaves one factor at zero and names a part of the message expected for it. The
    // lambdas are generic, so AddComponent on the dependent type needs the template keyword.
    const Case cases[] = {
        {"no panels", [](const auto& o) { o->template AddComponent<ScrollUVAnimator>()->verticalCount = 0; }, "0 panels, left idle"},
        {"no columns", [](const auto& o) { o->template AddComponent<TileUVAnimator>()->tile_x = 0; }, "tiles 0 x 1"},
        {"no rows", [](const auto& o) {
             auto a = o->template AddComponent<TileUVAnimator>();
             a->tile_y = 0;
             a->fps = 5;
         }, "tiles 1 x 0 at 5 fps"},
        {"no frames per second", [](const auto& o) { o->template AddComponent<TileUVAnimator>()->tile_x = 4; }, "at 0 fps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> board = Board(c.name);
        c.add(board);
        board->SetActive(true);
        // 30 frames are 3.75 s, long enough for a working animator to have moved the offset away
        // from 0.
        engine::Engine::RunFrames(30);
        EXPECT_TRUE(LogContains(c.error));
        EXPECT_FLOAT_EQ(Offset(board).x, 0);
        EXPECT_FLOAT_EQ(Offset(board).y, 0);
        engine::Object::DestroyImmediate(board);
    }
    // These objects are active from creation and lack the component their animator draws through;
    // the missing renderer or graphic must end in a log line, not a crash.
    engine::Ref<engine::Object> bare = engine::Object::Create("Bare");
    bare->AddComponent<UVanimator>();
    engine::Object::CreateUI("NoGraphic")->AddComponent<ScrollingUV>();
    engine::Engine::Frame();
    EXPECT_TRUE(LogContains("UVanimator Bare : no mesh renderer, left idle"));
    EXPECT_TRUE(LogContains("Not setting MaskableGraphic Object"));
}

} // namespace
