#include "engine/ui/UiRaycaster.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/UiQuery.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

namespace engine {

using ui_detail::EnabledComponent;
using ui_detail::RectOf;

namespace {

// Sibling indices from the scene root down, after the scene's position in find order.
void TreeKey(const Object* object, std::vector<int>& key) {
    key.clear();
    for (const Object* o = object; o; o = o->ParentRaw()) key.push_back(o->SiblingIndex());
    int scene = 0;
    const auto& scenes = World::Get().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == object->Scene()) scene = static_cast<int>(i);
    key.push_back(scene);
    std::reverse(key.begin(), key.end());
}

bool TreeBefore(const Object* a, const Object* b) {
    static std::vector<int> ka, kb;
    TreeKey(a, ka);
    TreeKey(b, kb);
    return ka < kb;
}

bool Clipped(const Object* object, Vector2 point, const Camera* camera) {
    for (const Object* o = object; o; o = o->ParentRaw()) {
        if (!EnabledComponent<Mask>(o) && !EnabledComponent<RectMask>(o)) continue;
        const RectTransform* rect = RectOf(o);
        if (rect && !RectUtil::Contains(*rect, point, camera)) return true;
    }
    return false;
}

// What the raycast needs of an object's components, looked up once per concrete type.
enum Kind : unsigned { kCanvas = 1, kGraphic = 2, kMask = 4, kGroup = 8 };

unsigned KindsOf(const Component* c) {
    return ui_detail::TypeCache<Kind, unsigned>::Get(&typeid(*c), [c] {
        return (dynamic_cast<const Canvas*>(c) ? kCanvas : 0u) | (dynamic_cast<const Graphic*>(c) ? kGraphic : 0u) |
               (dynamic_cast<const Mask*>(c) || dynamic_cast<const RectMask*>(c) ? kMask : 0u) |
               (dynamic_cast<const CanvasGroup*>(c) ? kGroup : 0u);
    });
}

struct Summary {
    const Canvas* canvas = nullptr;  // the first enabled one
    bool target = false, mask = false, blocks = false, ignoresParents = false;
};

[[gnu::always_inline]] inline Summary Summarize(const Object* o) {
    Summary s;
    const Component* transform = o->TransformRaw();
    const int count = o->ComponentCount();
    for (int i = 0; i < count; ++i) {
        const Component* c = o->ComponentAt(i);
        // The transform is none of the kinds asked about.
        if (c == transform) continue;
        const unsigned kinds = KindsOf(c);
        if (kinds == 0) continue;
        const bool on = c->Enabled() && !c->IsMarkedForDestroy();
        if (kinds == kGraphic) {
            s.target = s.target || (on && static_cast<const Graphic*>(c)->raycastTarget);
            continue;
        }
        if ((kinds & kCanvas) && on && !s.canvas) s.canvas = static_cast<const Canvas*>(c);
        if ((kinds & kGraphic) && on && static_cast<const Graphic*>(c)->raycastTarget) s.target = true;
        if ((kinds & kMask) && on) s.mask = true;
        if ((kinds & kGroup) && c->IsActiveAndEnabled()) {
            const auto* g = static_cast<const CanvasGroup*>(c);
            s.blocks = s.blocks || !g->blocksRaycasts;
            s.ignoresParents = s.ignoresParents || g->ignoreParentGroups;
        }
    }
    return s;
}

// A ray in some transform's local space (the direction not normalised). A zero x or y scale
// above leaves nothing to hit.
struct LocalRay {
    Vector3 origin, direction;
    bool degenerate = false;
};

[[gnu::always_inline]] inline LocalRay Into(const Transform& t, const LocalRay& ray) {
    if (ray.degenerate) return ray;
    Vector3 origin = ray.origin - t.localPosition();
    Vector3 direction = ray.direction;
    const Quaternion q = t.localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) {
        const Quaternion inverse = Quaternion::Inverse(q);
        origin = inverse * origin;
        direction = inverse * direction;
    }
    const Vector3 s = t.localScale();
    // Dividing by one changes no bit.
    if (s.x == 1 && s.y == 1 && s.z == 1) return {origin, direction};
    if (s.x == 0 || s.y == 0) return {origin, direction, true};
    if (s.z == 0) {
        // A flat transform puts the whole subtree on its z = 0 plane: the ray meets it there,
        // and below it runs straight through that point.
        if (std::fabs(direction.z) < 1e-12f) return {origin, direction, true};
        const float at = -origin.z / direction.z;
        return {Vector3((origin.x + direction.x * at) / s.x, (origin.y + direction.y * at) / s.y, 0), Vector3(0, 0, 1)};
    }
    return {Vector3(origin.x / s.x, origin.y / s.y, origin.z / s.z),
            Vector3(direction.x / s.x, direction.y / s.y, direction.z / s.z)};
}

