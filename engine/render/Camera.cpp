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
#include <string_view>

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

// Appends a text, into an entry (and its string's storage) the recycled record still has.
void AddText(RenderRecord& record, size_t& count, Ref<Component> source, const std::string& text) {
    if (count < record.texts.size()) {
        record.texts[count].source = source;
        record.texts[count].text = text;
    } else {
        record.texts.push_back({source, text});
    }
    ++count;
}

void CollectVisible(const Camera& camera, RenderRecord& record) {
    const uint32_t mask = camera.cullingMask;
    record.renderers.clear();
    for (const Ref<Renderer>& renderer : Renderer::Live())
        if (renderer && renderer->IsVisible() && OnMask(mask, renderer->Owner())) record.renderers.push_back(renderer);
    size_t texts = 0;
    for (const Ref<Text3D>& text : Text3D::Live())
        if (text && OnMask(mask, text->Owner())) AddText(record, texts, text, text->text);
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        if (!canvas || !DrawsCanvas(camera, *canvas)) continue;
        for (const Ref<Text>& text : canvas->TextsBelow())
            if (text && text->Enabled() && OnMask(mask, text->Owner())) AddText(record, texts, text, text->text);
    }
    record.texts.resize(texts);
}

// Whether `path` is the object's path ("Root/Child/Leaf"), found without building it.
bool IsPathOf(std::string_view path, const Object* object) {
    if (!object) return path.empty();
    for (const Object* o = object; o; o = o->Parent().Get()) {
        const std::string& name = o->Name();
        if (path.size() < name.size() || path.substr(path.size() - name.size()) != name) return false;
        path.remove_suffix(name.size());
        if (!o->Parent()) break;
        if (path.empty() || path.back() != '/') return false;
        path.remove_suffix(1);
    }
    return path.empty();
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
    // A pass's records reuse the storage of the pass before.
    RenderRecord record = once ? RenderRecord{} : RenderLog::Recycled();
    record.frame = Time::FrameCount();
    record.camera = Ref<Camera>(this);
    if (!IsPathOf(record.cameraPath, Owner())) record.cameraPath = ObjectPath(Owner());
    record.target = targetTexture;
    if (targetTexture)
        record.targetName = targetTexture->Name();
    else
        record.targetName.clear();
    record.clearFlags = clearFlags;
    record.once = once;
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
    // The list of the pass before is reused (taken out while in use).
    static std::vector<Ref<Camera>> spare;
    std::vector<Ref<Camera>> cameras;
    cameras.swap(spare);
    cameras.clear();
    for (const Ref<Camera>& camera : LiveCameras().Items())
        if (camera) cameras.push_back(camera);
    // By depth, ties in creation order (an insertion sort: stable, and it allocates nothing).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
    for (const Ref<Camera>& camera : cameras) camera->Record(false);
    spare.swap(cameras);
}

void Camera::Reset() {
    LiveCameras().Clear();
    RenderLog::Clear();
}

} // namespace engine
