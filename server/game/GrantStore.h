#pragma once
// Grants stored into an account (wallet, cards, items, experience) and written in the reward
// lists the game's readers share: money (type, amount), cards (uid, tid, rank, level, lock) and
// items (uid, tid, count added, effect).
#include "server/game/RewardRules.h"
#include "server/game/ShopRules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Net {
class PacketWriter;
}

namespace Server {

class Db;

struct StoredGrant {
    struct Card {
        int32_t uid = 0;
        int32_t tid = 0;
        uint8_t rank = 1;
        uint8_t level = 1;
    };
    struct Item {
        int32_t uid = 0;
        int32_t tid = 0;
        int32_t count = 0;
    };
    std::vector<Grant::Money> money;
    std::vector<Card> cards;
    std::vector<Item> items;
};

// The wallet column of a currency; none for Max.
const char* WalletColumn(MoneyType type);
// The account's amount of a currency; -1 without a wallet.
int64_t WalletAmount(Db& db, int32_t account, MoneyType type);
// Takes the amount; false when the wallet holds less or a statement failed.
bool Spend(Db& db, int32_t account, MoneyType type, int64_t amount);
// Stores every part of the grant; none when a statement failed (the caller rolls back).
std::optional<StoredGrant> StoreGrant(Db& db, int32_t account, const Grant& grant);

// Applies the golden balls' charges due by `now` and stores them; the count after, -1 without
// a wallet. `changed` tells whether the count moved.
int64_t ChargeWallet(Db& db, int32_t account, const GoldenBallRule& rule, int64_t now, bool* changed = nullptr);

// Takes golden balls after the charges due; a full count restarts its charge period now.
bool SpendGoldenBalls(Db& db, int32_t account, const GoldenBallRule& rule, int64_t now, int64_t amount);

void WriteMoney(Net::PacketWriter& w, const std::vector<Grant::Money>& money);
void WriteCards(Net::PacketWriter& w, const std::vector<StoredGrant::Card>& cards);
void WriteItems(Net::PacketWriter& w, const std::vector<StoredGrant::Item>& items);

} // namespace Server
