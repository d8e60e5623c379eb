#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Selectable.h"

namespace engine {

void InstallUi() {
    Engine::AddPhaseHook(Phase::UiEvents, [] {
        // A resolution change applies at the frame start; rects follow before the raycasts.
        Canvas::ForceUpdateCanvases();
        EventSystem::ProcessCurrent();
    });
    Engine::AddPhaseHook(Phase::Layout, [] {
        Canvas::ForceUpdateCanvases();
        Selectable::RefreshAll();
    });
    Engine::AddPhaseHook(Phase::Render, [] { Gui::BeginFrame(); });
    Engine::AddResetHook([] {
        Canvas::ResetAll();
        EventSystem::ResetAll();
        Selectable::ResetAll();
        Gui::Reset();
        Font::ResetAll();
        Graphic::ResetDefaultMaterial();
    });
}

} // namespace engine
