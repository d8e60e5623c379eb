#pragma once
// BitFlag: one unsigned flag set of the raw type's width. Index i stands for bit i, taken modulo
// the width. Bit32Flag and Bit64Flag are its two sizes.
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>

template <class Raw, class Self>
class BitFlag {
public:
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
    bool Equals(const Self& other) const { return value == other.value; }
    bool operator==(const BitFlag& other) const = default;

    Raw value = 0;

protected:
    BitFlag() = default;
    explicit BitFlag(Raw raw) : value(raw) {}

    static Raw Bit(int index) {
        constexpr unsigned kMask = sizeof(Raw) * CHAR_BIT - 1;
        return Raw{1} << (static_cast<unsigned>(index) & kMask);
    }
};
