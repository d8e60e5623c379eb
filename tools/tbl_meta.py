"""Meta-game data of TBL/: items, shop rules, card growth and release, ranking battles, the basic
mode and match buffs, missions, notices, gifts, achievements, user tiers, profiles and nations.

Probabilities of the rule tables are percent x 100,000 (10,000,000 is 100 %); every box's
probabilities add up to 10,000,000. Tiers, streak bonuses and achievements ascend.

Written for tools/gen_tbl.py: FILES as its own list, and the texts the rows name in UI_STRINGS,
PLAN_STRINGS and PRODUCT_STRINGS, (id, KOR, ENG, SPA, JPN, CHI). Deterministic; standard library
only.
"""

import random

import tbl_cards as cards
import tbl_ids

text = cards.text
fmt = cards.fmt

# ---------------------------------------------------------------------------------------------
# Items: (id, KOR name, ENG name, KOR description, ENG description, type attribute, use
# attribute, effect type, effect value).

AMOUNT = 1
USE, SHOP, GAME_MONEY = 1, 2, 3
(EFFECT_NONE, CARD_DRAFT, PACKAGE, RANDOM_BOX_ITEM, GOLDEN_BALL_BOX, RANDOM_BOX_MONEY, TEAM_EQUIP, XP_ITEM,
 RANKUP_ITEM, EVENT_TICKET) = range(10)
EFFECT_GOLD, EFFECT_CASH, EFFECT_GOLDEN_BALL, EFFECT_ACCOUNT_EXP = 100, 101, 102, 103

GOLD, CASH, CHARGE, GOLDEN_BALL, ACCOUNT_EXP = 1, 2, 3, 4, 5
XP_S, XP_M, XP_L = 101, 102, 103
RANKUP_STONE, RANKUP_STONE_STAR = 111, 112
DRAFT_NORMAL, DRAFT_RARE, DRAFT_STAR = 201, 202, 203
PACKAGE_ROOKIE, PACKAGE_SEASON = 301, 302
BOX_TRAINING, BOX_LUCKY = 401, 402
BOX_GOLD, BOX_CASH = 501, 502
BOX_GOLDEN_BALL = 601
RANKING_TICKET = 701
EQUIP_BOX = 801
GOLDENBALL_REWARDS = tbl_ids.GOLDENBALL_REWARD_ITEMS  # bronze, silver, gold, platinum, diamond

