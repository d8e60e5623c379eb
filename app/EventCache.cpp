/*
 * Plays queued events one at a time in the order they were added: Update starts the front one, and
 * OnFinish frees the place for the next.
 */
#include "app/EventCache.h"

#include "engine/core/Log.h"

void EventCache::Add(std::shared_ptr<IEvent> event) {
    if (event) cache.push_back(std::move(event));
}

void EventCache::Update() {
    if (current || cache.empty()) return;
    current = cache.front();
    cache.erase(cache.begin());
    // Keeps the event alive if it finishes inside Active, where OnFinish resets current.
    auto started = current;
    started->Active([this](IEvent* e) { OnFinish(e); });
}

void EventCache::Break(bool isAll) {
    if (current) {
        auto stopping = std::move(current);
        current.reset();
        stopping->Break();
    }
    if (isAll) cache.clear();
}

void EventCache::OnFinish(IEvent* event) {
    if (event != current.get()) {
        engine::Log::Error("[EVENT.CACHE] event finish error!");
        engine::Log::DebugBreak();
    }
    current.reset();
}
