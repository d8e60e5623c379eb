// 3D texts in a camera's pass: where the engine's layout puts them, in their colour, through
// their object's transform; none for what the camera does not take or cannot show.
#include "engine/window/Text3DRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/window/Fonts.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/TextureCache.h"
#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::window {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
    int r, g, b;
};

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(Vector3 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Holds(int x, int y, float slack) const {
        return x + 1 >= x0 - slack && x <= x1 + slack && y + 1 >= y0 - slack && y <= y1 + slack;
    }
};

class Text3DRendererTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Scenes::ClearBuildList();
        Scenes::Register("Main", [] {});
        Start();
        ASSERT_TRUE(screen_->Resize(kWidth, kHeight));
        textures_ = std::make_unique<TextureCache>();
        fonts_ = std::make_unique<Fonts>();
        scene_ = std::make_unique<SceneRenderer>(*textures_, fonts_.get());
    }
    void TearDown() override {
        scene_.reset();
        fonts_.reset();
        textures_.reset();
        screen_.reset();
        if (!IsSkipped()) Engine::Shutdown();
        GlFixture::TearDown();
    }
    static void Start() {
        EngineConfig config;
        config.screenWidth = config.displayWidth = kWidth;
        config.screenHeight = config.displayHeight = kHeight;
        Engine::Start(config);
    }

    // A camera on the -z side of the origin looking along +z, clearing to black.
    static Ref<Camera> MakeCamera(float distance = 10) {
        Ref<Object> object = Object::Create("Camera");
        object->transform()->SetPosition(Vector3(0, 0, -distance));
        Ref<Camera> camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        return camera;
    }
    static Ref<Text3D> MakeText(const std::string& text, int size, Color color) {
        Ref<Text3D> label = Object::Create("Sign")->AddComponent<Text3D>();
        label->text = text;
        label->fontSize = size;
        label->color = color;
        return label;
    }
    void Draw() {
        scene_->Render(*screen_, nullptr);
        pixels_ = screen_->ReadPixels();
    }
    Rgb At(int x, int y) const {
        const uint32_t p = PixelAt(pixels_, kWidth, x, y);
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
    }
    static bool Lit(Rgb c) { return std::max({c.r, c.g, c.b}) > 40; }
    // The screen box of a text's layout rect as the camera projects it.
    static Box Projected(const Camera& camera, const Text3D& text) {
        const Rect r = Text3DRenderer::LocalRect(text);
        Box box;
        for (const Vector3 corner : {Vector3(r.x, r.y, 0), Vector3(r.XMax(), r.y, 0), Vector3(r.x, r.YMax(), 0),
                                     Vector3(r.XMax(), r.YMax(), 0)})
            box.Add(camera.WorldToScreenPoint(text.transform()->TransformPoint(corner)));
        return box;
    }
    int CountLit(const std::function<bool(int, int, Rgb)>& where) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Lit(At(x, y)) && where(x, y, At(x, y))) ++n;
        return n;
    }
    void KeepScreenshotOnFailure(const std::string& name) {
        if (!::testing::Test::HasFailure()) return;
        WritePng(name + ".png", kWidth, kHeight, pixels_);
    }
    static bool LogContains(const std::string& fragment) {
        for (const std::string& line : Log::Lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Framebuffer> screen_ = std::make_unique<Framebuffer>();
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::vector<uint8_t> pixels_;
};

// A lit pixel of the text's colour: each channel the colour's times one coverage.
bool OfColour(Rgb p, Color want) {
    const int top = std::max({p.r, p.g, p.b});
    const float peak = std::max({want.r, want.g, want.b});
    const float k = static_cast<float>(top) / peak;
    return std::abs(p.r - want.r * k) <= 40 && std::abs(p.g - want.g * k) <= 40 && std::abs(p.b - want.b * k) <= 40;
}

TEST_F(Text3DRendererTest, ATextShowsItsColourInsideItsProjectedBoxAndNothingOutside) {
    const struct {
        const char* name;
        const char* text;
        int size;
        Color color;
        Vector3 scale;
        float turn;  // degrees about y
        float distance;
        int least;   // lit pixels inside at least
    } cases[] = {
        {"plain", "HOME 3", 20, Color::white, {1, 1, 1}, 0, 10, 150},
        {"Korean", "\xED\x99\x88\xEB\x9F\xB0 3", 20, Color::white, {1, 1, 1}, 0, 10, 150},
        {"two lines", "HOME\nAWAY 12", 20, Color::green, {1, 1, 1}, 0, 10, 150},
        {"the font's own size", "OUT", 0, Color::white, {1, 1, 1}, 0, 6, 60},
        {"stretched and turned", "BALL 2", 16, Color::red, {2, 1, 1}, 35, 12, 100},
        {"wider than the metric: condensed", "WWWWWWWW", 20, Color::blue, {1, 1, 1}, 0, 12, 150},
        {"past the largest size glyphs are rendered at", "H", 120, Color::white, {3, 1, 1}, 0, 20, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        Start();
        Ref<Camera> camera = MakeCamera(c.distance);
        Ref<Text3D> text = MakeText(c.text, c.size, c.color);
        text->transform()->SetLocalScale(c.scale);
        text->transform()->SetRotation(Quaternion::Euler(0, c.turn, 0));
        Draw();
        const Box box = Projected(*camera, *text);
        ASSERT_GT(box.x0, 0.0f);
        ASSERT_LT(box.x1, static_cast<float>(kWidth));
        const int inside = CountLit([&](int x, int y, Rgb) { return box.Holds(x, y, 1); });
        const int outside = CountLit([&](int x, int y, Rgb) { return !box.Holds(x, y, 1); });
        const int wrong = CountLit([&](int, int, Rgb p) { return !OfColour(p, c.color); });
        EXPECT_GE(inside, c.least);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("text3d-") + c.name);
    }
}

TEST_F(Text3DRendererTest, TwoLinesStandOneAboveTheOtherWhereTheLayoutPutsThem) {
    Ref<Camera> camera = MakeCamera();
    Ref<Text3D> text = MakeText("TOP\nLOW", 20, Color::white);
    Draw();
    // Each line is 2.4 units high: the first above the origin, the second below it.
    const float top = camera->WorldToScreenPoint(Vector3(0, 2.4f, 0)).y;
    const float middle = camera->WorldToScreenPoint(Vector3(0, 0, 0)).y;
    const float bottom = camera->WorldToScreenPoint(Vector3(0, -2.4f, 0)).y;
    EXPECT_GT(CountLit([&](int, int y, Rgb) { return y > middle + 1 && y < top; }), 60);
    EXPECT_GT(CountLit([&](int, int y, Rgb) { return y < middle - 1 && y > bottom; }), 60);
}

TEST_F(Text3DRendererTest, ATextTheCameraDoesNotTakeOrCannotShowDrawsNothing) {
    const struct {
        const char* name;
        std::function<void(Camera&, Text3D&)> spoil;
        const char* logged;
    } cases[] = {
        {"a layer off the culling mask",
         [](Camera& camera, Text3D& text) {
             text.Owner()->layer = Layers::Floor;
             camera.cullingMask = ~LayerMask::Bit(Layers::Floor);
         },
         nullptr},
        {"an inactive object", [](Camera&, Text3D& text) { text.Owner()->SetActive(false); }, nullptr},
        {"a disabled text", [](Camera&, Text3D& text) { text.SetEnabled(false); }, nullptr},
        {"behind the camera", [](Camera&, Text3D& text) { text.transform()->SetPosition(Vector3(0, 0, -20)); },
         nullptr},
        {"edge on to the camera",
         [](Camera&, Text3D& text) { text.transform()->SetRotation(Quaternion::Euler(0, 90, 0)); }, nullptr},
        {"no text", [](Camera&, Text3D& text) { text.text = std::string(); }, nullptr},
        {"transparent", [](Camera&, Text3D& text) { text.color = Color(1, 1, 1, 0); }, nullptr},
        {"a size below zero", [](Camera&, Text3D& text) { text.fontSize = -12; },
         "3D text 'Sign': font size -12 is below zero; not drawn"},
        {"a scale of zero", [](Camera&, Text3D& text) { text.transform()->SetLocalScale(Vector3(0, 0, 0)); },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        Start();
        Ref<Camera> camera = MakeCamera();
        Ref<Text3D> text = MakeText("HOME 3", 20, Color::white);
        Draw();
        ASSERT_GT(CountLit([](int, int, Rgb) { return true; }), 100) << "shown before";
        c.spoil(*camera, *text);
        Draw();
        EXPECT_EQ(CountLit([](int, int, Rgb) { return true; }), 0);
        if (c.logged) {
            EXPECT_TRUE(LogContains(c.logged));
            Draw();
            int lines = 0;
            for (const std::string& line : Log::Lines()) lines += line.find(c.logged) != std::string::npos;
            EXPECT_EQ(lines, 1) << "once";
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(Text3DRendererTest, AnOpaqueWallBeforeATextHidesIt) {
    MakeCamera();
    MakeText("HOME 3", 20, Color::white);
    Mesh wall("Wall");
    wall.SetData({{-8, -4, 0}, {-8, 4, 0}, {8, 4, 0}, {8, -4, 0}}, {0, 1, 2, 0, 2, 3});
    Material dark(Shader::Load("Unlit/Color"));
    dark.SetColor("_MainCol", Color(0, 0, 0, 1));
    Ref<Object> front = Object::Create("Wall");
    front->transform()->SetPosition(Vector3(0, 0, -2));
    Ref<MeshRenderer> renderer = front->AddComponent<MeshRenderer>();
    renderer->sharedMesh = Ref<Mesh>(&wall);
    renderer->SetSharedMaterial(Ref<Material>(&dark));
    Draw();
    EXPECT_EQ(CountLit([](int, int, Rgb) { return true; }), 0);
    front->transform()->SetPosition(Vector3(0, 0, 2));
    Draw();
    EXPECT_GT(CountLit([](int, int, Rgb) { return true; }), 100) << "behind the text, the wall hides nothing";
}

// The second camera's glyphs go into the vertex buffer after the first one's, still queued.
TEST_F(Text3DRendererTest, TwoCamerasOfAFrameEachDrawTheTextsOnTheirOwnLayers) {
    Ref<Camera> left = MakeCamera();
    left->rect = Rect(0, 0, 0.5f, 1);
    left->cullingMask = LayerMask::Bit(8);
    Ref<Camera> right = MakeCamera();
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->cullingMask = LayerMask::Bit(9);
    right->depth = 1;
    Ref<Text3D> high = MakeText("HIGH", 20, Color::white);
    high->Owner()->layer = 8;
    high->transform()->SetPosition(Vector3(0, 2, 0));
    Ref<Text3D> low = MakeText("LOW LOW", 20, Color::white);
    low->Owner()->layer = 9;
    low->transform()->SetPosition(Vector3(0, -2, 0));
    Draw();
    const Box seenLeft = Projected(*left, *high), seenRight = Projected(*right, *low);
    EXPECT_GT(CountLit([&](int x, int y, Rgb) { return x < kWidth / 2 && seenLeft.Holds(x, y, 1); }), 60);
    EXPECT_GT(CountLit([&](int x, int y, Rgb) { return x >= kWidth / 2 && seenRight.Holds(x, y, 1); }), 60);
    EXPECT_EQ(CountLit([&](int x, int y, Rgb) { return x < kWidth / 2 && !seenLeft.Holds(x, y, 1); }), 0);
    EXPECT_EQ(CountLit([&](int x, int y, Rgb) { return x >= kWidth / 2 && !seenRight.Holds(x, y, 1); }), 0);
    KeepScreenshotOnFailure("text3d-two-cameras");
}

TEST_F(Text3DRendererTest, ASteadyFrameUploadsNoGlyphAndDrawsTheSame) {
    MakeCamera();
    MakeText("Score 3 : 2 \xEC\xA0\x90\xEC\x88\x98", 20, Color::white);
    Draw();
    const uint64_t uploads = fonts_->uploads();
    const SceneRenderer::Stats first = scene_->stats();
    Engine::Frame();
    Draw();
    EXPECT_EQ(fonts_->uploads(), uploads);
    EXPECT_EQ(scene_->stats().drawCalls, first.drawCalls);
    EXPECT_EQ(scene_->stats().triangles, first.triangles);
    EXPECT_EQ(first.drawCalls, 1) << "the glyphs of one atlas page";
    EXPECT_EQ(first.triangles, 2 * 10) << "two a glyph, none for the spaces";
}

} // namespace
} // namespace engine::window
