#pragma once
// Bit32Flag: one unsigned 32-bit flag set. Index i stands for bit i, taken modulo 32.
#include "common/BitFlag.h"

class Bit32Flag : public BitFlag<uint32_t, Bit32Flag> {
public:
    Bit32Flag() = default;
    explicit Bit32Flag(uint32_t raw) : BitFlag(raw) {}
    explicit Bit32Flag(int32_t raw) : BitFlag(static_cast<uint32_t>(raw)) {}
    // The bits of the listed indexes set.
    Bit32Flag(std::initializer_list<int> indexes) { Active(indexes); }

    bool operator==(const Bit32Flag& other) const = default;

    // The raw value with the bit of the index set or cleared.
    static uint32_t Attach(uint32_t raw, int index) { return raw | Bit(index); }
    static uint32_t Detach(uint32_t raw, int index) { return raw & ~Bit(index); }
};
