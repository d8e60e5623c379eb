/*
 * Hooks the UI toolkit into the engine: one callback for each of four frame phases and one for the
 * engine's reset. InstallUi itself only registers them; the callbacks capture nothing and call
 * static functions, so the state they work on lives in the UI classes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Debug.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

void InstallUi() {
    // After the resolution change of the frame start.
    Engine::AddPhaseHook(Phase::Begin, [] { CanvasScaler::UpdateAll(); });
    Engine::AddPhaseHook(Phase::UiEvents, [] {
        // A resolution change applies at the frame start; rects follow before the raycasts.
        Canvas::UpdateRootRects();
        // UiRaycaster works out each rect from its parent's size on the way down, so a stale root
        // rect would misplace the hits beneath it.
        EventSystem::ProcessCurrent();
    });
    Engine::AddPhaseHook(Phase::Layout, [] {
        Canvas::ForceUpdateCanvases();
        Selectable::RefreshAll();
    });
    Engine::AddPhaseHook(Phase::Render, [] {
        Gui::BeginFrame();
        Debug::BeginFrame();
    });
    Engine::AddResetHook([] {
        Canvas::ResetAll();
        CanvasScaler::ResetAll();
        LayoutRebuilder::ResetAll();
        LayoutUtility::Reset();
        Text::ResetMeasureCount();
        EventSystem::ResetAll();
        Selectable::ResetAll();
        Gui::Reset();
        Debug::Reset();
        Font::ResetAll();
        Graphic::ResetDefaultMaterial();
    });
}

} // namespace engine
