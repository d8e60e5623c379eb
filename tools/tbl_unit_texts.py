"""Texts the card, pitch and lineup widgets show by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # A name with the short text of its main position.
    (2000003, "{0}({1})", "{0} ({1})", "{0} ({1})", "{0}({1})", "{0}({1})"),
    # A pitch speed in miles and in kilometres an hour.
    (2100029, "{0}mph", "{0} mph", "{0} mph", "{0}mph", "{0}mph"),
    (2100075, "{0}km/h", "{0} km/h", "{0} km/h", "{0}km/h", "{0}km/h"),
    # The lineup position of a card outside the lineup.
    (2100030, "대기", "Bench", "Banca", "控え", "替补"),
]
