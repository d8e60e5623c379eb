"""Texts the match's zone panels show by string id: the timing slider's ends and the pitch speed.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The ends of the swing-timing slider: early and late.
    (8001003, "빠름", "Early", "Pronto", "早い", "偏早"),
    (8001004, "늦음", "Late", "Tarde", "遅い", "偏晚"),
    # The speed of the pitch just thrown: {0} the colour, {1} the speed.
    (8001017, "<color={0}>{1}km/h</color>", "<color={0}>{1} km/h</color>", "<color={0}>{1} km/h</color>",
     "<color={0}>{1}km/h</color>", "<color={0}>{1}km/h</color>"),
]
