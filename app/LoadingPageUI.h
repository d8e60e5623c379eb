#pragma once
// LoadingPageUI: the loading page in main-UI slot LoadingPage (14) at depth 920, with a
// progress bar and a random loading tip.
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/Template.h"
#include "ui/UIBase.h"

#include <string>

class LoadingPageUI : public engine::Cloneable<LoadingPageUI, UIBase> {
public:
    static constexpr int kDepth = 920;

    // Opens the page when it is not open, then bar 0 and a random tip.
    static void Open();
    static void Doing(float ratio);
    // Forgets the page and removes its slot.
    static void Close();
    // The template "UI/In_Common/LoadingPageUI".
    static void RegisterTemplate();

    void ApplyLoadingBar(float ratio);
    void ApplyTip(const std::string& tip);

    engine::Ref<engine::Slider> sldLoadingBar;
    engine::Ref<engine::Text> txtTip;

    static inline engine::Ref<LoadingPageUI> main_;

};
