#pragma once
// UIManager: a panel container with a fixed array of slots, each holding at most one panel.
// Every container numbers its slots with an enum of its own; the main UI root's container is
// uiMainMgr. A container's own Init calls NewBases(count) first, then UIManager::Init, then
// fills its slots with AddByFind (children named after the slot) or AddByMake (templates).
//
//   NewBases(3);
//   UIManager::Init();
//   auto page = AddByFind<MyPageUI>(0, UIResc("Page"), {}, true);
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

#include <optional>
#include <vector>

class UIManager : public engine::Cloneable<UIManager, UIBase> {
public:
    using UIBase::SetActive;

    // An empty slot array of that many slots, replacing any earlier one.
    void NewBases(int count);
    bool isValid() const { return uiBases.has_value(); }

    // The slot's panel; none without a slot array or outside it.
    engine::Ref<UIBase> operator[](int index) const { return At(index); }
    engine::Ref<UIBase> Item(int index) const { return At(index); }
    engine::Ref<UIBase> At(int index) const;
    template <class T>
    engine::Ref<T> At(int index) const {
        return engine::Ref<T>::Cast(At(index));
    }
    template <class T>
    engine::Ref<T> GetUI(int index) const {
        return At<T>(index);
    }

    // Puts the object's T (added when missing) into the slot under the parent (none: this
    // container's object), then Init, SetActive(active), SetStatic(isStatic).
    template <class T>
    engine::Ref<T> Add(int index, const engine::Ref<engine::Object>& object, engine::Ref<engine::Object> parent = {},
                       bool active = false, bool isStatic = false);
    // The first descendant named resc.uiName.
    template <class T>
    engine::Ref<T> AddByFind(int index, const UIResc& resc, const engine::Ref<engine::Object>& parent,
                             bool active = false, bool isStatic = false);
    // A clone of the template.
    template <class T>
    engine::Ref<T> AddByMake(int index, UIResc resc, const engine::Ref<engine::Object>& parent, bool active = false,
                             bool isStatic = false);
    // The same; without a parent the clone goes into the main root's layer of that depth.
    template <class T>
    engine::Ref<T> AddByMake(int depth, int index, UIResc resc, const engine::Ref<engine::Object>& parent,
                             bool active = false, bool isStatic = false);
    template <class T>
    engine::Ref<T> MakeUI(int index, UIResc resc, const engine::Ref<engine::Object>& parent = {}, bool active = false,
                          bool isStatic = false);
    // A T already in the slot is activated; else found (find) or made (make), active and not
    // static.
    template <class T>
    engine::Ref<T> Active(int index, UIResc resc, const engine::Ref<engine::Object>& parent, bool find = false,
                          bool make = false);
    template <class T>
    engine::Ref<T> Active(int depth, int index, UIResc resc, const engine::Ref<engine::Object>& parent,
                          bool find = false, bool make = false);
    // The slot's T, deactivated; or none.
    template <class T>
    engine::Ref<T> Inactive(int index);

    // The slot panel's SetActive; an empty slot is ignored.
    void SetActive(bool value, int index);
    // SetActive on every filled slot except `ignore`.
    void SetActiveAll(bool value, const engine::Ref<UIBase>& ignore = {});
    // Empties the slot, Clear, then destroys the panel's object (at the end of the frame).
    void Remove(int index);
    void RemoveUI(int index) { Remove(index); }

    // Log bridge, UI camera and audio listener; an error line without a slot array.
    void Init() override;
    // Clear on every filled slot, then the slots and the camera are dropped (the panels stay).
    void Clear() override;
    // The back key: true at the first filled, active slot panel (in slot order) whose Shuts does.
    bool Shuts() override;
    // Shuts on every filled, active slot panel.
    void ShutsAll();

    static engine::Ref<engine::Object> MakeOBJ(UIResc resc);
    static engine::Ref<engine::Object> LoadOBJ(UIResc resc) { return resc.GetObject(); }

    std::optional<std::vector<engine::Ref<UIBase>>> uiBases;
    engine::Ref<engine::Camera> uiCamera;
    // The container of the persistent main UI root; none before the root exists.
    static inline engine::Ref<UIManager> uiMainMgr;

private:
    bool InRange(int index) const;
    // Puts a panel into a slot (checked by the caller).
    void Store(int index, const engine::Ref<UIBase>& panel);
    // Attaches under the parent unless it already lies there.
    static void AttachUnder(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& object);
    engine::Ref<engine::Object> Find(const std::string& name) const;
    static engine::Ref<engine::Object> DepthLayer(int depth);
    template <class T>
    engine::Ref<T> ActiveIn(std::optional<int> depth, int index, UIResc resc, const engine::Ref<engine::Object>& parent,
                            bool find, bool make);
    template <class T>
    engine::Ref<T> AddClone(int index, const engine::Ref<engine::Object>& clone, const std::string& name,
                            const engine::Ref<engine::Object>& parent, bool active, bool isStatic);
};

