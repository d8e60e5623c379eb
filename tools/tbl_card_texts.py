"""Texts the player cards and the lineup preview box show by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The hand line of a card: the side, then the title for batters and for pitchers.
    (1100012, "좌", "Left", "Zurdo", "左", "左"),
    (1100013, "우", "Right", "Derecho", "右", "右"),
    (1100014, "양", "Both", "Ambos", "両", "左右"),
    (1100015, "타격", "Bats", "Batea", "打", "击球"),
    (1100016, "투구", "Throws", "Lanza", "投", "投球"),
    # The lineup preview box: title, the four lists, the power captions, the share button.
    (2100044, "라인업 미리보기", "Lineup Preview", "Vista de la alineación", "ラインナップ", "阵容预览"),
    (2100045, "선발 투수", "Starting Pitchers", "Abridores", "先発投手", "先发投手"),
    (2100046, "구원 투수", "Relief Pitchers", "Relevistas", "救援投手", "救援投手"),
    (2100047, "선발 타자", "Starting Batters", "Bateadores titulares", "先発打者", "先发打者"),
    (2100048, "후보 타자", "Bench", "Banca", "控え野手", "替补打者"),
    (2100049, "팀 전력", "Team Power", "Poder del equipo", "チーム戦力", "球队战力"),
    (2100050, "타격", "Batting", "Bateo", "打撃", "打击"),
    (2100051, "투구", "Pitching", "Pitcheo", "投球", "投球"),
    (2100052, "공유하기", "Share", "Compartir", "共有", "分享"),
]
