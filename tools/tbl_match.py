"""The match tables of TBL/: tuning constants, play settings, computer play, pitch trajectories,
cameras, directions, runners, fielding motions, formations, stadiums and shaders.

Imported by gen_tbl.py, which writes the files listed in FILES. Each function returns the rows of
one file (a list of cell lists). Values are chosen by each constant's meaning, in metres, seconds,
degrees, km/h, m/s and percent as the tables use them; a value whose meaning is not settled yet is
neutral and marked so. Vectors indexed by an enum are checked against the enum in its C++ header.
Deterministic: no randomness at all. Standard library only.
"""

import math
import os
import re

import tbl_ids as ids

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------------------------------------
# Helpers.

def fmt(v):
    """A number as its table cell: integers without a point, floats as short as they read back."""
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, int):
        return str(v)
    v = round(float(v), 4)
    text = repr(v)
    return text[:-2] if text.endswith(".0") else text


def cells(*values):
    return [v if isinstance(v, str) else fmt(v) for v in values]


def enum_members(header, enum):
    """The members of ENGINE_ENUM(enum, ...) in tables/<header>, in order."""
    with open(os.path.join(ROOT, "tables", header), encoding="utf-8") as source:
        text = source.read()
    match = re.search(r"ENGINE_ENUM(?:_IN_CLASS)?\(%s,(.*?)\)\n" % re.escape(enum), text, re.S)
    if not match:
        raise SystemExit("%s: no enum %s" % (header, enum))
    return re.findall(r"\((\w+), -?\d+\)", match.group(1))


def checked(values, header, enum, last):
    """The values of (name, value) pairs, checked to name the kinds of the enum before `last`."""
    members = enum_members(header, enum)
    members = members[:members.index(last)]
    names = [name for name, _ in values]
    if names != members:
        wrong = next((i for i, (a, b) in enumerate(zip(names, members)) if a != b), min(len(names), len(members)))
        raise SystemExit("%s: %d values for %d kinds; first difference at kind %d" % (enum, len(names), len(members), wrong))
    return [v for _, v in values]


def one_per_line(values):
    return [[fmt(v)] for v in values]


def one_row(values):
    return [[fmt(v) for v in values]]


def d5(normal, step):
    """Five difficulty columns, VeryEasy to VeryHard: `step` more per level above Normal."""
    return [normal + (level - 2) * step for level in range(5)]


def d3(normal, easier):
    """Three difficulty columns, VeryEasy, Easy and Normal: `easier` more per level below Normal."""
    return [normal + 2 * easier, normal + easier, normal]


# Field frame: home plate at the origin, x toward first base, z toward centre field, metres.
BASE_DIST = 27.43
HALF = BASE_DIST / math.sqrt(2.0)
BASES = [(0.0, 0.0), (HALF, HALF), (0.0, 2 * HALF), (-HALF, HALF)]  # home, first, second, third
MOUND_Z = 18.44


# ---------------------------------------------------------------------------------------------
# Match constants.

def global_const():
    # The computer gets better from VeryEasy to VeryHard; the user's help shrinks.
    values = [
        # The user's timing windows for each swing grade, seconds either side of the best moment.
        ("Hit_Timming_FAIL", d5(0.16, -0.01)), ("Hit_Timming_NORMAL", d5(0.09, -0.008)),
        ("Hit_Timming_POWER", d5(0.05, -0.005)), ("Hit_Timming_BEST", d5(0.025, -0.003)),
        # The computer batter's swing chance is the product of these shares (one per factor): the
        # eye case, the distance of a ball from the zone, the count, the release and the course.
        # Over a league they give a zone swing rate near 0.7 and a chase rate near a fifth of all
        # pitches off the zone (a quarter of those near it; a ball in the dirt is rarely chased).
        ("Swing_CASE1", d5(0.97, 0.01)), ("Swing_CASE2", d5(0.45, -0.02)), ("Swing_CASE3", d5(0.7, -0.01)),
        ("Swing_CASE4", d5(0.4, -0.02)),
        ("Swing_0B0S", d5(0.75, 0.005)), ("Swing_0B2S", d5(1.15, 0.01)), ("Swing_3B1S", d5(1.05, 0.005)),
        ("Swing_3B2S", d5(1.2, 0.01)), ("Swing_2B0S", d5(0.85, 0.005)), ("Swing_3B0S", d5(0.2, 0.005)),
        ("Swing_PITCHING_BEST", d5(0.9, 0.005)), ("Swing_PITCHING_POWER", d5(0.92, 0.005)),
        ("Swing_PITCHING_NORMAL", d5(0.95, 0.005)), ("Swing_PITCHING_FAIL", d5(1.0, 0.005)),
        ("Swing_PITCHING_BEST_BALL", d5(0.6, -0.02)), ("Swing_PITCHING_POWER_BALL", d5(0.7, -0.02)),
        ("Swing_PITCHING_NORMAL_BALL", d5(0.9, -0.02)), ("Swing_PITCHING_FAIL_BALL", d5(1.0, 0.005)),
        ("Swing_LOCATION_CENTER_C", d5(1.0, 0.005)), ("Swing_LOCATION_CENTER_H", d5(0.92, 0.005)),
        ("Swing_LOCATION_CENTER_L", d5(0.9, 0.005)), ("Swing_LOCATION_IN_C", d5(0.92, 0.005)),
        ("Swing_LOCATION_IN_H", d5(0.85, 0.005)), ("Swing_LOCATION_IN_L", d5(0.87, 0.005)),
        ("Swing_LOCATION_OUT_C", d5(0.9, 0.005)), ("Swing_LOCATION_OUT_H", d5(0.84, 0.005)),
        ("Swing_LOCATION_OUT_L", d5(0.86, 0.005)),
        ("Swing_STRIKE_SWING_EYE_MAX", d5(0.95, 0.01)), ("Swing_STRIKE_SWING_EYE_MIN", d5(0.8, 0.01)),
        ("Swing_BALL_SWING_EYE_MAX", d5(0.9, -0.02)), ("Swing_BALL_SWING_EYE_MIN", d5(0.7, -0.02)),
        ("Swing_BALL_DISTANCE_AREA1", d5(1.0, -0.02)), ("Swing_BALL_DISTANCE_AREA2", d5(0.8, -0.02)),
        ("Swing_BALL_DISTANCE_AREA3", d5(0.5, -0.02)), ("Swing_BALL_DISTANCE_AREA4", d5(0.25, -0.01)),
        ("Swing_BALL_DISTANCE_AREA5", d5(0.05, -0.005)),
        # How far (m) the computer batter misjudges the crossing point, by the pitch's release.
        ("Hit_Focus_FAIL", d5(0.2, -0.01)), ("Hit_Focus_NORMAL", d5(0.15, -0.01)),
        ("Hit_Focus_POWER", d5(0.06, -0.005)), ("Hit_Focus_BEST", d5(0.05, -0.005)), ("Hit_Focus_MAX", d5(0.04, -0.005)),
        # Percent the computer pitcher throws over before a pitch, from the slowest (MIN) to the
        # fastest (MAX) runner.
        ("AI_1BRunner_Hold_PROTAGE_MIN", d5(3, 0.5)), ("AI_1BRunner_Hold_PROTAGE_MAX", d5(15, 1)),
        ("AI_2BRunner_Hold_PROTAGE_MIN", d5(2, 0.5)), ("AI_2BRunner_Hold_PROTAGE_MAX", d5(8, 0.5)),
        ("AI_3BRunner_Hold_PROTAGE_MIN", d5(1, 0.2)), ("AI_3BRunner_Hold_PROTAGE_MAX", d5(4, 0.5)),
        # The computer pitcher's release: percent bands by grade.
        ("AIPitcherControl_MAX_BEST", d5(30, 3)), ("AIPitcherControl_MIN_BEST", d5(6, 1.5)),
        ("AIPitcherControl_MAX_POWER", d5(48, 3)), ("AIPitcherControl_MIN_POWER", d5(20, 2)),
        ("AIPitcherControl_MAX_NORMAL", d5(88, 2)), ("AIPitcherControl_MIN_NORMAL", d5(60, 3)),
        # Percent of pitches aimed inside the zone by count.
        ("AIPitchingInside_0S2B", d5(68, 2)), ("AIPitchingInside_0S3B", d5(85, 2)),
        ("AIPitchingInside_1S3B", d5(80, 2)), ("AIPitchingInside_2S3B", d5(74, 2)),
        ("AIPitchingInside_2S0B", d5(32, -2)), ("AIPitchingInside_def", d5(55, 1)),
        ("AIPitchingInside_First", d5(60, 2)),
        # Fielders' first-step reaction, seconds.
        ("Best_Reaction_Time_Infielder", d5(0.12, -0.01)), ("Worst_Reaction_Time_Infielder", d5(0.32, -0.02)),
        ("Best_Reaction_Time_Outfielder", d5(0.2, -0.01)), ("Worst_Reaction_Time_Outfielder", d5(0.5, -0.03)),
        # Percent of the catcher's leads to the middle of the zone: catchers call the edges.
        ("CenterPitchingRatio", d5(5, -1)),
        # The ball-tracking aid of the user's contact box.
        ("ContactBallTrackingMax", d5(0.85, -0.05)), ("ContactBallTrackingMin", d5(0.35, -0.05)),
        # Seconds for the pitching gauge to fill.
        ("PitchingGage_Charging_Time", d5(1.3, -0.1)),
        # Scale of the user's batting zone.
        ("BattingZone_Size", d5(1.0, -0.06)),
        # Miss-swing chances, percent: default, then by pitch speed, power, contact, movement.
        ("MissSwing_Default_Stat", d5(50, -2)),
        ("MissSwing_SPD_MAX", d5(30, 1)), ("MissSwing_SPD_MIN", d5(8, 0.5)),
        ("MissSwing_POW_MAX", d5(28, 1)), ("MissSwing_POW_MIN", d5(6, 0.5)),
        ("MissSwing_CON_MAX", d5(22, 1)), ("MissSwing_CON_MIN", d5(4, 0.5)),
        ("MissSwing_MOV_MAX", d5(30, 1)), ("MissSwing_MOV_MIN", d5(8, 0.5)),
        # The computer pitcher's release grades, percent; each column sums to 100.
        ("AIPitchControl_FAIL", d5(14, -2)), ("AIPitchControl_Normal", d5(52, -1)),
        ("AIPitchControl_Power", d5(22, 1)), ("AIPitchControl_Best", d5(12, 2)),
        ("AIPitchingInside_STRIKE_MAX", d5(82, 1.5)), ("AIPitchingInside_STRIKE_MIN", d5(52, 1.5)),
        ("AIPitchingInside_BALL_MAX", d5(30, -1)), ("AIPitchingInside_BALL_MIN", d5(8, -0.5)),
    ]
    columns = checked(values, "GlobalConstType.h", "GlobalConstType", "Max")
    return [[fmt(v) for v in row] for row in columns]


