/*
 * Draws small scenes with SceneRenderer into an offscreen framebuffer and compares single pixels
 * with the colours expected there. The fixture opens a GL window, starts the engine and owns the
 * meshes and materials the scene refers to. A test builds cameras and quads, calls Draw, which
 * renders and copies the pixels to the CPU, and then samples that copy with At, so a change to the
 * scene shows only after another Draw. Draw call, triangle, upload and buffer counts come from the
 * renderer's stats.
 */
#include "engine/window/SceneRenderer.h"

#include "engine/core/Backends.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/window/TextureCache.h"
#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>

namespace engine::window {
namespace {

// The engine's screen and the framebuffer both get this size, so a point from WorldToScreenPoint
// can be used directly as a pixel position.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The same colour class: every channel within a tolerance.
bool Near(Rgb got, Rgb want) {
    // Wide enough for rounding, such as 127 against 128 for a half tone, and far narrower than the
    // gap between the colours the tests tell apart.
    constexpr int kTolerance = 12;
    return std::abs(got.r - want.r) <= kTolerance && std::abs(got.g - want.g) <= kTolerance &&
           std::abs(got.b - want.b) <= kTolerance;
}

class SceneRendererTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or failure in the base SetUp returns only from that function, so it has to be
        // tested here before anything uses the missing window.
        if (IsSkipped() || HasFatalFailure()) return;
        Scenes::ClearBuildList();
        Scenes::Register("Main", [] {});
        EngineConfig config;
        config.screenWidth = config.displayWidth = kWidth;
        config.screenHeight = config.displayHeight = kHeight;
        Engine::Start(config);
        // Full ambient light lets a lit surface show its material's own colour with no Light in
        // the scene. Tests about shading lower it first.
        RenderSettings::SetAmbientLight(Color::white);
        ASSERT_TRUE(screen_->Resize(kWidth, kHeight));
        textures_ = std::make_unique<TextureCache>();
        scene_ = std::make_unique<SceneRenderer>(*textures_);
    }
    void TearDown() override {
        // The renderer goes before the texture cache it holds a reference to, and all three go
        // before the base class closes the window whose GL context they were used with.
        scene_.reset();
        textures_.reset();
        screen_.reset();
        if (!IsSkipped()) Engine::Shutdown();
        GlFixture::TearDown();
    }

