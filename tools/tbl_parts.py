"""Appearance data of TBL/: the parts catalogue, the player figures' parts and scales, and the
team kits of every club and season.

Part ids: personal and generic parts below 100000 (a block per kind, skins as the last digit
where a part comes per skin); kit parts 200000 + club x 1000 (+ 500 for the away kit). Every part
has one material row (shaders of the match tables' shader property rows) and every id a row
names is in the catalogue.

Written for tools/gen_tbl.py (FILES as its own list). Deterministic; standard library only.
"""

import random

import tbl_cards as cards

# partsType numbers.
FACE, HAIR, BEARD, NECK, JERSEY, PANTS = 0, 1, 2, 4, 6, 7
SLEEVE_L, SLEEVE_R, SLEEVE_SHORT_L, SLEEVE_SHORT_R, HAND_L, HAND_R, SPIKE = 8, 9, 10, 11, 12, 13, 14
HELMET, BAT_L, BAT_R, ARM_BAND_L, ARM_BAND_R, ELBOW_L, ELBOW_R, FOOT_L, FOOT_R = range(100, 109)
GLOVE_BATTER_L, GLOVE_BATTER_R, GLOVE_RUNNER_L, GLOVE_RUNNER_R = 109, 110, 200, 201
CAP, GLOVE_P_L, GLOVE_P_R, GLOVE_1B_L, GLOVE_1B_R, GLOVE_IF_L, GLOVE_IF_R, GLOVE_OF_L, GLOVE_OF_R = range(300, 309)
C_HELMET, C_CHEST, C_FOOT, C_GLOVE_L, C_GLOVE_R = range(400, 405)

# Generic parts: (first id, kind, shader, variants, per skin).
GENERIC = {
    "face": (10000, FACE, "Skin", 4, True),
    "hair": (11000, HAIR, "Hair", 6, False),
    "beard": (12000, BEARD, "Hair", 3, False),
    "neck": (13000, NECK, "Skin", 1, True),
    "hand_L": (14000, HAND_L, "Skin", 1, True),
    "hand_R": (14100, HAND_R, "Skin", 1, True),
    "sleeve_L": (15000, SLEEVE_L, "Skin", 1, True),
    "sleeve_R": (15100, SLEEVE_R, "Skin", 1, True),
    "spike": (16000, SPIKE, "Equip", 2, False),
    "bat_L": (17000, BAT_L, "Bat", 3, False),
    "bat_R": (17100, BAT_R, "Bat", 3, False),
    "arm_band_L": (17200, ARM_BAND_L, "Equip", 2, False),
    "arm_band_R": (17300, ARM_BAND_R, "Equip", 2, False),
    "elbow_guard_L": (17400, ELBOW_L, "Equip", 2, False),
    "elbow_guard_R": (17500, ELBOW_R, "Equip", 2, False),
    "foot_guard_L": (17600, FOOT_L, "Equip", 2, False),
    "foot_guard_R": (17700, FOOT_R, "Equip", 2, False),
    "glove_batter_L": (17800, GLOVE_BATTER_L, "Glove", 4, False),
    "glove_batter_R": (17900, GLOVE_BATTER_R, "Glove", 4, False),
    "glove_runner_L": (18000, GLOVE_RUNNER_L, "Glove", 2, False),
    "glove_runner_R": (18100, GLOVE_RUNNER_R, "Glove", 2, False),
    "glove_pitcher_L": (18200, GLOVE_P_L, "Glove", 3, False),
    "glove_pitcher_R": (18300, GLOVE_P_R, "Glove", 3, False),
    "glove_1stbase_L": (18400, GLOVE_1B_L, "Glove", 3, False),
    "glove_1stbase_R": (18500, GLOVE_1B_R, "Glove", 3, False),
    "glove_infield_L": (18600, GLOVE_IF_L, "Glove", 3, False),
    "glove_infield_R": (18700, GLOVE_IF_R, "Glove", 3, False),
    "glove_outfield_L": (18800, GLOVE_OF_L, "Glove", 3, False),
    "glove_outfield_R": (18900, GLOVE_OF_R, "Glove", 3, False),
    "catcher_helmet": (19000, C_HELMET, "Equip", 2, False),
    "catcher_chest_guard": (19100, C_CHEST, "Equip", 2, False),
    "catcher_foot_guard": (19200, C_FOOT, "Equip", 2, False),
    "catcher_glove_L": (19300, C_GLOVE_L, "Glove", 2, False),
    "catcher_glove_R": (19400, C_GLOVE_R, "Glove", 2, False),
}