ITEMS = [
    (GOLD, "골드", "Gold", "게임에서 쓰는 기본 재화입니다.", "The basic currency of the game.",
     AMOUNT, GAME_MONEY, EFFECT_GOLD, 0),
    (CASH, "캐시", "Cash", "상점에서 쓰는 유료 재화입니다.", "The premium currency of the shop.",
     AMOUNT, GAME_MONEY, EFFECT_CASH, 1),
    (CHARGE, "충전 캐시", "Charged Cash", "충전으로 받은 캐시입니다.", "Cash received by charging.",
     AMOUNT, GAME_MONEY, EFFECT_CASH, 2),
    (GOLDEN_BALL, "골든볼", "Golden Ball", "보상 상자를 여는 데 씁니다.", "Opens the reward box.",
     AMOUNT, GAME_MONEY, EFFECT_GOLDEN_BALL, 0),
    (ACCOUNT_EXP, "계정 경험치", "Account EXP", "계정 레벨을 올립니다.", "Raises the account level.",
     AMOUNT, GAME_MONEY, EFFECT_ACCOUNT_EXP, 0),
    (XP_S, "훈련 배트 (소)", "Training Bat (S)", "선수 경험치 100을 줍니다.", "Gives a player 100 EXP.",
     AMOUNT, USE, XP_ITEM, 100),
    (XP_M, "훈련 배트 (중)", "Training Bat (M)", "선수 경험치 500을 줍니다.", "Gives a player 500 EXP.",
     AMOUNT, USE, XP_ITEM, 500),
    (XP_L, "훈련 배트 (대)", "Training Bat (L)", "선수 경험치 2000을 줍니다.", "Gives a player 2000 EXP.",
     AMOUNT, USE, XP_ITEM, 2000),
    (RANKUP_STONE, "랭크업 스톤", "Rank-up Stone", "선수 랭크를 올릴 때 씁니다.", "Used to rank a player up.",
     AMOUNT, USE, RANKUP_ITEM, 1),
    (RANKUP_STONE_STAR, "스타 랭크업 스톤", "Star Rank-up Stone", "스타 선수의 랭크를 올릴 때 씁니다.",
     "Used to rank a star player up.", AMOUNT, USE, RANKUP_ITEM, 2),
    (DRAFT_NORMAL, "일반 선수 팩", "Normal Player Pack", "선수 카드 1장을 뽑습니다.", "Draws one player card.",
     AMOUNT, SHOP, CARD_DRAFT, 1),
    (DRAFT_RARE, "레어 선수 팩", "Rare Player Pack", "레어 이상 선수 카드 1장을 뽑습니다.",
     "Draws one player card of Rare or better.", AMOUNT, SHOP, CARD_DRAFT, 2),
    (DRAFT_STAR, "스타 선수 팩", "Star Player Pack", "스타 선수 카드 1장을 뽑습니다.", "Draws one Star player card.",
     AMOUNT, SHOP, CARD_DRAFT, 3),
    (PACKAGE_ROOKIE, "루키 패키지", "Rookie Package", "새 감독을 위한 꾸러미입니다.", "A bundle for new managers.",
     AMOUNT, SHOP, PACKAGE, 1),
    (PACKAGE_SEASON, "시즌 패키지", "Season Package", "시즌 개막 기념 꾸러미입니다.", "A bundle for the season opener.",
     AMOUNT, SHOP, PACKAGE, 2),
    (BOX_TRAINING, "훈련 상자", "Training Box", "훈련 아이템 중 하나가 나옵니다.", "Holds one training item.",
     AMOUNT, USE, RANDOM_BOX_ITEM, 1),
    (BOX_LUCKY, "행운 상자", "Lucky Box", "아이템이나 선수 카드가 나옵니다.", "Holds an item or a player card.",
     AMOUNT, USE, RANDOM_BOX_ITEM, 2),
    (BOX_GOLD, "골드 주머니", "Gold Pouch", "골드가 무작위로 나옵니다.", "Holds a random amount of gold.",
     AMOUNT, USE, RANDOM_BOX_MONEY, 1),
    (BOX_CASH, "캐시 주머니", "Cash Pouch", "캐시가 무작위로 나옵니다.", "Holds a random amount of cash.",
     AMOUNT, USE, RANDOM_BOX_MONEY, 2),
    (BOX_GOLDEN_BALL, "골든볼 상자", "Golden Ball Box", "골든볼 보상 상자입니다.", "The golden-ball reward box.",
     AMOUNT, USE, GOLDEN_BALL_BOX, 0),
    (RANKING_TICKET, "랭킹전 입장권", "Ranking Ticket", "랭킹전에 한 번 참가합니다.", "Enters one ranking battle.",
     AMOUNT, USE, EVENT_TICKET, 1),
    (EQUIP_BOX, "팀 장비 상자", "Team Gear Box", "팀 장비가 나옵니다.", "Holds team gear.",
     AMOUNT, USE, TEAM_EQUIP, 0),
] + [
    (item, "%s 보상 상자" % kor, "%s Reward Box" % eng, "골든볼 보상으로 받는 상자입니다.",
     "A box from the golden-ball reward.", AMOUNT, USE, RANDOM_BOX_ITEM, 11 + k)
    for k, (item, kor, eng) in enumerate(zip(GOLDENBALL_REWARDS, ("브론즈", "실버", "골드", "플래티넘", "다이아몬드"),
                                             ("Bronze", "Silver", "Gold", "Platinum", "Diamond")))
]
ITEM_IDS = [row[0] for row in ITEMS]
ITEM_TEXT = 7200000


def item_text_id(item, desc=False):
    return ITEM_TEXT + item * 2 + (1 if desc else 0)


def item_tbl():
    return [[str(i), str(item_text_id(i)), str(item_text_id(i, True)), str(t), str(u), str(e), str(v),
             "Item_L_%d" % i, "Item_S_%d" % i] for i, _, _, _, _, t, u, e, v in ITEMS]


def item_kind():
    return [["1", "Currency"], ["2", "Training"], ["3", "Pack"], ["4", "Box"], ["5", "Ticket"]]


def item_category():
    return [["1", "Money"], ["2", "Growth"], ["3", "Shop"], ["4", "Event"]]


def shop_category():
    return [["1", "1", "Hot", "Shop_Hot", "1"], ["2", "2", "Player Packs", "Shop_Packs", "0"],
            ["3", "2", "Packages", "Shop_Packages", "1"], ["4", "2", "Money", "Shop_Money", "0"],
            ["5", "3", "My Club", "Shop_MyClub", "0"]]


