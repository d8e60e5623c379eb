#pragma once
// A growable byte buffer with a position; BinaryOut and BinaryIn write and read it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine::net {

class MemoryStream {
public:
    MemoryStream() = default;
    // A stream over a copy of bytes, positioned at the start.
    explicit MemoryStream(std::span<const uint8_t> bytes);

    size_t Position() const { return position_; }
    // Past the end is allowed: the next write fills the gap with zeros.
    void SetPosition(size_t position) { position_ = position; }
    size_t Length() const { return bytes_.size(); }
    // Bytes left from the position to the end.
    size_t Remaining() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }

    // Writes at the position, growing the stream as needed. Inline: a field's few bytes become
    // one store when the stream has room.
    void Write(std::span<const uint8_t> bytes) {
        const size_t end = position_ + bytes.size();
        if (end > bytes_.size()) {
            Grow(bytes);
            return;
        }
        if (!bytes.empty()) std::memcpy(bytes_.data() + position_, bytes.data(), bytes.size());
        position_ = end;
    }
    // Reads up to out.size() bytes from the position; the count read (0 at the end).
    size_t Read(std::span<uint8_t> out);

    std::vector<uint8_t> ToArray() const { return bytes_; }
    std::span<const uint8_t> Data() const { return bytes_; }

private:
    void Grow(std::span<const uint8_t> bytes);

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

} // namespace engine::net
