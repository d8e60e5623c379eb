#include "model/PitcherRecord.h"

#include "engine/core/Exception.h"

namespace {

size_t CounterIndex(PitcherRecord::Type type) {
    int index = static_cast<int>(type);
    if (index < 0 || index >= PitcherRecord::kCounterCount)
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return static_cast<size_t>(index);
}

} // namespace

int PitcherRecord::GetRecord(Type type) const { return counters_[CounterIndex(type)]; }

void PitcherRecord::SetRecord(Type type, int value) { counters_[CounterIndex(type)] = value; }
