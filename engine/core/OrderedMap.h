#pragma once
// A hashed dictionary that enumerates in insertion order. Erasing keeps the order of the others;
// a key inserted again after its erasure goes to the end.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/core/Exception.h"

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries_ = std::list<value_type>(other.entries_); // pairs with a const key cannot be assigned
            Reindex();
        }
        return *this;
    }
    // A moved list keeps its nodes, so the index stays valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // The value of `key`, appended with a default value when missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return Append(key, V{})->second;
    }
    // Throws ArgumentException when the key is already there.
    void Add(const K& key, V value) {
        if (Contains(key)) throw ArgumentException("An item with the same key has already been added.");
        Append(key, std::move(value));
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    // True when the key was there.
    bool Erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    iterator Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        auto it = std::prev(entries_.end());
        index_.emplace(key, it);
        return it;
    }
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<K, iterator, Hash> index_;
};

} // namespace engine