def generic(name, variant=0, skin=0):
    first, _, _, variants, per_skin = GENERIC[name]
    assert 0 <= variant < variants
    return first + variant * 10 + (skin if per_skin else 0)


def generic_parts():
    """(id, name, kind, skin value, resource tag, shader) of every generic part."""
    parts = []
    for name, (first, kind, shader, variants, per_skin) in GENERIC.items():
        for variant in range(variants):
            for skin in (cards.SKINS if per_skin else [0]):
                part = generic(name, variant, skin)
                parts.append((part, "%s_%02d_%d" % (name, variant, skin), kind, skin, "Common", shader))
    return parts


# Kit parts, relative to the kit's first id: per body type jerseys, pants and pants over socks;
# pants guards; long and half undershirts; then, shared by both kits of a club, caps and helmets.
KIT_JERSEY, KIT_PANTS, KIT_SOCKS, KIT_GUARD, KIT_UNDERSHIRT = 10, 20, 30, 40, 50
CLUB_CAP, CLUB_HELMET = 60, 70


def kit_base(club, home):
    return 200000 + club * 1000 + (0 if home else 500)


def kit_parts(club, home):
    base = kit_base(club, home)
    side = "Home" if home else "Away"
    code = cards.club_code(club)
    parts = []
    for body in range(4):
        parts.append((base + KIT_JERSEY + body, "%s_%s_Jersey_%d" % (code, side, body), JERSEY, 0, code, "Uniform"))
        parts.append((base + KIT_PANTS + body, "%s_%s_Pants_%d" % (code, side, body), PANTS, 0, code, "Uniform"))
        parts.append((base + KIT_SOCKS + body, "%s_%s_PantsSocks_%d" % (code, side, body), PANTS, 0, code, "Uniform"))
    parts.append((base + KIT_GUARD, "%s_%s_PantsGuard_L" % (code, side), PANTS, 0, code, "Uniform"))
    parts.append((base + KIT_GUARD + 1, "%s_%s_PantsGuard_R" % (code, side), PANTS, 0, code, "Uniform"))
    for k, (kind, label) in enumerate(((SLEEVE_L, "Long_L"), (SLEEVE_R, "Long_R"), (SLEEVE_SHORT_L, "Half_L"),
                                      (SLEEVE_SHORT_R, "Half_R"))):
        parts.append((base + KIT_UNDERSHIRT + k, "%s_%s_Undershirt_%s" % (code, side, label), kind, 0, code, "Uniform"))
    return parts


def club_parts(club):
    base = kit_base(club, True)
    code = cards.club_code(club)
    parts = [(base + CLUB_CAP, "%s_Cap" % code, CAP, 0, code, "Equip"),
             (base + CLUB_CAP + 1, "%s_Cap_Snapback" % code, CAP, 0, code, "Equip")]
    for k, label in enumerate(("NormalL", "NormalR", "Both", "GuardL", "GuardR")):
        parts.append((base + CLUB_HELMET + k, "%s_Helmet_%s" % (code, label), HELMET, 0, code, "Equip"))
    return parts


def all_parts():
    parts = generic_parts()
    for club in cards.CLUB_IDS:
        parts += kit_parts(club, True) + kit_parts(club, False) + club_parts(club)
    return parts


PARTS = all_parts()


def parts_item():
    return [[str(p), name, str(kind), str(skin), tag] for p, name, kind, skin, tag, _ in PARTS]


