"""Texts of the network client's result messages by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The generic network error, followed by the message's name and code.
    (999018, "네트워크 오류가 발생했습니다.", "A network error occurred.", "Se produjo un error de red.",
     "ネットワークエラーが発生しました。", "发生网络错误。"),
    # A request refused because the same request is still waiting for its answer.
    (999019, "해당 패킷이 잠겨있습니다.", "This request is still waiting for its answer.",
     "Esta solicitud aún espera su respuesta.", "このリクエストは応答待ちです。", "该请求仍在等待回应。"),
]
