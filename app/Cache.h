#pragma once
// Cache<K, V>: a keyed cache over a dictionary of a given initial capacity. Part of
// the shared utility set; nothing else in the system uses it.
#include <cstddef>
#include <unordered_map>

template <class K, class V>
class Cache {
public:
    explicit Cache(size_t capacity = 0) { values_.reserve(capacity); }

    // Replaces an existing entry of the key.
    void Add(const K& key, V value) { values_[key] = std::move(value); }
    // The value, or V's default value when absent.
    V Find(const K& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? V{} : it->second;
    }
    bool Remove(const K& key) { return values_.erase(key) > 0; }
    void Clear() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }
    std::unordered_map<K, V>& values() { return values_; }
    const std::unordered_map<K, V>& values() const { return values_; }

private:
    std::unordered_map<K, V> values_;
};
