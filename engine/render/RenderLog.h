#pragma once
// The headless render record: which camera rendered into which target and what it saw (the
// visible renderers and texts on its culling mask's layers). The frame's render pass is kept
// for the latest frame; explicit renders accumulate.
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RenderedText {
    // A Text3D or a UI text on a canvas drawn by the camera.
    Ref<Component> source;
    std::string text;
};

struct RenderRecord {
    int frame;
    Ref<Camera> camera;
    std::string cameraPath;
    Ref<RenderTexture> target;
    // Empty for the screen.
    std::string targetName;
    CameraClearFlags clearFlags;
    // An explicit Camera::Render rather than the frame's pass.
    bool once;
    // In creation order.
    std::vector<Ref<Renderer>> renderers;
    std::vector<RenderedText> texts;
};

class RenderLog {
public:
    // Returns the record's serial, never the same twice in a process.
    static uint64_t Record(RenderRecord record);
    // A record of the previous pass to fill again (its lists hold what they held, for the
    // caller to overwrite in place), or a new one; what the pass keeps is reused so.
    static RenderRecord Recycled();
    // Moves the record of that serial back into this pass as it was made, if it is of the
    // previous pass and not handed out since; it keeps its serial. The pointer is valid until
    // the next record.
    static RenderRecord* Keep(uint64_t serial);
    // The render pass of the latest frame.
    static const std::vector<RenderRecord>& LastFrame();
    // Every explicit render since start.
    static const std::vector<RenderRecord>& RenderCalls();
    // Start of a render pass: forgets the previous one.
    static void BeginPass();
    static void Clear();
};

} // namespace engine
