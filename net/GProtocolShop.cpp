/*
 * Requests the shop's goods and sends purchases, then turns the answers into ShopManager goods,
 * wallet changes and reward packages. A goods list is decoded completely before it replaces the
 * old one. A purchase is counted when sent, and its answer must find that count above zero.
 * CheckPurchase then works through the price and rewards without changing anything, and the
 * returned apply step takes the price, hands out the rewards and logs the purchase.
 */
#include "net/GProtocol.h"

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "model/ItemBase.h"
#include "model/ItemManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocolBlock.h"
#include "net/GProtocolCodec.h"
#include "net/NetworkRecords.h"
#include "net/Packet.h"
#include "scenes/ShopManager.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerTBL.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Net {

namespace {

constexpr uint16_t kShopList = 7501;
constexpr uint16_t kShopBuy = 7503;
// uid, category, item, currency, three options of 24 bytes, remaining time, timer flag, tag.
constexpr size_t kGoodsEntrySize = 4 + 1 + 4 + 1 + 3 * 24 + 4 + 1 + 1;
// An option is four 4-byte numbers and one 8-byte number, 24 bytes, so the sum is 4+1+4+1+72+4+1+1
// = 88. A field added to ReadGoods must be added to the size as well.
static_assert(kGoodsEntrySize == 88);

// Reads one entry in wire order; the block passed in must still hold 88 bytes. The size counts
// three options, so GoodsData::slotMaxCount has to be 3 for the fields after them to line up.
std::shared_ptr<GoodsData> ReadGoods(Codec::Block& entry) {
    auto goods = std::make_shared<GoodsData>();
    goods->shopUID = entry.i32();
    goods->mainCategory = Codec::AsEnum<ShopCategoryType>(entry.u8(), "mainCategory");
    goods->itemTID = entry.i32();
    goods->buyMethodType = Codec::AsEnum<MoneyType>(entry.u8(), "buyMethodType");
    goods->buyOptions.reserve(GoodsData::slotMaxCount);
    for (int slot = 0; slot < GoodsData::slotMaxCount; ++slot) {
        const int32_t itemCount = entry.i32();
        const int32_t priceOrg = entry.i32();
        const int32_t priceDc = entry.i32();
        const int32_t bonusTID = entry.i32();
        const int64_t bonusCount = entry.i64();
        goods->buyOptions.push_back(
            Shop::BuyOption{goods->itemTID, itemCount, priceOrg, priceDc, ItemUnitEx(bonusTID, bonusCount)});
    }
    goods->remainTimer.Active(static_cast<int>(entry.i32()));
    goods->isOnTimer = entry.u8() != 0;
    goods->tag = Codec::AsEnum<ShopTag>(entry.u8(), "tag");
    // Buy type and slot size are not in the packet; goods from this list get these fixed values.
    goods->buyType = ShopBuyType::Shop;
    goods->slotSize = ShopSlotSizeType::Large;
    return goods;
}

// Refuses, before anything changes, a purchase the model cannot take whole: a price or amount
// below 0 or in no currency, a wallet or a reward sum past the 64-bit limit, a card without a
// card row or whose uid is held already, an item without an item row, a count below 1, an item
// uid that holds another item, or an item count past the 32-bit limit.
void CheckPurchase(MoneyType moneyType, int64_t price, const Codec::RewardLists& lists) {
    if (moneyType == MoneyType::Max) Codec::Refuse("price in no currency");
    if (price < 0) Codec::Refuse(engine::Format("price {0}", price));
    for (const Codec::RewardLists::Money& money : lists.money)
        if (money.type == MoneyType::Max) Codec::Refuse("reward in no currency");
    const UserInfo& user = UserInfo::Inst();
    // Plays the purchase through per currency, in the order the apply step uses: price first, then
    // rewards. A wallet of 100 with price 30 and reward 50 goes to 70 and then 120.
    for (MoneyType type : engine::EnumValues<MoneyType>()) {
        if (type == MoneyType::Max) continue;
        int64_t wallet = user.GetMoney(type);
        // The rewards are also summed on their own, because that sum can pass the limit while a
        // wallet below 0 still has room.
        int64_t brought = 0;
        // Tests the 64-bit range and not whether the user can afford it: 20 minus 30 is -10 and
        // goes on.
        if (type == moneyType && __builtin_sub_overflow(wallet, price, &wallet))
            Codec::Refuse(engine::Format("{0} price {1} past the wallet's limit", engine::EnumName(type), price));
        for (const Codec::RewardLists::Money& money : lists.money) {
            if (money.type != type) continue;
            if (money.amount < 0) Codec::Refuse(engine::Format("{0} reward {1}", engine::EnumName(type), money.amount));
            if (__builtin_add_overflow(wallet, money.amount, &wallet) || __builtin_add_overflow(brought, money.amount, &brought))
                Codec::Refuse(engine::Format("{0} reward {1} past the wallet's limit", engine::EnumName(type), money.amount));
        }
    }
    // May be null, in which case card uids are compared with each other alone.
    const Roster* roster = UserTeamManager::Inst().roster.get();
    std::set<int32_t> cardUIDs;
    for (const Codec::RewardLists::Card& card : lists.cards) {
        if (!PlayerTBL::GetData(card.tid)) Codec::Refuse(engine::Format("card {0} has no card row", card.tid));
        // The insert fails for a uid listed twice in this answer, and the roster lookup finds one
        // owned before it.
        if (!cardUIDs.insert(card.uid).second || (roster && roster->FindCard(card.uid)))
            Codec::Refuse(engine::Format("card uid {0} is held already", card.uid));
    }
    // Per item uid: its item and the count it ends with.
    std::map<int32_t, std::pair<int32_t, int64_t>> held;
    for (const Codec::RewardLists::Item& item : lists.items) {
        if (!ItemTBL::GetData(item.tid)) Codec::Refuse(engine::Format("item {0} has no item row", item.tid));
        if (item.count < 1) Codec::Refuse(engine::Format("item {0} count {1}", item.tid, item.count));
        auto found = held.find(item.uid);
        // The first entry for a uid starts from the owned item and its count, or from this entry's
        // item and 0 when nothing is owned. With 5 owned, entries of 3 and 4 lead to 8 and then
        // 12.
        if (found == held.end()) {
            const ItemManager::ItemPtr owned = ItemManager::Inst().GetItemByUID(item.uid);
            found = held.emplace(item.uid, std::make_pair(owned ? owned->itemTID() : item.tid,
                                                          owned ? int64_t{owned->itemCount()} : 0))
                        .first;
        }
        if (found->second.first != item.tid)
            Codec::Refuse(engine::Format("item uid {0} holds item {1}, not {2}", item.uid, found->second.first, item.tid));
        // Added in 64 bits and checked after each entry, so the sum cannot wrap before it is
        // compared with the 32-bit limit.
        found->second.second += item.count;
        if (found->second.second > std::numeric_limits<int32_t>::max())
            Codec::Refuse(engine::Format("item uid {0} count past the limit", item.uid));
    }
}

} // namespace

