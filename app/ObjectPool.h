#pragma once
// ObjectPool: inactive clones of one template object kept under a hidden root "_GoPool_"
// beneath the pool's own object, handed out to parents first in, first out, and taken back.
//
//   auto pool = ObjectPool::MakeComponent(holder, itemTemplate, 16, 8);
//   engine::Ref<ItemUI> item = pool->AddChild<ItemUI>(listContent);
//   pool->Remove(listContent);   // every child of the list back into the pool
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class ObjectPool : public engine::Cloneable<ObjectPool> {
public:
    // Adds a pool to the object and sets it up; none (with an error line) when it cannot.
    static engine::Ref<ObjectPool> MakeComponent(const engine::Ref<engine::Object>& object,
                                                 const engine::Ref<engine::Object>& templateObject, int initSize,
                                                 int stepSize);

    // Stores the template and sizes, creates the root, and fills the pool with initSize clones
    // when it is still empty.
    void Setting(const engine::Ref<engine::Object>& templateObject, int initSize, int stepSize);
    // Creates the root once (and fills it when a template is set).
    void Init();
    engine::Ref<engine::Object> Clone();
    // Back into the pool: under the root, the pool's layer, inactive, at the end of the free
    // list. Nothing without a root or an object.
    void Push(const engine::Ref<engine::Object>& object);
    void Delete(const engine::Ref<engine::Object>& object) { Push(object); }
    // The first free object, or none.
    engine::Ref<engine::Object> Pop();
    // Pop; when empty and a template is set, stepSize new clones first.
    engine::Ref<engine::Object> New();

    engine::Ref<engine::Object> AddChild(const engine::Ref<engine::Object>& parent);
    engine::Ref<engine::Object> AddChild(const engine::Ref<engine::RectTransform>& parent);
    engine::Ref<engine::Object> AddChild(const engine::Ref<engine::Transform>& parent);
    template <class T, class Parent>
    engine::Ref<T> AddChild(const Parent& parent) {
        engine::Ref<engine::Object> object = AddChild(parent);
        return object ? object->GetComponent<T>() : engine::Ref<T>();
    }
    // Every current child of the parent into the pool; false when it has none.
    bool Remove(const engine::Ref<engine::Object>& parent);

    void Awake() override { Init(); }
    void OnDestroy() override;
    engine::Ref<engine::Object> goRoot;
    std::vector<engine::Ref<engine::Object>> goList;
    engine::Ref<engine::Object> goTemplate;
    int initSize = 16;
    int stepSize = 8;

private:
    void Fill(int count);
};
