#pragma once
// A hashed dictionary that enumerates in insertion order. Erasing keeps the order of the others;
// a key inserted again after its erasure goes to the end.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

namespace detail {

// Slots of a few fixed sizes carved from blocks that grow with use: a map's entries and index
// nodes cost one allocation per block instead of one each. A freed slot is kept for the next
// node of its size; the blocks go with the pool.
class NodePool {
public:
    void* Take(size_t size) {
        Slots& slots = For(size);
        if (slots.free) {
            void* slot = slots.free;
            slots.free = *static_cast<void**>(slot);
            return slot;
        }
        if (slots.left == 0) Grow(slots);
        void* slot = slots.next;
        slots.next += slots.size;
        --slots.left;
        return slot;
    }
    void Give(void* slot, size_t size) noexcept {
        Slots& slots = For(size);
        *static_cast<void**>(slot) = slots.free;
        slots.free = slot;
    }

private:
    struct Slots {
        size_t size = 0;
        void* free = nullptr;
        std::byte* next = nullptr;
        size_t left = 0;
        size_t perBlock = 4;
    };
    // A map asks for two sizes (its entries and its index nodes), so the search is short.
    Slots& For(size_t size) noexcept {
        for (Slots& slots : sizes_)
            if (slots.size == size) return slots;
        return sizes_.emplace_back(Slots{size});
    }
    void Grow(Slots& slots) {
        slots.perBlock = std::min<size_t>(slots.perBlock * 2, 256);
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(slots.size * slots.perBlock));
        slots.next = blocks_.back().get();
        slots.left = slots.perBlock;
    }

    std::vector<Slots> sizes_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

// Single nodes from a pool of the container's own, made at its first node; arrays (an index's
// buckets) from the heap. A copy of a container starts a pool of its own; a moved container
// takes its pool along, so its nodes stay where they are.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool_) {}

    T* allocate(size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        if (!pool_) pool_ = std::make_shared<NodePool>();
        return static_cast<T*>(pool_->Take(sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        pool_->Give(p, sizeof(T));
    }
    PoolAllocator select_on_container_copy_construction() const noexcept { return PoolAllocator(); }
    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool_;
    }

private:
    template <class U>
    friend class PoolAllocator;
    std::shared_ptr<NodePool> pool_;
};

} // namespace detail

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using Entries = std::list<value_type, detail::PoolAllocator<value_type>>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries_ = Entries(other.entries_); // pairs with a const key cannot be assigned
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

    Entries entries_;
    std::unordered_map<K, iterator, Hash, std::equal_to<K>, detail::PoolAllocator<std::pair<const K, iterator>>> index_;
};

} // namespace engine
