"""Texts of the match screens over the play by string id: the bars, the menu bar and the pause
screen, the turn result and home run, the inning change, the player change, the information
panels and the hit-result overlay.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The bottom caption of the opening steps and the pause.
    (910013, "경기 준비 중입니다", "Getting ready for the match", "Preparando el partido", "試合の準備中です", "比赛准备中"),
    (910015, "양 팀 소개", "Meet the teams", "Presentación de los equipos", "両チーム紹介", "两队介绍"),
    (910016, "오늘의 경기장", "Today's ballpark", "El estadio de hoy", "本日の球場", "今日球场"),
    (910021, "선발 투수 등판", "The starting pitcher takes the mound", "El abridor sube al montículo",
     "先発投手の登板", "先发投手登场"),
    (910202, "경기가 잠시 중단되었습니다", "The match is paused", "El partido está en pausa", "試合を一時中断しています",
     "比赛暂停中"),
    # The hit-result overlay: {0} the career count including this one; the home-run streak.
    (910059, "통산 {0}번째 삼진", "Career strikeout no. {0}", "Ponche n.º {0} de su carrera", "通算{0}個目の三振",
     "生涯第{0}次三振"),
    (910060, "통산 {0}번째 홈런", "Career home run no. {0}", "Jonrón n.º {0} de su carrera", "通算{0}本目の本塁打",
     "生涯第{0}支本垒打"),
    (910061, "연속 경기 홈런", "Home runs in consecutive games", "Jonrones en juegos seguidos", "連続試合本塁打",
     "连续比赛本垒打"),
    # The pause popup's entries.
    (910168, "계속하기", "Continue", "Continuar", "続ける", "继续"),
    (910169, "경기 나가기", "Leave the match", "Salir del partido", "試合を出る", "离开比赛"),
    (910170, "경기를 계속합니다", "Back to the match", "Volver al partido", "試合を続けます", "返回比赛"),
    (910171, "경기를 그만두고 나갑니다", "Quit and leave the match", "Abandonar y salir del partido",
     "試合をやめて退出します", "放弃并离开比赛"),
    (910172, "설정", "Settings", "Ajustes", "設定", "设置"),
    (910173, "게임 설정을 변경합니다", "Change the game settings", "Cambiar los ajustes del juego", "ゲーム設定を変更します",
     "更改游戏设置"),
    # The touch-to-close message: titles, messages and the touch prompt.
    (910371, "알림", "Notice", "Aviso", "お知らせ", "通知"),
    (910372, "경고", "Warning", "Advertencia", "警告", "警告"),
    (910373, "상대가 잠시 자리를 비웠습니다", "Your opponent stepped away", "Tu rival se ha ausentado",
     "相手が席を外しています", "对手暂时离开"),
    (910374, "연결 상태가 좋지 않습니다", "The connection is unstable", "La conexión es inestable", "接続が不安定です",
     "连接不稳定"),
    (910375, "화면을 터치하세요", "Touch the screen", "Toca la pantalla", "画面をタッチしてください", "请触摸屏幕"),
    # The view-change and option toast.
    (1100073, "준비 중인 기능입니다", "Coming soon", "Próximamente", "準備中の機能です", "功能准备中"),
    # The unranked text of a team block.
    (3000017, "순위 없음", "Unranked", "Sin clasificar", "ランクなし", "无排名"),
    # The play selection's buttons.
    (8000001, "자동 진행", "Auto play", "Juego automático", "オート進行", "自动进行"),
    (8000002, "직접 진행", "Play it myself", "Jugar yo mismo", "手動で進行", "手动进行"),
    # The caption at a batter's admission: {0} the batting order.
    (8000006, "{0}번 타자", "Batter no. {0}", "Bateador n.º {0}", "{0}番打者", "第{0}棒打者"),
    # The pitcher-change prompt.
    (8000007, "투수 교체", "Pitching change", "Cambio de lanzador", "投手交代", "更换投手"),
    (8000010, "괜찮습니다", "No thanks", "No gracias", "結構です", "不用了"),
    (8000011, "교체하기", "Change", "Cambiar", "交代する", "更换"),
    # The play selection: runs of the half, the lead line ({0} the leader, then away and home
    # runs; or the tied runs), the rank and the notification.
    (8000016, "이번 이닝 {0}점 득점", "{0} run(s) this inning", "{0} carrera(s) en esta entrada", "この回{0}点",
     "本局得{0}分"),
    (8000017, "이번 이닝 무득점", "No runs this inning", "Sin carreras en esta entrada", "この回無得点", "本局无得分"),
    (8000018, "{0} 리드 ({1} : {2})", "{0} leads ({1} - {2})", "{0} gana ({1} - {2})", "{0}リード ({1} : {2})",
     "{0}领先 ({1} : {2})"),
    (8000019, "동점 ({0} : {1})", "Tied ({0} - {1})", "Empate ({0} - {1})", "同点 ({0} : {1})", "平局 ({0} : {1})"),
    (8000025, "{0}위", "Rank {0}", "Puesto {0}", "{0}位", "第{0}名"),
    # The information bar's count: {0} balls, {1} strikes.
    (8000029, "{0}B {1}S", "{0}-{1}", "{0}-{1}", "{0}B {1}S", "{0}球 {1}击"),
    # The home run and its kinds.
    (8000030, "홈런!", "Home run!", "¡Jonrón!", "ホームラン!", "本垒打!"),
    (8000031, "솔로", "Solo", "Solitario", "ソロ", "单分"),
    (8000032, "{0}점", "{0}-run", "De {0} carreras", "{0}ラン", "{0}分"),
    (8000033, "만루 홈런!", "Grand slam!", "¡Grand slam!", "満塁ホームラン!", "满垒本垒打!"),
    (8000034, "m", "m", "m", "m", "米"),
    (8000035, "ft", "ft", "pies", "ft", "英尺"),
    (8000036, "비거리", "Distance", "Distancia", "飛距離", "飞行距离"),
    # The pause screen.
    (8000037, "계속하기", "Continue", "Continuar", "続ける", "继续"),
    (8000038, "경기로 돌아갑니다", "Return to the match", "Vuelve al partido", "試合に戻ります", "返回比赛"),
    (8000039, "경기 종료", "Quit", "Abandonar", "試合終了", "结束比赛"),
    (8000040, "경기를 그만둡니다", "Stop playing this match", "Deja este partido", "試合をやめます", "放弃本场比赛"),
    # The turn result: main lines ({0} the count) and count lines ({0} balls, {1} strikes).
    (8000141, "스트라이크", "Strike", "Strike", "ストライク", "好球"),
    (8000142, "스트라이크 {0}", "Strike {0}", "Strike {0}", "ストライク{0}", "好球{0}"),
    (8000143, "볼", "Ball", "Bola", "ボール", "坏球"),
    (8000144, "볼 {0}", "Ball {0}", "Bola {0}", "ボール{0}", "坏球{0}"),
    (8000145, "몸에 맞는 공", "Hit by pitch", "Golpeado", "デッドボール", "触身球"),
    (8000147, "삼진 아웃", "Strikeout", "Ponche", "三振", "三振出局"),
    (8000148, "출루", "On base", "En base", "出塁", "上垒"),
    (8000149, "{0}볼 {1}스트라이크", "{0} balls {1} strikes", "{0} bolas {1} strikes", "{0}ボール{1}ストライク",
     "{0}坏球{1}好球"),
    (8000150, "풀카운트", "Full count", "Cuenta llena", "フルカウント", "满球数"),
    (8000151, "고의사구", "Intentional walk", "Base intencional", "敬遠", "故意四坏"),
    (8000152, "파울", "Foul", "Foul", "ファウル", "界外球"),
    (8000153, "아웃", "Out", "Out", "アウト", "出局"),
    (8000157, "세이프", "Safe", "Quieto", "セーフ", "安全上垒"),
    (8000158, "인정 2루타", "Ground-rule double", "Doble por regla", "エンタイトルツーベース", "规则二垒安打"),
    (8000159, "호수비!", "Nice play!", "¡Gran jugada!", "ファインプレー!", "好守备!"),
    # The player change: titles, labels and refusals.
    (8000201, "대타 교체", "Pinch hitter", "Bateador emergente", "代打", "代打"),
    (8000203, "교체 가능 선수", "Available players", "Jugadores disponibles", "交代可能な選手", "可替换球员"),
    (8000204, "교체", "Swap", "Cambiar", "交代", "替换"),
    (8000205, "지금은 투수를 교체할 수 없습니다", "The pitcher cannot be changed yet",
     "Aún no se puede cambiar al lanzador", "まだ投手を交代できません", "现在还不能更换投手"),
    (8000206, "교체할 선수가 없습니다", "No player left to bring in", "No quedan jugadores para entrar",
     "交代できる選手がいません", "没有可替换的球员"),
    (8000207, "교체할 투수가 없습니다", "No pitcher left to bring in", "No quedan lanzadores para entrar",
     "交代できる投手がいません", "没有可替换的投手"),
    (8000208, "투수 교체", "Relief pitcher", "Lanzador de relevo", "継投", "换投"),
    (8000211, "타자 등장 때만 교체할 수 있습니다", "Changes are made between pitches at the plate",
     "Los cambios se hacen con el bateador en el plato", "打席の合間にだけ交代できます", "只能在打席间隙替换"),
    (8000212, "남은 작전 타임이 없습니다", "No time-outs left", "No quedan tiempos muertos", "残りのタイムがありません",
     "没有剩余的暂停"),
    # The pause screen's option entries.
    (9000002, "환경 설정", "Settings", "Ajustes", "環境設定", "环境设置"),
    (9000003, "게임 설정", "Game options", "Opciones de juego", "ゲーム設定", "游戏设置"),
    (9000032, "화면과 소리를 설정합니다", "Screen and sound", "Pantalla y sonido", "画面とサウンドを設定します", "设置画面和声音"),
    (9000033, "조작과 진행을 설정합니다", "Controls and pace", "Controles y ritmo", "操作と進行を設定します", "设置操作和进程"),
]