# ---------------------------------------------------------------------------------------------
# Shop rules: every list of probabilities adds up to 10,000,000.

FULL = 10000000


def latest_cards(kind):
    return [c.cardTID for c in cards.ALL_CARDS if c.season == cards.LATEST_SEASON and c.kind == kind]


def rule_draft():
    # Rank probabilities by card rank 1 to 10 (only the first five ranks exist).
    drafts = [
        (1, cards.KIND_NORMAL, [6000000, 2550000, 1000000, 400000, 50000]),
        (2, cards.KIND_RARE, [4499999, 3000000, 1700000, 700000, 100001]),
        (3, cards.KIND_STAR, [3500000, 3000000, 2000000, 1000000, 500000]),
    ]
    rows = []
    for tid, kind, probs in drafts:
        assert sum(probs) == FULL
        rng = random.Random(400 + tid)
        candidates = rng.sample(latest_cards(kind), 10)
        rows.append([tid, 0, 1, kind, 0, 0, 0] + probs + [0] * 5 + candidates)
    return [[str(c) for c in row] for row in rows]


def rule_item():
    boxes = {
        1: [(1, XP_S, 5, 5000000), (1, XP_M, 2, 3500000), (1, XP_L, 1, 1400000), (1, RANKUP_STONE, 1, 100000)],
        2: [(1, GOLD, 5000, 4000000), (1, XP_M, 3, 3000000), (1, RANKUP_STONE, 1, 1500000),
            (2, latest_cards(cards.KIND_RARE)[0], 1, 1200000), (2, latest_cards(cards.KIND_STAR)[0], 1, 300000)],
    }
    for k, (gold, xp) in enumerate(((1000, 1), (2000, 2), (4000, 3), (8000, 5), (15000, 8))):
        boxes[11 + k] = [(1, GOLD, gold, 6000000), (1, XP_S, xp, 3000000), (1, GOLDEN_BALL, 1 + k, 1000000)]
    rows = []
    for tid, entries in boxes.items():
        assert sum(e[3] for e in entries) == FULL
        row = [tid, 0]
        for k in range(10):
            row += list(entries[k]) if k < len(entries) else [0, 0, 0, 0]
        rows.append([str(c) for c in row])
    return rows


def rule_money():
    boxes = {1: (0, [(1000, 2999, 6000000), (3000, 9999, 3000000), (10000, 50000, 1000000)]),
             2: (1, [(10, 49, 7000000), (50, 199, 2500000), (200, 1000, 500000)])}
    rows = []
    for tid, (currency, ranges) in boxes.items():
        assert sum(r[2] for r in ranges) == FULL
        row = [tid, 0, currency]
        for k in range(10):
            row += list(ranges[k]) if k < len(ranges) else [0, 0, 0]
        rows.append([str(c) for c in row])
    return rows


def rule_package():
    packages = {1: [(1, GOLD, 30000), (1, XP_M, 10), (1, DRAFT_RARE, 2), (1, RANKING_TICKET, 5)],
                2: [(1, CASH, 300), (1, DRAFT_STAR, 1), (1, XP_L, 5), (2, latest_cards(cards.KIND_STAR)[1], 1)]}
    rows = []
    for tid, entries in packages.items():
        row = [tid, 0]
        for k in range(10):
            row += list(entries[k]) if k < len(entries) else [0, 0, 0]
        rows.append([str(c) for c in row])
    return rows


# ---------------------------------------------------------------------------------------------
# Card growth: level caps and prices per kind, title and rank; rank-ups; release rewards.

LEVEL_MAX = {rank: 5 + 5 * rank for rank in range(1, 6)}


def ranks(kind):
    return range(1, max(1, cards.RANK_RANGE[kind]) + 1)


def levelup_define():
    return [[str(kind), str(kind), str(rank), str(LEVEL_MAX[rank]), str(60 + 8 * rank + 6 * kind)]
            for kind in cards.KINDS for rank in ranks(kind)]


