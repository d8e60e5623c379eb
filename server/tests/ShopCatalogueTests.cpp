// The backend's shop catalogue over the shipped data set (every goods option, golden-ball box
// and free goods gives something) and over broken goods files.
#include "server/game/ShopCatalogue.h"

#include "testing/TableFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Server::Grant;
using Server::ShopCatalogue;

// Loads the goods tables into a ShopCatalogue and judges the result by its rows, by what OpenItem
// grants for them and by the count of log lines holding a fragment. The first test walks the
// shipped tables and expects no complaint; the second replaces ShopGoods with a broken text for
// each case, clearing the log before it loads again.
int LinesWith(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

class ShopCatalogueTest : public testing_support::TableFixture {};

TEST_F(ShopCatalogueTest, EveryShippedGoodsOptionBoxAndFreeGoodsGivesSomething) {
    ShopCatalogue c;
    ASSERT_TRUE(c.Load());
    ASSERT_FALSE(c.shop.goods.empty());
    // A fixed seed, so a failing draw can be repeated.
    engine::RandomGenerator random(7);
    for (const Server::GoodsRow& g : c.shop.goods) {
        for (int slot = 0; slot < 3; ++slot) {
            const auto quote = Server::QuoteGoods(c.shop, g.shopUID, slot);
            // A slot without an option on sale gives no quote and is passed over.
            if (!quote) continue;
            Grant grant;
            EXPECT_TRUE(Server::OpenItem(c.shop, quote->itemTID, quote->count, random, grant)) << g.shopUID << "/" << slot;
            // Opening may succeed and still give nothing, so the content is checked apart from the
            // result.
            EXPECT_TRUE(!grant.money.empty() || !grant.cards.empty() || !grant.items.empty()) << g.shopUID;
            EXPECT_GT(quote->price, 0) << g.shopUID;
        }
    }
    ASSERT_FALSE(c.goldenBall.boxItems.empty());
    EXPECT_GT(c.goldenBall.openValue, 0);
    EXPECT_GT(c.goldenBall.chargeSeconds, 0);
    for (int32_t box : c.goldenBall.boxItems) {
        Grant grant;
        EXPECT_TRUE(Server::OpenItem(c.shop, box, 1, random, grant)) << box;
    }
    ASSERT_FALSE(c.freeGoods.empty());
    for (const Server::FreeGoodsRow& row : c.freeGoods) {
        Grant grant;
        EXPECT_TRUE(Server::OpenItem(c.shop, row.itemTID, row.itemCount, random, grant)) << row.tid;
    }
    EXPECT_EQ(LinesWith("[CATALOGUE]"), 0);
}

TEST_F(ShopCatalogueTest, ABrokenGoodsFileIsRefusedWithOneLine) {
    // A row that loads; the cases break one cell of it, cut it short or put a bad row after it.
    const std::string good = "1,2,201,0,1,100,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        size_t goods;
        const char* line;
    };
    // Two kinds of fault: text that cannot be read as a row fails the whole load, while a readable
    // row with an unknown currency or item is dropped and the load succeeds. In the last case the
    // good row before it stays, hence 1.
    for (const Case& c : {Case{"a cell that is no number", "1,2,x,0,1,100,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", false, 0, "ShopGoods"},
                          Case{"a short row", "1,2,201,0,1\n", false, 0, "ShopGoods"},
                          Case{"an unknown currency", "1,2,201,9,1,100,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", true, 0, "unknown currency 9"},
                          Case{"an unknown item", good + "2,2,99999,0,1,100,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", true, 1,
                               "unknown item 99999"}}) {
        engine::Log::Clear();
        PutTable("ShopGoods", c.text);
        ShopCatalogue catalogue;
        EXPECT_EQ(catalogue.Load(), c.loads) << c.name;
        EXPECT_EQ(catalogue.shop.goods.size(), c.goods) << c.name;
        EXPECT_EQ(LinesWith(c.line), 1) << c.name;
    }
}

} // namespace