    // A camera at `from` looking at `to` (north up when looking down).
    static Ref<Camera> MakeCamera(Vector3 from, Vector3 to, Color background = Color::black) {
        Ref<Object> object = Object::Create("Camera");
        Ref<Camera> camera = object->AddComponent<Camera>();
        object->transform()->SetPosition(from);
        // Looking straight down, the usual up vector (0, 1, 0) is parallel to the view and gives
        // no orientation, so z is taken as up when the horizontal distance is under 0.001.
        object->transform()->LookAt(to, std::fabs(from.x - to.x) + std::fabs(from.z - to.z) < 1e-3f ? Vector3(0, 0, 1)
                                                                                                      : Vector3(0, 1, 0));
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }
    Ref<Material> MakeMaterial(const std::string& shader, Color color) {
        // The fixture owns the material and the caller gets a Ref to it, so it lives until the
        // fixture is destroyed, after TearDown.
        materials_.push_back(std::make_unique<Material>(Shader::Load(shader)));
        materials_.back()->SetColor("_MainCol", color);
        return Ref<Material>(materials_.back().get());
    }
    Ref<Mesh> AddMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
        // Owned like the materials: emptying meshes_ destroys the meshes while renderers may still
        // refer to them, which one test does on purpose.
        meshes_.push_back(std::make_unique<Mesh>("Quad"));
        meshes_.back()->SetData(std::move(vertices), std::move(triangles));
        return Ref<Mesh>(meshes_.back().get());
    }
    // A flat square of side `size` centred on the origin of its object, in the xz plane.
    Ref<Mesh> Square(float size) {
        const float h = size / 2;
        // Two triangles that share the diagonal from (-h, -h) to (h, h), both in the same winding
        // order.
        return AddMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}, {0, 1, 2, 0, 2, 3});
    }
    Ref<MeshRenderer> Place(const Ref<Mesh>& mesh, Vector3 at, const Ref<Material>& material) {
        Ref<Object> object = Object::Create("Quad");
        object->transform()->SetPosition(at);
        Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->sharedMesh = mesh;
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    void Draw() {
        scene_->Render(*screen_, nullptr);
        // The At overloads read this copy, so they show the scene as it was at the latest Draw.
        pixels_ = screen_->ReadPixels();
    }
    Rgb At(int x, int y) const {
        // A position outside the frame is clamped and reads the nearest edge pixel, so a sample
        // point must be in view for its check to mean anything.
        const uint32_t p = PixelAt(pixels_, kWidth, std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
    }
    // The colour where the camera shows a world point.
    Rgb At(const Camera& camera, Vector3 world) const {
        // Projects with the camera's present state. If the camera was moved after the last Draw,
        // the point would no longer match the stored pixels.
        const Vector3 s = camera.WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static GLenum GlError() { return glGetError(); }

    // Created with the fixture, before the window is open; it gets its size in SetUp, once there
    // is a context.
    std::unique_ptr<Framebuffer> screen_ = std::make_unique<Framebuffer>();
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<uint8_t> pixels_;
};

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

TEST_F(SceneRendererTest, ACameraShowsAColouredQuadWhereItProjectsIt) {
    // From above, the red square covers x from -2 to 2 and the green one 2.5 to 3.5, so x = 2.4
    // falls in the gap and shows the background. The square at y = 20 is behind the camera and the
    // one at x = 80 is far to the side.
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    Place(Square(4), {0, 0, 0}, MakeMaterial("Standard", Color::red));
    Place(Square(1), {3, 0, 0}, MakeMaterial("Standard", Color::green));
    Place(Square(1), {0, 20, 0}, MakeMaterial("Standard", Color::green));
    Place(Square(1), {80, 0, 0}, MakeMaterial("Standard", Color::green));
    Draw();
    EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), kRed);
    EXPECT_PRED2(Near, At(*camera, {1.5f, 0, 1.5f}), kRed);
    EXPECT_PRED2(Near, At(*camera, {3, 0, 0}), kGreen);
    EXPECT_PRED2(Near, At(*camera, {0, 0, 3}), kBlue);
    EXPECT_PRED2(Near, At(*camera, {2.4f, 0, 0}), kBlue);
    EXPECT_EQ(scene_->stats().drawCalls, 2) << "none for what is behind or beside the view";
    // Two visible squares of two triangles each.
    EXPECT_EQ(scene_->stats().triangles, 4);

    camera->orthographic = true;
    // The size is half the view's height: 6 units over 120 pixels is 20 pixels a unit, so the view
    // reaches 4 units to each side and x = 3 lands on pixel 140.
    camera->orthographicSize = 3;
    Draw();
    EXPECT_PRED2(Near, At(*camera, {-1.5f, 0, -1.5f}), kRed);
    EXPECT_PRED2(Near, At(*camera, {3, 0, 0}), kGreen);
    EXPECT_PRED2(Near, At(*camera, {-2.5f, 0, 0}), kBlue);
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, EachClearFlagClearsWhatItSays) {
    // The material lives on the test's stack, unlike those from MakeMaterial, and must outlast the
    // Draw calls below.
    Material sky(Shader::Load("Vark Shader/Skybox/Blend"));
    sky.SetColor("_Tint", Color(0, 1, 0, 1));
    RenderSettings::SetSkybox(Ref<Material>(&sky));
    const struct {
        CameraClearFlags flags;
        Rgb want;
    } cases[] = {
        {CameraClearFlags::Skybox, kGreen},
        {CameraClearFlags::SolidColor, kBlue},
        {CameraClearFlags::Depth, kRed},
        {CameraClearFlags::Nothing, kRed},
    };
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.flags));
        camera->clearFlags = c.flags;
        // The screen is painted red before each case, so red at the centre means the flag left the
        // colour alone. It has to be bound again because the clear goes to whichever framebuffer
        // is bound.
        screen_->Bind();
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Draw();
        EXPECT_PRED2(Near, At(kWidth / 2, kHeight / 2), c.want);
    }
}

