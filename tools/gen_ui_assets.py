#!/usr/bin/env python3
"""Writes the UI art under resources/: the sprite atlases of resources/UI/UIAtlas, the textures and
sprites of resources/Texture and resources/PlayerPhoto, and tools/ui_assets_listing.txt.

Formats are the engine's (engine/core/Asset.h):
  atlas    {"tag", "texture": {"width", "height"}, "sprites": [{"name", "rect", "pivot", "border"}]}
  texture  {"width", "height"}
  sprite   a texture that is also a sprite over itself: {"width", "height", "texture": <its own
           path>, "rect", "pivot", "border"}; the path loads as a Texture2D and as a Sprite.
Headless nothing is drawn, so a texture is its size; every sprite still has its rect inside its
texture, its size and its nine-slice border.

The art follows the shipped TBL/ files, which this script reads (icon, emblem, frame, photo and
picture columns), and the names the game code uses literally. The names the game looks up are
gathered apart from the art, each composed as the code composes its resource path, and checked
against what is written; a missing one is marked MISSING in the listing and fails the run.
Deterministic; standard library only. Run from anywhere: python3 tools/gen_ui_assets.py
"""

import json
import os
import sys

from gen_field_assets import read_table
from gen_texture_assets import emblem_image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
LISTING = os.path.join(ROOT, "tools", "ui_assets_listing.txt")

# Folders of resources/ this script owns (files it did not write are removed).
MANAGED = ["UI/UIAtlas", "Texture", "PlayerPhoto"]
EMBLEM_64_IMAGES = "Texture/TeamMark/TeamMark64/"  # textures with a generated image

ATLAS_WIDTH = 1024        # atlases pack their sprites in rows across this width at most
LOADING_PICTURES = 12     # loading-page pictures LOADING_IMG_003 onwards
NO_NAME = ("", "-", "-1")  # table values that name no sprite


def fail(text):
    raise SystemExit("gen_ui_assets: " + text)


# ---------------------------------------------------------------------------------------------
# Static tables read as input.

def column(table, index):
    """(row id, value) of one column, in file order."""
    out = []
    for row in read_table(table):
        if index >= len(row):
            fail("%s: row %s has no column %d" % (table, row[0], index))
        out.append((row[0], row[index]))
    return out


def names(table, index):
    """The distinct names a column gives, in file order, without the values that name nothing."""
    seen = []
    for _, value in column(table, index):
        if value not in NO_NAME and value not in seen:
            seen.append(value)
    return seen


# Columns that name art: (table file, column, field, what it names).
ITEM_L = ("ItemTBL", 7, "itemIcon_L")
ITEM_S = ("ItemTBL", 8, "itemIcon_S")
UNIFORM = ("UniformList", 5, "icon")
RANK_FRAME = ("PlayerDefineRankCardResouce", 1, "rankFrameIconName")
LEVEL_FRAME = ("PlayerDefineRankCardResouce", 2, "levelFrameIconName")
SE_FRONT = ("PlayerDefineSECardResouce", 2, "bgFrontIconName")
SE_BACK = ("PlayerDefineSECardResouce", 3, "bgBackIconName")
CARD_KIND = ("PlayerCardResouce", 4, "cardKindIcon")
EMBLEM_32 = ("TeamResource", 2, "emblem_32")
EMBLEM_64 = ("TeamResource", 3, "emblem_64")
EMBLEM_256 = ("TeamResource", 4, "emblem_256")
EMBLEM_256_P = ("TeamResource", 5, "emblem_256_P")
PROFILE = ("UserInfoProfileTBL", 4, "profile_Icon")
NATION = ("UserInfoNationListTBL", 2, "icon")
STADIUM = ("Stadium", 5, "icon")
TIER = ("UserTierTBL", 4, "iconName")
WEATHER = ("WeatherSetting", 5, "weatherIcon")
BUFF = ("GameModeBuffTBL", 19, "iconName")
PHOTO = ("Player", 13, "photo")
PHOTO_PATH = ("Player", 14, "photoPath")


