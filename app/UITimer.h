#pragma once
// A countdown shown in a text element, tested at the end of every frame, with an expiry
// callback that runs once.
#include "app/ExpireTimer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

#include <functional>

class UITimer : public engine::Cloneable<UITimer> {
public:
    engine::Ref<engine::Text> text_Timer;
    std::function<void()> onExpire;

    void Active(float seconds, std::function<void()> callback);
    // Ends the countdown at its next step, without the callback.
    void Inactive() { isStart = false; }
    bool IsStart() const { return isStart; }
    void SetStart(bool start) { isStart = start; }
    bool isExpire() const { return expireTimer.isExpire(); }
    void OnDisable() override { isStart = false; }

private:
    ExpireTimer expireTimer;
    bool isStart = false;
    engine::Routine Countdown();
};
