/*
 * Groups commentary clips by group id while reading the table row by row, then hands out a whole
 * group's list by id. LoadData keeps the previous row's group and list in two locals that AddData
 * updates, so adjacent rows of one group share a single map lookup.
 */
#include "tables/CommentatorListTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const CommentatorListTBL::ClipList* CommentatorListTBL::GetCommentatorListData(int groupID) {
    const CommentatorListTBL& table = Inst();
    auto it = table.dicData.find(groupID);
    if (it != table.dicData.end()) return &it->second;
    engine::Log::Error(engine::Format("[TBL] {0} : groupTID({1}) is not exists!", table.ToString(), groupID));
    return nullptr;
}

void CommentatorListTBL::AddData(int group, CommentatorListData clip, int& lastGroup, ClipList*& lastList) {
    // The null test covers the first row, whose group may equal the initial lastGroup of 0. Groups
    // 5, 5, 7, 5 cause lookups at the first, third and fourth rows.
    if (!lastList || group != lastGroup) {
        // Creates the list for a new group. The pointer stays good while other groups are added,
        // since std::map does not move its elements.
        lastList = &dicData[group];
        lastGroup = group;
    }
    lastList->push_back(std::move(clip));
}

std::string CommentatorListTBL::ToString() const {
    return engine::Format("CommentatorListTBL({0})", static_cast<int>(dicData.size()));
}

bool CommentatorListTBL::LoadData(const std::string& path, const std::string& file) {
    int lastGroup = 0;
    ClipList* lastList = nullptr;
    return TableLoad::EachRow(path, file, [&](const TableRow& row) {
        const int group = row.Int(0);
        CommentatorListData clip;
        clip.FileName = row.Text(1);
        clip.type = row.Enum<CommentarySituation>(2);
        clip.Func_ = row.Enum<CommentatorFuncType>(3);
        clip.Param = row.Int(4);
        AddData(group, std::move(clip), lastGroup, lastList);
    });
}
