/*
 * Keeps clones of a template in goList and lends them out, so that repeated UI items need not be
 * created each time. AddChild takes an object through New, switches it on and attaches it to the
 * parent; Remove sends a parent's children back through Push. Init must have made goRoot before
 * Push can store anything, and both Setting and Awake call it.
 */
#include "app/ObjectPool.h"

#include "app/SceneObjectUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

engine::Ref<ObjectPool> ObjectPool::MakeComponent(const engine::Ref<engine::Object>& object,
                                                  const engine::Ref<engine::Object>& templateObject, int initSize,
                                                  int stepSize) {
    engine::Ref<ObjectPool> pool = object ? object->AddComponent<ObjectPool>() : engine::Ref<ObjectPool>();
    if (!pool) {
        engine::Log::Error(" >>> [ObjectPool] component add failed!!");
        return {};
    }
    pool->Setting(templateObject, initSize, stepSize);
    return pool;
}

void ObjectPool::Setting(const engine::Ref<engine::Object>& templateObject, int initSize_, int stepSize_) {
    goTemplate = templateObject;
    initSize = initSize_;
    stepSize = stepSize_;
    Init();
    // Init fills the pool just when it creates the root. If the root was already there without a
    // template, this line does the first fill; the empty check prevents a second one. With
    // initSize 16 the pool gets 16 clones, not 32.
    if (goRoot && goTemplate && goList.empty()) Fill(initSize);
}

void ObjectPool::Init() {
    if (goRoot) return;
    engine::Ref<engine::Object> self = gameObject();
    engine::Ref<engine::Object> root = engine::Object::Create("_GoPool_");
    root->SetParent(self, false);
    root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    root->transform()->SetLocalRotation(engine::Quaternion::identity);
    root->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    root->layer = self->layer;
    // The inactive root keeps everything stored beneath it hidden.
    root->SetActive(false);
    // goRoot must be set before Fill, because Push ignores objects while there is no root.
    goRoot = root;
    if (goTemplate) Fill(initSize);
}

void ObjectPool::Fill(int count) {
    for (int i = 0; i < count; ++i) Push(Clone());
}

engine::Ref<engine::Object> ObjectPool::Clone() {
    // Without a template the result is empty, and Push skips it, so Fill then adds nothing.
    if (!goTemplate) return {};
    return engine::Instantiate(goTemplate);
}

void ObjectPool::Push(const engine::Ref<engine::Object>& object) {
    if (!goRoot || !object) return;
    object->SetParent(goRoot, true);
    object->layer = gameObject()->layer;
    object->SetActive(false);
    goList.push_back(object);
}

engine::Ref<engine::Object> ObjectPool::Pop() {
    // Objects destroyed while in the pool are dropped on the way.
    while (!goList.empty()) {
        engine::Ref<engine::Object> object = goList.front();
        goList.erase(goList.begin());
        if (object) return object;
    }
    return {};
}

// With stepSize 8, an empty pool makes eight clones, returns the first and keeps seven. A stepSize
// of zero or less adds none, and the result is empty.
engine::Ref<engine::Object> ObjectPool::New() {
    engine::Ref<engine::Object> object = Pop();
    if (object || !goTemplate) return object;
    Fill(stepSize);
    return Pop();
}

engine::Ref<engine::Object> ObjectPool::AddChild(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> object = New();
    if (!object) return {};
    object->SetActive(true);
    SceneObjectUtil::AttachUIObject(parent, object, true);
    return object;
}

// Differs from the Object overload in the attach helper: this one uses AttachObject_Rect. A null
// parent is passed on as an empty object.
engine::Ref<engine::Object> ObjectPool::AddChild(const engine::Ref<engine::RectTransform>& parent) {
    engine::Ref<engine::Object> object = New();
    if (!object) return {};
    object->SetActive(true);
    SceneObjectUtil::AttachObject_Rect(parent ? parent->gameObject() : engine::Ref<engine::Object>(), object);
    return object;
}

engine::Ref<engine::Object> ObjectPool::AddChild(const engine::Ref<engine::Transform>& parent) {
    return AddChild(parent ? parent->gameObject() : engine::Ref<engine::Object>());
}

bool ObjectPool::Remove(const engine::Ref<engine::Object>& parent) {
    if (!parent || parent->ChildCount() == 0) return false;
    std::vector<engine::Ref<engine::Object>> children;
    // The children are copied first, because Push moves each one under goRoot and would shift the
    // indexes of those still to be visited. Children that did not come from this pool are taken in
    // as well.
    for (int i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->Child(i));
    for (const engine::Ref<engine::Object>& child : children) Push(child);
    return true;
}

void ObjectPool::OnDestroy() {
    // Just the references are dropped here. Afterwards Push does nothing and New returns none, as
    // both root and template are gone.
    goList.clear();
    goTemplate = {};
    goRoot = {};
}
