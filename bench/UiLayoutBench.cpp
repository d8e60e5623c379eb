// Frame costs of the UI toolkit's per-frame work at list scale, each figure printed with its goal.
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/LoopScrollRect.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Times separate pieces of UI work with Google Benchmark: raycasts, world rects, layout, tweens
// and scrolling. The benchmarks share one pattern: start the engine, build a scene, let its first
// work pass before the timed loop, then shut down. The engine is global state, so one run must
// stop before the next starts. The scroll benchmarks add a processor-time figure per frame through
// Report, and the loop scroll benchmark borrows their helpers. Goals appear only as labels;
// missing one fails nothing.
Ref<RectTransform> RectOf(const Ref<Object>& o) { return Ref<RectTransform>::Cast(o->transform()); }

Ref<Object> MakeRect(const std::string& name, const Ref<Object>& parent, Vector2 position, Vector2 size) {
    Ref<Object> o = Object::CreateUI(name);
    o->SetParent(parent, false);
    RectOf(o)->SetAnchoredPosition(position);
    RectOf(o)->SetSizeDelta(size);
    return o;
}

// Registers one empty scene, so the canvas made here is the start of the UI under test. Pair it
// with Stop.
Ref<Object> StartWithCanvas() {
    Scenes::ClearBuildList();
    Scenes::Register("Bench", [] {});
    Engine::Start(EngineConfig{});
    Ref<Object> canvas = Object::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

// The library may call a benchmark function several times while it looks for an iteration count,
// so each call has to leave the engine stopped and the build list empty for the next.
void Stop() {
    Engine::Shutdown();
    Scenes::ClearBuildList();
}

// ---- The toolkit's existing costs.

// 400 images in a 20 x 20 grid; the point hits the last one drawn.
void BM_Raycast400Graphics(benchmark::State& state) {
    Ref<Object> canvas = StartWithCanvas();
    for (int i = 0; i < 400; ++i)
        MakeRect("G" + std::to_string(i), canvas, Vector2(static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 25 - 250),
                 Vector2(48, 24))
            ->AddComponent<Image>();
    // Two frames before the loop keep the first layout and canvas work out of the figure.
    Engine::RunFrames(2);
    // Image 399 sits at column 19, row 19: 19 * 50 - 500 = 450 and 19 * 25 - 250 = 225 from the
    // screen's centre at (1200, 540). The images are 48 x 24 on a 50 x 25 grid, so they do not
    // overlap and the point lies in that one alone.
    for (auto _ : state) benchmark::DoNotOptimize(UiRaycaster::Raycast(Vector2(1200 + 450, 540 + 225)));
    state.SetLabel("measured on main: about 0.22 ms");
    Stop();
}
BENCHMARK(BM_Raycast400Graphics)->Unit(benchmark::kMicrosecond);

void BM_MoveContentRead400WorldRects(benchmark::State& state) {
    Ref<Object> canvas = StartWithCanvas();
    Ref<Object> content = MakeRect("Content", canvas, Vector2(), Vector2(1000, 4000));
    std::vector<Ref<RectTransform>> rects;
    for (int i = 0; i < 400; ++i)
        rects.push_back(RectOf(MakeRect("R" + std::to_string(i), content, Vector2(0, static_cast<float>(i) * -10), Vector2(900, 9))));
    Engine::RunFrames(2);
    float y = 0;
    for (auto _ : state) {
        // Moving the parent one unit a pass changes the world corners of the 400 children, so
        // corners kept from the pass before would be out of date.
        y += 1;
        RectOf(content)->SetAnchoredPosition(Vector2(0, y));
        float sum = 0;
        for (const auto& r : rects) sum += r->WorldCorners()[0].y;
        // Using the sum keeps the compiler from dropping the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel("measured on main: about 74 us");
    Stop();
}
BENCHMARK(BM_MoveContentRead400WorldRects)->Unit(benchmark::kMicrosecond);

// ---- Layout: a 40-row list from a vertical group and fitters (about 400 rects, 160 texts).

// Each row: a horizontal group of an icon, a name, a value, a badge (a group of an image and a
// text), a note, a button image, and a background left out of the layout.
Ref<Object> BuildList(const Ref<Object>& canvas) {
    Ref<Object> viewport = MakeRect("Viewport", canvas, Vector2(), Vector2(1200, 900));
    Ref<Object> content = MakeRect("Content", viewport, Vector2(), Vector2(1200, 0));
    // With the pivot at the top, the height the fitter sets extends the list downwards.
    RectOf(content)->SetPivot(Vector2(0.5f, 1));
    auto column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->padding = {8, 8, 8, 8};
    // Rows take their preferred height and no share of spare space, so the fitter's height is the
    // rows plus spacing and padding.
    column->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Returns the object rather than the text, so a caller can add to it, as the note does with
    // its LayoutElement.
    const auto text = [](const Ref<Object>& parent, const std::string& name, const std::string& value, int size) {
        Ref<Object> o = MakeRect(name, parent, Vector2(), Vector2(100, 30));
        auto t = o->AddComponent<Text>();
        t->text = value;
        t->fontSize = size;
        return o;
    };
    for (int i = 0; i < 40; ++i) {
        Ref<Object> row = MakeRect("Row" + std::to_string(i), content, Vector2(), Vector2(100, 60));
        auto h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 6;
        h->padding = {10, 10, 4, 4};
        // With no forced expansion, spare width goes to children that ask for it. In a row that is
        // the note.
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        h->childAlignment = TextAnchor::MiddleLeft;
        Ref<Object> background = MakeRect("Background", row, Vector2(), Vector2(0, 0));
        background->AddComponent<Image>();
        // The background is a child of the row like the others; without this flag the group would
        // give it a place and spacing of its own.
        background->AddComponent<LayoutElement>()->ignoreLayout = true;
        Ref<Object> icon = MakeRect("Icon", row, Vector2(), Vector2(48, 48));
        icon->AddComponent<Image>();
        // The image has no sprite to take a size from, so the element states it. With the row's
        // padding of 4 above and 4 below, an icon of 48 asks for a row of 56.
        auto iconSize = icon->AddComponent<LayoutElement>();
        iconSize->preferredWidth = 48;
        iconSize->preferredHeight = 48;
        text(row, "Name", "Player " + std::to_string(i * 7 + 3), 24);
        text(row, "Value", std::to_string(1000 + i * 37), 22);
        Ref<Object> badge = MakeRect("Badge", row, Vector2(), Vector2(80, 30));
        // A group inside a group: the grade's width sets the badge's, which in turn moves what
        // follows in the row, so the rebuild has to work from the inside out.
        badge->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
        badge->AddComponent<Image>();
        MakeRect("Mark", badge, Vector2(), Vector2(20, 20))->AddComponent<Image>();
        // Two lengths of text give badges of different widths, so the rows are not all alike.
        text(badge, "Grade", i % 3 == 0 ? "S" : "A+", 18);
        Ref<Object> note = text(row, "Note", "left-handed, plays every position well in late innings", 16);
        // Flexible width makes the note absorb what the fixed items leave over.
        note->AddComponent<LayoutElement>()->flexibleWidth = 1;
        Ref<Object> button = MakeRect("Button", row, Vector2(), Vector2(90, 40));
        button->AddComponent<Image>();
        auto buttonSize = button->AddComponent<LayoutElement>();
        buttonSize->preferredWidth = 90;
        buttonSize->preferredHeight = 40;
    }
    return content;
}

void BM_LayoutListFullRebuild(benchmark::State& state) {
    Ref<Object> canvas = StartWithCanvas();
    Ref<Object> content = BuildList(canvas);
    Engine::RunFrames(2);
    // Read after the warm-up frames, which measure the texts for the first time. The counter below
    // is the total over the whole loop, so one stray measurement shows however many passes ran.
    const int64_t measures = Text::MeasureCount();
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
    state.counters["texts_measured"] = static_cast<double>(Text::MeasureCount() - measures);
    state.SetLabel("goal <= 50 us; no text measured again");
    Stop();
}
BENCHMARK(BM_LayoutListFullRebuild)->Unit(benchmark::kMicrosecond);

void BM_LayoutListOneTextChanged(benchmark::State& state) {
    Ref<Object> canvas = StartWithCanvas();
    Ref<Object> content = BuildList(canvas);
    Engine::RunFrames(2);
    // Row 17's value starts as 1000 + 17 * 37 = 1629. The path depends on the names BuildList
    // gives.
    auto value = content->FindChild("Row17/Value")->GetComponent<Text>();
    int n = 0;
    const int64_t measures = Text::MeasureCount();
    for (auto _ : state) {
        // The number grows with each pass, so the text always differs from the one before and the
        // change cannot be skipped as equal. Its width changes too, as from 9 to 10.
        value->text = std::to_string(n++);
        // Runs the pending canvas work directly, leaving the rest of a frame out of the time.
        Canvas::ForceUpdateCanvases();
    }
    // Divided by the passes, unlike the total in the full rebuild, because here measuring is
    // expected in each of them.
    state.counters["texts_measured_per_change"] =
        static_cast<double>(Text::MeasureCount() - measures) / static_cast<double>(state.iterations());
    state.SetLabel("goal <= 50 us; the changed text measured once per size");
    Stop();
}
BENCHMARK(BM_LayoutListOneTextChanged)->Unit(benchmark::kMicrosecond);

void BM_LayoutListCleanFrame(benchmark::State& state) {
    Ref<Object> canvas = StartWithCanvas();
    Ref<Object> content = BuildList(canvas);
    Engine::RunFrames(2);
    // Nothing is touched in the loop, so any rise in this count means that something marks the
    // layout as changed by itself.
    const int64_t rebuilds = LayoutRebuilder::RebuildCount();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.counters["rebuilds"] = static_cast<double>(LayoutRebuilder::RebuildCount() - rebuilds);
    state.SetLabel("no rebuild");
    Stop();
}
BENCHMARK(BM_LayoutListCleanFrame)->Unit(benchmark::kMicrosecond);

// ---- End of the layout figures.

} // namespace

namespace {

// ---- tweens ------------------------------------------------------------------------------

// 1,000 tweens running on 250 panels of a canvas, as opening panels and cards play them: an
// anchored position with snapping, a scale with an overshoot, a colour and a canvas-group fade,
// all endless back-and-forth loops so that every frame steps all of them.
void BM_RunningTweens1000(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    auto canvas = engine::Object::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 250; ++i) {
        auto panel = engine::Object::CreateUI(engine::Format("Panel{0}", i));
        panel->SetParent(canvas, false);
        auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
        auto image = panel->AddComponent<engine::Image>();
        auto group = panel->AddComponent<engine::CanvasGroup>();
        // Lengths run from 0.5 for panel 0 to 2.99 for panel 249, which spreads the turning points
        // instead of having the panels turn round together.
        const float length = 0.5f + 0.01f * static_cast<float>(i);
        // Four tweens on each of 250 panels make the 1,000. The -1 keeps them looping; a finite
        // count would let them finish and shrink the load during a long run.
        engine::Tween::AnchoredPosition(rect, {300, 120}, length, true).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::LocalScale(rect, {1.2f, 1.2f, 1}, length)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::GraphicColor(image, engine::Color(1, 0.5f, 0, 0.8f), length).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::CanvasGroupAlpha(group, 0, length).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One whole frame first, so that starting the tweens is not part of the loop.
    engine::Engine::Frame();
    // Only the tween step is timed. Layout and the rest of the frame's work stay outside the loop.
    for (auto _ : state) engine::Tween::UpdateAll();
    // Shows the load that was really running: a figure other than 1,000 means the time cannot be
    // set against the goal.
    state.counters["tweens"] = engine::Tween::ActiveCount();
    state.SetLabel("one frame of the tween phase; goal <= 30 us");
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RunningTweens1000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// ---- end of tweens -----------------------------------------------------------------------

} // namespace

// ---- Scroll views: drags, fingers and a recycling list ------------------------------------

namespace scroll_bench {

using namespace engine;

Ref<RectTransform> Rect(const Ref<Object>& object) { return Ref<RectTransform>::Cast(object->transform()); }

// Anchors go in before position and size, since both are measured from them. Anchors (0, 1) to (1,
// 1) with size (0, 80), for instance, make a strip as wide as the parent and 80 high at its top.
Ref<Object> Child(const std::string& name, const Ref<Object>& parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 position, Vector2 size) {
    Ref<Object> object = Object::CreateUI(name);
    object->SetParent(parent, false);
    auto rect = Rect(object);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// A 900x600 view at the screen's centre over `rows` rows of 80 (or a recycling list of them).
template <class View>
Ref<View> MakeView(float length) {
    // Touches reach the view through the event system, so the drags depend on it.
    Object::Create("EventSystem")->AddComponent<EventSystem>();
    Ref<Object> canvas = Object::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<Object> view = Child("View", canvas, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(), Vector2(900, 600));
    // Gives the view a graphic of its own for a finger to hit.
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    Ref<View> scroll = view->AddComponent<View>();
    scroll->horizontal = false;
    // Callers with 40 rows pass 40 * 80 = 3200, which leaves 2,600 to scroll behind the view of
    // 600. The recycling list starts at 0 and gets its rows from SetCount.
    Ref<Object> content = Child("Content", view, Vector2(0, 1), Vector2(1, 1), Vector2(), Vector2(0, length));
    Rect(content)->SetPivot(Vector2(0.5f, 1));
    scroll->content = Rect(content);
    return scroll;
}

// A row of ten rects: its frame, a button, an icon, a badge, two marks and four texts.
Ref<Object> MakeRow(const Ref<Object>& parent, int index) {
    // Rows hang from the content's top edge, so row 3 lies at -240. Under a layout group, as in
    // the loop scroll benchmark, the group places them instead.
    Ref<Object> row = Child("Row", parent, Vector2(0, 1), Vector2(1, 1), Vector2(0, -80.0f * index), Vector2(0, 80));
    Rect(row)->SetPivot(Vector2(0.5f, 1));
    row->AddComponent<Image>();
    Ref<Object> button = Child("Buy", row, Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(-80, 0), Vector2(120, 60));
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    Child("Icon", row, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(40, 0), Vector2(60, 60))->AddComponent<Image>();
    Child("Badge", row, Vector2(0, 1), Vector2(0, 1), Vector2(70, -10), Vector2(20, 20))->AddComponent<Image>();
    Child("MarkA", row, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 10), Vector2(30, 10))->AddComponent<Image>();
    Child("MarkB", row, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(40, 10), Vector2(30, 10))->AddComponent<Image>();
    // The recycling list's row builder finds the first label by the name "Name", so renaming it
    // here breaks the reuse there.
    const char* texts[] = {"Name", "Level", "Price", "Note"};
    for (int t = 0; t < 4; ++t) {
        Ref<Object> label = Child(texts[t], row, Vector2(0, 0.5f), Vector2(0, 0.5f),
                                  Vector2(150.0f + 150 * t, 0), Vector2(140, 30));
        label->AddComponent<Text>()->text = std::string(texts[t]) + " " + std::to_string(index);
    }
    return row;
}

// Makes no canvas or event system; MakeView adds both, and a benchmark that does without MakeView
// must add its own.
void Start() {
    Scenes::ClearBuildList();
    Scenes::Register("Bench", [] {});
    Engine::Start(EngineConfig{});
}

// The drag benchmarks end with fingers still down. Resetting the input first keeps those touches
// from reaching the next run.
void Stop() {
    InputSystem::Reset();
    Engine::Shutdown();
}

// Microseconds of processor time a frame over the timed loop (a busy machine stretches the
// wall clock), beside the goal.
void Report(benchmark::State& state, std::clock_t start, const char* goal) {
    // The clock is read here, so call this directly after the loop; work done in between would
    // count as frame time. The counter divides by the iterations: 12,000 microseconds over 1,000
    // frames shows as 12.
    const double us = 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["frame_us"] = benchmark::Counter(us, benchmark::Counter::kAvgIterations);
    state.SetLabel(goal);
}

// One finger dragging a 40-row list back and forth inside its bounds.
void BM_ScrollDragFrame40Rows(benchmark::State& state) {
    Start();
    Ref<ScrollRect> view = MakeView<ScrollRect>(3200);
    for (int i = 0; i < 40; ++i) MakeRow(view->content->gameObject(), i);
    Engine::RunFrames(2);
    // The screen's centre at the default configuration. It is a fixed number, so another
    // resolution would put the finger elsewhere on the view.
    const Vector2 centre(1200, 540);
    // Press and first move each get an untimed frame, so the loop measures a drag in progress and
    // not its start.
    InputSim::TouchBegin(0, centre);
    Engine::Frame();
    InputSim::TouchMove(0, centre + Vector2(0, 40));
    Engine::Frame();
    int frame = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const float wave = static_cast<float>((frame++ % 40) < 20 ? frame % 20 : 20 - frame % 20);
        // The wave stays within 0 to 20, which keeps the finger 60 to 260 above the centre. That
        // is far less than the 2,600 the list can scroll, so its end does not enter the figure.
        InputSim::TouchMove(0, centre + Vector2(0, 60 + 10 * wave));
        Engine::Frame();
    }
    Report(state, start, "goal <= 15 us a frame");
    Stop();
}
// A second or more of running gives the coarse processor clock enough to average over.
BENCHMARK(BM_ScrollDragFrame40Rows)->MinTime(1.0);

// Ten fingers moving over the list, the first of them dragging it.
void BM_ScrollTenFingers40Rows(benchmark::State& state) {
    Start();
    Ref<ScrollRect> view = MakeView<ScrollRect>(3200);
    for (int i = 0; i < 40; ++i) MakeRow(view->content->gameObject(), i);
    Engine::RunFrames(2);
    // Finger 0 is at x = 800 and finger 9 at 1520, inside the view's 750 to 1650. The heights
    // used, 400 to 620, lie within its 240 to 840.
    auto at = [](int finger, float wave) { return Vector2(800.0f + 80 * finger, 400 + 10 * wave); };
    for (int f = 0; f < 10; ++f) InputSim::TouchBegin(f, at(f, 0));
    Engine::Frame();
    int frame = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const float wave = static_cast<float>((frame++ % 40) < 20 ? frame % 20 : 20 - frame % 20);
        // The ten moves are queued before a single frame, so that frame handles them together. The
        // added 2 keeps the fingers at least 20 above where they began.
        for (int f = 0; f < 10; ++f) InputSim::TouchMove(f, at(f, 2 + wave));
        Engine::Frame();
    }
    Report(state, start, "goal <= 40 us a frame");
    Stop();
}
BENCHMARK(BM_ScrollTenFingers40Rows)->MinTime(1.0);

// A 10,000-row recycling list flung from end to end and back.
void BM_RecyclingListFling10000Rows(benchmark::State& state) {
    Start();
    Ref<RecyclingListView> list = MakeView<RecyclingListView>(0);
    // Set before SetCount, since the list's length depends on both.
    list->rowSize = 80;
    int made = 0;
    // Called with a row to refill, or with none when a new one is needed. It holds made and list
    // by reference, so it may run only while this function does; Stop comes before they go out of
    // scope.
    list->rowBuilder = [&](int index, const Ref<Object>& reuse) {
        if (reuse) {
            Ref<Object> label = reuse->FindChild("Name");
            // Only this label is rewritten. The other texts keep the index the row was made with,
            // which keeps the cost of a reuse to one changed text.
            label->GetComponent<Text>()->text = "Name " + std::to_string(index);
            return reuse;
        }
        ++made;
        return MakeRow(list->content->gameObject(), index);
    };
    list->SetCount(10000);
    Engine::RunFrames(2);
    // Rows made up to here fill the first view. Those made later are reported as the difference,
    // which is 0 when the list only reuses.
    const int firstView = made;
    float direction = 1;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        // Waits until the last fling has died out, then throws the list the other way. The list is
        // 10,000 * 80 = 800,000 long, which 1.7 million units a second would cross in just under
        // half a second without slowing.
        if (list->velocity().y == 0) {
            list->SetVelocity(Vector2(0, direction * 1.7e6f));
            direction = -direction;
        }
        Engine::Frame();
    }
    Report(state, start, "goal <= 15 us a frame, no row made after the first view");
    state.counters["rows_made_after_first_view"] = made - firstView;
    Stop();
}
BENCHMARK(BM_RecyclingListFling10000Rows)->MinTime(1.0);

} // namespace scroll_bench
namespace scroll_bench {

// n fingers begin, move and end over one button, a frame each: the event pass stays linear in
// the fingers (a thousand in a frame cost about what they do one by one).
void BM_FingersInAFrame(benchmark::State& state) {
    Start();
    Object::Create("EventSystem")->AddComponent<EventSystem>();
    Ref<Object> canvas = Object::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<Object> target = Child("Target", canvas, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 80));
    target->AddComponent<Image>();
    target->AddComponent<Button>();
    const Vector2 at(1200, 540); // the screen's centre
    // The finger count comes from the range given at registration.
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int f = 0; f < n; ++f) InputSim::TouchBegin(f, at);
        Engine::Frame();
        // A shift of 30 keeps the fingers on the button, which reaches 100 to either side of its
        // centre.
        for (int f = 0; f < n; ++f) InputSim::TouchMove(f, at + Vector2(30, 0));
        Engine::Frame();
        for (int f = 0; f < n; ++f) InputSim::TouchEnd(f);
        Engine::Frame();
        // A frame with no touch events passes before the same finger ids begin again. One
        // iteration is therefore four frames, whatever n is.
        Engine::Frame();
    }
    state.SetComplexityN(n);
    state.SetLabel("linear in the fingers (BigO reads N)");
    Stop();
}
} // namespace scroll_bench
// The range gives 125, 256, 1024 and 2000 fingers: both ends and the powers of 4 between them.
// Complexity fits a curve to the four times and reports it, with no check on the result.
BENCHMARK(scroll_bench::BM_FingersInAFrame)->RangeMultiplier(4)->Range(125, 2000)->Complexity()->Unit(benchmark::kMicrosecond);

