"""Texts of the settings window and the in-match settings box by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
909038 (the version line) lives in gen_tbl.py.
"""

FILES = []

UI_STRINGS = [
    # The settings window of the menus: its caption.
    (910054, "환경 설정", "Settings", "Ajustes", "設定", "设置"),
    # The in-match settings box: title and the five tabs.
    (909001, "설정", "Settings", "Ajustes", "設定", "设置"),
    (909002, "사운드", "Sound", "Sonido", "サウンド", "声音"),
    (909003, "그래픽", "Graphics", "Gráficos", "グラフィック", "画面"),
    (909004, "게임 옵션", "Game options", "Opciones de juego", "ゲームオプション", "游戏选项"),
    (909005, "계정", "Account", "Cuenta", "アカウント", "账号"),
    (909006, "알림", "Alarms", "Avisos", "通知", "通知"),
    # Sound tab: captions, the five volume rows, the two commentators ({0} is the name).
    (909007, "음량", "Volume", "Volumen", "音量", "音量"),
    (909053, "중계", "Commentary", "Narración", "実況", "解说"),
    (909054, "중계진", "Commentators", "Comentaristas", "実況陣", "解说阵容"),
    (909008, "전체", "Master", "General", "全体", "总音量"),
    (909009, "배경음", "Music", "Música", "BGM", "背景音乐"),
    (909010, "효과음", "Effects", "Efectos", "効果音", "音效"),
    (909011, "응원가", "Cheering", "Cánticos", "応援歌", "助威歌"),
    (909051, "해설", "Commentary", "Comentarios", "解説", "解说"),
    (909055, "캐스터 {0}", "Play-by-play {0}", "Narrador {0}", "実況 {0}", "主播 {0}"),
    (909056, "해설 {0}", "Analyst {0}", "Analista {0}", "解説 {0}", "评论员 {0}"),
    # Graphics tab: the screen size ({0} by {1}), the 720-line switch, quality.
    (909012, "현재 해상도 {0} × {1}", "Current resolution {0} × {1}", "Resolución actual {0} × {1}",
     "現在の解像度 {0} × {1}", "当前分辨率 {0} × {1}"),
    (909013, "게임 해상도 (720)", "Game resolution (720)", "Resolución de juego (720)", "ゲーム解像度 (720)",
     "游戏分辨率 (720)"),
    (909014, "해상도", "Resolution", "Resolución", "解像度", "分辨率"),
    (909018, "그래픽 품질", "Graphics quality", "Calidad gráfica", "グラフィック品質", "画面质量"),
    (909015, "높음", "High", "Alta", "高", "高"),
    (909016, "중간", "Middle", "Media", "中", "中"),
    (909017, "낮음", "Low", "Baja", "低", "低"),
    # Game option tab.
    (909022, "수비", "Fielding", "Defensa", "守備", "防守"),
    (909023, "주루", "Running", "Carreras", "走塁", "跑垒"),
    (909024, "기기", "Device", "Dispositivo", "端末", "设备"),
    (909019, "자동 송구", "Automatic throws", "Lanzamientos automáticos", "自動送球", "自动传球"),
    (909020, "자동 주루", "Automatic running", "Carreras automáticas", "自動走塁", "自动跑垒"),
    (909021, "진동", "Vibration", "Vibración", "バイブレーション", "振动"),
    # Account tab: captions, the user key ({0}), the link buttons by provider, log-out.
    (909027, "유저 키 : {0}", "User key : {0}", "Clave de usuario : {0}", "ユーザーキー : {0}", "用户密钥 : {0}"),
    (909028, "내 정보", "My account", "Mi cuenta", "マイアカウント", "我的账号"),
    (909029, "계정 연동", "Account links", "Cuentas vinculadas", "アカウント連携", "账号关联"),
    (909034, "고객 센터", "Customer service", "Atención al cliente", "カスタマーセンター", "客服中心"),
    (909035, "이용 약관", "Terms of service", "Términos de servicio", "利用規約", "服务条款"),
    (909036, "개인정보 처리방침", "Privacy policy", "Política de privacidad", "プライバシーポリシー", "隐私政策"),
    (909037, "도움말", "Help", "Ayuda", "ヘルプ", "帮助"),
    (909030, "페이스북 연동", "Link Facebook", "Vincular Facebook", "Facebook連携", "关联Facebook"),
    (909032, "구글 플레이 연동", "Link Google Play", "Vincular Google Play", "Google Play連携", "关联Google Play"),
    (909031, "페이스북 로그인 중", "Signed in with Facebook", "Sesión con Facebook", "Facebookでログイン中",
     "已用Facebook登录"),
    (909033, "구글 플레이 로그인 중", "Signed in with Google Play", "Sesión con Google Play",
     "Google Playでログイン中", "已用Google Play登录"),
    (909057, "구글 플레이 연동 불가", "Google Play not available", "Google Play no disponible",
     "Google Play連携不可", "无法关联Google Play"),
    (909058, "페이스북 연동 불가", "Facebook not available", "Facebook no disponible", "Facebook連携不可",
     "无法关联Facebook"),
    (909049, "로그아웃 하시겠습니까?", "Log out of this account?", "¿Cerrar la sesión de esta cuenta?",
     "ログアウトしますか？", "要退出登录吗？"),
    # Alarm tab: captions and rows.
    (909039, "푸시 알림", "Push notices", "Avisos push", "プッシュ通知", "推送通知"),
    (909042, "게임 알림", "Game alarms", "Avisos del juego", "ゲーム通知", "游戏通知"),
    (909047, "대회 알림", "Tournament alarms", "Avisos de torneos", "大会通知", "赛事通知"),
    (909048, "오늘의 알림", "Today's alarms", "Avisos de hoy", "今日の通知", "今日通知"),
    (909040, "전체 푸시 알림", "All push notices", "Todos los avisos push", "すべてのプッシュ通知", "全部推送通知"),
    (909041, "야간 푸시 알림 (21시~8시)", "Night push notices (21:00-08:00)", "Avisos push nocturnos (21:00-08:00)",
     "夜間プッシュ通知 (21時~8時)", "夜间推送通知 (21:00-08:00)"),
    (909043, "전체 게임 알림", "All game alarms", "Todos los avisos del juego", "すべてのゲーム通知", "全部游戏通知"),
    (909044, "경매 알림", "Auction alarms", "Avisos de subastas", "オークション通知", "拍卖通知"),
    (909045, "챔피언십 알림", "Championship alarms", "Avisos del campeonato", "チャンピオンシップ通知", "锦标赛通知"),
    (909046, "오늘의 미션 알림", "Today's mission alarms", "Avisos de misiones de hoy", "今日のミッション通知",
     "今日任务通知"),
]
