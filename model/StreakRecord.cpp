/*
 * Counts streaks, each a current run and a best run, in ten slots. Renew lengthens a run and Break
 * ends it, and neither lowers the best. Access by type goes through Slot, which passes on the
 * operation's name for the log, while access by index checks the range silently.
 */
#include "model/StreakRecord.h"

#include "engine/core/Format.h"

namespace {

constexpr int kValues = static_cast<int>(StreakRecord::Type::RecordMax);

int Slot(StreakRecord::Type type, const char* operation) {
    return RecordSlotOf(static_cast<int>(type), kValues, "StreakRecord", operation);
}

int Ascending(uint16_t a, uint16_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

// The value only decides whether the run grows, not by how much: from run 4 and best 4, Renew(3)
// gives 5 and 5.
bool StreakRecord::Value::Renew(int value) {
    if (value < 1) return false;
    ongoing = static_cast<uint16_t>(ongoing + 1);
    if (maximum < ongoing) maximum = ongoing;
    return true;
}

bool StreakRecord::Value::Break() {
    if (ongoing == 0) return false;
    ongoing = 0;
    return true;
}

std::string StreakRecord::Value::ToString() const { return engine::Format("{0}, Max({1})", ongoing, maximum); }

int StreakRecord::Value::CompareByOngoing(const Value& a, const Value& b) { return Ascending(a.ongoing, b.ongoing); }

int StreakRecord::Value::CompareByMaxinum(const Value& a, const Value& b) { return Ascending(a.maximum, b.maximum); }

StreakRecord::Value StreakRecord::GetRecord(Type type) const {
    int slot = Slot(type, "GetRecord");
    return slot < 0 ? Value() : record[static_cast<size_t>(slot)];
}

void StreakRecord::SetRecord(Type type, Value value) {
    int slot = Slot(type, "SetRecord");
    if (slot >= 0) record[static_cast<size_t>(slot)] = value;
}

StreakRecord::Value StreakRecord::Item(int index) const {
    return index >= 0 && index < kValues ? record[static_cast<size_t>(index)] : Value();
}

void StreakRecord::Item(int index, Value value) {
    if (index >= 0 && index < kValues) record[static_cast<size_t>(index)] = value;
}

void StreakRecord::CopyTo(StreakRecord& objRecord, bool isLastValue) const {
    CopyIDsTo(objRecord);
    // With isLastValue a run of 3 with best 8 arrives as 3 and 3, otherwise as 3 and 8.
    for (size_t i = 0; i < record.size(); ++i)
        objRecord.record[i] = isLastValue ? Value(record[i].ongoing, record[i].ongoing) : record[i];
}

StreakRecord StreakRecord::Clone(bool isLastValue) const {
    StreakRecord clone(uniqueID, cardTID, teamTID);
    // The constructor gave the clone its ids only; its streaks are still zero until this copy.
    CopyTo(clone, isLastValue);
    return clone;
}
