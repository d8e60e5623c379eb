#pragma once
// A queue of events played one after another; each event says when it has finished.
#include <functional>
#include <memory>
#include <vector>

class IEvent;
using dgEventFinish = std::function<void(IEvent*)>;

class IEvent {
public:
    virtual ~IEvent() = default;
    // Starts the event, which calls `onFinish` with itself when it is over.
    virtual bool Active(dgEventFinish onFinish) = 0;
    virtual void Break() = 0;
};

class EventCache {
public:
    explicit EventCache(size_t capacity) { cache.reserve(capacity); }
    size_t count() const { return cache.size(); }
    void Add(std::shared_ptr<IEvent> event);
    // Starts the next event when none is current; the owner calls it every frame.
    void Update();
    void Break(bool isAll);
    void Clear() { cache.clear(); }
    void OnFinish(IEvent* event);
    IEvent* Current() const { return current.get(); }

private:
    std::vector<std::shared_ptr<IEvent>> cache;
    std::shared_ptr<IEvent> current;
};
