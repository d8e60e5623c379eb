// UI toolkit figures, each printed with its goal (the label).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

Ref<RectTransform> RectOf(const Ref<Object>& o) { return Ref<RectTransform>::Cast(o->transform()); }

Ref<Object> MakeRect(const std::string& name, const Ref<Object>& parent, Vector2 position, Vector2 size) {
    Ref<Object> o = Object::CreateUI(name);
    o->SetParent(parent, false);
    RectOf(o)->SetAnchoredPosition(position);
    RectOf(o)->SetSizeDelta(size);
    return o;
}

Ref<Object> StartWithCanvas() {
    Scenes::ClearBuildList();
    Scenes::Register("Bench", [] {});
    Engine::Start(EngineConfig{});
    Ref<Object> canvas = Object::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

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
    Engine::RunFrames(2);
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
        y += 1;
        RectOf(content)->SetAnchoredPosition(Vector2(0, y));
        float sum = 0;
        for (const auto& r : rects) sum += r->WorldCorners()[0].y;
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
    RectOf(content)->SetPivot(Vector2(0.5f, 1));
    auto column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->padding = {8, 8, 8, 8};
    column->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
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
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        h->childAlignment = TextAnchor::MiddleLeft;
        Ref<Object> background = MakeRect("Background", row, Vector2(), Vector2(0, 0));
        background->AddComponent<Image>();
        background->AddComponent<LayoutElement>()->ignoreLayout = true;
        Ref<Object> icon = MakeRect("Icon", row, Vector2(), Vector2(48, 48));
        icon->AddComponent<Image>();
        auto iconSize = icon->AddComponent<LayoutElement>();
        iconSize->preferredWidth = 48;
        iconSize->preferredHeight = 48;
        text(row, "Name", "Player " + std::to_string(i * 7 + 3), 24);
        text(row, "Value", std::to_string(1000 + i * 37), 22);
        Ref<Object> badge = MakeRect("Badge", row, Vector2(), Vector2(80, 30));
        badge->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
        badge->AddComponent<Image>();
        MakeRect("Mark", badge, Vector2(), Vector2(20, 20))->AddComponent<Image>();
        text(badge, "Grade", i % 3 == 0 ? "S" : "A+", 18);
        Ref<Object> note = text(row, "Note", "left-handed, plays every position well in late innings", 16);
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
    auto value = content->FindChild("Row17/Value")->GetComponent<Text>();
    int n = 0;
    const int64_t measures = Text::MeasureCount();
    for (auto _ : state) {
        value->text = std::to_string(n++);
        Canvas::ForceUpdateCanvases();
    }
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
    const int64_t rebuilds = LayoutRebuilder::RebuildCount();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.counters["rebuilds"] = static_cast<double>(LayoutRebuilder::RebuildCount() - rebuilds);
    state.SetLabel("no rebuild");
    Stop();
}
BENCHMARK(BM_LayoutListCleanFrame)->Unit(benchmark::kMicrosecond);

// ---- End of the layout figures.

} // namespace

BENCHMARK_MAIN();
