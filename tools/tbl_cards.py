"""Clubs, seasons, players and cards of this edition's licensed league, for TBL/.

Our own fictional league: two leagues, Ost (1) and Yvo (2), three divisions each, five clubs per
division. Club and city names are invented; player names are built from syllables, so no real
person or club is named. Every club fields a roster of forty players per season, and a default
lineup of twenty-five cards for each of its teams.

Written for tools/gen_tbl.py: FILES lists (file name, function) like its own list; UI_STRINGS
and PLAN_STRINGS hold the texts the rows name, (id, KOR, ENG, SPA, JPN, CHI); PLAYER_NAMES the
player text rows. Deterministic: every draw comes from a seeded random.Random. Standard library
only.
"""

import random

import tbl_ids

SEASONS = [2024, 2025]
LATEST_SEASON = SEASONS[-1]

# Positions (PlayerPosition) and their file codes.
DH, P, C, FB, SB, TB, SS, LF, CF, RF, SP, RP, CP, POS_MAX = range(14)
PITCHER_POSITIONS = (P, SP, RP, CP)
POSITION_CODES = ["DH", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP", "RP", "CP"]

# PlayerHand and PlayerPitcherHand.
RTRH, RTLH, LTRH, LTLH, RTBH, LTBH = range(6)
R_OVER, R_SIDE, R_UNDER, L_OVER, L_SIDE, L_UNDER = range(6)

# Card kinds; the title of a card is the same number (the kind tables are keyed by it).
KIND_NORMAL, KIND_RARE, KIND_STAR = 1, 2, 3
KINDS = [KIND_NORMAL, KIND_RARE, KIND_STAR]
RANK_RANGE = {KIND_NORMAL: 0, KIND_RARE: 3, KIND_STAR: 5}

SKINS = [0, 1, 2, 3]


def fmt(v):
    text = repr(float(v))
    return text[:-2] if text.endswith(".0") else text


def text(sid, kor, eng, jpn=None):
    """A text row: Spanish and Chinese fall back to English, Japanese too when not given."""
    return (sid, kor, eng, eng, jpn if jpn is not None else eng, eng)


# ---------------------------------------------------------------------------------------------
# Clubs. Ids follow the club codes of tbl_ids (club id = place + 1): city and nickname in
# English, Korean and Japanese, and three colours (main, sub, symbol).

CLUBS = [
    ("Ashvarn", "애시반", "アッシュヴァーン", "Emberwings", "엠버윙스", "エンバーウィングス",
     (0.78, 0.2, 0.12), (0.12, 0.12, 0.14), (0.98, 0.7, 0.2)),
    ("Baylorne", "베일런", "ベイローン", "Tidegulls", "타이드걸스", "タイドガルズ",
     (0.1, 0.42, 0.68), (0.95, 0.95, 0.95), (0.55, 0.8, 0.95)),
    ("Brakkenford", "브래큰포드", "ブラッケンフォード", "Ironhorns", "아이언혼스", "アイアンホーンズ",
     (0.3, 0.3, 0.32), (0.85, 0.55, 0.15), (0.6, 0.6, 0.62)),
    ("Canderry", "캔데리", "キャンデリー", "Comets", "코메츠", "コメッツ",
     (0.16, 0.18, 0.45), (0.95, 0.8, 0.25), (0.75, 0.75, 0.9)),
    ("Cedrith", "세드리스", "セドリス", "Nightowls", "나이트아울스", "ナイトアウルズ",
     (0.22, 0.14, 0.35), (0.85, 0.75, 0.45), (0.5, 0.4, 0.65)),
    ("Colvane", "콜베인", "コルヴェイン", "Redfoxes", "레드폭시스", "レッドフォクシーズ",
     (0.85, 0.35, 0.1), (0.2, 0.2, 0.2), (1.0, 0.6, 0.3)),
    ("Dunmarro", "던마로", "ダンマロ", "Stormbison", "스톰바이슨", "ストームバイソン",
     (0.4, 0.26, 0.16), (0.2, 0.35, 0.55), (0.7, 0.55, 0.4)),
    ("Elmvik", "엘름빅", "エルムヴィク", "Greyherons", "그레이헤론스", "グレイヘロンズ",
     (0.5, 0.55, 0.6), (0.1, 0.3, 0.5), (0.8, 0.85, 0.9)),
    ("Falvenn", "팔벤", "ファルヴェン", "Skyfalcons", "스카이팰컨스", "スカイファルコンズ",
     (0.2, 0.55, 0.85), (0.1, 0.15, 0.3), (0.9, 0.9, 1.0)),
    ("Grenholt", "그렌홀트", "グレンホルト", "Stags", "스택스", "スタッグス",
     (0.1, 0.4, 0.22), (0.75, 0.65, 0.4), (0.45, 0.7, 0.45)),
    ("Harvask", "하바스크", "ハーヴァスク", "Harriers", "해리어스", "ハリアーズ",
     (0.55, 0.1, 0.15), (0.9, 0.9, 0.85), (0.8, 0.35, 0.35)),
    ("Irvale", "어베일", "アーヴェイル", "Ironclads", "아이언클래즈", "アイアンクラッズ",
     (0.18, 0.22, 0.28), (0.7, 0.72, 0.75), (0.35, 0.45, 0.6)),
    ("Kestrow", "케스트로", "ケストロウ", "Kestrels", "케스트럴스", "ケストレルズ",
     (0.6, 0.45, 0.2), (0.15, 0.25, 0.4), (0.9, 0.75, 0.45)),
    ("Lanxor", "란소르", "ランクソル", "Lynxes", "링크시스", "リンクシーズ",
     (0.35, 0.2, 0.5), (0.95, 0.85, 0.3), (0.65, 0.5, 0.8)),
    ("Marlocke", "말록", "マーロック", "Anchors", "앵커스", "アンカーズ",
     (0.05, 0.2, 0.4), (0.85, 0.15, 0.2), (0.6, 0.75, 0.9)),
    ("Meridane", "메리데인", "メリデイン", "Meteors", "미티어스", "ミーティアーズ",
     (0.9, 0.45, 0.05), (0.1, 0.1, 0.25), (1.0, 0.8, 0.4)),
    ("Norwyn", "노르윈", "ノーウィン", "Northwinds", "노스윈즈", "ノースウィンズ",
     (0.3, 0.6, 0.75), (0.1, 0.2, 0.35), (0.85, 0.95, 1.0)),
    ("Oakhollow", "오크할로", "オークホロウ", "Oakmen", "오크멘", "オークメン",
     (0.3, 0.45, 0.15), (0.55, 0.35, 0.2), (0.75, 0.8, 0.5)),
    ("Penmarro", "펜마로", "ペンマロ", "Pennants", "페넌츠", "ペナンツ",
     (0.75, 0.1, 0.35), (0.95, 0.95, 0.95), (0.95, 0.55, 0.7)),
    ("Quarrin", "쿼린", "クォーリン", "Quartzbacks", "쿼츠백스", "クォーツバックス",
     (0.55, 0.55, 0.7), (0.25, 0.15, 0.4), (0.85, 0.85, 0.95)),
    ("Redmarsh", "레드마시", "レッドマーシュ", "Crimsonwings", "크림슨윙스", "クリムゾンウィングス",
     (0.65, 0.05, 0.1), (0.15, 0.15, 0.15), (0.95, 0.4, 0.4)),
    ("Rivenfall", "리븐폴", "リヴンフォール", "Driftwoods", "드리프트우즈", "ドリフトウッズ",
     (0.35, 0.25, 0.15), (0.2, 0.5, 0.6), (0.65, 0.8, 0.75)),
    ("Salvaro", "살바로", "サルヴァロ", "Salamanders", "샐러맨더스", "サラマンダーズ",
     (0.95, 0.55, 0.1), (0.1, 0.35, 0.2), (1.0, 0.85, 0.35)),
    ("Stenhaven", "스텐헤이븐", "ステンヘイヴン", "Stonebacks", "스톤백스", "ストーンバックス",
     (0.45, 0.45, 0.45), (0.1, 0.25, 0.45), (0.75, 0.75, 0.75)),
    ("Thorvale", "소베일", "ソーヴェイル", "Thornbacks", "손백스", "ソーンバックス",
     (0.15, 0.35, 0.25), (0.6, 0.15, 0.15), (0.55, 0.7, 0.55)),
    ("Valdrin", "발드린", "ヴァルドリン", "Valewardens", "베일워든스", "ヴェイルウォーデンズ",
     (0.5, 0.6, 0.85), (0.85, 0.7, 0.2), (0.9, 0.92, 1.0)),
    ("Wellmora", "웰모라", "ウェルモラ", "Wellsprings", "웰스프링스", "ウェルスプリングス",
     (0.1, 0.55, 0.6), (0.95, 0.95, 0.9), (0.55, 0.85, 0.85)),
    ("Winsarra", "윈사라", "ウィンサラ", "Winterwolves", "윈터울브스", "ウィンターウルブズ",
     (0.25, 0.35, 0.55), (0.85, 0.88, 0.92), (0.6, 0.7, 0.85)),
    ("Yorvane", "요베인", "ヨーヴェイン", "Yaks", "약스", "ヤックス",
     (0.45, 0.3, 0.2), (0.9, 0.8, 0.6), (0.7, 0.55, 0.4)),
    ("Zenhollow", "젠할로", "ゼンホロウ", "Zenith", "제니스", "ゼニス",
     (0.1, 0.1, 0.1), (0.7, 0.85, 0.2), (0.5, 0.5, 0.5)),
]
assert len(CLUBS) == len(tbl_ids.CLUB_CODES) == 30

CLUB_IDS = list(range(1, len(CLUBS) + 1))


def club_league(club):
    return 1 if club % 2 == 1 else 2


def club_division(club):
    return (club - 1) // 2 // 5 + 1


def club_code(club):
    return tbl_ids.CLUB_CODES[club - 1]


def team_id(season, club):
    return season * 100 + club


# Text ids of a club: full name, short name, home town, team name; ballpark name and location.
def club_text_id(club, k):
    return 7101000 + club * 10 + k


def club_color_id(club, k):
    return club * 10 + k


def club_stadium(club):
    return tbl_ids.STADIUMS[(club - 1) % len(tbl_ids.STADIUMS)]


def uniform_id(season, club):
    return team_id(season, club)


def kit_id(season, club, home):
    return team_id(season, club) * 10 + (1 if home else 2)


def uniform_text_id(club, k):
    return 7110000 + club * 10 + k


def club_texts():
    rows = []
    for club, (city, city_k, city_j, nick, nick_k, nick_j, _, _, _) in zip(CLUB_IDS, CLUBS):
        rows += [
            text(club_text_id(club, 0), city_k + " " + nick_k, city + " " + nick, city_j + "・" + nick_j),
            text(club_text_id(club, 1), nick_k, nick, nick_j),
            text(club_text_id(club, 2), city_k, city, city_j),
            text(club_text_id(club, 3), nick_k, nick, nick_j),
            text(club_text_id(club, 4), city_k + " 볼파크", city + " Ballpark", city_j + "・ボールパーク"),
            text(club_text_id(club, 5), city_k + " 시", "City of " + city, city_j + "市"),
            text(uniform_text_id(club, 0), nick_k + " 유니폼", nick + " Uniform", nick_j + "・ユニフォーム"),
            text(uniform_text_id(club, 1), nick_k + "의 홈과 원정 유니폼", "Home and away kits of the " + nick,
                 nick_j + "のホーム＆ビジター"),
        ]
    return rows


def team_group():
    rows = []
    for club in CLUB_IDS:
        rows.append([club, club_text_id(club, 0), club_text_id(club, 1), club_text_id(club, 2),
                     club_text_id(club, 3), club_color_id(club, 1), club_color_id(club, 2),
                     club_color_id(club, 3), club_league(club), club_division(club)])
    return [[str(c) for c in row] for row in rows]


def team_color():
    rows = []
    for club, entry in zip(CLUB_IDS, CLUBS):
        for k, (name, rgb) in enumerate(zip(("Main", "Sub", "Symbol"), entry[6:9]), start=1):
            rows.append([str(club_color_id(club, k)), "%s_%s" % (club_code(club), name)] + [fmt(v) for v in rgb])
    return rows


def team_division():
    # One row per division: the latest-season team of the first Ost club in it.
    rows = []
    for division in (1, 2, 3):
        first = min(c for c in CLUB_IDS if club_league(c) == 1 and club_division(c) == division)
        rows.append([str(division), str(team_id(LATEST_SEASON, first))])
    return rows


def club_history(club):
    rng = random.Random(9100 + club)
    return rng.randint(1978, 2012), rng.randint(0, 7)


def team_list():
    rows = []
    for season in SEASONS:
        for club in CLUB_IDS:
            founded, titles = club_history(club)
            rows.append([team_id(season, club), club, founded, titles, uniform_id(season, club), club_stadium(club),
                         club_text_id(club, 4), club_text_id(club, 5)])
    return [[str(c) for c in row] for row in rows]


def team_resource():
    rows = []
    for season in SEASONS:
        for club in CLUB_IDS:
            code = club_code(club)
            rows.append([str(team_id(season, club)), str(club)] +
                        ["Emblem_%s_%s" % (code, size) for size in ("32", "64", "256", "256_P")])
    return rows


# ---------------------------------------------------------------------------------------------
# Player names from syllables: a consonant-vowel table with its Hangul and Katakana forms.

INITIALS = {  # romanised consonant -> (Hangul initial index, Katakana row)
    "b": 7, "d": 3, "g": 0, "h": 18, "k": 15, "m": 6, "n": 2, "p": 17, "r": 5, "s": 9, "t": 16, "v": 7, "z": 12,
    "l": 5, "": 11,
}
VOWELS = {"a": 0, "e": 5, "i": 20, "o": 8, "u": 13}
FINALS = {"n": (4, "ン"), "l": (8, "ル"), "m": (16, "ム"), "": (0, "")}
KATAKANA = {
    "": "アエイオウ", "k": "カケキコク", "g": "ガゲギゴグ", "s": "サセシソス", "z": "ザゼジゾズ", "t": "タテティトトゥ",
    "d": "ダデディドドゥ", "n": "ナネニノヌ", "h": "ハヘヒホフ", "b": "バベビボブ", "p": "パペピポプ",
    "m": "マメミモム", "r": "ラレリロル", "l": "ラレリロル", "v": "ヴァヴェヴィヴォヴ",
}


def kana(consonant, vowel):
    row = KATAKANA[consonant]
    index = "aeiou".index(vowel)
    if consonant in ("t", "d"):  # ta te ti to tu written with small vowels
        return ["タ", "テ", "ティ", "ト", "トゥ"][index] if consonant == "t" else ["ダ", "デ", "ディ", "ド", "ドゥ"][index]
    if consonant == "v":
        return ["ヴァ", "ヴェ", "ヴィ", "ヴォ", "ヴ"][index]
    return row[index]


def syllable(consonant, vowel, final):
    code = 0xAC00 + (INITIALS[consonant] * 21 + VOWELS[vowel]) * 28 + FINALS[final][0]
    roman = consonant + vowel + final
    return roman, chr(code), kana(consonant, vowel) + FINALS[final][1]


def make_word(rng, count, finals_rate):
    parts = []
    for i in range(count):
        consonant = rng.choice("bdgkmnprstvlhz" if i else "bdgkmnprstvlh")
        if i == 0 and rng.random() < 0.12:
            consonant = ""
        vowel = rng.choice("aeiouaeio")
        final = rng.choice("nlm") if (i == count - 1 and rng.random() < finals_rate) else ""
        parts.append(syllable(consonant, vowel, final))
    roman = "".join(p[0] for p in parts)
    return roman.capitalize(), "".join(p[1] for p in parts), "".join(p[2] for p in parts)


# Syllable words that are real family names are not used.
REAL_FAMILY_NAMES = {
    "Sato", "Kato", "Goto", "Ito", "Saito", "Endo", "Mori", "Hara", "Ueda", "Abe", "Baba", "Maeda", "Harada",
    "Tanaka", "Nakamura", "Kimura", "Tamura", "Nomura", "Sakai", "Imai", "Arai", "Noda", "Kubo", "Hino", "Sano",
    "Kono", "Kaneko", "Sakamoto", "Morita", "Hirano", "Tanabe", "Matsuda", "Yamada", "Ota", "Oda", "Ono", "Ida",
    "Garza", "Rivera", "Molina", "Morales", "Soto", "Pena", "Perez", "Reyes", "Rosa", "Romero", "Moreno", "Medina",
    "Tovar", "Lopez", "Vega", "Salas", "Lara", "Mora", "Pineda", "Silva", "Sosa", "Luna", "Ramos", "Navarro",
    "Kim", "Min", "Ban", "Han", "Nam", "Son", "Ham", "Bae", "Ha",
}


def make_name(rng):
    while True:
        given = make_word(rng, rng.choice((2, 2, 3)), 0.35)
        family = make_word(rng, rng.choice((2, 3, 3)), 0.6)
        short = len(family[1]) < 3 and family[0][-1] in "aeiou"
        if not short and family[0] not in REAL_FAMILY_NAMES and "바보" not in given[1] + " " + family[1]:
            return given, family


def make_unique_name(rng, names):
    """A name whose (given, family) pair is not in names yet; the pair is added."""
    while True:
        given, family = make_name(rng)
        key = (given[0], family[0])
        if key not in names:
            names.add(key)
            return given, family


def name_row(tid, given, family):
    """A StringPlayer row: id; full name KOR, ENG, JPN; short name KOR, ENG, JPN; back name."""
    (g_en, g_ko, g_ja), (f_en, f_ko, f_ja) = given, family
    return (tid, g_ko + " " + f_ko, g_en + " " + f_en, g_ja + "・" + f_ja, f_ko, g_en[0] + ". " + f_en, f_ja,
            f_en.upper())


# ---------------------------------------------------------------------------------------------
# Rosters. Forty players a club: 7 starters and 11 relievers and a closer, three catchers, nine
# infielders, seven outfielders and two designated hitters.

ROSTER = ([SP] * 7 + [RP] * 11 + [CP] + [C] * 3 + [FB, FB, SB, SB, TB, TB, SS, SS, SB] +
          [LF, LF, CF, CF, RF, RF, CF] + [DH, DH])
assert len(ROSTER) == 40

# Related positions a fielder can also play, with the share of his main value.
RELATED = {
    C: {FB: 0.55},
    FB: {TB: 0.5},
    SB: {SS: 0.8, TB: 0.7, FB: 0.55},
    TB: {FB: 0.75, SS: 0.6, SB: 0.6},
    SS: {SB: 0.9, TB: 0.8},
    LF: {RF: 0.85, CF: 0.6, FB: 0.45},
    CF: {LF: 0.9, RF: 0.9},
    RF: {LF: 0.9, CF: 0.65},
    DH: {FB: 0.45, LF: 0.35},
}

# Batting stat profile by main position: contact, power, running, defence, throw (offsets).
BATTER_PROFILE = {
    C: (-4, 0, -12, 6, 8), FB: (0, 10, -8, -4, -6), SB: (4, -6, 6, 4, -2), TB: (0, 6, -4, 2, 6),
    SS: (0, -6, 6, 8, 6), LF: (2, 4, 2, -2, -2), CF: (2, -2, 10, 6, 2), RF: (0, 6, 0, 0, 8), DH: (4, 12, -10, -14, -10),
}
# Pitching profile: control, stuff, movement, physical, mental.
PITCHER_PROFILE = {SP: (2, 0, 2, 10, 2), RP: (-2, 4, 0, -8, 0), CP: (0, 8, 2, -6, 8)}

FASTBALLS = [tbl_ids.PITCH_FOURSEAM, tbl_ids.PITCH_TWOSEAM, tbl_ids.PITCH_SINKER]
OFFSPEED = [tbl_ids.PITCH_SLIDER, tbl_ids.PITCH_CURVE, tbl_ids.PITCH_CHANGEUP, tbl_ids.PITCH_SPLITTER,
            tbl_ids.PITCH_CUTTER, tbl_ids.PITCH_KNUCKLECURVE, tbl_ids.PITCH_FORKBALL]
# Average speed (km/h) of each pitch at an average arm, and its spread.
PITCH_SPEED = {
    tbl_ids.PITCH_FOURSEAM: (146, 6), tbl_ids.PITCH_TWOSEAM: (143, 5), tbl_ids.PITCH_SINKER: (142, 5),
    tbl_ids.PITCH_CUTTER: (138, 4), tbl_ids.PITCH_SLIDER: (132, 4), tbl_ids.PITCH_CURVE: (116, 5),
    tbl_ids.PITCH_CHANGEUP: (129, 4), tbl_ids.PITCH_SPLITTER: (134, 4), tbl_ids.PITCH_KNUCKLECURVE: (120, 4),
    tbl_ids.PITCH_FORKBALL: (127, 4),
}
PITCH_COUNT = {SP: (4, 5), RP: (2, 4), CP: (3, 3)}


def clamp(v, lo=1, hi=99):
    return max(lo, min(hi, int(round(v))))


# Power above the knee rises at a fraction of the rate, so only a handful of bats reach the top.
POWER_KNEE, POWER_TOP_RATE = 92, 0.5


def soft_top(v, knee, rate):
    return v if v <= knee else knee + (v - knee) * rate


class Player:
    """One real player of the league, with what his cards of each season need."""

    def __init__(self, serial, club, position, quality, rng, names):
        self.playerTID = 300000 + serial
        self.club = club
        self.position = position
        self.quality = quality
        self.is_pitcher = position in PITCHER_POSITIONS
        self.given, self.family = make_unique_name(rng, names)
        self.skin = rng.choice(SKINS)
        self.body = rng.choice((0, 0, 0, 1, 2, 2, 3))
        self.beard = rng.random() < 0.3
        self.hair = rng.randint(0, 5)
        self.face = rng.randint(0, 3)
        if self.is_pitcher:
            self.throwhand = rng.choices((R_OVER, R_SIDE, R_UNDER, L_OVER, L_SIDE), (50, 12, 4, 26, 8))[0]
            left = self.throwhand in (L_OVER, L_SIDE, L_UNDER)
            self.hithand = LTLH if left else rng.choices((RTRH, RTLH), (85, 15))[0]
        else:
            must_right = position in (C, SB, TB, SS)
            options = (RTRH, RTLH, RTBH) if must_right else (RTRH, RTLH, LTLH, RTBH, LTRH)
            weights = (62, 28, 10) if must_right else (52, 20, 20, 6, 2)
            self.hithand = rng.choices(options, weights)[0]
            self.throwhand = L_OVER if self.hithand in (LTRH, LTLH, LTBH) else R_OVER
        self.seed = rng.randint(0, 1 << 30)
        self.age_shift = rng.uniform(-0.06, 0.05)

    def set_pitcher_hand(self, left, rng):
        if left:
            self.throwhand = rng.choices((L_OVER, L_SIDE), (78, 22))[0]
            self.hithand = LTLH
        else:
            self.throwhand = rng.choices((R_OVER, R_SIDE, R_UNDER), (76, 18, 6))[0]
            self.hithand = rng.choices((RTRH, RTLH), (85, 15))[0]

    def season_quality(self, season):
        return max(0.05, min(0.99, self.quality + (self.age_shift if season != SEASONS[0] else 0.0)))

    def name_row(self):
        return name_row(self.playerTID, self.given, self.family)


class Card:
    """One season card of a player: the rows of every player card table."""

    def __init__(self, player, season, slot, back_number):
        self.player = player
        self.season = season
        self.cardTID = (season % 100) * 100000 + player.club * 1000 + slot
        self.teamTID = team_id(season, player.club)
        self.back_number = back_number
        q = player.season_quality(season)
        self.quality = q
        self.kind = KIND_STAR if q >= 0.86 else KIND_RARE if q >= 0.6 else KIND_NORMAL
        rng = random.Random(player.seed * 7 + season)
        base = 38 + q * 58
        if player.is_pitcher:
            offsets = PITCHER_PROFILE[player.position]
            pitching = [clamp(base + o + rng.gauss(0, 4)) for o in offsets]
            batting = [clamp(rng.uniform(8, 24)) for _ in range(5)]
        else:
            offsets = BATTER_PROFILE[player.position]
            batting = [base + o + rng.gauss(0, 5) for o in offsets]
            batting[1] = soft_top(batting[1], POWER_KNEE, POWER_TOP_RATE)
            batting = [clamp(v) for v in batting]
            pitching = [clamp(rng.uniform(5, 18)) for _ in range(5)]
        self.batting = batting  # contact, power, running, defence, throw
        self.pitching = pitching  # control, stuff, movement, physical, mental
        self.pitches = self.make_pitches(rng) if player.is_pitcher else []
        self.positions = self.make_positions(rng)
        self.rng = rng

    def stats(self):
        """The ten abilities in PlayerStat order."""
        control, stuff, movement, physical, mental = self.pitching
        return self.batting + [control, stuff, movement, physical, mental]

    def make_pitches(self, rng):
        low, high = PITCH_COUNT[self.player.position]
        count = rng.randint(low, high)
        fastball = rng.choices(FASTBALLS, (60, 25, 15))[0]
        kinds = [fastball] + rng.sample(OFFSPEED, count - 1)
        control, stuff, movement = self.pitching[:3]
        arm = (stuff - 70) / 6.0
        pitches = []
        for pitch in kinds:
            mean, spread = PITCH_SPEED[pitch]
            avg = clamp(mean + arm + rng.gauss(0, spread / 2), 90, 165)
            pitches.append((pitch, clamp(control + rng.gauss(0, 4)), clamp(stuff + rng.gauss(0, 5)),
                            clamp(movement + rng.gauss(0, 5)), avg - rng.randint(3, 6), avg, avg + rng.randint(2, 4)))
        return pitches

    def make_positions(self, rng):
        values = [0] * 13
        position = self.player.position
        if self.player.is_pitcher:
            main = clamp(60 + self.quality * 38 + rng.gauss(0, 3))
            values[position] = main
            if position == SP:
                values[RP] = clamp(main * 0.7)
            elif position == RP:
                values[SP] = clamp(main * 0.55)
                values[CP] = clamp(main * 0.8)
            else:
                values[RP] = clamp(main * 0.85)
            return values
        defence = self.batting[3]
        if position != DH:
            values[position] = clamp(defence + 8 + rng.gauss(0, 3))
        for other, share in RELATED.get(position, {}).items():
            values[other] = clamp(max(defence, 45) * share + rng.gauss(0, 3))
        return values


def is_left_pitcher(player):
    return player.is_pitcher and player.throwhand in (L_OVER, L_SIDE, L_UNDER)


def balance_pitcher_hands(roster, target, movable, rng):
    """Turns movable pitchers of the roster to the other hand until target of them throw left."""
    lefties = [p for p in movable if is_left_pitcher(p)]
    righties = [p for p in movable if p.is_pitcher and not is_left_pitcher(p)]
    gap = target - sum(1 for p in roster if is_left_pitcher(p))
    turning, left = (righties, True) if gap > 0 else (lefties, False)
    for player in rng.sample(turning, min(abs(gap), len(turning))):
        player.set_pitcher_hand(left, rng)


def build_league():
    """Every player of every club, and the cards of each season (by team id)."""
    names = set()
    players = []
    cards = {}
    serial = 0
    for club in CLUB_IDS:
        rng = random.Random(5000 + club)
        strength = rng.uniform(-0.05, 0.05)
        stars = set(rng.sample(range(40), 3))
        club_players = []
        for index, position in enumerate(ROSTER):
            starter = index in (0, 1, 2, 3, 4, 7, 8, 9, 10, 18, 19, 22, 24, 26, 28, 31, 33, 35, 38)
            if index in stars:
                q = rng.uniform(0.86, 0.97)
            elif starter:
                q = rng.uniform(0.6, 0.84)
            else:
                q = rng.uniform(0.3, 0.6)
            serial += 1
            club_players.append(Player(serial, club, position, max(0.05, q + strength), rng, names))
        # Four to six of the nineteen pitchers throw left-handed, as on a real staff.
        hands = random.Random(5500 + club)
        lefties = hands.choice((4, 5, 5, 6))
        balance_pitcher_hands(club_players, lefties, club_players, hands)
        # The next season: four players leave, four rookies of the same positions arrive.
        leaving = set(rng.sample(range(40), 4))
        later = list(club_players)
        for index in sorted(leaving):
            serial += 1
            later[index] = Player(serial, club, ROSTER[index], rng.uniform(0.3, 0.62) + strength, rng, names)
        balance_pitcher_hands(later, lefties, [later[i] for i in sorted(leaving)], hands)
        players += club_players + [later[i] for i in sorted(leaving)]
        for season, roster in zip(SEASONS, (club_players, later)):
            numbers = random.Random(7000 + club * 10 + season)
            used = set()
            team_cards = []
            for slot, player in enumerate(roster, start=1):
                low, high = (11, 69) if player.is_pitcher else (1, 66)
                number = numbers.randint(low, high)
                while number in used:
                    number = numbers.randint(1, 99)
                used.add(number)
                team_cards.append(Card(player, season, slot, number))
            cards[team_id(season, club)] = team_cards
    return players, cards, names


PLAYERS, CARDS, _NAMES = build_league()
ALL_CARDS = [card for season in SEASONS for club in CLUB_IDS for card in CARDS[team_id(season, club)]]

# Names of eight players without a card (ids 10001 to 10008), from the same syllables.
SPARE_NAME_IDS = range(10001, 10009)
_spare_rng = random.Random(10000)
PLAYER_NAMES = ([name_row(tid, *make_unique_name(_spare_rng, _NAMES)) for tid in SPARE_NAME_IDS] +
                [p.name_row() for p in PLAYERS])


def player():
    rows = []
    for card in ALL_CARDS:
        p = card.player
        rows.append([card.cardTID, card.kind, card.kind, p.playerTID, card.season, p.club, card.teamTID,
                     p.playerTID, card.back_number, p.position, p.hithand, p.throwhand, p.skin,
                     "Photo_%d" % p.playerTID, str(card.season), card.cardTID, "0", 0])
    return [[str(c) for c in row] for row in rows]


def player_stat():
    return [[str(card.cardTID), str(card.kind), str(RANK_RANGE[card.kind])] + [str(v) for v in card.stats()]
            for card in ALL_CARDS]


def player_ball_stat():
    rows = []
    for card in ALL_CARDS:
        row = [card.cardTID]
        for k in range(5):
            row += list(card.pitches[k]) if k < len(card.pitches) else [0] * 7
        rows.append([str(c) for c in row])
    return rows


def player_position():
    return [[str(card.cardTID)] + [str(card.positions[pos]) for pos in range(C, CP + 1)] for card in ALL_CARDS]


BATTER_ROW_BONUS = (0, 6, 6)


def player_report_batter():
    rows = []
    for card in ALL_CARDS:
        rng = random.Random(card.cardTID * 3)
        pull = card.player.hithand in (RTRH, LTRH)  # right-handed batters pull to the left
        courses = []
        for course in range(1, 10):
            row, col = divmod(course - 1, 3)
            # Batters sit on the belt and the knees, where the pitches come.
            weight = 12 + BATTER_ROW_BONUS[row] + (4 if (col == 0) == pull else 0)
            courses.append(weight + rng.randint(-4, 6))
        hits = [rng.randint(10, 40) for _ in range(5)]
        rows.append([str(v) for v in [card.cardTID] + courses + hits])
    return rows


COURSE_ROW_SHARE = (0.35, 0.25, 1.0)


def player_report_pitcher():
    rows = []
    for card in ALL_CARDS:
        rng = random.Random(card.cardTID * 5)
        courses = [rng.randint(4, 20) for _ in range(9)] + [rng.randint(1, 8) for _ in range(4)]
        # Catchers call the knees most and the belt least: the rows' weights are cut by
        # COURSE_ROW_SHARE (top, middle, bottom), so more pitches ride up or drop out of the zone.
        courses[:9] = [max(1, round(w * COURSE_ROW_SHARE[i // 3])) for i, w in enumerate(courses[:9])]
        weights = [0] * 5
        for k in range(len(card.pitches)):
            weights[k] = rng.randint(40, 55) if k == 0 else rng.randint(8, 30)
        rows.append([str(v) for v in [card.cardTID] + courses + weights])
    return rows


# ---------------------------------------------------------------------------------------------
# Default lineups: nine batters with their positions in batting order (index 0 to 8), five bench
# batters (index 9 to 13, no position) and eleven pitchers (index 0 to 10: five starters, three
# middle relievers, a long and a short reliever, the closer).

def pick(cards, key, taken):
    best = max((c for c in cards if c not in taken), key=key)
    taken.add(best)
    return best


def default_lineup(team):
    cards = CARDS[team]
    batters = [c for c in cards if not c.player.is_pitcher]
    taken = set()
    fielders = {}
    for position in (C, SS, CF, SB, TB, RF, LF, FB):
        fielders[position] = pick(batters, lambda c, p=position: (c.positions[p], c.quality), taken)
    offence = lambda c: c.batting[0] + c.batting[1]
    fielders[DH] = pick(batters, offence, taken)
    starters = list(fielders.values())
    order = []
    order.append(max(starters, key=lambda c: c.batting[2] + c.batting[0]))
    remaining = [c for c in starters if c not in order]
    order.append(max(remaining, key=lambda c: c.batting[0]))
    remaining.remove(order[-1])
    third = max(remaining, key=offence)
    remaining.remove(third)
    fourth = max(remaining, key=lambda c: c.batting[1])
    remaining.remove(fourth)
    order += [third, fourth] + sorted(remaining, key=offence, reverse=True)
    position_of = {card: pos for pos, card in fielders.items()}
    rows = [(card, index, position_of[card]) for index, card in enumerate(order)]
    bench = sorted((c for c in batters if c not in taken), key=lambda c: c.quality, reverse=True)
    catchers = [c for c in bench if c.player.position == C]
    bench_five = catchers[:1] + [c for c in bench if c not in catchers[:1]][:4]
    rows += [(card, 9 + k, POS_MAX) for k, card in enumerate(bench_five)]
    pitchers = [c for c in cards if c.player.is_pitcher]
    by_quality = lambda c: c.quality
    sps = sorted((c for c in pitchers if c.player.position == SP), key=by_quality, reverse=True)[:5]
    closer = [c for c in pitchers if c.player.position == CP][0]
    rps = sorted((c for c in pitchers if c.player.position == RP), key=by_quality, reverse=True)
    setup = rps[:3]
    long_relief = max(rps[3:], key=lambda c: c.pitching[3])
    short_relief = max((c for c in rps[3:] if c is not long_relief), key=by_quality)
    staff = [(c, SP) for c in sps] + [(c, RP) for c in setup] + [(long_relief, RP), (short_relief, RP), (closer, CP)]
    rows += [(card, index, position) for index, (card, position) in enumerate(staff)]
    return rows


def team_create_lineup():
    rows = []
    for season in SEASONS:
        for club in CLUB_IDS:
            team = team_id(season, club)
            rows += [[str(team), str(card.cardTID), str(index), str(position)]
                     for card, index, position in default_lineup(team)]
    return rows


# ---------------------------------------------------------------------------------------------
# Card definition tables.

KIND_TEXT = 7103000  # + kind: kind name; + 10 + kind: title name
PITCH_TEXT = 7104000  # + place * 2: name, + 1: English name
GRADE_TEXT = 7105000  # + grade 1..5 (D..S)
POSITION_TEXT = 7106000  # field: + pos * 2 (name, short); card: + 100 + pos * 2; roster: + 200 + pos * 2

KIND_NAMES = {KIND_NORMAL: ("일반", "Normal", "ノーマル"), KIND_RARE: ("레어", "Rare", "レア"),
              KIND_STAR: ("스타", "Star", "スター")}
TITLE_NAMES = {KIND_NORMAL: ("로스터", "Roster", "ロスター"), KIND_RARE: ("셀렉트", "Select", "セレクト"),
               KIND_STAR: ("스포트라이트", "Spotlight", "スポットライト")}


def player_define_kind():
    return [[str(kind), str(kind), str(KIND_TEXT + kind), str(KIND_TEXT + 10 + kind)] for kind in KINDS]


def player_card_resouce():
    return [[str(kind), str(kind), "CardBG_L_%d" % kind, "CardBG_S_%d" % kind, "KindIcon_%d" % kind] for kind in KINDS]


def player_define_se_card_resouce():
    return [["3", "3", "SE_Front_Spotlight", "SE_Back_Spotlight", "Eff_Spotlight"],
            ["2", "2", "SE_Front_Select", "-1", "-1"]]


def player_define_rank_card_resouce():
    return [[str(rank), "RankFrame_%d" % rank, "LevelFrame_%d" % rank, str(10011 + min(rank, 5))]
            for rank in range(0, 6)]


def player_card_condition_resource():
    return [[str(state), "Condition_%d" % state] for state in range(5)]


def player_define_class():
    return [["1", "Rookie"], ["2", "Veteran"], ["3", "Franchise"]]


def player_define_group():
    return [["1", str(KIND_TEXT + 21)], ["2", str(KIND_TEXT + 22)]]


# Pitch types: Korean name, English name, Japanese name, fastball, animation, break direction
# (steps of 45 degrees, 0 up, 2 to the arm side, 4 down, 6 to the glove side).
PITCH_INFO = {
    tbl_ids.PITCH_FOURSEAM: ("포심 패스트볼", "Four-seam Fastball", "フォーシーム", True, "Throw_Fast", 0),
    tbl_ids.PITCH_TWOSEAM: ("투심 패스트볼", "Two-seam Fastball", "ツーシーム", True, "Throw_Fast", 3),
    tbl_ids.PITCH_CUTTER: ("커터", "Cutter", "カットボール", True, "Throw_Fast", 6),
    tbl_ids.PITCH_SLIDER: ("슬라이더", "Slider", "スライダー", False, "Throw_Breaking", 5),
    tbl_ids.PITCH_CURVE: ("커브", "Curveball", "カーブ", False, "Throw_Breaking", 4),
    tbl_ids.PITCH_CHANGEUP: ("체인지업", "Changeup", "チェンジアップ", False, "Throw_Offspeed", 3),
    tbl_ids.PITCH_SPLITTER: ("스플리터", "Splitter", "スプリット", False, "Throw_Offspeed", 4),
    tbl_ids.PITCH_SINKER: ("싱커", "Sinker", "シンカー", True, "Throw_Fast", 3),
    tbl_ids.PITCH_KNUCKLECURVE: ("너클 커브", "Knuckle Curve", "ナックルカーブ", False, "Throw_Breaking", 4),
    tbl_ids.PITCH_FORKBALL: ("포크볼", "Forkball", "フォーク", False, "Throw_Offspeed", 4),
}


def pitch_text_id(pitch, english):
    place = [p for p, _ in tbl_ids.PITCHES].index(pitch)
    return PITCH_TEXT + place * 2 + (1 if english else 0)


def player_define_pitch():
    rows = []
    for pitch, _ in tbl_ids.PITCHES:
        kor, eng, jpn, fast, animation, turn = PITCH_INFO[pitch]
        rows.append([str(pitch), "0" if fast else "1", kor, str(pitch_text_id(pitch, False)),
                     str(pitch_text_id(pitch, True)), animation, str(turn)] +
                    [str(v) for v in (40, 50, 60, 70, 80, 90)] + ["0.3", "0.12", "0.25", "0.1", "0.04"])
    return rows


GRADES = [(1, "D", 1, 49, 10016), (2, "C", 50, 64, 10015), (3, "B", 65, 79, 10014), (4, "A", 80, 89, 10013),
          (5, "S", 90, 150, 10012)]


def player_define_pitch_grade():
    return [[str(g), str(lo), str(hi), str(GRADE_TEXT + g), str(color)] for g, _, lo, hi, color in GRADES]


def player_define_position_grade():
    # Position values: 1 to 39 D, 40 to 59 C, 60 to 74 B, 75 to 89 A, 90 and up S (the top grade).
    bands = [(1, 1, 39, "D", 10016), (2, 40, 59, "C", 10015), (3, 60, 74, "B", 10014), (4, 75, 89, "A", 10013),
             (5, 90, 150, "S", 10012)]
    return [[str(t), str(lo), str(hi), name, str(color), "10003", "10006", "10003", "10006"]
            for t, lo, hi, name, color in bands]


# Overall weights by main position: batters contact, power, running, defence, throw; pitchers
# control, stuff, movement, mental, physical.
OVERALL_WEIGHTS = {
    DH: (0.45, 0.45, 0.1, 0.0, 0.0), C: (0.25, 0.2, 0.05, 0.3, 0.2), FB: (0.35, 0.4, 0.05, 0.15, 0.05),
    SB: (0.3, 0.15, 0.2, 0.25, 0.1), TB: (0.3, 0.3, 0.1, 0.2, 0.1), SS: (0.25, 0.15, 0.2, 0.25, 0.15),
    LF: (0.35, 0.3, 0.15, 0.1, 0.1), CF: (0.3, 0.15, 0.25, 0.2, 0.1), RF: (0.3, 0.3, 0.1, 0.1, 0.2),
    P: (0.25, 0.25, 0.2, 0.1, 0.2), SP: (0.25, 0.2, 0.2, 0.1, 0.25), RP: (0.2, 0.3, 0.25, 0.15, 0.1),
    CP: (0.2, 0.35, 0.2, 0.2, 0.05),
}


def player_define_overall_value():
    return [[str(pos)] + [fmt(w) for w in OVERALL_WEIGHTS[pos]] for pos in range(13)]


def overall(card):
    """The card's overall rating as the game model computes it from the weights above."""
    w = OVERALL_WEIGHTS[card.player.position]
    if card.player.is_pitcher:
        control, stuff, movement, physical, mental = card.pitching
        values = (control, stuff, movement, mental, physical)
    else:
        values = card.batting
    return int(sum(a * b for a, b in zip(w, values)))


# ---------------------------------------------------------------------------------------------
# Conditions.

def player_condition():
    return [["1", "10", "20", "40", "20", "10"], ["2", "5", "15", "45", "25", "10"], ["3", "15", "25", "35", "15", "10"]]


def condition_buff():
    # Best to Worst in each group: pitcher control, pitcher breaking, batter eye, batter contact.
    group = [5, 2.5, 0, -2.5, -5]
    return [[fmt(v)] for v in group * 4]


def condition_common_define():
    return [["0"]]


# ---------------------------------------------------------------------------------------------
# Position names.

FIELD_NAMES = {
    DH: ("지명타자", "Designated Hitter", "指名打者"), P: ("투수", "Pitcher", "投手"), C: ("포수", "Catcher", "捕手"),
    FB: ("1루수", "First Baseman", "一塁手"), SB: ("2루수", "Second Baseman", "二塁手"),
    TB: ("3루수", "Third Baseman", "三塁手"), SS: ("유격수", "Shortstop", "遊撃手"),
    LF: ("좌익수", "Left Fielder", "左翼手"), CF: ("중견수", "Center Fielder", "中堅手"),
    RF: ("우익수", "Right Fielder", "右翼手"), SP: ("선발 투수", "Starting Pitcher", "先発投手"),
    RP: ("구원 투수", "Relief Pitcher", "救援投手"), CP: ("마무리 투수", "Closer", "抑え投手"),
}
CARD_POSITIONS = [  # (code, member value, KOR, ENG, JPN full name)
    ("P", 1, "투수", "Pitcher", "投手"), ("B", 2, "타자", "Batter", "打者"), ("SP", 3, "선발 투수", "Starting Pitcher", "先発投手"),
    ("RP", 4, "구원 투수", "Relief Pitcher", "救援投手"), ("CP", 5, "마무리 투수", "Closer", "抑え投手"),
    ("DH", 6, "지명타자", "Designated Hitter", "指名打者"), ("C", 7, "포수", "Catcher", "捕手"),
    ("1B", 8, "1루수", "First Baseman", "一塁手"), ("2B", 9, "2루수", "Second Baseman", "二塁手"),
    ("3B", 10, "3루수", "Third Baseman", "三塁手"), ("SS", 11, "유격수", "Shortstop", "遊撃手"),
    ("OF", 12, "외야수", "Outfielder", "外野手"),
]
ROSTER_POSITIONS = (
    [("SP%d" % k, k - 1, "선발 %d" % k, "Starter %d" % k, "先発%d" % k) for k in range(1, 6)] +
    [("MR%d" % k, 4 + k, "중계 %d" % k, "Middle Relief %d" % k, "中継ぎ%d" % k) for k in range(1, 4)] +
    [("LR", 8, "롱릴리프", "Long Relief", "ロングリリーフ"), ("SR", 9, "셋업", "Short Relief", "セットアッパー"),
     ("CP", 10, "마무리", "Closer", "抑え"), ("DH", 11, "지명타자", "Designated Hitter", "指名打者"),
     ("C", 13, "포수", "Catcher", "捕手"), ("1B", 14, "1루수", "First Baseman", "一塁手"),
     ("2B", 15, "2루수", "Second Baseman", "二塁手"), ("3B", 16, "3루수", "Third Baseman", "三塁手"),
     ("SS", 17, "유격수", "Shortstop", "遊撃手"), ("LF", 18, "좌익수", "Left Fielder", "左翼手"),
     ("CF", 19, "중견수", "Center Fielder", "中堅手"), ("RF", 20, "우익수", "Right Fielder", "右翼手")] +
    [("SUB%d" % k, 20 + k, "후보 %d" % k, "Bench %d" % k, "控え%d" % k) for k in range(1, 6)])
NO_POSITION_TEXT = POSITION_TEXT + 99


def player_define_position_id():
    rows = [[POSITION_CODES[pos], str(POSITION_TEXT + pos * 2), str(POSITION_TEXT + pos * 2 + 1)] for pos in range(13)]
    rows.append(["-", str(NO_POSITION_TEXT), str(NO_POSITION_TEXT)])  # Max: no position
    return rows


def player_define_card_position_id():
    return [[code, str(POSITION_TEXT + 100 + v * 2), str(POSITION_TEXT + 101 + v * 2)]
            for code, v, _, _, _ in CARD_POSITIONS]


def player_define_roster_position_id():
    return [[code, str(POSITION_TEXT + 200 + v * 2), str(POSITION_TEXT + 201 + v * 2)]
            for code, v, _, _, _ in ROSTER_POSITIONS]


def card_texts():
    rows = []
    for kind in KINDS:
        rows.append(text(KIND_TEXT + kind, *KIND_NAMES[kind]))
        rows.append(text(KIND_TEXT + 10 + kind, *TITLE_NAMES[kind]))
    rows.append(text(KIND_TEXT + 21, "투수조", "Pitching Staff", "投手陣"))
    rows.append(text(KIND_TEXT + 22, "야수조", "Position Players", "野手陣"))
    for pitch, _ in tbl_ids.PITCHES:
        kor, eng, jpn = PITCH_INFO[pitch][:3]
        rows.append(text(pitch_text_id(pitch, False), kor, eng, jpn))
        rows.append(text(pitch_text_id(pitch, True), eng, eng, eng))
    for g, name, _, _, _ in GRADES:
        rows.append(text(GRADE_TEXT + g, name, name, name))
    for pos in range(13):
        rows.append(text(POSITION_TEXT + pos * 2, *FIELD_NAMES[pos]))
        rows.append(text(POSITION_TEXT + pos * 2 + 1, POSITION_CODES[pos], POSITION_CODES[pos], POSITION_CODES[pos]))
    rows.append(text(NO_POSITION_TEXT, "-", "-", "-"))
    for table, first in ((CARD_POSITIONS, 100), (ROSTER_POSITIONS, 200)):
        for code, v, kor, eng, jpn in table:
            rows.append(text(POSITION_TEXT + first + v * 2, code, code, code))
            rows.append(text(POSITION_TEXT + first + 1 + v * 2, kor, eng, jpn))
    return rows


UI_STRINGS = club_texts() + card_texts()
PLAN_STRINGS = []

FILES = [
    ("TBL/TeamGroup", team_group),
    ("TBL/TeamColor", team_color),
    ("TBL/TeamDivision", team_division),
    ("TBL/TeamList", team_list),
    ("TBL/TeamResource", team_resource),
    ("TBL/Player", player),
    ("TBL/PlayerStat", player_stat),
    ("TBL/PlayerBallStat", player_ball_stat),
    ("TBL/PlayerPosition", player_position),
    ("TBL/PlayerReportBatter", player_report_batter),
    ("TBL/PlayerReportPitcher", player_report_pitcher),
    ("TBL/TeamCreateLineup", team_create_lineup),
    ("TBL/PlayerDefineKind", player_define_kind),
    ("TBL/PlayerCardResouce", player_card_resouce),
    ("TBL/PlayerDefineSECardResouce", player_define_se_card_resouce),
    ("TBL/PlayerDefineRankCardResouce", player_define_rank_card_resouce),
    ("TBL/PlayerCardConditionResource", player_card_condition_resource),
    ("TBL/PlayerDefineClass", player_define_class),
    ("TBL/PlayerDefineGroup", player_define_group),
    ("TBL/PlayerDefinePitch", player_define_pitch),
    ("TBL/PlayerDefinePitchGrade", player_define_pitch_grade),
    ("TBL/PlayerDefinePositionGrade", player_define_position_grade),
    ("TBL/PlayerDefineOverallValue", player_define_overall_value),
    ("TBL/PlayerCondition", player_condition),
    ("TBL/ConditionBuff", condition_buff),
    ("TBL/ConditionCommonDefine", condition_common_define),
    ("TBL/PlayerDefinePositionId", player_define_position_id),
    ("TBL/PlayerDefineCardPositionId", player_define_card_position_id),
    ("TBL/PlayerDefineRosterPositionId", player_define_roster_position_id),
]
