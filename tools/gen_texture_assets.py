#!/usr/bin/env python3
"""Writes the textures the player-part and kit tables name, with a small generated image each:

  resources/Player/Texture, Player/Normal, Player/Decal  the part textures and normal maps of
        TBL/PartsMaterial, in the folders TBL/PartsRescPath gives them (team folders by the club's
        short name in English);
  resources/Player/Texture/Team/<kit id>                  the dugout texture of each TBL/TeamParts row;
  resources/Font/ImageFont                                the club fonts TBL/TeamParts names;
  resources/Image                                         the images, one PNG per distinct image,
        named by a digest of its bytes (identical images are stored once).

A texture file is the engine's ({"width", "height"}) with "image": the resource path of its PNG;
the image has the texture's size. The 64-pixel emblems written by tools/gen_ui_assets.py take
their images from emblem_image() here, and this script writes those images too.

Deterministic; standard library only. Run from anywhere: python3 tools/gen_texture_assets.py
"""

import hashlib
import json
import os
import struct
import sys
import zlib

from gen_field_assets import PARTS_TYPE, read_table
import tbl_cards
import tbl_ids

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")

# Folders of resources/ this script owns (files it did not write are removed).
MANAGED = ["Player/Texture", "Player/Normal", "Player/Decal", "Font/ImageFont", "Image"]

RENDERED = ("Nam01RTTX256", "Num01RTTX256")  # drawn at match load, not files
PART_SIZE = 16
NORMAL_SIZE = 4
DUGOUT_SIZE = (32, 16)
EMBLEM_SIZE = 64
TEAM_PARTS = ("jersey", "pants", "cap", "helmet")


def fail(text):
    raise SystemExit("gen_texture_assets: " + text)


# ---------------------------------------------------------------------------------------------
# Images.

def png(width, height, pixel):
    """RGB PNG bytes; pixel(x, y) gives (r, g, b)."""
    raw = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def rgb(colour):
    return tuple(int(round(v * 255)) for v in colour)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def club_colours(code):
    entry = tbl_cards.CLUBS[tbl_ids.CLUB_CODES.index(code)]
    return rgb(entry[6]), rgb(entry[7]), rgb(entry[8])


NEUTRAL = ((200, 200, 204), (60, 60, 64), (140, 140, 144))
SKIN = [(236, 200, 170), (200, 150, 110), (130, 90, 60)]


def part_image(name, kind, code):
    """A part texture: its colours in stripes (the kit's for club parts)."""
    if name.endswith(("_0", "_1", "_2")) and kind in ("face", "neck", "hand_L", "hand_R"):
        base = SKIN[int(name[-1])]
        colours = (base, mix(base, (0, 0, 0), 0.15), base)
    else:
        colours = club_colours(code) if code else NEUTRAL
    main, sub, accent = colours
    return png(PART_SIZE, PART_SIZE, lambda x, y: accent if y in (3, 12) else sub if x < 2 else main)


def normal_image():
    """A flat normal map."""
    return png(NORMAL_SIZE, NORMAL_SIZE, lambda x, y: (128, 128, 255))


def dugout_image(code):
    main, sub, accent = club_colours(code)
    w, h = DUGOUT_SIZE
    return png(w, h, lambda x, y: accent if y < 3 else sub if y >= h - 4 else main)


def emblem_image(name):
    """(resource path, PNG bytes) of a 64-pixel emblem ("Emblem_ASH_64"): a disc in club colours."""
    code = name.split("_")[1]
    main, sub, accent = club_colours(code)
    c = (EMBLEM_SIZE - 1) / 2.0

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        return sub if d > 31 else accent if d > 26 else main
    data = png(EMBLEM_SIZE, EMBLEM_SIZE, pixel)
    return image_path(data), data


def image_path(data):
    return "Image/" + hashlib.sha1(data).hexdigest()[:16]


# ---------------------------------------------------------------------------------------------
# What the code loads, composed as figure/ResourceCacheManager.cpp composes it.

def short_names():
    """Club number -> short name in English (the team folders' names)."""
    english = dict((row[0], row[2]) for row in read_table("UIString"))
    out = {}
    for row in read_table("TeamGroup"):
        out[int(row[0])] = english.get(row[2], row[2])
    return out


