/*
 * Turns points and rays between world, viewport and screen space, builds the view and projection
 * matrices, and logs what each camera draws. A pass sorts the live cameras by depth, brings one
 * shared snapshot of the scene up to date, then lets each camera either keep its record of the
 * pass before or fill a recycled one from the snapshot. The snapshot's version, compared with the
 * one a camera last recorded at, decides between the two, so the snapshot has to be checked before
 * any camera records. A single render outside the pass skips the snapshot and collects from the
 * live scene.
 */
#include "engine/render/Camera.h"

#include "engine/core/Activity.h"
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
    // Canvases nested in another canvas are turned down before their mode is looked at.
    if (!canvas.IsRootCanvas()) return false;
    if (canvas.renderMode() == RenderMode::World) return true;
    return canvas.renderMode() == RenderMode::Camera && canvas.worldCamera.Get() == &camera;
}

// Appends a text, into an entry (and its string's storage) the recycled record still has.
void AddText(RenderRecord& record, size_t& count, Ref<Component> source, const std::string& text) {
    // Entries below `count` belong to this collection and those from it on are left over, so
    // callers start at zero and cut the list to `count` at the end. With five old entries and
    // three new texts, 0 to 2 are overwritten and the cut drops the other two.
    if (count < record.texts.size()) {
        record.texts[count].source = source;
        record.texts[count].text = text;
    } else {
        record.texts.push_back({source, text});
    }
    ++count;
}

// Reads the live scene with no help from the snapshot, which may be out of date outside a pass.
// CollectSeen has to apply the same filters in the same order: renderers, 3D texts, then canvas
// texts.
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

// Everything a pass record holds apart from its camera's own fields, as the scene had it at the
// last check: the live renderers, the 3D texts and the enabled canvases, with the texts of those
// a camera may draw. `version` moves on whenever the check finds any of it changed, so a record
// made at the current version by a camera of the same mask still holds what it would collect.
// Raw pointers stay valid while no handle went none and the live lists stand.
struct SceneSeen {
    struct RendererSeen {
        const Renderer* renderer;
        const Object* owner;
        bool visible;
        int layer;
    };
    struct Text3DSeen {
        const Text3D* text;
        int layer;
        std::string value;
    };
    struct CanvasSeen {
        const Canvas* canvas;
        // The handle's own numbers, compared with the enabled list before the raw canvas pointer
        // is followed.
        uint32_t index, generation;
        RenderMode mode;
        bool root;  // only asked of canvases in a mode a camera draws
        // The handle's numbers serve the check for changes; the pointer beside them is what
        // CollectSeen compares with the recording camera.
        uint32_t cameraIndex, cameraGeneration;
        const Camera* camera;
        // Stands in for the list of texts below the canvas, and stays 0 for canvases no camera
        // draws.
        uint64_t tree;
        size_t texts;  // entries in `texts` when drawn
    };
    // Texts of all drawable canvases lie in one flat list, in canvas order. No offset is stored,
    // so a reader finds a canvas's run by adding up the counts of those before it.
    struct TextSeen {
        const Text* text;
        bool enabled;
        int layer;
        std::string value;
    };

    uint64_t version = 1;
    // False until the first read and again after Reset, which forces a new read whatever the
    // counters say.
    bool valid = false;
    uint64_t invalidations = 0;
    // The components' activity when the renderers' visibility and the texts' enabled flags were
    // last read or found as read: while it stands, none of them can differ.
    uint64_t activity = 0;
    // The counts of layer and text changes at the last check: while they stand, no layer or text
    // read differs.
    uint64_t layerChanges = 0;
    uint64_t textChanges = 0;
    uint64_t text3DChanges = 0;
    uint64_t renderersVersion = 0;
    uint64_t texts3DVersion = 0;
    std::vector<RendererSeen> renderers;
    std::vector<Text3DSeen> texts3D;
    std::vector<CanvasSeen> canvases;
    std::vector<TextSeen> texts;
};

SceneSeen& Seen() {
    static SceneSeen seen;
    return seen;
}

