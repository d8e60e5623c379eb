/*
 * Keeps a list of typed actions and one timer that runs them all when it comes due. Initialize
 * must come before AddAction, which otherwise drops the action, and the owner has to call OnUpdate
 * for the timer to advance.
 */
#include "app/ConditionTimer.h"

#include <algorithm>

namespace {
constexpr int kDay = 86400;
}

void ConditionTimer::Initialize() {
    if (!actions) actions = std::make_unique<std::vector<Action>>();
    actions->clear();
}

void ConditionTimer::Destroy() {
    if (actions) actions->clear();
    // With the timer gone, the next OnStart can create a new one.
    timer.reset();
}

void ConditionTimer::OnStart(int seconds) {
    if (timer) return;
    timer.emplace(std::max(seconds, 1), [this] { OnAction(); }, true);
}

void ConditionTimer::OnUpdate() {
    if (timer) timer->Action();
}

void ConditionTimer::OnAction() {
    if (actions) {
        // Runs on a copy, so an action may add or remove actions without invalidating the loop.
        auto snapshot = *actions;
        for (const Action& a : snapshot) a.OnAction();
    }
    // From now on once a day; the poll re-arms from this moment.
    if (timer) timer->Refresh(kDay, [this] { OnAction(); });
}

void ConditionTimer::AddAction(Action action) {
    if (actions) actions->push_back(std::move(action));
}

void ConditionTimer::RemoveAction(int type) {
    if (actions) std::erase_if(*actions, [type](const Action& a) { return a.type == type; });
}