// Where the ray meets the local z = 0 plane; false when it runs along it.
[[gnu::always_inline]] inline bool PlanePoint(const LocalRay& ray, Vector2& point) {
    if (ray.degenerate) return false;
    // Straight into the screen (no camera, no rotation above): the plane point is the origin's,
    // as the general form below gives it.
    if (ray.direction.x == 0 && ray.direction.y == 0 && ray.direction.z == 1) {
        point = Vector2(ray.origin.x, ray.origin.y);
        return std::isfinite(ray.origin.z) && std::isfinite(point.x) && std::isfinite(point.y);
    }
    if (std::fabs(ray.direction.z) < 1e-12f) return false;
    const float t = -ray.origin.z / ray.direction.z;
    point = Vector2(ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t);
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Rect RectIn(const RectTransform& rect, const Rect& parent) {
    const Vector2 amin = rect.anchorMin(), amax = rect.anchorMax(), pivot = rect.pivot(), delta = rect.sizeDelta();
    const Vector2 size((amax.x - amin.x) * parent.width + delta.x, (amax.y - amin.y) * parent.height + delta.y);
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// Top-down over every point at once: the rect and the object's components are read once, each
// point's ray and group state pass from parent to child, so each object costs the same whatever
// its depth. A mask a point misses ends its subtree for that point; a subtree no point reaches
// is not entered.
struct Search {
    struct PointState {
        LocalRay ray;
        bool alive = false;
        bool allows = false;
    };
    struct Hit {
        Object* object = nullptr;
        int depth = 0;
        int visited = 0;  // objects visited for this point so far, in draw order
    };

    size_t n = 0;
    // Level d's states at [d * n, d * n + n); indices, not pointers, as the buffer grows.
    std::vector<PointState> states;
    std::vector<Hit> hits;

    void Reset(size_t points) {
        n = points;
        hits.assign(points, Hit{});
        if (states.size() < points) states.resize(points);
    }

    // The unit root's states are at level 0 on entry.
    void Visit(Object* o, size_t level, const Rect& parentRect, bool unitRoot) {
        if (!o->ActiveInHierarchy()) return;
        const Summary s = Summarize(o);
        if (!unitRoot && s.canvas && s.canvas->overrideSorting) return;
        if (states.size() < (level + 2) * n) states.resize((level + 2) * n);
        const Transform& transform = *o->TransformRaw();
        const RectTransform* rect = RectOf(o);
        const Rect own = rect ? RectIn(*rect, parentRect) : Rect();
        // A transform that only moves: every ray is shifted, as `Into` would.
        const Quaternion q = transform.localRotation();
        const Vector3 scale = transform.localScale();
        const bool moves = q.x == 0 && q.y == 0 && q.z == 0 && scale.x == 1 && scale.y == 1 && scale.z == 1;
        const Vector3 offset = transform.localPosition();
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            const PointState& parent = states[level * n + i];
            PointState& mine = states[(level + 1) * n + i];
            mine.alive = false;
            if (!parent.alive) continue;
            Hit& hit = hits[i];
            ++hit.visited;
            if (moves) {
                mine.ray = parent.ray;
                if (!mine.ray.degenerate) mine.ray.origin = parent.ray.origin - offset;
            } else {
                mine.ray = Into(transform, parent.ray);
            }
            Vector2 point;
            const bool inside = rect && PlanePoint(mine.ray, point) && own.Contains(point);
            if (s.mask && rect && !inside) continue;
            mine.allows = s.blocks ? false : (s.ignoresParents ? true : parent.allows);
            if (s.target && inside && mine.allows) {
                hit.object = o;
                hit.depth = hit.visited;
            }
            mine.alive = true;
            any = true;
        }
        if (!any) return;
        for (int c = 0; c < o->ChildCount(); ++c) Visit(o->ChildRaw(c), level + 1, own, false);
    }
};

// The screen point's ray in the space of the object's parent.
LocalRay RayAbove(const Object* unit, Vector2 screenPoint, const Camera* camera) {
    LocalRay ray{Vector3(screenPoint.x, screenPoint.y, 0), Vector3(0, 0, 1)};
    if (camera) {
        const Ray world = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        ray = {world.origin, world.direction};
    }
    static std::vector<const Object*> chain;
    chain.clear();
    for (const Object* o = unit->ParentRaw(); o; o = o->ParentRaw()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) ray = Into(*(*it)->TransformRaw(), ray);
    return ray;
}

} // namespace

RaycastResult UiRaycaster::Raycast(Vector2 screenPoint) {
    RaycastResult result;
    RaycastAll(std::span<const Vector2>(&screenPoint, 1), std::span<RaycastResult>(&result, 1));
    return result;
}

void UiRaycaster::RaycastAll(std::span<const Vector2> screenPoints, std::span<RaycastResult> results) {
    const size_t n = std::min(screenPoints.size(), results.size());
    for (size_t i = 0; i < n; ++i) {
        results[i] = RaycastResult();
        results[i].screenPosition = screenPoints[i];
    }
    if (n == 0) return;
    static std::vector<Canvas*> units;
    units.clear();
    for (const Ref<Canvas>& ref : Canvas::Enabled()) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && (c->overrideSorting || c->IsRootCanvas())) units.push_back(c);
    }
    std::stable_sort(units.begin(), units.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return TreeBefore(a->Owner(), b->Owner());
    });
    static Search search;
    for (Canvas* unit : units) {
        const Camera* camera = unit->rootCanvas()->EventCamera();
        Object* root = unit->Owner();
        const Object* above = root->ParentRaw();
        const bool allows = !above || CanvasGroup::AllowsRaycasts(above);
        search.Reset(n);
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            Search::PointState& state = search.states[i];
            state.alive = !(above && Clipped(above, screenPoints[i], camera));
            if (!state.alive) continue;
            state.ray = RayAbove(root, screenPoints[i], camera);
            state.allows = allows;
            any = true;
        }
        if (!any) continue;
        const RectTransform* rootRect = RectOf(root);
        search.Visit(root, 0, rootRect ? rootRect->ParentRect() : Rect(), true);
        for (size_t i = 0; i < n; ++i) {
            const Search::Hit& hit = search.hits[i];
            if (!hit.object) continue;
            results[i].gameObject = Ref<Object>(hit.object);
            results[i].sortingOrder = unit->sortingOrder;
            results[i].depth = hit.depth;
        }
    }
}

} // namespace engine