def levelup_cost():
    rows = []
    for kind in cards.KINDS:
        for rank in ranks(kind):
            for level in range(2, LEVEL_MAX[rank] + 1):
                gold = 200 * kind * rank + 50 * level * kind
                xp = XP_S if level < 10 else XP_M if level < 20 else XP_L
                rows.append([kind, kind, rank, level, GOLD, gold, xp, 1 + level // 5])
    return [[str(c) for c in row] for row in rows]


def rankup_define():
    rows = []
    for kind in cards.KINDS:
        for grade in list(ranks(kind))[1:]:
            for position in (1, 2):  # 1 pitcher cards, 2 batter cards
                raise_ = [0] * 10
                for stat in (range(5, 10) if position == 1 else range(0, 5)):
                    raise_[stat] = grade + kind
                speed = grade if position == 1 else 0
                rows.append([kind, kind, grade - 1, LEVEL_MAX[grade - 1], position, grade] + raise_ + [speed])
    return [[str(c) for c in row] for row in rows]


def rankup_cost():
    rows = []
    for kind in cards.KINDS:
        for rank in list(ranks(kind))[1:]:
            stone = RANKUP_STONE_STAR if kind == cards.KIND_STAR else RANKUP_STONE
            rows.append([kind, kind, rank, GOLD, 5000 * kind * rank, stone, rank])
    return [[str(c) for c in row] for row in rows]


def trade_kind_option():
    # Display order: stars first.
    return [[str(kind), str(kind), fmt(weight), str(item), str(order)] for kind, weight, item, order in
            ((cards.KIND_NORMAL, 1.0, XP_S, 3), (cards.KIND_RARE, 1.5, XP_M, 2), (cards.KIND_STAR, 2.5, XP_L, 1))]


def trade_ovr_option():
    bands = [(0, 49, 0.02), (50, 59, 0.03), (60, 69, 0.04), (70, 79, 0.05), (80, 89, 0.07), (90, 150, 0.1)]
    return [[str(lo), str(hi), fmt(w)] for lo, hi, w in bands]


def trade_rank_option():
    return [[str(rank), fmt(w)] for rank, w in zip(range(1, 6), (1.0, 1.2, 1.5, 1.9, 2.4))]


def manage_power_grade():
    # Team power (an average overall) to grade letters, the same bands for all, batters, pitchers.
    bands = [(90, 150, 1), (85, 89, 2), (80, 84, 3), (75, 79, 4), (70, 74, 5), (65, 69, 6), (60, 64, 7), (55, 59, 8),
             (50, 54, 9), (0, 49, 10)]
    return [[str(kind), str(lo), str(hi), str(grade)] for kind in (1, 11, 21) for lo, hi, grade in bands]


def equip_list_tbl():
    rows = []
    for k, (equip_type, stat) in enumerate(((1, 0), (11, 0), (12, 1), (21, 5), (22, 6))):
        for grade in (1, 2):
            tid = 9000 + k * 10 + grade
            rows.append([tid, 0, equip_type, grade, 0, 1, 0, 0, 0, 0, stat + 1, grade * 2, 0, 0, 0, 0, 0,
                         1 if equip_type in (11, 12) else 0])
    return [[str(c) for c in row] for row in rows]


def player_inventory():
    return [[str(count), "10", "1", str(50 + (count - 100) // 2)] for count in range(100, 300, 10)]


# ---------------------------------------------------------------------------------------------
# User tiers: six grades of three levels each, ascending.

TIER_NAMES = [("브론즈", "Bronze", "ブロンズ"), ("실버", "Silver", "シルバー"), ("골드", "Gold", "ゴールド"),
              ("플래티넘", "Platinum", "プラチナ"), ("다이아몬드", "Diamond", "ダイヤモンド"),
              ("레전드", "Legend", "レジェンド")]
TIER_SPAN = [100, 200, 300, 500, 800, 1200]
TIER_TEXT = 7108000
TIERS = [(grade, level) for grade in range(1, 7) for level in range(1, 4)]


def tier_text_id(grade, level):
    return TIER_TEXT + grade * 10 + level


def user_tier_tbl():
    rows = []
    start = 0
    for index, (grade, level) in enumerate(TIERS):
        last = index == len(TIERS) - 1
        span = 999000000 if last else TIER_SPAN[grade - 1]
        rewards = [(GOLD, 1000 * grade * level), (XP_S, grade * 2), (DRAFT_RARE, 1 if level == 3 else 0)]
        row = [index + 1, grade, level, tier_text_id(grade, level), "Tier_%d_%d" % (grade, level), span,
               grade, 100 + grade]
        for item, count in rewards:
            row += [item, count]
        row += [start, min(5, grade)]
        rows.append([str(c) for c in row])
        start += span
    return rows


def user_setting_define():
    # Name length 2 to 12, five changes, the first free, then 300 cash.
    return [[str(v)] for v in (2, 12, 5, 1, 1, 300)]


def user_info_change_tbl():
    return [["1", "1", "300"], ["2", "1", "500"], ["3", "0", "10000"]]


NATIONS = [  # (id, ISO code, KOR, ENG, JPN)
    (1, "KR", "대한민국", "Korea", "韓国"), (2, "US", "미국", "United States", "アメリカ"), (3, "JP", "일본", "Japan", "日本"),
    (4, "TW", "대만", "Taiwan", "台湾"), (5, "CN", "중국", "China", "中国"), (6, "ES", "스페인", "Spain", "スペイン"),
    (7, "MX", "멕시코", "Mexico", "メキシコ"), (8, "DO", "도미니카 공화국", "Dominican Republic", "ドミニカ共和国"),
    (9, "VE", "베네수엘라", "Venezuela", "ベネズエラ"), (10, "CA", "캐나다", "Canada", "カナダ"),
    (11, "AU", "호주", "Australia", "オーストラリア"), (12, "CU", "쿠바", "Cuba", "キューバ"),
]
NATION_TEXT = 7109000


def user_info_nation_list_tbl():
    return [[str(n), str(NATION_TEXT + n), "flag_%s" % code.lower(), code] for n, code, _, _, _ in NATIONS]


def user_info_profile_tbl():
    rows = [[str(k), "1", "0", "0", "Profile_Basic_%d" % k] for k in range(1, 7)]
    for k, (grade, level) in enumerate([(g, 1) for g in range(2, 7)], start=7):
        rows.append([str(k), str(1 + grade), str(grade), str(level), "Profile_Tier_%d" % grade])
    return rows


def user_info_stat_color_tbl():
    bands = [(0, 39, (150, 150, 150)), (40, 59, (90, 200, 100)), (60, 79, (80, 150, 255)), (80, 89, (180, 100, 255)),
             (90, 99, (255, 150, 30)), (100, 150, (255, 60, 60))]
    return [[str(lo), str(hi)] + [str(c) for c in rgb] for lo, hi, rgb in bands]


def user_info_team_list_tbl():
    return [[str(club), str(cards.club_text_id(club, 0)), "Emblem_%s_64" % cards.club_code(club)]
            for club in cards.CLUB_IDS]


def login_account_select():
    # The captions are shown as they stand.
    return [["1", "Login_Guest", "Guest", "1", "0"], ["2", "Login_Platform", "Platform Account", "1", "1"],
            ["3", "Login_Email", "Email", "0", "0"]]


def define_management():
    return [["100", "300"]]


# ---------------------------------------------------------------------------------------------
# Ranking battles.

def ranking_battle_game_result_point():
    return [[str(play), str(grade), str(32 - 2 * grade), "5", str(-8 - 2 * grade)] for play in (1, 2)
            for grade in range(1, 7)]


def ranking_battle_streak_win_bonus():
    return [["3", "10"], ["5", "20"], ["7", "30"], ["10", "50"]]


def ranking_battle_reward():
    star = latest_cards(cards.KIND_STAR)
    ranges = [(1, 1), (2, 3), (4, 10), (11, 50), (51, 100)]
    rows = []
    for event in (1, 2):
        for grade in range(1, 7):
            for place, (lo, hi) in enumerate(ranges):
                rewards = [(0, GOLD, 50000 * grade // (place + 1)), (0, CASH, 500 // (place + 1)),
                           (0, RANKING_TICKET, 5 - place)]
                if place == 0:
                    rewards.append((1, star[(event * 7 + grade) % len(star)], 1))
                rewards += [(0, 0, 0)] * (5 - len(rewards))
                row = [event, grade, lo, hi]
                for reward in rewards:
                    row += list(reward)
                rows.append([str(c) for c in row])
    return rows


def ranking_battle_ai_team():
    # Nothing reads the cells of these lines.
    return [[str(cards.team_id(cards.LATEST_SEASON, club))] for club in cards.CLUB_IDS[:6]]


def ranking_battle_beginner_care():
    return [["1", "1", "1"], ["2", "1", "2"]]


def ranking_battle_bonus_reward_item():
    return [["1", "1", str(GOLD), "1000", "3000", "1"], ["1", "1", str(XP_S), "1", "3", "1"],
            ["2", "1", str(CASH), "10", "50", "1"]]


def ranking_battle_define():
    return [["100", "7", "2", "1000", "3", "30", "10", "20", "30", "10", "20", "3", "10", "10", "86400", "5",
             "86400", "300"]]


def ranking_battle_game_result_reward():
    rows = []
    for play in (1, 2):
        for grade in range(1, 7):
            rows.append([play, grade, 0, GOLD, 500 * grade, GOLD, 200 * grade, GOLD, 100 * grade, 1, 1000000, 1,
                         500000, 1, 200000])
    return [[str(c) for c in row] for row in rows]


GRACE_TEXT = 7112200


def ranking_battle_grace_period_notice():
    return [[str(remain), str(GRACE_TEXT + k), str(notice)] for k, (remain, notice) in
            enumerate(((86400, 3600), (3600, 600), (600, 60)))]


def ranking_battle_pitch_stamina():
    return [[str(inning), str(2 + inning), str(6 + inning)] for inning in range(1, 10)]


# ---------------------------------------------------------------------------------------------
# Basic mode and match buffs.

def basic_mode_define_tbl():
    return [["20", "5", "1", "3"]]


def basic_mode_matching_tbl():
    rows = []
    for index, (grade, level) in enumerate(TIERS):
        opponent = TIERS[max(0, index - 1)] if level == 1 else (grade, level)
        rows.append([str(grade), str(level), str(opponent[0]), str(opponent[1])])
    return rows


def basic_mode_reward_tbl():
    bands = [(0, 999, 20, -5, 30, 10), (1000, 2999, 18, -8, 35, 12), (3000, 5999, 15, -10, 40, 15),
             (6000, -1, 12, -12, 50, 20)]
    return [[str(c) for c in band] for band in bands]


def basic_mode_ai_team_tbl():
    """Per user tier, three computer teams of the latest season: nine batters and a starter."""
    rows = []
    for index, (grade, level) in enumerate(TIERS):
        for k in range(3):
            club = cards.CLUB_IDS[(index * 3 + k) % len(cards.CLUB_IDS)]
            team = cards.team_id(cards.LATEST_SEASON, club)
            lineup = cards.default_lineup(team)
            batters = [(c, i, pos) for c, i, pos in lineup if i <= 8 and not c.player.is_pitcher]
            starter = [c for c, i, pos in lineup if c.player.is_pitcher and i == 0][0]
            # Without a DH he sits out, the batters after him move up one and the starter bats ninth.
            dh_order = next((order for c, order, pos in batters if pos == cards.DH), 9)
            for card, order, pos in batters:
                if pos == cards.DH:
                    without_order, without_pos = 0, cards.POS_MAX
                else:
                    without_order, without_pos = (order if order > dh_order else order + 1), pos
                rows.append([grade, level, team, card.cardTID, order + 1, pos, without_order, without_pos, card.kind])
            rows.append([grade, level, team, starter.cardTID, 0, cards.SP, 9, cards.SP, starter.kind])
    return [[str(c) for c in row] for row in rows]


BUFF_TEXT = 7111000
# (KOR, ENG, type, cost type, cost, position, first order, last order, stat changes by PlayerStat)
BUFFS = [
    ("타선 집중", "Lineup Focus", 1, 0, 3000, 2, 1, 9, {0: 3, 1: 3}),
    ("클린업 파워", "Cleanup Power", 1, 1, 30, 2, 3, 5, {1: 6}),
    ("발야구", "Speed Game", 1, 0, 2000, 2, 1, 9, {2: 5}),
    ("선발 컨디션", "Starter Form", 2, 0, 3000, 10, 0, 0, {5: 4, 6: 2}),
    ("불펜 총력전", "Bullpen Push", 2, 1, 20, 11, 0, 0, {6: 4, 8: 4}),
    ("철벽 수비", "Iron Defense", 3, 0, 0, 100, 1, 9, {3: 3, 4: 2}),
]


def game_mode_buff_tbl():
    rows = []
    for mode in (0, 1, 2):
        for k, (_, eng, kind, cost_type, cost, position, first, last, changes) in enumerate(BUFFS):
            tid = mode * 100 + k + 1
            stats = [changes.get(stat, 0) for stat in range(10)]
            rows.append([tid, mode, BUFF_TEXT + k, kind, cost_type, cost * (1 + mode // 2), position, first, last] +
                        stats + ["Buff_%02d" % (k + 1)])
    return [[str(c) for c in row] for row in rows]


# ---------------------------------------------------------------------------------------------
# Missions, notices, gifts, achievements.

MISSION_TEXT = 7112100
# (KOR, ENG, term, count)
MISSIONS = [
    ("이번 이닝에 안타 {0}개 치기", "Get {0} hits this inning", 8001, 2),
    ("이번 이닝에 득점하기", "Score this inning", 8002, 1),
    ("이번 이닝에 장타 치기", "Hit for extra bases this inning", 8101, 1),
    ("이번 이닝을 삼자 범퇴로 막기", "Retire the side in order this inning", 9001, 3),
    ("이번 이닝에 삼진 {0}개 잡기", "Strike out {0} batters this inning", 9002, 2),
    ("이번 이닝을 무실점으로 막기", "Hold the opponents scoreless this inning", 9101, 1),
]


def mission_game_play():
    rows = []
    tid = 1
    for mode in (0, 1):
        for inning in range(1, 10):
            for k, (_, _, term, count) in enumerate(MISSIONS):
                group = 1 if term < 9000 else 2
                difficulty = k % 3 + 1
                rows.append([tid, mode, inning, group, difficulty, MISSION_TEXT + k, term, count, 30,
                             1 + difficulty - 1])
                tid += 1
    return [[str(c) for c in row] for row in rows]


def mission_game_play_reward():
    return [["1", str(GOLD), "500"], ["2", str(GOLD), "1000"], ["3", str(XP_S), "2"]]


NOTICE_TEXT = 7112000
NOTICES = [  # (order number, order type, KOR, ENG)
    (1, 1, "받을 수 있는 무료 아이템이 있습니다.", "Free items are waiting for you."),
    (2, 1, "감독님을 위한 특별 상품이 있습니다.", "A special offer awaits you."),
    (3, 2, "랭킹전이 열려 있습니다.", "The ranking battle is open."),
    (4, 2, "기본 모드에서 새 상대가 기다립니다.", "A new opponent awaits in the basic mode."),
    # The to-do list's ranking-battle rows by notification type: the reward period of a live
    # (5) or computer (6) ranking battle, its matches (7, 8), and a season (9).
    (5, 3, "실시간 랭킹전 보상을 받을 수 있습니다.", "Live ranking battle rewards are ready."),
    (6, 3, "AI 랭킹전 보상을 받을 수 있습니다.", "Ranking battle rewards against the computer are ready."),
    (7, 3, "실시간 랭킹전이 진행 중입니다.", "The live ranking battle is on."),
    (8, 3, "AI 랭킹전이 진행 중입니다.", "The ranking battle against the computer is on."),
    (9, 3, "시즌이 진행 중입니다.", "The season is on."),
]


def notice_priority():
    return [[str(order), str(kind), str(NOTICE_TEXT + order)] for order, kind, _, _ in NOTICES]


def notice_free_item():
    return [["1", "1", "1", str(GOLD), "3000"], ["2", "2", "1", str(XP_S), "5"], ["3", "3", "1", str(GOLDEN_BALL), "1"],
            ["4", "4", "1", str(BOX_TRAINING), "1"], ["5", "5", "1", str(RANKING_TICKET), "2"]]


def notice_user_item():
    return [[str(c) for c in row] for row in (
        (1, 1, 1, 1, 1, 0, PACKAGE_ROOKIE, 1, 7, 1, 1, 1, 1000, 500),
        (2, 1, 1, 2, 2, 0, DRAFT_RARE, 3, 3, 3, 2, 1, 300, 240),
        (3, 2, 2, 1, 1, 5, BOX_CASH, 1, 1, 1, 3, 0, 50000, 30000),
    )]


def new_account_create_gift():
    return [[str(GOLD), "50000"], [str(CASH), "300"], [str(DRAFT_RARE), "3"], [str(RANKING_TICKET), "5"]]


def achievements_tbl():
    steps = [(100, GOLD, 1000), (500, GOLD, 3000), (1000, XP_M, 5), (3000, DRAFT_RARE, 1), (6000, DRAFT_STAR, 1)]
    return [[str(k), str(points), str(item), str(count)] for k, (points, item, count) in enumerate(steps, start=1)]


# ---------------------------------------------------------------------------------------------
# Texts.

def meta_texts():
    ui, plan, product = [], [], []
    for item, kor, eng, kor_desc, eng_desc, *_ in ITEMS:
        product.append(text(item_text_id(item), kor, eng))
        product.append(text(item_text_id(item, True), kor_desc, eng_desc))
    for grade, level in TIERS:
        kor, eng, jpn = TIER_NAMES[grade - 1]
        roman = "I" * level
        plan.append(text(tier_text_id(grade, level), "%s %s" % (kor, roman), "%s %s" % (eng, roman),
                         "%s %s" % (jpn, roman)))
    for n, _, kor, eng, jpn in NATIONS:
        ui.append(text(NATION_TEXT + n, kor, eng, jpn))
    for k, (kor, eng, *_rest) in enumerate(BUFFS):
        product.append(text(BUFF_TEXT + k, kor, eng))
    for order, _, kor, eng in NOTICES:
        ui.append(text(NOTICE_TEXT + order, kor, eng))
    for k, (kor, eng, _, _) in enumerate(MISSIONS):
        plan.append(text(MISSION_TEXT + k, kor, eng))
    graces = [("랭킹전 종료까지 1일 남았습니다.", "One day left in the ranking battle."),
              ("랭킹전 종료까지 1시간 남았습니다.", "One hour left in the ranking battle."),
              ("랭킹전이 10분 뒤 끝납니다.", "The ranking battle ends in ten minutes.")]
    for k, (kor, eng) in enumerate(graces):
        plan.append(text(GRACE_TEXT + k, kor, eng))
    return ui, plan, product


UI_STRINGS, PLAN_STRINGS, PRODUCT_STRINGS = meta_texts()

FILES = [
    ("TBL/ItemTBL", item_tbl),
    ("TBL/ItemKind", item_kind),
    ("TBL/ItemCategory", item_category),
    ("TBL/ShopCategory", shop_category),
    ("TBL/RuleDraft", rule_draft),
    ("TBL/RuleItem", rule_item),
    ("TBL/RuleMoney", rule_money),
    ("TBL/RulePackage", rule_package),
    ("TBL/LevelupDefine", levelup_define),
    ("TBL/LevelupCost", levelup_cost),
    ("TBL/RankupDefine", rankup_define),
    ("TBL/RankupCost", rankup_cost),
    ("TBL/TradeKindOption", trade_kind_option),
    ("TBL/TradeOvrOption", trade_ovr_option),
    ("TBL/TradeRankOption", trade_rank_option),
    ("TBL/ManagePowerGrade", manage_power_grade),
    ("TBL/EquipListTBL", equip_list_tbl),
    ("TBL/PlayerInventory", player_inventory),
    ("TBL/UserTierTBL", user_tier_tbl),
    ("TBL/UserSettingDefine", user_setting_define),
    ("TBL/UserInfoChangeTBL", user_info_change_tbl),
    ("TBL/UserInfoNationListTBL", user_info_nation_list_tbl),
    ("TBL/UserInfoProfileTBL", user_info_profile_tbl),
    ("TBL/UserInfoStatColorTBL", user_info_stat_color_tbl),
    ("TBL/UserInfoTeamListTBL", user_info_team_list_tbl),
    ("TBL/LoginAccountSelect", login_account_select),
    ("TBL/DefineManagement", define_management),
    ("TBL/RankingBattleGameResultPoint", ranking_battle_game_result_point),
    ("TBL/RankingBattleStreakWinBonus", ranking_battle_streak_win_bonus),
    ("TBL/RankingBattleReward", ranking_battle_reward),
    ("TBL/RankingBattleAITeam", ranking_battle_ai_team),
    ("TBL/RankingBattleBeginnerCare", ranking_battle_beginner_care),
    ("TBL/RankingBattleBonusRewardItem", ranking_battle_bonus_reward_item),
    ("TBL/RankingBattleDefine", ranking_battle_define),
    ("TBL/RankingBattleGameResultReward", ranking_battle_game_result_reward),
    ("TBL/RankingBattleGracePeriodNotice", ranking_battle_grace_period_notice),
    ("TBL/RankingBattlePitchStamina", ranking_battle_pitch_stamina),
    ("TBL/BasicModeDefineTBL", basic_mode_define_tbl),
    ("TBL/BasicModeMatchingTBL", basic_mode_matching_tbl),
    ("TBL/BasicModeRewardTBL", basic_mode_reward_tbl),
    ("TBL/BasicModeAITeamTBL", basic_mode_ai_team_tbl),
    ("TBL/GameModeBuffTBL", game_mode_buff_tbl),
    ("TBL/MissionGamePlay", mission_game_play),
    ("TBL/MissionGamePlayReward", mission_game_play_reward),
    ("TBL/NoticePriority", notice_priority),
    ("TBL/NoticeFreeItem", notice_free_item),
    ("TBL/NoticeUserItem", notice_user_item),
    ("TBL/NewAccountCreateGift", new_account_create_gift),
    ("TBL/AchievementsTBL", achievements_tbl),
]