TEST_F(SceneRendererTest, CamerasDrawByDepthIntoTheirRectsAndOnlyTheirLayers) {
    Ref<Camera> back = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::red);
    Ref<Camera> front = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    // The right half of the screen, from pixel 80 on. The samples at x = 40 and x = 120 are the
    // middles of the two halves.
    front->rect = Rect(0.5f, 0, 0.5f, 1);
    front->depth = 1;
    Draw();
    EXPECT_PRED2(Near, At(kWidth / 4, kHeight / 2), kRed);
    EXPECT_PRED2(Near, At(3 * kWidth / 4, kHeight / 2), kBlue);

    // With the higher depth the full-screen camera now draws after the other one and covers its
    // half.
    back->depth = 2;
    Draw();
    EXPECT_PRED2(Near, At(3 * kWidth / 4, kHeight / 2), kRed) << "the deeper camera draws last";

    // Its half begins at the centre pixel sampled below, so left active it would draw over what
    // the mask checks look at.
    front->Owner()->SetActive(false);
    back->depth = 0;
    Ref<MeshRenderer> quad = Place(Square(4), {0, 0, 0}, MakeMaterial("Standard", Color::white));
    quad->Owner()->layer = 8;
    // Layer n is bit n of the mask, so layer 8 is 1 << 8 = 256. This mask has every bit but that
    // one, the next has that one alone.
    back->cullingMask = ~(1u << 8);
    Draw();
    EXPECT_PRED2(Near, At(*back, {0, 0, 0}), kRed);
    back->cullingMask = 1u << 8;
    Draw();
    EXPECT_PRED2(Near, At(*back, {0, 0, 0}), kWhite);
    EXPECT_EQ(scene_->stats().drawCalls, 1);
}

// Camera::Render reaches the installed backend, which draws at once.
class OnceBackend : public RenderBackend {
public:
    OnceBackend(SceneRenderer& scene, Framebuffer& screen) : scene_(scene), screen_(screen) {}
    // Frames are drawn by the test's own Draw, so only single-camera requests do anything here.
    void RenderFrame() override {}
    void RenderCamera(Camera& camera) override { scene_.RenderOnce(camera, screen_, nullptr); }

private:
    SceneRenderer& scene_;
    Framebuffer& screen_;
};

TEST_F(SceneRendererTest, ARenderTextureACameraDrewIsShownByASecondMaterial) {
    Ref<RenderTexture> name = Resources::Register("RT/Name", std::make_unique<RenderTexture>(64, 32, 24));
    Ref<Camera> painter = MakeCamera({100, 10, 0}, {100, 0, 0}, Color::yellow);
    painter->targetTexture = name;
    // A disabled camera is left out of the frame, so the texture's content can only come from the
    // explicit Render call below.
    painter->SetEnabled(false);
    // No layer passes, so the camera leaves just its background colour in the texture.
    painter->cullingMask = 0;
    Ref<Camera> main = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    Ref<Material> shows = MakeMaterial("Standard", Color::white);
    shows->SetTexture("_MainTex", name);
    Place(Square(4), {0, 0, 0}, shows);

    OnceBackend backend(*scene_, *screen_);
    Backends::SetRender(&backend);
    painter->Render();
    // The backend is a local variable and must be uninstalled before it goes out of scope.
    Backends::SetRender(nullptr);
    Draw();
    // Color::yellow is not full red plus full green: it reads back as (255, 235, 4).
    EXPECT_PRED2(Near, At(*main, {0, 0, 0}), (Rgb{255, 235, 4}));
    EXPECT_PRED2(Near, At(*main, {0, 0, 3}), kBlue);
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, ATextureFirstShownMidPassLeavesTheRestOfThePassInItsTarget) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    Ref<RenderTexture> fresh = Resources::Register("RT/Fresh", std::make_unique<RenderTexture>(16, 16, 24));
    Ref<Material> shows = MakeMaterial("Standard", Color::white);
    // No camera has drawn into this texture, so its GL side is first needed while the pass that
    // shows it is under way. Making a framebuffer there changes the binding, and unless the pass's
    // target is bound again the remaining quads land elsewhere.
    shows->SetTexture("_MainTex", fresh);
    Place(Square(1), {-2, 0, 0}, shows);
    Ref<Material> prints = MakeMaterial("Vark Shader/Player/Uniform", Color::white);
    // The same situation reached through the second texture slot of another shader.
    prints->SetTexture("_SubTex2", Resources::Register("RT/FreshName", std::make_unique<RenderTexture>(16, 16, 24)));
    Place(Square(1), {0, 0, 0}, prints);
    // This square is the one that would be missing from the screen if the binding were lost.
    Place(Square(1), {2, 0, 0}, MakeMaterial("Standard", Color::red));
    Draw();
    EXPECT_PRED2(Near, At(*camera, {2, 0, 0}), kRed) << "drawn after the new targets were made";
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, RenderTexturesOfNoSizeOrPastTheLimitAreSkippedAndShowWhite) {
    Ref<Camera> main = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    const struct {
        const char* name;
        int width, height;
    } cases[] = {{"RT/None", 0, 0}, {"RT/Huge", 1 << 20, 4}};
    // Each case puts its square in a place of its own, at x = -2 and then x = 0, so the second
    // check cannot pass on the first one's white.
    float x = -2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<RenderTexture> target = Resources::Register(c.name, std::make_unique<RenderTexture>(c.width, c.height, 24));
        Ref<Camera> painter = MakeCamera({100, 10, 0}, {100, 0, 0}, Color::yellow);
        painter->targetTexture = target;
        painter->cullingMask = 0;
        // The painter is also active during Draw below, so its unusable target is met by both ways
        // of rendering.
        scene_->RenderOnce(*painter, *screen_, nullptr);
        Ref<Material> shows = MakeMaterial("Standard", Color::white);
        shows->SetTexture("_MainTex", target);
        Place(Square(1), {x, 0, 0}, shows);
        Draw();
        // White is the material's colour with a plain white texture. Yellow would mean the painter
        // had drawn and blue that the square was missing.
        EXPECT_PRED2(Near, At(*main, {x, 0, 0}), kWhite);
        EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
        painter->Owner()->SetActive(false);
        x += 2;
    }
}

