"""Texts of the login scene's string ids: the guest question, the join refusals, the account-login
failure box and the sign-in failure toast.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The guest login's question (OkCancel).
    (999059, "게스트 계정은 기기를 바꾸거나 게임을 지우면 되찾을 수 없습니다. 게스트로 로그인하시겠습니까?",
     "A guest account cannot be recovered after a device change or a reinstall. Log in as a guest?",
     "Una cuenta de invitado no se recupera al cambiar de dispositivo o reinstalar. ¿Entrar como invitado?",
     "ゲストアカウントは機種変更や削除後に復旧できません。ゲストでログインしますか？",
     "更换设备或删除游戏后无法找回游客账号。以游客身份登录吗？"),
    # The login server's join refused: code 1 (an old client), 2 (closed for maintenance), 3 (a
    # blocked device).
    (9999010, "새 버전이 나왔습니다. 스토어에서 업데이트한 뒤 접속해 주세요.",
     "A new version is out. Please update from the store and sign in again.",
     "Hay una versión nueva. Actualiza desde la tienda y vuelve a entrar.",
     "新しいバージョンがあります。ストアで更新してから接続してください。",
     "有新版本。请在商店更新后再登录。"),
    (9999011, "서버 점검 중입니다. 잠시 후 다시 접속해 주세요.",
     "The servers are under maintenance. Please sign in again later.",
     "Los servidores están en mantenimiento. Vuelve a entrar más tarde.",
     "サーバーメンテナンス中です。しばらくしてから接続してください。",
     "服务器维护中。请稍后再登录。"),
    (9999012, "접속이 제한된 기기입니다. 고객센터에 문의해 주세요.",
     "This device may not sign in. Please contact support.",
     "Este dispositivo no puede entrar. Contacta con soporte.",
     "この端末は接続が制限されています。サポートにお問い合わせください。",
     "该设备被限制登录。请联系客服。"),
    # The account login's failure box: its title.
    (1100003, "로그인 실패", "Sign-in failed", "Error al entrar", "ログイン失敗", "登录失败"),
    # The sign-in failure toast.
    (9999898, "로그인에 실패했습니다.", "Sign-in failed.", "No se pudo entrar.", "ログインに失敗しました。", "登录失败。"),
]