def rules():
    out = {}
    for kind, part, tag, team, path in read_table("PartsRescPath"):
        out.setdefault(kind, []).append((part, tag, team == "1", path))
    return out


def rule_for(table, resc, kind, tag):
    for part, item_tag, team, path in table[resc]:
        if part and part != kind:
            continue
        if item_tag and item_tag not in tag:
            continue
        return team, path
    fail("no %s path for %s (%s)" % (resc, kind, tag))


def texture_kind(kind, material_index):
    """The kind a material row's textures are looked up with (ResourceCacheManager TextureKind)."""
    if material_index != 2:
        return kind
    if kind == "pants":
        return "socks"
    if kind.startswith(("glove_pitcher", "glove_1stbase", "glove_infield", "glove_outfield", "catcher_glove")):
        return "hand_" + kind[-1]
    return kind


def part_textures():
    """{resource path: (kind of image, name, part kind, club code)} of the parts table."""
    items = dict((int(r[0]), (PARTS_TYPE[int(r[2])], r[4])) for r in read_table("PartsItem"))
    table = rules()
    names = short_names()
    out = {}
    for row in read_table("PartsMaterial"):
        tid = int(row[0])
        if tid not in items:
            fail("PartsMaterial %d has no PartsItem row" % tid)
        kind, tag = items[tid]
        code = tag if tag in tbl_ids.CLUB_CODES else ""
        for slot, name in enumerate(row[7:15]):
            if not name or name in RENDERED:
                continue
            resc = "Normal" if slot == 1 else "Decal" if slot == 2 else "Texture"
            team, path = rule_for(table, resc, texture_kind(kind, int(row[4])), tag)
            if team or "{1}" in path:
                if not code:
                    fail("%s: a team texture of no club" % name)
                path = path.replace("{1}", names[tbl_ids.CLUB_CODES.index(code) + 1])
            path = path.replace("{0}", kind)
            out[path + "/" + name] = ("normal" if resc == "Normal" else "part", name, kind, code)
    return out


def dugouts():
    out = {}
    for row in read_table("TeamParts"):
        name = row[4]
        if name in ("", "-"):
            continue
        code = name.split("_")[-1]
        out["Player/Texture/Team/%s/%s" % (row[0], name)] = code
    return out


def club_fonts():
    fonts = set()
    for row in read_table("TeamParts"):
        for name in (row[64], row[66]):
            if name not in ("", "-"):
                fonts.add(name)
    return sorted(fonts)


def emblems():
    return sorted(set(row[3] for row in read_table("TeamResource") if row[3] not in ("", "-", "-1")))


# ---------------------------------------------------------------------------------------------
# Output.

def main():
    files = {}
    images = {}

    def texture(path, size, data):
        image = image_path(data)
        images[image] = data
        files[path + ".json"] = json.dumps({"width": size[0], "height": size[1], "image": image},
                                           separators=(", ", ": ")) + "\n"

    normal = normal_image()
    for path, (look, name, kind, code) in sorted(part_textures().items()):
        if look == "normal":
            texture(path, (NORMAL_SIZE, NORMAL_SIZE), normal)
        else:
            texture(path, (PART_SIZE, PART_SIZE), part_image(name, kind, code))
    for path, code in sorted(dugouts().items()):
        texture(path, DUGOUT_SIZE, dugout_image(code))
    for name in club_fonts():
        files["Font/ImageFont/%s.json" % name] = json.dumps({"dynamic": False}) + "\n"
    for name in emblems():
        path, data = emblem_image(name)
        images[path] = data

    written = set()
    for path, text in sorted(files.items()):
        written.add(write(path, text.encode("utf-8")))
    for path, data in sorted(images.items()):
        written.add(write(path + ".png", data))
    for folder in MANAGED:
        for base, _, found in os.walk(os.path.join(RESOURCES, *folder.split("/"))):
            for name in found:
                target = os.path.normpath(os.path.join(base, name))
                if target not in written:
                    os.remove(target)
    print("wrote %d texture and font files, %d images" % (len(files), len(images)), file=sys.stderr)


def write(path, data):
    target = os.path.normpath(os.path.join(RESOURCES, *path.split("/")))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(data)
    return target


if __name__ == "__main__":
    main()
