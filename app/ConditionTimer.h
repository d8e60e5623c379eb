#pragma once
// The daily condition timer: runs its actions when the server's daily change comes due, then
// every 86,400 seconds.
#include "app/ActionTimer.h"
#include "common/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ConditionTimer : public Singleton<ConditionTimer> {
    friend class Singleton<ConditionTimer>;

public:
    struct Action {
        int type = 0;
        std::function<void()> action;
        void OnAction() const {
            if (action) action();
        }
    };

    void Initialize();
    void Destroy();
    // The first call creates the timer due after `seconds`; later calls keep it. A change that
    // is already due (0 or less) fires within a second.
    void OnStart(int seconds);
    void OnUpdate();
    void OnAction();
    void AddAction(Action action);
    void RemoveAction(int type);
    bool HasTimer() const { return timer.has_value(); }

private:
    ConditionTimer() = default;
    std::unique_ptr<std::vector<Action>> actions;
    std::optional<ActionTimer> timer;
};
