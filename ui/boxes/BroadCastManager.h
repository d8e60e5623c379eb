#pragma once
// BroadCastManager: the queue of announcements between the network handler and the ticker,
// first in first out. It holds at most kMaxQueue: past that the oldest are dropped (one log line
// each time the queue overflows), so announcements that pile up while the ticker is hidden keep
// the newest and the memory stays bounded.
#include "common/Singleton.h"
#include "net/BroadCastBase.h"

#include <cstddef>
#include <deque>
#include <optional>

class BroadCastManager : public Singleton<BroadCastManager> {
    friend class Singleton<BroadCastManager>;

public:
    static constexpr size_t kMaxQueue = 64;

    // A new empty queue.
    void Initialize();
    void Destroy();
    void CleanUp();
    void RegLoad() {}

    void Push(BroadCastBase announcement);
    // The oldest; none when empty.
    std::optional<BroadCastBase> Pop();
    size_t Count() const { return queDatas.size(); }

    bool isUpdate = false;

private:
    BroadCastManager() = default;
    std::deque<BroadCastBase> queDatas;
    // Set by the first drop, cleared once the queue is below the limit again.
    bool overflowLogged = false;
    void Recompute();
};
