"""Texts of the team management scene, its lineup page, tab bar, roster page and power panel by
string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The lobby page's title.
    (2000002, "팀 관리", "Team management", "Gestión del equipo", "チーム管理", "球队管理"),
    # The tab bar: three tabs, the lineup preview and the automatic lineup.
    (2100010, "타자", "Batters", "Bateadores", "打者", "击球员"),
    (2100011, "투수", "Pitchers", "Lanzadores", "投手", "投手"),
    (2100012, "방출", "Release", "Liberar", "放出", "解约"),
    (2100013, "라인업 보기", "View lineup", "Ver alineación", "ラインナップ表示", "查看阵容"),
    (2100014, "자동 편성", "Auto lineup", "Alineación auto", "自動編成", "自动编排"),
    # The power panel: team, pitcher and batter power, the batting order button.
    (2100015, "팀 전력", "Team power", "Poder del equipo", "チーム戦力", "球队战力"),
    (2100018, "투수 전력", "Pitcher power", "Poder de lanzadores", "投手戦力", "投手战力"),
    (2100019, "타자 전력", "Batter power", "Poder de bateadores", "打者戦力", "击球员战力"),
    (2100020, "타순 변경", "Batting order", "Orden al bate", "打順変更", "更改棒次"),
    # The power tooltips: the total of a side and one stat row.
    (2100053, "{0} 전력 합계", "{0} power total", "Poder total de {0}", "{0}戦力合計", "{0}战力合计"),
    (2100054, "{0}", "{0}", "{0}", "{0}", "{0}"),
    # Swap refusals with the server's code.
    (2100056, "라인업 교체에 실패했습니다. ({0})", "The lineup swap failed. ({0})",
     "No se pudo cambiar la alineación. ({0})", "ラインナップの交代に失敗しました。({0})", "阵容替换失败。({0})"),
    (2100057, "포지션 교체에 실패했습니다. ({0})", "The position swap failed. ({0})",
     "No se pudo cambiar la posición. ({0})", "ポジションの交代に失敗しました。({0})", "位置替换失败。({0})"),
    # Growth checks before a request.
    (2100065, "{0}이(가) 부족합니다. {1}을(를) 모아 주세요.", "Not enough {0}. Collect more {1}.",
     "No tienes suficiente {0}. Consigue más {1}.", "{0}が足りません。{1}を集めてください。",
     "{0}不足。请收集更多{1}。"),
    (2100066, "{0} 티어가 되면 랭크업할 수 있습니다.", "Reach the {0} tier to rank up.",
     "Alcanza el nivel {0} para subir de rango.", "{0}ティアになるとランクアップできます。", "达到{0}段位后可以升阶。"),
    (2100067, "더 이상 랭크업할 수 없습니다.", "This card cannot rank up any further.",
     "Esta carta no puede subir más de rango.", "これ以上ランクアップできません。", "该卡无法继续升阶。"),
    (2100076, "랭크업할 수 없는 카드입니다.", "This card cannot rank up.", "Esta carta no puede subir de rango.",
     "ランクアップできないカードです。", "该卡无法升阶。"),
    # The same real player twice in the lineup.
    (2100077, "같은 선수가 이미 라인업에 있습니다.", "The same player is already in the lineup.",
     "Ese jugador ya está en la alineación.", "同じ選手がすでにラインナップにいます。", "阵容中已有同一名球员。"),
    # A batter row without a position.
    (900061, "--", "--", "--", "--", "--"),
]
