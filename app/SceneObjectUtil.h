#pragma once
// SceneObjectUtil: attaching objects under parents (3D or UI), finding children and components
// by name or type, walking children, layers, the accumulated UI scale, and activity and
// position setters that ignore a missing object.
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

class SceneObjectUtil {
public:
    using ChildHandler = std::function<void(const engine::Ref<engine::Object>& child)>;

    SceneObjectUtil() = delete;

    // Under the parent with local position 0 and local scale 1; false when either is missing.
    static bool AttachObject(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child);
    // A UI child under the parent keeping its local layout, local scale 1; false when either is
    // missing or the child has no rectangle.
    static bool AttachObject_Rect(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child);
    static bool AttachObject_UGUI(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child) {
        return AttachObject_Rect(parent, child);
    }
    // Under the parent with local position (0, 0, 0) and local scale (1, 1, 0), taking the
    // parent's layer when it differs (for every descendant too when childrenToo).
    static bool AttachUIObject(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child,
                               bool childrenToo);

    // A clone of the template under the root, its world position kept.
    static engine::Ref<engine::Object> AddChild(const engine::Ref<engine::Transform>& root,
                                                const engine::Ref<engine::Object>& templateObject);
    static engine::Ref<engine::Object> AddChild(const engine::Ref<engine::Transform>& root,
                                                const engine::Ref<engine::Template>& templateAsset);
    // The first T at or under the root; only when there is none, a clone of the template under
    // the root and the first T at or under the clone.
    template <class T, class Source>
    static engine::Ref<T> AddChild(const engine::Ref<engine::Transform>& root, const Source& templateSource) {
        if (engine::Ref<T> found = FindChildInComponent<T>(root)) return found;
        engine::Ref<engine::Object> clone = AddChild(root, templateSource);
        return clone ? FindChildInComponent<T>(clone->transform()) : engine::Ref<T>();
    }

    // The object itself when its name matches, else the first match depth first (children in
    // index order, inactive ones included).
    static engine::Ref<engine::Object> FindChildByName(const engine::Ref<engine::Object>& object,
                                                       const std::string& name);
    static engine::Ref<engine::Transform> FindChildByName(const engine::Ref<engine::Transform>& transform,
                                                          const std::string& name);
    // The T of the first object found by that search; none when that object has no T.
    template <class T>
    static engine::Ref<T> FindChildComponentByName(const engine::Ref<engine::Transform>& transform,
                                                   const std::string& name) {
        engine::Ref<engine::Transform> found = FindChildByName(transform, name);
        return found ? found->gameObject()->GetComponent<T>() : engine::Ref<T>();
    }
    // The transform's own T, else the first T depth first among its descendants.
    template <class T>
    static engine::Ref<T> FindChildInComponent(const engine::Ref<engine::Transform>& transform) {
        if (!transform) return {};
        return FindIn<T>(transform->Owner());
    }
    // Every T of the transform and all its descendants, depth first, parent before children.
    template <class T>
    static void FindChildInComponents(const engine::Ref<engine::Transform>& transform, std::vector<engine::Ref<T>>& list) {
        if (transform) CollectIn<T>(transform->Owner(), list);
    }

    // The handler for each child in index order; when recursive, each child's children right
    // after the child.
    static void IterateChildren(const engine::Ref<engine::Object>& object, const ChildHandler& handler, bool recursive);
    static void SetLayer(const engine::Ref<engine::Object>& object, int layer, bool childrenToo);
    // True when the candidate is the object itself or one of its ancestors.
    static bool IsParentObject(const engine::Ref<engine::Object>& candidate, const engine::Ref<engine::Object>& object);
    // The product of the local scales of the rectangle and its UI ancestors, stopping below the
    // main UI root (not included) or at the first ancestor without a rectangle.
    static engine::Vector3 GetParentsScale(const engine::Ref<engine::RectTransform>& rect);
    static void SetActive(const engine::Ref<engine::Object>& object, bool active);
    static void SetPosition(const engine::Ref<engine::Object>& object, float x, float y, float z);

private:
    template <class T>
    static engine::Ref<T> FindIn(const engine::Object* object) {
        if (engine::Ref<T> own = object->GetComponent<T>()) return own;
        for (int i = 0; i < object->ChildCount(); ++i)
            if (engine::Ref<T> found = FindIn<T>(object->ChildRaw(i))) return found;
        return {};
    }
    template <class T>
    static void CollectIn(const engine::Object* object, std::vector<engine::Ref<T>>& list) {
        for (const engine::Ref<T>& own : object->GetComponents<T>()) list.push_back(own);
        for (int i = 0; i < object->ChildCount(); ++i) CollectIn<T>(object->ChildRaw(i), list);
    }
    static engine::Object* FindByName(engine::Object* object, const std::string& name);
};
