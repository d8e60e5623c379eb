#pragma once
// PitcherRecord: a pitcher's counters in one match, indexed by PitcherRecord::Type.
// Only the counter the computer-play tables read is named so far; the match recorder
// fills the others.
#include "engine/core/Enum.h"

#include <array>

class PitcherRecord {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (ER, 9))

    static constexpr int kCounterCount = 10;

    // The count of that kind; a kind outside the counters throws engine::IndexOutOfRangeException.
    int GetRecord(Type type) const;
    void SetRecord(Type type, int value);

private:
    std::array<int, kCounterCount> counters_{};
};
