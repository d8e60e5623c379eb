"""Texts of the card detail page by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The ability columns: all layers, then each stat layer.
    (2100001, "합계", "Total", "Total", "合計", "合计"),
    (2100002, "기본", "Base", "Base", "基本", "基础"),
    (2100003, "레벨업", "Level", "Nivel", "レベル", "等级"),
    (2100004, "랭크업", "Rank", "Rango", "ランク", "等阶"),
    (2100005, "장비", "Gear", "Equipo", "装備", "装备"),
    (2100006, "팀 덱", "Team Deck", "Mazo", "チームデッキ", "球队卡组"),
    # The panel tabs.
    (2100021, "능력치", "Abilities", "Habilidades", "能力", "能力"),
    (2100022, "기록", "Records", "Registros", "記録", "记录"),
    (2100023, "구종", "Pitches", "Lanzamientos", "球種", "球种"),
    (2100024, "스킬", "Skills", "Habilidades esp.", "スキル", "技能"),
    # The record pages.
    (2100025, "시즌 기록", "Season Records", "Registros de temporada", "シーズン記録", "赛季记录"),
    (2100089, "실제 기록", "Real Season", "Temporada real", "実際の記録", "真实记录"),
    (2100090, "게임 기록", "In-Game", "En el juego", "ゲーム記録", "游戏记录"),
    (2100091, "옆으로 밀어 다른 기록을 볼 수 있습니다.", "Swipe to see the other records.",
     "Desliza para ver los otros registros.", "スワイプで他の記録を表示します。", "滑动查看其他记录。"),
    # The pitch list.
    (2100026, "구종", "Pitch", "Lanzamiento", "球種", "球种"),
    (2100028, "구속", "Speed", "Velocidad", "球速", "球速"),
    # The growth section and the swap button.
    (2100062, "레벨업", "Level Up", "Subir nivel", "レベルアップ", "升级"),
    (2100063, "랭크업", "Rank Up", "Subir rango", "ランクアップ", "升阶"),
    (2100064, "최고 랭크입니다.", "Highest rank reached.", "Rango máximo alcanzado.", "最高ランクです。", "已达最高等阶。"),
    (2100070, "교체", "Swap", "Cambiar", "入れ替え", "替换"),
    (2100078, "티어를 올리면 더 높은 랭크로 올릴 수 있습니다.", "Raise your tier to rank this card up further.",
     "Sube de nivel de cuenta para mejorar más esta carta.", "ティアを上げるとさらにランクアップできます。",
     "提升段位后可继续升阶。"),
    (2100086, "랭크업할 수 없는 카드입니다.", "This card cannot rank up.", "Esta carta no puede subir de rango.",
     "ランクアップできないカードです。", "此卡无法升阶。"),
    # A refused lock, with the server's code.
    (2100059, "카드 잠금에 실패했습니다. ({0})", "The card could not be locked. ({0})",
     "No se pudo bloquear la carta. ({0})", "カードのロックに失敗しました。({0})", "卡片锁定失败。({0})"),
]
