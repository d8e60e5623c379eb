#!/usr/bin/env python3
"""Writes the stills of the logo clips: resources/Video/<clip>_Still.png for each clip that
resources/Video/LogoClips.json names, 1280 x 720, the picture the window shows in the video's
target while the clip plays (headless nothing reads them).

  Logo_Vark  the studio's name in orange block letters on charcoal;
  Logo_Orv3  a baseball over the game's name in white on navy.
A clip of another name gets the game's picture.

Deterministic; standard library only. Run from anywhere: python3 tools/gen_logo_stills.py
"""

import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
VIDEO = os.path.join(ROOT, "resources", "Video")
WIDTH, HEIGHT = 1280, 720

# 5 x 7 block letters, top row first.
LETTERS = {
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "3": ["XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."],
}


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Canvas:
    def __init__(self, background):
        self.rows = [bytearray(background * WIDTH) for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.rows[y][3 * x:3 * x + 3] = bytes(colour)

    def box(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(HEIGHT, y1)):
            self.rows[y][3 * max(0, x0):3 * min(WIDTH, x1)] = bytes(colour) * (min(WIDTH, x1) - max(0, x0))

    def word(self, text, centre_y, cell, colour):
        width = len(text) * 6 * cell - cell
        x = (WIDTH - width) // 2
        top = centre_y - 7 * cell // 2
        for letter in text:
            for r, line in enumerate(LETTERS[letter]):
                for c, mark in enumerate(line):
                    if mark == "X":
                        self.box(x + c * cell, top + r * cell, x + (c + 1) * cell, top + (r + 1) * cell, colour)
            x += 6 * cell


def studio():
    canvas = Canvas((24, 26, 32))
    canvas.word("VARK", 330, 28, (240, 140, 40))
    canvas.box(340, 470, 940, 478, (240, 140, 40))
    return canvas


def game():
    canvas = Canvas((16, 32, 72))
    cx, cy, radius = WIDTH // 2, 250, 140
    for y in range(cy - radius, cy + radius + 1):
        for x in range(cx - radius, cx + radius + 1):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if d2 <= radius * radius:
                canvas.put(x, y, (245, 245, 240))
                # The seams: two arcs of circles off either side of the ball.
                for sx in (cx - 2 * radius + 40, cx + 2 * radius - 40):
                    seam = ((x - sx) ** 2 + (y - cy) ** 2) ** 0.5
                    if abs(seam - (radius + 20)) < 5:
                        canvas.put(x, y, (200, 30, 40))
    canvas.word("ORV3", 520, 22, (255, 255, 255))
    return canvas


def main():
    with open(os.path.join(VIDEO, "LogoClips.json"), encoding="utf-8") as f:
        clips = [clip["name"] for clip in json.load(f)["clips"]]
    for name in clips:
        canvas = studio() if name == "Logo_Vark" else game()
        path = os.path.join(VIDEO, name + "_Still.png")
        with open(path, "wb") as f:
            f.write(png(WIDTH, HEIGHT, canvas.rows))
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
