#include "desktop/tests/DesktopFixture.h"

#include "engine/core/Backends.h"
#include "engine/core/Fs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/TextureCache.h"
#include "tables/StadiumTBL.h"
#include "testing/MatchTestPlayer.h"

#include <epoxy/gl.h>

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
        // An earlier game of the process may have read the tables already.
        if (StadiumTBL::GetListData().empty()) {
            ASSERT_TRUE(StadiumTBL::Inst().Initialize());
            ownTable_ = true;
        }
        ASSERT_FALSE(StadiumTBL::GetListData().empty());
    }
    void TearDown() override {
        if (ownTable_) StadiumTBL::Inst().Destroy();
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

    bool ownTable_ = false;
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
        // Nor the start scene's screen UI over it (the logo sits where the infield is).
        const std::vector<engine::Ref<engine::Canvas>> canvases = engine::Canvas::Enabled();
        for (const engine::Ref<engine::Canvas>& canvas : canvases)
            if (canvas && canvas->renderMode() == engine::RenderMode::Overlay) canvas->SetEnabled(false);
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

// The match scene of the test player (the other scenes stand-ins) in the window: the game the
// fixture started gives way to it, the window backend stays installed.
class WatchedMatch : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StopGame();
        engine::Scenes::ClearBuildList();
        scene_play::RegisterScenes();
        engine::EngineConfig config;
        config.screenWidth = config.displayWidth = setup_.screenWidth;
        config.screenHeight = config.displayHeight = setup_.screenHeight;
        config.persistentDataPath = dataDir_ + "/match";
        engine::Fs::CreateDirectory(config.persistentDataPath);
        engine::Engine::Start(config);
        running_ = true;
        ASSERT_TRUE(scene_play::StartApplication());
    }
    void TearDown() override {
        if (running_) {
            scene_play::StopApplication();
            engine::Engine::Shutdown();
        }
        DesktopFixture::TearDown();
    }

    // A watched match (both sides automatic) loaded in the match scene.
    void LoadMatch() {
        scene_play::HandOverBasicMatch(1, 2, false, Match::PlayModuleType::Basic_AI);
        engine::Ref<GamePlayScene> scene = scene_play::LoadMatchScene();
        ASSERT_TRUE(scene && scene_play::RunUntilLoaded(scene));
    }
    Match::GameStateType State() const { return Match::Instance::gameMgr->GetGameState(); }
    // Plays on, answering prompts, without drawing until the match reaches the state (at most a
    // minute of frames).
    bool PlayUndrawnUntil(Match::GameStateType state) {
        Backend().Uninstall();
        const bool reached = RunUntil(
            [&] {
                prompts_.Answer();
                return State() == state;
            },
            60 * 60);
        Backend().Install();
        return reached;
    }
    void Step() {
        prompts_.Answer();
        Frame();
    }

    // The camera drawing the field on the screen: the deepest perspective one.
    static engine::Ref<engine::Camera> FieldCamera() {
        engine::Ref<engine::Camera> best;
        for (const engine::Ref<engine::Camera>& camera : engine::Camera::AllCameras())
            if (!camera->targetTexture && !camera->orthographic && (!best || camera->depth >= best->depth)) best = camera;
        return best;
    }

    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        bool Empty() const { return x1 < 0; }
        bool Holds(Vector2 p, int slack) const {
            return p.x >= x0 - slack && p.x <= x1 + slack && p.y >= y0 - slack && p.y <= y1 + slack;
        }
    };
    // Where the picture changes when the renderer is left out of the frame.
    Box Footprint(engine::Renderer& renderer) {
        Backend().RenderFrame();
        const std::vector<uint8_t> with = Pixels();
        renderer.SetVisibleOverride(false);
        Backend().RenderFrame();
        const std::vector<uint8_t> without = Pixels();
        renderer.SetVisibleOverride(std::nullopt);
        const int w = Backend().Screen().Width(), h = Backend().Screen().Height();
        Box box;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(with[i + c]) - int(without[i + c])));
                if (d < 24) continue;
                box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
            }
        return box;
    }

    bool running_ = false;
    scene_play::PromptRule prompts_{false};
};