// ---- end of scroll views --------------------------------------------------------------------

// ---- The loop scroll rect: a finger dragging a ring of 40 rows ------------------------------

namespace loop_scroll_bench {

using namespace engine;

// The finger goes 6,400 units up and back, 16 a frame: past 2,600 units the ring's edge stands
// at the view's and a row moves round every 5 frames.
void BM_LoopScrollDragFrame40Items(benchmark::State& state) {
    scroll_bench::Start();
    Ref<LoopScrollRect> ring = scroll_bench::MakeView<LoopScrollRect>(3200);
    // Lifts the limit at the content's ends, since the finger travels 6,400 over a column with
    // only 2,600 to spare.
    ring->movementType = ScrollRect::MovementType::Unrestricted;
    auto column = ring->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Rows keep their own height of 80, which the count of frames per turned row relies on.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    for (int i = 0; i < 40; ++i) scroll_bench::MakeRow(ring->content->gameObject(), i);
    Engine::RunFrames(2);
    // Runs once the rows exist and two frames have laid them out, so the ring starts from settled
    // positions.
    ring->Initialize();
    int64_t turned = 0;
    ring->onItemUpdated() + LoopScrollRect::ItemUpdateEvent::Listener([&](Ref<RectTransform>) { ++turned; });
    const Vector2 centre(1200, 540);
    InputSim::TouchBegin(0, centre);
    Engine::Frame();
    InputSim::TouchMove(0, centre + Vector2(0, 40));
    Engine::Frame();
    // Made after the drag has begun, so objects created by the press are not counted. This probe
    // stays alive, which does no harm because only ids are compared.
    const int firstId = Object::Create("Probe")->InstanceId();
    int frame = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        // A triangle of 800 frames: frame 100 puts the finger 1,600 up, frame 400 at the peak of
        // 6,400, and frame 600 back at 3,200.
        const int leg = frame++ % 800;
        const float up = 16.0f * static_cast<float>(leg < 400 ? leg : 800 - leg);
        InputSim::TouchMove(0, centre + Vector2(0, 40 + up));
        Engine::Frame();
    }
    // Taken before the second probe is made, so creating it is not timed.
    scroll_bench::Report(state, start, "goal: the lineup screen's whole drag frame <= 40 us");
    // While rows are turning, a row of 80 at 16 a frame means one in 5 frames, or 0.2. Stretches
    // where none turns pull the average below that, and a value of 0 would mean the ring was not
    // exercised.
    state.counters["rows_turned_per_frame"] = benchmark::Counter(static_cast<double>(turned), benchmark::Counter::kAvgIterations);
    // The probe took two ids (object and transform).
    state.counters["objects_made_while_scrolling"] = Object::Create("Probe")->InstanceId() - firstId - 2;
    scroll_bench::Stop();
}
BENCHMARK(BM_LoopScrollDragFrame40Items)->MinTime(1.0);

} // namespace loop_scroll_bench

// ---- end of the loop scroll rect --------------------------------------------------------------

BENCHMARK_MAIN();
