"""The goods list of the local game backend (TBL/ShopGoods): what the shop sells and for how much,
which no table of the client holds. Read by the backend's catalogue, not by the game.

One line per goods entry, 20 cells: shop uid, main category (ShopCategoryType: Special 1,
PlayerDraft 2, Package 3, Item 4, Money 5), item id, buy method (MoneyType: Gold 0, Cash 1), three
buy options of (item count, list price, sale price, bonus item id, bonus item count) with a count
of 0 for no option, the daily timer flag (1: sold until the day's end) and the tag (ShopTag: None 0,
Hot 1, Best 2).

Written for tools/gen_tbl.py: FILES as its own list. Deterministic; standard library only.
"""

import tbl_meta as meta

SPECIAL, DRAFT, PACKAGE, ITEM, MONEY = 1, 2, 3, 4, 5
GOLD, CASH = 0, 1
NO_TAG, HOT, BEST = 0, 1, 2
NONE = (0, 0, 0, 0, 0)

# (shop uid, category, item, buy method, options, timer, tag); an option: (count, list, sale,
# bonus item, bonus count).
GOODS = [
    (101, SPECIAL, meta.DRAFT_STAR, CASH, [(1, 300, 240, 0, 0), (10, 3000, 2160, meta.RANKUP_STONE_STAR, 1)], 1, HOT),
    (201, DRAFT, meta.DRAFT_NORMAL, GOLD, [(1, 5000, 5000, 0, 0), (10, 50000, 45000, meta.XP_S, 2)], 0, NO_TAG),
    (202, DRAFT, meta.DRAFT_RARE, CASH, [(1, 100, 100, 0, 0), (10, 1000, 900, meta.RANKUP_STONE, 1)], 0, BEST),
    (203, DRAFT, meta.DRAFT_STAR, CASH, [(1, 300, 300, 0, 0), (5, 1500, 1400, 0, 0)], 0, NO_TAG),
    (301, PACKAGE, meta.PACKAGE_ROOKIE, CASH, [(1, 800, 500, 0, 0)], 0, BEST),
    (302, PACKAGE, meta.PACKAGE_SEASON, CASH, [(1, 1500, 1200, 0, 0)], 0, HOT),
    (401, ITEM, meta.BOX_TRAINING, GOLD, [(1, 3000, 3000, 0, 0), (10, 30000, 27000, 0, 0)], 0, NO_TAG),
    (402, ITEM, meta.BOX_LUCKY, CASH, [(1, 50, 50, 0, 0), (10, 500, 450, 0, 0)], 0, NO_TAG),
    (403, ITEM, meta.XP_M, GOLD, [(5, 8000, 8000, 0, 0), (20, 32000, 30000, 0, 0)], 0, NO_TAG),
    (404, ITEM, meta.RANKING_TICKET, GOLD, [(1, 2000, 2000, 0, 0), (5, 10000, 9000, 0, 0)], 0, NO_TAG),
    (405, ITEM, meta.GOLDEN_BALL, GOLD, [(5, 1000, 1000, 0, 0)], 0, NO_TAG),
    (501, MONEY, meta.GOLD, CASH, [(10000, 100, 100, 0, 0), (55000, 500, 500, 0, 0), (120000, 1000, 1000, 0, 0)],
     0, NO_TAG),
    (502, MONEY, meta.BOX_GOLD, CASH, [(1, 30, 30, 0, 0), (10, 300, 270, 0, 0)], 0, NO_TAG),
]


def shop_goods():
    rows = []
    for uid, category, item, method, options, timer, tag in GOODS:
        assert item in meta.ITEM_IDS and len(options) <= 3
        row = [uid, category, item, method]
        for option in options + [NONE] * (3 - len(options)):
            row += list(option)
        rows.append([str(c) for c in row + [timer, tag]])
    return rows


FILES = [("TBL/ShopGoods", shop_goods)]