def game_config():
    # Easier levels help the user: bigger contact boxes, smaller control errors, earlier steals.
    same = lambda v: d3(v, 0)  # noqa: E731 - a constant of the field or the rules
    values = [
        ("ContactBoxMax", d3(0.16, 0.02)), ("ContactBoxMin", d3(0.1, 0.01)),
        ("ContactBoxExtMax", d3(0.22, 0.02)), ("ContactBoxExtMin", d3(0.14, 0.01)),
        ("ThrowDistance", same(16.9)),  # release point to the plate, m
        ("StrikeZoneWidth", same(0.432)), ("StrikeZoneHeight", same(0.62)), ("StrikeZonePosY", same(0.5)),
        ("StrikeZoneBeginPerone", same(0.27)), ("StrikeZoneEndPerone", same(0.56)),  # of the batter's height
        ("StealStartTimeMax", d3(0.45, 0.05)), ("StealStartTimeMin", d3(0.2, 0.03)),
        ("StealStartTimeMaxAI", same(0.5)), ("StealStartTimeMinAI", same(0.25)),
        ("ConditionEffectBest", same(10)), ("ConditionEffectGood", same(5)), ("ConditionEffectNormal", same(0)),
        ("ConditionEffectBad", d3(-5, 1)), ("ConditionEffectWorst", d3(-10, 2)),
        ("StaminaEffect1st", same(0)), ("StaminaEffect2nd", d3(-3, 0.5)), ("StaminaEffect3rd", d3(-6, 1)),
        ("StaminaEffect4th", d3(-10, 1.5)), ("StaminaEffect5th", d3(-15, 2)),
        ("CatcherMotionZone_Width", same(0.9)), ("CatcherMotionZone_Height", same(1.0)),
        ("CatcherMotionZone_PosY", same(0.8)),
        # Bunt angles from the plate's centre line, degrees.
        ("LeftBuntLFoulDegree", same(50)), ("LeftBuntRFoulDegree", same(50)),
        ("LeftBuntLLineDegree", same(44)), ("LeftBuntRLineDegree", same(44)),
        ("LeftBuntLInfieldDegree", same(32)), ("LeftBuntRInfieldDegree", same(32)),
        ("RightBuntRFoulDegree", same(50)), ("RightBuntLFoulDegree", same(50)),
        ("RightBuntRLineDegree", same(44)), ("RightBuntLLineDegree", same(44)),
        ("RightBuntRInfieldDegree", same(32)), ("RightBuntLInfieldDegree", same(32)),
        ("BuntFoulDegreeRatioMax", d3(0.3, -0.05)), ("BuntFoulDegreeRatioMin", d3(0.1, -0.02)),
        ("BuntLineDegreeRatioMax", d3(0.5, -0.05)), ("BuntLineDegreeRatioMin", d3(0.2, -0.03)),
        ("BuntZone_Height_Degree_HI", same(25)), ("BuntZone_Height_Degree_LO", same(-10)),
        ("BuntZone_Height_Degree_OFFSET", same(5)),
        ("Bunt_Power_Max", same(14)), ("Bunt_Power_Min", same(6)),  # m/s
        ("StatCompareMin", same(-50)), ("StatCompareMax", same(50)),
        ("StatCompareOffsetMin", same(-10)), ("StatCompareOffsetMax", same(10)),
        # Distances outside the strike zone that bound the chase areas, m.
        ("StrikeZoneDistance1", same(0.05)), ("StrikeZoneDistance2", same(0.12)),
        ("StrikeZoneDistance3", same(0.2)), ("StrikeZoneDistance4", same(0.3)),
        ("PenaltyPower1", same(1.0)), ("PenaltyPower2", d3(0.9, 0.02)), ("PenaltyPower3", d3(0.78, 0.03)),
        ("PenaltyPower4", d3(0.65, 0.04)), ("PenaltyPower5", d3(0.5, 0.05)),
        # The user's release error by grade, m.
        ("Pitching_Control_Best", d3(0.02, -0.005)), ("Pitching_Control_Power", d3(0.05, -0.01)),
        ("Pitching_Control_Normal", d3(0.1, -0.015)), ("Pitching_Control_Fail", d3(0.25, -0.03)),
        ("PenaltyPowerConstMove", same(0.1)),
        # Launch angles, degrees: vertical (LH) and horizontal (LR).
        ("Hit_Positon_LH_Degree_Max", same(45)), ("Hit_Positon_LH_Degree_Mid", same(12)),
        ("Hit_Positon_LH_Degree_Min", same(-20)), ("Hit_Positon_LR_Degree_Min", same(-45)),
        ("Hit_Positon_LR_Degree_Mid", same(0)), ("Hit_Positon_LR_Degree_Max", same(45)),
        ("Hit_Timing_Degree_Fast_Max", same(40)), ("Hit_Timing_Degree_Slow_Max", same(40)),
        ("Hit_Manual_Contect_Degree_LR_Max", d3(12, -1)), ("Hit_Manual_Contect_Degree_LR_Min", same(2)),
        ("Hit_Manual_Contect_Degree_LH_Max", d3(12, -1)), ("Hit_Manual_Contect_Degree_LH_Min", same(2)),
        ("Hit_Zone_Contect_Degree_LR_Max", d3(15, -1)), ("Hit_Zone_Contect_Degree_LR_Min", same(3)),
        ("Hit_Zone_Contect_Degree_H_Min", same(10)), ("Hit_Zone_Contect_Degree_H_Max", same(35)),
        ("Hit_Zone_Contect_Degree_L_Min", same(-12)), ("Hit_Zone_Contect_Degree_L_Max", same(4)),
        ("Hit_Zone_Contect_Degree_Ran_H", d3(6, -1)), ("Hit_Zone_Contect_Degree_Ran_L", d3(6, -1)),
        ("Hit_Zone_BattingEye_Degree_LH_Max", same(8)), ("Hit_Zone_BattingEye_Degree_LH_Min", same(2)),
        ("Hit_Zone_BattingEye_Degree_LH_Correct", same(1)),
        ("Hit_Batter_Power_Outskirt", d3(0.72, 0.04)), ("Hit_Batter_Power_Center", same(1.0)),
        ("Hit_Batter_Power_Base", d3(0.86, 0.03)),
        ("Hit_Manual_Contect_Variable", same(1.0)), ("Hit_Manual_Power_Variable", same(1.0)),  # neutral
        ("Hit_Zone_Contect_Variable", same(1.0)), ("Hit_Zone_Power_Variable", same(1.0)),  # neutral
        ("Hit_Timing_Power_Variable", same(1.0)),  # neutral
        ("Hit_Pitcher_Speed_Max", same(160)), ("Hit_Pitcher_Speed_Min", same(110)),  # km/h
        ("Hit_Pitcher_Power_Variable1", same(0.12)), ("Hit_Pitcher_Power_Variable2", same(0.06)),
        ("Hit_Pitcher_Power_Variable3", same(0.03)),
        ("Ball_Penalty_Decreas_Eye_Max", same(0.3)), ("Ball_Penalty_Decreas_Eye_Min", same(0.1)),
        ("Hit_Zone_Minus_Power_LH_Degree_Max", same(50)), ("Hit_Zone_Minus_Power_LH_Degree_Min", same(35)),
        ("Hit_Zone_Minus_Power_LH_Modify_Max", d3(0.4, -0.05)), ("Hit_Zone_Minus_Power_LH_Modify_Min", same(0.1)),
        ("Hit_Zone_Minus_Power_LH_Per_Power_Max", same(1.0)), ("Hit_Zone_Minus_Power_LH_Per_Power_Min", same(0.5)),
        ("Hit_Manual_Power_LH_Degree_Max", same(50)), ("Hit_Manual_Power_LH_Degree_Min", same(35)),
        ("Hit_Manual_Power_LH_Modify_Max", d3(0.3, -0.05)), ("Hit_Manual_Power_LH_Modify_Min", same(0.1)),
        ("Hit_Zone_Plus_Power_LH_Degree_Max", same(30)), ("Hit_Zone_Plus_Power_LH_Degree_Min", same(15)),
        ("Hit_Zone_Plus_Power_LH_Modify_Max", d3(0.15, 0.02)), ("Hit_Zone_Plus_Power_LH_Modify_Min", same(0.05)),
        ("Hit_Zone_Plus_Power_LH_Per_Contact_Max", same(1.0)), ("Hit_Zone_Plus_Power_LH_Per_Contact_Min", same(0.5)),
        ("Hit_Manual_Plus_Power_LH_Degree_Max", same(30)), ("Hit_Manual_Plus_Power_LH_Degree_Min", same(15)),
        ("Hit_Manual_Plus_Power_LH_Modify_Max", d3(0.1, 0.02)), ("Hit_Manual_Plus_Power_LH_Modify_Min", same(0.03)),
        ("Hit_Foul_Backnet_Default_Angle", same(60)), ("Hit_Foul_Backnet_Protage_Contact_Max", d3(30, -3)),
        ("Hit_Foul_Backnet_Protage_Contact_Min", same(5)), ("Hit_Foul_Backnet_Plus_Angle_Max", same(20)),
        ("Hit_Foul_Backnet_Plus_Angle_Min", same(5)),
        ("HitBlendDeadZone_X", same(0.05)), ("HitBlendDeadZone_Y", same(0.05)),
        # Steal start delays, seconds, for the worst and best starts.
        ("STEAL_STARTTIME_WORST_MAX", d3(0.62, -0.04)), ("STEAL_STARTTIME_WORST_MIN", d3(0.42, -0.03)),
        ("STEAL_STARTTIME_BEST_MAX", d3(0.32, -0.02)), ("STEAL_STARTTIME_BEST_MIN", d3(0.12, -0.01)),
        ("STEAL_STARTTIME_WORST_MAX_AI", same(0.66)), ("STEAL_STARTTIME_WORST_MIN_AI", same(0.46)),
        ("STEAL_STARTTIME_BEST_MAX_AI", same(0.36)), ("STEAL_STARTTIME_BEST_MIN_AI", same(0.16)),
        ("S_ZONE_BATTING_EYE_MIN", same(0.9)), ("S_ZONE_BATTING_EYE_MAX", same(1.2)),
        ("S_ZONE_BATTING_EYE_MIN_START", same(0.95)), ("S_ZONE_BATTING_EYE_MAX_START", same(1.1)),
    ]
    columns = checked(values, "GameConfigType.h", "GameConfigType", "Max")
    return [[fmt(v) for v in row] for row in columns]


def game_common_tbl():
    values = [
        ("eGCOM_UESRTIER_START_GRADE", 1), ("eGCOM_UESRTIER_START_LEVEL", 1),
        ("eGCOM_RANKPOINT_START_VALUE", 1000),
        ("eGCOM_GOLDBALL_START_VALUE", 5), ("eGCOM_GOLDBALL_MAX_VALUE", 10),
        ("eGCOM_GOLDBALL_CHARGE_TIME", 1800),  # seconds per golden ball
        ("eGCOM_GOLDBALL_CHARGE_VALUE", 1), ("eGCOM_GOLDBALL_REWARD_OPEN_VALUE", 10),
    ]
    values += list(zip(["eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_" + grade
                        for grade in ("BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND")],
                       ids.GOLDENBALL_REWARD_ITEMS))
    values += [
        ("eGCOM_NATIONALTEAM_MIN_VALUE", 1), ("eGCOM_NATIONALTEAM_MAX_VALUE", 30),
        ("eGCOM_USERINFO_NAME_NOCHARGE", 1), ("eGCOM_USERINFO_TEAM_NOCHARGE", 1),
        ("eGCOM_USERINFO_NAㄴTION_NOCHARGE", 1),
        ("eGCOM_RETURN_USER_PERIOD", 14), ("eGCOM_NEWANDRETURN_USER_PERIOD", 7),  # days
        ("eGCOM_NOTICE_VALUE_SHOP", 1), ("eGCOM_TOAST_POPUP_TIME", 2),  # seconds
    ]
    return one_row(checked(values, "GameCommonTBL.h", "E_GameCommon", "MAX"))


def ingame_common():
    values = [
        ("VsUser_ActionLimitTime", 15), ("VsUser_SubstituteCount", 3), ("VsUser_SubstituteTime", 30),
        ("Team_LimitScore", 20), ("VsUser_WatchGame_ConversionTime", 60),  # s without a touch
        ("NetworkLaytencyTime_WarningPing", 300), ("NetworkLaytencyTime_ForceMovePing", 1000),  # ms
        ("NetworkLaytency_CheckTime", 5),  # checks
        ("Longhit_Checker", 90),  # m
        ("Inn3_SaveCondition", 3),  # runs of lead
        ("AIPiching_DelayTime", 1.2), ("AIPiching_DelayTime_Runner", 1.8),
        ("Limint_MaxInning", 12), ("PlayTimeOver", 1), ("PitchInfoTime", 2.0), ("ReadayTime", 1.5),
        ("VsUser_PlayerInfoTime", 5),
    ]
    return one_per_line(checked(values, "IngameCommonTBL.h", "IngameCommonData", "Max"))


def game_speed():
    values = [
        ("Versus_Speed", 1.0), ("Versus_Throw_Speed", 1.0), ("Versus_Defense_Speed", 1.0),
        ("AutoPlay_Speed", 2.0), ("AutoPlay_Throw_Speed", 2.5), ("AutoPlay_Defense_Speed", 2.0),
        ("ManualPlay_Speed", 1.0), ("ManualPlay_Throw_Speed", 1.25), ("ManualPlay_Defense_Speed", 1.25),
    ]
    return one_row(checked(values, "GameSpeedTBL.h", "GameSpeedType", "Max"))


# ---------------------------------------------------------------------------------------------
# Play settings.

def play_setting_define():
    return [cells(0, 1), cells(1, 2), cells(2, 3)]  # basic mode, ranking vs computer, ranking vs user


def play_setting_type():
    # tid, end inning, extra innings up to, tie-break, from inning, runner on second, called game,
    # run gap, from inning
    return [
        cells(1, 9, 12, 1, 10, 1, 1, 10, 5),
        cells(2, 9, 12, 0, 0, 0, 1, 10, 7),
        cells(3, 9, 10, 1, 10, 1, 0, 0, 0),
    ]


def play_type_setting():
    # TID, play type (9, 4 or 1 innings, 0 tie-break), start and end inning, pitch counts
    return [
        cells(1, 9, 1, 9, 0, 120),
        cells(2, 4, 1, 4, 0, 60),
        cells(3, 1, 1, 1, 0, 20),
        cells(4, 0, 10, 12, 0, 40),
    ]


def time_setting():
    return [cells(1, 45, 1, 5200001), cells(2, 20, 1, 5200002), cells(3, 35, 1, 5200003)]


def weather_setting():
    return [
        cells(1, 60, 18, 29, 1, "icon_weather_sunny", 5200004),
        cells(2, 30, 14, 24, 1, "icon_weather_cloudy", 5200005),
        cells(3, 10, 11, 19, 1, "icon_weather_drizzle", 5200006),
    ]


# ---------------------------------------------------------------------------------------------
# Computer play.

def ai_situation():
    # id, mode, runner state (0 empty .. 7 loaded), outs, strikes, balls, score type (0 tied,
    # 1 ahead, 2 behind), score difference range
    return [
        cells(1, 0, 2, -1, -1, -1, -1, -2, 2),     # runner on second, close game
        cells(2, 0, 3, -1, -1, -1, -1, -2, 2),     # runner on third, close game
        cells(3, 0, 6, -1, -1, -1, -1, -2, 2),     # second and third, close game
        cells(4, 0, 7, -1, -1, -1, -1, -3, 3),     # bases loaded, within three
        cells(5, 0, 0, -1, -1, -1, 2, -4, -1),     # bases empty, behind by up to four
        cells(6, 0, 0, 2, -1, -1, 0, 0, 0),        # bases empty, two outs, tied
        cells(7, 0, 1, 0, -1, -1, -1, -1, -1),     # runner on first, no outs, any score
        cells(8, 0, 1, 1, -1, -1, -1, -2, 2),      # runner on first, one out, close game
        cells(9, 0, 5, -1, -1, -1, -1, -2, 2),     # first and third, close game
        cells(10, 0, 0, -1, -1, -1, 1, 4, 30),     # bases empty, ahead by four or more
        cells(11, 0, 2, 2, 2, 3, -1, -1, -1),      # runner on second, two outs, full count
        cells(12, 0, 4, -1, -1, -1, -1, -2, 2),    # first and second, close game
        cells(13, 0, 1, 2, 2, 3, -1, -1, -1),      # runner on first, two outs, full count
        cells(14, 0, 1, 2, -1, -1, -1, -2, 2),     # runner on first, two outs, close game
    ]


def ai_batter_change_const():
    # batter (1 position player, else pitcher), hit condition, stat type, position matching,
    # from inning, situation
    return [
        cells(0, -1, 1, 0, 6, 1),
        cells(0, -1, 1, 0, 6, 2),
        cells(0, -1, 1, 0, 7, 5),
        cells(1, 2, 1, 1, 7, 4),
        cells(1, 3, 2, 1, 8, 3),
        cells(1, 1, 1, 1, 8, 12),
    ]


def ai_defense_change_const():
    # position, stat type, position matching, from inning, situation: defence late with a lead
    return [cells(7, 4, 1, 8, 10), cells(9, 4, 1, 8, 10), cells(6, 4, 1, 9, 10)]


def ai_runner_change_const():
    # runner base, stat type, position matching, from inning, situation
    return [cells(1, 3, 0, 8, 7), cells(2, 3, 0, 8, 1), cells(3, 3, 0, 9, 2)]


