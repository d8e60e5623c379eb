/*
 * Fills the pitcher-change rule list from its file, one fixed column per field, and raises the
 * generation counter around every load so that results worked out from earlier rows can be
 * recognised as out of date.
 */
#include "tables/AIPlayerChangeConstTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

AIPlayerChangeData AIPlayerChangeData::Read(const TableRow& row) {
    AIPlayerChangeData data;
    data.mode = row.Int(0);
    data.position = row.Int(1);
    data.inning = row.Int(2);
    data.outCount = row.Int(3);
    data.strikeCount = row.Int(4);
    data.ballCount = row.Int(5);
    data.runnerState = row.Int(6);
    data.lead = row.Int(7);
    data.scoreGap = row.Int(8);
    data.hits = row.Int(9);
    data.homerun = row.Int(10);
    data.BSD = row.Int(11);
    data.stamina = row.Float(12);
    data.inningRuns = row.Int(13);
    data.runs = row.Int(14);
    data.outs = row.Int(15);
    // The candidates take the last six columns, 16 to 21, and keep their order, since that order
    // is the preference.
    for (int i = 0; i < kPitcherTypeCount; ++i) data.pitcherType[static_cast<size_t>(i)] = row.Int(16 + i);
    return data;
}

std::string AIPlayerChangeConstTBL::ToString() const {
    return engine::Format("AIPlayerChangeConstTBL({0})", static_cast<int>(lstData.size()));
}

bool AIPlayerChangeConstTBL::LoadData(const std::string& path, const std::string& file) {
    // Raised before the rows change as well as after: a result worked out between the two calls
    // carries a number that the second one makes stale.
    Touch();
    const bool loaded = LoadRowList(path, file, lstData);
    Touch();
    return loaded;
}
