#include "server/backend/Catalogue.h"

#include "tables/TableException.h"
#include "tables/TableLoad.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Server {

bool Catalogue::Load() {
    Catalogue loaded;
    try {
        const bool read =
            TableLoad::EachRow("TBL", "NewAccountCreateGift",
                               [&](const TableRow& row) { loaded.gifts.push_back({row.Int(0), row.Long(1)}); }) &&
            TableLoad::EachRow("TBL", "TeamCreateLineup",
                               [&](const TableRow& row) {
                                   loaded.lineups[row.Int(0)].push_back({row.Int(1), row.Byte(2), row.Byte(3)});
                               }) &&
            TableLoad::EachRow("TBL", "TeamList",
                               [&](const TableRow& row) { loaded.clubTeams.emplace(row.Int(1), row.Int(0)); }) &&
            TableLoad::EachRow("TBL", "PlayerInventory",
                               [&](const TableRow& row) {
                                   loaded.inventory.push_back({row.Int(0), row.Int(1), row.Byte(2), row.Long(3)});
                               }) &&
            TableLoad::EachRow("TBL", "UserInfoNameSlangTBL",
                               [&](const TableRow& row) { loaded.slang.push_back(row.Text(1)); }) &&
            TableLoad::EachRow("TBL", "ItemTBL",
                               [&](const TableRow& row) {
                                   loaded.items[row.Int(0)] = {row.Int(3), row.Int(4), row.Int(5), row.Long(6)};
                               }) &&
            TableLoad::EachRow("TBL", "GameCommonTBL", [&](const TableRow& row) {
                for (int i = 0; i < row.Count() && static_cast<size_t>(i) < kCommonValues; ++i)
                    loaded.common[static_cast<size_t>(i)] = row.Int(i);
            });
        if (!read || !loaded.shop.Load()) {
            engine::Log::Error("[CATALOGUE] a table could not be read");
            return false;
        }
    } catch (const TableException& bad) {
        engine::Log::Error(std::string("[CATALOGUE] ") + bad.what());
        return false;
    }
    *this = std::move(loaded);
    return true;
}

const Catalogue::Item* Catalogue::FindItem(int tid) const {
    auto it = items.find(tid);
    return it == items.end() ? nullptr : &it->second;
}

int Catalogue::StartInventory() const {
    int smallest = 0;
    for (const InventoryStep& step : inventory)
        if (smallest == 0 || step.currCount < smallest) smallest = step.currCount;
    return smallest;
}

const std::vector<Catalogue::LineupCard>* Catalogue::LineupOfClub(int club) const {
    auto team = clubTeams.find(club);
    if (team == clubTeams.end()) return nullptr;
    auto lineup = lineups.find(team->second);
    return lineup == lineups.end() ? nullptr : &lineup->second;
}

bool Catalogue::HasSlang(const std::string& text) const {
    return std::any_of(slang.begin(), slang.end(),
                       [&](const std::string& word) { return !word.empty() && text.find(word) != std::string::npos; });
}

} // namespace Server
