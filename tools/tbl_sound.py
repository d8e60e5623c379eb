"""The sound and commentary tables of TBL/: sound group volumes, sound rows, commentary rules
and clips, and the announcement texts.

Imported by gen_tbl.py, which writes the files listed in FILES, and by gen_sounds.py, which
writes the clip files the rows name (the lengths below are the lengths it gives them). UI_STRINGS
holds the texts the announcement rows name, (id, KOR, ENG, SPA, JPN, CHI). Deterministic: no
randomness at all. Standard library only.
"""

import tbl_ids as ids

# SoundGroupType.
BGM, EFFECT, CHEER, COMMENTARY = 1, 2, 3, 4

GROUP_PERCENT = [(BGM, 70), (EFFECT, 80), (CHEER, 90), (COMMENTARY, 100)]


def sound_group():
    return [[str(group), str(percent)] for group, percent in GROUP_PERCENT]


# ---------------------------------------------------------------------------------------------
# Sound rows: (group, play type, clip path, volume percent, loops, length in s of the generated
# clip). The paths are below "Sound/", the cheers' below "Sound/cheersong/" (where their player
# loads them).
# The play types are the keys of the players: BGMSoundType, UIEffectSound, EffectSoundType and
# CheerSoundType.

MENU_TUNES = [
    (1, "BGM/Menu_Harbor_Lights", 100, True, 4.0),
    (2, "BGM/Menu_Seventh_Stretch", 90, True, 4.8),
    (3, "BGM/Menu_Night_Game", 95, True, 4.0),
]

UI_SOUNDS = [
    (101, "UI/UI_GameStart", 100, 1.6),
    (102, "UI/UI_MenuSelect", 70, 0.2),
    (103, "UI/UI_Ok", 80, 0.25),
    (104, "UI/UI_Cancel", 80, 0.25),
    (105, "UI/UI_Enchant_Success", 100, 1.2),
    (106, "UI/UI_Enchant_Fail", 100, 1.0),
    (107, "UI/UI_Get_Player", 100, 1.2),
    (108, "UI/UI_Get_Player2", 100, 1.5),
    (109, "UI/UI_Roulette_Start", 90, 1.2),
    (110, "UI/UI_Celebrate", 100, 1.5),
    (111, "UI/UI_Get_Random", 90, 1.4),
    (151, "UI/UI_Next", 70, 0.3),
    (152, "UI/UI_Success", 90, 1.0),
    (153, "UI/UI_Failure", 90, 1.0),
]

# Match effects (EffectSoundType): (play type, name, volume, loops, length).
MATCH_EFFECTS = [
    (1, "CallBall", 100, False, 0.8), (2, "CallBall2", 100, False, 0.8), (3, "CallBall3", 100, False, 0.9),
    (4, "CallBaseOnBalls", 100, False, 1.2), (5, "CallFair", 100, False, 0.7), (6, "CallFoul", 100, False, 0.8),
    (7, "CallHitByPitch", 100, False, 1.1), (8, "CallHomeRun", 100, False, 1.3), (9, "CallOut", 100, False, 0.7),
    (10, "CallHomeOut", 100, False, 0.9), (11, "CallSafe", 100, False, 0.7), (12, "CallHomeSafe", 100, False, 0.9),
    (13, "CallStrike", 100, False, 0.8), (14, "CallStrike2", 100, False, 0.8), (15, "CallStrikeOut", 100, False, 1.2),
    (16, "CallTime", 100, False, 0.9), (17, "CatcherCatch", 90, False, 0.4), (18, "DefenseCatch", 80, False, 0.3),
    (19, "CatchMiss", 80, False, 0.5), (20, "Hit1", 100, False, 0.5), (21, "Hit2", 100, False, 0.5),
    (22, "Hit3", 100, False, 0.6), (23, "Bunt", 80, False, 0.3), (24, "FenceHit", 90, False, 0.6),
    (25, "HitMiss1", 70, False, 0.4), (26, "Score", 90, False, 1.0), (27, "CrowdCheerHit_Home", 80, False, 2.0),
    (28, "CrowdCheerHomerun_Home", 90, False, 3.0), (29, "CrowdIdle", 50, True, 3.0),
    (30, "CrowdIdleFullcount", 60, True, 3.0), (31, "CrowdJeer_Home", 70, False, 1.5),
    (32, "DefenseThrow", 80, False, 0.4), (33, "RunnerSliding", 70, False, 0.8), (34, "DefenderSliding", 70, False, 0.8),
    (35, "PitchBall", 80, False, 0.4), (36, "HitByPitch", 90, False, 0.5), (37, "HitBump", 80, False, 0.4),
    (38, "BallAppear", 60, False, 0.6), (39, "BurningCrowd", 70, True, 3.0), (40, "CrowdCheerHit_Away", 70, False, 2.0),
    (41, "CrowdCheerHomerun_Away", 80, False, 3.0), (42, "CrowdJeer_Away", 60, False, 1.5),
]

