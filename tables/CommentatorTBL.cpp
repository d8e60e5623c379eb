/*
 * Reads commentary rules into a list and finds the rule for a situation by scanning from the
 * front. GetCommentatorData wraps TryGetValue and adds the error log, so a caller that expects
 * gaps can use TryGetValue and stay silent.
 */
#include "tables/CommentatorTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

namespace {

constexpr int kFirstListColumn = 3;

} // namespace

const CommentatorData* CommentatorTBL::GetCommentatorData(CommentarySituation situation) {
    const CommentatorTBL& table = Inst();
    const CommentatorData* rule = nullptr;
    if (table.TryGetValue(situation, rule)) return rule;
    engine::Log::Error(
        engine::Format("[TBL] {0} : type({1}) is not exists!", table.ToString(), engine::EnumName(situation)));
    return nullptr;
}

bool CommentatorTBL::TryGetValue(CommentarySituation situation, const CommentatorData*& rule) const {
    // Cleared first, so a failed search never leaves the caller's old pointer in place.
    rule = nullptr;
    for (const CommentatorData& data : lstData) {
        if (data.Type_ != situation) continue;
        rule = &data;
        return true;
    }
    return false;
}

std::string CommentatorTBL::ToString() const {
    return engine::Format("CommentatorTBL({0})", static_cast<int>(lstData.size()));
}

bool CommentatorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommentatorData data;
        data.Type_ = row.Enum<CommentarySituation>(0);
        data.Priority = row.Int(2);
        // A row must reach its first empty clip cell or the last clip column.
        for (int i = 0; i < CommentatorData::kListCount; ++i) {
            const int column = kFirstListColumn + i;
            // Stops before reading an empty cell as a number. Cells 12, 15 and then empty fill
            // slots 0 and 1, and the other eight keep their 0; a full row uses columns 3 to 12.
            if (row.Text(column).empty()) break;
            data.CommentatorList[static_cast<size_t>(i)] = row.Int(column);
        }
        lstData.push_back(data);
    });
}
