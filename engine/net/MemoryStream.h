#pragma once
// A growable byte buffer with a position, and little-endian writers and readers on it.
#include <cstddef>
#include <cstdint>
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

    // Writes at the position, growing the stream as needed.
    void Write(std::span<const uint8_t> bytes);
    // Reads up to out.size() bytes from the position; the count read (0 at the end).
    size_t Read(std::span<uint8_t> out);

    std::vector<uint8_t> ToArray() const { return bytes_; }
    std::span<const uint8_t> Data() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

class BinaryOut {
public:
    explicit BinaryOut(MemoryStream& stream) : stream_(stream) {}

    void WriteByte(uint8_t v);
    void WriteBool(bool v);  // one byte, 1 or 0
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(std::span<const uint8_t> bytes);

private:
    MemoryStream& stream_;
    template <typename T> void WriteLittle(T v);
};

// Reading past the end throws IndexOutOfRangeException and leaves the position where it was.
class BinaryIn {
public:
    explicit BinaryIn(MemoryStream& stream) : stream_(stream) {}

    uint8_t ReadByte();
    bool ReadBool();  // any non-zero byte is true
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::vector<uint8_t> ReadBytes(size_t count);

private:
    MemoryStream& stream_;
    void Take(uint8_t* out, size_t count);
    template <typename T> T ReadLittle();
};

} // namespace engine::net
