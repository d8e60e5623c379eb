#pragma once
// Debug lines for development overlays. Headless they are recorded, not drawn: a line is kept
// through the render phase of the frame it was drawn in, and for duration seconds of game time
// after that.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    float duration = 0;
    int frame = 0;
    float drawnAt = 0;
};

class Debug {
public:
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::white, float duration = 0);
    // The lines kept now.
    static const std::vector<DebugLine>& Lines();

    // The render phase: lines of earlier frames whose time is over are dropped.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
