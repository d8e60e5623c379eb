#pragma once
// The events of the recycling scroll views: the engine's widget event (listeners in the order
// added, each on its own failure boundary) plus adding and removing a listener by value,
// `event + listener` and `event - listener`, each returning the event. A Listener shares its
// function, so any copy of it names the same listener.
#include "engine/ui/UiEvent.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class... Args>
class ScrollEvent : public engine::UiEvent<Args...> {
public:
    class Listener {
    public:
        Listener() = default;
        template <class Fn>
            requires(!std::is_same_v<std::decay_t<Fn>, Listener>)
        Listener(Fn fn) : fn_(std::make_shared<const std::function<void(Args...)>>(std::move(fn))) {}
        bool operator==(const Listener&) const = default;

    private:
        friend class ScrollEvent;
        std::shared_ptr<const std::function<void(Args...)>> fn_;
    };

    ScrollEvent& operator+(const Listener& listener) {
        if (!listener.fn_ || !*listener.fn_) return *this;
        const int token = this->AddListener([fn = listener.fn_](Args... args) { (*fn)(args...); });
        added_.push_back({listener, token});
        return *this;
    }

    // Removes the listener's latest addition; nothing when it was never added.
    ScrollEvent& operator-(const Listener& listener) {
        auto found = std::find_if(added_.rbegin(), added_.rend(), [&](const Added& a) { return a.listener == listener; });
        if (found == added_.rend()) return *this;
        this->RemoveListener(found->token);
        added_.erase(std::next(found).base());
        return *this;
    }

    void RemoveAllListeners() {
        added_.clear();
        engine::UiEvent<Args...>::RemoveAllListeners();
    }

private:
    struct Added {
        Listener listener;
        int token;
    };
    std::vector<Added> added_;
};
