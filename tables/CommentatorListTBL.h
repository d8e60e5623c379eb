#pragma once
// CommentatorListTBL: the commentary clips by clip group (file "CommentatorList": group id, file
// name, situation and condition by member name, parameter). A group's clips keep file order,
// also when its rows are not adjacent.
#include "common/Singleton.h"
#include "tables/CommentarySituation.h"
#include "tables/CommentatorFuncType.h"
#include "tables/ITable.h"

#include <map>
#include <string>
#include <vector>

class CommentatorListData {
public:
    std::string FileName;
    CommentarySituation type = CommentarySituation::None;
    CommentatorFuncType Func_ = CommentatorFuncType::Random;
    int Param = 0;
};

class CommentatorListTBL : public Singleton<CommentatorListTBL>, public ITable {
    friend class Singleton<CommentatorListTBL>;

public:
    using ClipList = std::vector<CommentatorListData>;

    // The group's clips; none after "[TBL] {0} : groupTID({1}) is not exists!".
    static const ClipList* GetCommentatorListData(int groupID);

    // Appends the clip to its group's list. lastGroup and lastList carry the previous row's group
    // and list, so that a run of rows of one group needs no lookup.
    void AddData(int group, CommentatorListData clip, int& lastGroup, ClipList*& lastList);

    // The count is the number of groups.
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommentatorList"); }
    void Destroy() override { dicData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::map<int, ClipList> dicData;

private:
    CommentatorListTBL() = default;
};
