#pragma once
// Checked element access: a bad index throws IndexOutOfRangeException, a missing key
// KeyNotFoundException, with the .NET-style messages.
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"

namespace engine {

// Throws IndexOutOfRangeException for a negative or too large index.
template <class T, std::integral I>
decltype(auto) At(std::vector<T>& list, I index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size()))
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return list[static_cast<size_t>(index)];
}

template <class T, std::integral I>
decltype(auto) At(const std::vector<T>& list, I index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size()))
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return list[static_cast<size_t>(index)];
}

// std::map, std::unordered_map and the like; throws KeyNotFoundException for a missing key.
template <class Map, class Key>
    requires requires(Map& map, const Key& key) { map.find(key)->second; }
auto& At(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
    return it->second;
}

template <class K, class V, class H, class Key>
V& At(OrderedMap<K, V, H>& map, const Key& key) {
    if (V* value = map.Find(key)) return *value;
    throw KeyNotFoundException("The given key was not present in the dictionary.");
}

template <class K, class V, class H, class Key>
const V& At(const OrderedMap<K, V, H>& map, const Key& key) {
    if (const V* value = map.Find(key)) return *value;
    throw KeyNotFoundException("The given key was not present in the dictionary.");
}

} // namespace engine