MATCH_JINGLES = [
    (1010, "InGameStart", 100, False, 2.5), (1011, "InGameInning", 90, False, 1.5),
    (1012, "InGameWin", 100, False, 2.5), (1013, "InGameLose", 100, False, 2.5),
    (1014, "InGamePlayerChange", 90, False, 1.5),
]

# Cheers (CheerSoundType).
CHEERS = [
    (1, "Hit_Home", 90, False, 3.0), (2, "Homerun_Home", 100, False, 3.5), (3, "StrikeOut_Home", 90, False, 3.0),
    (4, "Hit_Away", 80, False, 3.0), (5, "Homerun_Away", 90, False, 3.5), (6, "StrikeOut_Away", 80, False, 3.0),
]


def sound_rows():
    """(group, play type, path, volume, loops, length) of every sound, in file order."""
    rows = [(BGM, play, path, volume, loop, length) for play, path, volume, loop, length in MENU_TUNES]
    rows += [(EFFECT, play, path, volume, False, length) for play, path, volume, length in UI_SOUNDS]
    rows += [(EFFECT, play, "Effect/" + name, volume, loop, length) for play, name, volume, loop, length in MATCH_EFFECTS]
    rows += [(EFFECT, play, "Jingle/" + name, volume, loop, length) for play, name, volume, loop, length in MATCH_JINGLES]
    rows += [(CHEER, play, "Cheer/" + name, volume, loop, length) for play, name, volume, loop, length in CHEERS]
    return rows


def sound_list():
    # The sound id is the sound key, group x 10000 + play type.
    return [[str(group * 10000 + play), str(group), str(play), path, str(volume), "1" if loop else "0"]
            for group, play, path, volume, loop, _ in sound_rows()]


# ---------------------------------------------------------------------------------------------
# Commentary. Rules: (situation, note, priority, clip groups); the note column is not read.
# Clips: (group, file name in the "commentary" folder, situation, condition, parameter).

RULES = [
    ("Openning", "stadium introduction", 100, [101, 102, 103]),
    ("InningChange", "half-inning ends", 50, [201, 202]),
    ("Closing", "match ends", 100, [301]),
    ("BatterAdmission", "batter to the plate", 30, [401]),
    ("Pitching", "pitch starts", 10, [501]),
    ("Ball", "ball", 20, [601]),
    ("Strike", "called strike", 20, [602]),
    ("SwingStrike", "swinging strike", 20, [603]),
    ("StrikeOut", "called third strike", 60, [701]),
    ("SwingOut", "swinging third strike", 60, [702]),
    ("BaseOnBalls", "walk", 40, [703]),
    ("Homerun", "home run", 90, [901, 902]),
    ("OutField", "ball to the outfield", 70, [801]),
    ("InField", "ball in the infield", 60, [802]),
    ("Steal", "steal on", 40, [1001]),
    ("StealSuccess", "steal safe", 50, [1002]),
    ("StealFail", "steal out", 50, [1003]),
    ("DoublePlay", "double play", 70, [1101]),
    ("GainPoint", "my team scores", 80, [1201]),
    ("LostPoint", "opponent scores", 80, [1202]),
    ("HitByPitch", "hit batter", 40, [704]),
    ("Bunt", "bunt", 50, [1301]),
    ("FoulBall", "foul fly", 30, [1401]),
    ("Foul", "foul", 25, [1402]),
    ("FoulFlyOut", "foul fly caught", 50, [1403]),
    ("Hold", "pick-off throw", 30, [1501]),
    ("HoldJudge", "pick-off result", 40, [1502]),
    ("DefenderThrowResult", "runner out on a grounder", 50, [1601]),
    ("PitcherChange", "new pitcher", 60, [1701]),
    ("BatterChange", "pinch hitter", 60, [1702]),
]

