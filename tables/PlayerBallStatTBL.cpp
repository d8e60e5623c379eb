/*
 * Loads the pitch slots of each card and finds them by card, or by card and pitch type.
 * GetBallStat builds on GetData, so an unknown card is logged there.
 */
#include "tables/PlayerBallStatTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerBallStatData* PlayerBallStatTBL::GetData(int cardTID) {
    const PlayerBallStatTBL& table = Inst();
    if (const PlayerBallStatData* data = table.dicData.Find(cardTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), cardTID));
    return nullptr;
}

const PlayerPitchStat* PlayerBallStatTBL::GetBallStat(int cardTID, int pitchTID) {
    const PlayerBallStatData* data = GetData(cardTID);
    if (!data) return nullptr;
    // A card that lacks this pitch gives null without a log line, unlike a card without a row. The
    // pointer refers to a slot inside the stored row.
    for (const PlayerPitchStat& slot : data->ballStat)
        if (slot.isValid() && slot.pitchTID == pitchTID) return &slot;
    return nullptr;
}

std::string PlayerBallStatTBL::ToString() const {
    return engine::Format("PlayerBallStatTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerBallStatTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerBallStatData data;
        data.cardTID = row.Int(0);
        for (int k = 0; k < 5; ++k) {
            PlayerPitchStat& slot = data.ballStat[static_cast<size_t>(k)];
            // Each slot takes 7 columns after the card id. Slot 0 has its pitch id in column 1 and
            // values in 2 to 7; slot 4 has them in 29 and 30 to 35.
            slot.pitchTID = row.Int(1 + 7 * k);
            for (int i = 0; i < 6; ++i) slot.stats[static_cast<size_t>(i)] = row.Int(2 + 7 * k + i);
        }
        TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
    });
}
