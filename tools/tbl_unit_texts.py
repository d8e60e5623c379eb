"""Texts the card, pitch and lineup widgets show by string id.

Written for tools/gen_tbl.py: no files of its own, UI_STRINGS rows (id, KOR, ENG, SPA, JPN, CHI).
"""

FILES = []

UI_STRINGS = [
    # A name with the short text of its main position.
    (2000003, "{0}({1})", "{0} ({1})", "{0} ({1})", "{0}({1})", "{0}({1})"),
    # A pitch speed in miles and in kilometres an hour.
    (2100029, "{0}mph", "{0} mph", "{0} mph", "{0}mph", "{0}mph"),
    (2100075, "{0}km/h", "{0} km/h", "{0} km/h", "{0}km/h", "{0}km/h"),
    # The lineup position of a card outside the lineup.
    (2100030, "대기", "Bench", "Banca", "控え", "替补"),
]

UI_STRINGS += [
    # A club's founding year and titles, on two lines and on one.
    (990608, "창단 {0}년\\n우승 {1}회", "Founded {0}\\nTitles {1}", "Fundado en {0}\\nTítulos {1}",
     "創設 {0}年\\n優勝 {1}回", "创立 {0}年\\n冠军 {1}次"),
    (990610, "창단 {0}년 · 우승 {1}회", "Founded {0} · Titles {1}", "Fundado en {0} · Títulos {1}",
     "創設 {0}年 · 優勝 {1}回", "创立 {0}年 · 冠军 {1}次"),
    # A ballpark's fence distances (left, centre) and seats, on two lines and on one.
    (990609, "좌 {0}m 중 {1}m\\n{2}석", "L {0}m  C {1}m\\n{2} seats", "I {0}m  C {1}m\\n{2} asientos",
     "左 {0}m 中 {1}m\\n{2}席", "左 {0}m 中 {1}m\\n{2}座"),
    (990611, "좌 {0}m 중 {1}m · {2}석", "L {0}m  C {1}m · {2} seats", "I {0}m  C {1}m · {2} asientos",
     "左 {0}m 中 {1}m · {2}席", "左 {0}m 中 {1}m · {2}座"),
    # The team power captions: whole side, batters, pitchers.
    (3000013, "팀 전력", "Team Power", "Poder del equipo", "チーム戦力", "球队战力"),
    (3000014, "타격 전력", "Batting Power", "Poder de bateo", "打撃戦力", "打击战力"),
    (3000015, "투수 전력", "Pitching Power", "Poder de pitcheo", "投手戦力", "投手战力"),
    # The result texts of a play situation.
    (1111001, "안타", "Single", "Sencillo", "単打", "一垒安打"),
    (1111002, "2루타", "Double", "Doble", "二塁打", "二垒安打"),
    (1111003, "3루타", "Triple", "Triple", "三塁打", "三垒安打"),
    (1111005, "볼넷", "Walk", "Base por bolas", "四球", "四坏球"),
    (1111006, "사구", "Hit by Pitch", "Golpeado", "死球", "触身球"),
    (1111007, "희생플라이", "Sacrifice Fly", "Elevado de sacrificio", "犠飛", "高飞牺牲打"),
    (1111008, "희생번트", "Sacrifice Bunt", "Toque de sacrificio", "犠打", "牺牲触击"),
    (1111009, "실책", "Error", "Error", "失策", "失误"),
    (1111010, "도루", "Stolen Base", "Base robada", "盗塁", "盗垒"),
    (1111011, "도루자", "Caught Stealing", "Atrapado robando", "盗塁死", "盗垒失败"),
    (1111012, "주루사", "Out on the Bases", "Out en las bases", "走塁死", "跑垒出局"),
    (1111013, "견제사", "Picked Off", "Sorprendido", "牽制死", "牵制出局"),
    (1111014, "삼진", "Strikeout", "Ponche", "三振", "三振"),
    (1111015, "땅볼", "Groundout", "Rola", "ゴロ", "滚地球出局"),
    (1111016, "뜬공", "Flyout", "Elevado", "フライ", "高飞球出局"),
    (1111017, "병살타", "Double Play", "Doble play", "併殺打", "双杀"),
    (1111018, "삼중살", "Triple Play", "Triple play", "三重殺", "三杀"),
    (1111019, "선수 교체", "Substitution", "Sustitución", "選手交代", "换人"),
    (1111020, "홈런", "Home Run", "Jonrón", "本塁打", "本垒打"),
    # The runs that scored on a play.
    (1111021, "({0}타점)", "({0} RBI)", "({0} CI)", "({0}打点)", "({0}打点)"),
    # Home runs by the runs they brought in.
    (1111022, "솔로 홈런", "Solo Home Run", "Jonrón solitario", "ソロ本塁打", "单分本垒打"),
    (1111023, "투런 홈런", "Two-Run Home Run", "Jonrón de dos carreras", "2ラン本塁打", "两分本垒打"),
    (1111024, "쓰리런 홈런", "Three-Run Home Run", "Jonrón de tres carreras", "3ラン本塁打", "三分本垒打"),
    (1111025, "만루 홈런", "Grand Slam", "Grand slam", "満塁本塁打", "满贯本垒打"),
]
