// Frame costs of the UI toolkit's per-frame work, each figure with its goal.
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <vector>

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
        const float length = 0.5f + 0.01f * static_cast<float>(i);
        engine::Tween::AnchoredPosition(rect, {300, 120}, length, true).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::LocalScale(rect, {1.2f, 1.2f, 1}, length)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::GraphicColor(image, engine::Color(1, 0.5f, 0, 0.8f), length).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tween::CanvasGroupAlpha(group, 0, length).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::Frame();
    for (auto _ : state) engine::Tween::UpdateAll();
    state.counters["tweens"] = engine::Tween::ActiveCount();
    state.SetLabel("one frame of the tween phase; goal <= 30 us");
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RunningTweens1000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// ---- end of tweens -----------------------------------------------------------------------

} // namespace

BENCHMARK_MAIN();
