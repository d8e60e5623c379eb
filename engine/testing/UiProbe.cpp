/*
 * Finds UI elements by path, turns them into screen points and feeds touches at those points to
 * InputSim. Gestures given a path go through Centre and return false before any input when it
 * fails; those given a point inject at once. Each gesture then calls RunInjected, which steps the
 * engine until the queued input is used up. Nothing is kept here between calls, so a press, its
 * moves and its release belong together only by the finger number.
 */
#include "engine/testing/UiProbe.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Text.h"

#include <functional>

namespace engine {

namespace {
// More than any gesture needs; guards against input that never drains.
constexpr int kMaxGestureFrames = 1000;

// Visits a parent before its children and includes inactive objects, so each visitor filters for
// itself.
void Walk(const std::function<void(Object*)>& visit) {
    std::function<void(Object*)> walk = [&](Object* o) {
        visit(o);
        for (int i = 0; i < o->ChildCount(); ++i) walk(o->ChildRaw(i));
    };
    for (SceneData* scene : World::Get().FindOrder())
        for (auto& root : scene->roots) walk(root.get());
}
} // namespace

Ref<Object> UiProbe::Find(const std::string& path) {
    if (Ref<Object> found = Object::Find(path)) return found;
    // The leading slash makes the match start at a whole name: "Panel/OK" fits "Canvas/Panel/OK"
    // but not "Canvas/SidePanel/OK".
    const std::string suffix = "/" + path;
    Object* match = nullptr;
    Walk([&](Object* o) {
        if (match || !o->ActiveInHierarchy()) return;
        std::string full = o->Path();
        if (full.size() > suffix.size() && full.ends_with(suffix)) match = o;
    });
    return Ref<Object>(match);
}

bool UiProbe::Shown(const Ref<Object>& element) {
    if (!element || !element->ActiveInHierarchy()) return false;
    // One group at alpha 0 on the element or any ancestor hides it, whatever the others hold; the
    // negated comparison counts NaN as hidden too.
    for (Ref<Object> at = element; at; at = at->Parent())
        if (Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>())
            if (!(group->alpha > 0)) return false;
    return true;
}

Ref<Object> UiProbe::FindShown(const std::string& path) {
    Ref<Object> found = Find(path);
    return Shown(found) ? found : Ref<Object>();
}

bool UiProbe::Centre(const std::string& path, Vector2& centre) {
    Ref<Object> element = Find(path);
    Rect rect;
    if (!element || !RectUtil::ScreenRect(element, rect)) {
        Log::Error("UiProbe: no active UI element '" + path + "'");
        return false;
    }
    centre = rect.Center();
    return true;
}

// Runs no frame when nothing is pending, and stops early once the engine has finished.
void UiProbe::RunInjected() {
    for (int i = 0; i < kMaxGestureFrames && InputSim::PendingEvents() > 0 && !Engine::Finished(); ++i)
        Engine::Frame();
}

bool UiProbe::Tap(const std::string& path, int finger) {
    Vector2 centre;
    if (!Centre(path, centre)) return false;
    TapAt(centre, finger);
    return true;
}

void UiProbe::TapAt(Vector2 screenPoint, int finger) {
    InputSim::Tap(screenPoint, finger);
    RunInjected();
}

bool UiProbe::Press(const std::string& path, int finger) {
    Vector2 centre;
    if (!Centre(path, centre)) return false;
    PressAt(centre, finger);
    return true;
}

void UiProbe::PressAt(Vector2 screenPoint, int finger) {
    InputSim::TouchBegin(finger, screenPoint);
    RunInjected();
}

void UiProbe::MoveTo(Vector2 screenPoint, int finger) {
    InputSim::TouchMove(finger, screenPoint);
    RunInjected();
}

void UiProbe::Release(int finger) {
    InputSim::TouchEnd(finger);
    RunInjected();
}

bool UiProbe::Drag(const std::string& path, Vector2 offset, int frames, int finger) {
    Vector2 centre;
    if (!Centre(path, centre)) return false;
    // InputSim gets an end point, not an offset: a centre of (100, 50) with offset (30, 0) ends at
    // (130, 50).
    InputSim::Drag(centre, centre + offset, frames, finger);
    RunInjected();
    return true;
}

std::vector<std::string> UiProbe::VisibleTexts() {
    std::vector<std::string> texts;
    Walk([&](Object* o) {
        // Canvas::Of is null when no canvas at or above the object is enabled, which leaves its
        // texts out.
        if (!o->ActiveInHierarchy() || !Canvas::Of(o)) return;
        for (const Ref<Text>& text : o->GetComponents<Text>()) {
            if (!text->Enabled() || !(text->DisplayedColor().a > 0)) continue;
            std::string shown = text->VisibleText();
            if (!shown.empty()) texts.push_back(std::move(shown));
        }
    });
    return texts;
}

} // namespace engine