Result GProtocol::OnSend_R_SHOP_LIST() { return Codec::Request(kShopList, SERVER_TYPE::GSERVER, true, {}); }

// Reads a single entry and, unlike the list answer, opens no Codec::Decode of its own around it.
std::shared_ptr<GoodsData> GProtocol::OnRead_GOODS_DATA(PacketRead& pr) {
    Codec::Block entry(pr, kGoodsEntrySize);
    return ReadGoods(entry);
}

Result GProtocol::OnRecv_A_SHOP_LIST(PacketRead& pr) {
    Packet::Release(kShopList, SERVER_TYPE::GSERVER);
    Result result;
    std::vector<std::shared_ptr<GoodsData>> list;
    const bool decoded = Codec::Decode("A_SHOP_LIST", [&] {
        result = Codec::ByteResult(pr);
        // Leaves the lambda only: the decode still counts as good, and the server's result is
        // returned further down.
        if (!result.isServerOK()) return;
        const int count = pr.ReadByte();
        // Claims the bytes of the whole list at once: 3 goods need 264.
        Codec::Block entries(pr, static_cast<size_t>(count) * kGoodsEntrySize);
        list.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) list.push_back(ReadGoods(entries));
    });
    if (!decoded) return Result::Failed("A_SHOP_LIST");
    if (!result.isServerOK()) return result;
    ShopManager& shop = ShopManager::Inst();
    // Reached after a full, successful decode, so a failed answer keeps the goods shown before.
    shop.ClearGoods();
    for (std::shared_ptr<GoodsData>& goods : list) {
        // Read before the call because goods is moved in the same argument list, and the order in
        // which arguments are evaluated is not fixed.
        const int category = static_cast<int>(goods->mainCategory);
        shop.AddGoods(category, std::move(goods));
    }
    return result;
}

