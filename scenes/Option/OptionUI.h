#pragma once
// OptionUI: the settings window of the menu scenes. Open records the opening in ScreenCalls and
// gives no window.
#include "common/ScreenCalls.h"
#include "ui/UIBase.h"

#include <functional>

class OptionUI : public engine::Cloneable<OptionUI, UIBase> {
public:
    // Opens the window with an apply action; none while it does not exist.
    static engine::Ref<OptionUI> Open(std::function<void()> callBackApply) {
        (void)callBackApply;
        ScreenCalls::Record("OptionUI.Open");
        return {};
    }
};