// Only these canvases have entries in the flat text list, so whoever walks that list must skip
// canvases by this same rule.
bool Drawable(const SceneSeen::CanvasSeen& c) { return c.root && c.mode != RenderMode::Overlay; }

// Whether the scene still reads as `seen` has it.
bool SceneStands(const SceneSeen& seen) {
    // Has to come first: the raw pointers followed further down hold only while these counts are
    // unchanged.
    if (!seen.valid || seen.invalidations != EngineObject::InvalidationCount() ||
        seen.renderersVersion != Renderer::LiveVersion() || seen.texts3DVersion != Text3D::LiveVersion())
        return false;
    // An equal counter proves that no value behind it changed. A different one only says that
    // something changed somewhere, so the stored values are then compared one by one.
    const bool sameActivity = seen.activity == Activity::Version();
    const bool sameLayers = seen.layerChanges == LayerChanges::changes;
    const bool sameTexts = seen.textChanges == TextChanges::changes;
    if (!sameActivity) {
        for (const SceneSeen::RendererSeen& r : seen.renderers)
            if (r.renderer->IsVisible() != r.visible || r.renderer->Owner()->layer != r.layer) return false;
    } else if (!sameLayers) {
        for (const SceneSeen::RendererSeen& r : seen.renderers)
            if (r.owner->layer != r.layer) return false;
    }
    // 3D texts are collected without asking whether they are enabled, so activity plays no part
    // here.
    if (!sameLayers || seen.text3DChanges != Text3DChanges::changes)
        for (const SceneSeen::Text3DSeen& t : seen.texts3D)
            if (t.text->Owner()->layer != t.layer || t.text->text != t.value) return false;
    // A label's enabled flag, layer and string are each covered by a different counter, so all
    // three must stand to skip the comparison.
    const bool sameLabels = sameActivity && sameLayers && sameTexts;
    const std::vector<Ref<Canvas>>& canvases = Canvas::Enabled();
    // ReadScene leaves out empty handles, so a list that holds one differs in size and the scene
    // is read again.
    if (canvases.size() != seen.canvases.size()) return false;
    size_t text = 0;
    for (size_t i = 0; i < canvases.size(); ++i) {
        const SceneSeen::CanvasSeen& c = seen.canvases[i];
        if (canvases[i].RawIndex() != c.index || canvases[i].RawGeneration() != c.generation) return false;
        const Canvas& canvas = *c.canvas;
        if (canvas.renderMode() != c.mode) return false;
        // The root flag was not read for overlay canvases and they own no text entries, so `text`
        // stays where it is.
        if (c.mode == RenderMode::Overlay) continue;
        if (canvas.IsRootCanvas() != c.root) return false;
        if (canvas.worldCamera.RawIndex() != c.cameraIndex || canvas.worldCamera.RawGeneration() != c.cameraGeneration)
            return false;
        if (!c.root) continue;
        // A changed tree may have gained or lost texts, so the stored run cannot be matched
        // against it.
        if (canvas.Owner()->TreeVersion() != c.tree) return false;
        // Leaving `text` behind does no harm, as `sameLabels` is the same for every canvas of this
        // call and the index is then never used.
        if (sameLabels) continue;
        // `text` carries on from canvas to canvas: with runs of 2 and 3 texts, the first reads
        // entries 0 and 1 and the second 2 to 4.
        for (const size_t end = text + c.texts; text < end; ++text) {
            const SceneSeen::TextSeen& t = seen.texts[text];
            if ((!sameActivity && t.text->Enabled() != t.enabled) || t.text->Owner()->layer != t.layer ||
                t.text->text != t.value)
                return false;
        }
    }
    return true;
}

