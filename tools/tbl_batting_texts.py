"""Texts the batting buttons of the match scene show by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The batting buttons: ready, swing, bunt.
    (8001005, "준비", "Ready", "Listo", "準備", "准备"),
    (8001006, "스윙", "Swing", "Swing", "スイング", "挥棒"),
    (8001008, "번트", "Bunt", "Toque", "バント", "触击"),
]