STADIUM_NAMES = {ids.STADIUM_HARBORVIEW: "Harborview", ids.STADIUM_CEDARHILL: "Cedarhill",
                 ids.STADIUM_STONEGATE: "Stonegate"}

CLIPS = [
    (101, "Openning_Welcome_01", "Openning", "Random", 0),
    (101, "Openning_Welcome_02", "Openning", "Random", 0),
] + [
    (102, "Openning_Stadium_" + STADIUM_NAMES[s], "Openning", "MatchType", s) for s in ids.STADIUMS
] + [
    (103, "Openning_PlayBall_01", "Openning", "Random", 0),
    (201, "InningChange_NoRuns_01", "InningChange", "PreInningScored", 1),
    (201, "InningChange_WeScored_01", "InningChange", "PreInningScored", 2),
    (201, "InningChange_TheyScored_01", "InningChange", "PreInningScored", 3),
    (202, "InningChange_Leading_01", "InningChange", "GameResult", 0),
    (202, "InningChange_Trailing_01", "InningChange", "GameResult", 1),
    (202, "InningChange_Level_01", "InningChange", "GameResult", 2),
    (202, "InningChange_ExtraInnings_01", "InningChange", "OverTime", 0),
    (301, "Closing_Win_01", "Closing", "GameResult", 0),
    (301, "Closing_Lose_01", "Closing", "GameResult", 1),
    (301, "Closing_Draw_01", "Closing", "GameResult", 2),
    (401, "BatterAdmission_01", "BatterAdmission", "Random", 0),
    (401, "BatterAdmission_02", "BatterAdmission", "Random", 0),
    (401, "BatterAdmission_Hitless_01", "BatterAdmission", "ThreeBA_OrMore", 0),
    (401, "BatterAdmission_BasesLoaded_01", "BatterAdmission", "Runner", 7),
    (501, "Pitching_FirstPitch_01", "Pitching", "FirstBall", 1),
    (501, "Pitching_FullCount_01", "Pitching", "BallCount", 10),
    (601, "Ball_01", "Ball", "BallJudge", 0),
    (601, "Ball_ThreeOh_01", "Ball", "BallCount", 2),
    (602, "Strike_Looking_01", "Strike", "BallJudge", 3),
    (603, "Strike_Swinging_01", "SwingStrike", "BallJudge", 4),
    (701, "StrikeOut_Looking_01", "StrikeOut", "BallJudge", 6),
    (701, "StrikeOut_TwoOut_01", "StrikeOut", "OutCount", 2),
    (702, "StrikeOut_Swinging_01", "SwingOut", "BallJudge", 5),
    (703, "BaseOnBalls_01", "BaseOnBalls", "BallJudge", 1),
    (901, "Homerun_01", "Homerun", "Random", 0),
    (901, "Homerun_Solo_01", "Homerun", "Homerun", 1),
    (901, "Homerun_GrandSlam_01", "Homerun", "Homerun", 4),
    (902, "Homerun_Call_01", "Homerun", "HomerunBefore", 0),
    (801, "OutField_LeftField_01", "OutField", "OutFieldHitDirection", 1),
    (801, "OutField_CenterField_01", "OutField", "OutFieldHitDirection", 2),
    (801, "OutField_RightField_01", "OutField", "OutFieldHitDirection", 3),
    (802, "InField_Grounder_01", "InField", "InFieldHitDirection", 0),
    (1001, "Steal_Second_01", "Steal", "Steal", 0),
    (1001, "Steal_Third_01", "Steal", "Steal", 1),
    (1002, "StealSuccess_01", "StealSuccess", "StealSuccess", 0),
    (1003, "StealFail_01", "StealFail", "Random", 0),
    (1101, "DoublePlay_01", "DoublePlay", "Random", 0),
    (1201, "GainPoint_01", "GainPoint", "Random", 0),
    (1202, "LostPoint_01", "LostPoint", "Random", 0),
    # Added later for the same groups: read into their lists after the earlier rows.
    (101, "Openning_Welcome_03", "Openning", "Random", 0),
    (901, "Homerun_ThreeRun_01", "Homerun", "Homerun", 3),
    (704, "HitByPitch_01", "HitByPitch", "BallJudge", 2),
    (1301, "Bunt_01", "Bunt", "BuntDirection", 0),
    (1301, "Bunt_Middle_01", "Bunt", "BuntDirection", 2),
    (1401, "FoulBall_01", "FoulBall", "FoulCall", 1),
    (1402, "Foul_01", "Foul", "FoulCall", 0),
    (1402, "Foul_Deep_01", "Foul", "FoulDirection", 2),
    (1403, "FoulFlyOut_01", "FoulFlyOut", "Random", 0),
    (1501, "Hold_01", "Hold", "HoldBase", 0),
    (1502, "HoldJudge_Out_01", "HoldJudge", "HoldJudge", 1),
    (1502, "HoldJudge_Safe_01", "HoldJudge", "HoldJudge", 0),
    (1601, "DefenderThrowResult_01", "DefenderThrowResult", "DefenderThrowResult", 1),
    (1701, "PitcherChange_01", "PitcherChange", "Random", 0),
    (1702, "BatterChange_01", "BatterChange", "Random", 0),
]


