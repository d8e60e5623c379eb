#pragma once
// Drives the UI the way a finger would: touches injected through InputSim at the centre of an
// element's screen rect, so raycast blocking, canvas groups and drag thresholds apply. Each
// gesture runs the frames it needs before returning.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace engine {

class UiProbe {
public:
    // An active object by name or root path ("Canvas/Panel/OK"), else the first active object
    // whose path ends with "/<path>".
    static Ref<Object> Find(const std::string& path);
    // Active and under no canvas group at alpha 0.
    static bool Shown(const Ref<Object>& element);
    // What `path` finds when it is shown; none otherwise.
    static Ref<Object> FindShown(const std::string& path);
    // Began in one frame, Ended in the next. False (and an error line) when not found.
    static bool Tap(const std::string& path, int finger = 0);
    static void TapAt(Vector2 screenPoint, int finger = 0);
    // One frame each: a touch begins at the element's centre, moves to a point, ends.
    static bool Press(const std::string& path, int finger = 0);
    static void PressAt(Vector2 screenPoint, int finger = 0);
    static void MoveTo(Vector2 screenPoint, int finger = 0);
    static void Release(int finger = 0);
    // From the element's centre by `offset` over `frames` moves, then the end.
    static bool Drag(const std::string& path, Vector2 offset, int frames = 5, int finger = 0);

    // The visible text of every enabled Text under a canvas with some alpha, in tree order.
    static std::vector<std::string> VisibleTexts();

private:
    static bool Centre(const std::string& path, Vector2& centre);
    static void RunInjected();
};

} // namespace engine
