/*
 * Answers the goods list and purchase requests and fills the free-goods and recommended-goods
 * parts of the sync. A purchase runs in a fixed order: Price makes a quote, OpenItem draws its
 * contents into a Grant, the size and room checks follow, and only then is money spent, the grant
 * stored and the purchase recorded. The day in free_goods links purchase and sync: Record writes
 * it, and both Price and WriteFreeGoods read it through ReceivedToday.
 */
#include "server/game/ShopService.h"

#include "server/game/ServiceRoad.h"
#include "server/game/GrantStore.h"
#include "server/game/ShopCatalogue.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/ShopTypes.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

#include <memory>

namespace Server {

namespace {

using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

// Goods tagged Best are the to-do list's recommended goods.
constexpr uint8_t kRecommendedTag = 2;

// The account is the primary key, so an account has at most one row, holding the last day it took
// free goods.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS free_goods(account INTEGER PRIMARY KEY REFERENCES accounts(id),"
    " day INTEGER NOT NULL);";

// The order and widths are the wire layout, shared by the list and the recommended goods. Every
// row has the same fields: all three options are written, even those that cannot be bought, and an
// untimed entry sends 0 seconds.
void WriteGoods(PacketWriter& w, const GoodsRow& g, int64_t now) {
    w.Serialize(g.shopUID);
    w.Serialize(g.mainCategory);
    w.Serialize(g.itemTID);
    w.Serialize(static_cast<uint8_t>(g.buyMethodType));
    for (const GoodsOption& o : g.options) {
        w.Serialize(o.itemCount);
        w.Serialize(o.priceOrg);
        w.Serialize(o.priceDc);
        w.Serialize(o.bonusItemTID);
        w.Serialize(o.bonusItemCount);
    }
    w.Serialize(g.isOnTimer ? SecondsToDayEnd(now) : int32_t{0});
    w.Serialize(static_cast<uint8_t>(g.isOnTimer ? 1 : 0));
    w.Serialize(g.tag);
}

class ShopRoad : ServiceRoad {
public:
    explicit ShopRoad(Backend& backend) : ServiceRoad(backend) {}

    void Register() {
        b.AddSchema(kSchema);
        game.On(Id(PROTOCOL_TYPE::R_SHOP_LIST), [this](Session& s, Net::PacketRead&) { return List(s); },
                Id(PROTOCOL_TYPE::A_SHOP_LIST));
        game.On(Id(PROTOCOL_TYPE::R_SHOP_BUY), [this](Session& s, Net::PacketRead& r) { return Buy(s, r); },
                Id(PROTOCOL_TYPE::A_SHOP_BUY));
        b.sync().freeGoods = [this](const Session& s, PacketWriter& w) { WriteFreeGoods(s, w); };
        b.sync().recommendedGoods = [this](const Session&, PacketWriter& w) { WriteRecommended(w); };
    }

private:


    bool List(Session& s) {
        PacketWriter w;
        const std::vector<GoodsRow>& goods = c().shop.goods;
        // The count goes out in one byte, so at most 255 goods are sent; without the limit 256
        // would be written as 0.
        const size_t count = std::min<size_t>(goods.size(), 255);
        w.Serialize(uint8_t{0});
        w.Serialize(static_cast<uint8_t>(count));
        for (size_t i = 0; i < count; ++i) WriteGoods(w, goods[i], Now());
        game.Send(s, Id(PROTOCOL_TYPE::A_SHOP_LIST), w.Body());
        return true;
    }

    void WriteFreeGoods(const Session& s, PacketWriter& w) {
        const FreeGoodsRow* today = FreeGoodsOfDay(c().freeGoods, Now());
        const bool received = ReceivedToday(s.account);
        w.Serialize(today ? today->tid : int32_t{0});
        // 0 only when the day has free goods and the account has not taken them; a day without
        // goods sends 1, as if already received.
        w.Serialize(static_cast<uint8_t>(today && !received ? 0 : 1));
        w.Serialize(SecondsToDayEnd(Now()));
    }

    void WriteRecommended(PacketWriter& w) {
        std::vector<const GoodsRow*> picked;
        for (const GoodsRow& g : c().shop.goods)
            if (g.tag == kRecommendedTag && picked.size() < 255) picked.push_back(&g);
        w.Serialize(static_cast<uint8_t>(picked.size()));
        for (const GoodsRow* g : picked) WriteGoods(w, *g, Now());
    }

    bool ReceivedToday(int32_t account) {
        // -1 stands in for an account without a row, which then compares as not received.
        return db.Scalar(-1, "SELECT day FROM free_goods WHERE account = ?1", account) == DayOf(Now());
    }

    // The price and contents of the request; a refusal code when it cannot be bought.
    ShopRefusal Price(const Session& s, ShopBuyType type, int32_t shopUID, int slot, Quote& quote) {
        switch (type) {
        case ShopBuyType::Shop: {
            const std::optional<Quote> q = QuoteGoods(c().shop, shopUID, slot);
            if (!q) return ShopRefusal::NotOnSale;
            quote = *q;
            return ShopRefusal::None;
        }
        case ShopBuyType::Free_Item: {
            // The to-do list names the day's free goods by their item id, in slot 0.
            const FreeGoodsRow* today = FreeGoodsOfDay(c().freeGoods, Now());
            if (!today || today->itemTID != shopUID || slot != 0) return ShopRefusal::NotOnSale;
            if (ReceivedToday(s.account)) return ShopRefusal::LimitReached;
            // Priced at 0 Gold, so free goods take the same spending and storing path as paid
            // ones.
            quote = Quote{MoneyType::Gold, 0, today->itemTID, today->itemCount, 0, 0};
            return ShopRefusal::None;
        }
        // A buy type that has a name but no case here is refused, not priced.
        default: return ShopRefusal::NotOnSale;
        }
    }

