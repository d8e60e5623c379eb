"""Texts the profile scene and its record, tier and other-user popups show by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # Header buttons and the tier caption.
    (2200002, "팀명 변경", "Rename", "Renombrar", "チーム名変更", "修改队名"),
    (2200003, "구단 변경", "Club", "Club", "球団変更", "更换球队"),
    (2200004, "국가 변경", "Nation", "País", "国変更", "更换国家"),
    (2200014, "티어", "Tier", "Nivel", "ティア", "段位"),
    # Roster panel: the preview button and the power caption.
    (2200005, "라인업 보기", "View lineup", "Ver alineación", "ラインナップ", "查看阵容"),
    (2200010, "팀 전력", "Team power", "Poder del equipo", "チーム戦力", "球队战力"),
    # Record panel captions and units.
    (2200006, "통산 승리", "Total wins", "Victorias totales", "通算勝利", "总胜场"),
    (2200007, "랭킹", "Ranking", "Clasificación", "ランキング", "排名"),
    (2200008, "랭킹 포인트", "Ranking points", "Puntos de ranking", "ランキングポイント", "排名积分"),
    (2200009, "티어", "Tier", "Nivel", "ティア", "段位"),
    (2200012, "승", "W", "V", "勝", "胜"),
    (2200013, "위", "th", "º", "位", "名"),
    # The equipment caption.
    (2200011, "장비", "Equipment", "Equipo", "装備", "装备"),
    # Popup titles: records, tier information, another user's profile.
    (2200021, "기록", "Records", "Registros", "記録", "记录"),
    (2200044, "티어 정보", "Tier information", "Información de niveles", "ティア情報", "段位信息"),
    (2200111, "유저 정보", "User profile", "Perfil del usuario", "ユーザー情報", "玩家信息"),
    # Tier information rows: the rewards caption.
    (2200042, "티어 보상", "Tier rewards", "Recompensas del nivel", "ティア報酬", "段位奖励"),
]
