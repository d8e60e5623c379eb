"""Texts of the main menu, its top bar and quick menu, the game option box and the notification
panel by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # Quick menu entries, in the page's order (1200007 is the golden-ball box's failure).
    (1200001, "랭킹전", "Ranking Battle", "Batalla de ranking", "ランキング戦", "排位赛"),
    # The caption under the main page's mode button.
    (1200090, "RANKING BATTLE", "RANKING BATTLE", "RANKING BATTLE", "RANKING BATTLE", "RANKING BATTLE"),
    (1200002, "팀 관리", "Team", "Equipo", "チーム管理", "球队管理"),
    (1200003, "상점", "Shop", "Tienda", "ショップ", "商店"),
    (1200004, "게임 옵션", "Options", "Opciones", "オプション", "选项"),
    (1200005, "커뮤니티", "Community", "Comunidad", "コミュニティ", "社区"),
    (1200006, "친구", "Friends", "Amigos", "フレンド", "好友"),
    (1200008, "시즌", "Season", "Temporada", "シーズン", "赛季"),
    (1200009, "FA 시장", "Free Agents", "Agentes libres", "FA市場", "自由球员"),
    (1200010, "업적", "Achievements", "Logros", "実績", "成就"),
    # The golden-ball box refused; {0} is the server's code.
    (1200007, "황금볼 상자를 열 수 없습니다. ({0})", "The golden-ball box could not be opened. ({0})",
     "No se pudo abrir la caja de bolas doradas. ({0})", "ゴールデンボールボックスを開けませんでした。({0})",
     "无法打开金球箱。({0})"),
    # The main page's user block captions: ranking, tier.
    (1200014, "랭킹", "Ranking", "Ranking", "ランキング", "排名"),
    (1200015, "티어", "Tier", "Nivel", "ティア", "段位"),
    # The ranking-battle event kind in the quick menu: against the computer, against users.
    (3000129, "AI 대전", "vs Computer", "Contra la CPU", "AI対戦", "人机对战"),
    (3000130, "실시간 대전", "Live Battle", "Batalla en vivo", "リアルタイム対戦", "实时对战"),
    # Game option box: the title and the support tab (the other two tabs' names are shared).
    (9000001, "게임 옵션", "Game Options", "Opciones del juego", "ゲームオプション", "游戏选项"),
    (9000004, "고객 지원", "Support", "Soporte", "サポート", "客服支持"),
    # Notification panel: the count of waiting kinds ({0}), the title, the remove button and
    # the remove question.
    (9999001, "확인하지 않은 알림이 {0}개 있습니다.", "{0} notifications are waiting.",
     "Hay {0} avisos pendientes.", "未確認のお知らせが{0}件あります。", "有{0}条未读通知。"),
    (9999002, "알림", "Notifications", "Avisos", "お知らせ", "通知"),
    (9999003, "모두 삭제", "Remove all", "Borrar todo", "すべて削除", "全部删除"),
    (9999004, "모든 알림을 삭제하시겠습니까?", "Remove every notification?", "¿Borrar todos los avisos?",
     "すべてのお知らせを削除しますか？", "要删除所有通知吗？"),
    # A request the server cannot take now (a refused purchase, a queue join turned away).
    (9999008, "요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요.", "The request could not be completed. Please try again later.",
     "No se pudo completar la solicitud. Inténtalo más tarde.", "リクエストを処理できませんでした。しばらくしてからお試しください。",
     "无法完成请求，请稍后再试。"),
    # Features that are not available yet, and the pages that show one text only.
    (9999897, "준비 중인 기능입니다.", "This feature is not available yet.", "Esta función aún no está disponible.",
     "準備中の機能です。", "该功能尚未开放。"),
    (9999899, "준비 중입니다.", "Coming soon.", "Próximamente.", "準備中です。", "敬请期待。"),
]
