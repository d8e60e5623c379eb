"""Ids shared by the table generators: rows written by one generator name rows of another's.

Each generator imports this module; an id used by more than one generator is written here once,
never copied. Standard library only.
"""

# ---------------------------------------------------------------------------------------------
# Pitch types. Every pitch id has a trajectory in TBL/BallData and TBL/BallData_zero; the card
# tables give cards these pitches.
PITCH_FOURSEAM = 100001
PITCH_TWOSEAM = 100002
PITCH_CUTTER = 100003
PITCH_SLIDER = 100004
PITCH_CURVE = 100005
PITCH_CHANGEUP = 100006
PITCH_SPLITTER = 100007
PITCH_SINKER = 100008
PITCH_KNUCKLECURVE = 100009
PITCH_FORKBALL = 100010

# (pitch id, trajectory name), in id order.
PITCHES = [
    (PITCH_FOURSEAM, "FourSeam"),
    (PITCH_TWOSEAM, "TwoSeam"),
    (PITCH_CUTTER, "Cutter"),
    (PITCH_SLIDER, "Slider"),
    (PITCH_CURVE, "Curve"),
    (PITCH_CHANGEUP, "Changeup"),
    (PITCH_SPLITTER, "Splitter"),
    (PITCH_SINKER, "Sinker"),
    (PITCH_KNUCKLECURVE, "KnuckleCurve"),
    (PITCH_FORKBALL, "Forkball"),
]

# ---------------------------------------------------------------------------------------------
# Stadiums (TBL/Stadium). STADIUM_DEFAULT is this edition's default (StadiumConfig DefaultTID_Orv).
STADIUM_HARBORVIEW = 1001
STADIUM_CEDARHILL = 1002
STADIUM_STONEGATE = 1003
STADIUMS = [STADIUM_HARBORVIEW, STADIUM_CEDARHILL, STADIUM_STONEGATE]
STADIUM_DEFAULT = STADIUM_HARBORVIEW

# Defensive formation groups (TBL/DefenseFormation). Every stadium has a row of each group.
FORMATION_NORMAL = 1  # AIDefenseConst Default_Formation_ID
FORMATION_INFIELD_IN = 2
FORMATION_DOUBLE_PLAY = 3
FORMATION_NO_DOUBLES = 4
FORMATION_BUNT = 5
FORMATION_SHIFT_LEFT_BATTER = 6
FORMATION_SHIFT_RIGHT_BATTER = 7
FORMATION_HOMERUN = 9  # AIDefenseConst HomeRun_Formation_ID

# ---------------------------------------------------------------------------------------------
# The thirty club codes of the league, in alphabetical order: the display cameras
# DisplayCamera_<code> (camera kinds 190 to 219 of tables/CameraType.h) follow this order.
CLUB_CODES = [
    "ASH", "BAY", "BRK", "CAN", "CDR", "COL", "DUN", "ELM", "FAL", "GRN",
    "HAR", "IRV", "KES", "LNX", "MAR", "MER", "NOR", "OAK", "PEN", "QUA",
    "RED", "RIV", "SAL", "STN", "THO", "VAL", "WEL", "WIN", "YOR", "ZEN",
]


def stadium_resource(tid):
    """The stadium's scene and root object: "stadium_" + the code of its first home club (clubs
    take the stadiums in turn, so club i + 1 is the first at STADIUMS[i])."""
    return "stadium_" + CLUB_CODES[STADIUMS.index(tid)]

# ---------------------------------------------------------------------------------------------
# Items the golden-ball reward box gives (GameCommonTBL cells 8 to 12, bronze to diamond); the
# item table holds them.
GOLDENBALL_REWARD_ITEMS = [5001, 5002, 5003, 5004, 5005]

