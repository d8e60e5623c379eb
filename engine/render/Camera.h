#pragma once
// A camera: its pose is its object's transform (looking along +z, y up, left-handed), a pinhole
// (perspective) or a parallel (orthographic) projection. Headless it draws nothing; each render
// is recorded in the RenderLog with what the camera saw.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct RenderRecord;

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
    // Layers drawn: bit n for layer n.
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
    // along the camera's forward axis. A perspective camera maps points at z = 0 to infinity.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the point (z ignored), along the view direction there.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World to camera space: origin at the camera, +z forward, +y up (the pose without scale).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space: x and y to −1..1 across the view, z to −1 at the near and
    // +1 at the far plane after the divide by w (w = z for perspective, 1 for orthographic).
    Matrix4x4 projectionMatrix() const;

    // Renders once into the target, now (also when the camera is disabled).
    void Render();

    // The first enabled camera tagged "MainCamera", in creation order.
    static Ref<Camera> Main();
    // Enabled cameras active in the hierarchy, in creation order.
    static std::vector<Ref<Camera>> AllCameras();
    // The same list without a copy (handles of cameras destroyed since may read as none).
    static const std::vector<Ref<Camera>>& Live();

    void OnEnable() override;
    void OnDisable() override;

    // The frame's render pass: every enabled camera by depth (ties in creation order).
    static void RenderPass();
    // Engine start.
    static void Reset();

private:
    // The pass record this camera made last and the scene version and mask it was made at; a
    // copy starts without one.
    struct PassRecord {
        PassRecord() = default;
        PassRecord(const PassRecord&) {}
        PassRecord& operator=(const PassRecord&) {
            serial = scene = 0;
            return *this;
        }
        uint64_t serial = 0;
        uint64_t scene = 0;
        uint32_t mask = 0;
    };

    std::optional<float> aspectOverride_;
    PassRecord pass_;

    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    float HalfHeight() const;
    void Record(bool once);
    // The record's camera, target and kind, as of now.
    void FillHead(RenderRecord& record, bool once) const;
};

} // namespace engine
