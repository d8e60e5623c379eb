/*
 * Ties each action to a timer of its own through onExpire, which leads the expiry back to
 * OnAction. Several entries may share a type, and RemoveAction drops them all.
 */
#pragma once
// Typed timed actions, each with its own period, one-shot or repeating.
#include "app/ActionTimer.h"
#include "common/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

class EventTimer : public Singleton<EventTimer> {
    friend class Singleton<EventTimer>;

public:
    struct Action {
        std::function<void(Action&)> onExpire;
        int type = 0;
        std::function<void()> onAction;
        std::unique_ptr<ActionTimer> timer;
        bool isRepeat() const { return timer && timer->isRepeat(); }
        bool isExpire() const { return timer && timer->isExpire(); }
    };

    void Initialize();
    void Destroy();
    void AddAction(int type, int expireSec, std::function<void()> action, bool isRepeat);
    void RemoveAction(int type);
    void OnUpdate();
    void OnAction(Action& entry);
    size_t Count() const { return actions ? actions->size() : 0; }

private:
    EventTimer() = default;
    // Null until Initialize, and AddAction ignores requests while it is. Destroy empties the list
    // but keeps it, so later additions are still accepted.
    std::unique_ptr<std::vector<std::shared_ptr<Action>>> actions;
};
