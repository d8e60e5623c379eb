/*
 * Runs a countdown as an engine routine that shares isStart with its owner: clearing the flag ends
 * the routine without the callback.
 */
#include "app/UITimer.h"

#include "ui/UIUtil.h"

void UITimer::Active(float seconds, std::function<void()> callback) {
    expireTimer = ExpireTimer();
    expireTimer.Active(seconds);
    onExpire = std::move(callback);
    engine::StartRoutine(engine::Ref<engine::Component>(this), Countdown());
    isStart = true;
}

engine::Routine UITimer::Countdown() {
    // The first run happens inside Active, before the start flag is set.
    if (!expireTimer.isExpire()) {
        // Waiting here lets Active set isStart first; otherwise the loop would break on its first
        // check.
        co_await engine::EndOfFrame();
        for (;;) {
            if (!isStart) break;
            // The text is written before the expiry test, so the final remaining time is shown
            // too.
            UIUtil::SetText(text_Timer, expireTimer.GetRemainTimeToString());
            if (expireTimer.isExpire()) break;
            co_await engine::EndOfFrame();
        }
    }
    if (isStart && onExpire) onExpire();
    isStart = false;
}