def commentator():
    # Every row has all ten clip columns; the unused ones are empty (reading stops there).
    return [[situation, note, str(priority)] + [str(g) for g in groups] + [""] * (10 - len(groups))
            for situation, note, priority, groups in RULES]


def commentator_list():
    return [[str(group), name, situation, func, str(param)] for group, name, situation, func, param in CLIPS]


# ---------------------------------------------------------------------------------------------
# Announcements: TID, type, note, three columns not read, text id. The ticker shows the types
# 2003, 2004 and 2101 to 2103; {0} the server's text (a user name), {1} the card kind, {2} the
# season as '19, {3} the player name, {4} a number.

UI_STRINGS = [
    (4100001, "{0}님이 {1} {2} {3} 선수를 영입했습니다!", "{0} signed {1} {2} {3}!", "¡{0} fichó a {1} {2} {3}!",
     "{0}さんが{1} {2} {3}選手を獲得しました！", "{0}签下了{1} {2} {3}！"),
    (4100002, "{0}님이 {1} {2} {3} 선수를 {4}강으로 강화했습니다!", "{0} raised {1} {2} {3} to +{4}!",
     "¡{0} mejoró a {1} {2} {3} a +{4}!", "{0}さんが{1} {2} {3}選手を+{4}に強化しました！",
     "{0}将{1} {2} {3}强化到了+{4}！"),
    (4100003, "{0}님이 상점에서 {1} {2} {3} 선수를 뽑았습니다!", "{0} drew {1} {2} {3} in the shop!",
     "¡{0} consiguió a {1} {2} {3} en la tienda!", "{0}さんがショップで{1} {2} {3}選手を引きました！",
     "{0}在商店抽到了{1} {2} {3}！"),
    (4100004, "{0}님이 {1} {2} {3} 선수를 {4}등급으로 승급했습니다!", "{0} ranked {1} {2} {3} up to rank {4}!",
     "¡{0} subió a {1} {2} {3} al rango {4}!", "{0}さんが{1} {2} {3}選手をランク{4}に昇格しました！",
     "{0}将{1} {2} {3}升到了{4}级！"),
    (4100005, "{0}님이 이벤트에서 {1} {2} {3} 선수를 받았습니다!", "{0} won {1} {2} {3} in an event!",
     "¡{0} ganó a {1} {2} {3} en un evento!", "{0}さんがイベントで{1} {2} {3}選手を獲得しました！",
     "{0}在活动中获得了{1} {2} {3}！"),
]

BROADCASTS = [
    (1, 2003, "card signed", 4100001),
    (2, 2004, "card enchanted", 4100002),
    (3, 2101, "shop draw", 4100003),
    (4, 2102, "card rank up", 4100004),
    (5, 2103, "event reward", 4100005),
]


def common_broad_cast():
    return [[str(tid), str(kind), note, "0", "0", "0", str(text)] for tid, kind, note, text in BROADCASTS]


FILES = [
    ("TBL/SoundGroup", sound_group),
    ("TBL/SoundList", sound_list),
    ("TBL/Commentator", commentator),
    ("TBL/CommentatorList", commentator_list),
    ("TBL/CommonBroadCast", common_broad_cast),
]

