#pragma once
// UISoundManager: the button and popup sounds under the object "UISound" (kept across scene
// loads, under the application object).
#include "app/TSoundManager.h"
#include "app/UIEffectSound.h"

class UISoundManager : public TSoundManager<UIEffectSound> {
public:
    static inline const KeyComparer keyComparer{};

    // The root, the sound manager and every UI sound that has a sound row and a clip. True.
    bool Initialize(const engine::Ref<engine::Object>& parent);
    // Registers the sound from its Effect sound row; nothing without a row or a clip.
    void AddSound(UIEffectSound type);
    // The sound manager's teardown, then the root with every sound object under it.
    void Destroy();

    engine::Ref<engine::Object> goUISoundRoot;
};