def ai_player_change_const():
    # mode, role (10 starter, 11 reliever, 12 closer), inning, outs, strikes, balls, runners,
    # lead, score gap, hits, home runs, BSD, used stamina, inning runs, game runs, outs, then six
    # relief candidates (v = place v + 4 of the pitcher list: 1-5 relievers, 6 the closer).
    # Every condition not given is -1 (any).
    columns = ["mode", "position", "inning", "outCount", "strikeCount", "ballCount", "runnerState", "lead",
               "scoreGap", "hits", "homerun", "BSD", "stamina", "inningRuns", "runs", "outs"]

    def rule(role, candidates, **conditions):
        values = dict((name, -1) for name in columns)
        values.update(conditions, position=role)
        return cells(*[values[name] for name in columns], *candidates)

    relievers_first = (1, 2, 3, 4, 5, 6)
    return [
        rule(10, relievers_first, stamina=90),           # starter spent
        rule(10, (2, 3, 4, 1, 5, 6), hits=4),            # four hits this inning
        rule(10, (2, 3, 1, 4, 5, 6), homerun=2),         # two home runs this inning
        rule(10, relievers_first, inningRuns=3),         # three runs this inning
        rule(10, relievers_first, runs=6),               # six runs in the game
        rule(11, (3, 4, 5, 1, 2, 6), stamina=40),        # reliever spent
        rule(11, (3, 4, 5, 1, 2, 6), inningRuns=2),      # reliever hit hard
        rule(11, (6, 1, 2, 3, 4, 5), inning=9, lead=1, scoreGap=3),  # save chance: the closer
        rule(12, relievers_first, stamina=35),           # closer spent
    ]


def ai_player_change_induce():
    # uid, position (SP 10, RP 11, CP 12), inning, earned runs, score situation (1 chase, 2 draw,
    # 3 lead), remaining-stamina rate, prompt text
    return [
        cells(1, 10, -1, 4, -1, -1, 5200020),
        cells(2, 10, -1, -1, -1, 0.15, 5200021),
        cells(3, 11, -1, 3, -1, -1, 5200022),
        cells(4, 11, -1, -1, -1, 0.2, 5200023),
        cells(5, 12, 9, 2, 3, -1, 5200024),
    ]


def ai_runner_condition():
    # runner base, speed range, steal chance (1 clearly safe, 0 close, 2 late, -1 two outs and a
    # full count), try fraction range per pitch (the top end is the chance), situation. A runner
    # on first who clearly beats the battery goes on about one pitch in twenty-two, a close one
    # seldom: some 0.7 attempts a team a game, three in four safe, as in the major leagues; with
    # two outs and a full count the runners go with the pitch.
    rows = []
    first = [(1, 0.02, 0.045), (0, 0.004, 0.008), (2, 0.0, 0.0015)]
    for situation in (7, 8, 14):
        for chance, low, high in first:
            rows.append(cells(1, 0, 150, chance, low, high, situation))
    for chance, low, high in [(1, 0.015, 0.035), (0, 0.003, 0.006), (2, 0.0, 0.001)]:
        rows.append(cells(1, 0, 150, chance, low, high, 9))
    rows.append(cells(1, 0, 150, -1, 0.6, 0.9, 13))
    for chance, low, high in [(1, 0.005, 0.0125), (0, 0.001, 0.0025), (2, 0.0, 0.0005), (-1, 0.6, 0.9)]:
        rows.append(cells(2, 0, 150, chance, low, high, 1))
    rows.append(cells(2, 0, 150, 1, 0.004, 0.01, 12))
    rows.append(cells(3, 0, 150, 1, 0.0, 0.0015, 2))
    return rows


def ai_defense_const():
    values = [
        # Reaction times, s.
        ("Best_Reaction_Time_Infielder", 0.12), ("Worst_Reaction_Time_Infielder", 0.35),
        ("Non_Reaction_Time_Infielder", 0.5), ("Best_Reaction_Time_Outfielder", 0.2),
        ("Worst_Reaction_Time_Outfielder", 0.55), ("Non_Reaction_Time_Outfielder", 0.8),
        ("Best_Run_100Meter_Time", 11.0), ("Worst_Run_100Meter_Time", 14.5),  # s
        ("Best_Jump_Catch_Height", 3.1), ("Worst_Jump_Catch_Height", 2.6), ("Non_Jump_Catch_Height", 2.3),  # m
        ("Throw_Best_Speed", 40.0), ("Throw_Worst_Speed", 27.0),  # m/s
        # Throw speed factors by throw kind.
        ("Step_Throw_Speed", 1.0), ("Normal_Throw_Speed", 0.95), ("Side_Throw_Speed", 0.85),
        ("Turn_Throw_Speed", 0.8), ("BaseJump_Throw_Speed", 0.75), ("Knee_Throw_Speed", 0.7),
        ("Toss_Throw_Speed", 0.35),
        ("BaseJump_Throw_Distance", 25.0), ("Knee_Throw_Distance", 20.0), ("Toss_Throw_Distance", 8.0),  # m
        ("Non_Catcher_Reaction_Time", 0.6), ("Infielder_Distance_Limit", 45.0),
        ("LineDrive_Arrival_Time_Min", 0.25), ("LineDrive_Arrival_Time_Max", 0.9),
        ("LineDrive_Possible_Distance", 3.5), ("LineDrive_Try_Distance", 2.5),
        ("Bound_Catch_Possible_Distance", 2.0), ("Bound_Catch_Try_Distance", 1.2),
        ("Diving_Catch_Possible_Distance", 3.0), ("Diving_Catch_Possible_Time", 0.6),
        ("Diving_Catch_Possible_Height", 1.4), ("Diving_Catch_Try_Distance", 2.2),
        ("Diving_Catch_Try_Time", 0.45), ("Diving_Catch_Try_Height", 1.1),
        ("Throw_Defense_Offset_Min", 0.3), ("Throw_Defense_Offset_Max", 1.2),
        ("Throw_FirstBase_Offset", 0.5), ("Throw_SecondBase_Offset", 0.6), ("Throw_ThirdBase_Offset", 0.6),
        ("Throw_HomeBase_Offset", 0.8),
        ("First_Defense_Time", 0.5), ("Third_Defense_Time", 0.8),
        ("Best_Direct_Throw_Limit", 75.0), ("Worst_Direct_Throw_Limit", 50.0), ("Non_Direct_Throw_Limit", 40.0),
        ("Best_Run_Offset", 0.9), ("Worst_Run_Offset", 1.1), ("Non_Run_Offset", 1.2),
        ("Default_Formation_ID", ids.FORMATION_NORMAL), ("HomeRun_Formation_ID", ids.FORMATION_HOMERUN),
        # Try chances, percent.
        ("BEST_JUMP_CATCH_TRY", 70), ("WORST_JUMP_CATCH_TRY", 35),
        ("BEST_DIVING_IN_CATCH_TRY", 65), ("WORST_DIVING_IN_CATCH_TRY", 30),
        ("BEST_DIVING_OUT_CATCH_TRY", 55), ("WORST_DIVING_OUT_CATCH_TRY", 25),
        # Error chances, percent: juggle, fumble, through the legs, muffed fly, bad throw.
        ("JUG_ERR_PROTAGE_MIN", 0.5), ("JUG_ERR_PROTAGE_MAX", 3.0),
        ("FUM_ERR_PROTAGE_MIN", 0.5), ("FUM_ERR_PROTAGE_MAX", 3.0),
        ("TUN_ERR_PROTAGE_MIN", 0.3), ("TUN_ERR_PROTAGE_MAX", 1.5),
        ("INFIELD_MUF_ERR_PROTAGE_MIN", 0.2), ("INFIELD_MUF_ERR_PROTAGE_MAX", 1.2),
        ("OUTFIELD_MUF_ERR_PROTAGE_MIN", 0.3), ("OUTFIELD_MUF_ERR_PROTAGE_MAX", 1.5),
        ("INFIELD_THR_ERR_PROTAGE_MIN", 0.3), ("INFIELD_THR_ERR_PROTAGE_MAX", 2.0),
        ("OUTFIELD_THR_ERR_PROTAGE_MIN", 0.2), ("OUTFIELD_THR_ERR_PROTAGE_MAX", 1.5),
        # The ball's bounce off a fielder after an error: degrees, m/s.
        ("ERR_BOUNCE_DIGREE_MIN", 20), ("ERR_BOUNCE_DIGREE_MAX", 70),
        ("ERR_BOUNCE_SPEED_MIN", 2.0), ("ERR_BOUNCE_SPEED_MAX", 6.0),
        ("ERR_BOUNCE_MINIMUM_SPEED_1", 1.0), ("ERR_BOUNCE_MINIMUM_SPEED_2", 0.5),
        # Fence play.
        ("FENCEPLAY_TOFENCE_TIME_RATE_MAX", 0.9), ("FENCEPLAY_TOFENCE_TIME_RATE_MIN", 0.6),
        ("FENCEPLAY_FENCEDISTANCE", 5.0), ("FENCEPLAY_DELAY_MAX", 0.8), ("FENCEPLAY_DELAY_MIN", 0.3),
        ("FENCEPLAY_SAFE_DISTANCE", 2.5), ("FENCEPLAY_DECREASE_SPEED_RATE", 0.6),
        ("FENCEPLAY_DECREASE_SPEED_VALUE", 1.5), ("FENCEPLAY_BACKUP_DISTANCE_MIN", 4.0),
        ("FENCEPLAY_BACKUP_DISTANCE_MAX", 8.0),
        ("FENCE_CATCH_HEIGHT_MIN", 2.4), ("FENCE_CATCH_HEIGHT_MAX", 3.6), ("FENCE_CATCH_TRY", 60),
        ("FENCE_CATCH_SUCCESS_MIN", 20), ("FENCE_CATCH_SUCCESS_MAX", 60), ("FENCE_CATCH_GIVEUP", 15),
        # A pitcher's fielding stats.
        ("PITCHER_DEFENSE_STAT", 50), ("PITCHER_SPEED_STAT", 45), ("PITCHER_THROW_STAT", 55),
        ("ERR_TEAMOVERROLE_LIMIT_MAX", 3), ("ERR_TEAMOVERROLE_LIMIT_MIN", 1), ("JUG_ERR_TIME_LIMIT", 0.4),
        ("SPECIALMOTION_RATE", 10),
        ("FENCE_CATCH_DIRECTION_RATE", 50), ("FENCE_CATCH_DIRECTION_COUNT", 3),
        ("FENCE_CATCH_TRY_DIRECTION_RATE", 40), ("FENCE_CATCH_TRY_DIRECTION_COUNT", 3),
        ("FENCE_CATCH_GIVEUP_DIRECTION_RATE", 30), ("FENCE_CATCH_GIVEUP_DIRECTION_COUNT", 2),
        # One-bound throws by distance (m) and chance (percent).
        ("ONEBOUND_TOHOME_DISTANCE_MIN", 50), ("ONEBOUND_TOHOME_DISTANCE_MAX", 80),
        ("ONEBOUND_TOHOME_RATE_MIN", 20), ("ONEBOUND_TOHOME_RATE_MAX", 60),
        ("ONEBOUND_TO1B_DISTANCE_MIN", 25), ("ONEBOUND_TO1B_DISTANCE_MAX", 45),
        ("ONEBOUND_TO1B_RATE_MIN", 10), ("ONEBOUND_TO1B_RATE_MAX", 40),
        ("ONEBOUND_TO2B_DISTANCE_MIN", 30), ("ONEBOUND_TO2B_DISTANCE_MAX", 55),
        ("ONEBOUND_TO2B_RATE_MIN", 20), ("ONEBOUND_TO2B_RATE_MAX", 50),
        ("ONEBOUND_TO3B_DISTANCE_MIN", 35), ("ONEBOUND_TO3B_DISTANCE_MAX", 60),
        ("ONEBOUND_TO3B_RATE_MIN", 20), ("ONEBOUND_TO3B_RATE_MAX", 50),
        ("FENCEPLAY_MIN_IMPACT_FORCE", 8.0),
        # The infield fly: within 40 m of home, at least 12 m high, called 1.5 s into the flight.
        ("INFIELDFLY_CALL_LENGTH", 40.0), ("INFIELDFLY_CALL_HEIGHT_MIN", 12.0), ("INFIELDFLY_CALL_TIME", 1.5),
    ]
    return one_row(checked(values, "AIDefenseConstantsType.h", "AIDefenseConstantsType", "Max"))


def auto_play_manager():
    # Each pair runs from the chance at the low end of the stat gap to the one at the high end;
    # the gaps are taken as the table's comments in the simulator say (batter minus pitcher for
    # the outs, pitcher minus batter for the extra-base hits, fielder minus runner for running).
    # Percentages of the plate appearance, of the out or of the hit, tuned so that a season
    # between the shipped clubs plays like a major league (see the simulator's league test).
    pairs = [
        ("APM_DEFAULT_VALUE", -20, 20),  # the stat gap the pairs are interpolated over
        ("APM_OUT_PER", 74.8, 56.8), ("APM_OUT_K_PER", 41, 21), ("APM_OUT_I_PER", 56, 40), ("APM_OUT_InD_PER", 34, 18),
        ("APM_OUT_I_RUN_TRY_PER", 70, 45), ("APM_OUT_I_RUN_SUC_PER", 90, 70),
        ("APM_OUT_O_RUN_TRY_PER", 45, 25), ("APM_OUT_O_RUN_SUC_PER", 95, 80),
        ("APM_OUT_O_HOME_TRY_PER", 80, 55), ("APM_OUT_O_HOME_SUC_PER", 95, 85),
        ("APM_BB_PER", 11.5, 6.8), ("APM_HB_PER", 0.5, 1.8),
        ("APM_HIT_HR_PER", 18.5, 8.5), ("APM_HIT_2B_PER", 25, 17), ("APM_HIT_3B_PER", 3, 1.2),
        ("APM_HIT_PLUSBASE_TRY_PER", 55, 85), ("APM_HIT_PLUSBASE_SUC_PER", 82, 96),
        ("APM_STEAL_1BR_TRY_PER", 12, 4), ("APM_STEAL_1BR_SUC_PER", 84, 70),
        ("APM_STEAL_2BR_TRY_PER", 4, 1), ("APM_STEAL_2BR_SUC_PER", 84, 70),
        ("APM_STEAL_3BR_TRY_PER", 0.6, 0), ("APM_STEAL_3BR_SUC_PER", 50, 25),
        ("APM_ERROR_COUNT", 0, 2), ("APM_PITCHING_STAMINA_MINUS", 0.7, 1.3), ("APM_PITCHING_COUNT", 3, 6),
    ]
    values = []
    for name, low, high in pairs:
        values += [(name + "_MIN", low), (name + "_MAX", high)]
    return one_row(checked(values, "AISimulationDataTBL.h", "AISimulationDataType", "_MAX"))


# ---------------------------------------------------------------------------------------------
# Pitch trajectories. Each pitch: km/h range, then the break at the plate (x toward first base,
# y up; m) of its slowest version, the fastest breaking 70 % of it. A right-handed pitcher
# releases at x -0.6, 1.8 m high, 16.9 m from the plate.

