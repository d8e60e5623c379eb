#pragma once
// CommentatorTBL: the commentary rules in file order (file "Commentator": situation by member
// name, a column not read, priority, then up to ten clip group ids ending at the first empty
// cell). The first rule of a situation answers for it.
#include "common/Singleton.h"
#include "tables/CommentarySituation.h"
#include "tables/ITable.h"

#include <array>
#include <string>
#include <vector>

class CommentatorData {
public:
    static constexpr int kListCount = 10;

    CommentarySituation Type_ = CommentarySituation::None;
    int Priority = 0;
    // Clip group ids (CommentatorListTBL); 0 is an empty slot.
    std::array<int, kListCount> CommentatorList{};
};

class CommentatorTBL : public Singleton<CommentatorTBL>, public ITable {
    friend class Singleton<CommentatorTBL>;

public:
    // The first rule of the situation; none after "[TBL] {0} : type({1}) is not exists!".
    static const CommentatorData* GetCommentatorData(CommentarySituation situation);

    // The first rule in file order whose situation matches; false (rule none) when there is none.
    bool TryGetValue(CommentarySituation situation, const CommentatorData*& rule) const;

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "Commentator"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<CommentatorData> lstData;

private:
    CommentatorTBL() = default;
};
