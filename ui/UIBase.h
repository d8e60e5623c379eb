#pragma once
// UIBase: a panel, the component through which every screen element is shown, hidden, put into
// a container slot and asked for the back key. A panel is shown and hidden by activating its
// object; isStatic only decides whether the main root keeps it across scene changes.
//
// Derived panels clone through engine::Cloneable<Derived, Base> (the engine points the copy's
// handles into the copy) and bind their widgets' listeners in Awake, so copies of a template
// never call into the template itself.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIResc.h"

class UIBase : public engine::Cloneable<UIBase> {
public:
    // The object's own active flag.
    virtual bool isActive() const;
    // Set-up hook, called once when the panel is put into a slot or made.
    virtual void Init() {}
    // Clean-up hook, called before removal and by a container's Clear.
    virtual void Clear() {}
    // The back key: true when the panel handled it (closed itself).
    virtual bool Shuts() { return false; }
    virtual void SetStatic(bool value) { isStatic = value; }
    // Activates or deactivates the object when the state differs.
    virtual void SetActive(bool value);

    // Looked up on first use and kept.
    engine::Ref<engine::RectTransform> rectTransform();
    bool isActiveInHierarchy() const;

    // Clones a template under a parent outside any slot, then Init and SetActive(active). None
    // (with an error line and a debugger pause) without a parent, a clone or a T; a clone
    // without a T is destroyed again.
    template <class T>
    static engine::Ref<T> MakeUI(const engine::Ref<engine::Object>& parent, UIResc resc, bool active = true,
                                 bool addComponent = false);

    // Survives the main root's clean-up at a scene change.
    bool isStatic = false;

protected:
    engine::Ref<engine::RectTransform> mRT;

private:
    static engine::Ref<engine::Object> CloneFor(const engine::Ref<engine::Object>& parent, UIResc& resc);
    static void AttachUnder(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& clone);
};

template <class T>
engine::Ref<T> UIBase::MakeUI(const engine::Ref<engine::Object>& parent, UIResc resc, bool active, bool addComponent) {
    engine::Ref<engine::Object> clone = CloneFor(parent, resc);
    if (!clone) return {};
    engine::Ref<T> panel = clone->GetComponent<T>();
    if (!panel && addComponent) panel = clone->AddComponent<T>();
    if (!panel) {
        engine::Log::Error("[UI] component isn't exists!");
        engine::Log::DebugBreak();
        engine::Object::Destroy(clone);
        return {};
    }
    AttachUnder(parent, clone);
    panel->Init();
    panel->SetActive(active);
    return panel;
}
