#include "desktop/tests/DesktopFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/TextureCache.h"
#include "tables/StadiumTBL.h"
#include "testing/MatchTestPlayer.h"

#include <algorithm>
#include <cmath>

namespace desktop_test {
namespace {

using engine::Vector2;
using engine::Vector3;

struct Rgb {
    int r, g, b;
};

Rgb At(const std::vector<uint8_t>& pixels, int width, int height, int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

// Colour classes of the field under daylight, with room for the lighting.
bool Grass(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }
bool Dirt(Rgb c) { return c.r > c.g + 25 && c.g > c.b + 15 && c.r > 110; }
bool White(Rgb c) { return std::min({c.r, c.g, c.b}) > 170 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 40; }

class StadiumDraw : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
        ASSERT_FALSE(StadiumTBL::GetListData().empty());
    }
    void TearDown() override {
        if (!IsSkipped()) StadiumTBL::Inst().Destroy();
        DesktopFixture::TearDown();
    }

    // Whether a pixel of the class lies within `reach` pixels of a screen point.
    bool Near(const std::vector<uint8_t>& pixels, Vector2 at, int reach, bool (*is)(Rgb)) {
        const int w = Backend().Screen().Width(), h = Backend().Screen().Height();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (is(At(pixels, w, h, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy))) return true;
        return false;
    }
};

TEST_F(StadiumDraw, EachStadiumUnderItsDisplayCameraShowsItsGrassDirtBasesAndFoulLines) {
    RunFrames(2);
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        SCOPED_TRACE(stadium->resource);
        auto load = engine::Scenes::LoadAsync(stadium->resource, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load);
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }, 10));
        engine::Ref<engine::Object> display;
        for (const engine::Ref<engine::Object>& root : engine::Scenes::GetSceneByName(stadium->resource).RootObjects())
            if (root->Name() == "STADIUM_CAMERA") display = root->FindChild("DisplayCamera");
        ASSERT_TRUE(display);
        // The display camera alone draws the picture.
        std::vector<engine::Ref<engine::Camera>> others = engine::Camera::AllCameras();
        for (const engine::Ref<engine::Camera>& other : others) other->SetEnabled(false);
        display->SetActive(true);
        RunFrames(2);
        const engine::Camera& camera = *display->GetComponent<engine::Camera>();
        const std::vector<uint8_t> pixels = Pixels();
        const int w = Backend().Screen().Width(), h = Backend().Screen().Height();
        Screenshot(stadium->resource);
        const auto shown = [&](Vector3 world) {
            const Vector2 p = ScreenPointOf(camera, world);
            return At(pixels, w, h, static_cast<int>(p.x), static_cast<int>(p.y));
        };

        for (const Vector3 outfield : {Vector3(0, 0, 65), Vector3(-25, 0, 58), Vector3(25, 0, 58)})
            EXPECT_TRUE(Grass(shown(outfield))) << "outfield at z " << outfield.z;
        for (const Vector3 infield : {Vector3(0, 0, 30), Vector3(10, 0, 12), Vector3(-10, 0, 12)})
            EXPECT_TRUE(Dirt(shown(infield))) << "infield at x " << infield.x << ", z " << infield.z;
        // Bases and the plate are a few pixels at this distance.
        const struct {
            const char* name;
            Vector3 at;
        } bags[] = {{"first", {19.1f, 0.05f, 19.4f}},
                    {"second", {0, 0.05f, 38.5f}},
                    {"third", {-19.1f, 0.05f, 19.4f}},
                    {"home plate", {0, 0.04f, 0}}};
        for (const auto& bag : bags) EXPECT_TRUE(Near(pixels, ScreenPointOf(camera, bag.at), 2, White)) << bag.name;
        // The foul lines beyond first and third base, thinner than a pixel: most points show.
        for (const float side : {1.0f, -1.0f}) {
            int seen = 0, points = 0;
            for (float t = 24; t <= 44; t += 1, ++points)
                seen += Near(pixels, ScreenPointOf(camera, Vector3(side * t, 0.03f, t)), 1, White);
            EXPECT_GE(seen, points * 3 / 5) << (side > 0 ? "first" : "third") << " base line";
            // Between the lines, beside them, grass.
            EXPECT_TRUE(Grass(shown(Vector3(side * 30, 0, 36))));
        }

        display->SetActive(false);
        for (const engine::Ref<engine::Camera>& other : others)
            if (other) other->SetEnabled(true);
        auto unload = engine::Scenes::UnloadAsync(stadium->resource);
        RunFrames(3);
    }
}

} // namespace
} // namespace desktop_test
