#pragma once
// A camera: its pose is its object's transform (looking along +z, y up). Headless it draws
// nothing; each render is recorded in the RenderLog.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

ENGINE_ENUM(CameraClearFlags, (Skybox, 1), (SolidColor, 2), (Depth, 3), (Nothing, 4))

class Camera : public Cloneable<Camera> {
public:
    // Vertical, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    // Normalised viewport rect on the target.
    Rect rect{0, 0, 1, 1};
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0, 0, 0, 0};
    // None: the screen.
    Ref<RenderTexture> targetTexture;

    // Pixel width / height of the viewport unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }
    // The viewport in pixels of the target.
    Rect pixelRect() const;

    // Screen points in pixels (origin bottom-left), viewport points in 0..1; z is the distance
    // along the camera's forward axis.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

    // Renders once into the target, now.
    void Render();

    // The first enabled camera tagged "MainCamera", in creation order.
    static Ref<Camera> Main();
    // Enabled cameras active in the hierarchy, in creation order.
    static std::vector<Ref<Camera>> AllCameras();

    void OnEnable() override;
    void OnDisable() override;

    // The frame's render pass: every enabled camera by depth (ties in creation order).
    static void RenderPass();
    // Engine start.
    static void Reset();

private:
    std::optional<float> aspectOverride_;

    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    float HalfHeight() const;
    void Record(bool once);
};

} // namespace engine
