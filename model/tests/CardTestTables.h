#pragma once
// Cards for the sort, lineup and growth tests: either a handful of synthetic card rows put in
// place of the shipped player tables, or the shipped card set with the clubs' default lineups.
#include "engine/core/Format.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/TableFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace card_test {

using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

// One synthetic card row. Stats are indexed by PlayerStat, ratings by PlayerPosition (C to CP
// are written; DH and P stay 0).
struct CardRow {
    int cardTID = 0;
    PlayerPosition main = PlayerPosition::SS;
    int rankRange = 6;
    std::array<int, 10> stats{50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    std::array<int, 13> ratings{};
    int teamGroupTID = 1;
    int year = 2024;
    int kind = 2;
    int title = 2;
    int nameTID = 0; // the name shows as these digits; the card id when 0
};

// Stats 10 to 14 of a batter: contact, power, running, defence, throw.
inline std::array<int, 10> BatterStats(int contact, int power, int running, int defence, int throwing) {
    return {contact, power, running, defence, throwing, 50, 50, 50, 50, 50};
}
inline std::array<int, 10> PitcherStats(int control, int stuff, int movement, int physical, int mental) {
    return {50, 50, 50, 50, 50, control, stuff, movement, physical, mental};
}
// Rated at its main position (90) and, optionally, at one more.
inline std::array<int, 13> Rated(PlayerPosition main, PlayerPosition other = PlayerPosition::Max, int value = 60) {
    std::array<int, 13> ratings{};
    if (main != PlayerPosition::DH && main != PlayerPosition::Max) ratings[static_cast<size_t>(main)] = 90;
    if (other != PlayerPosition::Max && other != PlayerPosition::DH) ratings[static_cast<size_t>(other)] = value;
    return ratings;
}

class CardTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        TeamCreateLineupTBL::Inst().Destroy();
        TeamListTBL::Inst().Destroy();
        TeamGroupTBL::Inst().Destroy();
        TableFixture::TearDown();
    }

    static std::vector<ITable*> Tables() {
        return {&DefaultCommonTBL::Inst(),   &PlayerTBL::Inst(),         &PlayerStatTBL::Inst(),
                &PlayerPositionTBL::Inst(),  &PlayerBallStatTBL::Inst(), &PlayerBaseRecordTBL::Inst(),
                &PlayerDefineOverallValueTBL::Inst()};
    }

    // The rows become the player tables. Overall weights: `weights` for every main position.
    void LoadCards(const std::vector<CardRow>& rows, const std::array<float, 5>& weights = {0, 0, 0, 0, 0}) {
        std::string player, stat, position, ball, overall;
        for (const CardRow& row : rows) {
            int name = row.nameTID == 0 ? row.cardTID : row.nameTID;
            player += engine::Format("{0},{1},{2},{0},{3},{4},{5},{6},1,{7},0,0,1,Photo,PlayerPhoto,0,0,0\n",
                                     row.cardTID, row.kind, row.title, row.year, row.teamGroupTID,
                                     row.year * 100 + row.teamGroupTID, name, static_cast<int>(row.main));
            stat += engine::Format("{0},0,{1}", row.cardTID, row.rankRange);
            for (int value : row.stats) stat += engine::Format(",{0}", value);
            stat += "\n";
            position += std::to_string(row.cardTID);
            for (size_t p = static_cast<size_t>(PlayerPosition::C); p <= static_cast<size_t>(PlayerPosition::CP); ++p)
                position += engine::Format(",{0}", row.ratings[p]);
            position += "\n";
            ball += std::to_string(row.cardTID);
            for (int k = 0; k < 35; ++k) ball += ",0";
            ball += "\n";
        }
        for (int main = 0; main <= 12; ++main)
            overall += engine::Format("{0},{1},{2},{3},{4},{5}\n", main, weights[0], weights[1], weights[2],
                                      weights[3], weights[4]);
        PutTable("Player", player);
        PutTable("PlayerStat", stat);
        PutTable("PlayerPosition", position);
        PutTable("PlayerBallStat", ball);
        PutTable("PlayerBaseRecord", "");
        PutTable("PlayerDefineOverallValue", overall);
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
    }

    // The shipped cards and the clubs' default lineups.
    void LoadShippedCards() {
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
        ASSERT_TRUE(TeamListTBL::Inst().Initialize());
        ASSERT_TRUE(TeamCreateLineupTBL::Inst().Initialize());
    }

    // A card of that row, at rank and level.
    static std::shared_ptr<PlayerBase> Card(int uid, int cardTID, int rank = 1, int level = 1) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(uid, cardTID);
        if (card && card->playerUpgrade)
            card->playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(level), static_cast<uint8_t>(rank));
        return card;
    }
    static std::vector<int> Uids(const PlayerList& cards) {
        std::vector<int> uids;
        for (const auto& card : cards) uids.push_back(card ? card->cardUID : 0);
        return uids;
    }
};

} // namespace card_test