# Colours of the materials: generic ones, then three per club.
GENERIC_COLORS = [(1, (255, 255, 255)), (2, (20, 20, 22)), (3, (128, 128, 130)), (4, (224, 190, 160)),
                  (5, (150, 105, 70)), (6, (92, 62, 40)), (7, (180, 140, 90)), (8, (200, 40, 40))]


def club_color(club, k):
    return 100 + club * 10 + k


def parts_color():
    rows = [[str(tid), str(r), str(g), str(b), "255"] for tid, (r, g, b) in GENERIC_COLORS]
    for club, entry in zip(cards.CLUB_IDS, cards.CLUBS):
        for k, rgb in enumerate(entry[6:9], start=1):
            rows.append([str(club_color(club, k))] + [str(int(round(v * 255))) for v in rgb] + ["255"])
    return rows


def material_row(part, name, kind, skin, tag, shader):
    textures = ["Tex_" + name, "Nrm_" + name] + [""] * 6
    if kind == JERSEY:
        textures[2] = "Num01RTTX256"  # the back number render texture
        textures[3] = "Nam01RTTX256"  # the back name render texture
    if tag != "Common":
        club = cards.tbl_ids.CLUB_CODES.index(tag) + 1
        colors = [club_color(club, 1), club_color(club, 2), club_color(club, 3)] + [0] * 5
    elif shader == "Skin":
        colors = [4 + min(skin, 2), 1] + [0] * 6
    else:
        colors = [1, 2] + [0] * 6
    values = [0.5, 0.0, 1.0, 0.2, 0.1] + [0.0] * 13
    row = [part, name, 0, "Mesh_" + name, 1, "Mat_Player_" + shader, "Vark Shader/Player/" + shader]
    return [str(c) for c in row] + textures + [str(c) for c in colors] + [cards.fmt(v) for v in values]


def parts_material():
    return [["Ver.1"]] + [material_row(*p) for p in PARTS]


def parts_resc_path():
    return [
        ["Mesh", "", "", "", "Player/Mesh/{0}"],
        ["Material", "", "", "", "Player/Material"],
        ["Texture", "jersey", "", "1", "Player/Texture/Team/{1}"],
        ["Texture", "pants", "", "1", "Player/Texture/Team/{1}"],
        ["Texture", "cap", "", "1", "Player/Texture/Team/{1}"],
        ["Texture", "helmet", "", "1", "Player/Texture/Team/{1}"],
        ["Texture", "", "Common", "", "Player/Texture/{0}"],
        ["Texture", "", "", "", "Player/Texture/Common"],
        ["Normal", "", "", "", "Player/Normal/{0}"],
        ["Decal", "jersey", "", "1", "Player/Decal/{1}"],
        ["Decal", "", "", "", "Player/Decal/Common"],
    ]


def player_skin_resource():
    return [[str(skin), "Hand_Skin_%d" % skin] for skin in cards.SKINS]


def player_define_parts_item():
    # The older per-quality description, kept for the faces and hairs.
    rows = []
    for p, name, kind, skin, tag, shader in PARTS:
        if kind not in (FACE, HAIR):
            continue
        row = [str(p), name, str(kind), "0", "Mesh_" + name]
        for quality in range(3):
            row += [str(quality), "1", "Mat_" + name, "Nrm_" + name, "-", "Player/Texture", "Tex_" + name, "1",
                    "-", "-", "-", "-", "-", "0"]
        rows.append(row)
    return rows


def define_pats_item():
    return [[str(p), name, str(kind), str(skin), tag] for p, name, kind, skin, tag, _ in PARTS if kind == FACE]


# ---------------------------------------------------------------------------------------------
# Body scale sets, one per body type: bones with position, rotation and scale.

BONES = ["Bip001 Spine", "Bip001 Spine1", "Bip001 L UpperArm", "Bip001 R UpperArm", "Bip001 L Thigh", "Bip001 R Thigh"]
BODY_SCALE = {0: (1.0, 1.0, 1.0), 1: (1.12, 1.05, 1.1), 2: (1.06, 1.12, 1.05), 3: (0.94, 0.95, 0.96)}
BODY_NAMES = {0: "normal", 1: "fat", 2: "buff", 3: "slim"}


