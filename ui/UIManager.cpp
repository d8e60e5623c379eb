/*
 * Runs a container of panels over a slot array that exists from NewBases until Clear. Lookups go
 * through At, which answers none without the array or outside its range. Panel hooks may call back
 * into the container, so the loops test the array again and work on a copied handle.
 */
#include "ui/UIManager.h"

#include "app/LogSDK.h"
#include "app/SceneObjectUtil.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Template.h"
#include "ui/MainUI.h"

// A negative count gives zero slots: isValid is then true, yet InRange refuses every index.
void UIManager::NewBases(int count) { uiBases.emplace(static_cast<size_t>(count < 0 ? 0 : count)); }

bool UIManager::InRange(int index) const { return uiBases && index >= 0 && index < static_cast<int>(uiBases->size()); }

engine::Ref<UIBase> UIManager::At(int index) const {
    if (!InRange(index)) return {};
    return (*uiBases)[static_cast<size_t>(index)];
}

void UIManager::Store(int index, const engine::Ref<UIBase>& panel) { (*uiBases)[static_cast<size_t>(index)] = panel; }

void UIManager::AttachUnder(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& object) {
    if (!SceneObjectUtil::IsParentObject(parent, object)) SceneObjectUtil::AttachObject_UGUI(parent, object);
}

engine::Ref<engine::Object> UIManager::Find(const std::string& name) const {
    return SceneObjectUtil::FindChildByName(gameObject(), name);
}

engine::Ref<engine::Object> UIManager::DepthLayer(int depth) { return MainUI::Layer(depth); }

void UIManager::SetActive(bool value, int index) {
    if (engine::Ref<UIBase> panel = At(index)) panel->SetActive(value);
}

void UIManager::SetActiveAll(bool value, const engine::Ref<UIBase>& ignore) {
    for (size_t i = 0; uiBases && i < uiBases->size(); ++i) {
        engine::Ref<UIBase> panel = (*uiBases)[i];
        if (panel && !(panel == ignore)) panel->SetActive(value);
    }
}

void UIManager::Remove(int index) {
    engine::Ref<UIBase> panel = At(index);
    if (!panel) return;
    // Emptied before the hook runs, so a nested Remove of the same index finds nothing and
    // returns.
    Store(index, {});
    panel->Clear();
    engine::Object::Destroy(panel->gameObject());
}

void UIManager::Init() {
    Vark::Platform::Log::LogSDK::AddLogSDKComponent(gameObject());
    uiCamera = GetComponentInChildren<engine::Camera>();
    // A camera among the children wins; the parents are searched only without one.
    if (!uiCamera) uiCamera = GetComponentInParent<engine::Camera>();
    if (uiCamera && !engine::AudioListener::AnyEnabled()) uiCamera->gameObject()->AddComponent<engine::AudioListener>();
    if (!uiBases) engine::Log::Error(engine::Format("[UI] groupUI({0}) init failed!", Name()));
}

void UIManager::Clear() {
    for (size_t i = 0; uiBases && i < uiBases->size(); ++i) {
        engine::Ref<UIBase> panel = (*uiBases)[i];
        if (panel) panel->Clear();
    }
    // Dropped after the hooks, which can therefore still look up other slots.
    uiBases.reset();
    uiCamera = {};
}

bool UIManager::Shuts() {
    if (!uiBases) return false;
    // By index: a panel's Shuts may change the slots.
    for (size_t i = 0; i < uiBases->size(); ++i) {
        engine::Ref<UIBase> panel = (*uiBases)[i];
        // A panel answering false passes the key on: if slot 1 declines and slot 2 handles it,
        // slot 3 is not asked.
        if (panel && panel->isActive() && panel->Shuts()) return true;
        // The loop condition reads the array without a test, so it must not be reached after a
        // hook dropped it.
        if (!uiBases) return false;
    }
    return false;
}

void UIManager::ShutsAll() {
    if (!uiBases) return;
    for (size_t i = 0; uiBases && i < uiBases->size(); ++i) {
        engine::Ref<UIBase> panel = (*uiBases)[i];
        // The answer is ignored, so a panel that handled the call does not stop the walk.
        if (panel && panel->isActive()) panel->Shuts();
    }
}

engine::Ref<engine::Object> UIManager::MakeOBJ(UIResc resc) {
    engine::Ref<engine::Object> source = resc.GetObject();
    if (!source) return {};
    return engine::Instantiate(source);
}