TEST_F(SceneRendererTest, EachShaderKindBlendsItsOwnWay) {
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    // The grey background is 128. Standard ignores alpha and replaces it. Shadow at alpha 0.5
    // keeps half, 64. Additive adds 0.25 of 255 to the red, about 191. FakeShadow multiplies:
    // white changes nothing, a red of 0.5 halves that channel to 64, and black with alpha 0 has no
    // effect.
    const struct {
        const char* shader;
        Color color;
        Rgb want;
    } cases[] = {
        {"Standard", Color(1, 0, 0, 0.3f), kRed},
        {"Vark Shader/Player/Shadow", Color(0, 0, 0, 0.5f), {64, 64, 64}},
        {"Vark Shader/Effect/Additive", Color(0.25f, 0, 0, 1), {191, 128, 128}},
        {"Vark Shader/Stadium/FakeShadow", Color::white, {128, 128, 128}},
        {"Vark Shader/Stadium/FakeShadow", Color(0.5f, 1, 1, 1), {64, 128, 128}},
        {"Vark Shader/Stadium/FakeShadow", Color(0, 0, 0, 0), {128, 128, 128}},
    };
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, grey);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        Ref<MeshRenderer> quad = Place(Square(4), {0, 0, 0}, MakeMaterial(c.shader, c.color));
        Draw();
        EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), c.want);
        // Removed at once, so the next shader blends with the bare background and not with this
        // quad.
        Object::DestroyImmediate(quad->Owner());
    }
}