    bool Refuse(const Session& s, ShopRefusal code, const std::string& why) {
        engine::Log::Error(engine::Format("[SHOP] link {0}: purchase refused: {1}", s.link, why));
        game.SendResult(s, Id(PROTOCOL_TYPE::A_SHOP_BUY), static_cast<uint8_t>(code));
        return false;
    }

    bool Buy(Session& s, Net::PacketRead& r) {
        const uint8_t rawType = r.ReadByte();
        const int32_t shopUID = r.ReadInt32();
        const int slot = r.ReadByte();
        if (!engine::EnumTableOf<ShopBuyType>().NameOf(rawType))
            return Refuse(s, ShopRefusal::NotOnSale, engine::Format("buy type {0}", int{rawType}));
        const ShopBuyType type = static_cast<ShopBuyType>(rawType);
        Quote quote;
        if (const ShopRefusal code = Price(s, type, shopUID, slot, quote); code != ShopRefusal::None)
            return Refuse(s, code, engine::Format("goods {0} slot {1}", shopUID, slot));
        Grant grant;
        if (!OpenItem(c().shop, quote.itemTID, quote.count, b.random(), grant))
            return Refuse(s, ShopRefusal::NotOnSale, engine::Format("item {0} of goods {1} gives nothing", quote.itemTID, shopUID));
        // The bonus goes through GiveEntry, not OpenItem: a bonus box is added unopened, and a
        // bonus currency as its amount.
        if (quote.bonusItemTID != 0) GiveEntry(c().shop, 1, quote.bonusItemTID, quote.bonusItemCount, grant);
        // Items and currencies are merged as they are added, so 300 of one item is one entry,
        // while 300 cards are 300 entries and refused.
        if (grant.cards.size() > 255 || grant.items.size() > 255 || grant.money.size() > 255)
            return Refuse(s, ShopRefusal::NotOnSale, engine::Format("goods {0} gives too much at once", shopUID));
        const int64_t cards = db.Scalar(0, "SELECT count(*) FROM cards WHERE account = ?1", s.account);
        const int64_t room = db.Scalar(0, "SELECT inven_max FROM accounts WHERE id = ?1", s.account);
        // Only cards take room: with 98 held and room for 100, drawing 3 is refused and drawing 2
        // passes. A grant without cards passes even when the room is full.
        if (!grant.cards.empty() && cards + static_cast<int64_t>(grant.cards.size()) > room)
            return Refuse(s, ShopRefusal::InventoryFull, engine::Format("{0} cards, room for {1}", cards, room));
        const bool paid = quote.moneyType == MoneyType::GoldenBall
                              ? SpendGoldenBalls(db, s.account, c().goldenBall, Now(), quote.price)
                              : Spend(db, s.account, quote.moneyType, quote.price);
        if (!paid)
            return Refuse(s, ShopRefusal::NotEnoughMoney,
                          engine::Format("{0} {1} needed", quote.price, engine::EnumName(quote.moneyType)));
        // The payment comes first, so spending, storing and recording must share one transaction
        // for a StoreFailed refusal to leave no charge behind.
        const std::optional<StoredGrant> stored = StoreGrant(db, s.account, grant);
        if (!stored || !Record(s, type, shopUID, quote))
            return Refuse(s, ShopRefusal::StoreFailed, engine::Format("goods {0} not stored", shopUID));
        PacketWriter w;
        w.Serialize(uint8_t{0});
        w.Serialize(static_cast<uint8_t>(type));
        w.Serialize(shopUID);
        w.Serialize(static_cast<uint8_t>(quote.moneyType));
        w.Serialize(quote.price);
        WriteMoney(w, stored->money);
        WriteCards(w, stored->cards);
        WriteItems(w, stored->items);
        game.Send(s, Id(PROTOCOL_TYPE::A_SHOP_BUY), w.Body());
        return true;
    }

    // For free goods shopUID is the item id, so that is what the goods column holds. The day is
    // replaced on conflict because the account's row from an earlier day is still there.
    bool Record(const Session& s, ShopBuyType type, int32_t shopUID, const Quote& quote) {
        if (type == ShopBuyType::Free_Item &&
            !db.Run("INSERT INTO free_goods(account, day) VALUES(?1, ?2) ON CONFLICT(account) DO UPDATE SET day = ?2",
                    s.account, DayOf(Now())))
            return false;
        return db.Run("INSERT INTO purchases(account, goods, money_type, price, at) VALUES(?1, ?2, ?3, ?4, ?5)", s.account,
                      shopUID, static_cast<int64_t>(quote.moneyType), quote.price, b.Now());
    }
};

} // namespace

void ShopService::Register(Backend& backend) {
    // The handlers capture the road's address, so it must outlive this call; Keep is handed a
    // share of it for that.
    auto road = std::make_shared<ShopRoad>(backend);
    road->Register();
    backend.Keep(road);
}

} // namespace Server
