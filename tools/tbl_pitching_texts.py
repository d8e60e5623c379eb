"""Texts the pitching display of the match scene shows by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The gauge: the pitch's speed, and its name with the short name.
    (8001001, "{0}km/h", "{0} km/h", "{0} km/h", "{0}km/h", "{0}km/h"),
    (8001002, "{0}({1})", "{0} ({1})", "{0} ({1})", "{0}({1})", "{0}({1})"),
    # The pitch button.
    (8001018, "투구", "Pitch", "Lanzar", "投球", "投球"),
    # The pick-off buttons: the base, then the action.
    (910141, "1루", "1B", "1B", "一塁", "一垒"),
    (910142, "2루", "2B", "2B", "二塁", "二垒"),
    (910143, "3루", "3B", "3B", "三塁", "三垒"),
    (910144, "견제", "Pick-off", "Sorpresa", "牽制", "牵制"),
]