def scale_id(body):
    return body + 1


def player_scale():
    rows = []
    for body in range(4):
        width, arms, legs = BODY_SCALE[body]
        row = [str(scale_id(body)), str(body), BODY_NAMES[body], str(len(BONES))]
        for bone in BONES:
            s = arms if "Arm" in bone else legs if "Thigh" in bone else width
            row += [bone, "0", "0", "0", "0", "0", "0", cards.fmt(s), cards.fmt(s), cards.fmt(s)]
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# What each card wears.

def player_parts_row(card):
    p = card.player
    rng = random.Random(card.cardTID * 11)
    pitcher = p.is_pitcher
    position = p.position
    arm = rng.choice((0, 0, 1, 2)) if pitcher else rng.choice((0, 0, 0, 2, 10, 11))
    pants = rng.choice((0, 0, 1, 1, 2))
    helmet = rng.choice((0, 0, 1, 2))
    cap = rng.choice((0, 0, 0, 1))
    motion = ""
    if card.kind == cards.KIND_STAR:
        motion = "P_Special_%02d" % rng.randint(1, 3) if pitcher else "B_Special_%02d" % rng.randint(1, 3)
    skin = p.skin
    common = [generic("face", p.face, skin), generic("neck", 0, skin), 0, generic("hand_L", 0, skin),
              generic("hand_R", 0, skin), generic("sleeve_L", 0, skin), generic("sleeve_R", 0, skin), 0, 0,
              generic("beard", p.hair % 3) if p.beard else 0, generic("hair", p.hair), 0, 0]
    bat = rng.randint(0, 2)
    gloves = rng.randint(0, 3)
    batter = [generic("bat_L", bat), generic("bat_R", bat),
              generic("arm_band_L", 0) if rng.random() < 0.3 else 0, generic("arm_band_R", 0) if rng.random() < 0.3 else 0,
              generic("elbow_guard_L", 1) if rng.random() < 0.4 else 0,
              generic("elbow_guard_R", 1) if rng.random() < 0.4 else 0,
              generic("foot_guard_L", 0) if rng.random() < 0.5 else 0,
              generic("foot_guard_R", 0) if rng.random() < 0.5 else 0,
              generic("glove_batter_L", gloves), generic("glove_batter_R", gloves)]
    runner = [generic("glove_runner_L", gloves % 2), generic("glove_runner_R", gloves % 2)]
    colour = rng.randint(0, 2)
    if pitcher:
        defense = [generic("glove_pitcher_L", colour), generic("glove_pitcher_R", colour)] + [0] * 6
    else:
        defense = [0, 0, generic("glove_1stbase_L", colour), generic("glove_1stbase_R", colour),
                   generic("glove_infield_L", colour), generic("glove_infield_R", colour),
                   generic("glove_outfield_L", colour), generic("glove_outfield_R", colour)]
    if position == cards.C:
        catcher = [generic("catcher_helmet", colour % 2), generic("catcher_chest_guard", colour % 2),
                   generic("catcher_foot_guard", colour % 2), generic("catcher_glove_L", colour % 2),
                   generic("catcher_glove_R", colour % 2)]
    else:
        catcher = [0] * 5
    row = [card.cardTID, scale_id(p.body), "Animation/Special", motion, arm, pants, helmet, cap]
    row += common + batter + runner + defense + catcher
    assert len(row) == 46
    return [str(c) for c in row]


def player_parts():
    return [player_parts_row(card) for card in cards.ALL_CARDS]


# ---------------------------------------------------------------------------------------------
# Team kits: a home and an away kit for every team, and the uniform pair naming them.

