#pragma once
// A message body written field by field as the wire lays it out (little-endian, UTF-16LE texts).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace codec_test {

class Bytes {
public:
    Bytes& u8(int v) {
        out.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& i16(int v) { return le(static_cast<uint16_t>(v), 2); }
    Bytes& i32(int64_t v) { return le(static_cast<uint32_t>(v), 4); }
    Bytes& i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    Bytes& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return le(bits, 4);
    }
    Bytes& f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return le(bits, 8);
    }
    // UTF-16LE units as given, after their byte count.
    Bytes& units(std::initializer_list<uint16_t> text) {
        i16(static_cast<int>(text.size() * 2));
        for (uint16_t unit : text) i16(unit);
        return *this;
    }
    // An ASCII-only text as UTF-16LE.
    Bytes& text(const std::string& ascii) {
        i16(static_cast<int>(ascii.size() * 2));
        for (char c : ascii) i16(static_cast<unsigned char>(c));
        return *this;
    }
    Bytes& ascii(const std::string& bytes) {
        i16(static_cast<int>(bytes.size()));
        for (char c : bytes) u8(static_cast<unsigned char>(c));
        return *this;
    }
    Bytes& zeros(size_t n) {
        out.insert(out.end(), n, 0);
        return *this;
    }
    Bytes& append(const Bytes& more) {
        out.insert(out.end(), more.out.begin(), more.out.end());
        return *this;
    }
    // The body cut to its first n bytes.
    Bytes first(size_t n) const {
        Bytes cut;
        cut.out.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(n, out.size())));
        return cut;
    }
    std::vector<uint8_t> out;

private:
    Bytes& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

} // namespace codec_test
