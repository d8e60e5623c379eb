"""Texts of the main menu's to-do list, golden-ball box, basic-mode entry and golden-ball opening effect by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
]