// Reads the scene into `seen` again (its entries keep their strings' storage).
void ReadScene(SceneSeen& seen) {
    seen.invalidations = EngineObject::InvalidationCount();
    seen.renderersVersion = Renderer::LiveVersion();
    seen.texts3DVersion = Text3D::LiveVersion();
    // Hidden renderers are stored too, with their flag, so that one turning visible is found by
    // comparison.
    seen.renderers.clear();
    for (const Ref<Renderer>& ref : Renderer::Live())
        if (const Renderer* renderer = ref.Get())
            seen.renderers.push_back({renderer, renderer->Owner(), renderer->IsVisible(), renderer->Owner()->layer});
    size_t texts3D = 0;
    for (const Ref<Text3D>& ref : Text3D::Live()) {
        const Text3D* text = ref.Get();
        if (!text) continue;
        if (texts3D == seen.texts3D.size()) seen.texts3D.emplace_back();
        SceneSeen::Text3DSeen& t = seen.texts3D[texts3D++];
        t.text = text;
        t.layer = text->Owner()->layer;
        t.value = text->text;
    }
    seen.texts3D.resize(texts3D);
    seen.canvases.clear();
    size_t texts = 0;
    for (const Ref<Canvas>& ref : Canvas::Enabled()) {
        Canvas* canvas = ref.Get();
        if (!canvas) continue;
        // Root, tree and text count start empty and are filled below only for the modes that need
        // them.
        SceneSeen::CanvasSeen c{canvas, ref.RawIndex(), ref.RawGeneration(), canvas->renderMode(), false,
                                canvas->worldCamera.RawIndex(), canvas->worldCamera.RawGeneration(),
                                canvas->worldCamera.Get(), 0, 0};
        if (c.mode != RenderMode::Overlay) c.root = canvas->IsRootCanvas();
        if (Drawable(c)) {
            c.tree = canvas->Owner()->TreeVersion();
            // Disabled texts are kept with their flag; CollectSeen leaves them out.
            for (const Ref<Text>& ref : canvas->TextsBelow()) {
                const Text* text = ref.Get();
                if (!text) continue;
                if (texts == seen.texts.size()) seen.texts.emplace_back();
                SceneSeen::TextSeen& t = seen.texts[texts++];
                t.text = text;
                t.enabled = text->Enabled();
                t.layer = text->Owner()->layer;
                t.value = text->text;
                ++c.texts;
            }
        }
        // Stored by copy, so this must follow the loop that counts the canvas's texts.
        seen.canvases.push_back(c);
    }
    seen.texts.resize(texts);
    seen.valid = true;
    // Makes the version each camera last recorded at outdated, so all of them collect again.
    ++seen.version;
}

// The scene as it is now, read again only when it changed since the last check.
const SceneSeen& CurrentScene() {
    SceneSeen& seen = Seen();
    if (!SceneStands(seen)) ReadScene(seen);
    // The counters are taken over even when nothing was read again, because the values were just
    // found equal. A layer set from 3 to 5 and back may move its counter; the version stays, and
    // the next check can take the short way.
    seen.activity = Activity::Version();
    seen.layerChanges = LayerChanges::changes;
    seen.textChanges = TextChanges::changes;
    seen.text3DChanges = Text3DChanges::changes;
    return seen;
}

// A pass record's lists from what the scene holds, as CollectVisible gathers them.
void CollectSeen(const Camera& camera, const SceneSeen& seen, RenderRecord& record) {
    // The snapshot is the same for all cameras, so the mask is applied here and not when the scene
    // is read.
    const uint32_t mask = camera.cullingMask;
    record.renderers.clear();
    for (const SceneSeen::RendererSeen& r : seen.renderers)
        if (r.visible && (mask & LayerMask::Bit(r.layer)) != 0)
            record.renderers.emplace_back(const_cast<Renderer*>(r.renderer));
    size_t count = 0;
    for (const SceneSeen::Text3DSeen& t : seen.texts3D)
        if ((mask & LayerMask::Bit(t.layer)) != 0) AddText(record, count, Ref<Text3D>(const_cast<Text3D*>(t.text)), t.value);
    size_t text = 0;
    for (const SceneSeen::CanvasSeen& c : seen.canvases) {
        if (!Drawable(c)) continue;
        const bool drawn = c.mode == RenderMode::World || (c.mode == RenderMode::Camera && c.camera == &camera);
        // Runs for canvases this camera does not draw as well, since `text` must move past their
        // entries to reach the next canvas's run.
        for (const size_t end = text + c.texts; text < end; ++text) {
            const SceneSeen::TextSeen& t = seen.texts[text];
            if (drawn && t.enabled && (mask & LayerMask::Bit(t.layer)) != 0)
                AddText(record, count, Ref<Text>(const_cast<Text*>(t.text)), t.value);
        }
    }
    record.texts.resize(count);
}