// The pitcher's right-hand part: the visible skinned part on his hand bone.
engine::Ref<engine::SkinnedMeshRenderer> HandPart(const engine::Ref<engine::Object>& pitcher) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& part : pitcher->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        if (part->IsVisible() && !part->bones().empty() && part->bones()[0] &&
            part->bones()[0]->Owner()->Name() == "Bip001 R Hand")
            return part;
    return {};
}

TEST_F(WatchedMatch, TheBallIsDrawnWhereTheCameraProjectsItAndThePitchersHandPartFollowsHisHand) {
    LoadMatch();
    // To the first delivery without drawing.
    const bool delivering = PlayUndrawnUntil(Match::GameStateType::ThrowStart);
    ASSERT_TRUE(delivering);
    int handsSeen = 0, ballsSeen = 0;
    for (int frame = 0; frame < 240 && State() != Match::GameStateType::ThrowEnd; ++frame) {
        Step();
        if (frame % 6 != 0) continue;
        engine::Ref<engine::Camera> camera = FieldCamera();
        ASSERT_TRUE(camera);
        engine::Ref<engine::Object> pitcher = engine::Object::Find("ePP_P");
        ASSERT_TRUE(pitcher);
        if (engine::Ref<engine::SkinnedMeshRenderer> hand = HandPart(pitcher)) {
            const Vector3 bone = hand->bones()[0]->position();
            const Box box = Footprint(*hand);
            if (!box.Empty() && camera->WorldToViewportPoint(bone).z > 0) {
                ++handsSeen;
                EXPECT_TRUE(box.Holds(ScreenPointOf(*camera, bone), 3))
                    << "frame " << frame << ": the hand bone at " << ScreenPointOf(*camera, bone).x << ", "
                    << ScreenPointOf(*camera, bone).y << " outside the part's pixels " << box.x0 << ".." << box.x1 << ", "
                    << box.y0 << ".." << box.y1;
            }
        }
        engine::Ref<engine::Object> ball = engine::Object::Find("BaseBall");
        engine::Ref<engine::MeshRenderer> shown = ball ? ball->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
        if (State() == Match::GameStateType::Throw && shown && shown->IsVisible()) {
            const Vector3 centre = shown->transform()->position();
            const Box box = Footprint(*shown);
            ASSERT_FALSE(box.Empty()) << "frame " << frame << ": the ball in flight is drawn";
            ++ballsSeen;
            EXPECT_TRUE(box.Holds(ScreenPointOf(*camera, centre), 2)) << "frame " << frame;
            EXPECT_LT(box.x1 - box.x0, 60) << "the ball alone changes";
        }
    }
    Screenshot("delivery");
    EXPECT_GE(handsSeen, 5) << "through the delivery";
    EXPECT_GE(ballsSeen, 2) << "in flight";
}

