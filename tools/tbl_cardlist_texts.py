"""Texts of the roster page's card lists and of the release panel by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The card lists' labels.
    (2100016, "라인업", "Lineup", "Alineación", "ラインナップ", "阵容"),
    (2100017, "보관함", "Inventory", "Inventario", "保管庫", "仓库"),
    (2100042, "교체할 선수를 선택하세요.", "Choose a card to swap with.", "Elige una carta para cambiar.",
     "交代する選手を選んでください。", "请选择要交换的球员。"),
    (2100055, "정렬", "Sort", "Ordenar", "並び替え", "排序"),
    # The filter's first entry.
    (1100028, "전체", "All", "Todos", "すべて", "全部"),
    # The inventory extension: its question ({0} added slots, {1} now, {2} after), at the
    # largest size, short of money.
    (2100080, "보관함을 {0}칸 늘리시겠습니까?\\n({1} → {2})", "Add {0} inventory slots?\\n({1} → {2})",
     "¿Añadir {0} espacios al inventario?\\n({1} → {2})", "保管庫を{0}枠増やしますか？\\n({1} → {2})",
     "要增加{0}个仓库栏位吗？\\n({1} → {2})"),
    (2100081, "보관함이 이미 최대 크기입니다.", "The inventory is already at its largest size.",
     "El inventario ya tiene su tamaño máximo.", "保管庫はすでに最大です。", "仓库已达到最大容量。"),
    (2100082, "재화가 부족합니다.", "Not enough money.", "No tienes suficiente dinero.", "通貨が足りません。", "货币不足。"),
    # The release panel: labels, the empty note (also the toast of nothing to release).
    (2100038, "선수 방출", "Release cards", "Liberar cartas", "選手放出", "释放球员"),
    (2100039, "보관함 전체 방출 보상", "Rewards for the whole inventory", "Recompensas de todo el inventario",
     "保管庫全体の放出報酬", "仓库全部释放奖励"),
    (2100040, "모두 방출", "Release all", "Liberar todas", "すべて放出", "全部释放"),
    (2100043, "방출할 선수가 없습니다.", "There are no cards to release.", "No hay cartas para liberar.",
     "放出できる選手がいません。", "没有可释放的球员。"),
    # A release row: its button, its reward caption, the reward count.
    (2100036, "방출", "Release", "Liberar", "放出", "释放"),
    (2100079, "보상", "Reward", "Recompensa", "報酬", "奖励"),
    (2100037, "x{0}", "x{0}", "x{0}", "x{0}", "x{0}"),
    # A locked card asked for release; a release's answer: received items, refusal with its code.
    (2100085, "잠긴 선수입니다. 잠금을 해제하시겠습니까?", "This card is locked. Unlock it?",
     "Esta carta está bloqueada. ¿Desbloquearla?", "ロックされた選手です。ロックを解除しますか？", "该球员已锁定。要解锁吗？"),
    (2100088, "방출 완료: {0}", "Released. Received: {0}", "Liberadas. Recibido: {0}", "放出完了：{0}", "释放完成：{0}"),
    (2100061, "선수 방출에 실패했습니다. ({0})", "The release failed. ({0})", "La liberación falló. ({0})",
     "選手の放出に失敗しました。({0})", "释放球员失败。({0})"),
    # The question before releasing every unlocked card: {0} cards, {1} the rewards.
    (2100301, "잠기지 않은 선수 {0}명을 모두 방출하시겠습니까?\\n보상: {1}",
     "Release all {0} unlocked cards?\\nRewards: {1}", "¿Liberar las {0} cartas desbloqueadas?\\nRecompensas: {1}",
     "ロックされていない選手{0}人をすべて放出しますか？\\n報酬：{1}", "要释放全部{0}名未锁定的球员吗？\\n奖励：{1}"),
]
