"""The interface style and menu tables of TBL/: text gradients, outlines, shadows and styles by
ContentsColor id, the match's byte colours, the top bar of each menu page, page kinds and mail
kinds with their text ids.

Imported by gen_tbl.py, which writes the files listed in FILES. Each function returns the rows of
one file (a list of cell lists). Colour ids are those of contents_color() in gen_tbl.py; text ids
are texts of UI_STRINGS there. Deterministic. Standard library only.
"""

import tbl_meta as meta

# ---------------------------------------------------------------------------------------------
# ContentsColor ids used here (gen_tbl.contents_color).
WHITE, BLACK, RED, BLUE, YELLOW, ORANGE, GRAY, LIGHT_GRAY, DARK_GRAY, SKY = 1, 2, 3, 5, 6, 7, 8, 9, 10, 11
GOLD, SILVER, BRONZE, DISABLED, POPUP_TITLE, POPUP_TEXT = 13, 14, 15, 18, 19, 20
MENU_TITLE, MENU_HIGHLIGHT, TIER_GOLD, TIER_DIAMOND = 10001, 10003, 10019, 10020

# Page kinds (tables/CommonSceneType.h) and the text id of each page's title (UIString).
SCENE_TITLES = [
    (0, 1300001),     # MainMenu
    (1, 1300002),     # BasicMode
    (10, 1300003),    # TeamManage
    (100, 1300004),   # TeamManage_Roster
    (1000, 1300005),  # TeamManage_Roster_Batter
    (1001, 1300006),  # TeamManage_Roster_Pitcher
    (1002, 1300007),  # TeamManage_Roster_Trade
    (11, 1300008),    # UserInfo
    (20, 1300009),    # Shop
    (21, 1300010),    # RankingBattle
    (22, 1300011),    # GameMode_Buy_Buff
    (23, 1300012),    # GameMode_GameRecord
]
TITLE_OF = dict(SCENE_TITLES)

# Item ids counted in the top bar's extra block, from the item table.
ITEM_GOLDEN_BALL = meta.GOLDEN_BALL
ITEM_XP_SMALL, ITEM_XP_MEDIUM, ITEM_XP_LARGE = meta.XP_S, meta.XP_M, meta.XP_L
ITEM_RANKUP = meta.RANKUP_STONE
ITEM_RANKING_TICKET = meta.RANKING_TICKET

# Mail kinds and their name text ids (UIString).
MAIL_TYPES = [(1, 1300101), (2, 1300102), (3, 1300103), (4, 1300104), (5, 1300105), (6, 1300106)]


def ints(*values):
    return [str(v) for v in values]


def contents_gradient():
    # TID, top colour, bottom colour.
    return [ints(*row) for row in [
        (1, WHITE, LIGHT_GRAY), (2, GOLD, ORANGE), (3, SKY, BLUE), (4, YELLOW, ORANGE),
        (5, SILVER, GRAY), (6, ORANGE, RED), (7, TIER_DIAMOND, SKY), (8, BRONZE, DARK_GRAY),
    ]]


def contents_out_line():
    # TID, colour, distance x, distance y (pixels).
    return [ints(*row) for row in [
        (1, BLACK, 1, 1), (2, BLACK, 2, 2), (3, DARK_GRAY, 1, 1), (4, BRONZE, 2, 2), (5, BLUE, 2, 2),
    ]]


def contents_shadow():
    # TID, colour, distance x, distance y (down is negative).
    return [ints(*row) for row in [
        (1, BLACK, 1, -1), (2, BLACK, 2, -2), (3, DARK_GRAY, 1, -1), (4, BLACK, 0, -3),
    ]]