PITCH_SHAPES = {
    ids.PITCH_FOURSEAM: (138, 158, 0.05, -0.25),
    ids.PITCH_TWOSEAM: (135, 152, -0.25, -0.4),
    ids.PITCH_CUTTER: (132, 148, 0.18, -0.35),
    ids.PITCH_SLIDER: (122, 140, 0.35, -0.55),
    ids.PITCH_CURVE: (105, 125, 0.2, -1.1),
    ids.PITCH_CHANGEUP: (120, 138, -0.3, -0.75),
    ids.PITCH_SPLITTER: (125, 142, -0.08, -0.95),
    ids.PITCH_SINKER: (135, 152, -0.32, -0.6),
    ids.PITCH_KNUCKLECURVE: (110, 128, 0.15, -1.15),
    ids.PITCH_FORKBALL: (118, 135, -0.05, -1.05),
}

RELEASE = (-0.6, 1.8, 16.9)
PITCHING_DISTANCE = 18.44
POINTS = 5
THROW_SPEED_RATIO = 0.92


# The path runs on past the plate far enough that a pitch released from the rubber itself (a
# pitcher without a figure) still crosses it and ends beyond the catcher's mitt, 1 m behind.
PATH_END = (PITCHING_DISTANCE + 1.2) / RELEASE[2]


def trajectory_points(break_x, break_y, aim):
    """POINTS control points from the release to behind the plate, the break growing with the
    square of the travelled share (late break)."""
    rx, ry, rz = RELEASE
    ax, ay = aim
    points = []
    for i in range(POINTS):
        t = i / (POINTS - 1.0) * PATH_END
        bend = t * t
        x = rx + (ax - break_x - rx) * t + break_x * bend
        y = ry + (ay - break_y - ry) * t + break_y * bend
        z = rz * (1.0 - t)
        points.append((x, y, z))
    return points


def look_axes(forward):
    """The x, y and z axes of a rotation looking along forward with the world up kept up."""
    n = math.sqrt(sum(c * c for c in forward))
    z = tuple(c / n for c in forward)
    x = (z[2], 0.0, -z[0])  # up x forward
    n = math.sqrt(x[0] * x[0] + x[2] * x[2])
    x = (x[0] / n, 0.0, x[2] / n)
    y = (z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0])
    return x, y, z


def ball_frame(points, aim):
    """The control points in the pitched ball's own frame: the match starts the curve at the
    release with the ball looking from 0.8 m above it, at the pitching distance, toward the aim
    on the plate, so the first point is the origin and the rest are seen from that look."""
    rx, ry, rz = RELEASE
    axes = look_axes((aim[0] - rx, aim[1] - (ry + 0.8), -PITCHING_DISTANCE))
    local = []
    for x, y, z in points:
        w = (x - rx, y - ry, z - rz)
        local.append(tuple(sum(a * b for a, b in zip(axis, w)) for axis in axes))
    return local


def ball_data_file(zero_aim):
    """Both trajectory files: the aim is the middle of the zone; in BallData_zero every pitch ends
    exactly there, in BallData the pitch's break carries it past."""
    lines = [["0"], [str(len(ids.PITCHES))]]
    for tid, name in ids.PITCHES:
        low, high, bx, by = PITCH_SHAPES[tid]
        lines += [[str(tid)], [name], [str(POINTS)]]
        aim = (0.0, 0.8)
        for factor in (0.7, 1.0):  # SPMax (fastest) breaks less than SPMin
            shape = (bx * factor, by * factor)
            if not zero_aim:
                aim = (0.0 + 0.15 * bx * factor, 0.8 + 0.15 * by * factor)
            for point in ball_frame(trajectory_points(shape[0], shape[1], aim), (0.0, 0.8)):
                lines += [[fmt(c)] for c in point]
        travel = RELEASE[2] / THROW_SPEED_RATIO
        in_time = travel / (high / 3.6)
        out_time = travel / (low / 3.6)
        lines += [[fmt(in_time)], [fmt(out_time)], [fmt(low)], [fmt(high)], [fmt(THROW_SPEED_RATIO)]]
    return lines


def ball_data():
    return ball_data_file(False)


def ball_data_zero():
    return ball_data_file(True)


def ball_physics_constants():
    # Tuned against published batted-ball carry: 45 m/s (100 mph) at 28 degrees carries about
    # 125 m, 40 m/s at 25 degrees about 100 m. The decay does not grow with speed, so steeper and
    # faster drives carry too far: the batting rows keep exit speeds under about 46 m/s. The drag
    # factor needs more digits than a table cell usually gets.
    values = [
        ("BallSpeedDecreasePer10ThousandSec", "0.9999795"),  # horizontal speed kept per 0.1 ms
        # Momentum kept at a bounce: about half off a steep landing, most of it off a skidding one
        # (grass: vertical restitution about 0.5, horizontal speed mostly kept).
        ("BallBounce_Min_Power", 0.45), ("BallBounce_Max_Power", 0.88),
        # Horizontal share of the rebound direction: above 1 flattens the bounce as grass does.
        ("BallFirstBounce_XAngle_Correction", 1.15), ("BallAfterFirstBounce_XAngle_Correction", 1.2),
        ("Bound_Curve_Steepness", 1.0),  # radians
        ("ThrowBallSpeedDecrease", 3.0),  # m/s per second
    ]
    return [[v if isinstance(v, str) else fmt(v)]
            for v in checked(values, "BallPhysicsConstantsTBL.h", "BallPhysicsConstantsType", "Max")]


def slice_batted_ball():
    # Angles in degrees; speeds in force units (0.1168 m/s each: 342 is 40 m/s). Pull angles are
    # negative (a right-handed batter pulls toward third base, -x); the batting code mirrors them
    # for a left-handed batter.
    values = [
        ("SLICE_BALL_BASE_ANGLE", 5.0),
        ("BATTING_LH_ANGLE_MAX", 45), ("BATTING_LH_ANGLE_BASE", 20), ("BATTING_LH_ANGLE_MIN", 0),
        ("BATTING_LH_ANGLE_MAX_RATIO", 1.2), ("BATTING_LH_ANGLE_BASE_RATIO", 1.0), ("BATTING_LH_ANGLE_MIN_RATIO", 0.4),
        ("BATTING_PULL_ANGLE", -40), ("BATTING_LR_ANGLE_BASE", 0), ("BATTING_PUSH_ANGLE", 40),
        ("BATTING_PULL_ANGLE_RATIO", 1.3), ("BATTING_LR_ANGLE_BASE_RATIO", 0.6), ("BATTING_PUSH_ANGLE_RATIO", 1.1),
        ("BATTING_SPEED_MAX", 428), ("BATTING_SPEED_BASE", 325), ("BATTING_SPEED_MIN", 171),  # 50, 38, 20 m/s
        ("BATTING_SPEED_MAX_RATIO", 1.2), ("BATTING_SPEED_BASE_RATIO", 1.0), ("BATTING_SPEED_MIN_RATIO", 0.5),
        ("BATTING_ANGLE_POINT1_MAX_SPEED", 700), ("BATTING_ANGLE_POINT1_MIN_SPEED", 342),
        ("BATTING_ANGLE_POINT1_RATIO", 0.55),
        ("BATTING_ANGLE_POINT2_MAX_SPEED", 342), ("BATTING_ANGLE_POINT2_MIN_SPEED", 257),
        ("BATTING_ANGLE_POINT2_RATIO", 0.45),
        ("BATTING_ANGLE_POINT3_MAX_SPEED", 257), ("BATTING_ANGLE_POINT3_MIN_SPEED", 0),
        ("BATTING_ANGLE_POINT3_RATIO", 0.4),
    ]
    return one_row(checked(values, "SliceBattedBallTBL.h", "SliceBattedBallData", "Max"))


def pattern_hit():
    # forced type (0 hit, 1 out), vertical and horizontal angle (degrees), force (m/s)
    hits = [(12, 25, 42), (10, -20, 40), (18, 5, 45), (8, 35, 38), (22, -30, 46)]
    outs = [(45, 5, 30), (-5, 10, 35), (55, -15, 28), (30, 40, 33)]
    return [cells(0, *h) for h in hits] + [cells(1, *o) for o in outs]


# ---------------------------------------------------------------------------------------------
# Cameras.

CAMERA_VERSION = "Ver.20191206"


MOUND = (0.0, 1.2, 18.44)
PLATE = (0.0, 1.0, 0.0)
BASES = {1: (19.1, 0.5, 19.4), 2: (0.0, 0.5, 38.5), 3: (-19.1, 0.5, 19.4)}
# Where a camera stands to frame a base: outside the diamond, a little behind it.
BASE_STANDOFF = {1: (7.0, 2.5, -7.0), 2: (6.0, 2.5, 8.0), 3: (-7.0, 2.5, -7.0)}


def aim(position, subject):
    """Euler angles (pitch down, yaw, roll) of a camera at position looking at subject."""
    dx, dy, dz = (s - p for s, p in zip(subject, position))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (round(pitch, 2), round(yaw, 2), 0.0)


def aimed(action, position, subject, fov, active_name, arm, offset, damping, shadow):
    return (action, position, aim(position, subject), fov, active_name, arm, offset, damping, shadow)


def framed_base(kind):
    """The base a base shot frames (1 to 3), 0 for home plate, None for no base shot."""
    if kind.startswith("HomeRun_base"):
        return int(kind[-1])
    if kind.startswith(("Check_base", "Contend_base")):
        return int(kind[len("Check_base") if kind.startswith("Check") else len("Contend_base")])
    if kind == "Contend_home":
        return 0
    if kind.startswith("Steal_Att_"):
        return int(kind[-1])
    return None


def camera_shot(kind):
    """(action, position, rotation, fov, active name, catcher arm, offset, damping, shadow) of a
    camera kind, by what its name says; shots of a subject (mound, plate, a base) look at it."""
    broadcast = ("None", (0.6, 2.4, 38.0), (3.0, 180.0, 0.0), 12.0, False, False, (0, 0, 0), 0.0, 80.0)
    if kind.startswith("DisplayCamera_"):
        return aimed("None", (0.0, 20.0, 118.0), (0.0, 0.0, 19.0), 30.0, False, False, (0, 0, 0), 0.0, 60.0)
    base = framed_base(kind)
    if base is not None:
        action = "None" if kind.startswith("HomeRun") else "TraceTarget"
        subject = BASES[base] if base else PLATE
        standoff = BASE_STANDOFF[base] if base else (4.0, 2.5, -8.0)
        position = tuple(round(s + o, 2) for s, o in zip(subject, standoff))
        return aimed(action, position, subject, 36.0, False, False, (0, 1, 0) if action != "None" else (0, 0, 0),
                     0.25 if action != "None" else 0.0, 50.0)
    if kind.startswith(("Pitcher_ZoomInCam", "Pitcher_Release_Cam")):
        # Behind the mound; the zoom flies in from farther back on the same side.
        x = 0.8 if kind.endswith("_L") else -0.8 if kind.endswith("_R") else 0.0
        return aimed("None", (x, 2.2, 24.5), MOUND, 30.0, False, False, (0, 0, 0), 0.0, 40.0)
    if kind.startswith(("Pitcher_come", "Special_Pitcher")):
        side = 1.0 if kind.endswith("_R") or "_R_" in kind else -1.0
        return aimed("None", (1.8 * side, 1.6, MOUND[2] - 4.0), (0.0, 1.4, MOUND[2]), 32.0, True, False, (0, 0, 0),
                     0.0, 30.0)
    if kind.startswith("P_"):
        return aimed("None", (1.5, 1.7, MOUND[2] - 5.0), MOUND, 34.0, False, False, (0, 0, 0), 0.0, 40.0)
    if kind.startswith(("BigHomeRun", "HomeRun_R", "HomeRun_L")):
        return ("TraceHomerun", (-25.0, 18.0, -15.0), (-15.0, 40.0, 0.0), 50.0, False, False, (0, 4, -10), 0.35, 120.0)
    if kind.startswith("TraceCamera"):
        return ("TraceHit", (0.0, 12.0, -12.0), (20.0, 0.0, 0.0), 55.0, False, False, (0, 3, -8), 0.3, 120.0)
    if kind.startswith("BatterLinkCamera"):
        return ("BatterLink", (3.0, 1.5, -2.5), (5.0, -40.0, 0.0), 40.0, False, False, (0, 1.5, -3), 0.2, 40.0)
    if kind == "Wild_Pitch_Defense":
        return ("WildPitch", (0.0, 3.0, 6.0), (20.0, 180.0, 0.0), 45.0, False, False, (0, 2, 4), 0.25, 40.0)
    if kind.startswith(("Steal_Def", "Steal_Defense")):
        return ("StealDefense", (8.0, 4.0, 30.0), (10.0, -120.0, 0.0), 35.0, False, False, (0, 2, -5), 0.25, 60.0)
    if kind.startswith(("Batter_come", "Pitcher_come", "Special_")):
        side = 1.0 if kind.endswith("_R") or "_R_" in kind else -1.0
        z = 16.0 if kind.startswith("Pitcher") else 1.5
        return ("None", (1.8 * side, 1.6, z + 2.5), (2.0, 180.0 + 25.0 * side, 0.0), 32.0, True, False,
                (0, 0, 0), 0.0, 30.0)
    if kind.startswith(("Batter", "B_", "BatterCamera")):
        side = 1.0 if kind.endswith("R") else -1.0
        return ("None", (0.9 * side, 1.3, -4.2), (6.0, -8.0 * side, 0.0), 38.0, False, True, (0, 0, 0), 0.0, 40.0)
    if kind.startswith(("Pitcher", "P_")):
        return ("None", (1.2, 1.7, 12.5), (4.0, 200.0, 0.0), 34.0, False, False, (0, 0, 0), 0.0, 40.0)
    if kind.startswith(("GameStart", "GameEnd", "ChangeInning", "Wait")):
        return ("None", (0.0, 45.0, -60.0), (25.0, 0.0, 0.0), 60.0, False, False, (0, 0, 0), 0.0, 150.0)
    if kind.startswith(("Check_base", "Contend", "Steal_Att")):
        return ("TraceTarget", (6.0, 3.0, 14.0), (12.0, -60.0, 0.0), 40.0, False, False, (0, 2, -4), 0.25, 50.0)
    if kind.startswith("AutoPlayCamera"):
        number = int(kind.rsplit("_", 1)[1]) if kind[-1].isdigit() else 11
        return ("None", (-20.0 + 4.0 * number, 6.0 + number, -25.0), (12.0, 30.0 - 5.0 * number, 0.0), 45.0,
                False, False, (0, 0, 0), 0.0, 100.0)
    return broadcast


def camera_kinds():
    return enum_members("CameraType.h", "CameraType")[1:-1]  # without None and Max


