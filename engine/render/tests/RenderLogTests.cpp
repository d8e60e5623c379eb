/*
 * Checks what the render log says each camera drew. A frame runs a pass over the enabled cameras
 * and leaves one record per camera in LastFrame, while a direct Render call adds its record to
 * RenderCalls. The tests build small scenes, change them step by step and compare the renderers
 * and texts in the records with fixed lists or with a direct render made right afterwards. Records
 * are reused from pass to pass, so several tests look for stale content, and the last one counts
 * allocations to show that a steady scene needs none.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <atomic>
#include <cstddef>
// Declared by hand to install a pair of callbacks that the sanitizer runtime runs on each
// allocation and each release. A result of 0 means that they were not installed.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                          void (*free_hook)(const volatile void*));
#endif

namespace engine {
namespace {

class RenderLogTest : public engine::EngineFixture {
protected:
    static Ref<MeshRenderer> MakeRenderer(const std::string& name, int layer) {
        Ref<Object> object = Object::Create(name);
        object->layer = layer;
        return object->AddComponent<MeshRenderer>();
    }
    static Ref<Camera> MakeCamera(const std::string& name, uint32_t mask) {
        Ref<Camera> camera = Object::Create(name)->AddComponent<Camera>();
        camera->cullingMask = mask;
        return camera;
    }
    // Keeps the order of the record, so comparing the names checks the drawing order too. Each
    // renderer is dereferenced, so they must still be alive.
    static std::vector<std::string> RendererNames(const RenderRecord& record) {
        std::vector<std::string> names;
        for (const Ref<Renderer>& renderer : record.renderers) names.push_back(renderer->gameObject()->Name());
        return names;
    }
    static std::vector<std::string> Texts(const RenderRecord& record) {
        std::vector<std::string> texts;
        for (const RenderedText& text : record.texts) texts.push_back(text.text);
        return texts;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RenderLogTest, EachCameraRecordsTheVisibleRenderersAndTextsOnItsLayers) {
    MakeRenderer("Grass", Layers::Floor);
    MakeRenderer("Stand", Layers::Default);
    // This renderer and the next two drop out for different reasons: the component is disabled,
    // its object is inactive, or its visibility is overridden.
    MakeRenderer("Switched off", Layers::Default)->SetEnabled(false);
    MakeRenderer("Hidden", Layers::Default)->gameObject()->SetActive(false);
    MakeRenderer("Off screen", Layers::Default)->SetVisibleOverride(false);
    MakeRenderer("Fence", Layers::VisCollision);
    Ref<Object> board = Object::Create("Board");
    board->AddComponent<Text3D>()->text = "HOME 3";
    Ref<Object> floorSign = Object::Create("Floor sign");
    floorSign->layer = Layers::Floor;
    floorSign->AddComponent<Text3D>()->text = "ORV";

    // The two masks are complements: one camera takes all layers but Floor, the other takes Floor
    // alone, so each object belongs to exactly one record.
    MakeCamera("Field", ~LayerMask::Bit(Layers::Floor));
    MakeCamera("Ground", LayerMask::Bit(Layers::Floor));
    Engine::Frame();

    const auto& pass = RenderLog::LastFrame();
    ASSERT_EQ(pass.size(), 2u);
    // The records follow the cameras and the names follow creation order. Fence is listed as well,
    // since its layer is in the first camera's mask.
    EXPECT_EQ(RendererNames(pass[0]), (Names{"Stand", "Fence"}));
    EXPECT_EQ(Texts(pass[0]), Names{"HOME 3"});
    EXPECT_EQ(RendererNames(pass[1]), Names{"Grass"});
    EXPECT_EQ(Texts(pass[1]), Names{"ORV"});

    Object::Find("Stand")->SetActive(false);
    board->GetComponent<Text3D>()->SetEnabled(false);
    Engine::Frame();
    EXPECT_EQ(RendererNames(RenderLog::LastFrame()[0]), Names{"Fence"});
    EXPECT_TRUE(RenderLog::LastFrame()[0].texts.empty());
}

TEST_F(RenderLogTest, ExplicitRenderRecordsTheCanvasTextItsCameraDraws) {
    Ref<Camera> names = MakeCamera("NameCamera", LayerMask::Bit(Layers::UI));
    // Being disabled keeps this camera out of the frame's pass, but a direct Render still records
    // it.
    names->SetEnabled(false);
    // The mask has all bits set, UI included, so if this camera leaves the canvas out, the layer
    // is not the reason.
    MakeCamera("Field", 0xFFFFFFFFu);
    Ref<Object> canvasObject = Object::CreateUI("NameCanvas");
    canvasObject->layer = Layers::UI;
    Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::Camera);
    canvas->worldCamera = names;
    Ref<Object> label = Object::CreateUI("Label");
    label->layer = Layers::UI;
    // The canvas draws the texts below it, so the label has to be its child.
    label->SetParent(canvasObject, false);
    Ref<Text> text = label->AddComponent<Text>();

    text->text = "KIM";
    names->Render();
    text->text = "LEE";
    names->Render();
    Engine::Frame();

    const auto& calls = RenderLog::RenderCalls();
    // Each direct call adds one record, and the frame in between adds none.
    ASSERT_EQ(calls.size(), 2u);
    // The record holds the text as it was at the time of the call; the later change to LEE must
    // not reach it.
    EXPECT_EQ(Texts(calls[0]), Names{"KIM"});
    EXPECT_EQ(Texts(calls[1]), Names{"LEE"});
    EXPECT_EQ(calls[0].texts[0].source, Ref<Component>(text));
    // The frame's pass: only the enabled field camera, which does not draw another camera's canvas.
    ASSERT_EQ(RenderLog::LastFrame().size(), 1u);
    EXPECT_TRUE(RenderLog::LastFrame()[0].texts.empty());

    // In world mode the canvas no longer belongs to one camera, so the field camera now draws it
    // and finds the last text set.
    canvas->SetRenderMode(RenderMode::World);
    Engine::Frame();
    EXPECT_EQ(Texts(RenderLog::LastFrame()[0]), Names{"LEE"});
}

// Each pass fills the records of the pass before again: nothing of theirs may stay behind.
TEST_F(RenderLogTest, APassRecordsWhatItsCamerasSeeNowWhateverThePassBeforeHeld) {
    Ref<Object> rig = Object::Create("Camera rig");
    Ref<Camera> field = MakeCamera("Field", ~LayerMask::Bit(Layers::Floor));
    field->Owner()->SetParent(rig, false);
    Ref<Camera> ground = MakeCamera("Ground", LayerMask::Bit(Layers::Floor));
    // The depth puts this camera after the field camera, which fixes the order of the records
    // expected below.
    ground->depth = 1;
    MakeRenderer("Stand", Layers::Default);
    Ref<MeshRenderer> grass = MakeRenderer("Grass", Layers::Floor);
    Ref<Object> board = Object::CreateUI("Board");
    board->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
    std::vector<Ref<Text>> lines;
    for (const char* line : {"HOME 3 AWAY 2 IN THE NINTH", "BALL 2 STRIKE 1 OUT 2", "NEXT: A LONG NAME AT BAT"}) {
        Ref<Object> label = Object::CreateUI("Line");
        label->SetParent(board, false);
        lines.push_back(label->AddComponent<Text>());
        lines.back()->text = line;
    }
    RenderTexture target(64, 32, 24);
    target.SetName("Replay target");

    // The expected lists hold one entry per camera record in pass order; an inner empty list means
    // a camera that drew nothing of that kind.
    struct Pass {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> paths;
        std::vector<std::string> targets;
        std::vector<Names> renderers;
        std::vector<Names> texts;
    };
    // The passes change one scene in turn, and each states the full result. The second shrinks it
    // from two records to one and a long line to OUT; the third grows it again, so leftovers of
    // either size would show. Switching Grass off in the third still leaves a record for Ground,
    // with no renderers in it.
    const Pass passes[] = {
        {"both cameras", [] {}, {"Camera rig/Field", "Ground"}, {"", ""}, {{"Stand"}, {"Grass"}},
         {{"HOME 3 AWAY 2 IN THE NINTH", "BALL 2 STRIKE 1 OUT 2", "NEXT: A LONG NAME AT BAT"}, {}}},
        {"fewer and shorter texts, a renamed camera with a target, one camera off",
         [&] {
             lines[0]->SetEnabled(false);
             lines[1]->text = "OUT";
             field->Owner()->SetName("Left field");
             field->targetTexture = Ref<RenderTexture>(&target);
             ground->SetEnabled(false);
         },
         {"Camera rig/Left field"}, {"Replay target"}, {{"Stand"}}, {{"OUT", "NEXT: A LONG NAME AT BAT"}}},
        {"more again, the camera moved out of its rig",
         [&] {
             lines[0]->SetEnabled(true);
             lines[2]->text = "NEXT: ANOTHER LONG NAME AT BAT";
             // Moving the camera to the root shortens its recorded path from Camera rig/Left field
             // to Left field.
             field->Owner()->SetParent(Ref<Object>(), false);
             field->targetTexture = Ref<RenderTexture>();
             ground->SetEnabled(true);
             grass->SetEnabled(false);
         },
         {"Left field", "Ground"}, {"", ""}, {{"Stand"}, {}},
         {{"HOME 3 AWAY 2 IN THE NINTH", "OUT", "NEXT: ANOTHER LONG NAME AT BAT"}, {}}},
    };
    for (const Pass& pass : passes) {
        pass.change();
        Engine::Frame();
        const auto& records = RenderLog::LastFrame();
        ASSERT_EQ(records.size(), pass.paths.size()) << pass.what;
        for (size_t i = 0; i < records.size(); ++i) {
            // Each record must carry the current frame number, even if it was filled before and is
            // now used again.
            EXPECT_EQ(records[i].frame, Time::FrameCount()) << pass.what;
            EXPECT_EQ(records[i].cameraPath, pass.paths[i]) << pass.what;
            EXPECT_EQ(records[i].targetName, pass.targets[i]) << pass.what;
            EXPECT_FALSE(records[i].once) << pass.what;
            EXPECT_EQ(RendererNames(records[i]), pass.renderers[i]) << pass.what << ", camera " << i;
            EXPECT_EQ(Texts(records[i]), pass.texts[i]) << pass.what << ", camera " << i;
        }
    }
    // The frames alone fill LastFrame; nothing here called Render directly.
    EXPECT_TRUE(RenderLog::RenderCalls().empty());
}

// A pass keeps a camera's record of the pass before while nothing it lists changed: after every
// kind of change each pass record lists what a fresh render of its camera collects.
TEST_F(RenderLogTest, APassRecordListsWhatAFreshRenderCollectsAfterEveryKindOfChange) {
    Ref<Camera> field = MakeCamera("Field", ~LayerMask::Bit(Layers::Floor));
    Ref<Camera> names = MakeCamera("NameCamera", LayerMask::Bit(Layers::UI) | LayerMask::Bit(Layers::Floor));
    names->depth = 1;
    Ref<MeshRenderer> stand = MakeRenderer("Stand", Layers::Default);
    Ref<MeshRenderer> grass = MakeRenderer("Grass", Layers::Floor);
    Material paint(Shader::Load("Standard"));
    stand->SetSharedMaterial(Ref<Material>(&paint));
    Ref<Object> sign = Object::Create("Sign");
    Ref<Text3D> signText = sign->AddComponent<Text3D>();
    signText->text = "HOME 3";
    // Builds a canvas as a root object with the given mode and layer, and returns the canvas
    // component.
    auto canvas = [](const std::string& name, RenderMode mode, int layer) {
        Ref<Object> object = Object::CreateUI(name);
        object->layer = layer;
        Ref<Canvas> c = object->AddComponent<Canvas>();
        c->SetRenderMode(mode);
        return c;
    };
    // Adds a text below a canvas. The label copies the canvas's layer once, at creation, so the
    // rows below that move one text to another layer do not move the rest.
    auto line = [](const Ref<Canvas>& on, const std::string& text) {
        Ref<Object> label = Object::CreateUI("Line");
        label->layer = on->Owner()->layer;
        label->SetParent(on->gameObject(), false);
        Ref<Text> t = label->AddComponent<Text>();
        t->text = text;
        return t;
    };
    Ref<Canvas> board = canvas("Board", RenderMode::World, Layers::Default);
    std::vector<Ref<Text>> lines = {line(board, "BALL 2"), line(board, "STRIKE 1"), line(board, "OUT 2")};
    Ref<Canvas> nameCanvas = canvas("NameCanvas", RenderMode::Camera, Layers::UI);
    nameCanvas->worldCamera = names;
    Ref<Text> name = line(nameCanvas, "KIM");
    Ref<Canvas> hud = canvas("Hud", RenderMode::Overlay, Layers::UI);
    line(hud, "PAUSE");
    // Stays none until the row that adds a renderer fills it; the row that destroys the renderer
    // has to come later.
    Ref<MeshRenderer> added;

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The rows run in order and their changes stay in force unless a later row undoes them, as
    // most of the off and on pairs do. Reordering them can break a row: lines[1] is destroyed part
    // of the way down, so no row after that may use it, and lines.back() is the added line only
    // once that row has run.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a renderer moved", [&] { stand->transform()->SetPosition(Vector3(1, 2, 3)); }},
        {"the camera moved", [&] { field->transform()->SetPosition(Vector3(0, 5, -10)); }},
        {"a renderer's object deactivated", [&] { stand->gameObject()->SetActive(false); }},
        {"it activated again", [&] { stand->gameObject()->SetActive(true); }},
        {"a renderer disabled", [&] { grass->SetEnabled(false); }},
        {"it enabled again", [&] { grass->SetEnabled(true); }},
        {"a renderer said off screen", [&] { stand->SetVisibleOverride(false); }},
        {"and on screen", [&] { stand->SetVisibleOverride(std::nullopt); }},
        {"a renderer moved to another layer", [&] { grass->gameObject()->layer = Layers::Default; }},
        {"a material colour changed", [&] { stand->material()->SetColor("_Color", Color(1, 0, 0, 1)); }},
        {"a text colour changed", [&] { lines[0]->color = Color(0, 1, 0, 1); }},
        {"a 3D text changed", [&] { signText->text = "HOME 4"; }},
        {"a board line changed", [&] { lines[1]->text = "STRIKE 2"; }},
        {"a camera canvas text changed", [&] { name->text = "LEE"; }},
        {"a board line disabled", [&] { lines[2]->SetEnabled(false); }},
        {"a board line's object deactivated", [&] { lines[0]->gameObject()->SetActive(false); }},
        {"both back", [&] {
             // Two changes in one step: a disabled text and an inactive object come back in the
             // same frame.
             lines[2]->SetEnabled(true);
             lines[0]->gameObject()->SetActive(true);
         }},
        {"a text moved to another layer", [&] { lines[1]->gameObject()->layer = Layers::Floor; }},
        {"a 3D text moved to another layer", [&] { sign->layer = Layers::Floor; }},
        {"a renderer added", [&] { added = MakeRenderer("Added", Layers::Default); }},
        {"a board line added", [&] { lines.push_back(line(board, "NEXT UP")); }},
        {"board lines reordered", [&] { lines.back()->gameObject()->SetAsFirstSibling(); }},
        {"a renderer destroyed", [&] { Object::Destroy(added->gameObject()); }},
        {"a board line destroyed", [&] { Object::DestroyImmediate(lines[1]->gameObject()); }},
        {"a 3D text disabled", [&] { signText->SetEnabled(false); }},
        {"the camera canvas turned world", [&] { nameCanvas->SetRenderMode(RenderMode::World); }},
        {"and back to its camera", [&] { nameCanvas->SetRenderMode(RenderMode::Camera); }},
        {"the camera canvas given the other camera", [&] { nameCanvas->worldCamera = field; }},
        {"the board nested under the camera canvas", [&] { board->gameObject()->SetParent(nameCanvas->gameObject(), false); }},
        {"the board a root again", [&] { board->gameObject()->SetParent(Ref<Object>(), false); }},
        {"the board disabled", [&] { board->SetEnabled(false); }},
        {"the board enabled after the other canvases", [&] { board->SetEnabled(true); }},
        {"a camera's mask changed", [&] { field->cullingMask = LayerMask::Bit(Layers::Floor); }},
        {"a camera disabled", [&] { field->SetEnabled(false); }},
        {"the cameras swapped in depth with it back", [&] {
             // Depth 2 against the 1 of the name camera moves the field camera from first to
             // second in the pass, in the same step that enables it.
             field->SetEnabled(true);
             field->depth = 2;
         }},
        {"a camera renamed", [&] { names->gameObject()->SetName("Names"); }},
    };
    for (const Change& change : changes) {
        change.apply();
        Engine::Frame();
        // Copied and not held by reference, so that the direct renders below cannot alter what the
        // pass left.
        const std::vector<RenderRecord> pass = RenderLog::LastFrame();
        // A disabled camera must be missing from both sides, so after that row one record is
        // expected instead of two.
        ASSERT_EQ(pass.size(), Camera::AllCameras().size()) << change.what;
        for (const RenderRecord& record : pass) {
            // The scene has not changed since the frame, so this direct render collects what the
            // pass record should list. Its own record is the newest one, hence back().
            record.camera->Render();
            const RenderRecord& fresh = RenderLog::RenderCalls().back();
            EXPECT_EQ(record.cameraPath, fresh.cameraPath) << change.what;
            EXPECT_EQ(record.frame, Time::FrameCount()) << change.what;
            EXPECT_FALSE(record.once) << change.what;
            // Compares handles and their order, not names, so a destroyed renderer or a wrong
            // order is caught as well.
            EXPECT_EQ(record.renderers, fresh.renderers) << change.what << ", camera " << record.cameraPath;
            // An assertion that stops the test, because the loop below indexes both lists by the
            // length of the fresh one.
            ASSERT_EQ(record.texts.size(), fresh.texts.size()) << change.what << ", camera " << record.cameraPath;
            for (size_t i = 0; i < fresh.texts.size(); ++i) {
                EXPECT_EQ(record.texts[i].source, fresh.texts[i].source) << change.what << ", text " << i;
                EXPECT_EQ(record.texts[i].text, fresh.texts[i].text) << change.what << ", text " << i;
            }
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The hook runs for allocations of the whole process, so this flag limits the count to the stretch
// being measured. Both values are atomic because the hook can run on any thread that allocates.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
// Runs inside the allocator, so it must not allocate memory itself; it does no more than touch the
// two atomics.
void CountMalloc(const volatile void*, size_t) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
// The hooks are installed as a pair; releases are not counted.
void IgnoreFree(const volatile void*) {}
#endif

TEST_F(RenderLogTest, PassesOverASteadySceneAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // Static, so the hooks go in once even if the test is repeated within one process.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree) != 0;
    ASSERT_TRUE(installed);
    // The names and texts are longer than a std::string usually holds in place, so copying one
    // into a new string would allocate and be counted.
    Ref<Object> rig = Object::Create("A camera rig with a long name");
    MakeCamera("The field camera, also named at length", 0xFFFFFFFFu)->Owner()->SetParent(rig, false);
    MakeCamera("Ground", LayerMask::Bit(Layers::Floor));
    // Odd numbers go to Floor and even ones to Default, which gives 20 renderers on each.
    for (int i = 0; i < 40; ++i) MakeRenderer("Part", i % 2 ? Layers::Floor : Layers::Default);
    Object::Create("Sign")->AddComponent<Text3D>()->text = "A sign that says more than fits in place";
    Ref<Object> board = Object::CreateUI("Board");
    board->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
    for (int i = 0; i < 12; ++i) {
        Ref<Object> label = Object::CreateUI("Line");
        label->SetParent(board, false);
        label->AddComponent<Text>()->text = "A line of the board, longer than a short string";
    }
    // Two frames first let the records grow to the size of this scene; only the passes after them
    // have to do without allocations.
    Engine::RunFrames(2);
    g_allocations = 0;
    // Switched on last and off again before the checks, so that the setup and the test library's
    // own allocations stay out of the count.
    g_counting = true;
    // Calls the pass directly and not through a frame, so that other work of the engine is not
    // counted.
    for (int i = 0; i < 10; ++i) Camera::RenderPass();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    ASSERT_EQ(RenderLog::LastFrame().size(), 2u);
    // The twelve board lines and the sign. This shows that the passes listed the texts and did not
    // reach zero allocations by drawing nothing.
    EXPECT_EQ(RenderLog::LastFrame()[0].texts.size(), 13u);
#else
    // Without the sanitizer there is nothing to count with, so the test reports itself as skipped
    // and not as passed.
    GTEST_SKIP() << "counts allocations through the address sanitizer's hooks";
#endif
}

} // namespace
} // namespace engine
