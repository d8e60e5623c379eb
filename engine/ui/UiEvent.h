#pragma once
// A widget event: listeners run in the order added, each on its own failure boundary. Listeners
// removed while the event runs are skipped; those added while it runs wait for the next Invoke.
#include "engine/core/Failure.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // A token for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }

    void RemoveListener(int token) {
        for (auto& entry : listeners_)
            if (entry.token == token) entry.listener = nullptr;
        Compact();
    }

    void RemoveAllListeners() {
        for (auto& entry : listeners_) entry.listener = nullptr;
        Compact();
    }

    int ListenerCount() const {
        int count = 0;
        for (const auto& entry : listeners_)
            if (entry.listener) ++count;
        return count;
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!listeners_[i].listener) continue;
            // A copy: the listener may remove itself while it runs.
            Listener listener = listeners_[i].listener;
            Guarded("UI listener", [&] { listener(args...); });
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastToken_ = 0;
    int invoking_ = 0;

    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
    }
};

} // namespace engine