def camera_data():
    """One shot of every camera kind at level _00; a few kinds more: closer shots at _01 and _02,
    three shots to draw from for the home-run and trace cameras."""
    rows = [[CAMERA_VERSION]]
    number = 0

    def add(kind, level, name_suffix="", shift=(0.0, 0.0, 0.0), fov_scale=1.0):
        nonlocal number
        number += 1
        action, pos, rot, fov, active_name, arm, offset, damping, shadow = camera_shot(kind)
        pos = tuple(p + s for p, s in zip(pos, shift))
        rows.append(cells(number, kind + name_suffix, action, kind, level, *pos, *rot, fov * fov_scale, 0.3, 1000.0,
                          "True" if active_name else "False", "True" if arm else "False", "-", *offset, damping,
                          shadow))

    for kind in camera_kinds():
        add(kind, "_00")
    for kind in ("BatterCameraR", "BatterCameraL", "Pitcher_View_01"):
        add(kind, "_01", "_near", (0.0, 0.1, 0.6), 0.85)
        add(kind, "_All", "_far", (0.0, 0.4, -1.2), 1.2)
    for kind in ("HomeRun_R", "HomeRun_L", "TraceCamera_01"):
        add(kind, "_00", "_b", (6.0, 2.0, 0.0))
        add(kind, "_00", "_c", (-6.0, 4.0, 5.0))
    return rows


def camera_data_dof():
    """Depth of field for the close-up admission and special shots (level _00 shots only)."""
    rows = [[CAMERA_VERSION]]
    for number, kind in enumerate(camera_kinds(), start=1):
        if not kind.startswith(("Batter_come", "Pitcher_come", "Special_")):
            continue
        focus = "Object" if kind.startswith("Special_") else "Distance"
        rows.append(cells(number, kind, focus, 0.0, 1.4, 0.0, 3.5, 2.8, 85.0))
    return rows


def hit_camera_movement():
    values = [
        ("Distance_Lerp_Min", 20), ("Distance_Lerp_Max", 120),  # m of ball flight
        ("Cam_Move_X_Min_Dist", 2), ("Cam_Move_X_Max_Dist", 12), ("Cam_Move_Y_Min_Dist", 1),
        ("Cam_Move_Y_Max_Dist", 8), ("Cam_Move_Z_Min_Dist", 3), ("Cam_Move_Z_Max_Dist", 15),
        ("Cam_Move_Time_Rate", 0.02), ("Cam_Move_Time_Min", 0.4), ("Cam_Move_Time_Delay", 0.1),
        ("Cam_Follow_Time_Rate", 0.015), ("Cam_Follow_Time_Min", 0.3), ("Cam_Follow_Time_Delay", 0.2),
        ("Cam_Fov_Min_Dist", 30), ("Cam_Fov_Max_Dist", 110), ("Cam_Fov_Time_Rate", 0.01),
        ("Cam_Fov_Time_Min", 0.5), ("Cam_Fov_Time_Delay", 0.3),
    ]
    return one_per_line(checked(values, "HitCameraMovementTBL.h", "HitCameraMovementDataType", "Max"))


# ---------------------------------------------------------------------------------------------
# Directions.

DIRECTION_CAMERAS = {
    "Default": "TurnEndCamera", "Wait_01": "GameStart_Wait_01", "Wait_02": "GameStart_Wait_02",
    "Wait_03": "GameStart_Wait_03", "Start": "GameStart", "Lineup_Att_L": "GameStart_Att",
    "Lineup_Att_R": "GameStart_Att", "Lineup_Def": "GameStart_Def",
    "PitcherAdmission_L": "Pitcher_come_L", "PitcherAdmission_R": "Pitcher_come_R",
    "BatterAdmission_L": "Batter_come_L", "BatterAdmission_R": "Batter_come_R",
    "PitcherAdmissionEquip_L": "Pitcher_come_equip_L", "PitcherAdmissionEquip_R": "Pitcher_come_equip_R",
    "BatterAdmissionEquip_L": "Batter_come_equip_L", "BatterAdmissionEquip_R": "Batter_come_equip_R",
    "IntentionalWalk_L": "IntentionalWalk_L", "IntentionalWalk_R": "IntentionalWalk_R",
    "Homerun_L": "HomeRun_L", "Homerun_R": "HomeRun_R",
    "HitByPitch_L": "B_HitbyPitch_L", "HitByPitch_R": "B_HitbyPitch_R",
    "Balls_L": "B_BaseonBall_L", "Balls_R": "B_BaseonBall_R",
    "ThrowEnd_Steal3B_Att": "Steal_Att_03", "ThrowEnd_Steal3B_Def": "Steal_Def_03",
    "ThrowEnd_Steal2B_Att": "Steal_Att_02", "ThrowEnd_Steal2B_Def": "Steal_Def_02",
    "Looking_StrikeOut_L": "B_Looking_SO_L", "Looking_StrikeOut_R": "B_Looking_SO_R",
    "StrikeOut_L": "B_Swing_SO_L", "StrikeOut_R": "B_Swing_SO_R",
    "StrikeOut_Change_L": "P_SO_Change_L", "StrikeOut_Change_R": "P_SO_Change_R",
    "StrikeOut_Pitcher_L": "P_SO_L", "StrikeOut_Pitcher_R": "P_SO_R",
    "Hold_1B": "Check_base1", "Hold_2B_Att": "Check_base2_Att", "Hold_2B_Def": "Check_base2_Def",
    "Hold_3B": "Check_base3", "ChangeInning": "ChangeInning",
    "ChangePitcher_L": "Change_Pitcher_L", "ChangePitcher_R": "Change_Pitcher_R",
    "ChangeCatcher": "Change_Defence", "ChangeDefender": "Change_Defence",
    "ChangeBatter_L": "Change_Batter", "ChangeBatter_R": "Change_Batter", "ChangeRunner": "Change_Runner",
    "ChangePitcherEquip_L": "Change_Pitcher_L", "ChangePitcherEquip_R": "Change_Pitcher_R",
    "ChangeBatterEquip_L": "Change_Batter", "ChangeBatterEquip_R": "Change_Batter", "GameEnd": "GameEnd",
    "HomeRun_base1": "HomeRun_base1", "HomeRun_base2": "HomeRun_base2", "HomeRun_base3": "HomeRun_base3",
    "HomeRun_Score1": "HomeRun_Score1", "HomeRun_Score2": "HomeRun_Score2", "HomeRun_Score3": "HomeRun_Score3",
    "HomeRun_Score4": "HomeRun_Score4", "BehindCatch": "BehindCatch_Catcher",
    "BatterLink_L": "BatterLinkCamera_L", "BatterLink_R": "BatterLinkCamera_R",
    "Contend_base1": "Contend_base1", "Contend_home": "Contend_home", "AirView": "TraceCamera_05",
    "Draw_L_Pitcher": "GameEnd_Draw_L", "Draw_R_Pitcher": "GameEnd_Draw_R",
    "Defense_Win_P_C_Ceremony_L": "GameEnd_Win_Normal_L", "Defense_Win_P_C_Ceremony_R": "GameEnd_Win_Normal_R",
    "Defense_Win_Infield_Ceremony": "GameEnd_Win_Infield_Normal",
    "Defense_Win_HighFive": "GameEnd_Win_Team_HighFive_Normal",
    "Defense_Win_Greeting": "GameEnd_Win_Team_Greeting_Normal",
    "Goodbye_Hit_Team_Run": "GameEnd_Good_Bye_Hit_Runer", "Goodbye_Hit_Team_Ceremony": "GameEnd_Good_Bye_Hit_Ceremony",
    "Goodbye_Homerun_Runner": "GameEnd_Good_Bye_Homerun_Runer", "Goodbye_Homerun_Base2": "HomeRun_base2",
    "Goodbye_Homerun_Team_Runner": "GameEnd_Good_Bye_Homerun_TeamRuner",
    "Goodbye_Homerun_Team_Ceremony": "GameEnd_Good_Bye_Homerun_HomeIn_Ceremony",
    "Goodbye_BaseRunning_Ceremony": "GameEnd_Good_Bye_BaseRunning",
}

DIRECTION_NEXT = {
    "Wait_01": "Wait_02", "Wait_02": "Wait_03", "Start": "Lineup_Def",
    "Homerun_L": "HomerunTrace_L_01", "HomerunTrace_L_01": "HomerunTrace_L_02",
    "HomerunTrace_L_02": "HomerunTrace_L_03", "Homerun_R": "HomerunTrace_R_01",
    "HomerunTrace_R_01": "HomerunTrace_R_02", "HomerunTrace_R_02": "HomerunTrace_R_03",
    "HomeRun_base1": "HomeRun_base2", "HomeRun_base2": "HomeRun_base3", "HomeRun_base3": "HomeRun_Score1",
    "Goodbye_Homerun_Runner": "Goodbye_Homerun_Team_Runner",
    "Goodbye_Homerun_Team_Runner": "Goodbye_Homerun_Team_Ceremony", "Goodbye_Hit_Team_Run": "Goodbye_Hit_Team_Ceremony",
}

# Directions with a second candidate sequence (60 % and 40 %).
DIRECTION_TWO_LINKS = ("Homerun_L", "Homerun_R", "StrikeOut_L", "StrikeOut_R", "ChangeInning", "GameEnd")


def direction_rows(kind, link, probability):
    """The rows of one candidate sequence: (camera, target, seconds, player, motion, place)."""
    camera = DIRECTION_CAMERAS.get(kind, "TurnEndCamera")
    if kind.startswith("HomerunTrace"):
        camera = "TraceCamera_0" + kind[-1]
    if link == 2 and kind.startswith("Homerun_"):
        camera = "BigHomeRun_" + kind[-1] + "_01"
    place = "Default"
    if kind.startswith(("HomeRun_base", "Goodbye_Homerun_Base")):
        place = "Base" + kind[-1]
    elif kind.startswith("HomeRun_Score"):
        place = "BaseH"
    elif "Pitcher" in kind and "Change" not in kind:
        place = "Mound"
    # target codes: 11 the fielding side's pitcher, 13 the current batter
    player = 11 if "Pitcher" in kind else 13
    # the field is cleared only where the match sets it up again afterwards (the half-inning
    # change and the match's end)
    clear = kind.startswith(("ChangeInning", "GameEnd", "Defense_Win", "Goodbye", "Draw"))
    parts = "GameEnd" if kind.startswith(("GameEnd", "Defense_Win", "Goodbye", "Draw")) else "Default"
    # Shots cut in while the ball is live, or while the batter walks to first, move no one.
    live = kind.startswith(("Hold_", "BehindCatch", "ThrowEnd_", "Contend_", "HitByPitch", "Balls_",
                            "IntentionalWalk"))
    motion = "-" if live or kind in ("Default", "AirView") else "D_" + kind
    steps = [(camera, player, 2.5 if link == 1 else 3.0, motion)]
    if kind in ("Homerun_L", "Homerun_R", "GameEnd", "ChangeInning"):
        steps.append(("TurnEndCamera", 13, 1.5, "-"))
    rows = []
    for i, (cam, target, seconds, step_motion) in enumerate(steps):
        last = i == len(steps) - 1
        rows.append(cells(kind, link, 0, cam, target, seconds, 1 if i == 0 and clear else 0, target, parts, step_motion,
                          place,
                          0, 0, 0, 0, 0, 0, 0, DIRECTION_NEXT.get(kind, "-") if last else "-", probability))
    return rows


def ingame_direction_condition():
    cameras = set(enum_members("CameraType.h", "CameraType"))
    directions = set(enum_members("IngameDirectionType.h", "IngameDirectionType"))
    for name in list(DIRECTION_CAMERAS.values()) + ["TurnEndCamera", "BigHomeRun_L_01", "BigHomeRun_R_01"]:
        if name not in cameras:
            raise SystemExit("IngameDirectionCondition: no camera kind %s" % name)
    for name in list(DIRECTION_NEXT) + list(DIRECTION_NEXT.values()) + list(DIRECTION_CAMERAS):
        if name not in directions:
            raise SystemExit("IngameDirectionCondition: no direction %s" % name)
    rows = []
    for kind in enum_members("IngameDirectionType.h", "IngameDirectionType")[1:-1]:
        if kind in DIRECTION_TWO_LINKS:
            rows += direction_rows(kind, 1, 60) + direction_rows(kind, 2, 40)
        else:
            rows += direction_rows(kind, 1, 100)
    return rows


def ingame_direction_info():
    # id, label (not read), play time and skip delay in whole seconds, personal skip
    timings = [("StadiumInfo", 5, 1, 1), ("TeamInfo", 6, 1, 1), ("PitcherAdmission", 3, 1, 1),
               ("BatterAdmission", 3, 1, 1), ("Homerun", 6, 2, 1), ("Score", 3, 1, 1), ("ChangeInning", 3, 1, 1),
               ("ChangePlayer", 3, 1, 1), ("Pause", 2, 0, 0), ("GameEnd", 5, 2, 0), ("GameExit", 3, 1, 0)]
    return [cells(tid, label, play, skip, personal) for tid, (label, play, skip, personal) in enumerate(timings, 1)]


def ingame_direction_const():
    return [cells(50, 50)]  # percent of the user's strike-outs shown with the batter's and the pitcher's camera


# ---------------------------------------------------------------------------------------------
# Runners.

# The base points of the play mechanics (home, first, second, third); the run paths end on them.
RUN_BASES = [(0.0, 0.0), (19.1, 19.4), (0.0, 38.5), (-19.1, 19.4)]

# Per path type: curve angle and distance at blend 0 (the runner's widest turn) and at blend 1
# (his tightest), then the straight run-up's angle and distance at blend 0 and 1. A negative
# angle puts the curve's control point outside the diamond, so a runner rounding a base swings
# out before it and comes back onto the base line; outfield paths swing widest.
RUN_PATH_LIMITS = {0: ((-14, 12.0), (-8, 11.0), (0, 2.0), (0, 3.0)),
                   1: ((-18, 13.0), (-10, 12.0), (0, 2.0), (0, 3.5)),
                   2: ((-22, 15.0), (-12, 13.0), (0, 2.0), (0, 4.0))}
# A runner rounding a base (every outfield section after his first) carries on 3 m past it on his
# line before he curves to the next one, never more than about 3 m outside the base line: at 8 m/s
# the turn costs him 0.4 s, as it does a real one, and triples stay rare.
ROUNDED_PATH = ((-45, 6.0), (-30, 4.0), (-90, 3.0), (-90, 3.0))