def col(art):
    return names(art[0], art[1])


def source(art):
    return "%s.%s" % (art[0], art[2])


# Literal names of the game code.
MONEY_ICONS = ["ico_gold", "ico_ruby"]                                   # Manage::Utility::GetMoneyIconName
COMMON_ITEM_ICONS = ["ico_xp_L", "ico_stamina", "ico_gold", "ico_ruby", "img_goldenball"]  # GetCommonAtlasIconName
LOCK_ICONS = ["ico_locked_L", "ico_unlocked_L"]                         # PlayerDetailInfoUI.SetLockButtonImage
CARD_POSITION = ["img_cardPosition_INA", "img_cardPosition_ACT"]         # Unit.UnitCardUI lineup position
DEFAULT_PROFILE = "sample"                                               # GetUserProfileIconName without a row
DEFAULT_NATION = "earth"                                                 # GetNationIconName without a row
LEAGUE_EMBLEMS = ["Ost_256_Primary", "Yvo_256_Primary"]                  # GetLeagueSpriteName
PHOTO_COMMON = ("Common", "shadow")                                      # Card::Utility::GetPlayerPhoto fallback
BLEND_SHADER = "Vark Shader/UIFX/Blend_Comp"                             # Unit.UnitTextureBlend
MATCH_ATLAS = "InGame_v003"                                              # the match displays' atlas
PITCH_MARKS = ["ID_ICON_STRIKE", "ID_ICON_BALL", "ID_ICON_HIT", "ID_ICON_ERROR"]  # StrikeZoneUI pitch log
RESULT_PLATES = ["bg_result_strike", "bg_result_etc", "bg_result_ball", "bg_result_blue"]  # turn result banner
GRADE_PLATES = ["ID_B_" + g for g in ("S", "A", "B", "C", "D", "F")]    # MatchUtility::GetPitchGrade


def loading_pictures():
    return ["LOADING_IMG_%03d" % (index + 3) for index in range(LOADING_PICTURES)]


# ---------------------------------------------------------------------------------------------
# The art: atlases, sprites (textures that are sprites) and plain textures.

class Look:
    """Size and nine-slice border (left, bottom, right, top) of a kind of picture."""

    def __init__(self, width, height, border=(0, 0, 0, 0)):
        self.width, self.height, self.border = width, height, tuple(border)


ICON_SMALL = Look(64, 64)
ICON_COMMON = Look(48, 48)
ICON_LARGE = Look(256, 256)
CARD_FRAME = Look(180, 252, (24, 24, 24, 24))
LEVEL_PLATE = Look(64, 40, (12, 8, 12, 8))
POSITION_PLATE = Look(72, 32, (12, 10, 12, 10))
KIND_ICON = Look(48, 48)
SE_PLATE = Look(180, 252, (20, 20, 20, 20))
MARK_32 = Look(32, 32)
MARK_64 = Look(64, 64)
MARK_256 = Look(256, 256)
PROFILE_ICON = Look(128, 128)
FLAG_ICON = Look(48, 32)
STADIUM_ICON = Look(320, 180)
TIER_ICON = Look(96, 96)
WEATHER_ICON = Look(64, 64)
BUFF_ICON = Look(64, 64)
PITCH_MARK = Look(32, 32)
RESULT_PLATE = Look(420, 96, (32, 24, 32, 24))
GRADE_PLATE = Look(40, 40)
PICTURE = Look(1280, 720)
PHOTO_LOOK = Look(256, 320)
# The match pages' and network screens' art: the tag of the user's side, the pitch countdown's
# numbers (the whole seconds left plus one, up to NetMatchTimerUI's bound).
SIDE_TAG = Look(60, 24)
COUNT_NUMBER = Look(72, 96)
SIDE_TAG_SPRITE = ("QuickMatch", "S_TAG_002")
COUNT_ATLAS = "NetMatchTimer"
# The quick menu's ranking-battle event state and kind.
MENU_ATLAS = "MainMenu"
MENU_ICONS = ["ico_modeOn", "ico_modeOff", "ico_battingMode", "ico_liveBattle"]
MENU_ICON = Look(64, 64)
# The shop list cells' tag badges (ShopListItemUI.SetTag).
SHOP_ATLAS = "Shop"
SHOP_TAGS = ["tag_hot", "tag_best"]
SHOP_TAG = Look(64, 32)
# The ranking battle's list title icons by play type, and the rank icons of the reward rows.
RANKING_ATLAS = "RankingBattle"
RANKING_ICONS = ["ico_battingMode_w", "ico_liveBattle_w"]
RANK_ATLAS = "RankIcon"
RANK_ICONS = ["ico_rank0%d" % n for n in range(1, 4)]
RANK_ICON = Look(64, 64)
COUNT_SPRITES = ["IN_C_NO_%d" % n for n in range(1, 101)]
# The in-match settings box's volume rows: slider handle, slider fill and speaker, each on and off.
OPTION_ATLAS = "Option"
OPTION_HANDLES = ["OPTION_BTN_001", "OPTION_BTN_002"]
OPTION_BARS = ["OPTION_BAR_002", "OPTION_BAR_003"]
OPTION_ICONS = ["OPTION_ICON_001", "OPTION_ICON_002"]
OPTION_HANDLE = Look(48, 48)
OPTION_BAR = Look(64, 24, (8, 8, 8, 8))
OPTION_ICON = Look(48, 48)


