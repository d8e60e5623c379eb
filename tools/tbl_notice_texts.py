"""Texts of the message boxes' default buttons, the server's sign-out and maintenance notices, the
ranking-battle state toasts and the card upgrade failures, by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The default labels of a box's confirm, cancel and action buttons.
    (900501, "확인", "OK", "Aceptar", "OK", "确定"),
    (900502, "취소", "Cancel", "Cancelar", "キャンセル", "取消"),
    (900503, "이동", "Go", "Ir", "移動", "前往"),
    # The server signed the account out: another device signed in, or the server ended it.
    (9999005, "다른 기기에서 로그인하여 접속이 종료되었습니다.",
     "You were signed out because this account signed in on another device.",
     "Se cerró la sesión porque la cuenta entró en otro dispositivo.",
     "他の端末でログインしたため接続が終了しました。", "该账号已在其他设备登录，连接已结束。"),
    (9999006, "서버에 의해 접속이 종료되었습니다.", "The server ended your session.",
     "El servidor cerró tu sesión.", "サーバーにより接続が終了しました。", "服务器已结束你的连接。"),
    # The server went into maintenance: back to the sign-in.
    (9999009, "서버 점검이 시작되었습니다. 로그인 화면으로 돌아갑니다.",
     "Server maintenance has begun. Returning to the sign-in screen.",
     "Ha comenzado el mantenimiento del servidor. Volviendo al inicio de sesión.",
     "サーバーメンテナンスが始まりました。ログイン画面に戻ります。", "服务器维护已开始。即将返回登录界面。"),
    # The ranking battle's state: a new season, none running, the reward time over.
    (3000133, "새 랭킹전 시즌이 시작되었습니다.", "A new ranking battle season has begun.",
     "Ha empezado una nueva temporada de batallas de ranking.", "新しいランキング戦シーズンが始まりました。",
     "新的排位赛赛季已开始。"),
    (3000145, "진행 중인 랭킹전이 없습니다.", "No ranking battle is running now.",
     "No hay ninguna batalla de ranking en curso.", "開催中のランキング戦はありません。", "当前没有进行中的排位赛。"),
    (3000146, "보상 수령 기간이 지났습니다.", "The time to collect the reward has passed.",
     "Ha pasado el plazo para recoger la recompensa.", "報酬の受け取り期間が終了しました。", "领取奖励的期限已过。"),
    # A card's level-up or rank-up the server refused, with its code.
    (2100071, "레벨업에 실패했습니다. ({0})", "The level-up failed. ({0})", "No se pudo subir de nivel. ({0})",
     "レベルアップに失敗しました。({0})", "升级失败。({0})"),
    (2100072, "랭크업에 실패했습니다. ({0})", "The rank-up failed. ({0})", "No se pudo subir de rango. ({0})",
     "ランクアップに失敗しました。({0})", "升阶失败。({0})"),
]
