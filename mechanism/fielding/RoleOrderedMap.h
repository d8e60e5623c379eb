#pragma once
// Vark::Mechanism::RoleOrderedMap: a small map that walks its entries in insertion order, so that
// both clients of a network match visit fielders and bases in the same order. A replaced key
// moves to the end.
#include <algorithm>
#include <utility>
#include <vector>

namespace Vark::Mechanism {

template <class K, class V>
class RoleOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Removes the key's entry and appends the new one.
    void Set(K key, V value) {
        Remove(key);
        entries_.emplace_back(key, std::move(value));
    }
    bool Remove(K key) {
        auto it = Find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    const V* Get(K key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Get(K key) {
        auto it = Find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(K key) const { return Get(key) != nullptr; }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    typename std::vector<Entry>::iterator Find(K key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> entries_;
};

} // namespace Vark::Mechanism