def run_path_tbl():
    """Per path type, for a runner starting at each base (0 home .. 3 third), one section per base
    left to run, from one base point to the next."""
    rows = []
    for path_type in (0, 1, 2):
        for std_base in range(4):
            for start in range(std_base, 4):
                sx, sz = RUN_BASES[start]
                ex, ez = RUN_BASES[(start + 1) % 4]
                rounded = path_type == 2 and start > std_base
                cmin, cmax, lmin, lmax = ROUNDED_PATH if rounded else RUN_PATH_LIMITS[path_type]
                rows.append(cells(path_type, std_base, start, sx, 0, sz, ex, 0, ez,
                                  cmin[0], cmin[1], lmin[0], lmin[1], cmax[0], cmax[1], lmax[0], lmax[1]))
    return rows


def runner_motion_const():
    swing = [0.37, 0.36, 0.37, 0.34, 0.33, 0.34, 0.36, 0.35, 0.36]  # top, middle, bottom row; left to right
    values = [
        ("fBaseReachMotionCheckDist", 3.0), ("fLeadReturnSlidingDist", 1.2), ("finish_safeDist", 0.3),
        ("overrun_return1Dist", 4.0), ("overrun_return2Dist", 6.0), ("sld_head_firstDist", 3.2),
        ("sld_bent_legDist", 3.6), ("sld_base_touchHBDist", 2.5), ("sld_bent_legHB_1BDist", 3.0),
        ("sld_head_firstHBDist", 3.4), ("lead_slidingDist", 1.5), ("breakRunDist", 5.0),
        ("fBaseReachMotionSlidingCheck", 4.0), ("fLead_return_normalDist", 2.5), ("homebaseEnoughReachTime", 0.5),
        ("AIOverrunCheckFadeTime", 0.3), ("CompeteTime", 0.25), ("runSlowmovePosRotTime", 0.3),
        ("walkTo1BRotTime", 0.5), ("OverrunDistCheckSectionCount", 3), ("HoldStealDelay", 0.4),
        ("CompeteCameraMinDistance", 6.0), ("Base1OutForceMotionDist", 2.0), ("headfirstTime", 0.8),
        ("bentLegTime", 0.7), ("bentLegRandomTime", 0.1), ("OnHitFlyBall2OverrunPathCheck", 1),
        ("LeadReturn_Stand_Time", 0.6), ("time_hit_event_delay", 0.05), ("time_hit_ready", 0.2),
        ("time_hit", 0.25), ("time_bunt_hit", 0.2), ("time_normal_swing", 0.35), ("time_power_swing", 0.4),
        ("time_bunt_swing", 0.3), ("time_turn", 0.3), ("time_hold_sliding", 0.6), ("time_tagup_return", 0.5),
        ("defaultRunningDist", BASE_DIST), ("defaultBazierSectionCount", 10), ("defaultCurvePathBlend", 0.5),
        ("defaultLinearPathBlend", 0.5), ("time_tagup_return_move", 0.4), ("time_dugout_move", 3.0),
        ("defaultRunAccelBlend", 0.3), ("defaultRunDirectionBlend", 0.2), ("NotDecisionReturnRunDistPer", 0.3),
    ]
    for hand in ("R", "L"):
        for row, height in enumerate(("top", "mid", "bottom")):
            for col, side in enumerate(("left", "center", "right")):
                values.append(("time_%s_%s_swing_%s" % (height, side, hand), swing[row * 3 + col]))
    values += [("HomeIn_Hammering_Ceremony_Time", 2.4), ("HomeIn_Clap_Ceremony_Time", 1.8),
               ("HomeIn_Pointing_Ceremony_Time", 2.0), ("HomeIn_Uppercut_Ceremony_Time", 2.2)]
    return one_row(checked(values, "RunnerMotionConstTBL.h", "RunnerMotionConstType", "Max"))


def default_runner():
    values = [
        # A card's running ratio picks his base speed between MIN and MAX; with the normal add-on
        # the shipped cards run 6.7 to 8.6 m/s: home to first 3.9 to 4.8 s from contact. The
        # add-on is also the seconds a runner trusts himself to gain when he decides to take an
        # extra base, so most of the speed sits here and the add-on stays small.
        ("BaseSpeedMPS_MAX", 9.43), ("BaseSpeedMPS_MIN", 5.75),  # m/s
        ("BaseStartDelay_Spurt", 0.1), ("BaseStartDelay_Normal", 0.2), ("BaseStartDelay_GiveUp", 0.35),
        ("BaseAdvCheckTime", 0.3), ("BaseReturnCheckTime", 0.25), ("BaseAdvCheckTimeGroundBall", 0.15),
        ("BaseAdvCheckDistanceFlyBall", 11.0), ("BaseLeadOffDistance", 3.0),
        ("ReturnInputLength", 60), ("Advance_Input_Length", 60),  # drag length on the screen
        ("Steel_Success_Protage", 0.25), ("BaseRun_SlidingJudge_MAX", 3.6), ("BaseRun_SlidingJudge_MIN", 2.8),
        ("Steal_Judgement_Delay", 0.3), ("Steal_Return_Delay", 0.2), ("Steal_ReverseReturn_Protage", 20),
        ("Steal_ReverseReturn_Delay", 0.3), ("StealBase_SlidingJudge_MAX", 3.8), ("StealBase_SlidingJudge_MIN", 3.0),
        # A stealing runner breaks about half a second into the pitcher's motion: three steals in four
        # are safe, as in the major leagues.
        ("Steal_Acceleration_Length", 10.0), ("Steal_DelayTime", 0.56),
    ]
    return one_per_line(checked(values, "DefaultRunnerConstTBL.h", "DefaultRunnerConstType", "total"))


def add_runner():
    values = [
        ("ADD_BaseRunMPS_Spurt_MAX", 1.2), ("ADD_BaseRunMPS_Spurt_MIN", 0.2),
        # Speed (m/s) added to the base speed, and the time bonus of the extra-base decisions:
        # with it a runner from first goes to third on a single and a runner from second scores
        # about as often as real ones do.
        ("ADD_BaseRunMPS_Normal_MAX", 0.75), ("ADD_BaseRunMPS_Normal_MIN", 0.2),
        ("ADD_BaseRunMPS_GiveUp_MAX", 0.4), ("ADD_BaseRunMPS_GiveUp_MIN", 0.0),
        ("ADD_BaseRun_Ratio_Adv1", 1.0), ("ADD_BaseRun_Ratio_Adv2", 0.9), ("ADD_BaseRun_Ratio_Adv3", 0.8),
        ("ADD_AdvCheckTimeGroundBall_MAX", -0.06), ("ADD_AdvCheckTimeGroundBall_MIN", 0.04),
        # A runner tags up only when he beats the throw outright; a fly-ball bonus above 0 changes
        # nothing, one below 0 holds him when he would make it by less.
        ("ADD_AdvCheckTimeFlyBall_MAX", 0.0), ("ADD_AdvCheckTimeFlyBall_MIN", 0.0),
        ("ADD_HalfwayDistance_MAX", 2.5), ("ADD_HalfwayDistance_MIN", 1.0),
        ("ADD_BaseRun_CurvedRatio_MAX", 1.0), ("ADD_BaseRun_CurvedRatio_MIN", 0.7),
        ("ADD_BaseRunSense_MAX", 1.0), ("ADD_BaseRunSense_MIN", 0.5),
        ("ADD_LeadOffDistance_MAX", 1.2), ("ADD_LeadOffDistance_MIN", 0.2),
        ("ADD_Steal_Judgement_Delay_MAX", -0.1), ("ADD_Steal_Judgement_Delay_MIN", 0.05),
        ("ADD_Steal_Return_Protage_MAX", 10), ("ADD_Steal_Return_Protage_MIN", 30),
        ("ADD_Steal_ReverseReturn_Delay_MAX", -0.1), ("ADD_Steal_ReverseReturn_Delay_MIN", 0.1),
        ("ADD_Steal_Return_Delay_MAX", -0.05), ("ADD_Steal_Return_Delay_MIN", 0.1),
        ("ADD_Steal_Acceleration_Length_MAX", -1.5), ("ADD_Steal_Acceleration_Length_MIN", 1.0),
        ("ADD_Steal_DelayTime_MAX", -0.05), ("ADD_Steal_DelayTime_MIN", 0.05),
    ]
    return one_per_line(checked(values, "AddRunnerConstTBL.h", "AddRunnerConstType", "total"))


# ---------------------------------------------------------------------------------------------
# Fielding motions. Values the fielding code names directly are all present: catch 1, 101, 4001,
# 10101, 10110, 90011-90013 and the diving catches 2101-2104, 2201-2206; throw 1 and the
# ball-round throws 50003-50009, 50101-50107; throw catch 1, 2, 1001, 2001, 2002 and the running
# catches 101-104; tag 1.

def hit_catch_info(value, name, time, delay=0.15, end=0.4, has_end=1, move=0, run=0, rotate=0, catch_end=0,
                   act=(0.0, 0.0), catch=(0.0, 0.0), act_dist=0.5, delay_rotate=0, second=0.0):
    return cells(value, name, time, delay, end, has_end, move, run, rotate, catch_end, act[0], act[1], catch[0],
                 catch[1], act_dist, delay_rotate, second)


# Seconds from an outfielder's pick-up of a ground ball or a bouncing one to the start of his
# throw: he sets his feet first, about a second from glove to release with a short throw's
# motion, where an infielder needs some 0.65 s. A fly he catches keeps the quick rows.
OUTFIELD_GATHER = 0.48


def d_hit_catch_motion_info():
    rows = [
        hit_catch_info(1, "D_Catch_Default", 1.0),
        hit_catch_info(101, "D_Catch_LineDrive_Default", 0.7, 0.05, 0.3),
        hit_catch_info(1001, "D_Catch_Ground_Front", 1.1, act=(0.0, 0.5)),
        hit_catch_info(1002, "D_Catch_Ground_ForeHand", 1.15, act=(0.6, 0.3), rotate=1),
        hit_catch_info(1003, "D_Catch_Ground_BackHand", 1.2, act=(-0.6, 0.3), rotate=2),
        hit_catch_info(1004, "D_Catch_Ground_Outfield_Front", 1.2, act=(0.0, 0.8), move=1),
        hit_catch_info(1005, "D_Catch_Ground_Common", 1.1),
        hit_catch_info(1101, "D_Catch_Waist_Front", 0.9), hit_catch_info(1102, "D_Catch_Waist_ForeHand", 0.95, act=(0.5, 0.0)),
        hit_catch_info(1103, "D_Catch_Waist_BackHand", 0.95, act=(-0.5, 0.0)),
        hit_catch_info(1201, "D_Catch_High_Front", 0.9), hit_catch_info(1202, "D_Catch_High_ForeHand", 0.95, act=(0.4, 0.0)),
        hit_catch_info(1203, "D_Catch_High_BackHand", 0.95, act=(-0.4, 0.0)),
        hit_catch_info(4001, "D_Catch_Fly_Default", 1.2, act=(0.0, -0.3)),
        hit_catch_info(4002, "D_Catch_Fly_Front", 1.2, act=(0.0, 0.4)),
        hit_catch_info(4003, "D_Catch_Fly_Catcher_PopUp", 1.4, act=(0.0, 0.5), rotate=1),
        hit_catch_info(4004, "D_Catch_Fly_Infield_Back", 1.3, act=(0.0, -0.8), move=1),
        hit_catch_info(4005, "D_Catch_Fly_OneHand", 1.1, act=(0.3, 0.0)),
        hit_catch_info(5001, "D_Catch_Ground_Fast_ForeHand", 1.0, act=(0.8, 0.4), run=1),
        hit_catch_info(5002, "D_Catch_Ground_Fast_BackHand", 1.05, act=(-0.8, 0.4), run=1),
        hit_catch_info(5003, "D_Catch_Ground_Fast_Front", 0.95, act=(0.0, 0.8), run=1),
        hit_catch_info(5004, "D_Catch_Ground_Fast_Outfield", 1.0, OUTFIELD_GATHER, act=(0.0, 0.8), run=1),
        hit_catch_info(5101, "D_Catch_Waist_Fast_ForeHand", 0.9, act=(0.7, 0.2), run=1),
        hit_catch_info(5102, "D_Catch_Waist_Fast_BackHand", 0.9, act=(-0.7, 0.2), run=1),
        hit_catch_info(5103, "D_Catch_Waist_Fast_Outfield", 0.9, OUTFIELD_GATHER, run=1),
        hit_catch_info(5201, "D_Catch_High_Fast_ForeHand", 0.9, act=(0.6, 0.0), run=1),
        hit_catch_info(5202, "D_Catch_High_Fast_BackHand", 0.9, act=(-0.6, 0.0), run=1),
        hit_catch_info(6001, "D_Catch_Ground_Tough_ForeHand", 1.1, act=(1.2, 0.3), run=1, catch_end=1),
        hit_catch_info(6002, "D_Catch_Ground_Tough_BackHand", 1.15, act=(-1.2, 0.3), run=1, catch_end=1),
        hit_catch_info(6003, "D_Catch_Ground_Tough_Common", 1.1, run=1),
        hit_catch_info(6004, "D_Catch_Ground_Tough_Outfield", 1.1, OUTFIELD_GATHER, run=1),
        hit_catch_info(6101, "D_Catch_Waist_Tough_ForeHand", 1.0, act=(1.0, 0.0), run=1),
        hit_catch_info(6102, "D_Catch_Waist_Tough_BackHand", 1.0, act=(-1.0, 0.0), run=1),
        hit_catch_info(6103, "D_Catch_Waist_Tough_Common", 1.0, run=1),
        hit_catch_info(6104, "D_Catch_Waist_Tough_Outfield", 1.0, OUTFIELD_GATHER, run=1),
        hit_catch_info(6201, "D_Catch_High_Jump", 1.2, act=(0.0, -0.5), catch=(0.0, 0.0), second=0.3),
        hit_catch_info(6202, "D_Catch_High_Tough_ForeHand", 1.0, act=(0.8, 0.0), run=1),
        hit_catch_info(6203, "D_Catch_High_Tough_Common", 1.0, run=1),
        hit_catch_info(7001, "D_Catch_Ground_Dynamic_Slide", 1.3, act=(0.0, 1.5), move=2, catch_end=2),
        hit_catch_info(8001, "D_Catch_Fence_Jump", 1.5, act=(0.0, -1.0), move=2, second=0.4),
        hit_catch_info(8002, "D_Catch_Fence_Fly", 1.3, act=(0.0, -0.6), move=1),
        hit_catch_info(8003, "D_Catch_Fence_Rebound", 1.4, act=(0.0, 1.0), move=1, catch_end=1),
        hit_catch_info(9001, "D_Catch_LineDrive_ForeHand", 0.6, 0.05, 0.3, act=(0.3, 0.0)),
        hit_catch_info(9002, "D_Catch_LineDrive_BackHand", 0.6, 0.05, 0.3, act=(-0.3, 0.0)),
        hit_catch_info(9003, "D_Catch_LineDrive_Center", 0.55, 0.05, 0.3),
        hit_catch_info(10101, "D_Catch_Pitcher_Comebacker", 0.7, 0.05, 0.3),
        hit_catch_info(10110, "D_Catch_Catcher_Bunt", 0.9, 0.1, 0.3, act=(0.0, 0.8), move=1),
        hit_catch_info(90011, "D_Dive_Fail_Front", 1.6, end=0.8, act=(0.0, 2.0), move=2, catch_end=2),
        hit_catch_info(90012, "D_Dive_Fail_ForeHand", 1.6, end=0.8, act=(2.0, 0.4), move=2, catch_end=2),
        hit_catch_info(90013, "D_Dive_Fail_BackHand", 1.6, end=0.8, act=(-2.0, 0.4), move=2, catch_end=2),
    ]
    for i, (side, x) in enumerate((("ForeHand", 2.0), ("BackHand", -2.0), ("Waist_ForeHand", 1.8),
                                   ("Waist_BackHand", -1.8)), start=1):
        rows.append(hit_catch_info(2100 + i, "D_Dive_Infield_" + side, 1.5, end=0.7, act=(x, 0.4), move=2,
                                   catch_end=2, act_dist=2.2, second=0.5))
    for i, (side, x, z) in enumerate((("Front", 0.0, 2.5), ("ForeHand", 2.4, 0.6), ("BackHand", -2.4, 0.6),
                                      ("Ground_ForeHand", 2.0, 0.5), ("Ground_BackHand", -2.0, 0.5),
                                      ("Ground_Front", 0.0, 2.0)), start=1):
        rows.append(hit_catch_info(2200 + i, "D_Dive_" + side, 1.6, end=0.8, act=(x, z), move=2, catch_end=2,
                                   act_dist=2.5, second=0.6))
    return sorted(rows, key=lambda row: int(row[0]))


