#pragma once
// Server::TeamRules: what the game server decides for a club and its cards, over plain rows of one
// account. Every rule works on a model roster built from the rows the way the client's team load
// builds its own, checks with the model's own rules (swap rules, growth and trade tables, the
// lineup builder) and applies the very roster operation the client's answer reader will apply; a
// refused request leaves the rows as they were. The player tables must be loaded.
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "tables/MoneyType.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerStat.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Server {

// Answer codes of the team requests (byte results; 0 is success).
enum class TeamCode : uint8_t {
    OK = 0,
    Refused = 1,    // unknown or foreign card, a place or value out of range, a rule of the roster
    NotEnough = 2,  // not enough money or items
    AtLimit = 3,    // highest level, rank, tier or inventory size
    Duplicate = 4,  // the lineup already holds a card of that real player
};

class TeamRules {
public:
    struct AddStat {
        PlayerBase::StatusCategory category = PlayerBase::StatusCategory::LevelUp;
        PlayerStat stat = PlayerStat::B_Contact;
        int value = 0;
        bool operator==(const AddStat&) const = default;
    };
    struct Card {
        int32_t uid = 0;
        int32_t tid = 0;
        uint8_t rank = 1;
        uint8_t level = 1;
        bool lock = false;
        int slot = -1;  // -1 in the inventory
        PlayerPosition position = PlayerPosition::Max;
        std::vector<AddStat> stats;  // one entry per category and stat, summed
        bool operator==(const Card&) const = default;
    };
    struct Item {
        int32_t uid = 0;
        int32_t tid = 0;
        int32_t count = 0;
        int32_t effect = 0;
        bool operator==(const Item&) const = default;
    };
    struct Wallet {
        int64_t gold = 0;
        int64_t cash = 0;
        int64_t goldenBall = 0;
        bool operator==(const Wallet&) const = default;
        int64_t Of(MoneyType type) const;
        int64_t& Of(MoneyType type);
    };
    // One account's team as the rules read and change it.
    struct Team {
        std::vector<Card> cards;
        std::vector<Item> items;
        Wallet wallet;
        int invenMax = 0;
        int64_t tierExp = 0;
        const Card* FindCard(int32_t uid) const;
        Card* FindCard(int32_t uid);
    };
    // What a rule changed, for the store.
    struct Changes {
        std::vector<Card> cards;       // new or changed
        std::vector<int32_t> restated; // uids of those whose added stats are new or changed
        std::vector<int32_t> removed;  // card uids
        std::vector<Item> items;       // new or changed
        std::vector<int32_t> usedUp;   // item uids
        bool wallet = false;
        bool invenMax = false;
        bool empty() const { return cards.empty() && removed.empty() && items.empty() && usedUp.empty() && !wallet && !invenMax; }
    };
    static Changes Diff(const Team& before, const Team& after);

    // The client's roster of the cards: each built from its table id with its level, rank, lock
    // and added stats, then the lineup cards moved to their places. A card of an unknown table id
    // is left out with a line.
    static Roster BuildRoster(const std::vector<Card>& cards);
    // Model cards kept between one account's requests: a card is built again only when its table
    // id, level, rank or added stats changed; its place and lock are set afresh. Only the rules
    // that move cards and change nothing else on them take it.
    class CardPool {
    public:
        size_t size() const { return built_.size(); }

    private:
        friend class TeamRules;
        struct Built {
            Card from;
            Roster::Card card;
        };
        std::map<int32_t, Built> built_;
    };
    // The same roster as BuildRoster, from the pool's cards where they still hold.
    static Roster BuildRoster(const std::vector<Card>& cards, CardPool& pool);
    // Each card's place as the roster holds it.
    static void ReadPlaces(const Roster& roster, std::vector<Card>& cards);

    // ---- lineup ----
    struct Place {
        int32_t uid = 0;
        uint8_t index = 0;     // the slot as sent, 255 for the inventory
        uint8_t position = 0;  // PlayerPosition, 13 or 255 for none
    };
    // The roster page's lineup swap (dest first, as sent). On success the two uids in the order
    // the answer names them: `dest` then `src`, with their new places.
    struct SwapResult {
        TeamCode code = TeamCode::Refused;
        Place dest, src;
    };
    static SwapResult LineupSwap(Team& team, const Place& dest, const Place& src, CardPool* pool = nullptr);
    // Two lineup cards exchanging field positions (or, with a position 13, lineup places).
    static SwapResult PositionSwap(Team& team, const Place& dest, const Place& src, CardPool* pool = nullptr);
    // The starting batters in a new order: each entry a card and its new batting slot.
    struct Order {
        int32_t uid = 0;
        int32_t tid = 0;
        uint8_t position = 0;
        uint8_t batterIndex = 0;
    };
    static TeamCode BatterOrder(Team& team, const std::vector<Order>& order, CardPool* pool = nullptr);
    // The lineup builder's proposal for one half (0 pitchers, 1 batters); the other half stays.
    // On success every lineup card in its new place, pitchers first.
    struct Lineup {
        TeamCode code = TeamCode::Refused;
        std::vector<Card> cards;
    };
    static Lineup Optimize(Team& team, uint8_t lineupType);

    // ---- growth ----
    // A used material: the owned item and how many of it.
    struct Material {
        int32_t uid = 0;
        int32_t tid = 0;
        int32_t count = 0;
    };
    struct Growth {
        TeamCode code = TeamCode::Refused;
        int32_t uid = 0;
        uint8_t step = 0;  // the new level, or the new rank
        int32_t gold = 0, cash = 0;
        std::vector<Material> materials;
        std::vector<AddStat> stats;  // added by this step
    };
    // Level-up: the next level's price, each level adding 1 to the five stats of the card's side.
    static Growth LevelUp(Team& team, int32_t uid);
    // Rank-up: at the rank's opening level, below half the rank range and the user's tier grade;
    // the rank's raise added, the level back to 1.
    static Growth RankUp(Team& team, int32_t uid);

    // ---- cards ----
    static TeamCode Lock(Team& team, int32_t uid, int32_t isLock);
    // Release of unlocked inventory cards for their trade items, merged into the owned items of
    // the same id (new items take uids from `newItemUID`).
    struct Trade {
        TeamCode code = TeamCode::Refused;
        std::vector<Item> items;  // the owned items as they grew (uid, id, count added, effect)
        std::vector<int32_t> released;
    };
    static Trade Release(Team& team, const std::vector<int32_t>& uids, const std::function<int32_t()>& newItemUID);
    struct Extend {
        TeamCode code = TeamCode::Refused;
        MoneyType moneyType = MoneyType::Gold;
        int32_t cost = 0;
        int32_t newMax = 0;
    };
    // The inventory's next size: 1 at the largest size (or without a price row), 2 short of money.
    static Extend ExtendInventory(Team& team);
    // The club's starting lineup: uid, table id and place of each new card.
    struct Start {
        int32_t tid = 0;
        int slot = 0;
        PlayerPosition position = PlayerPosition::Max;
    };
    static std::vector<Card> StartingCards(const std::vector<Start>& lineup, const std::function<int32_t()>& newCardUID);

    // Money and items a price names: money from the wallet, items from the owned items (first by
    // uid order). False when short; nothing is taken then.
    static bool Pay(Team& team, int32_t itemTID, int32_t count, Growth& growth);
};

} // namespace Server
