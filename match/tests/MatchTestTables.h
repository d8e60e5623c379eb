#pragma once
// The match tests' data: the shipped cards, clubs, lineups and uniforms, with small constant
// tables in place of the shipped ones so that every expected value can be read off here:
//   stats 0 to 100; strike zone 0.6 x 0.9 m from 0.5 m up; condition bonus -4, -2, 1, 2, 4;
//   stamina 100 with penalty areas 50, 40, 30, 20, 10 (Con 21..25, Stuff 1..5, Move 11..15);
//   correction percentages equal to the difference + 100, over -100..100.
#include "engine/core/Format.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "testing/ClubTeamInfo.h"
#include "testing/MatchTableSets.h"
#include "testing/TableFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace match_test {

using testing_support::ClubCards;
using testing_support::PlayerList;

inline std::string Values(const std::map<int, float>& set, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        auto it = set.find(i);
        text += engine::Format("{0}\n", it == set.end() ? 0.0f : it->second);
    }
    return text;
}

// The match tests' tables and helpers for their cards and actors: for the fixtures over the table
// fixture that play with these tables.
struct MatchTestData {
    // The small tables above in place of the shipped ones, every match table loaded afresh, then
    // the hub; for a fixture's SetUp, after the table fixture's.
    static void SetUpMatchTables() {
        // The file "TBL/<file>" in place of the shipped one, as the table fixture's PutTable puts it.
        const auto put = [](const std::string& file, const std::string& text) { engine::AddText("TBL/" + file, text); };
        put("DefaultCommon", Values({{0, 100}, {1, 0}, {2, 18.44f}, {3, 0.6f}, {4, 0.9f}, {5, 0.5f},
                                     {31, -4}, {32, -2}, {33, 1}, {34, 2}, {35, 4}},
                                    36));
        std::map<int, float> pitcher{{4, 0.1f}, {5, 0.2f}, {6, 0.3f}, {7, 0.4f}, {8, 0.5f}, {9, 1}, {10, 2}, {11, 3},
                                     {92, 100}};
        const float areas[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        for (int band = 0; band < 5; ++band) {
            pitcher[71 + band] = areas[band];
            pitcher[76 + band] = 1.0f + band;  // Stuff
            pitcher[81 + band] = 11.0f + band; // Move
            pitcher[86 + band] = 21.0f + band; // Con
        }
        put("DefaultPitcher", Values(pitcher, 93));
        // Stamina per pitch: starter 2..1 at top speed and 1..0.5 at the slowest over physical
        // 0..100; reliever 3..2 and 2..1. Control direction add 1..0.5, in a crisis 2..1.
        put("AddPitcher", Values({{4, 0.5f}, {5, 1}, {6, 1}, {7, 2}, {48, 2}, {49, 1}, {50, 1}, {51, 0.5f},
                                  {52, 3}, {53, 2}, {54, 2}, {55, 1}},
                                 56));
        put("CorrectionStatValue", Values({{0, -100}, {1, 100}, {5, 10}, {8, 20}}, 13));
        std::string vs;
        for (int i = 0; i <= 200; ++i) vs += engine::Format("{0}\n", i);
        put("CorrectionStatVs", vs);

        for (ITable* table : Tables()) {
            table->Destroy(); // whatever an earlier test left
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        Vark::Mechanism::Instance::Initialize();
    }
    static void TearDownMatchTables() {
        Vark::Mechanism::Instance::Destroy();
        for (ITable* table : Tables()) table->Destroy();
    }

    static std::vector<ITable*> Tables() { return MatchTables(); }

    static std::shared_ptr<PlayerBase> Find(const PlayerList& cards, bool pitcher, int slot) {
        for (const auto& card : cards)
            if ((pitcher ? card->pitcherIndex : card->batterIndex) == slot) return card;
        return nullptr;
    }
    // A headless actor in the role.
    static std::shared_ptr<Vark::Mechanism::Actor> Actor(E_PLAYER_POSITION role) {
        auto actor = std::make_shared<Vark::Mechanism::Actor>();
        actor->SetPlayerPosition(role);
        return actor;
    }
};

class MatchTablesTest : public testing_support::TableFixture, protected MatchTestData {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        SetUpMatchTables();
    }
    void TearDown() override {
        TearDownMatchTables();
        TableFixture::TearDown();
    }
};

} // namespace match_test
