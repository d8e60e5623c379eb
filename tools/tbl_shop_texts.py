"""Texts of the shop scene, its tabs, lists and withdrawal notice by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # A goods cell: the personal purchase counter (bought, allowed), the buy button.
    (2300007, "구매 {0}/{1}", "Bought {0}/{1}", "Comprado {0}/{1}", "購入 {0}/{1}", "已购 {0}/{1}"),
    (2300009, "구매", "Buy", "Comprar", "購入", "购买"),
    # Sale events of a goods cell: sale percent; bonus count and percent; limited count.
    (2300018, "{0}% 할인", "{0}% off", "{0}% de descuento", "{0}%オフ", "{0}%折扣"),
    (2300019, "보너스 {0}개 (+{1}%)", "Bonus {0} (+{1}%)", "Bonificación {0} (+{1}%)", "ボーナス{0}個 (+{1}%)",
     "奖励{0}个 (+{1}%)"),
    (2300020, "한정 {0}개", "Limited to {0}", "Limitado a {0}", "限定{0}個", "限量{0}个"),
    # The purchase-withdrawal notice, last in the Korean list.
    (2300039, "구매 철회 안내\\n유료 상품은 구매 후 7일 이내에 사용하지 않은 경우 철회할 수 있습니다.",
     "Purchase withdrawal\\nPaid goods can be withdrawn within 7 days of purchase if unused.",
     "Desistimiento de compra\\nLos artículos de pago sin usar pueden devolverse en los 7 días siguientes a la compra.",
     "購入の撤回\\n有料商品は未使用の場合、購入から7日以内に撤回できます。",
     "撤回购买\\n付费商品在购买后7天内未使用可撤回。"),
    (2300040, "철회 정책 보기", "View policy", "Ver la política", "ポリシーを見る", "查看政策"),
]