TEST_F(SceneRendererTest, AUniformPrintsItsNameTextureOnItsBackOnly) {
    Ref<RenderTexture> name = Resources::Register("RT/BackName", std::make_unique<RenderTexture>(64, 16, 24));
    Ref<Camera> painter = MakeCamera({100, 10, 0}, {100, 0, 0}, Color::red);
    painter->targetTexture = name;
    painter->cullingMask = 0;
    // Fills the texture with red before the uniform shows it, so red on the box can only be the
    // name texture.
    scene_->RenderOnce(*painter, *screen_, nullptr);
    painter->Owner()->SetActive(false);

    // A box standing up, facing +z: 2 wide, 4 high, 1 deep.
    Ref<Mesh> box = AddMesh({{-1, 0, -0.5f}, {-1, 0, 0.5f}, {-1, 4, -0.5f}, {-1, 4, 0.5f}, {1, 0, -0.5f}, {1, 0, 0.5f},
                             {1, 4, -0.5f}, {1, 4, 0.5f}},
                            {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5,
                             7, 1, 7, 3});
    // The box was given vertices and triangles but no texture coordinates, so the place of the
    // name has to follow from the box itself.
    Ref<Material> uniform = MakeMaterial("Vark Shader/Player/Uniform", Color::white);
    uniform->SetTexture("_SubTex2", name);
    Place(box, {0, 0, 0}, uniform);
    Ref<Camera> behind = MakeCamera({0, 2, -10}, {0, 2, 0}, Color::blue);
    Draw();
    EXPECT_PRED2(Near, At(*behind, {0, 3.3f, -0.5f}), kRed) << "the name across the top of the back";
    EXPECT_PRED2(Near, At(*behind, {0, 1.5f, -0.5f}), kWhite);
    // The same height is sampled on the opposite face, so the only difference is which side of the
    // box is seen.
    behind->transform()->SetPosition(Vector3(0, 2, 10));
    behind->transform()->LookAt(Vector3(0, 2, 0));
    Draw();
    EXPECT_PRED2(Near, At(*behind, {0, 3.3f, 0.5f}), kWhite) << "nothing on the front";
}

TEST_F(SceneRendererTest, AFiguresShadowIsPressedOntoTheGroundAlongTheSun) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    Place(Square(8), {0, 0, 0}, MakeMaterial("Standard", Color::white));
    // A body 2 high standing at the origin.
    Ref<Mesh> body = AddMesh({{-0.25f, 0, -0.25f}, {-0.25f, 0, 0.25f}, {-0.25f, 2, -0.25f}, {-0.25f, 2, 0.25f},
                              {0.25f, 0, -0.25f}, {0.25f, 0, 0.25f}, {0.25f, 2, -0.25f}, {0.25f, 2, 0.25f}},
                             {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4,
                              1, 5, 7, 1, 7, 3});
    Place(body, {0, 0, 0}, MakeMaterial("Vark Shader/Player/Shadow", Color(0, 0, 0, 0.5f)));
    Ref<Object> sun = Object::Create("Sun");
    sun->AddComponent<Light>();
    // For this direction a point at height h lands h further along +x. The body's top, at height
    // 2, goes to x = 1.75 to 2.25, so the shadow covers x from -0.25 to 2.25 and z from -0.25 to
    // 0.25.
    sun->transform()->LookAt(Vector3(1, -1, 0));
    Draw();
    // The two faces at x = -0.25 and x = 0.25 are pressed to -0.25 to 1.75 and 0.25 to 2.25, so
    // both cover x = 1.5. White darkened once is 128; darkened for each face it would be 64.
    EXPECT_PRED2(Near, At(*camera, {1.5f, 0, 0}), (Rgb{128, 128, 128})) << "away from the sun";
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 0}), kWhite);
    EXPECT_PRED2(Near, At(*camera, {1.5f, 0, 1}), kWhite);
}

TEST_F(SceneRendererTest, AmbientDirectionalAndPointLightsShadeLitSurfaces) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0});
    Place(Square(4), {0, 0, 0}, MakeMaterial("Standard", Color::white));
    Place(Square(1), {3, 0, 0}, MakeMaterial("Vark Shader/Stadium/Emission", Color::white));
    Draw();
    // 0.2 of 255 is 51.
    EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), (Rgb{51, 51, 51})) << "ambient alone";
    EXPECT_PRED2(Near, At(*camera, {3, 0, 0}), kWhite) << "unlit";

    Ref<Object> sun = Object::Create("Sun");
    Ref<Light> light = sun->AddComponent<Light>();
    light->color = Color(1, 0.5f, 0, 1);
    // The light points straight down, so an up vector other than y has to be given, as in
    // MakeCamera.
    sun->transform()->LookAt(Vector3(0, -1, 0), Vector3(0, 0, 1));
    Draw();
    // Ambient and sun add up and stop at full: red 0.2 + 1 is cut to 255, green 0.2 + 0.5 is 179,
    // and blue gets no sun and stays 51.
    EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), (Rgb{255, 179, 51})) << "sun straight above";
    sun->transform()->LookAt(Vector3(1, 0, 0));
    Draw();
    // Light at a right angle to the surface normal adds nothing, which leaves the ambient part.
    EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), (Rgb{51, 51, 51})) << "sun along the surface";

    light->type = LightType::Point;
    light->color = Color::white;
    sun->transform()->SetPosition(Vector3(-1.5f, 0.5f, 0));
    Draw();
    // The light hangs 0.5 above the first point and about 3.4 from the second. The checks ask for
    // a clear falloff, with the far point still above the ambient 51, and fix no exact curve.
    const Rgb close = At(*camera, {-1.5f, 0, 0}), far = At(*camera, {1.5f, 0, 1.5f});
    EXPECT_GT(close.r, 200);
    EXPECT_LT(far.r, close.r - 60);
    EXPECT_GT(far.r, 51);
}

