#include "engine/render/Camera.h"

#include "engine/core/Backends.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/render/LiveList.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

LiveList<Camera>& LiveCameras() {
    static LiveList<Camera> cameras;
    return cameras;
}

bool OnMask(uint32_t mask, const Object* object) { return (mask & LayerMask::Bit(object->layer)) != 0; }

// World-space canvases are drawn by every camera; camera canvases by their own camera.
bool DrawsCanvas(const Camera& camera, const Canvas& canvas) {
    if (!canvas.IsRootCanvas()) return false;
    if (canvas.renderMode() == RenderMode::World) return true;
    return canvas.renderMode() == RenderMode::Camera && canvas.worldCamera.Get() == &camera;
}

void CollectVisible(const Camera& camera, RenderRecord& record) {
    const uint32_t mask = camera.cullingMask;
    for (const Ref<Renderer>& renderer : Renderer::Live())
        if (renderer && renderer->IsVisible() && OnMask(mask, renderer->Owner())) record.renderers.push_back(renderer);
    for (const Ref<Text3D>& text : Text3D::Live())
        if (text && OnMask(mask, text->Owner())) record.texts.push_back({text, text->text});
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        if (!canvas || !DrawsCanvas(camera, *canvas)) continue;
        for (const Ref<Text>& text : canvas->Owner()->GetComponentsInChildren<Text>())
            if (text->Enabled() && OnMask(mask, text->Owner())) record.texts.push_back({text, text->text});
    }
}

} // namespace

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    float width = static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width());
    float height = static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height());
    return Rect(rect.x * width, rect.y * height, rect.width * width, rect.height * height);
}

float Camera::HalfHeight() const {
    return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& pose = *transform();
    Vector3 local = Quaternion::Inverse(pose.rotation()) * (world - pose.position());
    float halfHeight = HalfHeight();
    float halfWidth = halfHeight * aspect();
    // Perspective: the view widens with the distance.
    float spread = orthographic ? 1.0f : local.z;
    return Vector3(0.5f + 0.5f * local.x / (spread * halfWidth), 0.5f + 0.5f * local.y / (spread * halfHeight),
                   local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& pose = *transform();
    float halfHeight = HalfHeight();
    float halfWidth = halfHeight * aspect();
    float spread = orthographic ? 1.0f : viewport.z;
    Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth * spread, (viewport.y - 0.5f) * 2.0f * halfHeight * spread,
                  viewport.z);
    return pose.position() + pose.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Rect pixels = pixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return ViewportToWorldPoint(
        Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Rect pixels = pixelRect();
    return ViewportPointToRay(Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, 0));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform()->Forward());
    return Ray(origin, origin - transform()->position());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = *transform();
    Quaternion inverse = Quaternion::Inverse(pose.rotation());
    Matrix4x4 m = Matrix4x4::TRS(Vector3(), inverse, Vector3(1, 1, 1));
    Vector3 t = inverse * (Vector3() - pose.position());
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& pose = *transform();
    return Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3(1, 1, 1));
}

Matrix4x4 Camera::projectionMatrix() const {
    const float n = nearClipPlane, f = farClipPlane;
    const float halfHeight = HalfHeight();
    Matrix4x4 m;
    m.m00 = 1.0f / (halfHeight * aspect());
    m.m11 = 1.0f / halfHeight;
    if (orthographic) {
        m.m22 = 2.0f / (f - n);
        m.m23 = -(f + n) / (f - n);
    } else {
        m.m22 = (f + n) / (f - n);
        m.m23 = -2.0f * f * n / (f - n);
        m.m32 = 1.0f;
        m.m33 = 0.0f;
    }
    return m;
}

void Camera::Render() {
    Record(true);
    if (RenderBackend* backend = Backends::Render()) backend->RenderCamera(*this);
}

void Camera::Record(bool once) {
    RenderRecord record{Time::FrameCount(), Ref<Camera>(this), ObjectPath(Owner()), targetTexture,
                        targetTexture ? targetTexture->Name() : std::string(), clearFlags, once, {}, {}};
    CollectVisible(*this, record);
    RenderLog::Record(std::move(record));
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : LiveCameras().Items())
        if (camera) cameras.push_back(camera);
    return cameras;
}

const std::vector<Ref<Camera>>& Camera::Live() { return LiveCameras().Items(); }

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : LiveCameras().Items())
        if (camera && camera->Owner()->tag == "MainCamera") return camera;
    return {};
}

void Camera::OnEnable() { LiveCameras().Add(this); }
void Camera::OnDisable() { LiveCameras().Remove(this); }

void Camera::RenderPass() {
    RenderLog::BeginPass();
    std::vector<Ref<Camera>> cameras = AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    for (const Ref<Camera>& camera : cameras) camera->Record(false);
}

void Camera::Reset() {
    LiveCameras().Clear();
    RenderLog::Clear();
}

} // namespace engine
