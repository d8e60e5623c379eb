#include "engine/ui/UiRaycaster.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>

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

bool IsTarget(const Object* o, Vector2 point, const Camera* camera) {
    bool target = false;
    for (int i = 0; i < o->ComponentCount() && !target; ++i) {
        auto* g = dynamic_cast<Graphic*>(o->ComponentAt(i));
        target = g && g->raycastTarget && g->Enabled() && !g->IsMarkedForDestroy();
    }
    if (!target) return false;
    const RectTransform* rect = RectOf(o);
    return rect && RectUtil::Contains(*rect, point, camera) && !Clipped(o, point, camera) &&
           CanvasGroup::AllowsRaycasts(o);
}

struct Search {
    Vector2 point;
    const Camera* camera;
    int depth = 0;
    Object* hit = nullptr;
    int hitDepth = 0;

    void Visit(Object* o, bool unitRoot) {
        if (!o->ActiveInHierarchy()) return;
        if (!unitRoot)
            if (Canvas* nested = EnabledComponent<Canvas>(o); nested && nested->overrideSorting) return;
        ++depth;
        if (IsTarget(o, point, camera)) {
            hit = o;
            hitDepth = depth;
        }
        for (int i = 0; i < o->ChildCount(); ++i) Visit(o->ChildRaw(i), false);
    }
};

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
        Search search{screenPoint, unit->rootCanvas()->EventCamera()};
        search.Visit(unit->Owner(), true);
        if (!search.hit) continue;
        result.gameObject = Ref<Object>(search.hit);
        result.sortingOrder = unit->sortingOrder;
        result.depth = search.hitDepth;
    }
    return result;
}

} // namespace engine