// The name texture a figure's builder draws (its text is the UI layer's) prints on the upper
// back of the figure's jersey: painted, it shows there and nowhere else.
TEST_F(WatchedMatch, AFiguresBackNameTextureShowsOnTheUpperBackOfItsJersey) {
    LoadMatch();
    const bool ready = PlayUndrawnUntil(Match::GameStateType::Ready2Hit);
    ASSERT_TRUE(ready);
    // The batter's back faces the camera behind him.
    engine::Ref<engine::Object> batter = engine::Object::Find("ePP_BATTER");
    ASSERT_TRUE(batter);
    engine::Ref<engine::RenderTexture> name;
    engine::Ref<engine::SkinnedMeshRenderer> jersey;
    for (const engine::Ref<engine::SkinnedMeshRenderer>& part : batter->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        const engine::Ref<engine::Material> material = part->sharedMaterial();
        if (!part->IsVisible() || !material || !material->shader() ||
            material->shader()->Name().find("Uniform") == std::string::npos)
            continue;
        if ((name = material->GetTexture<engine::RenderTexture>("_SubTex2"))) {
            jersey = part;
            break;
        }
    }
    ASSERT_TRUE(name) << "the batter's jersey holds a name texture";
    engine::window::Framebuffer* target = Backend().Textures().TargetFor(name.Get());
    ASSERT_TRUE(target);
    const Box body = Footprint(*jersey);
    ASSERT_FALSE(body.Empty()) << "the jersey is in view";

    const auto paintedWith = [&](engine::Color c) {
        target->Bind();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        Backend().RenderFrame();
        return Pixels();
    };
    const std::vector<uint8_t> red = paintedWith(engine::Color::red), none = paintedWith(engine::Color::clear);
    Box print;
    int reds = 0;
    const int w = Backend().Screen().Width(), h = Backend().Screen().Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb a = At(red, w, h, x, y), b = At(none, w, h, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24) continue;
            print.x0 = std::min(print.x0, x), print.y0 = std::min(print.y0, y);
            print.x1 = std::max(print.x1, x), print.y1 = std::max(print.y1, y);
            reds += a.r > a.g + 60 && a.r > a.b + 60;
        }
    Screenshot("jersey");
    ASSERT_FALSE(print.Empty()) << "the name shows";
    EXPECT_GT(reds, 4);
    EXPECT_TRUE(body.Holds(Vector2(print.x0, print.y0), 1) && body.Holds(Vector2(print.x1, print.y1), 1))
        << "on the jersey only";
    EXPECT_GT((print.y0 + print.y1) / 2, (body.y0 + body.y1) / 2) << "across its upper part";
}

// The name and number textures the builders drew while the match loaded hold their texts alone:
// GL's copies have the text's covered pixels on a clear ground, none of the field around them.
TEST_F(WatchedMatch, AFiguresNameAndNumberTexturesHoldTheTextsTheirBuildersDrew) {
    LoadMatch();
    engine::Ref<engine::RenderTexture> name, number;
    for (const engine::Ref<engine::SkinnedMeshRenderer>& part : engine::Object::FindAllOfType<engine::SkinnedMeshRenderer>()) {
        const engine::Ref<engine::Material> material = part->sharedMaterial();
        if (!material || !material->shader() || material->shader()->Name().find("Uniform") == std::string::npos) continue;
        if (!name) name = material->GetTexture<engine::RenderTexture>("_SubTex2");
        if (!number) number = material->GetTexture<engine::RenderTexture>("_SubTex1");
    }
    ASSERT_TRUE(name) << "a jersey holds a name texture";
    ASSERT_TRUE(number) << "a jersey holds a number texture";
    for (const engine::Ref<engine::RenderTexture>& texture : {name, number}) {
        SCOPED_TRACE(texture->Name());
        engine::window::Framebuffer* target = Backend().Textures().TargetFor(texture.Get());
        ASSERT_TRUE(target);
        const std::vector<uint8_t> pixels = target->ReadPixels();
        const size_t count = pixels.size() / 4;
        size_t covered = 0, clear = 0, foreign = 0;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = &pixels[i * 4];
            covered += p[3] > 160;
            clear += p[3] == 0;
            // The text's grey, never the field the set-up stands in.
            foreign += p[3] > 160 && (std::abs(p[0] - p[1]) > 12 || std::abs(p[1] - p[2]) > 12);
        }
        EXPECT_GT(covered, count / 50) << "the text";
        EXPECT_GT(clear, count / 2) << "around it";
        EXPECT_EQ(foreign, 0u) << "the text alone";
    }
}

// At device sizes where the UI camera stands inside the park's sky, the sky stays behind the
// field: an outfield point shows grass.
class WatchedMatchAtSize : public WatchedMatch, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void Configure(DesktopSetup& setup) override {
        setup.screenWidth = GetParam().first;
        setup.screenHeight = GetParam().second;
    }
};

