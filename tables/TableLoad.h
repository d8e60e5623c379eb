#pragma once
// The row loop shared by the table classes: open the file, hand each row to the table, close.
// A row that does not parse throws TableException out of the loop (the reader is released on
// the way out); the rows stored before it stay.
//
//   return TableLoad::EachRow(path, file, [this](const TableRow& row) {
//       PlayerStatData data; ...
//       TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
//   });
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace TableLoad {

// False when the file cannot be opened (the reader logs it); true once every row was handed on.
template <class OnRow>
bool EachRow(const std::string& path, const std::string& file, OnRow&& onRow) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        onRow(row);
    }
    reader.Close();
    return true;
}

// The failure reason of a key already stored, shared by the dictionary tables.
template <class K>
std::string DuplicateKey(const K& key) {
    return engine::Format("An item with the same key has already been added. Key: {0}", key);
}

namespace detail {

template <class K, class V, class H, class Key>
bool Contains(const engine::OrderedMap<K, V, H>& map, const Key& key) {
    return map.Contains(key);
}
// The entry just added is the last in insertion order.
template <class K, class V, class H, class Value>
V& Insert(engine::OrderedMap<K, V, H>& map, std::type_identity_t<K> key, Value&& value) {
    map.Add(key, std::forward<Value>(value));
    return std::prev(map.end())->second;
}
template <class Map>
bool Contains(const Map& map, const typename Map::key_type& key) {
    return map.contains(key);
}
template <class Map, class Value>
typename Map::mapped_type& Insert(Map& map, typename Map::key_type key, Value&& value) {
    return map.emplace(std::move(key), std::forward<Value>(value)).first->second;
}

} // namespace detail

// Stores the row under its key in an OrderedMap, std::map or std::unordered_map. A key already
// stored fails the row with the reason `onDuplicate()` gives; it is called only then, so it may
// also log. The key is taken before the value is moved, so it may be a field of the value.
template <class Map, class K, class V, class OnDuplicate>
auto& AddUnique(Map& map, const K& key, V&& value, const TableRow& row, OnDuplicate&& onDuplicate) {
    if (detail::Contains(map, key)) row.Fail(onDuplicate());
    return detail::Insert(map, key, std::forward<V>(value));
}

// With the shared reason "An item with the same key has already been added. Key: {0}".
template <class Map, class K, class V>
auto& AddUnique(Map& map, const K& key, V&& value, const TableRow& row) {
    return AddUnique(map, key, std::forward<V>(value), row, [&key] { return DuplicateKey(key); });
}

} // namespace TableLoad
