"""Texts of the pages before and after a match, the intros, the compare screen and the network
match's screens by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The record page's inning tab ({0} the inning).
    (1100053, "{0}회", "Inning {0}", "Entrada {0}", "{0}回", "第{0}局"),
    # The record page's tabs: play-by-play, batters, pitchers.
    (1100029, "타자 기록", "Batting", "Bateo", "打撃成績", "打击记录"),
    (1100030, "투수 기록", "Pitching", "Pitcheo", "投手成績", "投手记录"),
    # The two sides.
    (1100031, "원정", "Away", "Visitante", "ビジター", "客队"),
    (1100032, "홈", "Home", "Local", "ホーム", "主队"),
    # The result page's buttons.
    (1100033, "다음", "Next", "Siguiente", "次へ", "下一步"),
    (1100034, "경기 기록", "Game Log", "Registro", "試合記録", "比赛记录"),
    # The result: win, lose, draw.
    (1100035, "승리", "WIN", "VICTORIA", "勝利", "胜利"),
    (1100036, "패배", "LOSE", "DERROTA", "敗北", "失败"),
    (1100037, "무승부", "DRAW", "EMPATE", "引き分け", "平局"),
    # The match-ready page's start caption.
    (1100017, "경기 시작", "Play Ball", "A jugar", "プレイボール", "比赛开始"),
    # Pitchers of record.
    (1110001, "승리 투수", "Winning Pitcher", "Lanzador ganador", "勝利投手", "胜利投手"),
    (1110002, "패전 투수", "Losing Pitcher", "Lanzador perdedor", "敗戦投手", "败战投手"),
    # The mark of the user's side.
    (3000001, "MY", "MY", "MI", "MY", "我的"),
    # The match-ready page: the buffs caption, the load readout ({0} the percent).
    (3000016, "경기 버프", "Match Buffs", "Mejoras del partido", "試合バフ", "比赛增益"),
    (3000028, "{0:F0}%", "{0:F0}%", "{0:F0}%", "{0:F0}%", "{0:F0}%"),
    # The play-by-play captions ({0} the inning, {1} the side).
    (3000022, "{0}회 초 {1}", "Top {0} {1}", "Alta {0} {1}", "{0}回表 {1}", "第{0}局上 {1}"),
    (3000023, "{0}회 말 {1}", "Bottom {0} {1}", "Baja {0} {1}", "{0}回裏 {1}", "第{0}局下 {1}"),
    # The player record page: batting order, player, records.
    (3000024, "타순", "Order", "Orden", "打順", "棒次"),
    (3000025, "기록", "Record", "Registro", "成績", "记录"),
    # The result page's MVP.
    (3000026, "MVP", "MVP", "MVP", "MVP", "MVP"),
    # The full result page's share button.
    (900200, "준비 중입니다.", "Coming soon.", "Próximamente.", "準備中です。", "敬请期待。"),
    # Hold and save lines: first hold pitcher, further holds, save pitcher.
    (920145, "홀드 {0} 외 {1}명 / 세이브 {2}", "HLD {0} +{1} / SV {2}", "HLD {0} +{1} / SV {2}",
     "ホールド {0} 他{1}人 / セーブ {2}", "中继 {0} 等{1}人 / 救援 {2}"),
    (920146, "홀드 {0} 외 {1}명", "HLD {0} +{1}", "HLD {0} +{1}", "ホールド {0} 他{1}人", "中继 {0} 等{1}人"),
    (920147, "홀드 {0} / 세이브 {1}", "HLD {0} / SV {1}", "HLD {0} / SV {1}", "ホールド {0} / セーブ {1}",
     "中继 {0} / 救援 {1}"),
    (920148, "홀드 {0}", "HLD {0}", "HLD {0}", "ホールド {0}", "中继 {0}"),
    (920149, "세이브 {0}", "SV {0}", "SV {0}", "セーブ {0}", "救援 {0}"),
    # A play-by-play line's order ({0} the plate appearance).
    # A player intro's year ({0}).
    (8000012, "{0} 시즌", "{0} Season", "Temporada {0}", "{0}シーズン", "{0}赛季"),
    # The inning board: next batters, the half inning ({0} the inning), its notice.
    (8000015, "다음 타자", "Due Up", "Siguen", "次の打者", "下一棒"),
    (8000026, "{0}회 초", "Top {0}", "Alta {0}", "{0}回表", "第{0}局上"),
    (8000027, "공수 교대", "Change Sides", "Cambio de lado", "攻守交代", "攻守交换"),
    (8000028, "{0}회 말", "Bottom {0}", "Baja {0}", "{0}回裏", "第{0}局下"),
    # The stadium intro's captions.
    (8000020, "날씨", "Weather", "Clima", "天気", "天气"),
    (8000021, "기온", "Temperature", "Temperatura", "気温", "气温"),
    (8000022, "습도", "Humidity", "Humedad", "湿度", "湿度"),
    # The compare screen: touch to go on; waiting for the other side after a touch.
    (8000023, "화면을 터치하세요", "Touch the screen", "Toca la pantalla", "画面をタッチ", "请触摸屏幕"),
    (8000024, "상대를 기다리는 중", "Waiting for opponent", "Esperando al rival", "相手を待っています",
     "等待对手"),
    # The waiting screen during the other side's time-out.
    (8000210, "상대가 작전 타임 중입니다.", "Your opponent called a time-out.", "Tu rival pidió tiempo.",
     "相手がタイム中です。", "对手正在暂停。"),
]
