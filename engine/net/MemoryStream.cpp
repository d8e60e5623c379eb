/*
 * Holds the out-of-line half of the byte stream: the copying constructor, the write that has to
 * enlarge the buffer, and the read.
 */
#include "engine/net/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace engine::net {

MemoryStream::MemoryStream(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

void MemoryStream::Grow(std::span<const uint8_t> bytes) {
    // With 4 bytes held and position 6, writing 2 resizes to 8 and leaves bytes 4 and 5 zero.
    if (position_ + bytes.size() > bytes_.size()) bytes_.resize(position_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ += bytes.size();
}

size_t MemoryStream::Read(std::span<uint8_t> out) {
    const size_t n = std::min(out.size(), Remaining());
    if (n > 0) std::memcpy(out.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
}

} // namespace engine::net
