#!/usr/bin/env python3
"""Writes the static table files of TBL/ and the built-in text list resources/AppStringTBL.

Our own fictional data set, in the layouts the table classes read.
Deterministic: the same script writes the same bytes. The output is committed, so running the
game needs no generator. Standard library only.

Each table file has one function returning its rows (a list of cell lists); FILES lists them.
A new table: write its function and add one line to FILES. Texts use the two characters
backslash and n for a line break and the full-width comma (U+FF0C) for a comma; no cell may hold
a comma. Run from anywhere: python3 tools/gen_tbl.py
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

FW_COMMA = "\uff0c"  # full-width comma: shown as ", "
NL = "\\n"  # backslash-n in a cell: shown as a line break


# ---------------------------------------------------------------------------------------------
# Text lists. One text: (id, KOR, ENG, SPA, JPN, CHI) in the file's column order.

def text_row(sid, kor, eng, spa, jpn, chi):
    return [str(sid), kor, eng, spa, jpn, chi]


# Interface texts. Ids the code refers to, and a few more.
UI_STRINGS = [
    # Configuration panel: the four fixed texts, then the two change questions.
    (9000005, "언어 설정", "Language", "Idioma", "言語設定", "语言设置"),
    (9000006, "게임 언어", "Game language", "Idioma del juego", "ゲーム言語", "游戏语言"),
    (9000007, "선수 이름 언어", "Player name language", "Idioma de los nombres", "選手名の言語", "球员姓名语言"),
    (9000008, "변경 내용은 바로 적용됩니다.", "Changes apply at once.", "Los cambios se aplican al instante.",
     "変更はすぐに反映されます。", "更改将立即生效。"),
    (9000019, "게임 언어를 변경하시겠습니까?" + NL + "메인 메뉴를 다시 불러옵니다.",
     "Change the game language?" + NL + "The main menu will reload.",
     "¿Cambiar el idioma del juego?" + NL + "El menú principal se recargará.",
     "ゲーム言語を変更しますか？" + NL + "メインメニューを再読み込みします。",
     "要更改游戏语言吗？" + NL + "主菜单将重新载入。"),
    (9000020, "선수 이름 언어를 변경하시겠습니까?", "Change the language of player names?",
     "¿Cambiar el idioma de los nombres de los jugadores?", "選手名の言語を変更しますか？", "要更改球员姓名的语言吗？"),
    # Language names: 1100063 + the language value (KOR 0, ENG 1, JPN 2, CHI 3, SPA 4).
    (1100063, "한국어", "Korean", "Coreano", "韓国語", "韩语"),
    (1100064, "영어", "English", "Inglés", "英語", "英语"),
    (1100065, "일본어", "Japanese", "Japonés", "日本語", "日语"),
    (1100066, "중국어", "Chinese", "Chino", "中国語", "中文"),
    (1100067, "스페인어", "Spanish", "Español", "スペイン語", "西班牙语"),
    # Remaining time: two numbers each for the first three, one for the last.
    (1100054, "{0}일 {1}시간", "{0}d {1}h", "{0} d {1} h", "{0}日{1}時間", "{0}天{1}小时"),
    (1100055, "{0}시간 {1}분", "{0}h {1}m", "{0} h {1} min", "{0}時間{1}分", "{0}小时{1}分"),
    (1100056, "{0}분 {1}초", "{0}m {1}s", "{0} min {1} s", "{0}分{1}秒", "{0}分{1}秒"),
    (1100057, "{0}초", "{0}s", "{0} s", "{0}秒", "{0}秒"),
    # Account options page: the version text.
    (909038, "버전 {0}", "Version {0}", "Versión {0}", "バージョン {0}", "版本 {0}"),
    # Message-box buttons (also in the application list, for the patch steps before the tables).
    (900951, "확인", "OK", "Aceptar", "OK", "确定"),
    (900952, "취소", "Cancel", "Cancelar", "キャンセル", "取消"),
    # Notification list titles and descriptions (CommonMessage rows); {0} is the count.
    (2310001, "일일 미션", "Daily missions", "Misiones diarias", "デイリーミッション", "每日任务"),
    (2310002, "완료한 일일 미션이 {0}개 있습니다.", "{0} daily missions are complete.",
     "{0} misiones diarias completadas.", "完了したデイリーミッションが{0}件あります。", "有{0}个每日任务已完成。"),
    (2310003, "가이드 미션", "Guide missions", "Misiones guía", "ガイドミッション", "指引任务"),
    (2310004, "완료한 가이드 미션이 {0}개 있습니다.", "{0} guide missions are complete.",
     "{0} misiones guía completadas.", "完了したガイドミッションが{0}件あります。", "有{0}个指引任务已完成。"),
    (2310005, "이벤트 미션", "Event missions", "Misiones de evento", "イベントミッション", "活动任务"),
    (2310006, "완료한 이벤트 미션이 {0}개 있습니다.", "{0} event missions are complete.",
     "{0} misiones de evento completadas.", "完了したイベントミッションが{0}件あります。", "有{0}个活动任务已完成。"),
    (2310007, "친구 보상", "Friend rewards", "Premios de amigos", "フレンド報酬", "好友奖励"),
    (2310008, "받을 수 있는 친구 보상이 {0}개 있습니다.", "{0} friend rewards are waiting.",
     "{0} premios de amigos esperan.", "受け取れるフレンド報酬が{0}件あります。", "有{0}个好友奖励可领取。"),
    (2310009, "친구 등록", "New friends", "Nuevos amigos", "フレンド登録", "新好友"),
    (2310010, "새 친구가 {0}명 있습니다.", "You have {0} new friends.", "Tienes {0} amigos nuevos.",
     "新しいフレンドが{0}人います。", "你有{0}位新好友。"),
    (2310011, "친구 요청", "Friend requests", "Solicitudes de amistad", "フレンド申請", "好友请求"),
    (2310012, "받은 친구 요청이 {0}개 있습니다.", "{0} friend requests received.",
     "{0} solicitudes de amistad recibidas.", "フレンド申請が{0}件届いています。", "收到{0}个好友请求。"),
    (2310013, "우편함", "Mailbox", "Buzón", "メールボックス", "邮箱"),
    (2310014, "읽지 않은 우편이 {0}통 있습니다.", "{0} unread mails.", "{0} correos sin leer.",
     "未読のメールが{0}通あります。", "有{0}封未读邮件。"),
    (2310015, "무료 상품", "Free goods", "Artículos gratis", "無料商品", "免费商品"),
    (2310016, "받을 수 있는 무료 상품이 {0}개 있습니다.", "{0} free goods are waiting in the shop.",
     "{0} artículos gratis esperan en la tienda.", "受け取れる無料商品が{0}件あります。", "商店有{0}个免费商品可领取。"),
    (2310017, "감독", "Head coach", "Mánager", "監督", "主教练"),
    (2310018, "감독 보고가 {0}건 있습니다.", "The head coach has {0} reports.", "El mánager tiene {0} informes.",
     "監督からの報告が{0}件あります。", "主教练有{0}份报告。"),
    (2310019, "2군 코치", "Farm coach", "Entrenador de reservas", "二軍コーチ", "二队教练"),
    (2310020, "2군 코치 보고가 {0}건 있습니다.", "The farm coach has {0} reports.",
     "El entrenador de reservas tiene {0} informes.", "二軍コーチからの報告が{0}件あります。", "二队教练有{0}份报告。"),
    (2310021, "트레이너", "Trainer", "Preparador", "トレーナー", "训练师"),
    (2310022, "트레이너 보고가 {0}건 있습니다.", "The trainer has {0} reports.", "El preparador tiene {0} informes.",
     "トレーナーからの報告が{0}件あります。", "训练师有{0}份报告。"),
    (2310023, "훈련 코치", "Training coach", "Entrenador", "育成コーチ", "培养教练"),
    (2310024, "훈련 코치 보고가 {0}건 있습니다.", "The training coach has {0} reports.",
     "El entrenador tiene {0} informes.", "育成コーチからの報告が{0}件あります。", "培养教练有{0}份报告。"),
    (2310025, "경험치 가득", "Experience full", "Experiencia al máximo", "経験値MAX", "经验已满"),
    (2310026, "경험치가 가득 찬 선수가 {0}명 있습니다.", "{0} players have full experience.",
     "{0} jugadores tienen la experiencia al máximo.", "経験値がMAXの選手が{0}人います。", "有{0}名球员经验已满。"),
    # A text with a comma: the full-width comma becomes ", " when read.
    (2310027, "팀 이름" + FW_COMMA + " 로고" + FW_COMMA + " 유니폼", "Name" + FW_COMMA + "logo" + FW_COMMA + "kit",
     "Nombre" + FW_COMMA + "escudo" + FW_COMMA + "uniforme", "チーム名" + FW_COMMA + "ロゴ" + FW_COMMA + "ユニフォーム",
     "队名" + FW_COMMA + "队徽" + FW_COMMA + "队服"),
    # Message box: the OK, cancel and action buttons and the title.
    (1001001, "확인", "OK", "Aceptar", "OK", "确定"),
    (1001002, "취소", "Cancel", "Cancelar", "キャンセル", "取消"),
    (1001003, "승인", "Confirm", "Confirmar", "決定", "确认"),
    (1100004, "알림", "Notice", "Aviso", "お知らせ", "通知"),
    # Menu page titles (CommonTopMenu, CommonSceneType in tools/tbl_ui.py).
    (1300001, "메인 메뉴", "Main Menu", "Menú principal", "メインメニュー", "主菜单"),
    (1300002, "기본 모드", "Basic Mode", "Modo básico", "ベーシックモード", "基本模式"),
    (1300003, "팀 관리", "Team Management", "Gestión del equipo", "チーム管理", "球队管理"),
    (1300004, "라인업", "Lineup", "Alineación", "ラインナップ", "阵容"),
    (1300005, "타자 라인업", "Batters", "Bateadores", "野手ラインナップ", "打者阵容"),
    (1300006, "투수 라인업", "Pitchers", "Lanzadores", "投手ラインナップ", "投手阵容"),
    (1300007, "선수 교환", "Player Trade", "Intercambio", "選手トレード", "球员交换"),
    (1300008, "프로필", "Profile", "Perfil", "プロフィール", "个人资料"),
    (1300009, "상점", "Shop", "Tienda", "ショップ", "商店"),
    (1300010, "랭킹전", "Ranking Battle", "Batalla de ranking", "ランキング戦", "排位赛"),
    (1300011, "버프 구매", "Buy Buffs", "Comprar mejoras", "バフ購入", "购买增益"),
    (1300012, "경기 기록", "Game Record", "Registro del partido", "試合記録", "比赛记录"),
    # Mail kinds (CommonMailType).
    (1300101, "시스템", "System", "Sistema", "システム", "系统"),
    (1300102, "보상", "Reward", "Recompensa", "報酬", "奖励"),
    (1300103, "이벤트", "Event", "Evento", "イベント", "活动"),
    (1300104, "보상 지급", "Compensation", "Compensación", "補償", "补偿"),
    (1300105, "랭킹전 보상", "Ranking Reward", "Premio de ranking", "ランキング報酬", "排位奖励"),
    (1300106, "선물", "Gift", "Regalo", "プレゼント", "礼物"),
]

# Design texts.
PLAN_STRINGS = [
    # Crash box: read in KOR with {0} = "SERVER_MAX".
    (9999909, "일시적인 오류가 발생했습니다." + NL + "잠시 후 다시 시도해 주세요. ({0})",
     "A temporary error occurred." + NL + "Please try again later. ({0})",
     "Se produjo un error temporal." + NL + "Inténtalo más tarde. ({0})",
     "一時的なエラーが発生しました。" + NL + "しばらくしてから再度お試しください。({0})",
     "发生了临时错误。" + NL + "请稍后再试。({0})"),
    # Profile change popup: the basic profile row (type 0).
    (2200039, "기본 프로필", "Basic profile", "Perfil básico", "基本プロフィール", "基础头像"),
    # Tier information rows: the caption of the points a tier starts from.
    (2200040, "시작 포인트", "Starts at", "Empieza en", "開始ポイント", "起始积分"),
]

# Shop and product texts.
PRODUCT_STRINGS = [
    # Match-ready page: a cost of 0.
    (3000018, "무료", "Free", "Gratis", "無料", "免费"),
    (3000019, "골드 {0}개", "{0} gold", "{0} de oro", "ゴールド{0}個", "{0}金币"),
    (3000020, "선수 팩", "Player pack", "Sobre de jugadores", "選手パック", "球员卡包"),
]

# The application text list "AppStringTBL": texts needed before the tables load
# (the patch steps of the login sequence) and the message-box buttons.
APP_STRINGS = [
    (999035, "필수 데이터를 내려받아야 합니다. ({0})" + NL + "지금 내려받으시겠습니까?",
     "Essential data must be downloaded ({0})." + NL + "Download now?",
     "Hay que descargar datos esenciales ({0})." + NL + "¿Descargar ahora?",
     "必須データのダウンロードが必要です。({0})" + NL + "今すぐダウンロードしますか？",
     "需要下载必要数据。({0})" + NL + "现在下载吗？"),
    (999060, "추가 데이터가 있습니다. ({0})" + NL + "Wi-Fi 환경에서 내려받기를 권장합니다.",
     "Optional data is available ({0})." + NL + "Downloading over Wi-Fi is recommended.",
     "Hay datos opcionales ({0})." + NL + "Se recomienda descargarlos con Wi-Fi.",
     "追加データがあります。({0})" + NL + "Wi-Fi環境でのダウンロードをおすすめします。",
     "有可选数据。({0})" + NL + "建议在Wi-Fi环境下下载。"),
    (900958, "데이터 내려받기", "Data download", "Descarga de datos", "データダウンロード", "数据下载"),
    (900951, "확인", "OK", "Aceptar", "OK", "确定"),
    (900952, "취소", "Cancel", "Cancelar", "キャンセル", "取消"),
    (999061, "필수 데이터", "Essential data", "Datos esenciales", "必須データ", "必要数据"),
    (999062, "기본 데이터", "Base data", "Datos básicos", "基本データ", "基础数据"),
    (999063, "추가 데이터", "Optional data", "Datos opcionales", "追加データ", "可选数据"),
    (999064, "서버에 연결하는 중입니다.", "Connecting to the server.", "Conectando con el servidor.",
     "サーバーに接続しています。", "正在连接服务器。"),
    (999065, "네트워크 연결이 끊어졌습니다." + NL + "처음 화면으로 돌아갑니다.",
     "The network connection was lost." + NL + "Returning to the title screen.",
     "Se perdió la conexión." + NL + "Volviendo a la pantalla de inicio.",
     "ネットワーク接続が切れました。" + NL + "タイトル画面に戻ります。",
     "网络连接已断开。" + NL + "将返回标题画面。"),
]


def ui_string():
    return [text_row(*t) for t in UI_STRINGS]


def plan_string():
    return [text_row(*t) for t in PLAN_STRINGS]


def product_string():
    return [text_row(*t) for t in PRODUCT_STRINGS]


def app_string_tbl():
    return [text_row(*t) for t in APP_STRINGS]


# Player names (StringPlayer rows): id; full name KOR, ENG, JPN; short name KOR, ENG, JPN; back
# name. Every row comes from tools/tbl_cards.py (PLAYER_NAMES), built from its syllables.
PLAYERS = []


def string_player():
    return [[str(p[0])] + list(p[1:]) for p in PLAYERS]


def string_tip():
    tips = [
        "타격 박스를 공에 맞춰 움직이세요.",
        "Move the hit box onto the ball before you swing.",
        "Stamina runs low after many pitches: watch the gauge.",
        "A bunt is safest with a runner on first.",
        "Change the game language in Options" + FW_COMMA + " Language.",
        "Tap a base button to send the fielder's throw there.",
    ]
    return [[str(i + 1), tip] for i, tip in enumerate(tips)]


def server_alert_string():
    # Server result codes (fictional): TID, text (one language), type (stored, unused).
    alerts = [
        (1, "An unknown error occurred.", 0),
        (2, "The server is busy. Please try again later.", 0),
        (3, "The session has expired. Please log in again.", 1),
        (4, "This account is already logged in on another device.", 1),
        (100, "Not enough gold.", 2),
        (101, "Not enough cash.", 2),
        (102, "The inventory is full.", 2),
        (200, "This team name is not allowed.", 3),
        (201, "This team name is already in use.", 3),
        (300, "The event has ended.", 4),
    ]
    return [[str(t), v, str(k)] for t, v, k in alerts]


def keyword_list():
    # Never registered; kept so the table can be loaded by hand.
    words = ["homerun", "strikeout", "double play", "walk-off"]
    return [[str(i + 1), w] for i, w in enumerate(words)]


SLANG_WORDS = ["바보", "멍청이", "stupid", "idiot", "cheater", "운영자", "관리자", "admin"]


def common_slang():
    return [[str(i + 1), w] for i, w in enumerate(SLANG_WORDS)]


def user_info_name_slang_tbl():
    words = SLANG_WORDS + ["moderator", "operator", "GameMaster"]
    return [[str(i + 1), w] for i, w in enumerate(words)]


def common_message():
    # TID, messageType (GameNotiType), titleStringTID, descStringTID, iconName, moveSceneTID.
    # The move keys are fictional: no move action is registered.
    kinds = [(1, "Icon_Mission"), (2, "Icon_Mission"), (3, "Icon_Event"), (10, "Icon_Friend"),
             (11, "Icon_Friend"), (12, "Icon_Friend"), (20, "Icon_Mail"), (30, "Icon_Shop"),
             (100, "Icon_Staff"), (101, "Icon_Staff"), (102, "Icon_Staff"), (103, "Icon_Staff"),
             (104, "Icon_Player")]
    rows = []
    for i, (kind, icon) in enumerate(kinds):
        title = 2310001 + 2 * i
        rows.append([str(i + 1), str(kind), str(title), str(title + 1), icon, str(100 + kind)])
    return rows


# ---------------------------------------------------------------------------------------------
# Stat default and correction tables: one float per line, line n = kind n of the
# index enum. Values are plausible by each constant's meaning; real tuning comes with the match
# subsystems. Units: metres, metres per second and degrees; "prob" and "rate" values are 0..1
# unless marked percent. A value whose meaning is not known is neutral
# (0 or 1) and marked "neutral".

def value_rows(values, table):
    """One line per value, checked against the index enum of tables/<table>.h (names in order)."""
    members = enum_members(table)
    names = [name for name, _ in values]
    if names != members:
        wrong = next((i for i, (a, b) in enumerate(zip(names, members)) if a != b), min(len(names), len(members)))
        raise SystemExit("%s: %d values for %d kinds; first difference at kind %d" % (table, len(names), len(members), wrong))
    return [[fmt(v)] for _, v in values]


def enum_members(table):
    """The members of the ENGINE_ENUM in tables/<table>.h, without Max."""
    with open(os.path.join(ROOT, "tables", table + ".h"), encoding="utf-8") as header:
        text = header.read()
    body = re.search(r"ENGINE_ENUM\(\w+,(.*?)\)\n", text, re.S).group(1)
    members = re.findall(r"\((\w+), \d+\)", body)
    return [m for m in members if m != "Max"]


def fmt(v):
    text = repr(float(v))
    return text[:-2] if text.endswith(".0") else text


def default_common():
    return value_rows([
        ("Stat_Max", 150), ("Stat_Min", 1),
        ("Pitching_Distance", 18.44),  # mound to plate, m
        ("Szone_Width", 0.432), ("Szone_Height", 0.6), ("Szone_YPos", 0.5),  # strike zone, m
        ("SwingZone_Width", 0.9), ("SwingZone_Height", 0.95),
        ("PitchingZone_Width", 1.0), ("PitchingZone_Height", 1.1),
        # Meeting depths along z (positive toward the pitcher): pull in front, push behind. The
        # 1.6 m between them is two physics steps of a 150 km/h pitch, so a press checked once a
        # step still lands inside the window most of the time.
        ("Distance_Pull_Foul_Max", 1.8), ("Distance_Pull_Foul_Min", 1.1), ("Distance_Pull_Hit", 1.1),
        ("Distance_Push_Hit", -0.5), ("Distance_Push_Foul_Min", -0.5), ("Distance_Push_Foul_Max", -1.1),
        ("Ball_Distance_Area1", 30), ("Ball_Distance_Area2", 60), ("Ball_Distance_Area3", 90),
        ("Ball_Distance_Area4", 120),
        ("Ball_Area1_Decrease", 0.98), ("Ball_Area2_Decrease", 0.96), ("Ball_Area3_Decrease", 0.94),
        ("Ball_Area4_Decrease", 0.92), ("Ball_Area5_Decrease", 0.9),
        ("Throw_Deceleration", 0.99), ("Batting_Deceleration", 0.985),
        ("DefaultShowRatio", 1),  # neutral
        ("BallTracking_UI", 120), ("BallTracking_Timing_UI", 160),  # ring sizes, 1280x720 units
        ("Joystick_CenterRange", 0.15),  # share of the control rect's width
        ("CONDITION_EFFECT_WORST", -10), ("CONDITION_EFFECT_BAD", -5), ("CONDITION_EFFECT_NORMAL", 0),
        ("CONDITION_EFFECT_GOOD", 5), ("CONDITION_EFFECT_BEST", 10),
    ], "DefaultCommonTBL")


def default_batter():
    return value_rows([
        ("GuessBallRange", 0.25),
        # Clean contact near the chosen cell; a glancing one almost anywhere in the swing area,
        # so three swings in four meet the ball, as in the major leagues.
        ("HitZoneWidth", 0.3), ("HitZoneHeight", 0.3), ("CutZoneWidth", 0.8), ("CutZoneHeight", 0.85),
        ("PowerZoneWidth", 0.1), ("PowerZoneHeight", 0.1),
        ("CutZoneHitRate", 0.52), ("CutZoneFoulRate", 0.5), ("CutZoneHitPower", -0.27),
        # Launch angles off the cut zones: V vertical, H horizontal, degrees. Met under the ball
        # (above the hit zone): a fly next to the hit zone (_MIN) to a pop-up at the ring's edge;
        # on top of it (below): a chopper at the ring's edge (_MIN) to a grounder next to the hit
        # zone; off the end or the handle: grounders to liners, low to high (most of these meet
        # the ball high on the bat's end and leave at the top angle: a soft liner over the
        # infield, which falls in at 16 to 20 degrees and is caught at 25). Sideways the rows are
        # a right-handed batter's, mirrored for a left-handed one: L is his inside (the handle),
        # R his outside (the bat's end), a negative angle his pull side. Off the handle the ball
        # is pulled, off the end mostly rolled over to the pull side too, and met under it more
        # often pulled than not: with clean contact two fair balls in five are pulled, as in the
        # major leagues.
        ("CutZoneSpotHeightUp_V_MIN", 26), ("CutZoneSpotHeightUp_V_MAX", 72),
        ("CutZoneSpotHeightUp_H_MIN", -60), ("CutZoneSpotHeightUp_H_MAX", 45),
        ("CutZoneSpotWidth_L_V_MIN", -55), ("CutZoneSpotWidth_L_V_MAX", 16),
        ("CutZoneSpotWidth_L_H_MIN", -45), ("CutZoneSpotWidth_L_H_MAX", -20),
        ("CutZoneSpotWidth_R_V_MIN", -55), ("CutZoneSpotWidth_R_V_MAX", 16),
        ("CutZoneSpotWidth_R_H_MIN", -25), ("CutZoneSpotWidth_R_H_MAX", -45),
        ("CutZoneSpotHeightDown_V_MIN", -45), ("CutZoneSpotHeightDown_V_MAX", 8),
        ("CutZoneSpotHeightDown_H_MIN", -40), ("CutZoneSpotHeightDown_H_MAX", 40),
        ("HitzoneHitPower", 0.016), ("SweetSpot_Heightup_V", 20), ("SweetSpot_HeightDown_V", 5),
        ("HitzoneSpot_H_MIN", -15), ("HitzoneSpot_H_MAX", 15),
        ("HitzoneSpot_Topup_V_Up", 35), ("HitzoneSpot_Topup_V_Down", 30),
        ("HitzoneSpot_TopDown_V_Up", 28), ("HitzoneSpot_TopDown_V_Down", 22),
        ("HitzoneSpot_Centerup_V_Up", 20), ("HitzoneSpot_Centerup_V_Down", 15),
        ("HitzoneSpot_Centerdown_V_Up", 14), ("HitzoneSpot_Centerdown_V_Down", 8),
        ("HitzoneSpot_Lowerup_V_Up", 6), ("HitzoneSpot_Lowerup_V_Down", 0),
        ("HitzoneSpot_Lowerdown_V_Up", -2), ("HitzoneSpot_Lowerdown_V_Down", -10),
        ("PowerZoneHitPower", 0.032), ("Normal_HitPower", 332),  # exit speed base, force units (0.1168 m/s each)
        ("GuessBallHitSpeed", 1.1),  # factor on a guessed pitch
        ("GuessBallBuntedSpeed", 110), ("GuessBallBuntedAngleL", -30), ("GuessBallBuntedAngleR", 30),
        ("GuessBallBuntedAngleVMax", 15), ("GuessBallBuntedAngleVCenter", 0), ("GuessBallBuntedAngleVMin", -15),
        ("NormalBuntedSpeed", 110), ("NormalBuntedAngleL", -35), ("NormalBuntedAngleR", 35),
        ("NormalBuntedAngleVMax", 20), ("NormalBuntedAngleVCenter", 0), ("NormalBuntedAngleVMin", -20),
        ("NormalBuntedFoulPorb", 30),  # percent
        ("ChaseAccelRate", 1), ("ChaseAccuracy", 0.05),
        ("NormalZoneHittingProb", 0.7), ("NormalZoneFoulProb", 0.3), ("NormalZoneFoulProbBackNet", 0.3),
        # Above 90 degrees the ball flies back over the catcher: 110 is a pop foul, 150 a liner
        # into the backstop.
        ("FoulBackNetPlusAngleDefaultV", 110), ("FoulBackNetPlusAngleVMax", 150),
        ("FoulPullPlusAngleDefaultH", -50), ("FoulPullPlusAngleHMax", -80),
        ("FoulPushPlusAngleDefaultH", 50), ("FoulPushPlusAngleHMax", 80),
        ("HitBallPowerPullBatting", 1.05), ("HitBallPowerPushBatting", 0.95), ("HitBallPowerSpot", 1.1),
        ("HitBallPowerSpotWidthOut", 0.9), ("HitBallPowerSpotWidthIn", 1.0), ("HitBallPowerSpotHeight", 0.95),
        ("HitBallPowerNormalWidthOut", 0.85), ("HitBallPowerNormalWidthIn", 0.95), ("HitBallPowerNormalHeight", 0.9),
        # An early swing pulls the ball up to 55 degrees toward its own line, a late one sends it at
        # most 15 degrees the other way: batters pull far more often than they go the other way.
        ("HitTimingPull", -55), ("HitTimingPush", 15),
        ("HitBallVAngleSpot", 25), ("HitBallHAngleSpotWidthOut", 10), ("HitBallHAngleSpotWidthIn", 5),
        ("HitBallVAngleSpotHeightUp", 10), ("HitBallVAngleSpotHeightDown", -10),
        ("HitBallHAngleNormalWidthOut", 20), ("HitBallHAngleNormalWidthIn", 10),
        ("HitBallVAngleNormalHeightUp", 20), ("HitBallVAngleNormalHeightDown", -20),
        ("HitBallVAnglePowerMinus50", -15), ("HitBallVAnglePowerMinus40", -10), ("HitBallVAnglePowerMinus30", -5),
        ("HitBallVAnglePowerMinus20", 0), ("HitBallVAnglePowerMinus10", 5), ("HitBallVAnglePowerPlus30", 10),
        ("HitBallVAnglePowerPlus40", 15), ("HitBallVAnglePowerPlus50", 20), ("HitBallVAnglePowerPlus60", 25),
        ("HitBallVAnglePowerPlus70", 30), ("HitBallVAnglePowerPlus80", 35), ("HitBallVAnglePowerPlus90", 40),
        # Colour band thresholds: pitch share in percent, hot-cold batting average.
        ("PitchPerColor1", 5), ("PitchPerColor2", 10), ("PitchPerColor3", 15), ("PitchPerColor4", 20),
        ("PitchPerColor5", 25), ("PitchPerColor6", 30),
        ("HotColdPerColor1", 0.2), ("HotColdPerColor2", 0.24), ("HotColdPerColor3", 0.28),
        ("HotColdPerColor4", 0.32), ("HotColdPerColor5", 0.36), ("HotColdPerColor6", 0.4),
        ("HitTimingPull_HitPower", 0.02), ("HitTimingPush_HitPower", 0.01), ("Normal_BuntPower", 8),
        ("Szone_Bunt_V_MIN", -0.1), ("Szone_Bunt_V_MAX", 0.1), ("Szone_Bunt_H_MIN", -0.1), ("Szone_Bunt_H_MAX", 0.1),
        ("SwingZone_L_Bunt_V_MIN", -0.2), ("SwingZone_L_Bunt_V_MAX", 0.2),
        ("SwingZone_L_Bunt_H_MIN", -0.2), ("SwingZone_L_Bunt_H_MAX", 0.2),
        ("SwingZone_R_Bunt_V_MIN", -0.2), ("SwingZone_R_Bunt_V_MAX", 0.2),
        ("SwingZone_R_Bunt_H_MIN", -0.2), ("SwingZone_R_Bunt_H_MAX", 0.2),
        ("Joystick_Move", 1),  # neutral
        # Solid contact: hard grounders to drives; with the mis-hits fair balls leave at 13 degrees
        # on average, a major league's 12 or so.
        ("HitzoneSpot_Random_Min", -12), ("HitzoneSpot_Random_Max", 35),
    ], "DefaultBatterTBL")


def default_defender():
    # Chances and probabilities in percent (the pastball block a fraction, rolled against 0..1),
    # speeds in m/s, distances in m, throws in km/h, delays in s; the penalties are factors.
    return value_rows([
        # How often a fielder goes after a ball at his hard run and at his sprint (percent): three
        # balls in ten put in play fall for hits, as in the major leagues. With the add rows a
        # fielder's sprint chance runs from 0 at the lowest rating to 30 at the highest.
        ("CatchProbablitySafeZone", 0.98), ("CatchProbablityToughZone", 45), ("CatchProbablityDynamicZone", 15),
        # A jog to a routine catch, a hard run and an all-out sprint; full speed after about 13 m.
        ("SpeedSafeZone", 6.8), ("StartSpeedSafeZone", 2.0), ("SpeedToughZone", 8.0), ("StartSpeedToughZone", 2.5),
        ("SpeedDynamicZone", 8.4), ("StartSpeedDynamicZone", 3.0), ("FullSpeedReachDist", 13.25),
        # A fielder's throw (km/h): quick enough that a ball in the corner is a double, rarely a triple.
        # A throw to a target behind him comes after a turn, at 79 to 89 per cent of his speed by
        # rating: the outfielder who ran a ball down in a gap still holds the batter-runner at second.
        ("ThrowSpeed", 125), ("ThrowSpeedDeviationRate", 5), ("ThrowSpeedFrontRate", 100),
        ("ThrowSpeedBackRate", 84), ("ThrowSpeedForehandRate", 95), ("ThrowSpeedBackhandRate", 85),
        ("ThrowMotionTwoStepProb", 8), ("ThrowWideProb", 2), ("ThrowCatchDelayCancelProb", 20),
        ("DefensePositionPenalty_Swift_Max", 1.0), ("DefensePositionPenalty_Swift_Min", 0.9),
        ("DefensePositionPenalty_ThrowBallance_Max", 1.0), ("DefensePositionPenalty_ThrowBallance_Min", 0.9),
        # The catcher's block of a ball in the dirt (a fraction, with the two add rows' +-0.15 each
        # by rating): about a third get past him, some 0.4 wild pitches and passed balls a team a
        # game with runners on, as in the major leagues.
        ("CatcherPastballBlockPer", 0.72), ("FencePlayDelay", 0.25), ("CatchProbablityLineDrive", 50),
        # An outfielder's hard-run or sprint catch of a fly fails one time in four (17 to 33 by
        # rating) and the ball gets by him.
        ("FumbleProbability", 0.85), ("JuggleProbability", 0.85), ("Outfielder_Diving_Fail_Prob", 25),
        ("Outfielder_Throw_OffTarget_Prob", 5),
        # Penalties for a fielder with no aptitude for the position (a factor, never 0: divided by).
        ("DefensePositionPenalty_Zero_Speed", 0.8), ("DefensePositionPenalty_Zero_Fumble", 8),
        ("DefensePositionPenalty_Zero_TwoStepThrow", 60), ("DefensePositionPenalty_Zero_Juggle", 8),
        ("DefensePositionPenalty_Zero_ThrowWide", 10), ("DefensePositionPenalty_Zero_OffTargetThrow", 15),
        ("CatcherPositionPenalty_Zero_StealThrowDelay", 0.3),
    ], "DefaultDefenderTBL")


def default_pitcher():
    values = [
        ("PitchingSpeedControl", 1.0),
        ("PitchingTensionValueCenter", 0.05), ("PitchingTensionValueBorder", 0.08),
        ("PitchingTensionValueOutMost", 0.12),
        ("PitchingTensionBoundary1", 0.02), ("PitchingTensionBoundary2", 0.05), ("PitchingTensionBoundary3", 0.1),
        ("PitchingTensionBoundary4", 0.15), ("PitchingTensionBoundary5", 0.2),
        ("PitchingControlDirectionCenter", 0.04), ("PitchingControlDirectionBorder", 0.06),
        ("PitchingControlDirectionOutMost", 0.1),
        ("PitchingTensionBoundary1Prob", 30), ("PitchingTensionBoundary2Prob", 25),  # percent
        ("PitchingTensionBoundary3Prob", 20), ("PitchingTensionBoundary4Prob", 15),
        ("PitchingTensionBoundary5Prob", 10),
        # Shares of a pitch going astray: a fat one down the middle, one at the batter, and one
        # aimed under PitchingPastballLocationHeight bounced in the dirt (about one pitch in ten,
        # a sure ball; the catcher blocks most: CatcherPastballBlockPer).
        ("PitchingCarelessPitchDefault", 0.025), ("PitchingHitByPitchDefault", 0.02), ("PitchingPastballDefault", 0.2),
        ("PitchingCarelessPitchBallPower", 0.8), ("PitchingCarelessPitchBallSpeed", 0.9),
        ("PitchingCarelessPitchBallBreaking", 0.5),
        ("PitchingFastBallPowerDefault", 1.0), ("PitchingBreakingBallPowerDefault", 1.0),
        ("PitchingBallPowerRand", 0.05), ("PitchingBallSpeedRand", 0.03),
        ("PitchingDecreaseStamina", 1.0), ("PitchingDecreaseStaminaOther", 0.5),
        ("PitchingPickOffDecreaseStamina", 0.5), ("PitchingPickOffLimit", 3),
        ("PitchingFatigueLimit", 100), ("PitchingFatigueOwn", 10), ("PitchingFatigueOther", 5),
        ("PitchingStaminaRecovery", 20), ("PitchingFatigueRecovery1", 10), ("PitchingFatigueRecovery2", 5),
        ("PitchingFatiguePanelty1", 20), ("PitchingFatiguePanelty2", 40), ("PitchingFatiguePanelty3", 60),
        ("PitchingFatiguePanelty4", 80), ("PitchingFatiguePanelty5", 100),
        ("PitchingFatiguePaneltyValue1", 0), ("PitchingFatiguePaneltyValue2", 2), ("PitchingFatiguePaneltyValue3", 4),
        ("PitchingFatiguePaneltyValue4", 6), ("PitchingFatiguePaneltyValue5", 10),
        ("PitchingPastballLocationHeight", 0.78), ("PitchingHitByPitchLocationIncourse", 0.3),  # m
        # A ball the catcher misses leaves the plate as a batted ball does (degrees about the
        # line to centre field; force units of 0.1168 m/s): low, behind him toward the backstop
        # within 45 degrees of straight back, at 7 to 14 m/s, so that he turns and chases it and
        # the runners take a base.
        ("PitchingPastballHAngle_Max", -5), ("PitchingPastballHAngle_Min", -20),
        ("PitchingPastballLAngle", 135), ("PitchingPastballRAngle", 225),
        ("PitchingPastballPower_Max", 120), ("PitchingPastballPower_Min", 60),
        ("Stamina_100_Perfect_Gauge", 0.1), ("Stamina_100_Good_Gauge", 0.2), ("Stamina_100_Normal_Gauge", 0.3),
        ("Perfect_Fade_Stamina_Scetion", 30), ("Good_Fade_Stamina_Scetion", 50), ("Normal_Fade_Stamina_Scetion", 70),
        ("SP_Pitching_Decrease_Stamina_Max", 1.5), ("SP_Pitching_Decrease_Stamina_Min", 0.8),
        ("RP_Pitching_Decrease_Stamina_Max", 2.0), ("RP_Pitching_Decrease_Stamina_Min", 1.0),
        # Aim scatter radii, m: a pitcher misses his spot by 14 cm or so on average, little less
        # with fine control (a tight release is the rarer miss: Pitchig_Target_Ratio percent,
        # more by control). A wider miss would reach the batter's box (a hit batter) far more
        # often than one plate appearance in a hundred.
        ("Pitchig_Target_Range_Best", 0.02), ("Pitchig_Extend_Center_Good_Range", 0.29),
        ("Pitchig_Extend_Side_Good_Range", 0.33), ("Pitchig_Extend_Center_Normal_Range", 0.44),
        ("Pitchig_Extend_Side_Normal_Range", 0.47), ("Pitchig_Target_Ratio", 3),  # percent
    ]
    # Remaining-stamina bands (x 100 = stamina points) and the stat cut in each band.
    values += [("Stamina_Panelty_%d_Area" % k, a) for k, a in zip(range(1, 6), (0.5, 0.4, 0.3, 0.2, 0.1))]
    for suffix in ("Stuff", "Move", "Con"):
        values += [("Stamina_Panelty_%d_Area_%s" % (k, suffix), c) for k, c in zip(range(1, 6), (0, 2, 4, 6, 10))]
    values += [("Pitching_Gauge_Normal_Speed", 1.0), ("Stamina_MAX_Value", 100)]
    return value_rows(values, "DefaultPitcherTBL")


def pairs(entries):
    """(name, at the top stat, at the bottom stat) -> the two rows in _Max, _Min order."""
    out = []
    for name, top, bottom in entries:
        out += [(name + "_Max", top), (name + "_Min", bottom)]
    return out


def add_batter():
    values = pairs([
        ("Add_GuessBallRange", 0.1, 0), ("Add_GuessBallHitSpeed", 0.1, 0),
        # Bunt speeds in force units (0.1168 m/s each): 110 is 12.8 m/s off the bat; the slow end
        # of the range is 60 units lower for the weakest contact and 30 for the best.
        ("Add_GuessBallBuntedSpeedMin", -30, -60), ("Add_GuessBallBuntedAngleLMin", 5, 0),
        ("Add_GuessBallBuntedAngleRMin", -5, 0), ("Add_GuessBallBuntedAngleVMax", -5, 0),
        ("Add_GuessBallBuntedAngleVCenter", 0, 0), ("Add_GuessBallBuntedAngleVMin", 5, 0),
        ("Add_NormalBuntedSpeedMin", -30, -60), ("Add_NormalBuntedAngleLMin", 5, 0),
        ("Add_NormalBuntedAngleRMin", -5, 0), ("Add_NormalBuntedAngleVMax", -5, 0),
        ("Add_NormalBuntedAngleVCenter", 0, 0), ("Add_NormalBuntedAngleVMin", 5, 0),
        ("Add_NormalBuntedFoulPorb", -15, 10),  # percent
        ("Add_HitBallHAngleSpotWidthOut", -3, 3), ("Add_HitBallHAngleSpotWidthIn", -2, 2),
        ("Add_HitBallVAngleSpotHeightUp", -3, 3), ("Add_HitBallVAngleSpotHeightDown", 3, -3),
        ("Add_HitBallHAngleNormalWidthOut", -5, 5), ("Add_HitBallHAngleNormalWidthIn", -3, 3),
        ("Add_HitBallVAngleNormalHeightUp", -5, 5), ("Add_HitBallVAngleNormalHeightDown", 5, -5),
        ("Add_ChaseAccelRate", 0.5, 0), ("Add_ChaseAccuracy", -0.03, 0.03),
        ("Add_NormalZoneHittingProb", 0.2, -0.1), ("Add_NormalZoneFoulProb", -0.1, 0.1),
        ("Add_HitBallPowerSpot", 0.1, -0.1), ("Add_HitBallPowerSpotWidthOut", 0.05, -0.05),
        ("Add_HitBallPowerSpotWidthIn", 0.05, -0.05), ("Add_HitBallPowerSpotHeight", 0.05, -0.05),
        ("Add_HitBallPowerNormalWidthOut", 0.05, -0.05), ("Add_HitBallPowerNormalWidthIn", 0.05, -0.05),
        ("Add_HitBallPowerNormalHeight", 0.05, -0.05),
    ])
    values += [
        # Random exit-speed bonus: low end and high end, each by power stat, force units. With the
        # base, the timing and the power zone, clean contact leaves the bat at 40-46 m/s; a wider
        # range puts balls past 46 m/s, which the flight model (no drag growing with speed)
        # carries farther than real ones.
        ("Add_HitPowerMin_StatMin", 0), ("Add_HitPowerMin_StatMax", 36),
        ("Add_HitPowerMax_StatMin", 36), ("Add_HitPowerMax_StatMax", 77),
        ("Add_CutZone_HitRate_Min", 0), ("Add_CutZone_HitRate_Max", 0.3),
        ("Add_CutZone_FoulRate_Min", 0.1), ("Add_CutZone_FoulRate_Max", -0.2),
        # The hit zone grows with contact: the "Max" entry applies at the lowest stat.
        ("Add_HitZoneWidth_Min", 0.1), ("Add_HitZoneWidth_Max", 0),
        ("Add_HitZoneHeight_Min", 0.1), ("Add_HitZoneHeight_Max", 0),
        ("Add_BuntPowerMin_StatMin", 0), ("Add_BuntPowerMin_StatMax", 2),
        ("Add_BuntPowerMax_StatMin", 2), ("Add_BuntPowerMax_StatMax", 5),
    ]
    return value_rows(values, "AddBatterTBL")


def add_defender():
    # Same units as the default rows; the _Max entry applies at the top stat.
    values = pairs([
        ("Add_CatchProbablitySafeZone", 0.02, -0.05), ("Add_CatchProbablityToughZone", 20, -20),
        ("Add_CatchProbablityDynamicZone", 15, -15),
        ("Add_SpeedSafeZone", 0.6, -0.6), ("Add_SpeedToughZone", 0.6, -0.6), ("Add_SpeedDynamicZone", 0.6, -0.6),
        ("Add_StartSpeedSafeZone", 0.5, -0.5), ("Add_StartSpeedToughZone", 0.5, -0.5),
        ("Add_StartSpeedDynamicZone", 0.5, -0.5), ("Add_FullSpeedReachDist", -0.25, 0.25),
        ("Add_ThrowSpeed", 25, -20), ("Add_ThrowSpeedDeviationRate", -2, 3),
        ("Add_ThrowSpeedFrontRate", 0, -5), ("Add_ThrowSpeedBackRate", 5, -5),
        ("Add_ThrowSpeedForehandRate", 5, -5), ("Add_ThrowSpeedBackhandRate", 5, -5),
        ("Add_ThrowMotionTwoStepProb", -10, 10), ("Add_ThrowWideProb", -1.5, 2),
        ("Add_ThrowCatchDelayCancel", 20, 0), ("Add_PastballBlockPerStability", 0.15, -0.15),
        ("Add_PastballBlockPerCompetence", 0.15, -0.15), ("Add_FencePlayDelay", -0.3, 0.3),
        ("Add_CatchProbablityLineDrive", 20, -20), ("Add_FumbleProb", -0.7, 1.0),
    ])
    # The juggle pair is spelled _Max and _MIn.
    values += [("Add_JuggleProb_Max", -0.7), ("Add_JuggleProb_MIn", 1.0)]
    values += pairs([("Add_Outfielder_Diving_Fail", -8, 8), ("Add_Outfielder_Throw_OffTarget_Prob", -3, 5)])
    return value_rows(values, "AddDefenderTBL")


def add_pitcher():
    values = pairs([
        ("Add_NormalTensionValue", -0.02, 0.02), ("Add_ScoringPositionTensionValue", -0.01, 0.03),
        ("Add_NormalControlDirection", -0.02, 0.02), ("Add_ScoringPositionControlDirection", -0.01, 0.03),
        ("Add_PitchingBallPowerRand", -0.02, 0.02), ("Add_CarelessPitch", -0.02, 0.02),
        ("Add_HitByPitch", -0.015, 0.015), ("Add_Pastball", -0.03, 0.03),
        ("Add_FastBallPower", 0.1, -0.1), ("Add_BreakingBallPower", 0.1, -0.1),
    ])
    values += [
        ("Add_Control_Max_Section_Center", 0.02), ("Add_Control_Min_Section_Center", -0.02),
        ("Add_Control_Max_Section_Out", 0.02), ("Add_Control_Min_Section_Out", -0.02),
        ("Add_Control_Max_Perfect_Section", 0.02), ("Add_Control_Min_Perfect_Section", -0.02),
        ("Add_Control_Max_Good_Section", 0.02), ("Add_Control_Min_Good_Section", -0.02),
        ("Add_Normal_Control_Max_Perfect_Section_Ratio", 0.1), ("Add_Normal_Control_Min_Perfect_Section_Ratio", -0.1),
        ("Add_Normal_Control_Max_Good_Section_Ratio", 0.1), ("Add_Normal_Control_Min_Good_Section_Ratio", -0.1),
        ("Add_Good_Control_Max_Perfect_Section_Ratio", 0.1), ("Add_Good_Control_Min_Perfect_Section_Ratio", -0.1),
        ("Add_Mental_Stat_Control_Gauge_Speed_Max", -0.2), ("Add_Mental_Stat_Control_Gauge_Speed_Min", 0.2),
        ("Pitchig_Control_Min_Add_Good_Range", 0.03), ("Pitchig_Control_Max_Add_Good_Range", -0.02),
        ("Pitchig_Control_Min_Add_Normal_Range", 0.05), ("Pitchig_Control_Max_Add_Normal_Range", -0.03),
        ("Add_Control_Min_Pitchig_Best_Ratio", 0), ("Add_Control_Max_Pitchig_Best_Ratio", 8),  # percent
        ("Add_Control_Min_Pitchig_Good_Ratio", 0), ("Add_Control_Max_Pitchig_Good_Ratio", 10),
        ("Add_Control_Min_Pitchig_Normal_Ratio", 0), ("Add_Control_Max_Pitchig_Normal_Ratio", 10),
        ("Add_Mantal_Min_Gauge_Speed_modify", 0.2), ("Add_Mantal_Max_Gauge_Speed_modify", -0.2),
        # Stamina cost of a pitch at the top and at the bottom of the velocity range, by physical.
        ("Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX", 1.5), ("Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX", 1.0),
        ("Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN", 1.0), ("Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN", 0.6),
        ("Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX", 2.0),
        ("Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX", 1.4),
        ("Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN", 1.4),
        ("Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN", 0.8),
    ]
    return value_rows(values, "AddPitcherTBL")


# The stat-difference range of CorrectionStatVs: from Stat_Variation_Max up to Stat_Variation_Min.
STAT_VARIATION_FROM = -100
STAT_VARIATION_TO = 100


def correction_stat_value():
    return value_rows([
        ("Stat_Variation_Max", STAT_VARIATION_FROM), ("Stat_Variation_Min", STAT_VARIATION_TO),
        # Limits in percent of the correction: k = limit x 0.01 x CorrectionStatVS + 1.
        ("HittedFastBallSpeed_Limit", 10), ("HittedBreakingBallSpeed_Limit", 10),
        ("NormalPitchTension_Limit", 20), ("NormalPitchDirection_Limit", 20), ("NormalGuessRange_Limit", 20),
        ("PinchPitchTension_Limit", 30), ("PinchPitchDirection_Limit", 30), ("PinchGuessRange_Limit", 30),
        ("CareLessPitch_Limit", 30), ("HBPPitch_Limit", 30), ("PastPitch_Limit", 30),
    ], "CorrectionStatValueTBL")


def correction_stat_vs():
    # One line per integer difference; the correction in percent grows with the difference.
    return [[fmt(d * 0.5)] for d in range(STAT_VARIATION_FROM, STAT_VARIATION_TO + 1)]


# ---------------------------------------------------------------------------------------------
# Interface colours: TID, name, red, green, blue (0..1; alpha is always 1), in palette order.
# Ids: 1-20 basic texts and frames, 31 and 99 lineup rows, 10001-10020 menu texts and grades,
# 20000-20010 match HUD (hit-zone edge by power, bases, half-innings); 20011-20014 the turn
# result's count line (ball, strike, out, other).

def contents_color():
    colors = [
        (1, "White", 1, 1, 1), (2, "Black", 0, 0, 0), (3, "Red", 0.93, 0.16, 0.16),
        (4, "Green", 0.2, 0.78, 0.35), (5, "Blue", 0.2, 0.5, 0.95), (6, "Yellow", 1, 0.84, 0.2),
        (7, "Orange", 1, 0.55, 0.1), (8, "Gray", 0.5, 0.5, 0.5), (9, "LightGray", 0.8, 0.8, 0.8),
        (10, "DarkGray", 0.25, 0.25, 0.25), (11, "Sky", 0.45, 0.8, 1), (12, "Purple", 0.62, 0.35, 0.9),
        (13, "Gold", 1, 0.76, 0.06), (14, "Silver", 0.75, 0.78, 0.82), (15, "Bronze", 0.72, 0.45, 0.2),
        (16, "Cash", 0.35, 0.95, 0.6), (17, "Warning", 1, 0.3, 0.3), (18, "Disabled", 0.45, 0.45, 0.45),
        (19, "PopupTitle", 1, 0.95, 0.8), (20, "PopupText", 0.9, 0.9, 0.9),
        (31, "LineupSelect", 1, 0.85, 0.3), (99, "LineupNormal", 1, 1, 1),
        (10001, "MenuTitle", 1, 1, 1), (10002, "MenuSub", 0.7, 0.75, 0.8), (10003, "MenuHighlight", 1, 0.8, 0.2),
        (10004, "MenuPositive", 0.3, 0.85, 0.4), (10005, "MenuNegative", 0.95, 0.3, 0.3),
        (10006, "ListName", 0.85, 0.85, 0.85), (10007, "ListValue", 1, 1, 1), (10008, "ListDim", 0.5, 0.5, 0.55),
        (10009, "ListSelect", 1, 0.78, 0.1), (10010, "ListLock", 0.6, 0.6, 0.6),
        (10011, "GradeDefault", 0.8, 0.8, 0.8), (10012, "GradeS", 1, 0.5, 0.1), (10013, "GradeA", 1, 0.84, 0.2),
        (10014, "GradeB", 0.35, 0.7, 1), (10015, "GradeC", 0.4, 0.85, 0.45), (10016, "GradeD", 0.75, 0.75, 0.75),
        (10017, "TierBronze", 0.72, 0.45, 0.2), (10018, "TierSilver", 0.75, 0.78, 0.82),
        (10019, "TierGold", 1, 0.76, 0.06), (10020, "TierDiamond", 0.55, 0.85, 1),
        (20000, "PowerUnder50", 0.6, 0.6, 0.6), (20001, "PowerUnder60", 0.3, 0.8, 0.4),
        (20002, "PowerUnder70", 0.3, 0.6, 1), (20003, "PowerUnder80", 0.7, 0.4, 1),
        (20004, "PowerUnder90", 1, 0.6, 0.1), (20005, "PowerTop", 1, 0.2, 0.2),
        (20006, "HudText", 1, 1, 1), (20007, "BaseEmpty", 0.35, 0.35, 0.35), (20008, "BaseOccupied", 1, 0.8, 0.1),
        (20009, "TopHalf", 0.4, 0.7, 1), (20010, "BottomHalf", 1, 0.45, 0.35),
        (20011, "ResultBall", 0.3, 0.8, 0.4), (20012, "ResultStrike", 1, 0.75, 0.1),
        (20013, "ResultOut", 0.9, 0.3, 0.3), (20014, "ResultOther", 0.3, 0.55, 1),
    ]
    return [[str(tid), name, fmt(r), fmt(g), fmt(b)] for tid, name, r, g, b in colors]


# ---------------------------------------------------------------------------------------------
# Every file this script writes, relative to the repository root, with its rows.
FILES = [
    ("TBL/UIString", ui_string),
    ("TBL/PlanString", plan_string),
    ("TBL/ProductString", product_string),
    ("TBL/StringPlayer", string_player),
    ("TBL/StringTip", string_tip),
    ("TBL/ServerAlertString", server_alert_string),
    ("TBL/KeywordList", keyword_list),
    ("TBL/CommonSlang", common_slang),
    ("TBL/UserInfoNameSlangTBL", user_info_name_slang_tbl),
    ("TBL/CommonMessage", common_message),
    ("TBL/DefaultBatter", default_batter),
    ("TBL/DefaultCommon", default_common),
    ("TBL/DefaultDefender", default_defender),
    ("TBL/DefaultPitcher", default_pitcher),
    ("TBL/AddBatter", add_batter),
    ("TBL/AddDefender", add_defender),
    ("TBL/AddPitcher", add_pitcher),
    ("TBL/CorrectionStatValue", correction_stat_value),
    ("TBL/CorrectionStatVs", correction_stat_vs),
    ("TBL/ContentsColor", contents_color),
    ("resources/AppStringTBL", app_string_tbl),
]
FILES += __import__("tbl_match").FILES; UI_STRINGS += __import__("tbl_match").UI_STRINGS  # tools/tbl_match.py
FILES += __import__("tbl_patch").FILES; UI_STRINGS += __import__("tbl_patch").UI_STRINGS; APP_STRINGS += __import__("tbl_patch").APP_STRINGS  # tools/tbl_patch.py
FILES += __import__("tbl_sound").FILES; UI_STRINGS += __import__("tbl_sound").UI_STRINGS  # tools/tbl_sound.py
UI_STRINGS += __import__("tbl_zone_texts").UI_STRINGS  # the match's zone panels (tools/tbl_zone_texts.py)
UI_STRINGS += __import__("tbl_pages_texts").UI_STRINGS  # the pages, intros and network screens (tools/tbl_pages_texts.py)
UI_STRINGS += __import__("tbl_screens_texts").UI_STRINGS  # the match screens over the play (tools/tbl_screens_texts.py)
UI_STRINGS += __import__("tbl_card_texts").UI_STRINGS  # the player cards and the lineup preview (tools/tbl_card_texts.py)
UI_STRINGS += __import__("tbl_profile_texts").UI_STRINGS  # the profile scene and its popups (tools/tbl_profile_texts.py)
FILES += __import__("tbl_ui").FILES  # the interface style and menu tables (tools/tbl_ui.py)
UI_STRINGS += __import__("tbl_menu_texts").UI_STRINGS  # the main menu, top bar and option box (tools/tbl_menu_texts.py)
FILES += __import__("tbl_goods").FILES  # the local backend's goods list (tools/tbl_goods.py)
UI_STRINGS += __import__("tbl_teamcreate_texts").UI_STRINGS  # the team creation pages (tools/tbl_teamcreate_texts.py)
UI_STRINGS += __import__("tbl_roster_texts").UI_STRINGS  # the team management scene, lineup and roster pages (tools/tbl_roster_texts.py)
UI_STRINGS += __import__("tbl_cardlist_texts").UI_STRINGS  # the roster page's card lists and release panel (tools/tbl_cardlist_texts.py)
UI_STRINGS += __import__("tbl_carddetail_texts").UI_STRINGS  # the card detail page (tools/tbl_carddetail_texts.py)
UI_STRINGS += __import__("tbl_lineupbox_texts").UI_STRINGS  # the batting order and automatic lineup boxes (tools/tbl_lineupbox_texts.py)
UI_STRINGS += __import__("tbl_profilepopup_texts").UI_STRINGS  # the profile's change popups (tools/tbl_profilepopup_texts.py)
UI_STRINGS += __import__("tbl_shop_texts").UI_STRINGS  # the shop scene and its lists (tools/tbl_shop_texts.py)
UI_STRINGS += __import__("tbl_shopbox_texts").UI_STRINGS  # the shop's boxes and opening effect (tools/tbl_shopbox_texts.py)
UI_STRINGS += __import__("tbl_todo_texts").UI_STRINGS  # the main menu's to-do list and golden-ball box (tools/tbl_todo_texts.py)
UI_STRINGS += __import__("tbl_basicmode_texts").UI_STRINGS  # the basic mode scene (tools/tbl_basicmode_texts.py)
UI_STRINGS += __import__("tbl_ranking_texts").UI_STRINGS  # the ranking battle scene (tools/tbl_ranking_texts.py)
UI_STRINGS += __import__("tbl_option_texts").UI_STRINGS  # the two settings panels (tools/tbl_option_texts.py)
# The card, team, season-line, appearance and meta tables (tools/tbl_cards.py, tbl_records.py,
# tbl_parts.py, tbl_meta.py), the texts of the card and user model (tbl_model_texts.py) and of
# the card widgets (tbl_unit_texts.py), the batting buttons (tbl_batting_texts.py), the
# match's control buttons (tbl_hud_texts.py), the pitching display (tbl_pitching_texts.py) and the
# network client's result texts (tbl_net_texts.py), the login scene's (tbl_login_texts.py) and the
# boxes' buttons and server notices (tbl_notice_texts.py).
for _module in map(__import__, ("tbl_cards", "tbl_records", "tbl_parts", "tbl_meta", "tbl_model_texts",
                                "tbl_unit_texts", "tbl_batting_texts", "tbl_hud_texts", "tbl_pitching_texts",
                                "tbl_net_texts", "tbl_login_texts", "tbl_notice_texts")):
    FILES += _module.FILES
    UI_STRINGS += getattr(_module, "UI_STRINGS", [])
    PLAN_STRINGS += getattr(_module, "PLAN_STRINGS", [])
    PRODUCT_STRINGS += getattr(_module, "PRODUCT_STRINGS", [])
    PLAYERS += getattr(_module, "PLAYER_NAMES", [])


def check_text_ids():
    """An id may appear in only one of the three string files."""
    seen = {}
    for name, rows in (("UIString", UI_STRINGS), ("PlanString", PLAN_STRINGS), ("ProductString", PRODUCT_STRINGS)):
        for row in rows:
            if row[0] in seen:
                raise SystemExit("text id %d in %s and %s" % (row[0], seen[row[0]], name))
            seen[row[0]] = name


def render(rows, path):
    lines = []
    for row in rows:
        for cell in row:
            if "," in cell or "\n" in cell or "\r" in cell:
                raise SystemExit("%s: a cell may hold no comma or line break: %r" % (path, cell))
        if not row or row == [""]:
            raise SystemExit("%s: an empty line would end the table" % path)
        lines.append(",".join(row))
    return "\n".join(lines) + "\n"


def main():
    check_text_ids()
    for relative, make in FILES:
        path = os.path.join(ROOT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(render(make(), relative))
    print("wrote %d files" % len(FILES), file=sys.stderr)


if __name__ == "__main__":
    main()