def team_parts_row(season, club, home):
    base = kit_base(club, home)
    shared = kit_base(club, True)
    code = cards.club_code(club)
    row = [cards.kit_id(season, club, home), "%s_%d_%s" % (code, season, "Home" if home else "Away"), season, club,
           "Dugout_%s" % code]
    for body in range(4):
        row += [base + KIT_UNDERSHIRT, base + KIT_UNDERSHIRT + 1, base + KIT_UNDERSHIRT + 2, base + KIT_UNDERSHIRT + 3]
    row.append(generic("spike", 0 if home else 1))
    row += [shared + CLUB_HELMET + k for k in range(5)] + [generic("bat_L", 0), generic("bat_R", 0)]
    row += [shared + CLUB_CAP, shared + CLUB_CAP + 1]
    row += [generic(name, 0) for name in ("glove_pitcher_L", "glove_pitcher_R", "glove_1stbase_L", "glove_1stbase_R",
                                          "glove_infield_L", "glove_infield_R", "glove_outfield_L", "glove_outfield_R")]
    row += [generic(name, 0) for name in ("catcher_helmet", "catcher_chest_guard", "catcher_foot_guard",
                                          "catcher_glove_L", "catcher_glove_R")]
    for body in range(4):
        row += [base + KIT_JERSEY + body, base + KIT_PANTS + body, base + KIT_SOCKS + body, base + KIT_GUARD,
                base + KIT_GUARD + 1]
    row += ["Font_Name_%s" % ("A" if club % 2 else "B"), "Font_FrontNumber_A", "Font_BackNumber_A", 1,
            1 if home else 0]
    assert len(row) == 69
    return [str(c) for c in row]


def team_parts():
    return [team_parts_row(season, club, home) for season in cards.SEASONS for club in cards.CLUB_IDS
            for home in (True, False)]


def uniform_list():
    rows = []
    for season in cards.SEASONS:
        for club in cards.CLUB_IDS:
            rows.append([cards.uniform_id(season, club), cards.uniform_text_id(club, 0), cards.uniform_text_id(club, 1),
                         cards.kit_id(season, club, True), cards.kit_id(season, club, False),
                         "Uniform_%s_%d" % (cards.club_code(club), season)])
    return [[str(c) for c in row] for row in rows]


def team_uniform():
    # The older kit description of every team.
    rows = []
    for season in cards.SEASONS:
        for club in cards.CLUB_IDS:
            base = kit_base(club, True)
            code = cards.club_code(club)
            row = [cards.team_id(season, club), "%s_%d" % (code, season), season, club, "Dugout_%s" % code,
                   base + KIT_UNDERSHIRT, base + KIT_UNDERSHIRT + 1, base + KIT_UNDERSHIRT + 2, base + CLUB_CAP,
                   base + CLUB_CAP + 1, base + CLUB_HELMET + 1, base + CLUB_HELMET, base + CLUB_HELMET + 3,
                   base + CLUB_HELMET + 4, base + KIT_JERSEY, base + KIT_JERSEY + 1, base + KIT_PANTS,
                   base + KIT_PANTS + 1, base + KIT_SOCKS, base + KIT_SOCKS + 1, generic("spike", 0),
                   generic("catcher_chest_guard", 0), generic("catcher_foot_guard", 0), generic("catcher_helmet", 0),
                   generic("catcher_glove_L", 0), "Font_%s" % ("A" if club % 2 else "B"), 0,
                   club_color(club, 2), club_color(club, 3), club_color(club, 1), club_color(club, 2),
                   club_color(club, 3), club_color(club, 1), 1, club_color(club, 1), club_color(club, 2),
                   "Preview_%s" % code]
            assert len(row) == 37
            rows.append([str(c) for c in row])
    return rows


FILES = [
    ("TBL/PartsItem", parts_item),
    ("TBL/PartsMaterial", parts_material),
    ("TBL/PartsColor", parts_color),
    ("TBL/PartsRescPath", parts_resc_path),
    ("TBL/PlayerSkinResource", player_skin_resource),
    ("TBL/PlayerDefinePartsItem", player_define_parts_item),
    ("TBL/DefinePatsItem", define_pats_item),
    ("TBL/PlayerScale", player_scale),
    ("TBL/PlayerParts", player_parts),
    ("TBL/TeamParts", team_parts),
    ("TBL/UniformList", uniform_list),
    ("TBL/TeamUniform", team_uniform),
]