def condition_row(index, result, *pairs, extra=None):
    """A condition row: index, result, [extra], count, then the (kind, parameter) pairs."""
    head = [index, result] + ([] if extra is None else [extra])
    flat = [item for pair in pairs for item in pair]
    return cells(*head, len(pairs), *flat)


HIT_CATCH_CONDITIONS = {
    "Easy_Ground": [(1001, ("Front", 1), ("InFielder", 1)), (1002, ("ForeHand", 1), ("InFielder", 1)),
                    (1003, ("BackHand", 1), ("InFielder", 1)), (1004, ("Front", 1)), (1005,)],
    "Easy_High_Fly": [(4002, ("Front", 1), ("IsFly", 1)), (4003, ("IsCatcher", 1)),
                      (4004, ("Back", 1), ("InFielder", 1)), (4005, ("Random", 50), ("InFielder", 0))],
    "Easy_Waist": [(1101, ("Front", 1)), (1102, ("ForeHand", 1)), (1103, ("BackHand", 1)), (1,)],
    "Easy_Height": [(1201, ("Front", 1), ("BallHeightMax", 2)), (1202, ("ForeHand", 1)), (1203, ("BackHand", 1)),
                    (1,)],
    "SafeFast_Ground": [(5001, ("ForeHand", 1), ("InFielder", 1)), (5002, ("BackHand", 1), ("InFielder", 1)),
                        (5004, ("InFielder", 0), ("IsFly", 0)), (5003, ("Front", 1)), (1005,)],
    "SafeFast_Waist": [(5103, ("InFielder", 0), ("IsFly", 0)), (5101, ("ForeHand", 1)), (5102, ("BackHand", 1)),
                       (1,)],
    "SafeFast_Height": [(5201, ("ForeHand", 1)), (5202, ("BackHand", 1)), (1,)],
    "Tough_Ground": [(2101, ("ForeHand", 1), ("InFielder", 1), ("DistMin", 3)),
                     (2102, ("BackHand", 1), ("InFielder", 1), ("DistMin", 3)),
                     (6001, ("ForeHand", 1), ("InFielder", 1)), (6002, ("BackHand", 1), ("InFielder", 1)),
                     (6004, ("InFielder", 0), ("IsFly", 0)), (6003,)],
    "Tough_Waist": [(2103, ("ForeHand", 1), ("DistMin", 3)), (2104, ("BackHand", 1), ("DistMin", 3)),
                    (6104, ("InFielder", 0), ("IsFly", 0)), (6101, ("ForeHand", 1)), (6102, ("BackHand", 1)),
                    (6103,)],
    "Tough_Height": [(2201, ("Front", 1), ("InFielder", 0), ("DistMin", 4)),
                     (2202, ("ForeHand", 1), ("InFielder", 0), ("DistMin", 4)),
                     (2203, ("BackHand", 1), ("InFielder", 0), ("DistMin", 4)),
                     (6201, ("Back", 1), ("BallHeightMin", 3)), (6202, ("ForeHand", 1)), (6203,)],
    # No catch-all: without a candidate the Tough_Ground table is scanned.
    "Dynamic_Ground": [(2204, ("ForeHand", 1), ("DistMin", 4)), (2205, ("BackHand", 1), ("DistMin", 4)),
                       (2206, ("Front", 1), ("DistMin", 4)), (7001, ("MinAngle", 60), ("InFielder", 1))],
    "Fence_Play": [(8001, ("BallHeightMin", 3), ("IsFly", 1)), (8002, ("IsFly", 1)), (8003,)],
    "Line_Drive": [(9001, ("LineDriveForeHand", 1)), (9002, ("LineDriveBackHand", 1)), (9003, ("LineDriveCenter", 1)),
                   (101,)],
}


def hit_catch_condition(situation):
    return lambda: [condition_row(i, result, *pairs)
                    for i, (result, *pairs) in enumerate(HIT_CATCH_CONDITIONS[situation], start=1)]


def d_throw_motion_info():
    # value, motion, motion time, delay, before delay, rotate type, rotate start, rotate time,
    # ball attached, glove throw
    rows = [
        cells(1, "D_Throw_Default", 0.5, 0.35, 0.0, 0, 0.0, 0.2, 1, 0),
        cells(2, "D_Throw_TwoStep", 0.75, 0.55, 0.1, 0, 0.0, 0.25, 1, 0),
        cells(11, "D_Throw_Step_Long", 0.85, 0.45, 0.05, 1, 0.05, 0.3, 1, 0),
        cells(12, "D_Throw_Step_Long_TwoStep", 1.1, 0.65, 0.1, 1, 0.05, 0.3, 1, 0),
        cells(21, "D_Throw_Side", 0.6, 0.3, 0.0, 1, 0.0, 0.15, 1, 0),
        cells(22, "D_Throw_Side_TwoStep", 0.85, 0.5, 0.05, 1, 0.0, 0.2, 1, 0),
        cells(31, "D_Throw_Turn", 0.6, 0.35, 0.0, 2, 0.0, 0.35, 1, 0),
        cells(32, "D_Throw_Turn_TwoStep", 0.85, 0.55, 0.05, 2, 0.0, 0.35, 1, 0),
        cells(41, "D_Throw_Jump", 0.65, 0.4, 0.0, 2, 0.05, 0.3, 1, 0),
        cells(51, "D_Throw_Knee", 0.7, 0.4, 0.0, 0, 0.0, 0.2, 1, 0),
        cells(61, "D_Throw_Toss", 0.5, 0.2, 0.0, 0, 0.0, 0.1, 1, 0),
        cells(62, "D_Throw_Glove_Toss", 0.4, 0.15, 0.0, 0, 0.0, 0.1, 0, 1),
        cells(71, "D_Throw_Running", 0.6, 0.25, 0.0, 0, 0.0, 0.1, 1, 0),
        cells(72, "D_Throw_Diving", 1.2, 0.5, 0.2, 1, 0.1, 0.3, 1, 0),
        cells(73, "D_Throw_Diving_Toss", 1.0, 0.35, 0.2, 0, 0.1, 0.2, 1, 0),
        cells(81, "D_Throw_PickOff_Right", 0.8, 0.25, 0.0, 2, 0.0, 0.2, 1, 0),
        cells(82, "D_Throw_PickOff_Left", 0.7, 0.2, 0.0, 0, 0.0, 0.15, 1, 0),
        cells(91, "D_Throw_Catcher_Steal", 0.55, 0.2, 0.0, 0, 0.0, 0.1, 1, 0),
        cells(92, "D_Throw_Catcher_Steal_TwoStep", 0.75, 0.3, 0.05, 0, 0.0, 0.15, 1, 0),
        cells(101, "D_Throw_Easy_1B_From_Left", 0.65, 0.4, 0.0, 1, 0.0, 0.2, 1, 0),
        cells(102, "D_Throw_Easy_1B_Common", 0.65, 0.4, 0.0, 0, 0.0, 0.2, 1, 0),
        cells(103, "D_Throw_Easy_1B_From_Right", 0.6, 0.35, 0.0, 0, 0.0, 0.15, 1, 0),
    ]
    for value in list(range(50003, 50010)) + list(range(50101, 50108)):
        infield = value < 50100
        rows.append(cells(value, "D_Throw_Around_%d" % value, 0.8 if infield else 1.0, 0.25 if infield else 0.35,
                          0.0, 1, 0.0, 0.2, 1, 0))
    return rows


def d_throw_motion_condition():
    # index, result, two-step value, count, pairs; the last row takes every other throw
    rows = [
        (91, 92, ("ThrowType", 5)), (81, 81, ("ThrowType", 3)), (82, 82, ("ThrowType", 4)),
        (71, 71, ("ThrowType", 1), ("CatchRun", 1)), (72, 72, ("ThrowType", 6)), (73, 73, ("ThrowType", 7)),
        (61, 61, ("ThrowType", 2), ("DistMax", 12)),
        (101, 12, ("ThrowType", 8)), (102, 12, ("ThrowType", 9)), (103, 12, ("ThrowType", 10)),
        (21, 22, ("InFielder", 1), ("ForeHand", 1), ("DistMax", 25)),
        (31, 32, ("InFielder", 1), ("BackHand", 1)),
        (41, 12, ("InFielder", 1), ("Base1", 1), ("MinAngle", 60)),
        (11, 12, ("DistMin", 40)),
        (1, 2),
    ]
    return [condition_row(i, result, *pairs, extra=double)
            for i, (result, double, *pairs) in enumerate(rows, start=1)]


def d_throw_catch_motion_info():
    # value, motion, motion time, delay, end time, attach to hand, adjust position, x, y, z, calc
    rows = [
        cells(1, "D_ThrowCatch_Default", 0.6, 0.1, 0.3, 1, 0, 0.0, 0.0, 0.0, 0),
        cells(2, "D_ThrowCatch_Common", 0.6, 0.1, 0.3, 1, 0, 0.0, 0.0, 0.0, 0),
        cells(11, "D_ThrowCatch_Front_Chest", 0.55, 0.1, 0.3, 1, 1, 0.0, 1.2, 0.3, 0),
        cells(12, "D_ThrowCatch_High", 0.65, 0.1, 0.3, 1, 1, 0.0, 2.0, 0.2, 1),
        cells(13, "D_ThrowCatch_Low", 0.65, 0.1, 0.35, 1, 1, 0.0, 0.3, 0.4, 1),
        cells(21, "D_ThrowCatch_ForeHand", 0.6, 0.1, 0.3, 1, 1, 0.5, 1.1, 0.2, 0),
        cells(22, "D_ThrowCatch_BackHand", 0.6, 0.1, 0.3, 1, 1, -0.5, 1.1, 0.2, 0),
        cells(31, "D_ThrowCatch_Base_Stretch_Front", 0.7, 0.1, 0.35, 1, 1, 0.0, 1.0, 0.9, 2),
        cells(32, "D_ThrowCatch_Base_Stretch_ForeHand", 0.7, 0.1, 0.35, 1, 1, 0.6, 1.0, 0.7, 2),
        cells(33, "D_ThrowCatch_Base_Stretch_BackHand", 0.7, 0.1, 0.35, 1, 1, -0.6, 1.0, 0.7, 2),
        cells(41, "D_ThrowCatch_Tag_Ready", 0.5, 0.05, 0.2, 1, 1, 0.0, 0.6, 0.3, 0),
        cells(51, "D_ThrowCatch_Relay", 0.45, 0.05, 0.2, 1, 0, 0.0, 0.0, 0.0, 0),
        cells(61, "D_ThrowCatch_DoublePlay_Pivot", 0.5, 0.05, 0.2, 1, 1, 0.0, 1.0, 0.4, 0),
        cells(71, "D_ThrowCatch_Toss", 0.5, 0.05, 0.25, 1, 0, 0.0, 0.0, 0.0, 0),
        cells(1001, "D_ThrowCatch_Ball_Around", 0.5, 0.05, 0.2, 1, 0, 0.0, 0.0, 0.0, 0),
        cells(2001, "D_ThrowCatch_Miss", 0.9, 0.1, 0.5, 0, 0, 0.0, 0.0, 0.0, 0),
        cells(2002, "D_ThrowCatch_Miss_1B", 0.9, 0.1, 0.5, 0, 0, 0.0, 0.0, 0.0, 0),
    ]
    for i, side in enumerate(("Front", "ForeHand", "BackHand", "Back"), start=101):
        rows.append(cells(i, "D_ThrowCatch_Running_" + side, 0.55, 0.05, 0.25, 1, 1, 0.0, 1.1, 0.5, 0))
    return sorted(rows, key=lambda row: int(row[0]))


def d_throw_catch_motion_condition():
    # index, result, priority (smaller wins), count, pairs; the last row takes every other catch
    rows = [
        (61, 1, ("DoublePlay2B", 1), ("OnBaseCatch", 1)),
        (31, 2, ("Base", 1), ("OnBaseCatch", 1), ("Base1Front", 1)),
        (32, 2, ("Base", 1), ("OnBaseCatch", 1), ("ForeHand", 1)),
        (33, 2, ("Base", 1), ("OnBaseCatch", 1), ("BackHand", 1)),
        (41, 3, ("TagReadyCatch", 1)), (51, 3, ("Relay", 1)), (71, 3, ("TossCatch", 1)),
        (101, 4, ("RunCatch", 1), ("Front", 1)), (102, 4, ("RunCatch", 1), ("ForeHand", 1)),
        (103, 4, ("RunCatch", 1), ("BackHand", 1)), (104, 4, ("RunCatch", 1), ("Back", 1)),
        (12, 5, ("HeightMin", 2)), (13, 5, ("HeightMax", 0)),
        (21, 6, ("ForeHand", 1)), (22, 6, ("BackHand", 1)), (11, 8, ("Front", 1)),
        (1, 100),
    ]
    return [condition_row(i, result, *pairs, extra=priority)
            for i, (result, priority, *pairs) in enumerate(rows, start=1)]