// Whether `path` is the object's path ("Root/Child/Leaf"), found without building it.
bool IsPathOf(std::string_view path, const Object* object) {
    // Works from the leaf up, cutting each name and its slash off the end of `path`:
    // "Root/Child/Leaf" becomes "Root/Child", then "Root", then empty. No object matches only an
    // empty path.
    if (!object) return path.empty();
    for (const Object* o = object; o; o = o->Parent().Get()) {
        const std::string& name = o->Name();
        if (path.size() < name.size() || path.substr(path.size() - name.size()) != name) return false;
        path.remove_suffix(name.size());
        if (!o->Parent()) break;
        // Catches names that merely end alike: for Leaf under Root, "Root/MyLeaf" leaves
        // "Root/My", which has no slash at its end.
        if (path.empty() || path.back() != '/') return false;
        path.remove_suffix(1);
    }
    // Anything left names ancestors the object does not have.
    return path.empty();
}

} // namespace

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    Rect pixels = pixelRect();
    // A view without height gets 1 instead of a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    // `rect` is in fractions of the target: x 0.5 and width 0.5 on a target 1920 wide give x 960
    // and width 960.
    float width = static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width());
    float height = static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height());
    return Rect(rect.x * width, rect.y * height, rect.width * width, rect.height * height);
}

float Camera::HalfHeight() const {
    // World units for an orthographic camera, but height per unit of distance for a perspective
    // one: a field of view of 90 degrees gives tan(45) = 1. Perspective callers must multiply by
    // the depth.
    return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& pose = *transform();
    // Only position and rotation count; the transform's scale is left out.
    Vector3 local = Quaternion::Inverse(pose.rotation()) * (world - pose.position());
    float halfHeight = HalfHeight();
    float halfWidth = halfHeight * aspect();
    // Perspective: the view widens with the distance.
    float spread = orthographic ? 1.0f : local.z;
    // The view's centre is (0.5, 0.5), and z stays the depth in world units. With a half height
    // and aspect of 1 in perspective, local (2, 0, 4) gives x = 0.5 + 0.5 * 2 / 4 = 0.75. Behind a
    // perspective camera z is negative and x and y come out mirrored, so callers need the sign of
    // z.
    return Vector3(0.5f + 0.5f * local.x / (spread * halfWidth), 0.5f + 0.5f * local.y / (spread * halfHeight),
                   local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& pose = *transform();
    float halfHeight = HalfHeight();
    float halfWidth = halfHeight * aspect();
    // z must be a depth, not a fraction. In perspective a z of 0 gives the camera's position for
    // any x and y.
    float spread = orthographic ? 1.0f : viewport.z;
    Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth * spread, (viewport.y - 0.5f) * 2.0f * halfHeight * spread,
                  viewport.z);
    return pose.position() + pose.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Rect pixels = pixelRect();
    // The rectangle's corner is added, so the result counts from the target's origin and not from
    // the camera's own view.
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return ViewportToWorldPoint(
        Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Rect pixels = pixelRect();
    // The z passed in is ignored, as the ray's start is set by the near plane.
    return ViewportPointToRay(Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, 0));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Starting on the near plane leaves out whatever lies between it and the camera. In
    // perspective the plane must be at a distance above zero, or the start would equal the
    // camera's position and leave no direction.
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform()->Forward());
    return Ray(origin, origin - transform()->position());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = *transform();
    Quaternion inverse = Quaternion::Inverse(pose.rotation());
    Matrix4x4 m = Matrix4x4::TRS(Vector3(), inverse, Vector3(1, 1, 1));
    // The move has to be turned into camera space, as the matrix rotates before it translates. An
    // unrotated camera at (0, 0, -10) gets m23 = 10, so the world's origin lies 10 ahead along
    // positive z.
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
    // Both branches map the near plane to -1 and the far plane to 1. In perspective with n = 1 and
    // f = 3, m22 is 2 and m23 is -3: depth 1 gives -1 / 1 = -1 and depth 3 gives 3 / 3 = 1.
    if (orthographic) {
        m.m22 = 2.0f / (f - n);
        m.m23 = -(f + n) / (f - n);
    } else {
        m.m22 = (f + n) / (f - n);
        m.m23 = -2.0f * f * n / (f - n);
        // Puts the depth into w, so that the division by w shrinks what is far away; m33 is zeroed
        // to add no constant to it.
        m.m32 = 1.0f;
        m.m33 = 0.0f;
    }
    return m;
}

