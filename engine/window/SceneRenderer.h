#pragma once
// Draws what the engine's cameras see: by depth, each into its target (the screen or a render
// texture) within its viewport rect, after its clear, the renderers on its culling mask's layers
// with forward lighting (ambient, directional and point lights), its 3D texts (with fonts), then
// the canvases it shows. Each kind of surface (lit under the pass's light counts or not, back
// prints, multiplied) has a shader program of its own. Meshes are uploaded once per version; a
// skinned part's vertices follow their nearest bone from the mesh's bind poses (without them the
// whole part follows its first bone from the pose it is first seen in); trails keep the points
// their object passed for their `time`, their vertices written into one stream buffer.
#include "engine/core/Matrix4x4.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <memory>

namespace engine::window {

class Fonts;
class Framebuffer;
class TextureCache;
class UiRenderer;

class SceneRenderer {
public:
    // Without fonts no 3D text is drawn.
    explicit SceneRenderer(TextureCache& textures, Fonts* fonts = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Every enabled camera by depth into its target; a null `ui` draws no canvas.
    void Render(Framebuffer& screen, UiRenderer* ui);
    // One camera now (an explicit Camera::Render), enabled or not.
    void RenderOnce(const Camera& camera, Framebuffer& screen, UiRenderer* ui);

    struct Stats {
        int drawCalls = 0;     // of the latest Render and the explicit renders after it
        int triangles = 0;
        uint64_t uploads = 0;  // mesh uploads since start
        int buffers = 0;       // vertex buffers alive
    };
    Stats stats() const;
    // GL objects of meshes and renderers that are gone are deleted.
    void Collect();

    // The view-projection matrix a camera draws with (GL clip space).
    static Matrix4x4 ViewProjection(const Camera& camera);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::window
