#pragma once
// Checks on values read from a match-server body before they reach the match.
#include "app/Config.h"
#include "engine/core/Enum.h"
#include "match/changes/ChangeData.h"
#include "net/PacketRead.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace Match::BodyCheck {

// The value names a member of the enum.
template <class E>
bool Defined(int value) {
    for (E member : engine::EnumValues<E>())
        if (static_cast<int>(member) == value) return true;
    return false;
}

// An inning number the match can have.
inline bool Inning(int inning) { return inning >= 1 && inning <= Config::gameMaxInning; }

// A count byte, then per substitution the inning byte, the outgoing and the incoming card.
inline std::vector<ChangeData> ReadChanges(Net::PacketRead& reader) {
    std::vector<ChangeData> list(reader.ReadByte());
    for (ChangeData& data : list) {
        const uint8_t inning = reader.ReadByte();
        const int32_t out = reader.ReadInt32();
        const int32_t in = reader.ReadInt32();
        data = ChangeData(inning, in, out);
    }
    return list;
}

inline bool ChangesValid(const std::vector<ChangeData>& list) {
    for (const ChangeData& data : list)
        if (!Inning(data.inning)) return false;
    return true;
}

inline bool Finite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

} // namespace Match::BodyCheck
