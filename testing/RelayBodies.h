#pragma once
// Bodies of the match link's notices as a client writes them, for the relay's tests and benchmark.
#include "match/live/HitResult.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// Little-endian fields in order.
class Body {
public:
    using Bytes = std::vector<uint8_t>;
    Body& u8(int v) { return put(static_cast<uint8_t>(v)); }
    Body& i16(int v) { return put(static_cast<int16_t>(v)); }
    Body& u16(int v) { return put(static_cast<uint16_t>(v)); }
    Body& i32(int v) { return put(static_cast<int32_t>(v)); }
    Body& f32(float v) { return put(v); }
    Body& bytes(const Bytes& v) {
        out.insert(out.end(), v.begin(), v.end());
        return *this;
    }
    Bytes out;

private:
    template <class T> Body& put(T v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), p, p + sizeof(T));
        return *this;
    }
};

inline std::vector<uint8_t> Status(int status) { return {static_cast<uint8_t>(status)}; }

// The pitcher's notice: pitch 301, reach 0.5, movement 0.25, aim (0.1, -0.2), careless 2,
// release Good, the pick-off base, walk pitch.
inline std::vector<uint8_t> PitcherNotice(int pickOff = 5, bool walk = false) {
    return Body().i32(301).f32(0.5f).f32(0.25f).f32(0).f32(0).f32(0.1f).f32(-0.2f).u8(2).u8(2).u8(pickOff).u8(walk).out;
}
// The batter's notice: steal delays, steal from first only, swing zone 4.
inline std::vector<uint8_t> BatterNotice(int zone = 4) { return Body().f32(0.3f).f32(0).f32(0).u8(1).u8(0).u8(0).u8(zone).out; }
inline std::vector<uint8_t> ThrowEnd(Match::HitResult result) {
    return Body().u8(static_cast<int>(result)).u8(0).f32(0).f32(0).f32(0).f32(0).f32(0).out;
}

} // namespace testing_support
