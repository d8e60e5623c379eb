"""The patch and bundle-load tables of TBL/: interface templates by resource id (AssetBundleLoad)
and the display data of patch entries (PatchList).

Imported by gen_tbl.py, which writes the files listed in FILES. Each function returns the rows of
one file (a list of cell lists). UI_STRINGS holds the texts the PatchList rows name and
APP_STRINGS the texts the patch steps show before the tables load, both as
(id, KOR, ENG, SPA, JPN, CHI). Deterministic. Standard library only.
"""

# Interface templates by resource id: (id, bundle name = the first folder under "UI", asset name).
# Every template named here is registered at start-up.
ASSET_BUNDLE_LOAD = [
    (1001, "In_Common", "WaitingUI"),
    (1002, "In_Common", "BroadcastUI"),
    (1003, "In_Common", "AlarmBoxUI"),
    (1004, "In_Common", "LongTouchUI"),
    (1005, "In_Common", "LoadingPageUI"),
    (1006, "In_Common", "PopupFullRC"),
    (1007, "In_Common", "PopupMiddleRC"),
    (1008, "In_Common", "PopupSmallRC"),
    (1015, "In_Common", "OptionBoxUI"),             # the in-match settings box
    (1016, "In_Common", "OptionCommentarySubUI"),   # a commentary row of its sound tab
]

# Patch entries shown by id: (id, name text, description text, icon).
PATCH_LIST = [
    (1, 3100001, 3100002, "Patch_Essential"),
    (2, 3100003, 3100004, "Patch_Base"),
    (3, 3100005, 3100006, "Patch_Optional"),
]

UI_STRINGS = [
    (3100001, "필수 데이터", "Essential data", "Datos esenciales", "必須データ", "必要数据"),
    (3100002, "게임을 시작하는 데 필요한 데이터입니다.", "Data the game needs to start.",
     "Datos necesarios para iniciar el juego.", "ゲームの開始に必要なデータです。", "开始游戏所需的数据。"),
    (3100003, "기본 데이터", "Base data", "Datos básicos", "基本データ", "基础数据"),
    (3100004, "메뉴와 경기에 쓰이는 데이터입니다.", "Data for the menus and matches.",
     "Datos de los menús y los partidos.", "メニューと試合で使うデータです。", "菜单和比赛使用的数据。"),
    (3100005, "추가 데이터", "Optional data", "Datos opcionales", "追加データ", "可选数据"),
    (3100006, "고화질 이미지와 추가 음성입니다.", "High-detail images and extra voices.",
     "Imágenes detalladas y voces adicionales.", "高画質の画像と追加ボイスです。", "高清图片和额外语音。"),
]

# The patch failure box of the login sequence: Ok tries again, Cancel quits.
APP_STRINGS = [
    (999066, "게임 데이터를 받지 못했습니다.\\n다시 시도하시겠습니까?",
     "The game data could not be downloaded.\\nTry again?",
     "No se pudieron descargar los datos del juego.\\n¿Intentarlo de nuevo?",
     "ゲームデータを受信できませんでした。\\nもう一度試しますか？",
     "无法下载游戏数据。\\n要重试吗？"),
]


def asset_bundle_load():
    return [[str(tid), bundle, path] for tid, bundle, path in ASSET_BUNDLE_LOAD]


def patch_list():
    return [[str(tid), str(name), str(desc), icon] for tid, name, desc, icon in PATCH_LIST]


FILES = [
    ("TBL/AssetBundleLoad", asset_bundle_load),
    ("TBL/PatchList", patch_list),
]
