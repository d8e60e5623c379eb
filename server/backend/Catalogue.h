#pragma once
// Server::Catalogue: the backend's own copies of the table rows its rules need, read once at
// start from TBL/ through the table reader (the client rebuilds its table singletons at every
// login, so the backend never reads theirs). A file that is missing or has a row that does not
// parse fails the load with its line.
#include "server/game/ShopCatalogue.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Server {

class Catalogue {
public:
    struct Gift {
        int itemTID = 0;
        int64_t count = 0;
    };
    struct LineupCard {
        int cardTID = 0;
        int index = 0;
        int position = 0;  // a PlayerPosition
    };
    struct InventoryStep {
        int currCount = 0;
        int addCount = 0;
        int moneyType = 0;  // a MoneyType
        int64_t price = 0;
    };
    struct Item {
        int typeAttribute = 0;  // an ItemTypeAttribute
        int useAttribute = 0;   // an ItemUseAttribute
        int effectType = 0;     // an ItemEffectType
        int64_t effectValue = 0;
    };
    static constexpr size_t kCommonValues = 30;

    // False (logged) when a table cannot be read.
    bool Load();

    // The gifts of a new account, in file order.
    std::vector<Gift> gifts;
    // The starting lineups by team id, in file order.
    std::map<int, std::vector<LineupCard>> lineups;
    // By club id: the team of its first season in the team list.
    std::map<int, int> clubTeams;
    // The inventory enlargements, in file order.
    std::vector<InventoryStep> inventory;
    // Words a name may not contain.
    std::vector<std::string> slang;
    // The item rows by item id.
    std::map<int, Item> items;
    // The game's common values (GameCommonTBL), by index; 0 past the file's cells.
    std::array<int, kCommonValues> common{};
    // The rows of the shop, the rewards and the rankings.
    ShopCatalogue shop;

    const Item* FindItem(int tid) const;
    // The inventory size of a new account: the smallest size the enlargement table starts from.
    int StartInventory() const;
    // The starting lineup of the club; none when the club has no team or lineup.
    const std::vector<LineupCard>* LineupOfClub(int club) const;
    // True when the text contains a word of the slang list (exact, case-sensitive).
    bool HasSlang(const std::string& text) const;
    int Common(int index) const { return index >= 0 && static_cast<size_t>(index) < kCommonValues ? common[static_cast<size_t>(index)] : 0; }
};

} // namespace Server
