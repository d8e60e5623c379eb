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
bool PlanePoint(const LocalRay& ray, Vector2& point) {
    if (ray.degenerate) return false;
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

// Top-down: the ray, the rect and the group state pass from parent to child, so each object
// costs the same whatever its depth. A mask the point misses ends its subtree.
struct Search {
    int depth = 0;
    Object* hit = nullptr;
    int hitDepth = 0;

    void Visit(Object* o, const LocalRay& parentRay, const Rect& parentRect, bool parentAllows, bool unitRoot) {
        if (!o->ActiveInHierarchy()) return;
        const Summary s = Summarize(o);
        if (!unitRoot && s.canvas && s.canvas->overrideSorting) return;
        ++depth;
        const LocalRay ray = Into(*o->TransformRaw(), parentRay);
        const RectTransform* rect = RectOf(o);
        const Rect own = rect ? RectIn(*rect, parentRect) : Rect();
        Vector2 point;
        const bool inside = rect && PlanePoint(ray, point) && own.Contains(point);
        if (s.mask && rect && !inside) return;
        const bool allows = s.blocks ? false : (s.ignoresParents ? true : parentAllows);
        if (s.target && inside && allows) {
            hit = o;
            hitDepth = depth;
        }
        for (int i = 0; i < o->ChildCount(); ++i) Visit(o->ChildRaw(i), ray, own, allows, false);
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
    RaycastResult result;
    result.screenPosition = screenPoint;
    for (Canvas* unit : units) {
        const Camera* camera = unit->rootCanvas()->EventCamera();
        Object* root = unit->Owner();
        const Object* above = root->ParentRaw();
        if (above && Clipped(above, screenPoint, camera)) continue;
        const RectTransform* rootRect = RectOf(root);
        Search search;
        search.Visit(root, RayAbove(root, screenPoint, camera), rootRect ? rootRect->ParentRect() : Rect(),
                     !above || CanvasGroup::AllowsRaycasts(above), true);
        if (!search.hit) continue;
        result.gameObject = Ref<Object>(search.hit);
        result.sortingOrder = unit->sortingOrder;
        result.depth = search.hitDepth;
    }
    return result;
}

} // namespace engine
