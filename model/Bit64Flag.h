/*
 * Packs up to 64 flags into one integer; setting, clearing and testing all take their mask from
 * Bit, so they agree on how an index maps to a bit.
 */
#pragma once
// Bit64Flag: one unsigned 64-bit flag set. Index i stands for bit i, taken modulo 64.
#include <cstdint>
#include <initializer_list>
#include <span>

class Bit64Flag {
public:
    Bit64Flag() = default;
    explicit Bit64Flag(uint64_t raw) : value(raw) {}
    explicit Bit64Flag(int64_t raw) : value(static_cast<uint64_t>(raw)) {}

    void Active(int index) { value |= Bit(index); }
    void Active(std::span<const int> indexes) {
        for (int index : indexes) Active(index);
    }
    void Active(std::initializer_list<int> indexes) {
        for (int index : indexes) Active(index);
    }
    void Remove(int index) { value &= ~Bit(index); }
    void Clear() { value = 0; }
    bool IsActive(int index) const { return (value & Bit(index)) != 0; }
    bool operator[](int index) const { return IsActive(index); }
    // Any bit set.
    bool isActive() const { return value != 0; }
    bool Equals(const Bit64Flag& other) const { return value == other.value; }
    bool operator==(const Bit64Flag& other) const = default;

    uint64_t value = 0;

private:
    // The 64-bit 1 matters, as shifting a plain int by 40 would be undefined. The mask keeps the
    // shift within 0 to 63: index 64 gives bit 0, -1 gives bit 63.
    static uint64_t Bit(int index) { return uint64_t{1} << (static_cast<uint32_t>(index) & 63u); }
};