// The same surface through two cameras of one frame, under two suns: each camera's view, every sun.
TEST_F(SceneRendererTest, EachCameraOfAFrameDrawsWithItsOwnViewAndAllTheLights) {
    // Without ambient light, the colour on the white squares comes from the suns alone.
    RenderSettings::SetAmbientLight(Color::black);
    Ref<Camera> left = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    left->rect = Rect(0, 0, 0.5f, 1);
    // The cameras and their squares are 100 units apart, so neither camera has the other's square
    // in view.
    Ref<Camera> right = MakeCamera({100, 10, 0}, {100, 0, 0}, Color::blue);
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->depth = 1;
    const Ref<Material> white = MakeMaterial("Standard", Color::white);
    Place(Square(4), {0, 0, 0}, white);
    Place(Square(4), {100, 0, 0}, white);
    // Red and green light add up to yellow on white. Were one sun dropped, the squares would be
    // plain red or plain green.
    for (const Color& colour : {Color::red, Color::green}) {
        Ref<Object> sun = Object::Create("Sun");
        Ref<Light> light = sun->AddComponent<Light>();
        light->color = colour;
        sun->transform()->LookAt(Vector3(0, -1, 0), Vector3(0, 0, 1));
    }
    Draw();
    const Rgb yellow{255, 255, 0};
    EXPECT_PRED2(Near, At(kWidth / 4, kHeight / 2), yellow) << "the left camera's square";
    EXPECT_PRED2(Near, At(3 * kWidth / 4, kHeight / 2), yellow) << "the right camera's square";
    EXPECT_PRED2(Near, At(2, 2), kBlue);
    EXPECT_PRED2(Near, At(kWidth - 3, 2), kBlue);
}

