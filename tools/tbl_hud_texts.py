"""Texts of the match's running, defence and steal-alarm buttons by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The relay button on an outfield ball; on an infield ball, and the steal alarm's throw.
    (910137, "중계 송구", "Relay Throw", "Tiro de relevo", "中継送球", "接力传球"),
    (910166, "송구", "Throw", "Tirar", "送球", "传球"),
    # The bases on the running and throw buttons: home, first, second, third.
    (8001009, "홈", "Home", "Home", "本塁", "本垒"),
    (8001010, "1루", "1st", "1.ª", "一塁", "一垒"),
    (8001011, "2루", "2nd", "2.ª", "二塁", "二垒"),
    (8001012, "3루", "3rd", "3.ª", "三塁", "三垒"),
    # The second line of the all-runners buttons, and their first: forward, back.
    (8001013, "전체", "All", "Todos", "全員", "全部"),
    (8001014, "진루", "Advance", "Avanzar", "進塁", "进垒"),
    (8001015, "귀루", "Return", "Regresar", "帰塁", "回垒"),
    # The relay button before a ball is in play.
    (8001016, "중계", "Relay", "Relevo", "中継", "接力"),
]
