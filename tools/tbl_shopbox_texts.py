"""Texts of the shop's purchase, result and probability boxes and its opening effect by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # The purchase box: title, the contents' caption, the probability button, the descriptions of
    # a card draft, a package and a random item box, and a buy option's count.
    (2300015, "구매하기", "Purchase", "Comprar", "購入", "购买"),
    (2300041, "구성품", "Contents", "Contenido", "内容", "内容"),
    (2300013, "확률 보기", "Odds", "Probabilidades", "確率を見る", "查看概率"),
    (2300038, "후보 중 1명의 선수 카드가 나옵니다. (일부 표시)", "One card comes from these candidates (a few shown).",
     "Sale una carta de estos candidatos (se muestran algunos).", "候補の中から選手カードが1枚出ます。(一部表示)",
     "从这些候选中抽出一张球员卡。(仅显示部分)"),
    (2300037, "아래 구성품을 모두 받습니다.", "You get everything listed below.", "Recibes todo lo que aparece abajo.",
     "下の内容をすべて受け取れます。", "可获得以下全部内容。"),
    (2300012, "아래 중 하나가 나옵니다.", "One of these comes out of the box.", "Sale uno de estos de la caja.",
     "下のうち1つが出ます。", "将开出以下其中一项。"),
    (2300017, "x{0}", "x{0}", "x{0}", "x{0}", "x{0}"),
    # A purchase refused by the server (codes 1 to 5, then any other code as {0}).
    (2300042, "재화가 부족합니다.", "You do not have enough to pay for this.", "No tienes suficiente para pagarlo.",
     "通貨が足りません。", "货币不足。"),
    (2300043, "판매하지 않는 상품입니다.", "This item is not on sale.", "Este artículo no está a la venta.",
     "販売していない商品です。", "该商品未在出售。"),
    (2300044, "선수 보관함이 가득 찼습니다.", "Your card inventory is full.", "Tu inventario de cartas está lleno.",
     "選手の保管枠がいっぱいです。", "球员卡仓库已满。"),
    (2300045, "이미 받은 상품입니다.", "You have already received this.", "Ya has recibido esto.",
     "すでに受け取った商品です。", "已经领取过该商品。"),
    # A refused purchase's box text, and the title of a refused list's box: both with the code.
    (2300046, "상점 오류 ({0})", "Shop error ({0})", "Error de la tienda ({0})", "ショップエラー ({0})", "商店错误 ({0})"),
    # A purchase answer that could not be read: the account is loaded again.
    (2300182, "구매 결과를 확인하지 못했습니다. 계정 정보를 다시 불러옵니다.",
     "The purchase result could not be read. Your account will be loaded again.",
     "No se pudo leer el resultado de la compra. Tu cuenta se cargará de nuevo.",
     "購入結果を確認できませんでした。アカウント情報を読み込み直します。", "无法读取购买结果，将重新载入账号信息。"),
    # The probability box: title, the chance column's caption, the rank titles of a draft (ranks 1
    # to 10), a money range ({0} to {1}) and a chance in percent.
    (2300025, "확률 정보", "Odds", "Probabilidades", "確率情報", "概率信息"),
    (2300014, "확률", "Chance", "Probabilidad", "確率", "概率"),
    (2300026, "1성 선수", "1-star card", "Carta de 1 estrella", "1つ星選手", "1星球员"),
    (2300027, "2성 선수", "2-star card", "Carta de 2 estrellas", "2つ星選手", "2星球员"),
    (2300028, "3성 선수", "3-star card", "Carta de 3 estrellas", "3つ星選手", "3星球员"),
    (2300029, "4성 선수", "4-star card", "Carta de 4 estrellas", "4つ星選手", "4星球员"),
    (2300030, "5성 선수", "5-star card", "Carta de 5 estrellas", "5つ星選手", "5星球员"),
    (2300031, "6성 선수", "6-star card", "Carta de 6 estrellas", "6つ星選手", "6星球员"),
    (2300032, "7성 선수", "7-star card", "Carta de 7 estrellas", "7つ星選手", "7星球员"),
    (2300033, "8성 선수", "8-star card", "Carta de 8 estrellas", "8つ星選手", "8星球员"),
    (2300034, "9성 선수", "9-star card", "Carta de 9 estrellas", "9つ星選手", "9星球员"),
    (2300035, "10성 선수", "10-star card", "Carta de 10 estrellas", "10つ星選手", "10星球员"),
    (2300036, "{0} ~ {1}", "{0} to {1}", "De {0} a {1}", "{0}~{1}", "{0}~{1}"),
    (2300181, "{0}%", "{0}%", "{0} %", "{0}%", "{0}%"),
    # The text result box: title and caption.
    (2300021, "구매 결과", "Purchase Result", "Resultado de la compra", "購入結果", "购买结果"),
    (2300024, "다음을 받았습니다.", "You received:", "Has recibido:", "次を受け取りました。", "你获得了："),
    # The opening effects: the title, the button that moves on, the remaining count's caption,
    # the touch hint, show all, and the bonus rewards' title.
    (2300047, "보상 획득", "Rewards", "Recompensas", "報酬獲得", "获得奖励"),
    (2300048, "계속", "Continue", "Continuar", "次へ", "继续"),
    (2300049, "남은 보상", "Left", "Restantes", "残り", "剩余"),
    (2300050, "화면을 터치하세요", "Tap the screen", "Toca la pantalla", "画面をタッチしてください", "请点击屏幕"),
    (2300051, "모두 보기", "Show All", "Ver todo", "すべて見る", "全部查看"),
    (2300054, "보너스", "Bonus", "Bonificación", "ボーナス", "奖励加成"),
]
