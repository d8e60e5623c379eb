#pragma once
// ModeSceneResult: the result page (slot 3 of the scene UI) of the basic-mode and ranking-battle
// scenes, which the record page shows again when it closes. The mode scene registers its page
// when it builds its UI.
#include "engine/core/Ref.h"
#include "ui/UIBase.h"

class ModeSceneResult {
public:
    ModeSceneResult() = delete;

    static constexpr int kResultSlot = 3;

    // Shown only while the current scene is one of the two mode scenes.
    static void Show();

    static inline engine::Ref<UIBase> resultPage;
};
