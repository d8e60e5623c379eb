/*
 * Checks a type against the slot count and logs a miss before answering -1.
 */
#include "model/IRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

int RecordSlot(int type, int count, const char* record, const char* operation) {
    if (type >= 0 && type < count) return type;
    engine::Log::Error(engine::Format("{0}.{1} : type ({2}) is out of range", record, operation, type));
    return -1;
}
