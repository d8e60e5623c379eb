/*
 * Holds the ranking numbers and one owned UserRecord per game type. A slot is empty until
 * Initialize, ResetRecords or a first SetUserRecordByType fills it, so readers have to expect
 * null.
 */
#include "model/RecordManager.h"

#include <cmath>

void RecordManager::Initialize() {
    // A rebuilt application data set keeps nothing of the previous sign-in.
    ranking = 0;
    rankingPoint = 0;
    // New objects replace the old ones, so pointers obtained from GetRecordByGameType before this
    // call dangle; ResetRecords keeps existing objects and their addresses.
    for (std::unique_ptr<UserRecord>& record : userRecord) record = std::make_unique<UserRecord>();
}

void RecordManager::ResetRecords() {
    // The records kept are zeroed in place, the missing ones created.
    for (std::unique_ptr<UserRecord>& record : userRecord) {
        if (record)
            *record = UserRecord();
        else
            record = std::make_unique<UserRecord>();
    }
}

UserRecord* RecordManager::GetRecordByGameType(GameType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kGameTypeCount) return nullptr;
    return userRecord[static_cast<size_t>(index)].get();
}

void RecordManager::SetUserRecordByType(uint8_t gameType, int type, float value) {
    if (gameType >= kGameTypeCount) return;
    std::unique_ptr<UserRecord>& record = userRecord[gameType];
    if (!record) record = std::make_unique<UserRecord>();
    record->SetValue(static_cast<UserRecord::Type>(type), value);
}

float RecordManager::GetTotalWin(int type) {
    float sum = 0.0f;
    for (std::unique_ptr<UserRecord>& record : userRecord)
        if (record) sum += record->GetValue(static_cast<UserRecord::Type>(type));
    // Truncation comes after the sum: 1.6 + 1.6 gives 3, where cutting each value first would give
    // 2.
    return std::trunc(sum);
}
