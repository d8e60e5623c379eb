"""Texts of the ranking battle scene, its pages, list and rewards by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The ranking list: the season ({0}) and the no-event view.
    (3000102, "시즌 {0}", "Season {0}", "Temporada {0}", "シーズン{0}", "第{0}赛季"),
    (3000103, "진행 중인 랭킹전이 없습니다.", "No ranking battle is running.", "No hay ninguna batalla de ranking en curso.",
     "開催中のランキング戦はありません。", "当前没有进行中的排位赛。"),
    # The info part: time-line labels, reward, next win and streak captions.
    (3000104, "매칭 종료까지", "Matching ends in", "El emparejamiento termina en", "マッチング終了まで", "匹配结束还有"),
    (3000105, "1위 보상", "First-place reward", "Premio al primer puesto", "1位報酬", "第一名奖励"),
    (3000106, "다음 승리 시", "Next win", "Próxima victoria", "次の勝利で", "下次获胜"),
    (3000107, "연승 보너스", "Winning streak bonus", "Bonificación por racha", "連勝ボーナス", "连胜奖励"),
    (3000108, "연승", "Wins in a row", "Victorias seguidas", "連勝", "连胜"),
    (3000139, "보상 지급까지", "Rewards in", "Premios en", "報酬支給まで", "奖励发放还有"),
    (3000143, "다음 랭킹전까지", "Next ranking battle in", "Próxima batalla de ranking en", "次のランキング戦まで",
     "距下次排位赛还有"),
    (3000144, "예정된 랭킹전이 없습니다", "No ranking battle announced", "No hay batallas de ranking anunciadas",
     "予定されたランキング戦はありません", "暂无排位赛预告"),
    (3000148, "2연승부터 보너스 포인트를 받습니다.", "Bonus points from two wins in a row.",
     "Puntos extra desde dos victorias seguidas.", "2連勝からボーナスポイントがもらえます。", "两连胜起可获得奖励积分。"),
    (3000149, "보상 정보가 없습니다.", "No reward information.", "No hay información de premios.", "報酬情報がありません。",
     "暂无奖励信息。"),
    (3000150, "시즌 종료 후 순위에 따라 지급됩니다.", "Paid by rank when the season ends.",
     "Se entrega según el puesto al final de la temporada.", "シーズン終了後、順位に応じて支給されます。",
     "赛季结束后按排名发放。"),
    # The play button: play, watch a video, resume.
    (3000111, "게임 시작", "Play", "Jugar", "ゲーム開始", "开始比赛"),
    (3000112, "영상 보기", "Watch video", "Ver vídeo", "動画を見る", "观看视频"),
    (3000138, "이어하기", "Resume", "Reanudar", "続きから", "继续比赛"),
    # The match reward page.
    (3000113, "경기 결과", "Result", "Resultado", "試合結果", "比赛结果"),
    (3000114, "랭킹 포인트", "Ranking points", "Puntos de ranking", "ランキングポイント", "排位积分"),
    (3000115, "경기 보상", "Match reward", "Premio del partido", "試合報酬", "比赛奖励"),
    (3000117, "누적 포인트", "Total points", "Puntos totales", "累計ポイント", "累计积分"),
    (3000118, "로비로", "To the lobby", "Al vestíbulo", "ロビーへ", "返回大厅"),
    (3000119, "연승 보너스{0}", "Winning streak bonus{0}", "Bonificación por racha{0}", "連勝ボーナス{0}", "连胜奖励{0}"),
    (3000120, "랭킹전 보상", "Ranking battle reward", "Premio de la batalla de ranking", "ランキング戦報酬", "排位赛奖励"),
    (3000140, "승리", "Win", "Victoria", "勝利", "胜利"),
    (3000141, "무승부", "Draw", "Empate", "引き分け", "平局"),
    (3000142, "패배", "Loss", "Derrota", "敗北", "失败"),
    # The waiting page.
    (3000121, "상대를 찾고 있습니다...", "Looking for an opponent...", "Buscando rival...", "対戦相手を探しています…",
     "正在寻找对手……"),
    (3000122, "취소", "Cancel", "Cancelar", "キャンセル", "取消"),
    # The season reward popup: captions, the title with the season ({0}) and the no-reward text.
    (3000123, "시즌 보상", "Season rewards", "Premios de temporada", "シーズン報酬", "赛季奖励"),
    (3000124, "최종 순위", "Final rank", "Puesto final", "最終順位", "最终排名"),
    (3000125, "랭킹 포인트", "Ranking points", "Puntos de ranking", "ランキングポイント", "排位积分"),
    (3000126, "보상은 다음 접속 때 지급됩니다.", "The rewards arrive with your next sign-in.",
     "Los premios llegan con tu próximo inicio de sesión.", "報酬は次回ログイン時に支給されます。", "奖励将在下次登录时发放。"),
    (3000127, "확인", "OK", "Aceptar", "OK", "确定"),
    (3000128, "시즌 {0} 보상", "Season {0} rewards", "Premios de la temporada {0}", "シーズン{0}報酬", "第{0}赛季奖励"),
    (3000147, "받을 수 있는 보상이 없습니다.", "There is no reward to receive.", "No hay premios que recibir.",
     "受け取れる報酬はありません。", "没有可领取的奖励。"),
    # The reward information popup: the title, the description and the rank texts.
    (3000131, "랭킹전 보상 정보", "Ranking battle rewards", "Premios de la batalla de ranking", "ランキング戦報酬情報",
     "排位赛奖励信息"),
    (3000132, "시즌 종료 시 순위에 따라 아래 보상이 지급됩니다.", "When the season ends these rewards are paid by rank.",
     "Al final de la temporada se entregan estos premios según el puesto.",
     "シーズン終了時、順位に応じて以下の報酬が支給されます。", "赛季结束时将按排名发放以下奖励。"),
    (3000154, "{0}위", "#{0}", "N.º {0}", "{0}位", "第{0}名"),
    (3000155, "{0}~{1}위", "#{0}-{1}", "N.º {0}-{1}", "{0}~{1}位", "第{0}~{1}名"),
    # The join answer's refusals (codes 2 to 6) and the server's own cancel of the pairing.
    (3000134, "이미 대기열에 있습니다.", "You are already in the queue.", "Ya estás en la cola.", "すでに待機列にいます。",
     "您已在队列中。"),
    (3000135, "지금은 참가할 수 없는 랭킹전입니다.", "This ranking battle cannot be joined now.",
     "Ahora no puedes unirte a esta batalla de ranking.", "今は参加できないランキング戦です。", "当前无法参加该排位赛。"),
    (3000136, "입장권이 부족합니다.", "Not enough entry tickets.", "No tienes suficientes entradas.", "入場券が足りません。",
     "入场券不足。"),
    (3000137, "상대를 찾지 못했습니다.", "No opponent was found.", "No se encontró rival.", "対戦相手が見つかりませんでした。",
     "未找到对手。"),
    (3000151, "매칭이 취소되었습니다.", "The matching was cancelled.", "Se canceló el emparejamiento.", "マッチングがキャンセルされました。",
     "匹配已取消。"),
    # The play press refused: tickets, grace period, event over.
    (3000152, "입장권이 부족합니다.", "Not enough entry tickets.", "No tienes suficientes entradas.", "入場券が足りません。",
     "入场券不足。"),
    (3000153, "지금은 보상 정산 중입니다.", "Rewards are being settled now.", "Ahora se están calculando los premios.",
     "現在、報酬を集計中です。", "正在结算奖励。"),
    (3000156, "랭킹전이 종료되었습니다.", "The ranking battle is over.", "La batalla de ranking ha terminado.",
     "ランキング戦は終了しました。", "排位赛已结束。"),
]