void Camera::Render() {
    // Logged before the backend is asked for, so the record exists even when there is none.
    Record(true);
    if (RenderBackend* backend = Backends::Render()) backend->RenderCamera(*this);
}

void Camera::Record(bool once) {
    if (!once) {
        // A camera whose scene and mask are those of its record of the pass before keeps that
        // record as it is, in place; others fill one of the pass before again.
        const SceneSeen& seen = Seen();
        // Must be worked out before the two lines below overwrite what it compares. The mask
        // counts because the record's lists were filtered by it.
        const bool stands = pass_.scene == seen.version && pass_.mask == cullingMask;
        pass_.scene = seen.version;
        pass_.mask = cullingMask;
        if (stands)
            if (RenderRecord* kept = RenderLog::Keep(pass_.serial)) {
                // The head is filled again even for a kept record, since the frame, target, clear
                // flags or path may differ while the lists stand.
                FillHead(*kept, false);
                return;
            }
        RenderRecord record = RenderLog::Recycled();
        CollectSeen(*this, seen, record);
        FillHead(record, false);
        // The serial is what the next pass asks for when it wants to keep this record.
        pass_.serial = RenderLog::Record(std::move(record));
        return;
    }
    // Leaves `pass_` untouched, so a single render does not disturb what the next pass may keep.
    RenderRecord record;
    CollectVisible(*this, record);
    FillHead(record, true);
    RenderLog::Record(std::move(record));
}

void Camera::FillHead(RenderRecord& record, bool once) const {
    record.frame = Time::FrameCount();
    record.camera = Ref<Camera>(const_cast<Camera*>(this));
    // The path string is built only when the one already in the record no longer fits.
    if (!IsPathOf(record.cameraPath, Owner())) record.cameraPath = ObjectPath(Owner());
    record.target = targetTexture;
    // A recycled or kept record may still hold an earlier target's name, so it is cleared when
    // there is no texture.
    if (targetTexture)
        record.targetName = targetTexture->Name();
    else
        record.targetName.clear();
    record.clearFlags = clearFlags;
    record.once = once;
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : LiveCameras().Items())
        if (camera) cameras.push_back(camera);
    return cameras;
}

// The list itself, not a copy: it changes as cameras are enabled or disabled, and its handles need
// the test for empty that AllCameras makes.
const std::vector<Ref<Camera>>& Camera::Live() { return LiveCameras().Items(); }

// The first live camera with the tag wins; an empty handle comes back when none has it.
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
    // A copy of the handles is sorted, so the live list keeps its own order, which Main depends
    // on.
    std::vector<Ref<Camera>> cameras;
    cameras.swap(spare);
    cameras.clear();
    for (const Ref<Camera>& camera : LiveCameras().Items())
        if (camera) cameras.push_back(camera);
    // By depth, ties in creation order (an insertion sort: stable, and it allocates nothing).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
    // One check serves all cameras of the pass. Record(false) reads the snapshot as it finds it,
    // so this must come before the loop.
    if (!cameras.empty()) CurrentScene();
    for (const Ref<Camera>& camera : cameras) camera->Record(false);
    spare.swap(cameras);
}

void Camera::Reset() {
    LiveCameras().Clear();
    RenderLog::Clear();
    // The version is not set back: the next read moves it on, so a camera that outlives the reset
    // cannot match its old record by chance.
    Seen().valid = false;
}

} // namespace engine
