/*
 * Attaches, clones, finds and walks scene objects through static helpers that keep no state of
 * their own. A missing object ends a call early with a neutral result. The name searches check
 * their start object and then share one recursive walk, while layers and child handlers have
 * recursive walks of their own. The ancestor test and the scale product go the other way, climbing
 * parent links from the given object.
 */
#include "app/SceneObjectUtil.h"

#include "ui/UIManager.h"

namespace {

// The object of the persistent main UI root, or nullptr before it is built.
const engine::Object* MainUIRoot() {
    // Read on each call rather than kept, so a UI root built later is picked up.
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    return root ? root->Owner() : nullptr;
}

} // namespace

bool SceneObjectUtil::AttachObject(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child) {
    if (!parent || !child) return false;
    child->SetParent(parent, true);
    // Set after the parenting, because local values are relative to the parent the child has at
    // that moment.
    child->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    child->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return true;
}

bool SceneObjectUtil::AttachObject_Rect(const engine::Ref<engine::Object>& parent,
                                        const engine::Ref<engine::Object>& child) {
    if (!parent || !child) return false;
    // Looked up before the parenting, so a child without a rectangle is refused while still under
    // its old parent.
    engine::Ref<engine::RectTransform> rect = child->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    child->SetParent(parent, false);
    rect->SetLocalScale(engine::Vector3(1, 1, 1));
    return true;
}

bool SceneObjectUtil::AttachUIObject(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& child,
                                     bool childrenToo) {
    if (!parent || !child) return false;
    child->SetParent(parent, false);
    child->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    child->transform()->SetLocalScale(engine::Vector3(1, 1, 0));
    // With equal layers nothing is visited, so descendants keep their own layers even when
    // childrenToo is set.
    if (child->layer != parent->layer) SetLayer(child, parent->layer, childrenToo);
    return true;
}

engine::Ref<engine::Object> SceneObjectUtil::AddChild(const engine::Ref<engine::Transform>& root,
                                                      const engine::Ref<engine::Object>& templateObject) {
    if (!templateObject) return {};
    // A missing root is no failure: the clone is then made with an empty parent.
    return engine::Instantiate(templateObject, root ? root->gameObject() : engine::Ref<engine::Object>(), true);
}

engine::Ref<engine::Object> SceneObjectUtil::AddChild(const engine::Ref<engine::Transform>& root,
                                                      const engine::Ref<engine::Template>& templateAsset) {
    if (!templateAsset) return {};
    return engine::Instantiate(templateAsset, root ? root->gameObject() : engine::Ref<engine::Object>(), true);
}

// Needs a non-null object, as its name is read at once. Each child's whole subtree is searched
// before its next sibling: with children Panel and Ok, where Panel holds another Ok, the inner Ok
// is returned.
engine::Object* SceneObjectUtil::FindByName(engine::Object* object, const std::string& name) {
    if (object->Name() == name) return object;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (engine::Object* found = FindByName(object->ChildRaw(i), name)) return found;
    return nullptr;
}

engine::Ref<engine::Object> SceneObjectUtil::FindChildByName(const engine::Ref<engine::Object>& object,
                                                             const std::string& name) {
    if (!object) return {};
    return engine::Ref<engine::Object>(FindByName(object.Get(), name));
}

engine::Ref<engine::Transform> SceneObjectUtil::FindChildByName(const engine::Ref<engine::Transform>& transform,
                                                                const std::string& name) {
    if (!transform) return {};
    engine::Object* found = FindByName(transform->Owner(), name);
    return found ? found->transform() : engine::Ref<engine::Transform>();
}

void SceneObjectUtil::IterateChildren(const engine::Ref<engine::Object>& object, const ChildHandler& handler,
                                      bool recursive) {
    if (!object || !handler) return;
    // The count is read again at each step, so a handler that adds or removes children changes
    // what the loop visits.
    for (int i = 0; i < object->ChildCount(); ++i) {
        engine::Ref<engine::Object> child = object->Child(i);
        handler(child);
        if (recursive && child) IterateChildren(child, handler, true);
    }
}

void SceneObjectUtil::SetLayer(const engine::Ref<engine::Object>& object, int layer, bool childrenToo) {
    if (!object) return;
    object->layer = layer;
    if (!childrenToo) return;
    for (int i = 0; i < object->ChildCount(); ++i) SetLayer(object->Child(i), layer, true);
}

bool SceneObjectUtil::IsParentObject(const engine::Ref<engine::Object>& candidate,
                                     const engine::Ref<engine::Object>& object) {
    if (!candidate || !object) return false;
    // Climbs only the object's own ancestors, so the cost is its depth and not the size of the
    // candidate's subtree.
    for (const engine::Object* o = object.Get(); o; o = o->ParentRaw())
        if (o == candidate.Get()) return true;
    return false;
}

engine::Vector3 SceneObjectUtil::GetParentsScale(const engine::Ref<engine::RectTransform>& rect) {
    engine::Vector3 scale(1, 1, 1);
    if (!rect) return scale;
    const engine::Object* stop = MainUIRoot();
    // A rectangle scaled 0.5 in a panel scaled 2 directly under the main UI root gives 1 x 0.5 x 2
    // = 1. Before that root exists, stop is null and the climb ends at the top or at an object
    // without a rectangle.
    for (const engine::Object* o = rect->Owner(); o && o != stop; o = o->ParentRaw()) {
        engine::Ref<engine::RectTransform> r = o->GetComponent<engine::RectTransform>();
        if (!r) break;
        const engine::Vector3 local = r->localScale();
        scale = engine::Vector3(scale.x * local.x, scale.y * local.y, scale.z * local.z);
    }
    return scale;
}

void SceneObjectUtil::SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SceneObjectUtil::SetPosition(const engine::Ref<engine::Object>& object, float x, float y, float z) {
    if (object) object->transform()->SetPosition(engine::Vector3(x, y, z));
}