TEST_P(WatchedMatchAtSize, TheOutfieldShowsGrassNotSky) {
    LoadMatch();
    const bool ready = PlayUndrawnUntil(Match::GameStateType::Ready2Hit);
    ASSERT_TRUE(ready);
    Backend().RenderFrame();
    engine::Ref<engine::Camera> camera = FieldCamera();
    ASSERT_TRUE(camera);
    const std::vector<uint8_t> pixels = Pixels();
    const int w = Backend().Screen().Width(), h = Backend().Screen().Height();
    Screenshot("outfield");
    // Left and left-centre field, clear of the figures behind the plate.
    for (const Vector3 outfield : {Vector3(-30, 0, 62), Vector3(-12, 0, 66)}) {
        const Vector2 p = ScreenPointOf(*camera, outfield);
        EXPECT_TRUE(Grass(At(pixels, w, h, static_cast<int>(p.x), static_cast<int>(p.y))))
            << "outfield at x " << outfield.x << ", shown at " << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceSizes, WatchedMatchAtSize,
                         ::testing::Values(std::pair(1280, 720), std::pair(1200, 540), std::pair(2400, 1080)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// Draws every eighth frame (and every explicit render) with a scene renderer and texture cache
// of its own, whose GL objects the test counts; what is gone is collected every frame.
class CountingBackend : public engine::RenderBackend {
public:
    CountingBackend() { screen.Resize(600, 270); }
    void RenderFrame() override {
        textures.Collect();
        scene.Collect();
        if (++frames % 8 == 0) scene.Render(screen, nullptr);
    }
    void RenderCamera(engine::Camera& camera) override { scene.RenderOnce(camera, screen, nullptr); }

    struct Counts {
        int buffers, textures, targets;
        bool operator==(const Counts&) const = default;
    };
    Counts Now() const {
        return {scene.stats().buffers, textures.counts().textures, textures.counts().targets};
    }

    long frames = 0;
    engine::window::Framebuffer screen;
    engine::window::TextureCache textures;
    engine::window::SceneRenderer scene{textures};
};

std::ostream& operator<<(std::ostream& out, const CountingBackend::Counts& c) {
    return out << c.buffers << " buffers, " << c.textures << " textures, " << c.targets << " targets";
}

// Assets read from files stay loaded for the engine's life, and so do their GL objects; what a
// match makes for itself (its figures' name and number textures) goes with it.
TEST_F(WatchedMatch, TheMatchSceneLoadedAndUnloadedTwentyTimesEndsWithTheGlObjectsItBeganWith) {
    CountingBackend probe;
    Backend().Uninstall();
    engine::Backends::SetRender(&probe);
    RunFrames(2);
    const CountingBackend::Counts start = probe.Now();
    CountingBackend::Counts before{};
    for (int i = 0; i < 20 && !HasFatalFailure(); ++i) {
        SCOPED_TRACE(i);
        LoadMatch();
        RunFrames(10);
        if (i == 0) {
            EXPECT_GT(probe.Now().buffers, start.buffers) << "the match is drawn";
            EXPECT_GT(probe.Now().targets, start.targets) << "name and number textures drawn";
            const uint64_t meshes = probe.scene.stats().uploads, images = probe.textures.counts().uploads;
            RunFrames(16);
            EXPECT_EQ(probe.scene.stats().uploads, meshes) << "no mesh upload in a steady frame";
            EXPECT_EQ(probe.textures.counts().uploads, images) << "no image upload in a steady frame";
        }
        // Back to the mode's scene, as a match leaves: the match and its stadium go.
        AppScene::Instance()->Load(SceneType::BasicModeScene, false);
        ASSERT_TRUE(RunUntil([] { return !engine::Scenes::GetSceneByName("GamePlayScene").IsLoaded(); }, 60));
        RunFrames(4);
        if (i == 0) {
            before = probe.Now();
            EXPECT_EQ(before.targets, start.targets);
        }
    }
    EXPECT_EQ(probe.Now(), before);
    engine::Backends::SetRender(nullptr);
    Backend().Install();
}

} // namespace
} // namespace desktop_test