TEST_F(SceneRendererTest, AMeshIsUploadedOncePerVersionAndItsBuffersGoWithIt) {
    MakeCamera({0, 10, 0}, {0, 0, 0});
    Ref<Mesh> mesh = Square(4);
    Place(mesh, {0, 0, 0}, MakeMaterial("Standard", Color::white));
    Place(mesh, {3, 0, 0}, MakeMaterial("Standard", Color::white));
    Draw();
    Draw();
    // Two renderers share the mesh and two frames were drawn, yet it was uploaded once. This count
    // runs on over frames, while draw calls and triangles are those of the latest one.
    EXPECT_EQ(scene_->stats().uploads, 1u);
    EXPECT_EQ(scene_->stats().buffers, 1);
    // New data makes a new version, which is uploaded once more. The mesh now has one triangle,
    // and two renderers draw it, giving 2.
    mesh->SetData({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    Draw();
    EXPECT_EQ(scene_->stats().uploads, 2u);
    EXPECT_EQ(scene_->stats().triangles, 2);

    // Destroys the mesh while both renderers still refer to it. Draw has to pass over them, and
    // Collect then releases the buffers of the mesh that is gone.
    meshes_.clear();
    Draw();
    scene_->Collect();
    EXPECT_EQ(scene_->stats().buffers, 0);
    EXPECT_EQ(scene_->stats().drawCalls, 0);
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, EmptyBrokenOrFlatMeshesDrawNothing) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    const float nan = std::nanf("");
    Ref<Mesh> refused = AddMesh({}, {});
    // The NaN makes SetData refuse the data, so the mesh stays as empty as it was created.
    refused->SetData({{nan, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    const struct {
        // These have no mesh, no triangles or no area, whether from the vertices or from the
        // scale. The blue background must show through and GL must report no error.
        const char* name;
        Ref<Mesh> mesh;
        Vector3 scale;
    } cases[] = {
        {"empty", AddMesh({}, {}), {1, 1, 1}},
        {"refused non-finite vertices", refused, {1, 1, 1}},
        {"one point", AddMesh({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 1, 2}), {1, 1, 1}},
        {"no mesh", Ref<Mesh>(), {1, 1, 1}},
        {"scaled to nothing", Square(4), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<MeshRenderer> quad = Place(c.mesh, {0, 0, 0}, MakeMaterial("Standard", Color::red));
        quad->transform()->SetLocalScale(c.scale);
        Draw();
        EXPECT_PRED2(Near, At(*camera, {0, 0, 0}), kBlue);
        EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
        Object::DestroyImmediate(quad->Owner());
    }
}

TEST_F(SceneRendererTest, ASkinnedPartFollowsItsBoneFromThePoseItWasBoundIn) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    Ref<Object> figure = Object::Create("Figure");
    figure->transform()->SetPosition(Vector3(-2, 0, 0));
    Ref<Object> hand = Object::Create("Hand");
    hand->SetParent(figure, false);
    hand->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // The part's vertices are in the figure's space, around the hand's rest position.
    Ref<Object> part = Object::Create("HandPart");
    part->SetParent(figure, false);
    Ref<SkinnedMeshRenderer> skin = part->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = AddMesh({{0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {1.5f, 0, -0.5f}}, {0, 1, 2, 0, 2, 3});
    skin->SetSharedMaterial(MakeMaterial("Vark Shader/Player/Skin", Color::red));
    // The mesh has no bind pose of its own, so the pose the bone has at the next Draw becomes the
    // rest pose, with the hand at x = 1 in the figure and -1 in the world.
    skin->SetBones({hand->transform()});
    Draw();
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 0}), kRed);

    // The hand moves by (2, 0, 2) from its rest, which carries the square's centre from (-1, 0, 0)
    // to (1, 0, 2).
    hand->transform()->SetLocalPosition(Vector3(3, 0, 2));
    Draw();
    EXPECT_PRED2(Near, At(*camera, {1, 0, 2}), kRed) << "moved with the bone";
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 0}), kBlue);

    hand->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    hand->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // A strip running from the hand to z = 2. It is first drawn with the hand already turned by 90
    // degrees, so that turn belongs to its rest pose and does not show.
    skin->sharedMesh = AddMesh({{0.9f, 0, 0}, {0.9f, 0, 2}, {1.1f, 0, 2}, {1.1f, 0, 0}}, {0, 1, 2, 0, 2, 3});
    Draw();
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 1}), kRed) << "a new mesh binds afresh";
    // Undoing the turn swings the strip by -90 degrees about the hand at x = -1: the point one
    // unit along z goes from (-1, 0, 1) to (-2, 0, 0).
    hand->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    Draw();
    EXPECT_PRED2(Near, At(*camera, {-2, 0, 0}), kRed) << "turned with the bone";
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 1}), kBlue);

    // A mesh with its own bind pose: drawn from it, whatever pose the bone is first seen in.
    Ref<Mesh> posed = AddMesh({{0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {1.5f, 0, -0.5f}}, {0, 1, 2, 0, 2, 3});
    Matrix4x4 rest;
    rest.m03 = -1;  // the hand rests at x = 1 of the part's space
    posed->SetBindposes({rest});
    // Away from the rest position before the mesh is first seen. Had the bind pose been taken from
    // this moment, the square would stay around x = -1; with its own it goes to the hand, at -2 +
    // 4 = 2.
    hand->transform()->SetLocalPosition(Vector3(4, 0, -2));
    skin->sharedMesh = posed;
    Draw();
    EXPECT_PRED2(Near, At(*camera, {2, 0, -2}), kRed) << "at the hand";

    // Two bones: each vertex follows the one it rests nearest.
    Ref<Object> elbow = Object::Create("Elbow");
    elbow->SetParent(figure, false);
    elbow->transform()->SetLocalPosition(Vector3(3, 0, 0));
    // Two separate squares, around x = 1 and x = 3. A vertex at x = 0.6 is 0.4 from the hand's
    // rest and 2.4 from the elbow's, so it follows the hand.
    Ref<Mesh> arm = AddMesh({{0.6f, 0, -0.4f}, {0.6f, 0, 0.4f}, {1.4f, 0, 0.4f}, {1.4f, 0, -0.4f},
                             {2.6f, 0, -0.4f}, {2.6f, 0, 0.4f}, {3.4f, 0, 0.4f}, {3.4f, 0, -0.4f}},
                            {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    Matrix4x4 elbowRest;
    elbowRest.m03 = -3;
    arm->SetBindposes({rest, elbowRest});
    // Back to its rest position, so the hand's square must come out unmoved while the elbow's is
    // shifted by 3 along z.
    hand->transform()->SetLocalPosition(Vector3(1, 0, 0));
    skin->SetBones({hand->transform(), elbow->transform()});
    skin->sharedMesh = arm;
    elbow->transform()->SetLocalPosition(Vector3(3, 0, 3));
    Draw();
    EXPECT_PRED2(Near, At(*camera, {-1, 0, 0}), kRed) << "the hand's half stays";
    EXPECT_PRED2(Near, At(*camera, {1, 0, 3}), kRed) << "the elbow's half moves with it";
    EXPECT_PRED2(Near, At(*camera, {1, 0, 0}), kBlue);
}

TEST_F(SceneRendererTest, ATrailKeepsThePointsItsObjectPassedForItsTime) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::black);
    camera->orthographic = true;
    // Half the height is 0.5, so a unit is 120 pixels and the view reaches about 0.67 to each
    // side, enough for the ball's path from -0.6 to 0.6.
    camera->orthographicSize = 0.5f;
    Ref<Object> ball = Object::Create("Ball");
    Ref<TrailRenderer> trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    trail->SetSharedMaterial(MakeMaterial("Standard", Color::white));
    // One point a frame (1/60 s): at the end the first five are older than the trail's time.
    for (int i = 0; i <= 10; ++i) {
        ball->transform()->SetPosition(Vector3(-0.6f + 0.12f * i, 0, 0));
        // The ball is moved first, then the frame advances the trail's time, and Draw shows the
        // result.
        Engine::Frame();
        Draw();
    }
    // x = 0.36 is the point of step 8, two frames old at the end, about 0.03 s. The sample at -0.5
    // lies between steps 0 and 1, which are at least 0.15 s old.
    EXPECT_GT(At(*camera, {0.36f, 0, 0}).r, 100) << "a recent point";
    EXPECT_PRED2(Near, At(*camera, {-0.5f, 0, 0}), kBlack) << "older than its time";
    EXPECT_PRED2(Near, At(*camera, {0.36f, 0, 0.3f}), kBlack);

    trail->Clear();
    Engine::Frame();
    Draw();
    EXPECT_PRED2(Near, At(*camera, {0.36f, 0, 0}), kBlack) << "cleared";
    // Clearing empties the trail but keeps its buffer. That goes only with Collect, after the
    // object is destroyed.
    EXPECT_EQ(scene_->stats().buffers, 1);
    Object::DestroyImmediate(ball);
    scene_->Collect();
    EXPECT_EQ(scene_->stats().buffers, 0);
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneRendererTest, ACameraThatCannotProjectIsNamedAndSkipped) {
    Ref<Camera> camera = MakeCamera({0, 10, 0}, {0, 0, 0}, Color::blue);
    // The near plane lies beyond the far one, which leaves no volume to project.
    camera->nearClipPlane = 5;
    camera->farClipPlane = 1;
    screen_->Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw();
    // Red from the clear above, not the camera's blue: a skipped camera does not even clear.
    EXPECT_PRED2(Near, At(kWidth / 2, kHeight / 2), kRed);
    int lines = 0;
    // Adds one for each line that holds the text, so a single Draw must log it exactly once.
    for (const std::string& line : Log::Lines()) lines += line.find("projection cannot be drawn") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(GlError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::window
