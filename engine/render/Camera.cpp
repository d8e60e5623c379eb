#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderLog.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<Ref<Camera>>& LiveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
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
    Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform()->Forward());
    return Ray(origin, origin - transform()->position());
}

void Camera::Render() { Record(true); }

void Camera::Record(bool once) {
    RenderLog::Record({Time::FrameCount(), Ref<Camera>(this), ObjectPath(Owner()), targetTexture,
                       targetTexture ? targetTexture->Name() : std::string(), clearFlags, once});
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : LiveCameras())
        if (camera) cameras.push_back(camera);
    std::sort(cameras.begin(), cameras.end(),
              [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->InstanceId() < b->InstanceId(); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : AllCameras())
        if (camera->Owner()->tag == "MainCamera") return camera;
    return {};
}

void Camera::OnEnable() { LiveCameras().emplace_back(this); }

void Camera::OnDisable() {
    auto& enabled = LiveCameras();
    Ref<Camera> self(this);
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [&](const Ref<Camera>& c) { return !c || c == self; }),
                  enabled.end());
}

void Camera::RenderPass() {
    RenderLog::BeginPass();
    std::vector<Ref<Camera>> cameras = AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    for (const Ref<Camera>& camera : cameras) camera->Record(false);
}

void Camera::Reset() {
    LiveCameras().clear();
    RenderLog::Clear();
}

} // namespace engine
