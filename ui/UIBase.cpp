/*
 * Switches a panel through its object's own active flag and supplies the type-independent steps of
 * MakeUI, cloning and attaching.
 */
#include "ui/UIBase.h"

#include "app/SceneObjectUtil.h"
#include "ui/UIManager.h"

bool UIBase::isActive() const { return Owner()->ActiveSelf(); }

void UIBase::SetActive(bool value) {
    // The own flag is compared, not the hierarchy's: under an inactive parent, a panel already
    // flagged active is left untouched by SetActive(true).
    if (value != isActive()) Owner()->SetActive(value);
}

engine::Ref<engine::RectTransform> UIBase::rectTransform() {
    if (!mRT) mRT = engine::Ref<engine::RectTransform>::Cast(transform());
    return mRT;
}

bool UIBase::isActiveInHierarchy() const { return Owner()->ActiveInHierarchy(); }

engine::Ref<engine::Object> UIBase::CloneFor(const engine::Ref<engine::Object>& parent, UIResc& resc) {
    // Tested before cloning, so a missing parent leaves no stray copy behind.
    if (!parent) {
        engine::Log::Error("[UI] parent isn't exists!");
        engine::Log::DebugBreak();
        return {};
    }
    engine::Ref<engine::Object> clone = UIManager::MakeOBJ(resc);
    if (!clone) {
        engine::Log::Error("[UI] object instant is failed!");
        engine::Log::DebugBreak();
    }
    return clone;
}

void UIBase::AttachUnder(const engine::Ref<engine::Object>& parent, const engine::Ref<engine::Object>& clone) {
    if (!SceneObjectUtil::IsParentObject(parent, clone)) SceneObjectUtil::AttachObject_UGUI(parent, clone);
}
