#pragma once
// IRecord: what every card record shares, the card's unique id, card id and team id, and its
// kind. Code holding an IRecord tells the class by recordType() and then narrows it.
#include "model/RecordType.h"

#include <cstdint>

// The slot of a record's type among its count slots, or -1 when it lies outside them, logged as
// "<record>.<operation> : type (<type>) is out of range".
int RecordSlot(int type, int count, const char* record, const char* operation);
// The same, the slot answered in place; the out-of-range line comes from RecordSlot.
inline int RecordSlotOf(int type, int count, const char* record, const char* operation) {
    return type >= 0 && type < count ? type : RecordSlot(type, count, record, operation);
}

class IRecord {
public:
    virtual ~IRecord() = default;

    virtual RecordType recordType() const = 0;

    int32_t uniqueID = 0;
    int32_t cardTID = 0;
    int32_t teamTID = 0;

protected:
    IRecord() = default;
    IRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : uniqueID(_uID), cardTID(_TID), teamTID(_teamTID) {}
    IRecord(const IRecord&) = default;
    IRecord& operator=(const IRecord&) = default;

    // The three ids into another record.
    void CopyIDsTo(IRecord& objRecord) const {
        objRecord.uniqueID = uniqueID;
        objRecord.cardTID = cardTID;
        objRecord.teamTID = teamTID;
    }
};
