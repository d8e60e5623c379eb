/*
 * Loads draft rules keyed by id and can shuffle a rule's candidate cards.
 */
#include "tables/RuleDraftTBL.h"

#include "engine/core/Random.h"
#include "tables/TableLoad.h"

#include <utility>

const RuleDraftData* RuleDraftTBL::GetData(int TID) { return Inst().dicData.Find(TID); }

// The shuffle changes the stored table itself, so the new order stays visible to later readers of
// the same rule.
std::vector<int>* RuleDraftTBL::GetPlayerEGListRandom(int TID) {
    RuleDraftData* data = Inst().dicData.Find(TID);
    if (!data) return nullptr;
    std::vector<int>& list = data->lstPlayerEG;
    for (int n = static_cast<int>(list.size()); n >= 2;) {
        // k is drawn before n drops, so the last open slot can also swap with itself. The upper
        // bound must be exclusive, or k would run past the list.
        int k = engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(n)], list[static_cast<size_t>(k)]);
    }
    return &list;
}

std::string RuleDraftTBL::ToString() const {
    return engine::Format("RuleDraftTBL({0})", static_cast<int>(dicData.Size()));
}

bool RuleDraftTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RuleDraftData data;
        data.TID = row.Int(0);
        // Cell 1 is not read.
        data.playerDecideTID = row.Int(2);
        data.playerKindTID = row.Int(3);
        data.filterYear = row.Int(4);
        data.filterTeam = row.Int(5);
        data.filterPosition = row.Int(6);
        for (int i = 0; i < 10; ++i) data.lstRankProb.push_back(row.Int(7 + i));
        for (int i = 0; i < 10; ++i)
            if (int card = row.Int(17 + i); card > 0) data.lstPlayerEG.push_back(card);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
