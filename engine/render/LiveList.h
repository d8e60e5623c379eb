#pragma once
// Components of one kind that are enabled and active, kept in creation order: the component
// adds itself in OnEnable and removes itself in OnDisable.
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    void Add(T* component) {
        // Only a handle that went none since the last prune can need one.
        if (pruned_ != EngineObject::InvalidationCount()) {
            Prune();
            pruned_ = EngineObject::InvalidationCount();
        }
        auto at = std::upper_bound(items_.begin(), items_.end(), component->InstanceId(),
                                   [](int id, const Ref<T>& item) { return id < item->InstanceId(); });
        items_.insert(at, Ref<T>(component));
        ++version_;
    }
    void Remove(T* component) {
        if (pruned_ != EngineObject::InvalidationCount()) {
            Prune();
            pruned_ = EngineObject::InvalidationCount();
        }
        // Without a none handle the list is in id order: the component's entries are found by id.
        auto range = std::equal_range(items_.begin(), items_.end(), component->InstanceId(), ById{});
        items_.erase(range.first, range.second);
        ++version_;
    }
    const std::vector<Ref<T>>& Items() const { return items_; }
    void Clear() {
        items_.clear();
        ++version_;
    }
    // Moves on whenever the list may have changed (a handle going none aside).
    uint64_t Version() const { return version_; }

private:
    std::vector<Ref<T>> items_;
    uint64_t version_ = 0;
    uint64_t pruned_ = ~uint64_t{0};

    struct ById {
        bool operator()(int id, const Ref<T>& item) const { return id < item->InstanceId(); }
        bool operator()(const Ref<T>& item, int id) const { return item->InstanceId() < id; }
    };

    // Handles of components destroyed without OnDisable.
    void Prune() {
        items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& item) { return !item; }), items_.end());
        ++version_;
    }
};

} // namespace engine