# ---------------------------------------------------------------------------------------------
# Texts that rows of the match tables name: id -> (KOR, ENG, SPA, JPN, CHI). They belong in the
# interface string table.
MATCH_TEXTS = {
    # Times of day (TimeSetting) and weathers (WeatherSetting).
    5200001: ("낮", "Day", "Día", "デーゲーム", "白天"),
    5200002: ("해질녘", "Sunset", "Atardecer", "夕暮れ", "黄昏"),
    5200003: ("밤", "Night", "Noche", "ナイター", "夜晚"),
    5200004: ("맑음", "Sunny", "Soleado", "晴れ", "晴"),
    5200005: ("흐림", "Cloudy", "Nublado", "曇り", "多云"),
    5200006: ("이슬비", "Drizzle", "Llovizna", "小雨", "小雨"),
    # Stadium names (Stadium).
    5200011: ("하버뷰 필드", "Harborview Field", "Harborview Field", "ハーバービュー・フィールド", "港景球场"),
    5200012: ("시더 힐 파크", "Cedar Hill Park", "Cedar Hill Park", "シダーヒル・パーク", "雪松山球场"),
    5200013: ("스톤게이트 돔", "Stonegate Dome", "Stonegate Dome", "ストーンゲート・ドーム", "石门巨蛋"),
    # Pitcher-change prompts (AIPlayerChangeInduce).
    5200020: ("선발 투수가 4점을 내줬습니다. 투수를 교체할까요?", "Your starter has given up 4 runs. Change pitchers?",
              "Tu abridor ha permitido 4 carreras. ¿Cambiar de lanzador?", "先発が4失点しました。投手を交代しますか？",
              "先发投手已失4分。要换投手吗？"),
    5200021: ("선발 투수가 지쳤습니다. 투수를 교체할까요?", "Your starter is tiring. Change pitchers?",
              "Tu abridor está cansado. ¿Cambiar de lanzador?", "先発が疲れています。投手を交代しますか？",
              "先发投手已疲劳。要换投手吗？"),
    5200022: ("구원 투수가 3점을 내줬습니다. 투수를 교체할까요?", "Your reliever has given up 3 runs. Change pitchers?",
              "Tu relevista ha permitido 3 carreras. ¿Cambiar de lanzador?", "中継ぎが3失点しました。投手を交代しますか？",
              "中继投手已失3分。要换投手吗？"),
    5200023: ("구원 투수가 지쳤습니다. 투수를 교체할까요?", "Your reliever is tiring. Change pitchers?",
              "Tu relevista está cansado. ¿Cambiar de lanzador?", "中継ぎが疲れています。投手を交代しますか？",
              "中继投手已疲劳。要换投手吗？"),
    5200024: ("마무리 투수가 흔들립니다. 투수를 교체할까요?", "Your closer is struggling. Change pitchers?",
              "Tu cerrador tiene problemas. ¿Cambiar de lanzador?", "抑えが打ち込まれています。投手を交代しますか？",
              "终结投手状态不稳。要换投手吗？"),
    # Formation names (DefenseFormation): 5200030 + the formation group.
    5200031: ("기본 수비", "Standard", "Estándar", "通常守備", "标准守备"),
    5200032: ("전진 수비", "Infield In", "Cuadro adelantado", "前進守備", "内野前移"),
    5200033: ("병살 수비", "Double Play", "Doble matanza", "併殺シフト", "双杀守备"),
    5200034: ("장타 방지", "No Doubles", "Sin dobles", "長打警戒", "防长打"),
    5200035: ("번트 수비", "Bunt Defense", "Defensa de toque", "バントシフト", "触击守备"),
    5200036: ("좌타자 시프트", "Shift (left batter)", "Desplazamiento (zurdo)", "左打者シフト", "左打移防"),
    5200037: ("우타자 시프트", "Shift (right batter)", "Desplazamiento (diestro)", "右打者シフト", "右打移防"),
    5200039: ("홈런 수비", "Home Run", "Jonrón", "ホームラン", "本垒打"),
}
