"""Texts of the main menu's to-do list, golden-ball box and basic-mode entry by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The basic-mode entry: the golden balls held ({0}) of the maximum ({1}), and the next
    # recharge: {0} the time left, {1} the golden balls it brings.
    (1200011, "황금볼 {0} / {1}", "Golden balls {0} / {1}", "Bolas doradas {0} / {1}",
     "ゴールデンボール {0} / {1}", "金球 {0} / {1}"),
    (1200012, "{0} 후 +{1}", "+{1} in {0}", "+{1} en {0}", "{0}後に +{1}", "{0}后 +{1}"),
    # An event row: its title and description.
    (1200016, "진행 중인 이벤트를 확인하세요.", "See what the running event offers.",
     "Mira lo que ofrece el evento en curso.", "開催中のイベントをチェックしましょう。", "快来看看进行中的活动。"),
    (1200026, "이벤트 진행 중", "Event on now", "Evento en curso", "イベント開催中", "活动进行中"),
    # A player row: the lineup card that can level up, or rank up.
    (1200023, "레벨업 가능", "Ready to level up", "Listo para subir de nivel", "レベルアップ可能", "可以升级"),
    (1200024, "랭크업 가능", "Ready to rank up", "Listo para subir de rango", "ランクアップ可能", "可以升阶"),
    # The free gift row: its title and the hint under the item.
    (1200025, "오늘의 무료 선물", "Today's free gift", "Regalo gratis de hoy", "本日の無料ギフト", "今日免费礼物"),
    (1200029, "눌러서 받으세요.", "Tap to collect.", "Toca para recogerlo.", "タップして受け取り", "点击领取"),
    # A ranking-battle row's move button: in the reward period, while its matches run.
    (1200027, "보상 확인", "Rewards", "Premios", "報酬を確認", "查看奖励"),
    (1200028, "참가하기", "Play", "Jugar", "参加する", "参加"),
    # The golden-ball box holds too few golden balls; {0} is the amount one opening needs.
    (1200030, "황금볼이 {0}개 모이면 상자를 열 수 있습니다.", "The box opens once {0} golden balls are stored.",
     "La caja se abre al guardar {0} bolas doradas.", "ゴールデンボールが{0}個たまるとボックスを開けられます。",
     "存满{0}个金球即可打开宝箱。"),
    # The free gift's box before it is collected.
    (9999895, "오늘의 무료 선물을 받습니다.", "You receive today's free gift.", "Recibes el regalo gratis de hoy.",
     "本日の無料ギフトを受け取ります。", "领取今日免费礼物。"),
]
