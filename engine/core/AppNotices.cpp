/*
 * Queues pause and focus notices and hands them over in order of arrival when Deliver runs. For a
 * pause notice the listener is called before the components.
 */
#include "engine/core/AppNotices.h"

#include "engine/core/World.h"

#include <vector>

namespace engine {
namespace {

struct Notice {
    bool isPause;
    bool value;
};

struct NoticeState {
    std::vector<Notice> queue;
    std::function<void(bool)> pauseListener;
};

NoticeState& S() {
    static NoticeState state;
    return state;
}

} // namespace

void AppNotices::Pause(bool paused) { S().queue.push_back({true, paused}); }
void AppNotices::Focus(bool focused) { S().queue.push_back({false, focused}); }

void AppNotices::GoToBackground() {
    Focus(false);
    Pause(true);
}

void AppNotices::ComeBack() {
    Pause(false);
    Focus(true);
}

void AppNotices::SetPauseListener(std::function<void(bool)> listener) { S().pauseListener = std::move(listener); }

void AppNotices::Deliver() {
    // The queue is taken out first, so a handler that posts a notice adds it to the next delivery
    // and does not grow the vector being walked.
    auto queue = std::move(S().queue);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    S().queue.clear();
    for (const Notice& n : queue) {
        if (n.isPause) {
            if (S().pauseListener) S().pauseListener(n.value);
            bool v = n.value;
            World::Get().Broadcast([v](Component& c) { c.OnApplicationPause(v); }, "OnApplicationPause");
        } else {
            bool v = n.value;
            World::Get().Broadcast([v](Component& c) { c.OnApplicationFocus(v); }, "OnApplicationFocus");
        }
    }
}

// Drops the waiting notices but keeps the pause listener.
void AppNotices::Reset() { S().queue.clear(); }

} // namespace engine