def text_ui_effect():
    # TID, font size, colour, gradient, outline, shadow (0: none).
    return [ints(*row) for row in [
        (1, 24, WHITE, 0, 1, 1),            # body text
        (2, 32, MENU_TITLE, 1, 2, 2),       # page titles
        (3, 28, GOLD, 2, 2, 1),             # rewards
        (4, 22, POPUP_TEXT, 0, 0, 1),       # popup text
        (5, 30, POPUP_TITLE, 0, 3, 1),      # popup titles
        (6, 40, WHITE, 4, 2, 2),            # big numbers
        (7, 22, DISABLED, 0, 3, 0),         # disabled buttons
        (8, 36, TIER_GOLD, 2, 4, 2),        # tier names
        (9, 36, TIER_DIAMOND, 7, 5, 2),
        (10, 26, MENU_HIGHLIGHT, 6, 1, 3),  # highlighted menu entries
    ]]


def in_game_color():
    # TID, description, red, green, blue, alpha (0..255).
    return [[str(tid), desc] + ints(r, g, b, a) for tid, desc, r, g, b, a in [
        (1, "Strike", 255, 196, 0, 255), (2, "Ball", 64, 200, 96, 255), (3, "Out", 232, 48, 48, 255),
        (4, "AwayTeam", 90, 160, 255, 255), (5, "HomeTeam", 255, 120, 80, 255),
        (6, "StrikeZone", 255, 255, 255, 96), (7, "HitZone", 255, 230, 120, 160),
        (8, "TimingPerfect", 255, 215, 0, 255), (9, "TimingGood", 120, 220, 255, 255),
        (10, "TimingBad", 160, 160, 160, 255), (11, "Runner", 255, 255, 255, 255),
    ]]


def common_top_menu():
    # Per page: user block, back, title, gold, cash, home, quick menu, extra items, then the items.
    pages = [
        (0, 1, 0, 0, 1, 1, 0, 1, 1, [ITEM_GOLDEN_BALL]),
        (1, 0, 1, 1, 1, 1, 1, 1, 0, []),
        (10, 0, 1, 1, 1, 1, 1, 1, 1, [ITEM_XP_SMALL, ITEM_XP_MEDIUM, ITEM_XP_LARGE, ITEM_RANKUP]),
        (100, 0, 1, 1, 1, 1, 1, 1, 0, []),
        (1000, 0, 1, 1, 1, 1, 1, 1, 0, []),
        (1001, 0, 1, 1, 1, 1, 1, 1, 0, []),
        (1002, 0, 1, 1, 1, 1, 1, 1, 1, [ITEM_XP_SMALL, ITEM_XP_MEDIUM, ITEM_XP_LARGE]),
        (11, 0, 1, 1, 1, 1, 1, 1, 0, []),
        (20, 0, 1, 1, 1, 1, 1, 1, 1, [ITEM_GOLDEN_BALL, ITEM_RANKING_TICKET]),
        (21, 0, 1, 1, 1, 1, 1, 1, 1, [ITEM_RANKING_TICKET]),
        (22, 0, 1, 1, 1, 1, 0, 0, 1, [ITEM_RANKING_TICKET]),
        (23, 0, 1, 1, 0, 0, 0, 0, 0, []),
    ]
    rows = []
    for scene, user, back, navi, gold, cash, home, quick, extra, items in pages:
        if len(items) > 10:
            raise SystemExit("CommonTopMenu: page %d lists more than ten items" % scene)
        for item in items:
            if item not in meta.ITEM_IDS:
                raise SystemExit("CommonTopMenu: page %d lists item %d, which the item table lacks" % (scene, item))
        items = items + [0] if len(items) < 10 else items  # a 0 ends a shorter list
        rows.append(ints(scene, user, back, navi, TITLE_OF[scene], gold, cash, home, quick, extra, *items))
    return rows


def common_scene_type():
    return [ints(scene, title) for scene, title in SCENE_TITLES]


def common_mail_type():
    return [ints(kind, name) for kind, name in MAIL_TYPES]


FILES = [
    ("TBL/ContentsGradient", contents_gradient),
    ("TBL/ContentsOutLine", contents_out_line),
    ("TBL/ContentsShadow", contents_shadow),
    ("TBL/TextUIEffect", text_ui_effect),
    ("TBL/InGameColor", in_game_color),
    ("TBL/CommonTopMenu", common_top_menu),
    ("TBL/CommonSceneType", common_scene_type),
    ("TBL/CommonMailType", common_mail_type),
]