def ui_atlas_path(name):
    """Manage::Utility::GetUIAtlas, UIUtil::GetAtlas: resource type UI, folder "UIAtlas"."""
    return "UI/UIAtlas/" + name


def texture_path(*parts):
    """AssetManager::LoadAssetRes with resource type Texture: folder, sub-folder, file."""
    return "/".join(["Texture"] + [p for p in parts if p])


def photo_path(folder, name):
    """AssetManager::LoadAssetRes with resource type PlayerPhoto."""
    return "/".join(["PlayerPhoto", folder, name])


def atlases():
    """{atlas name: [(sprite name, look)]}, sprites in order."""
    out = {}

    def add(atlas, sprite_names, look):
        sprites = out.setdefault(atlas, [])
        for n in sprite_names:
            if n not in [s for s, _ in sprites]:
                sprites.append((n, look))

    add("Common", MONEY_ICONS + COMMON_ITEM_ICONS + LOCK_ICONS, ICON_COMMON)
    add("SmallItemIcon", col(ITEM_S), ICON_SMALL)
    add("PlayerCardFrame", col(RANK_FRAME), CARD_FRAME)
    add("PlayerCardFrame", col(LEVEL_FRAME), LEVEL_PLATE)
    add("PlayerCardIcon", CARD_POSITION, POSITION_PLATE)
    add("PlayerCardIcon", col(CARD_KIND), KIND_ICON)
    add("PlayerCardSE", col(SE_FRONT) + col(SE_BACK), SE_PLATE)
    add("TeamMark32", col(EMBLEM_32), MARK_32)
    add("TeamMark64", col(EMBLEM_64), MARK_64)
    add("Profile", col(PROFILE) + [DEFAULT_PROFILE], PROFILE_ICON)
    add("Flag", col(NATION) + [DEFAULT_NATION], FLAG_ICON)
    add("InGame", col(WEATHER), WEATHER_ICON)
    add("BuffIcon", col(BUFF), BUFF_ICON)
    add("TierIcon", col(TIER), TIER_ICON)
    add(SIDE_TAG_SPRITE[0], [SIDE_TAG_SPRITE[1]], SIDE_TAG)
    add(COUNT_ATLAS, COUNT_SPRITES, COUNT_NUMBER)
    add(MENU_ATLAS, MENU_ICONS, MENU_ICON)
    add(SHOP_ATLAS, SHOP_TAGS, SHOP_TAG)
    add(RANKING_ATLAS, RANKING_ICONS, MENU_ICON)
    add(RANK_ATLAS, RANK_ICONS, RANK_ICON)
    add(OPTION_ATLAS, OPTION_HANDLES, OPTION_HANDLE)
    add(OPTION_ATLAS, OPTION_BARS, OPTION_BAR)
    add(OPTION_ATLAS, OPTION_ICONS, OPTION_ICON)
    add(MATCH_ATLAS, PITCH_MARKS, PITCH_MARK)
    add(MATCH_ATLAS, RESULT_PLATES, RESULT_PLATE)
    add(MATCH_ATLAS, GRADE_PLATES, GRADE_PLATE)
    return out


