#pragma once
// Bit32Flag: one unsigned 32-bit flag set. Index i stands for bit i, taken modulo 32.
#include <cstdint>
#include <initializer_list>
#include <span>

class Bit32Flag {
public:
    Bit32Flag() = default;
    explicit Bit32Flag(uint32_t raw) : value(raw) {}
    explicit Bit32Flag(int32_t raw) : value(static_cast<uint32_t>(raw)) {}
    // The bits of the listed indexes set.
    Bit32Flag(std::initializer_list<int> indexes) {
        for (int index : indexes) Active(index);
    }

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
    bool Equals(const Bit32Flag& other) const { return value == other.value; }
    bool operator==(const Bit32Flag& other) const = default;

    // The raw value with the bit of the index set or cleared.
    static uint32_t Attach(uint32_t raw, int index) { return raw | Bit(index); }
    static uint32_t Detach(uint32_t raw, int index) { return raw & ~Bit(index); }

    uint32_t value = 0;

private:
    static uint32_t Bit(int index) { return uint32_t{1} << (static_cast<uint32_t>(index) & 31u); }
};