template <class T>
engine::Ref<T> UIManager::Add(int index, const engine::Ref<engine::Object>& object, engine::Ref<engine::Object> parent,
                              bool active, bool isStatic) {
    if (!isValid() || !object) return {};
    if (!InRange(index)) {
        engine::Log::Error(engine::Format("[UI] slot({0}) is out of range!", index));
        return {};
    }
    engine::Ref<T> panel = object->GetComponent<T>();
    if (!panel) panel = object->AddComponent<T>();
    if (!panel) return {};
    if (!parent) parent = gameObject();
    AttachUnder(parent, object);
    Store(index, panel);
    panel->Init();
    panel->SetActive(active);
    panel->SetStatic(isStatic);
    return panel;
}

template <class T>
engine::Ref<T> UIManager::AddByFind(int index, const UIResc& resc, const engine::Ref<engine::Object>& parent,
                                    bool active, bool isStatic) {
    engine::Ref<engine::Object> found = Find(resc.uiName);
    if (!found) {
        engine::Log::Error(engine::Format("[UI] object({0}) find failed!", resc.uiName));
        return {};
    }
    engine::Ref<T> panel = Add<T>(index, found, parent, active, isStatic);
    if (!panel) engine::Log::Error(engine::Format("[UI] object({0}) component load failed!", Name()));
    return panel;
}

template <class T>
engine::Ref<T> UIManager::AddClone(int index, const engine::Ref<engine::Object>& clone, const std::string& name,
                                   const engine::Ref<engine::Object>& parent, bool active, bool isStatic) {
    if (!clone) {
        engine::Log::Error(engine::Format("[UI] object({0}) load failed!", name));
        return {};
    }
    engine::Ref<T> panel = Add<T>(index, clone, parent, active, isStatic);
    if (!panel) {
        engine::Log::Error(engine::Format("[UI] object({0}) component load failed!", name));
        // Not left behind as a stray object of the scene.
        engine::Object::Destroy(clone);
    }
    return panel;
}

template <class T>
engine::Ref<T> UIManager::AddByMake(int index, UIResc resc, const engine::Ref<engine::Object>& parent, bool active,
                                    bool isStatic) {
    return AddClone<T>(index, MakeOBJ(resc), resc.uiName, parent, active, isStatic);
}

template <class T>
engine::Ref<T> UIManager::AddByMake(int depth, int index, UIResc resc, const engine::Ref<engine::Object>& parent,
                                    bool active, bool isStatic) {
    engine::Ref<engine::Object> clone = MakeOBJ(resc);
    return AddClone<T>(index, clone, resc.uiName, parent ? parent : DepthLayer(depth), active, isStatic);
}

template <class T>
engine::Ref<T> UIManager::MakeUI(int index, UIResc resc, const engine::Ref<engine::Object>& parent, bool active,
                                 bool isStatic) {
    return AddByMake<T>(index, std::move(resc), parent ? parent : gameObject(), active, isStatic);
}

template <class T>
engine::Ref<T> UIManager::Active(int index, UIResc resc, const engine::Ref<engine::Object>& parent, bool find,
                                 bool make) {
    return ActiveIn<T>(std::nullopt, index, std::move(resc), parent, find, make);
}

template <class T>
engine::Ref<T> UIManager::Active(int depth, int index, UIResc resc, const engine::Ref<engine::Object>& parent,
                                 bool find, bool make) {
    return ActiveIn<T>(depth, index, std::move(resc), parent, find, make);
}

template <class T>
engine::Ref<T> UIManager::ActiveIn(std::optional<int> depth, int index, UIResc resc,
                                   const engine::Ref<engine::Object>& parent, bool find, bool make) {
    if (engine::Ref<T> held = At<T>(index)) {
        held->SetActive(true);
        return held;
    }
    if (find)
        if (engine::Ref<T> found = AddByFind<T>(index, resc, parent, true, false)) return found;
    if (make) {
        // Loaded once: the copy handed on already holds the template.
        if (!resc.GetObject()) return {};
        engine::Ref<T> made = depth ? AddByMake<T>(*depth, index, resc, parent, true, false)
                                    : AddByMake<T>(index, resc, parent, true, false);
        if (made) return made;
    }
    engine::Log::Error(engine::Format("[UI] object({0}) active failed!", Name()));
    return {};
}

template <class T>
engine::Ref<T> UIManager::Inactive(int index) {
    engine::Ref<T> panel = At<T>(index);
    if (panel) panel->SetActive(false);
    return panel;
}