def sprite_textures():
    """{resource path: look} of the textures that are sprites."""
    out = {}

    def add(folder, sprite_names, look):
        for n in sprite_names:
            out[texture_path(*folder, n)] = look

    add(("ItemIcon",), col(ITEM_L) + col(UNIFORM), ICON_LARGE)
    add(("TeamMark", "TeamMark32"), col(EMBLEM_32), MARK_32)
    add(("TeamMark", "TeamMark64"), col(EMBLEM_64), MARK_64)
    add(("Stadium", "StadiumIcon"), col(STADIUM), STADIUM_ICON)
    add(("TierIcon",), col(TIER), TIER_ICON)
    add(("GameTutorial",), loading_pictures(), PICTURE)
    return out


def plain_textures():
    """{resource path: look} of the textures that are no sprites."""
    out = {}
    for n in col(EMBLEM_256):
        out[texture_path("TeamMark", "TeamMark256", n)] = MARK_256
    for n in col(EMBLEM_256_P) + LEAGUE_EMBLEMS:
        out[texture_path("TeamMark", "TeamMark256_P", n)] = MARK_256
    for (_, name), (_, folder) in zip(column(*PHOTO[:2]), column(*PHOTO_PATH[:2])):
        if name not in NO_NAME:
            out[photo_path(folder, name)] = PHOTO_LOOK
    out[photo_path(*PHOTO_COMMON)] = PHOTO_LOOK
    return out


