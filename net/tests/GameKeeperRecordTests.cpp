// The keeper's record lists: the first entry of a card and counter takes each reported value, a
// card and counter not yet held is added last, whether a report comes with a remembered place
// or without, and whatever else changed the lists in between.
#include "match/game/GameManager.h"
#include "match/team/Team.h"
#include "net/GameKeeper.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

using Match::GameKeeper;
using Match::GameKeeperPlace;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;

constexpr int32_t kAwayUser = 11;
constexpr int32_t kHomeUser = 22;
constexpr int kCards = 40;

// The lists as a plain search keeps them.
template <class Type>
void ModelKeep(std::vector<GameKeeper::Entry<Type>>& list, int32_t cardUID, int32_t cardTID, Type type, int32_t value) {
    for (auto& e : list) {
        if (e.cardTID == cardTID && e.type == type) {
            e.value = value;
            return;
        }
    }
    list.push_back({cardUID, cardTID, type, value});
}

template <class Type>
void ExpectSame(const std::vector<GameKeeper::Entry<Type>>& kept, const std::vector<GameKeeper::Entry<Type>>& model) {
    ASSERT_EQ(kept.size(), model.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::tie(kept[i].cardUID, kept[i].cardTID, kept[i].type, kept[i].value),
                  std::tie(model[i].cardUID, model[i].cardTID, model[i].type, model[i].value));
    }
}

class GameKeeperRecordTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gm.awayTeam = std::make_unique<Match::Team>(&gm);
        gm.awayTeam->userCode = kAwayUser;
        gm.homeTeam = std::make_unique<Match::Team>(&gm);
        gm.homeTeam->userCode = kHomeUser;
    }
    GameKeeper& keeper() { return *gm.gameKeeper; }

    Match::GameManager gm;
};

TEST_F(GameKeeperRecordTest, ReportsWithAndWithoutPlacesKeepWhatAPlainSearchKeeps) {
    // The places a reporter remembers, per user, card and counter.
    std::map<std::tuple<int32_t, int, int, int>, GameKeeperPlace> places;
    struct Model {
        std::vector<GameKeeper::Entry<BType>> batters;
        std::vector<GameKeeper::Entry<PType>> pitchers;
        std::vector<GameKeeper::Entry<SType>> streaks;
        void Clear() { *this = Model(); }
    };
    Model model[2];
    std::mt19937 random(7);
    const int32_t users[] = {kAwayUser, kHomeUser, 33};
    size_t longest = 0;
    for (int step = 0; step < 6000; ++step) {
        SCOPED_TRACE(step);
        const int32_t user = users[random() % 3];
        const int32_t card = 1000 + static_cast<int32_t>(random() % kCards);
        const auto value = static_cast<int32_t>(random() % 100);
        const bool placed = random() % 4 != 0;
        Model* modelData = user == gm.awayTeam->userCode   ? &model[0]
                                          : user == gm.homeTeam->userCode ? &model[1]
                                                                          : nullptr;
        switch (random() % 3) {
        case 0: {
            const auto type = static_cast<BType>(random() % 15);
            if (placed)
                keeper().AddRecord(user, card + 1, card, type, value, places[{user, 0, card, static_cast<int>(type)}]);
            else
                keeper().AddRecord(user, card + 1, card, type, value);
            if (modelData) ModelKeep(modelData->batters, card + 1, card, type, value);
            break;
        }
        case 1: {
            const auto type = static_cast<PType>(random() % 18);
            if (placed)
                keeper().AddRecord(user, card + 1, card, type, value, places[{user, 1, card, static_cast<int>(type)}]);
            else
                keeper().AddRecord(user, card + 1, card, type, value);
            if (modelData) ModelKeep(modelData->pitchers, card + 1, card, type, value);
            break;
        }
        default: {
            const auto type = static_cast<SType>(random() % 10);
            const auto packed = static_cast<uint32_t>(value);
            if (placed)
                keeper().AddRecord(user, card, type, packed, places[{user, 2, card, static_cast<int>(type)}]);
            else
                keeper().AddRecord(user, card, type, packed);
            if (modelData) ModelKeep(modelData->streaks, 0, card, type, value);
            break;
        }
        }
        // What else writes the lists: the turn's reset, an entry added from outside (here one
        // that repeats a held card and counter, which then keeps only the first one current), a
        // list emptied from outside, the sides' user ids swapped (a user's places then name the
        // other side's lists), a list refilled from outside to its old length.
        if (step % 1500 == 1499) {
            keeper().Reset();
            for (auto& data : model) data.Clear();
        } else if (step % 1500 == 300 && !model[0].batters.empty()) {
            const auto repeated = model[0].batters.front();
            keeper().awayData.batters.Add(repeated);
            model[0].batters.push_back(repeated);
            // Entries the keeper did not add, most of them of cards and counters not yet held,
            // then reported.
            for (int j = 0; j < 5; ++j) {
                const int32_t added = 1000 + (step + 7 * j) % kCards;
                const auto type = static_cast<BType>(3 * j);
                const GameKeeper::Entry<BType> entry{added + 1, added, type, -1};
                keeper().awayData.batters.Add(entry);
                model[0].batters.push_back(entry);
                const int32_t user = gm.awayTeam->userCode;
                keeper().AddRecord(user, added + 1, added, type, 50 + j, places[{user, 0, added, static_cast<int>(type)}]);
                ModelKeep(model[0].batters, added + 1, added, type, 50 + j);
            }
        } else if (step % 1500 == 800) {
            keeper().homeData.pitchers.Clear();
            model[1].pitchers.clear();
        } else if (step % 1500 == 1100) {
            std::swap(gm.awayTeam->userCode, gm.homeTeam->userCode);
        } else if (step % 1500 == 1300) {
            // Emptied and filled from outside back to the same length, with other counters.
            std::vector<GameKeeper::Entry<SType>> refilled;
            for (const auto& e : model[0].streaks)
                refilled.push_back({0, e.cardTID + kCards, static_cast<SType>((static_cast<int>(e.type) + 1) % 10), e.value});
            keeper().awayData.streaks.Clear();
            for (const auto& e : refilled) keeper().awayData.streaks.Add(e);
            model[0].streaks = refilled;
        }
        for (int side = 0; side < 2; ++side) {
            const GameKeeper::TeamData& kept = side == 0 ? keeper().awayData : keeper().homeData;
            ExpectSame(kept.batters.entries(), model[side].batters);
            ExpectSame(kept.pitchers.entries(), model[side].pitchers);
            ExpectSame(kept.streaks.entries(), model[side].streaks);
            longest = std::max({longest, kept.batters.size(), kept.pitchers.size(), kept.streaks.size()});
        }
        if (HasFailure()) return;
    }
    // Enough cards and counters that the lists grow well past their first room.
    EXPECT_GT(longest, 100u);
}

} // namespace
