"""Texts of the profile's change popups (team name, nation, picture, club) and of their answers.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # Popup titles.
    (2200015, "팀 이름 변경", "Change team name", "Cambiar nombre del equipo", "チーム名変更", "更改队名"),
    (2200016, "구단 변경", "Change club", "Cambiar de club", "球団変更", "更换球队"),
    (2200017, "국가 변경", "Change nation", "Cambiar país", "国変更", "更改国家"),
    (2200018, "프로필 변경", "Change profile picture", "Cambiar foto de perfil", "プロフィール変更", "更换头像"),
    # Buttons and captions.
    (2200019, "변경", "Change", "Cambiar", "変更", "更改"),
    (2200037, "새 팀 이름을 입력해 주세요. 공백과 특수문자는 쓸 수 없습니다.",
     "Enter a new team name. Spaces and symbols are not allowed.",
     "Escribe un nuevo nombre de equipo. No se permiten espacios ni símbolos.",
     "新しいチーム名を入力してください。空白と記号は使えません。", "请输入新的队名。不能使用空格和符号。"),
    (2200038, "적용", "Apply", "Aplicar", "適用", "应用"),
    (2200112, "국가를 선택해 주세요", "Choose your nation", "Elige tu país", "国を選択してください", "请选择国家"),
    (2200113, "팀 이름 입력", "Enter team name", "Nombre del equipo", "チーム名を入力", "输入队名"),
    # Local refusals.
    (2200020, "재화가 부족합니다.", "Not enough currency.", "No tienes suficiente moneda.", "通貨が足りません。", "货币不足。"),
    (2200036, "사용할 수 없는 단어나 문자가 들어 있습니다.", "The name holds a word or character that is not allowed.",
     "El nombre contiene una palabra o un carácter no permitido.", "使用できない単語か文字が含まれています。",
     "名称包含不允许使用的词语或字符。"),
    (2200045, "이미 사용 중인 프로필입니다.", "This is your profile picture already.", "Ya es tu foto de perfil.",
     "すでに使用中のプロフィールです。", "已经是您的头像。"),
    (2200048, "이미 관리 중인 구단입니다.", "You manage this club already.", "Ya diriges este club.",
     "すでに管理している球団です。", "您已经在执掌这支球队。"),
    (2200121, "이 가격으로 구단을 변경하시겠습니까?", "Change your club for this price?",
     "¿Cambiar de club por este precio?", "この価格で球団を変更しますか？", "要以此价格更换球队吗？"),
    # The server's answers.
    (2200105, "이미 사용 중인 팀 이름입니다.", "That team name is taken.", "Ese nombre de equipo ya está en uso.",
     "すでに使われているチーム名です。", "该队名已被使用。"),
    (2200106, "사용할 수 없는 팀 이름입니다.", "That team name is not allowed.", "Ese nombre de equipo no está permitido.",
     "使用できないチーム名です。", "该队名不可使用。"),
    (2200107, "팀 이름은 2자에서 12자까지 쓸 수 있습니다.", "A team name takes 2 to 12 characters.",
     "El nombre del equipo debe tener de 2 a 12 caracteres.", "チーム名は2～12文字です。", "队名须为2至12个字符。"),
    (2200109, "팀 이름을 바꿀 수 없습니다.", "The team name cannot be changed.", "No se puede cambiar el nombre del equipo.",
     "チーム名を変更できません。", "无法更改队名。"),
    (2200114, "팀 이름 변경에 실패했습니다. ({0})", "The team name change failed. ({0})",
     "No se pudo cambiar el nombre del equipo. ({0})", "チーム名の変更に失敗しました。({0})", "队名更改失败。({0})"),
    (2200035, "선택할 수 없는 국가입니다.", "That nation cannot be chosen.", "No se puede elegir ese país.",
     "選択できない国です。", "无法选择该国家。"),
    (2200110, "국가 변경에 필요한 재화가 부족합니다.", "Not enough currency to change the nation.",
     "No tienes suficiente moneda para cambiar de país.", "国の変更に必要な通貨が足りません。", "更改国家所需货币不足。"),
    (2200115, "국가 변경에 실패했습니다. ({0})", "The nation change failed. ({0})", "No se pudo cambiar el país. ({0})",
     "国の変更に失敗しました。({0})", "国家更改失败。({0})"),
    (2200046, "사용할 수 없는 프로필입니다.", "That profile picture is not available yet.",
     "Esa foto de perfil aún no está disponible.", "使用できないプロフィールです。", "该头像尚不可用。"),
    (2200116, "프로필 변경에 실패했습니다. ({0})", "The profile picture change failed. ({0})",
     "No se pudo cambiar la foto de perfil. ({0})", "プロフィールの変更に失敗しました。({0})", "头像更换失败。({0})"),
    (2200049, "선택할 수 없는 구단입니다.", "That club cannot be chosen.", "No se puede elegir ese club.",
     "選択できない球団です。", "无法选择该球队。"),
    (2200050, "구단 변경에 필요한 재화가 부족합니다.", "Not enough currency to change the club.",
     "No tienes suficiente moneda para cambiar de club.", "球団の変更に必要な通貨が足りません。", "更换球队所需货币不足。"),
    (2200120, "현재 관리 중인 구단입니다.", "That is your current club.", "Ese es tu club actual.",
     "現在管理している球団です。", "这是您当前的球队。"),
    (2200108, "지금은 구단을 변경할 수 없습니다.", "The club cannot be changed now.", "Ahora no se puede cambiar de club.",
     "今は球団を変更できません。", "现在无法更换球队。"),
    (2200117, "구단 변경에 실패했습니다. ({0})", "The club change failed. ({0})", "No se pudo cambiar de club. ({0})",
     "球団の変更に失敗しました。({0})", "球队更换失败。({0})"),
]