def d_tag_cast_motion_info():
    # Seconds from the catch at the base to the glove going down, then to the touch: a tag is
    # one quick sweep.
    return [cells(1, "D_Tag_Default", 0.2, 0.05), cells(101, "D_Tag_ForeHand", 0.2, 0.05),
            cells(102, "D_Tag_Front", 0.15, 0.05), cells(103, "D_Tag_BackHand", 0.25, 0.05),
            cells(111, "D_Tag_ForeHand_High", 0.25, 0.05)]


def d_tag_cast_motion_condition():
    # index, result, count, pairs; no row matches every tag: motion 1 then
    rows = [(101, ("ForeHand", 1), ("HeightMax", 1)), (111, ("ForeHand", 1), ("HeightMin", 1)),
            (102, ("Front", 1)), (103, ("BackHand", 1))]
    return [condition_row(i, result, *pairs) for i, (result, *pairs) in enumerate(rows, start=1)]


# ---------------------------------------------------------------------------------------------
# Formations and stadiums.

# (id, name, home town, short name (icon, scoreboard and clock), seats, fences L/C/R (m), length, home
# dugout (0 first-base side), initials, dome, night lens flare, lens change inning, outfield depth factor)
STADIUM_ROWS = [
    (ids.STADIUM_HARBORVIEW, "Harborview Field", "Port Lennox", "Harborview", 24500, 99.0, 122.0, 99.0,
     110.0, 0, "hv", 0, "LensFlare/Night_Light_01", 6, 1.0),
    (ids.STADIUM_CEDARHILL, "Cedar Hill Park", "Marlow", "CedarHill", 21000, 97.5, 120.0, 100.5, 108.0,
     1, "ch", 0, "-", 0, 0.98),
    (ids.STADIUM_STONEGATE, "Stonegate Dome", "Ashbury", "Stonegate", 38000, 100.0, 122.0, 100.0,
     111.0, 0, "sg", 1, "0", 0, 1.02),
]
STADIUM_TEXTS = {ids.STADIUM_HARBORVIEW: 5200011, ids.STADIUM_CEDARHILL: 5200012, ids.STADIUM_STONEGATE: 5200013}


def stadium():
    rows = []
    for (tid, name, town, short, seats, left, centre, right, length, home, initials, dome, night, change,
         _depth) in STADIUM_ROWS:
        day = "0" if dome else "LensFlare/Sun_Day_01"
        rows.append(cells(tid, name, town, STADIUM_TEXTS[tid], ids.stadium_resource(tid), "icon_stadium_" + short.lower(),
                          seats, left, centre, right, length, home, initials, 1, dome, "Effect/HR_Flash_01",
                          "Effect/HR_Fire_01", "Display_" + short, "Clock_" + short, day, night, change))
    return rows


def stadium_config():
    blends = [0.0, 0.0, 0.05, 0.1, 0.18, 0.26, 0.36, 0.46, 0.58, 0.7, 0.8, 0.88, 0.94, 0.98, 1.0, 1.0, 1.0, 1.0]
    values = [ids.STADIUM_CEDARHILL, ids.STADIUM_DEFAULT, ids.STADIUM_STONEGATE,  # Zel, Orv, Quor editions
              0.5, 9, 5] + blends
    members = enum_members("StadiumConfigTBL.h", "StadiumConfigType")
    if len(values) != members.index("total"):
        raise SystemExit("StadiumConfig: %d values for %d kinds" % (len(values), members.index("total")))
    return one_per_line(values)


# Fielder spots per formation group: pitcher, catcher, 1B, 2B, 3B, SS, LF, CF, RF as (x, z).
# The outfielders stand where real ones do on average: the corners about 91 m deep and 23 degrees
# off the centre line (shaded toward the gaps), centre field 98 m deep. Corners shaded toward the
# lines leave the gaps so wide that drives into them roll to the wall and go for triples; shaded
# toward the gaps, they leave balls down the lines for doubles.
NORMAL_SPOTS = [(0.0, MOUND_Z), (0.0, -1.0), (20.0, 25.5), (9.0, 37.0), (-20.0, 24.0), (-9.5, 37.5),
                (-35.0, 84.0), (0.0, 98.0), (35.0, 84.0)]
FORMATION_CHANGES = {
    ids.FORMATION_NORMAL: {},
    ids.FORMATION_INFIELD_IN: {2: (17.5, 21.0), 3: (7.0, 28.0), 4: (-18.0, 21.5), 5: (-7.0, 28.0)},
    ids.FORMATION_DOUBLE_PLAY: {3: (6.5, 35.0), 5: (-6.5, 35.0)},
    ids.FORMATION_NO_DOUBLES: {2: (18.8, 24.5), 4: (-18.8, 24.5), 6: (-56.0, 84.0), 7: (0.0, 102.0),
                               8: (56.0, 84.0)},
    ids.FORMATION_BUNT: {2: (15.5, 16.0), 3: (5.0, 30.0), 4: (-15.5, 16.0), 5: (-7.0, 34.0)},
    ids.FORMATION_SHIFT_LEFT_BATTER: {3: (14.0, 34.0), 4: (-12.0, 30.0), 5: (2.0, 38.5), 6: (-35.0, 80.0),
                                      7: (14.0, 92.0), 8: (56.0, 70.0)},
    ids.FORMATION_SHIFT_RIGHT_BATTER: {2: (12.0, 30.0), 3: (-2.0, 38.5), 4: (-22.0, 26.0), 5: (-14.0, 34.0),
                                       6: (-56.0, 70.0), 7: (-14.0, 92.0), 8: (35.0, 80.0)},
    # The home-run trot: the infielders step out of the runners' way.
    ids.FORMATION_HOMERUN: {1: (2.5, -3.0), 2: (24.0, 24.0), 3: (6.0, 42.0), 4: (-24.0, 24.0), 5: (-6.0, 42.0)},
}
FORMATION_ICONS = {1: "normal", 2: "infield_in", 3: "double_play", 4: "no_doubles", 5: "bunt", 6: "shift_left",
                   7: "shift_right", 9: "homerun"}


def defense_formation():
    rows = []
    for index, stadium_row in enumerate(STADIUM_ROWS, start=1):
        tid, depth = stadium_row[0], stadium_row[-1]
        for order, group in enumerate(sorted(FORMATION_CHANGES), start=1):
            spots = [FORMATION_CHANGES[group].get(k, NORMAL_SPOTS[k]) for k in range(9)]
            spots = [(x * depth, z * depth) if k >= 6 else (x, z) for k, (x, z) in enumerate(spots)]
            hold_third = 1 if group == ids.FORMATION_INFIELD_IN else 0
            flat = [c for spot in spots for c in spot]
            rows.append(cells(index * 100 + group, tid, group, 5200030 + group, "icon_formation_" + FORMATION_ICONS[group],
                              *flat, order, 1, 18.8, 20.6, hold_third, -18.8, 20.6))
    return rows


def auto_defense_formation():
    # id, group, score diff, inning, outs, strikes, balls (ranges), the eight occupancy flags
    # (empty, 1B, 2B, 3B, 1B2B, 1B3B, 2B3B, full), runner speed ranges on 1B, 2B, 3B, batter hand
    # (0 any, 1 left, 2 right), batter speed and power ranges, auto icon
    speeds = [0, 150] * 3

    def rule(tid, group, score, inning, outs, flags, hand=0, hitter_speed=(0, 150), power=(0, 150)):
        return cells(tid, group, *score, *inning, *outs, 0, 2, 0, 3, *flags, *speeds, hand, *hitter_speed, *power, 1)

    return [
        rule(10, ids.FORMATION_INFIELD_IN, (-1, 1), (7, 12), (0, 1), (0, 0, 0, 1, 0, 1, 1, 1)),
        rule(20, ids.FORMATION_DOUBLE_PLAY, (-99, 99), (1, 12), (0, 1), (0, 1, 0, 0, 1, 1, 0, 1), hitter_speed=(0, 120)),
        rule(30, ids.FORMATION_NO_DOUBLES, (1, 3), (8, 12), (0, 2), (1, 1, 0, 0, 0, 0, 0, 0)),
        rule(40, ids.FORMATION_BUNT, (-2, 2), (6, 12), (0, 0), (0, 1, 1, 0, 1, 0, 0, 0), power=(0, 60)),
        rule(50, ids.FORMATION_SHIFT_LEFT_BATTER, (-99, 99), (1, 12), (0, 2), (1, 0, 0, 0, 0, 0, 0, 0), hand=1,
             power=(90, 150)),
        rule(51, ids.FORMATION_SHIFT_RIGHT_BATTER, (-99, 99), (1, 12), (0, 2), (1, 0, 0, 0, 0, 0, 0, 0), hand=2,
             power=(95, 150)),
    ]


# ---------------------------------------------------------------------------------------------
# Shaders (current layout: 8 texture, 8 colour, 18 value slots).

TEXTURE_SLOTS = ["_MainTex", "_NMGTex", "_SubTex1", "_SubTex2", "_VarTex1", "_VarTex2", "_VarTex3", "_VarTex4"]
COLOR_SLOTS = ["_MainCol", "_SubCol1", "_SubCol2", "_SubCol3", "_VarCol1", "_VarCol2", "_VarCol3", "_VarCol4"]
VALUE_SLOTS = (["_Cutoff", "_Emission"] + ["_SubCont%d" % i for i in range(1, 9)] +
               ["_VarCont%d" % i for i in range(1, 9)])

# name: (texture slots set, colour slots set, value slots set)
SHADERS = {
    "Skin": ([0, 1], [0, 1], [2, 3, 4]),
    "Uniform": ([0, 1, 2, 3, 4, 5], [0, 1, 2, 4, 5, 6], [2, 3, 10, 11, 12]),
    "Hair": ([0, 1], [0], [0, 2, 3]),
    "Eye": ([0], [0, 1], [1]),
    "Equip": ([0, 1, 2], [0, 1, 2, 3], [2, 3, 4, 5]),
    "Bat": ([0, 1, 4], [0, 4], [2, 3]),
    "Glove": ([0, 1, 2], [0, 1, 2], [2, 3, 4]),
}


def shader_property():
    rows = [["Ver.1"]]
    for name, (textures, colors, values) in SHADERS.items():
        flags = ([1 if i in textures else 0 for i in range(8)] + [1 if i in colors else 0 for i in range(8)] +
                 [1 if i in values else 0 for i in range(18)])
        rows.append([name] + [str(f) for f in flags])
    return rows


def shader_tbl():
    rows = []
    for name, (textures, colors, values) in SHADERS.items():
        texture_names = [TEXTURE_SLOTS[i] for i in textures[:4]] + ["-"] * (4 - min(4, len(textures)))
        value_names = [VALUE_SLOTS[i] for i in values[:3]] + ["-"] * (3 - min(3, len(values)))
        rows.append(cells(name, len(textures), COLOR_SLOTS[colors[0]], *texture_names, len(values), *value_names,
                          1 if name in ("Uniform", "Equip") else 0))
    return rows


def shader_code_property():
    return [cells(kind, len(names), *names) for kind, names in enumerate((TEXTURE_SLOTS, COLOR_SLOTS, VALUE_SLOTS))]


# ---------------------------------------------------------------------------------------------
FILES = [
    ("TBL/GlobalConst", global_const),
    ("TBL/GameConfig", game_config),
    ("TBL/GameCommonTBL", game_common_tbl),
    ("TBL/IngameCommon", ingame_common),
    ("TBL/GameSpeed", game_speed),
    ("TBL/PlaySettingDefine", play_setting_define),
    ("TBL/PlaySettingType", play_setting_type),
    ("TBL/PlayTypeSetting", play_type_setting),
    ("TBL/TimeSetting", time_setting),
    ("TBL/WeatherSetting", weather_setting),
    ("TBL/AIBatterChangeConst", ai_batter_change_const),
    ("TBL/AIDefenseChangeConst", ai_defense_change_const),
    ("TBL/AIRunnerChangeConst", ai_runner_change_const),
    ("TBL/AIPlayerChangeConst", ai_player_change_const),
    ("TBL/AIPlayerChangeInduce", ai_player_change_induce),
    ("TBL/AIRunnerCondition", ai_runner_condition),
    ("TBL/AISituation", ai_situation),
    ("TBL/AIDefenseConst", ai_defense_const),
    ("TBL/AutoPlayManager", auto_play_manager),
    ("TBL/BallData", ball_data),
    ("TBL/BallData_zero", ball_data_zero),
    ("TBL/BallPhysicsConstants", ball_physics_constants),
    ("TBL/SliceBattedBall", slice_batted_ball),
    ("TBL/PatternHit", pattern_hit),
    ("TBL/CameraData", camera_data),
    ("TBL/CameraData_DOF", camera_data_dof),
    ("TBL/HitCameraMovement", hit_camera_movement),
    ("TBL/IngameDirectionCondition", ingame_direction_condition),
    ("TBL/IngameDirectionInfo", ingame_direction_info),
    ("TBL/IngameDirectionConst", ingame_direction_const),
    ("TBL/RunPathTBL", run_path_tbl),
    ("TBL/RunnerMotionConstTBL", runner_motion_const),
    ("TBL/DefaultRunner", default_runner),
    ("TBL/AddRunner", add_runner),
    ("TBL/DHitCatchMotionInfo", d_hit_catch_motion_info),
]
FILES += [("TBL/DHitCatchMotion_" + situation, hit_catch_condition(situation)) for situation in HIT_CATCH_CONDITIONS]
FILES += [
    ("TBL/DThrowMotionInfo", d_throw_motion_info),
    ("TBL/DThrowMotionCondition", d_throw_motion_condition),
    ("TBL/DThrowCatchMotionInfo", d_throw_catch_motion_info),
    ("TBL/DThrowCatchMotionCondition", d_throw_catch_motion_condition),
    ("TBL/DTagCastMotionInfo", d_tag_cast_motion_info),
    ("TBL/DTagCastMotionCondition", d_tag_cast_motion_condition),
    ("TBL/DefenseFormation", defense_formation),
    ("TBL/AutoDefenseFormation", auto_defense_formation),
    ("TBL/Stadium", stadium),
    ("TBL/StadiumConfig", stadium_config),
    ("TBL/ShaderProperty", shader_property),
    ("TBL/ShaderTBL", shader_tbl),
    ("TBL/ShaderCodeProperty", shader_code_property),
]

# The texts the rows above name, for the interface string table: (id, KOR, ENG, SPA, JPN, CHI).
UI_STRINGS = [(tid,) + texts for tid, texts in sorted(ids.MATCH_TEXTS.items())]
