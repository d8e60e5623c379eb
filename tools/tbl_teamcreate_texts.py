"""Texts of the team creation pages by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

NL = "\\n"  # backslash-n in a cell: shown as a line break
FW_COMMA = "\uff0c"  # full-width comma: shown as ", "

UI_STRINGS = [
    # The welcome page.
    (2400001, "감독님" + FW_COMMA + "환영합니다!" + NL + "이제 함께할 구단을 선택해 주세요.",
     "Welcome" + FW_COMMA + "manager!" + NL + "Now choose the club you will lead.",
     "¡Bienvenido" + FW_COMMA + "mánager!" + NL + "Elige ahora el club que dirigirás.",
     "ようこそ、監督！" + NL + "率いる球団を選んでください。",
     "欢迎您，主教练！" + NL + "请选择您将执掌的球队。"),
    # The club picker: title, map caption, the two buttons and the swipe hint.
    (2400002, "구단 선택", "Choose your club", "Elige tu club", "球団選択", "选择球队"),
    (2400004, "리그 지도", "League map", "Mapa de la liga", "リーグマップ", "联盟地图"),
    (2400005, "선수 명단", "Roster", "Plantilla", "選手名簿", "球员名单"),
    (2400006, "다음", "Next", "Siguiente", "次へ", "下一步"),
    (2400008, "좌우로 밀어 지구를 바꿀 수 있습니다.", "Swipe left or right to change the division.",
     "Desliza a los lados para cambiar de división.", "左右にスワイプして地区を切り替えます。", "左右滑动可切换分区。"),
    # A division page's header.
    (2400007, "지구", "Division", "División", "地区", "分区"),
    # The confirm page.
    (2400003, "이 구단으로 시작하시겠습니까?", "Start with this club?", "¿Empezar con este club?",
     "この球団で始めますか？", "要以这支球队开始吗？"),
    # The back key before a club is chosen.
    (9999007, "구단을 선택해야 시작할 수 있습니다.", "Choose a club to start.", "Elige un club para empezar.",
     "球団を選ぶと始められます。", "请先选择球队再开始。"),
]
