#pragma once
// Bit64Flag: one unsigned 64-bit flag set. Index i stands for bit i, taken modulo 64.
#include "common/BitFlag.h"

class Bit64Flag : public BitFlag<uint64_t, Bit64Flag> {
public:
    Bit64Flag() = default;
    explicit Bit64Flag(uint64_t raw) : BitFlag(raw) {}
    explicit Bit64Flag(int64_t raw) : BitFlag(static_cast<uint64_t>(raw)) {}

    bool operator==(const Bit64Flag& other) const = default;
};
