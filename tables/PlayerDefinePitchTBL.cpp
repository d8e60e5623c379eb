/*
 * Converts each row of pitch types into a record and files it under its id, from where GetData
 * returns pointers that last until Destroy at most.
 */
#include "tables/PlayerDefinePitchTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefinePitch* PlayerDefinePitchTBL::GetData(int tID) {
    // Placed before the search, so 0 or a negative id never reaches the error line below; the
    // caller still gets null and has to test for it.
    if (tID < 1) return nullptr;
    const PlayerDefinePitchTBL& table = Inst();
    if (const PlayerDefinePitch* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string PlayerDefinePitchTBL::ToString() const {
    return engine::Format("PlayerDefinePitchTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefinePitchTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefinePitch data;
        data.TID = row.Int(0);
        data.isFastBall = row.Byte(1) == 0;
        data.korName = row.Text(2);
        data.stringTID = row.Int(3);
        data.commonStrTID = row.Int(4);
        data.animation = row.Text(5);
        data.pitchTurn = row.Byte(6);
        // Cells 7 to 12 fill the six sections in order, which is why the float cells start at 13.
        for (int i = 0; i < 6; ++i) data.pitchStatSection[static_cast<size_t>(i)] = row.Byte(7 + i);
        data.pitchStartX100 = row.Float(13);
        data.pitchStartX40 = row.Float(14);
        data.pitchStartY100 = row.Float(15);
        data.pitchStartY40 = row.Float(16);
        data.pitchDistanceOffset = row.Float(17);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
