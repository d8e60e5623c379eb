#pragma once
// UICanvasGroupBase<Base>: what UICanvasGroup and UICanvasGroupManager share, a panel shown and
// hidden through the canvas group on its own object instead of object activation. Without a
// canvas group the setters do nothing and the getters answer alpha 1, interactable and
// raycast-blocking.
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"

template <class Base>
class UICanvasGroupBase : public Base {
public:
    using Base::SetActive;

    // Looked up on the object when first needed, kept once found.
    virtual engine::Ref<engine::CanvasGroup> canvasGroup() {
        if (!mCanvasGroup) mCanvasGroup = this->template GetComponent<engine::CanvasGroup>();
        return mCanvasGroup;
    }
    virtual float alpha() {
        engine::Ref<engine::CanvasGroup> group = canvasGroup();
        return group ? group->alpha : 1.0f;
    }
    virtual bool blockRaycast() {
        engine::Ref<engine::CanvasGroup> group = canvasGroup();
        return group ? group->blocksRaycasts : true;
    }
    virtual bool interactable() {
        engine::Ref<engine::CanvasGroup> group = canvasGroup();
        return group ? group->interactable.value() : true;
    }
    virtual void Set_Alpha(float value) {
        if (engine::Ref<engine::CanvasGroup> group = canvasGroup()) group->alpha = value;
    }
    virtual void Set_Interatable(bool value) {
        if (engine::Ref<engine::CanvasGroup> group = canvasGroup()) group->interactable = value;
    }
    virtual void Show() { Show(true, true); }
    // Alpha 1, then interaction and raycast blocking as given.
    virtual void Show(bool isInteractable, bool isBlockRaycast) {
        Set_Alpha(1);
        Set_Interatable(isInteractable);
        Set_BlockRaycast(isBlockRaycast);
    }
    virtual void Hide() { Hide(false, false); }
    // Alpha 0, then interaction and raycast blocking as given.
    virtual void Hide(bool isInteractable, bool isBlockRaycast) {
        Set_Alpha(0);
        Set_Interatable(isInteractable);
        Set_BlockRaycast(isBlockRaycast);
    }
    // The object stays active either way.
    void SetActive(bool value) override {
        if (value)
            Show(true, true);
        else
            Hide(false, false);
    }

    bool isShow() { return alpha() > 0; }
    void Set_BlockRaycast(bool value) {
        if (engine::Ref<engine::CanvasGroup> group = canvasGroup()) group->blocksRaycasts = value;
    }

protected:
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
};
