"""Texts of the team management's batting order boxes and automatic lineup box by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The batting order box: title, the two guide lines, the player caption.
    (2100007, "타순 변경", "Batting Order", "Orden al bate", "打順変更", "更改棒次"),
    (2100008, "화살표로 타자의 순서를 바꿀 수 있습니다.", "Use the arrows to move a batter up or down the order.",
     "Usa las flechas para subir o bajar a un bateador.", "矢印で打者の順番を入れ替えられます。", "使用箭头调整打者的棒次。"),
    (2100009, "확인을 누르면 새 타순이 저장됩니다.", "Press OK to save the new order.",
     "Pulsa Aceptar para guardar el nuevo orden.", "OKを押すと新しい打順が保存されます。", "按确定保存新的棒次。"),
    (1100018, "선수", "Player", "Jugador", "選手", "球员"),
    # The batting order result box: title and guide line.
    (2100083, "타순 변경 완료", "Batting Order Saved", "Orden al bate guardado", "打順変更完了", "棒次已更改"),
    (2100084, "새 타순이 적용되었습니다.", "The new batting order is in place.", "El nuevo orden al bate está listo.",
     "新しい打順が適用されました。", "新的棒次已生效。"),
    # The failures of the two requests ({0} the server's code).
    (2100058, "타순을 변경하지 못했습니다. ({0})", "The batting order could not be changed. ({0})",
     "No se pudo cambiar el orden al bate. ({0})", "打順を変更できませんでした。({0})", "无法更改棒次。({0})"),
    (2100060, "자동 라인업을 적용하지 못했습니다. ({0})", "The automatic lineup could not be applied. ({0})",
     "No se pudo aplicar la alineación automática. ({0})", "自動ラインナップを適用できませんでした。({0})",
     "无法应用自动阵容。({0})"),
    # The automatic lineup kept every card.
    (2100087, "이미 최적의 라인업입니다.", "The lineup is already the best it can be.",
     "La alineación ya es la mejor posible.", "すでに最適なラインナップです。", "已经是最佳阵容。"),
]
