#pragma once
// A trail behind a moving object. Headless it keeps its settings and counts its clears.
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
public:
    // Seconds a trail point lives.
    float time = 5.0f;
    // Whether new points are added as the object moves.
    bool emitting = true;

    // Drops every trail point.
    void Clear() { ++clearCount_; }
    int ClearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

} // namespace engine