Result GProtocol::OnSend_R_SHOP_BUY(ShopBuyType buyType, int32_t shopUID, uint8_t slotIdx) {
    const Result result = Codec::Request(kShopBuy, SERVER_TYPE::GSERVER, true, [&](PacketWriter& pw) {
        pw.Serialize(static_cast<uint8_t>(buyType));
        pw.Serialize(shopUID);
        pw.Serialize(slotIdx);
    });
    // Counted only if the request went out; otherwise a later unasked answer would pass as this
    // purchase's.
    if (result.isOK()) ++ShopManager::Inst().purchasesAwaited;
    return result;
}

Result GProtocol::OnRecv_A_SHOP_BUY(PacketRead& pr, std::shared_ptr<RewardPackageList>& buyList) {
    buyList.reset();
    // One answer per purchase sent: a repeated or unasked answer changes nothing.
    int& awaited = ShopManager::Inst().purchasesAwaited;
    const bool asked = awaited > 0;
    // Used up before decoding, so a malformed or refused answer also ends its purchase. With one
    // awaited, the first answer lowers it to 0 and a repeat finds asked false.
    if (asked) --awaited;
    return Codec::Answer(pr, PROTOCOL_TYPE::R_SHOP_BUY, "A_SHOP_BUY", [&buyList, asked](Codec::Body& b) -> Codec::Apply {
        if (!asked) Codec::Refuse("no purchase awaits this answer");
        auto package = std::make_shared<RewardPackageList>();
        package->shopBuyType = b.EnumByte<ShopBuyType>();
        package->shopUID = b.Int32();
        const MoneyType moneyType = b.EnumByte<MoneyType>();
        const int64_t price = b.Int64();
        auto lists = std::make_shared<Codec::RewardLists>();
        lists->DecodeMoney(b);
        lists->DecodeCards(b);
        lists->DecodeItems(b);
        // The last step of the decode: a refusal here leaves wallet, cards and items untouched.
        CheckPurchase(moneyType, price, *lists);
        // Holds the package and lists by shared pointer, as the decode's locals are gone when this
        // runs; buyList refers to the caller's variable.
        return [&buyList, package, moneyType, price, lists] {
            // The price is taken first; a currency the lists bring back is added after it.
            UserInfo& user = UserInfo::Inst();
            // Taken ahead of the price, so the logged purchase shows both ends: 100 before and 120
            // after, for price 30 and reward 50.
            const int64_t before = user.GetMoney(moneyType);
            user.UseMoney(moneyType, price);
            lists->Apply(*package);
            buyList = package;
            ShopManager::Inst().purchases.push_back({package->shopUID, moneyType, price, before, user.GetMoney(moneyType),
                                                     static_cast<int>(lists->cards.size()),
                                                     static_cast<int>(lists->items.size())});
        };
    });
}

} // namespace Net