def pack(sprites):
    """Rows of sprites across ATLAS_WIDTH, tallest first, 2 pixels apart; the texture is the
    smallest power of two that holds them. [(name, look, rect)], width, height."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i][1].height, i))
    placed = [None] * len(sprites)
    x = y = row_height = width = 0
    for i in order:
        name, look = sprites[i]
        if look.width > ATLAS_WIDTH:
            fail("sprite %s is wider than an atlas" % name)
        if x and x + look.width > ATLAS_WIDTH:
            x, y, row_height = 0, y + row_height + 2, 0
        placed[i] = (name, look, [x, y, look.width, look.height])
        x += look.width + 2
        row_height = max(row_height, look.height)
        width = max(width, x - 2)
    height = y + row_height

    def power(n):
        p = 1
        while p < n:
            p *= 2
        return p
    return placed, power(width), power(height)


def atlas_file(name, sprites):
    placed, width, height = pack(sprites)
    data = {"tag": name, "texture": {"width": width, "height": height}, "sprites": []}
    for sprite, look, rect in placed:
        data["sprites"].append({"name": sprite, "rect": rect, "pivot": [0.5, 0.5], "border": list(look.border)})
    return data


def sprite_texture_file(path, look):
    return {"width": look.width, "height": look.height, "texture": path, "rect": [0, 0, look.width, look.height],
            "pivot": [0.5, 0.5], "border": list(look.border)}


def texture_file(look):
    return {"width": look.width, "height": look.height}


def check_sprite(where, rect, border, width, height):
    x, y, w, h = rect
    if not (w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= width and y + h <= height):
        fail("%s: rect %s outside the %dx%d texture" % (where, rect, width, height))
    left, bottom, right, top = border
    if min(border) < 0 or left + right > w or bottom + top > h:
        fail("%s: border %s does not fit the rect" % (where, list(border)))


def check_atlas(name, data):
    seen = set()
    for s in data["sprites"]:
        if not s["name"] or s["name"] in seen:
            fail("atlas %s: sprite name '%s' empty or twice" % (name, s["name"]))
        seen.add(s["name"])
        check_sprite("atlas %s: %s" % (name, s["name"]), s["rect"], s["border"],
                     data["texture"]["width"], data["texture"]["height"])
    rects = [s["rect"] for s in data["sprites"]]
    for i, a in enumerate(rects):
        for b in rects[i + 1:]:
            if a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]:
                fail("atlas %s: sprites overlap at %s and %s" % (name, a, b))


# ---------------------------------------------------------------------------------------------
# The names the game code looks up, composed as the code composes them.

def looked_up():
    """[(kind, resource path, sprite name or "", source)]; kind is "atlas sprite", "sprite" or
    "texture". Values that name nothing are kept with kind "none"."""
    n = []

    def atlas(name, sprite_names, where):
        n.append(("atlas", ui_atlas_path(name), "", where))
        for s in sprite_names:
            n.append(("atlas sprite" if s not in NO_NAME else "none", ui_atlas_path(name), s, where))

    def atlas_col(name, art, user):
        for _, value in column(art[0], art[1]):
            n.append(("atlas sprite" if value not in NO_NAME else "none", ui_atlas_path(name), value,
                      "%s (%s)" % (source(art), user)))

    def texture_col(kind, folder, art, user):
        for _, value in column(art[0], art[1]):
            n.append((kind if value not in NO_NAME else "none", texture_path(*folder, value if value not in NO_NAME else ""),
                      "", "%s (%s)" % (source(art), user)))

    atlas("Common", MONEY_ICONS, "Manage::Utility::SetMoneyIcon, GetMoneyIconName")
    atlas("Common", COMMON_ITEM_ICONS, "Manage::Utility::GetCommonAtlasIconName")
    atlas("Common", LOCK_ICONS, "PlayerDetailInfoUI.SetLockButtonImage")
    atlas_col("SmallItemIcon", ITEM_S, "MessageCostBoxUI.ApplyCost, Unit.UnitItemUI, Unit.UnitShopCostInfoUI")
    texture_col("sprite", ("ItemIcon",), ITEM_L, "Manage::Utility::GetItemIcon, Unit.UnitItemUI")
    texture_col("sprite", ("ItemIcon",), UNIFORM, "Manage::Utility::GetUniformIcon")
    atlas_col("PlayerCardFrame", RANK_FRAME, "Unit.UnitPlayerUI.SetPlayerRankBG")
    atlas_col("PlayerCardFrame", LEVEL_FRAME, "Unit.UnitPlayerUI.SetPlayerRankBG")
    atlas("PlayerCardIcon", CARD_POSITION, "Unit.UnitPlayerUI.SetPlayerLineupPosition")
    atlas_col("PlayerCardIcon", CARD_KIND, "Card::Utility::GetCardIconAltas, GetCardGradeIconName")
    atlas_col("PlayerCardSE", SE_FRONT, "Unit.UnitPlayerUI.SetPlayerSE")
    atlas_col("PlayerCardSE", SE_BACK, "Unit.UnitPlayerUI.SetPlayerSE")
    atlas_col("TeamMark32", EMBLEM_32, "Manage::Utility::GetSpriteTeamMark32, Unit.UnitTeamUI TeamMark_32")
    atlas_col("TeamMark64", EMBLEM_64, "Manage::Utility::GetSpriteTeamMark64, Unit.UnitTeamUI TeamMark_64")
    texture_col("sprite", ("TeamMark", "TeamMark32"), EMBLEM_32, "Manage::Utility::GetTextureTeamMark32")
    texture_col("sprite", ("TeamMark", "TeamMark64"), EMBLEM_64, "Manage::Utility::GetTextureTeamMark64")
    texture_col("texture", ("TeamMark", "TeamMark256"), EMBLEM_256,
                "Manage::Utility::GetTextureTeamMark256, Unit.UnitTeamUI TeamMark_256")
    texture_col("texture", ("TeamMark", "TeamMark256_P"), EMBLEM_256_P,
                "Manage::Utility::GetTextureTeamMark256Primary, Unit.UnitTeamUI TeamMark_256_P")
    for name in LEAGUE_EMBLEMS:
        n.append(("texture", texture_path("TeamMark", "TeamMark256_P", name), "",
                  "Manage::Utility::GetLeagueSpriteName, GetTextureTeamMark256Primary (club league emblem)"))
    atlas_col("Profile", PROFILE, "Manage::Utility::GetUserProfileIconName, Unit.UnitUserInfoUI")
    atlas("Profile", [DEFAULT_PROFILE], "Manage::Utility::GetUserProfileIconName without a row")
    atlas_col("Flag", NATION, "Manage::Utility::GetNationIconName, Unit.UnitUserInfoUI")
    atlas("Flag", [DEFAULT_NATION], "Manage::Utility::GetNationIconName without a row")
    texture_col("sprite", ("Stadium", "StadiumIcon"), STADIUM, "Unit.UnitTeamUI stadium by id, UIUtil::SetImage")
    texture_col("sprite", ("TierIcon",), TIER, "Manage::Utility::GetUserTierGradeIcon")
    atlas_col("TierIcon", TIER, "BasicMode::GameRewardUI tier icon")
    atlas_col("InGame", WEATHER, "Manage::Utility::GetWeatherAtlas")
    atlas_col("BuffIcon", BUFF, "match buff entries")
    atlas(SIDE_TAG_SPRITE[0], [SIDE_TAG_SPRITE[1]], "MatchResultUI: the tag of the user's side")
    atlas(COUNT_ATLAS, COUNT_SPRITES, "NetMatchTimerUI: IN_C_NO_{0}")
    atlas(MENU_ATLAS, MENU_ICONS, "QuickMenuPageUI.SetEventModeInfo")
    atlas(SHOP_ATLAS, SHOP_TAGS, "ShopListItemUI tag badges")
    atlas(RANKING_ATLAS, RANKING_ICONS, "RankingBattleRankingUI.Apply (play type icon)")
    atlas(RANK_ATLAS, RANK_ICONS, "RankingBattleRewardInfoPopupUI: ico_rank0{0} for ranks 1 to 3")
    atlas(OPTION_ATLAS, OPTION_HANDLES + OPTION_BARS + OPTION_ICONS, "OptionBoxUI.SoundItemUI.Refresh")
    atlas(MATCH_ATLAS, PITCH_MARKS, "StrikeZoneUI.MarkSpriteName (pitch log marks)")
    atlas(MATCH_ATLAS, RESULT_PLATES, "turn result banner backgrounds")
    atlas(MATCH_ATLAS, GRADE_PLATES, "Match::MatchUtility::GetPitchGrade (BallCompetenceUI)")
    for name in loading_pictures():
        n.append(("sprite", texture_path("GameTutorial", name), "", "GameLoadingPageItem.Apply LOADING_IMG_{0:D3}"))
    for (_, name), (_, folder) in zip(column(*PHOTO[:2]), column(*PHOTO_PATH[:2])):
        n.append(("texture" if name not in NO_NAME else "none", photo_path(folder, name), "",
                  "%s, %s (Card::Utility::GetPlayerPhoto)" % (source(PHOTO_PATH), source(PHOTO))))
    n.append(("texture", photo_path(*PHOTO_COMMON), "", "Card::Utility::GetPlayerPhoto without a photo"))
    n.append(("shader", BLEND_SHADER, "", "Unit.UnitTextureBlend (loaded at start-up by RegisterUITemplates)"))
    return n


def check_looked_up(entries, atlas_data, sprite_data, texture_data):
    """Each entry with its status: "ok", "none" (a table value that names no sprite) or "MISSING"."""
    out = []
    for kind, path, name, where in entries:
        if kind == "none":
            out.append(("none", "no sprite", path, name, where))
            continue
        if kind == "atlas":
            ok = path in atlas_data
        elif kind == "atlas sprite":
            ok = path in atlas_data and any(s["name"] == name for s in atlas_data[path]["sprites"])
        elif kind == "sprite":
            ok = path in sprite_data
        elif kind == "texture":
            ok = path in texture_data or path in sprite_data
        elif kind == "shader":
            ok = True
        else:
            fail("unknown kind " + kind)
        out.append(("ok" if ok else "MISSING", kind, path, name, where))
    return out


# ---------------------------------------------------------------------------------------------
# Output.

def dumps(data):
    """One line; an atlas with one line per sprite."""
    def line(d):
        return json.dumps(d, separators=(", ", ": "), ensure_ascii=False)
    if "sprites" not in data:
        return line(data) + "\n"
    head = dict((k, v) for k, v in data.items() if k != "sprites")
    return line(head)[:-1] + ', "sprites": [\n' + ",\n".join(" " + line(s) for s in data["sprites"]) + "\n]}\n"


def border_text(border):
    return ",".join(str(b) for b in border)


def listing_lines(atlas_data, sprite_data, texture_data, checked):
    lines = ["UI art written by tools/gen_ui_assets.py; do not edit.",
             "Fields are separated by tabs. Rects are x,y,width,height in texture pixels; borders",
             "left,bottom,right,top.", "", "== Atlases"]
    for path, data in sorted(atlas_data.items()):
        t = data["texture"]
        lines.append("atlas\t%s\ttag %s\ttexture %dx%d\t%d sprites" % (path, data["tag"], t["width"], t["height"],
                                                                      len(data["sprites"])))
        for s in data["sprites"]:
            lines.append("\tsprite\t%s\t%s\tborder %s" % (s["name"], ",".join(str(v) for v in s["rect"]),
                                                          border_text(s["border"])))
    lines += ["", "== Sprites (textures that are sprites)"]
    for path, data in sorted(sprite_data.items()):
        lines.append("sprite\t%s\t%s\tborder %s" % (path, ",".join(str(v) for v in data["rect"]),
                                                    border_text(data["border"])))
    lines += ["", "== Textures"]
    for path, data in sorted(texture_data.items()):
        lines.append("texture\t%s\t%dx%d" % (path, data["width"], data["height"]))
    lines += ["", "== Looked up by the game code", "status\tkind\tpath\tsprite\tsource"]
    lines += ["\t".join(e) for e in checked]
    return lines


def main():
    atlas_data = {}
    for name, sprites in atlases().items():
        data = atlas_file(name, sprites)
        check_atlas(name, data)
        atlas_data[ui_atlas_path(name)] = data
    sprite_data = {}
    for path, look in sprite_textures().items():
        data = sprite_texture_file(path, look)
        check_sprite(path, data["rect"], data["border"], data["width"], data["height"])
        sprite_data[path] = data
    for path, data in sprite_data.items():
        if path.startswith(EMBLEM_64_IMAGES):
            data["image"] = emblem_image(path.split("/")[-1])[0]  # the PNG tools/gen_texture_assets.py writes
    texture_data = dict((path, texture_file(look)) for path, look in plain_textures().items())
    for path in texture_data:
        if path in sprite_data or path in atlas_data:
            fail("%s written twice" % path)

    checked = check_looked_up(looked_up(), atlas_data, sprite_data, texture_data)
    missing = [e for e in checked if e[0] == "MISSING"]

    files = {}
    for group in (atlas_data, sprite_data, texture_data):
        for path, data in group.items():
            files[path] = dumps(data)
    written = set()
    for path, text in sorted(files.items()):
        target = os.path.join(RESOURCES, *path.split("/")) + ".json"
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
        written.add(os.path.normpath(target))
    for folder in MANAGED:
        for base, _, found in os.walk(os.path.join(RESOURCES, *folder.split("/"))):
            for name in found:
                target = os.path.normpath(os.path.join(base, name))
                if target not in written:
                    os.remove(target)
    with open(LISTING, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(listing_lines(atlas_data, sprite_data, texture_data, checked)) + "\n")
    print("wrote %d files; %d names checked" % (len(files), len(checked)), file=sys.stderr)
    if missing:
        fail("names missing from the art:\n" + "\n".join("\t".join(e) for e in missing))


if __name__ == "__main__":
    main()
