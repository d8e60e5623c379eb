"""Texts of the basic mode scene and its reward page by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The reward page: title, captions of the tier, rank points and golden balls.
    (3000007, "경기 보상", "Match Rewards", "Recompensas del partido", "試合報酬", "比赛奖励"),
    (1100040, "티어", "Tier", "Nivel", "ティア", "段位"),
    (1100038, "랭크 포인트", "Rank Points", "Puntos de rango", "ランクポイント", "排名积分"),
    (1100039, "골든볼", "Golden Balls", "Balones de oro", "ゴールデンボール", "金球"),
    # Shown when the match gave no golden balls.
    (3000008, "이번 경기에서 획득한 골든볼이 없습니다.", "This match gave no golden balls.",
     "Este partido no dio balones de oro.", "この試合で獲得したゴールデンボールはありません。",
     "本场比赛没有获得金球。"),
    # The buttons: the next match, back to the main menu.
    (1100041, "다음 경기", "Next Match", "Siguiente partido", "次の試合", "下一场比赛"),
    (3000021, "나가기", "Exit", "Salir", "終了", "退出"),
    # The rank points: the new total, a gain and a loss ({0} the points, a loss below 0).
    (3000011, "{0:n0} 점", "{0:n0} pts", "{0:n0} pts", "{0:n0} pt", "{0:n0} 分"),
    (3000009, "+{0}", "+{0}", "+{0}", "+{0}", "+{0}"),
    (3000027, "{0}", "{0}", "{0}", "{0}", "{0}"),
    # The golden balls the match gave ({0} the count).
    (3000012, "x {0}", "x {0}", "x {0}", "x {0}", "x {0}"),
]
