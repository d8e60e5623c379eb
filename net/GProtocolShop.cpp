#include "net/GProtocol.h"

#include "model/UserInfo.h"
#include "net/GProtocolBlock.h"
#include "net/GProtocolCodec.h"
#include "net/NetworkRecords.h"
#include "net/Packet.h"
#include "scenes/ShopManager.h"

#include <memory>
#include <vector>

namespace Net {

namespace {

constexpr uint16_t kShopList = 7501;
constexpr uint16_t kShopBuy = 7503;
// uid, category, item, currency, three options of 24 bytes, remaining time, timer flag, tag.
constexpr size_t kGoodsEntrySize = 4 + 1 + 4 + 1 + 3 * 24 + 4 + 1 + 1;
static_assert(kGoodsEntrySize == 88);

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
    goods->buyType = ShopBuyType::Shop;
    goods->slotSize = ShopSlotSizeType::Large;
    return goods;
}

} // namespace

Result GProtocol::OnSend_R_SHOP_LIST() { return Codec::Request(kShopList, SERVER_TYPE::GSERVER, true, {}); }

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
        if (!result.isServerOK()) return;
        const int count = pr.ReadByte();
        Codec::Block entries(pr, static_cast<size_t>(count) * kGoodsEntrySize);
        list.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) list.push_back(ReadGoods(entries));
    });
    if (!decoded) return Result::Failed("A_SHOP_LIST");
    if (!result.isServerOK()) return result;
    ShopManager& shop = ShopManager::Inst();
    shop.ClearGoods();
    for (std::shared_ptr<GoodsData>& goods : list) {
        const int category = static_cast<int>(goods->mainCategory);
        shop.AddGoods(category, std::move(goods));
    }
    return result;
}

Result GProtocol::OnSend_R_SHOP_BUY(ShopBuyType buyType, int32_t shopUID, uint8_t slotIdx) {
    return Codec::Request(kShopBuy, SERVER_TYPE::GSERVER, true, [&](PacketWriter& pw) {
        pw.Serialize(static_cast<uint8_t>(buyType));
        pw.Serialize(shopUID);
        pw.Serialize(slotIdx);
    });
}

Result GProtocol::OnRecv_A_SHOP_BUY(PacketRead& pr, std::shared_ptr<RewardPackageList>& buyList) {
    buyList.reset();
    return Codec::Answer(pr, PROTOCOL_TYPE::R_SHOP_BUY, "A_SHOP_BUY", [&buyList](Codec::Body& b) -> Codec::Apply {
        auto package = std::make_shared<RewardPackageList>();
        package->shopBuyType = b.EnumByte<ShopBuyType>();
        package->shopUID = b.Int32();
        const MoneyType moneyType = b.EnumByte<MoneyType>();
        const int64_t price = b.Int64();
        auto lists = std::make_shared<Codec::RewardLists>();
        lists->DecodeMoney(b);
        lists->DecodeCards(b);
        lists->DecodeItems(b);
        return [&buyList, package, moneyType, price, lists] {
            // The price is taken first; a currency the lists bring back is added after it.
            UserInfo::Inst().UseMoney(moneyType, price);
            lists->Apply(*package);
            buyList = package;
        };
    });
}

} // namespace Net
