#!/usr/bin/env python3
"""Writes the authored match assets under resources/: the figures' animator controllers, the
figure, umpire, shadow, effect and part-model templates (object-tree JSON), their materials,
the ball template with its clip, the template list the game registers at start-up
(resources/ObjectData/Templates.json), and tools/field_assets_listing.txt.

Controllers follow the controller format of the engine's animator; object trees the object-data
format. Clip lengths and root-motion speeds are those of real players. The fielding motions, the
direction motions, the special motions and the part models follow the shipped TBL/ files, which
this script reads.

Every controller and template is checked before anything is written (transitions, parameters,
clips, defaults, behaviour placement; bones, meshes, materials, controllers): a broken reference
stops the generator. The names the game code relies on (named(), with the folder of the code
that looks each up) are found in the data and listed; a missing one is marked MISSING in the
listing and fails the run.
Clips may carry "marks": seconds into the clip of a moment of the motion (a throw's arm start and
release, bat-ball contact, the ball in the glove, a tag, a base step); playback ignores them. The
pitchers' deliveries carry curves that move the throwing hand's ball point to the release.
Deterministic; standard library only. Run from anywhere: python3 tools/gen_field_assets.py
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
LISTING = os.path.join(ROOT, "tools", "field_assets_listing.txt")

# Resource paths (without extension) the game loads from.
OFFENSE = "Player/Animator/PlayerCommon/Offense/Animator_OFF"
DEFENSE = "Player/Animator/PlayerCommon/Defence/Animator_DEF"
JUDGE = "Player/Animator/PlayerCommon/Judge/Animator_Judge"
JUDGE_CH = "Player/Animator/PlayerCommon/Judge/Animator_Judge_CH"
DIRECTING = "Player/Animator/Directing/Animator_DIRECTING"
SPECIAL_FOLDER = "Player/Animator/PlayerSpecial"
PITCHER_MOTIONS = ["P_R", "P_L", "P11000001", "P11000004", "P11000002", "P11000005", "P11000006", "P11000007"]
MODEL_FOLDER = "Player/Model"
MATERIAL_FOLDER = "Player/Material"
OBJECT_DATA = "ObjectData"
TEMPLATE_LIST = "ObjectData/Templates"
BALL_TEMPLATE = "Ball/BaseBall"


def fail(text):
    raise SystemExit("gen_field_assets: " + text)


def num(x):
    """Floats rounded for stable output; integral values stay floats."""
    return round(float(x), 5)


def vec(v):
    return [num(c) for c in v]


# ---------------------------------------------------------------------------------------------
# Static tables read as input.

def read_table(name):
    path = os.path.join(ROOT, "TBL", name)
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if not line:
                break
            if line.startswith("Ver."):
                continue
            rows.append(line.split(","))
    return rows


PARTS_TYPE = {
    0: "face", 1: "hair", 2: "beard", 3: "goggle", 4: "neck", 5: "neckless", 6: "jersey", 7: "pants",
    8: "sleeve_L", 9: "sleeve_R", 10: "sleeve_short_L", 11: "sleeve_short_R", 12: "hand_L", 13: "hand_R",
    14: "spike", 15: "socks", 100: "helmet", 101: "bat_L", 102: "bat_R", 103: "arm_band_L", 104: "arm_band_R",
    105: "elbow_guard_L", 106: "elbow_guard_R", 107: "foot_guard_L", 108: "foot_guard_R", 109: "glove_batter_L",
    110: "glove_batter_R", 200: "glove_runner_L", 201: "glove_runner_R", 300: "cap", 301: "glove_pitcher_L",
    302: "glove_pitcher_R", 303: "glove_1stbase_L", 304: "glove_1stbase_R", 305: "glove_infield_L",
    306: "glove_infield_R", 307: "glove_outfield_L", 308: "glove_outfield_R", 400: "catcher_helmet",
    401: "catcher_chest_guard", 402: "catcher_foot_guard", 403: "catcher_glove_L", 404: "catcher_glove_R",
}


def motion_rows(table):
    """(ParameterValue, MotionName, MotionTime, DelayTime, rest...) of a fielding motion table."""
    return [(int(r[0]), r[1], float(r[2]), float(r[3]), r) for r in read_table(table)]


HIT_CATCH = motion_rows("DHitCatchMotionInfo")
THROW = motion_rows("DThrowMotionInfo")
THROW_CATCH = motion_rows("DThrowCatchMotionInfo")
TAG_CAST = motion_rows("DTagCastMotionInfo")


def direction_motions():
    """Directing clips by name with their longest play time (IngameDirectionCondition)."""
    motions = {}
    for row in read_table("IngameDirectionCondition"):
        name, seconds = row[9], float(row[5])
        if name != "-":
            motions[name] = max(seconds, motions.get(name, 0.0))
    return sorted(motions.items())


def special_motions():
    """(folder, controller name) of every special motion the cards name (PlayerParts)."""
    found = set()
    for row in read_table("PlayerParts"):
        if row[3]:
            found.add((row[2], row[3]))
    return sorted(found)


def runner_constants():
    """The runner-motion constants by name (RunnerMotionConstTBL, members of its enum)."""
    with open(os.path.join(ROOT, "tables", "RunnerMotionConstTBL.h"), encoding="utf-8") as header:
        text = header.read()
    names = dict((int(v), k) for k, v in re.findall(r"\((\w+), (\d+)\)", text))
    row = read_table("RunnerMotionConstTBL")[0]
    return dict((names[i], float(v)) for i, v in enumerate(row) if i in names)


RUNNER = runner_constants()


# ---------------------------------------------------------------------------------------------
# Controller builders: clips, states, machines, transitions in the controller format.

TRIGGER, BOOL, INT, FLOAT = "Trigger", "Bool", "Int", "Float"


def If(p):
    return {"parameter": p, "mode": "If", "threshold": 0}


def IfNot(p):
    return {"parameter": p, "mode": "IfNot", "threshold": 0}


def Eq(p, v):
    return {"parameter": p, "mode": "Equals", "threshold": v}


def Gt(p, v):
    return {"parameter": p, "mode": "Greater", "threshold": v}


def Lt(p, v):
    return {"parameter": p, "mode": "Less", "threshold": v}


def T(to, conditions=(), exit=None, duration=0.1, restart=False):
    t = {"to": to}
    if conditions:
        t["conditions"] = list(conditions)
    if exit is not None:
        t["exitTime"] = num(exit)
    t["duration"] = num(duration)
    t["fixedDuration"] = True
    if restart:
        t["canTransitionToSelf"] = True
    return t


def B(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


class State:
    def __init__(self, name, clip, speed=1.0, speed_parameter="", behaviours=()):
        self.name, self.clip, self.speed, self.speed_parameter = name, clip, speed, speed_parameter
        self.behaviours = list(behaviours)
        self.transitions = []

    def to(self, target, conditions=(), exit=None, duration=0.1):
        self.transitions.append(T(target, conditions, exit, duration))
        return self

    def data(self):
        d = {"name": self.name, "clip": self.clip}
        if self.speed != 1.0:
            d["speed"] = num(self.speed)
        if self.speed_parameter:
            d["speedParameter"] = self.speed_parameter
        if self.behaviours:
            d["behaviours"] = self.behaviours
        if self.transitions:
            d["transitions"] = self.transitions
        return d


class Machine:
    def __init__(self, name):
        self.name = name
        self.default = None
        self.states = []
        self.machines = []
        self.any_state = []
        self.behaviours = []

    def child(self, name):
        for m in self.machines:
            if m.name == name:
                return m
        for s in self.states:
            if s.name == name:
                fail("'%s' is a state, not a machine" % name)
        m = Machine(name)
        self.machines.append(m)
        if self.default is None:
            self.default = name
        return m

    def find(self, path):
        m = self
        for part in path.split(".") if path else []:
            m = m.child(part)
        return m

    def data(self, root=False):
        d = {} if root else {"name": self.name}
        d["default"] = self.default
        d["states"] = [s.data() for s in self.states]
        d["machines"] = [m.data() for m in self.machines]
        if self.any_state:
            d["anyState"] = self.any_state
        if self.behaviours:
            d["behaviours"] = self.behaviours
        return d


class Controller:
    def __init__(self, name, layer, ik=False):
        self.name = name
        self.parameters = []
        self.clips = {}
        self.layer = layer
        self.ik = ik
        self.root = Machine(layer)

    def param(self, name, kind, default=0):
        if any(p["name"] == name for p in self.parameters):
            fail("%s: parameter %s twice" % (self.name, name))
        self.parameters.append({"name": name, "type": kind, "default": default})

    def clip(self, name, length, loop=False, velocity=(0, 0, 0), yaw=0.0, marks=None, curves=None):
        if name in self.clips:
            old = self.clips[name]
            if old["length"] != num(length) or old["loop"] != loop:
                fail("%s: clip %s defined twice differently" % (self.name, name))
            return name
        c = {"name": name, "length": num(length), "loop": loop}
        if any(velocity):
            c["velocity"] = vec(velocity)
        if yaw:
            c["yawRate"] = num(yaw)
        if marks:
            c["marks"] = dict((k, num(v)) for k, v in marks.items())
        if curves:
            c["curves"] = curves
        self.clips[name] = c
        return name

    def state(self, path, clip, **kw):
        """Adds the state at path (machines below the layer, then the state's name)."""
        machine_path, _, name = path.rpartition(".")
        m = self.root.find(machine_path)
        if any(s.name == name for s in m.states) or any(x.name == name for x in m.machines):
            fail("%s: %s twice" % (self.name, path))
        if clip not in self.clips:
            fail("%s: state %s names unknown clip %s" % (self.name, path, clip))
        s = State(name, clip, **kw)
        m.states.append(s)
        if m.default is None:
            m.default = name
        return s

    def machine(self, path):
        return self.root.find(path)

    def any(self, target, conditions, duration=0.1, restart=False):
        """An any-state transition; with restart it also starts the target again while it plays."""
        self.root.any_state.append(T(target, conditions, None, duration, restart))

    def data(self):
        return {"name": self.name, "parameters": self.parameters, "clips": list(self.clips.values()),
                "layers": [{"name": self.layer, "weight": 1, "ikPass": self.ik, "machine": self.root.data(True)}]}


# ---------------------------------------------------------------------------------------------
# Structure check of a controller file (the same rules as the game's asset tests).

MODES = {TRIGGER: {"If"}, BOOL: {"If", "IfNot"}, INT: {"Equals", "NotEqual", "Greater", "Less"},
         FLOAT: {"Greater", "Less"}}


def walk_machine(machine, path, visit):
    visit("machine", path, machine)
    for s in machine.get("states", []):
        visit("state", path + "." + s["name"], s)
    for m in machine.get("machines", []):
        walk_machine(m, path + "." + m["name"], visit)


def controller_paths(data):
    """Full paths of every state and machine: {path: ("state"|"machine", object)}."""
    found = {}
    for layer in data["layers"]:
        def visit(kind, path, obj):
            if path in found:
                fail("%s: %s twice" % (data["name"], path))
            found[path] = (kind, obj)
        walk_machine(layer["machine"], layer["name"], visit)
    return found


def check_controller(data, known_behaviours):
    name = data["name"]
    params = {}
    for p in data["parameters"]:
        if p["type"] not in MODES or p["name"] in params:
            fail("%s: bad parameter %r" % (name, p))
        params[p["name"]] = p["type"]
    clips = {}
    for c in data["clips"]:
        if c["name"] in clips or not c["length"] > 0:
            fail("%s: bad clip %r" % (name, c))
        for mark, t in c.get("marks", {}).items():
            if not 0 <= t <= c["length"] + 1e-6:
                fail("%s: clip %s mark %s outside the clip" % (name, c["name"], mark))
        clips[c["name"]] = c
    paths = controller_paths(data)
    for layer in data["layers"]:
        prefix = layer["name"] + "."

        def check_transition(where, t):
            target = prefix + t["to"]
            if target not in paths:
                fail("%s: transition of %s to unknown %s" % (name, where, t["to"]))
            for c in t.get("conditions", []):
                kind = params.get(c["parameter"])
                if kind is None or c["mode"] not in MODES[kind]:
                    fail("%s: condition %r of %s" % (name, c, where))
            if "exitTime" not in t and not t.get("conditions"):
                fail("%s: transition of %s to %s has neither conditions nor an exit time" % (name, where, t["to"]))
            if t.get("exitTime", 0) < 0 or t["duration"] < 0:
                fail("%s: negative time in a transition of %s" % (name, where))

        for path, (kind, obj) in paths.items():
            if not path.startswith(prefix) and path != layer["name"]:
                continue
            for b in obj.get("behaviours", []):
                if b["type"] not in known_behaviours:
                    fail("%s: unknown behaviour %s on %s" % (name, b["type"], path))
            if kind == "machine":
                children = [s["name"] for s in obj["states"]] + [m["name"] for m in obj["machines"]]
                if obj.get("default") not in children:
                    fail("%s: default of %s is not one of its states or machines" % (name, path))
                if "anyState" in obj and path != layer["name"]:
                    fail("%s: any-state transitions on %s, not on the layer's root" % (name, path))
                for t in obj.get("anyState", []):
                    if not any(params.get(c["parameter"]) == TRIGGER for c in t.get("conditions", [])):
                        fail("%s: any-state transition to %s without a trigger would fire again and again"
                             % (name, t["to"]))
                    check_transition("any state", t)
            else:
                if obj["clip"] not in clips:
                    fail("%s: state %s plays unknown clip %s" % (name, path, obj["clip"]))
                sp = obj.get("speedParameter", "")
                if sp and params.get(sp) != FLOAT:
                    fail("%s: speed parameter %s of %s is not a float" % (name, sp, path))
                for t in obj.get("transitions", []):
                    check_transition(path, t)
    return paths


# ---------------------------------------------------------------------------------------------
# Behaviour classes the game registers, with the tuning fields each may carry.

BEHAVIOURS = [
    # batter
    "AnimatorBatter", "PlayerBatterStateAdmission", "PlayerBatterStateBB", "PlayerBatterStateHBP",
    "PlayerBatterStateSO", "PlayerBatterStateHR", "PlayerBatterStateHR1B", "PlayerBatterStateHR2B",
    "PlayerBatterStateHR3B", "PlayerBatterStateHRHB", "PlayerBatterState_BatOtherHand",
    # runners
    "AnimatorRunner_EventAction", "AnimatorRunner_RunEnd", "PlayerRunnerStateHR", "PlayerRunnerStateSteal",
    "PlayerRunnerCastSetup", "PlayerRunnerRunEnd", "PlayerRunnerStateLeadMove", "PlayerRunnerStateLeadReturn",
    "PlayerRunnerStateLeadWait", "PlayerObjectSetBodyTransform",
    # fielders
    "PlayerDefenderFeetCalibrate", "PlayerDefenderBodyCalibrate", "PlayerDefenderRoundingStartTime",
    "PlayerDefenderSetGoDugOutType", "PlayerDefenderSetIdle", "PlayerDefenderStateAttachBall2Hand",
    "PlayerDefenderStateRotate", "PlayerDefenderStateRotateOnExit", "PlayerDefenderStateLockMove_Rotation",
    "PlayerDefenderStateLockRotation", "PlayerDefenderStateLockRotation_Move", "PlayerDefenderStateRotationAndMove",
    "PlayerDefenderStateRunWatchBack", "PlayerDefenderStateCreate", "PlayerDefenderStateSituation",
    "PlayerDefenderStateChangeInning", "RepositionFootStepStateMachine",
    # pitcher and catcher
    "PlayerPitcherStateWait", "PlayerPitcherStateThrow", "PlayerPitcherStateHold", "PlayerPitcherStateReturn",
    "PlayerPitcherStateDefense", "PlayerPitcherStateSituation", "PlayerCatcherStateWait", "PlayerCatcherStateCatch",
    "PlayerCatcherStateReturn", "PlayerCatcherDefense", "PlayerCatcherSituationSO",
]

# Enumeration values written into behaviour fields.
RUN_CAST = {"none": 0, "Lead": 1, "HalfWay": 2, "HeadFirst": 3, "LegFirst": 4}
RUNNER_STATE = {"wait": 1, "lead": 2, "run": 7, "reach": 10, "turn": 11}
ROUNDING = {"Normal": 1, "Base1_Leg_hard": 2, "Base1_Leg_easy": 3, "After_Fly_Catch": 4, "Outfielder_Running": 5}


def offense_parameters(c):
    # atk_common, atk_batter, atk_runner (their member names), the blend of runner_blend, and the
    # literal names of the runner, batter and direction code.
    for name, kind, default in [
            ("tCurrBatter", TRIGGER, 0), ("tRun", TRIGGER, 0), ("tEvent", TRIGGER, 0), ("bLeft", BOOL, False),
            ("bOut", BOOL, False), ("nEventType", INT, 0), ("nEventDetailType", INT, 0),
            ("tRunnerArrive", TRIGGER, 0), ("Advance", BOOL, False), ("bMirror", BOOL, False),
            ("bBunt", BOOL, False), ("bReady", BOOL, False), ("bHit", BOOL, False), ("nHitStep", INT, 0),
            ("nStrikeZone", INT, 5), ("nSwing", INT, 0), ("nBatterValue", INT, 0), ("fHitBlendX", FLOAT, 0.0),
            ("fHitBlendY", FLOAT, 0.0),
            ("tRunnerEvent", TRIGGER, 0), ("bLead", BOOL, False), ("fAccelBlend", FLOAT, 0.0),
            ("fDirectionBlend", FLOAT, 0.0), ("nRunStep", INT, 0), ("nCastType", INT, 0), ("nRunnerValue", INT, 0),
            ("nRunnerEventValue", INT, 0), ("nEndType", INT, 0), ("RunEndDetail", INT, 0),
            ("LookDirBlend", FLOAT, 0.0), ("LeadType", INT, 0), ("tLead", TRIGGER, 0),
            ("ClearBatterBoxSafe", BOOL, False), ("ClearBatterBoxWait", BOOL, False), ("Directing", TRIGGER, 0)]:
        c.param(name, kind, default)


# The strike-zone cells of the batter's swing states, by strikezoneArea 1..9.
ZONE_CELLS = ["Top_Left", "Top_Center", "Top_Right", "Center_Left", "Center", "Center_Right", "Bottom_Left",
              "Bottom_Center", "Bottom_Right"]
SWING_KINDS = ["hit_normal_swing", "hit_power_swing", "miss_swing", "miss_swing_out"]
# batter_swing values played by each swing kind (the home-run swings play the centre power swing, a foul
# the normal one).
SWING_VALUES = {"hit_normal_swing": [0, 6], "hit_power_swing": [1], "miss_swing": [4], "miss_swing_out": [5]}
# Swing clips: length, time from the start to bat-ball contact, forward root motion (m/s).
SWING_CLIPS = {"hit_normal_swing": ("Hit", 0.9, 0.17, 0.15), "hit_power_swing": ("PowerHit", 1.0, 0.19, 0.2),
               "miss_swing": ("Miss", 0.85, 0.17, 0.1), "miss_swing_out": ("MissOut", 1.1, 0.18, 0.1)}

SIDES = [("RIGHT", "Right", False), ("LEFT", "Left", True)]

# Arrival motions (runner_reach): nEndType value -> first state of the motion under RUN_END.
RUN_END = "RUNNER.RUN_ACTION.RUN_END."
REACH_STATES = [
    (1, "BASE_1.NORMAL.normal_1b_end"), (2, "BASE_1.COMPETE_1.compete1_1b_return_end"),
    (3, "BASE_1.COMPETE_2.compete2_1b_return_end"), (4, "BASE_1.OUT.out_1b"),
    (5, "BASE_1.OVER_RETURN_1.over_return1_1b"), (6, "BASE_1.OVER_RETURN_2.over_return2_1b_end"),
    (7, "BASE_1.BREAK.normal_2b3b_end"), (100, "BASE_2_3.NORMAL.normal_2b3b_end"),
    (101, "BASE_2_3.BREAK.normal_2b3b_end"), (102, "BASE_2_3.HEAD_FIRST.sliding"), (103, "BASE_2_3.LEG.sliding"),
    (104, "BASE_2_3.OVER_RETURN.over_return_3b"), (200, "BASE_4.TOUCH.sliding"), (201, "BASE_4.LEG.sliding"),
    (202, "BASE_4.HEAD_FIRST.sliding"), (203, "BASE_4.NORMAL.normal"),
]
# Every run-end state: (path below RUN_END, length s, speed m/s, next state below RUN_END when bOut
# is set, next state otherwise).
RUN_END_STATES = [
    ("BASE_1.NORMAL.normal_1b_end", 1.4, 4.0, None, None),
    ("BASE_1.COMPETE_1.compete1_1b_return_end", 1.6, 2.2, None, None),
    ("BASE_1.COMPETE_2.compete2_1b_return_end", 1.8, 2.0, None, None),
    ("BASE_1.OUT.out_1b", 1.6, 3.0, None, None),
    ("BASE_1.OVER_RETURN_1.over_return1_1b", 2.2, 1.6, None, None),
    ("BASE_1.OVER_RETURN_2.over_return2_1b_end", 2.6, 1.5, None, None),
    ("BASE_1.BREAK.normal_2b3b_end", 1.2, 4.0, None, None),
    ("BASE_2_3.NORMAL.normal_2b3b_end", 1.2, 3.5, None, None),
    ("BASE_2_3.BREAK.normal_2b3b_end", 1.3, 4.0, None, None),
    ("BASE_2_3.HEAD_FIRST.sliding", RUNNER["headfirstTime"], 6.0, "BASE_2_3.HEAD_FIRST.out_move",
     "BASE_2_3.HEAD_FIRST.safe"),
    ("BASE_2_3.HEAD_FIRST.safe", 1.4, 0.0, None, None),
    ("BASE_2_3.HEAD_FIRST.out_move", 2.0, 0.8, None, None),
    ("BASE_2_3.LEG.sliding", RUNNER["bentLegTime"], 5.5, "BASE_2_3.LEG.out_move", "BASE_2_3.LEG.safe"),
    ("BASE_2_3.LEG.safe", 1.3, 0.0, None, None),
    ("BASE_2_3.LEG.out_move", 2.0, 0.8, None, None),
    ("BASE_2_3.OVER_RETURN.over_return_3b", 2.2, 1.5, None, None),
    ("BASE_4.TOUCH.sliding", 0.75, 5.5, "BASE_4.TOUCH.out_move", "BASE_4.TOUCH.safe_move"),
    ("BASE_4.TOUCH.safe_move", 1.6, 1.0, None, None),
    ("BASE_4.TOUCH.out_move", 2.0, 0.8, None, None),
    ("BASE_4.LEG.sliding", RUNNER["bentLegTime"], 5.5, "BASE_4.LEG.out_move", "BASE_4.LEG.safe"),
    ("BASE_4.LEG.safe", 1.4, 0.0, None, None),
    ("BASE_4.LEG.out_move", 2.0, 0.8, None, None),
    ("BASE_4.HEAD_FIRST.sliding", RUNNER["headfirstTime"], 6.0, "BASE_4.HEAD_FIRST.out_move",
     "BASE_4.HEAD_FIRST.safe_move"),
    ("BASE_4.HEAD_FIRST.safe_move", 1.6, 1.0, None, None),
    ("BASE_4.HEAD_FIRST.out_move", 2.0, 0.8, None, None),
    ("BASE_4.NORMAL.normal", 1.2, 3.0, None, None),
]
# Home-in celebrations (HomeIn_Ceremony, set in RunEndDetail) played on the way to the plate.
CEREMONIES = [(1, "Hammering"), (2, "Clap"), (3, "Pointing"), (4, "Uppercut")]

RUN_SPEED = 8.3          # a runner's sprint, m/s
BATTER_CAST = (1.6, 4.4)  # the batter-runner's first steps out of the box: seconds, mean m/s
TROT_SPEED = 5.5         # home-run trot


def clip_name(prefix, path):
    return prefix + "_" + path.replace(".", "_").replace(" ", "_")


def build_offense():
    c = Controller("Animator_OFF", "ATTACKER")
    offense_parameters(c)

    # Batter: stance, ready, swings, check swings, bunts.
    bat = c.machine("BATTER")
    bat.behaviours.append(B("AnimatorBatter"))
    c.machine("BATTER.NORMAL")
    for side, word, left in SIDES:
        wait = c.clip("Batter_%s_Batting_Wait" % word, 2.4, loop=True)
        ready = c.clip("Batter_%s_Batting_Ready" % word, 0.6)
        c.state("BATTER.NORMAL.STANCE.%s.Batting_Wait" % side, wait)
        c.state("BATTER.NORMAL.STANCE.%s.Batting_Ready" % side, ready)
    hand = lambda left: If("bLeft") if left else IfNot("bLeft")  # noqa: E731
    stance = lambda left: "BATTER.NORMAL.STANCE.%s.Batting_Wait" % ("LEFT" if left else "RIGHT")  # noqa: E731
    for side, word, left in SIDES:
        c.any(stance(left), [If("tCurrBatter"), Eq("nHitStep", 0), hand(left)])
        c.any("BATTER.NORMAL.STANCE.%s.Batting_Ready" % side,
              [If("tCurrBatter"), Eq("nHitStep", 1), IfNot("bBunt"), hand(left)])
    for side, word, left in SIDES:
        for cell_index, cell in enumerate(ZONE_CELLS):
            area = cell_index + 1
            for kind in SWING_KINDS:
                suffix, length, contact, speed = SWING_CLIPS[kind]
                name = c.clip("Batter_%s_BattingZone%d_%s" % (word, area, suffix), length,
                              velocity=(0, 0, speed), marks={"contact": contact})
                path = "BATTER.NORMAL.SWING.%s.StrikeZone_%s.%s" % (side, cell, kind)
                c.state(path, name).to(stance(left), exit=1.0, duration=0.2)
    # Swing entries: the hit and swing steps (nHitStep 2 and 3) pick the swing by side, area and kind.
    for side, word, left in SIDES:
        for value in (2, 3):
            swing_path = "BATTER.NORMAL.SWING.%s.StrikeZone_Center.hit_power_swing" % side
            for homerun in (2, 3):
                c.any(swing_path, [If("tCurrBatter"), Eq("nHitStep", value), Eq("nSwing", homerun), hand(left)],
                      duration=0.05)
            for cell_index, cell in enumerate(ZONE_CELLS):
                for kind in SWING_KINDS:
                    for swing in SWING_VALUES[kind]:
                        c.any("BATTER.NORMAL.SWING.%s.StrikeZone_%s.%s" % (side, cell, kind),
                              [If("tCurrBatter"), Eq("nHitStep", value), Eq("nStrikeZone", cell_index + 1),
                               Eq("nSwing", swing), IfNot("bBunt"), hand(left)], duration=0.05)
    # Check swings: cancel_in when the pitch came inside (nBatterValue 1).
    for suffix, left in (("", False), ("_L", True)):
        word = "Left" if left else "Right"
        for cancel, value in (("cancel_normal", 0), ("cancel_in", 1)):
            name = c.clip("Batter_%s_Cancel_%s" % (word, "In" if value else "Normal"), 0.8, velocity=(0, 0, 0.05))
            c.state("BATTER.NORMAL.CANCEL.%s%s" % (cancel, suffix), name).to(stance(left), exit=1.0, duration=0.2)
            c.any("BATTER.NORMAL.CANCEL.%s%s" % (cancel, suffix),
                  [If("tCurrBatter"), Eq("nHitStep", 4), Eq("nBatterValue", value), hand(left)])
    # Bunts: ready, then the bunt swing (100), foul (101), miss or out (102, 103).
    for suffix, left in (("", False), ("_L", True)):
        word = "Left" if left else "Right"
        ready = c.clip("Batter_%s_Bunt_Ready" % word, 0.6)
        c.state("BATTER.BUNT.BUNT_READY.ready%s" % suffix, ready)
        c.any("BATTER.BUNT.BUNT_READY.ready%s" % suffix, [If("tCurrBatter"), Eq("nHitStep", 1), If("bBunt"),
                                                         hand(left)])
        for state, clip_word, values in (("HIT_SWING.swing", "Swing", [100]), ("HIT_SWING.foul", "Foul", [101]),
                                         ("MISS_SWING.miss", "Miss", [102, 103])):
            name = c.clip("Batter_%s_Bunt_%s" % (word, clip_word), 0.7, velocity=(0, 0, 0.1), marks={"contact": 0.15})
            path = "BATTER.BUNT.BUNT_SWING.%s%s" % (state, suffix)
            c.state(path, name).to(stance(left), exit=1.0, duration=0.2)
            for value in (2, 3):
                for swing in values:
                    c.any(path, [If("tCurrBatter"), Eq("nHitStep", value), Eq("nSwing", swing), hand(left)],
                          duration=0.05)
    # Clearing the box (nEventType 9, nEventDetailType Batter_ClearBox 1..3) and the safe sign for a
    # runner scoring behind him (tRunnerArrive); the bat changes hands meanwhile.
    box = "BATTER.BATTER_EVENT.CLAER_BATTERBOX.%s.%s"
    for side, word, left in SIDES:
        for state, length, speed, safe, wait in (("BatterBox_Normal", 1.6, -0.6, False, False),
                                                 ("BatterBox_Stop", 1.8, 0.0, False, True),
                                                 ("BatterBox_Run_Action", 1.2, -0.4, False, False),
                                                 ("BatterBox_Run_End", 0.8, 0.0, False, False),
                                                 ("BatterBox_SafeSign", 1.5, 0.0, True, False)):
            name = c.clip("Batter_%s_%s" % (word, state), length, velocity=(0, 0, speed))
            s = c.state(box % (side, state), name,
                        behaviours=[B("PlayerBatterState_BatOtherHand", bSafeMotion=safe, bWaitMotion=wait)])
            if state == "BatterBox_Run_Action":
                s.to(box % (side, "BatterBox_Run_End"), exit=1.0)
            else:
                s.to(stance(left), exit=1.0, duration=0.25)
        for detail, state in ((1, "BatterBox_Normal"), (2, "BatterBox_Stop"), (3, "BatterBox_Run_Action")):
            c.any(box % (side, state), [If("tEvent"), Eq("nEventType", 9), Eq("nEventDetailType", detail),
                                        hand(left)])
        c.any(box % (side, "BatterBox_SafeSign"), [If("tRunnerArrive"), hand(left)])

    build_offense_events(c, hand)
    build_runner(c, hand)

    # Directions: the clip of the slot "Directing_Motion" is replaced by the direction's motion.
    c.state("DIRECTING", c.clip("Directing_Motion", 3.0))
    # Each motion of a direction starts the slot again, also right after the one before.
    c.any("DIRECTING", [If("Directing")], duration=0.0, restart=True)
    c.root.default = "BATTER"
    return c


def build_offense_events(c, hand):
    """The batter's and runners' event machines under EVENT, entered by tEvent and nEventType."""
    ev = "EVENT."
    # Admission: warm-up stretches on the way to the box (nEventType 1, detail 1..15).
    c.machine("EVENT.ADMISSION").behaviours.append(B("PlayerBatterStateAdmission"))
    for side, word, left in SIDES:
        for k in range(1, 16):
            name = c.clip("Batter_%s_Stretch_%d" % (word, k), 2.0 + 0.1 * (k % 5), velocity=(0, 0, 0.3))
            path = ev + "ADMISSION.%s.STRETCH_%d" % (side, k)
            c.state(path, name)
            c.any(path, [If("tEvent"), Eq("nEventType", 1), Eq("nEventDetailType", k), hand(left)])
    # Walk (2), hit by pitch (3), strike-out (4): "right" for a right-handed batter, "left" otherwise.
    for machine, behaviour, event, clip_word, length, speed in (
            ("BB", "PlayerBatterStateBB", 2, "Walk", 4.0, 2.8),
            ("HBP", "PlayerBatterStateHBP", 3, "HitByPitch", 2.6, 0.8),
            ("SO", "PlayerBatterStateSO", 4, "StrikeOut", 2.4, 1.0)):
        c.machine(ev + machine).behaviours.append(B(behaviour))
        for state, word, left in (("right", "Right", False), ("left", "Left", True)):
            name = c.clip("Batter_%s_%s" % (word, clip_word), length, velocity=(0, 0, speed))
            c.state(ev + "%s.%s" % (machine, state), name)
            c.any(ev + "%s.%s" % (machine, state), [If("tEvent"), Eq("nEventType", event), hand(left)])
    # Home-run trot (5): first to second to third to home, each segment placed on its base.
    c.machine(ev + "HR").behaviours.append(B("PlayerBatterStateHR"))
    segments = [
        ("1B", "PlayerBatterStateHR1B", [("HR_1B_NORMAL_1", 5.0, TROT_SPEED, "2B.HR_2B_NORMAL_1"),
                                         ("HR_1B_NORMAL_2", 5.0, 5.6, "2B.HR_2B_NORMAL_2"),
                                         ("HR_1B_WITH_COACH", 5.4, 5.1, "2B.HR_2B_NORMAL_1")]),
        ("2B", "PlayerBatterStateHR2B", [("HR_2B_NORMAL_1", 5.0, TROT_SPEED, "3B.HR_3B_NORMAL"),
                                         ("HR_2B_NORMAL_2", 5.0, 5.6, "3B.HR_3B_WITH_COACH_1")]),
        ("3B", "PlayerBatterStateHR3B", [("HR_3B_NORMAL", 5.0, TROT_SPEED, "HB.HR_HB_SOLO_NORMAL_1"),
                                         ("HR_3B_WITH_COACH_1", 5.3, 5.2, "HB.HR_HB_SOLO_NORMAL_2"),
                                         ("HR_3B_WITH_COACH_2", 5.3, 5.2, "HB.HR_HB_MULTI_WITH_PREV_1"),
                                         ("HR_3B_TURN_AROUND", 5.4, 5.1, "HB.HR_HB_SOLO_TURN_AROUND_1")]),
        ("HB", "PlayerBatterStateHRHB", [("HR_HB_SOLO_NORMAL_1", 2.5, 2.0, None),
                                         ("HR_HB_SOLO_NORMAL_2", 2.5, 2.0, None),
                                         ("HR_HB_SOLO_NORMAL_3", 2.8, 1.8, None),
                                         ("HR_HB_SOLO_TURN_AROUND_1", 3.0, 1.5, None),
                                         ("HR_HB_SOLO_TURN_AROUND_2", 3.0, 1.5, None),
                                         ("HR_HB_MULTI_WITH_NEXT", 3.0, 1.8, None),
                                         ("HR_HB_MULTI_WITH_PREV_1", 3.2, 1.6, None),
                                         ("HR_HB_MULTI_WITH_PREV_2", 3.2, 1.6, None)]),
    ]
    for machine, behaviour, states in segments:
        c.machine(ev + "HR." + machine).behaviours.append(B(behaviour))
        for state, length, speed, following in states:
            s = c.state(ev + "HR.%s.%s" % (machine, state), c.clip("Batter_" + state, length, velocity=(0, 0, speed)))
            if following:
                s.to(ev + "HR." + following, exit=1.0, duration=0.2)
    for detail, state in ((1, "HR_1B_NORMAL_1"), (2, "HR_1B_NORMAL_2"), (3, "HR_1B_WITH_COACH")):
        c.any(ev + "HR.1B." + state, [If("tEvent"), Eq("nEventType", 5), Eq("nEventDetailType", detail)])
    # Runners scoring ahead of the home-run hitter (6) and the next batter waiting at the plate.
    c.machine(ev + "R_HR").behaviours.append(B("PlayerRunnerStateHR"))
    for detail, state, speed in ((1, "HB_NEXT_BATTER", 0.0), (2, "HB_RUNNER_1", 1.5), (3, "HB_RUNNER_2", 1.5)):
        c.state(ev + "R_HR." + state, c.clip("Runner_" + state, 3.0, velocity=(0, 0, speed)))
        c.any(ev + "R_HR." + state, [If("tEvent"), Eq("nEventType", 6), Eq("nEventDetailType", detail)])
    # Steal start (7): the machine's behaviour draws the ceremony into nEventDetailType.
    c.machine(ev + "R_STEAL").behaviours.append(B("PlayerRunnerStateSteal"))
    jump = c.state(ev + "R_STEAL.Steal_Jump", c.clip("Runner_Steal_Jump", 0.3, velocity=(0, 0, 2.0)))
    for k in (1, 2, 3):
        c.state(ev + "R_STEAL.STEAL_%d" % k, c.clip("Runner_Steal_%d" % k, 0.6, velocity=(0, 0, 3.0 + 0.2 * k))) \
            .to("RUNNER.RUN_ACTION.RUN.Run", exit=1.0, duration=0.15)
        jump.to(ev + "R_STEAL.STEAL_%d" % k, [Eq("nEventDetailType", k)], duration=0.05)
    jump.to("RUNNER.RUN_ACTION.RUN.Run", exit=1.0, duration=0.15)
    c.any(ev + "R_STEAL", [If("tEvent"), Eq("nEventType", 7)], duration=0.05)


def build_runner(c, hand):
    """Runners: base stance and leads, run steps, arrival motions, run events."""
    run = "RUNNER.RUN_ACTION."
    c.state(run + "RUN_WAIT", c.clip("Runner_Base_Wait", 2.0, loop=True),
            behaviours=[B("PlayerRunnerCastSetup", runCastType=RUN_CAST["none"], castChangeTime=-1.0, needMove=False)])
    c.machine("RUNNER").default = "RUN_ACTION"
    c.machine("RUNNER.RUN_ACTION").default = "RUN_WAIT"
    # Leads (tLead with LeadType 1 plain, 2 second lead, 3 fake steal).
    lead_wait = run + "LEAD.Lead_Wait"
    for state, lead_type, length, speed, fields in (
            ("Lead_1", 1, 1.0, 1.0, dict(isSecond=False, motionDist=0.95, moveTime=1.0)),
            ("Lead_2", 2, 1.0, 0.95, dict(isSecond=True, motionDist=0.95, moveTime=1.0)),
            ("Lead_Fake", 3, 0.8, 2.5, dict(isSecond=True, motionDist=2.0, moveTime=0.8))):
        c.state(run + "LEAD." + state, c.clip("Runner_" + state, length, velocity=(0, 0, speed)),
                behaviours=[B("PlayerRunnerStateLeadMove", **fields),
                            B("PlayerRunnerCastSetup", runCastType=RUN_CAST["Lead"], castChangeTime=-1.0,
                              needMove=False)]) \
            .to(lead_wait, exit=1.0, duration=0.15)
        c.any(run + "LEAD." + state, [If("tLead"), Eq("LeadType", lead_type)])
    c.state(lead_wait, c.clip("Runner_Lead_Wait", 2.0, loop=True), behaviours=[B("PlayerRunnerStateLeadWait")])
    c.machine(run + "LEAD").default = "Lead_Wait"
    # Run steps: tRun with nRunStep 0 wait, 1 cast (first steps), 2 run, 3 arrival (nEndType).
    sprint = c.clip("Runner_Run", 0.66, loop=True, velocity=(0, 0, RUN_SPEED))
    c.state(run + "RUN.Run", sprint)
    for state, cast_type, length, speed in (("Cast_Run", 0, 1.2, 4.5), ("Cast_Lead", 1, 1.1, 4.8),
                                            ("Cast_HalfWay", 2, 1.0, 4.0)):
        c.state(run + "CAST." + state, c.clip("Runner_" + state, length, velocity=(0, 0, speed))) \
            .to(run + "RUN.Run", exit=1.0, duration=0.1)
        c.any(run + "CAST." + state, [If("tRun"), Eq("nRunStep", 1), IfNot("bHit"), Eq("nCastType", cast_type)])
    length, speed = BATTER_CAST
    c.state(run + "CAST.Cast_Batter", c.clip("Runner_Cast_Batter", length, velocity=(0, 0, speed))) \
        .to(run + "RUN.Run", exit=1.0, duration=0.1)
    c.any(run + "CAST.Cast_Batter", [If("tRun"), Eq("nRunStep", 1), If("bHit")])
    c.any(run + "CAST.Cast_Run", [If("tRun"), Eq("nRunStep", 1)])
    c.any(run + "RUN.Run", [If("tRun"), Eq("nRunStep", 2)])
    c.any(run + "RUN_WAIT", [If("tRun"), Eq("nRunStep", 0)])

    c.machine(run + "RUN_END").behaviours.append(B("AnimatorRunner_RunEnd"))
    slides = {"BASE_2_3.HEAD_FIRST.sliding": "HeadFirst", "BASE_4.HEAD_FIRST.sliding": "HeadFirst",
              "BASE_2_3.LEG.sliding": "LegFirst", "BASE_4.LEG.sliding": "LegFirst", "BASE_4.TOUCH.sliding": "LegFirst"}
    for path, length, speed, out, safe in RUN_END_STATES:
        behaviours = []
        if path in slides:
            behaviours.append(B("PlayerRunnerCastSetup", runCastType=RUN_CAST[slides[path]],
                                castChangeTime=num(length * 0.75), needMove=False))
        if path.startswith("BASE_1.OVER_RETURN"):
            behaviours.append(B("PlayerObjectSetBodyTransform", setBodyPosition=True, rotateYAngle=180.0,
                                NextState=RUNNER_STATE["reach"]))
        s = c.state(RUN_END + path, c.clip(clip_name("Runner", path), length, velocity=(0, 0, speed)),
                    behaviours=behaviours)
        if out:
            s.to(RUN_END + out, [If("bOut")], exit=0.9, duration=0.1)
            s.to(RUN_END + safe, exit=0.95, duration=0.1)
    c.state(RUN_END + "STOP.stop", c.clip("Runner_Stop", 0.8, velocity=(0, 0, 2.0)))
    for detail, ceremony in CEREMONIES:
        seconds = RUNNER["HomeIn_%s_Ceremony_Time" % ceremony]
        c.state(RUN_END + "BASE_4.NORMAL." + ceremony, c.clip("Runner_HomeIn_" + ceremony, seconds,
                                                             velocity=(0, 0, 6.0))) \
            .to(RUN_END + "BASE_4.NORMAL.normal", exit=1.0, duration=0.15)
        c.any(RUN_END + "BASE_4.NORMAL." + ceremony,
              [If("tRun"), Eq("nRunStep", 3), Eq("nEndType", 203), Eq("RunEndDetail", detail)])
    for value, path in REACH_STATES:
        c.any(RUN_END + path, [If("tRun"), Eq("nRunStep", 3), Eq("nEndType", value)])
    c.any(RUN_END + "STOP.stop", [If("tRun"), Eq("nRunStep", 3)])
    c.machine(run + "RUN_END").default = "BASE_1"

    # Run events: tRunnerEvent with nRunnerEventValue (runner_event) and nRunnerValue.
    act = "RUNNER.EVENT_ACTION."
    c.machine(act[:-1]).behaviours.append(B("AnimatorRunner_EventAction"))
    turn_body = [B("PlayerObjectSetBodyTransform", setBodyPosition=True, rotateYAngle=0.0,
                   NextState=RUNNER_STATE["run"])]
    c.state(act + "TURN.foward_2_back", c.clip("Runner_Turn_Forward_To_Back", 0.5, yaw=360.0),
            behaviours=turn_body).to(run + "RUN.Run", exit=1.0)
    c.state(act + "TURN.back_2_foward", c.clip("Runner_Turn_Back_To_Forward", 0.5, yaw=-360.0),
            behaviours=turn_body).to(run + "RUN.Run", exit=1.0)
    c.any(act + "TURN.back_2_foward", [If("tRunnerEvent"), Eq("nRunnerEventValue", 1), If("Advance")])
    c.any(act + "TURN.foward_2_back", [If("tRunnerEvent"), Eq("nRunnerEventValue", 1)])
    for base, value in (("1b2b", 0), ("3b", 10)):
        c.state(act + "TAG_UP.return_" + base, c.clip("Runner_TagUp_Return_" + base, 0.8, velocity=(0, 0, 2.0))) \
            .to(act + "TAG_UP.ready_" + base, exit=1.0)
        c.state(act + "TAG_UP.ready_" + base, c.clip("Runner_TagUp_Ready_" + base, 1.5, loop=True))
        c.any(act + "TAG_UP.return_" + base, [If("tRunnerEvent"), Eq("nRunnerEventValue", 3),
                                              Eq("nRunnerValue", value)])
    c.state(act + "BALL_DEAD.stop", c.clip("Runner_Ball_Dead_Stop", 1.2, velocity=(0, 0, 1.5)))
    c.any(act + "BALL_DEAD.stop", [If("tRunnerEvent"), Eq("nRunnerEventValue", 5)])
    c.state(act + "HOLD.hold_return", c.clip("Runner_Hold_Return", RUNNER["time_hold_sliding"] + 0.2,
                                             velocity=(0, 0, 4.0)),
            behaviours=[B("PlayerRunnerRunEnd", translateTime=0.1, motionDelta=[0.0, 0.0, 2.6], calibrate=True,
                          isOutState=False)]).to(run + "RUN_WAIT", exit=1.0, duration=0.2)
    c.any(act + "HOLD.hold_return", [If("tRunnerEvent"), Eq("nRunnerEventValue", 2)])
    c.state(act + "LEAD_RETURN.lead_return", c.clip("Runner_Lead_Return", 1.0, velocity=(0, 0, 2.5)),
            behaviours=[B("PlayerRunnerStateLeadReturn", moveTime=0.15, moveEndTime=0.85, distAdjust=0.0,
                          moveEndTime_MinimumDist=0.5)]).to(run + "RUN_WAIT", exit=1.0, duration=0.2)
    c.any(act + "LEAD_RETURN.lead_return", [If("tRunnerEvent"), Eq("nRunnerEventValue", 4)])
    c.state(act + "HALF_WAY.half_way", c.clip("Runner_Half_Way", 1.6, loop=True),
            behaviours=[B("PlayerRunnerCastSetup", runCastType=RUN_CAST["HalfWay"], castChangeTime=-1.0,
                          needMove=False)])
    c.any(act + "HALF_WAY.half_way", [If("tRunnerEvent"), Eq("nRunnerEventValue", 6)])
    c.state(act + "LEAD_DIG.lead_dig", c.clip("Runner_Lead_Dig", 1.4)).to(lead_wait, exit=1.0, duration=0.2)
    c.any(act + "LEAD_DIG.lead_dig", [If("tRunnerEvent"), Eq("nRunnerEventValue", 7)])
    c.machine(act[:-1]).default = "TURN"


def defense_parameters(c):
    # E_PARAMETER_DEFENDER members, then the literal names of the fielders' acts and events.
    for name, kind, default in [
            ("PitcherWait", TRIGGER, 0), ("bPitcherThrow", BOOL, False), ("bPitcherHold", BOOL, False),
            ("bHit", BOOL, False), ("nPitcherThrowType", INT, 0), ("bCatcherCatch", BOOL, False),
            ("bCatcherCatchEnd", BOOL, False), ("CatcherCatchType", INT, 0), ("CatcherCatchDetailType", INT, 0),
            ("tSituationP", TRIGGER, 0), ("tSituationC", TRIGGER, 0), ("tSituationD", TRIGGER, 0),
            ("SituationType", INT, 0), ("SituationDetailType", INT, 0), ("bHomerunDerbyMode", BOOL, False),
            ("LeftHand", BOOL, False), ("Infielder", BOOL, False), ("Idle", TRIGGER, 0), ("PRewind", BOOL, False),
            ("ShouldRotate_OnExit", BOOL, False), ("RunWatchFront", BOOL, False),
            ("PitchMotionSpeed", FLOAT, 1.0), ("LineDriveMotionSpeed", FLOAT, 1.0),
            ("CatcherCatchEndMotionSpeed", FLOAT, 1.0),
            ("CatcherCatchReadyTrigger", TRIGGER, 0), ("CatcherCatchTrigger", TRIGGER, 0),
            ("CatcherCatchReadyX", FLOAT, 0.0), ("CatcherCatchReadyY", FLOAT, 0.0), ("CatcherCatchX", FLOAT, 0.0),
            ("CatcherCatchY", FLOAT, 0.0), ("CatcherFramingX", FLOAT, 0.0), ("CatcherFramingY", FLOAT, 0.0),
            ("DefenseReady", TRIGGER, 0), ("DefenseReadyType", INT, 0), ("StandUp", TRIGGER, 0),
            ("Run", TRIGGER, 0), ("RunType", INT, 0), ("RunStop", TRIGGER, 0), ("RunStopType", INT, 0),
            ("HitCatch", TRIGGER, 0), ("HitCatchType", INT, 0), ("HitCatchToEndMotion", BOOL, False),
            ("CallPlay", TRIGGER, 0), ("CallPlayType", INT, 0), ("CatchWait", TRIGGER, 0), ("CatchEnd", TRIGGER, 0),
            ("CatchEndType", INT, 0), ("StartWalk", TRIGGER, 0), ("StopWalk", TRIGGER, 0), ("Turn", TRIGGER, 0),
            ("TurnAngle", FLOAT, 0.0), ("Throw", TRIGGER, 0), ("ThrowType", INT, 0), ("WaitForThrow", TRIGGER, 0),
            ("ThrowCatch", TRIGGER, 0), ("ThrowCatchType", INT, 0), ("ThrowCatchToEndMotion", BOOL, False),
            ("TagReady", TRIGGER, 0), ("TagType", INT, 0), ("TagAction", TRIGGER, 0), ("TagEndAct", INT, 0),
            ("TagNeed", BOOL, False), ("BaseStep", TRIGGER, 0), ("BaseStepType", INT, 0),
            ("RoundingReady", TRIGGER, 0), ("Juggle", TRIGGER, 0), ("GoDugOut", TRIGGER, 0),
            ("GoDugOutType", INT, 0), ("Directing", TRIGGER, 0)]:
        c.param(name, kind, default)


# Default pitcher deliveries: (set-position throw, windup throw) from the first move to the release, s.
DELIVERY = {"P_R": (1.55, 1.85), "P_L": (1.55, 1.85), "P11000001": (1.6, 1.9), "P11000004": (1.6, 1.9),
            "P11000002": (1.65, 1.95), "P11000005": (1.65, 1.95), "P11000006": (1.5, 1.75), "P11000007": (1.5, 1.75)}
FOLLOW_THROUGH = 1.0  # from the release to balance, s
ARM_ACTION = 0.4      # a throw's arm action, from cocking the arm to the release, s

# Where a delivery carries the throwing hand, in the pitcher's own space (metres; +x to his
# throwing side, +y up, +z toward the plate from where he stands): cocked behind the head as the
# arm action starts, and at the release, by arm slot. Real releases: about 1.8 m high from over
# the top, 1.4 m from the side, under a metre from below, all well ahead of the rubber (heights
# above his feet; the mound adds its own).
ARM_SLOTS = {"Over": {"cocked": (0.35, 1.55, -0.45), "release": (0.45, 1.6, 0.95)},
             "Side": {"cocked": (0.6, 1.35, -0.4), "release": (0.85, 1.25, 0.85)},
             "Under": {"cocked": (0.55, 1.05, -0.4), "release": (0.7, 0.75, 0.9)}}
# Each pitcher motion's throwing hand and arm slot.
PITCHER_STYLE = {"P_R": ("R", "Over"), "P_L": ("L", "Over"), "P11000001": ("R", "Side"), "P11000004": ("L", "Side"),
                 "P11000002": ("R", "Under"), "P11000005": ("L", "Under"), "P11000006": ("R", "Over"),
                 "P11000007": ("L", "Over")}

# Catcher catch motions 1..17 (frames at 60 per second until the ball is in the glove) and the
# catch-type machine each one sits in.
CATCHER_FRAMES = dict([(n, 17) for n in range(1, 10)] + [(10, 30), (11, 31), (12, 34), (13, 36), (14, 36), (15, 48),
                                                        (16, 51), (17, 47)])
CATCHER_TYPE_OF = dict([(n, n) for n in range(1, 10)] + [(10, 1), (11, 2), (12, 3), (13, 4), (14, 6), (15, 7),
                                                        (16, 8), (17, 9)])

HUSTLE_CATCH = [(112, "FRONT_LOW"), (102, "FRONT_CENTER"), (90101, "FRONT_JUMP"), (90001, "FOREHAND_LOW"),
                (90002, "FOREHAND_CENTER"), (90003, "FOREHAND_JUMP"), (90004, "FOREHAND_DIVING"),
                (90005, "BACKHAND_LOW"), (90006, "BACKHAND_CENTER"), (90007, "BACKHAND_JUMP"),
                (90008, "BACKHAND_DIVING"), (90009, "TEXAS_FLY_HUSTLE_FOREHAND"), (90010, "TEXAS_FLY_HUSTLE_BACKHAND"),
                (90011, "OUTFIELDER_DIVING_HUSTLE_FRONT"), (90012, "OUTFIELDER_DIVING_HUSTLE_FOREHAND"),
                (90013, "OUTFIELDER_DIVING_HUSTLE_BACKHAND")]

# DEFENSE_RUN_TYPE and its directional variants: value -> (state, speed m/s).
RUN_TYPES = [(10, "Slow", 3.5), (20, "Normal", 6.0), (30, "Fast", 7.8), (31, "Fast_ForeHand", 7.6),
             (32, "Fast_BackHand", 7.6), (33, "Fast_Front", 8.5), (40, "Step", 1.5), (130, "PitcherFast", 7.2),
             (131, "PitcherFast_ForeHand", 7.0), (132, "PitcherFast_BackHand", 7.0), (133, "PitcherFast_Front", 7.5),
             (134, "PitcherFast_Back", 6.8), (200, "RunToBase", 7.5), (201, "RunToBase_ForeHand", 7.2),
             (202, "RunToBase_BackHand", 7.2), (203, "RunToBase_Front", 8.0), (204, "RunToBase_Back", 6.8)]

# RunStopType values: (state, seconds, speed, fly wait after it, turn on leaving in degrees).
RUN_STOPS = [(0, "Stop_Dash", 0.6, 2.0, False, 0), (1, "Stop_Hustle_Giveup", 0.7, 2.0, False, 0),
             (2, "Stop_Throw_Catch", 0.5, 1.5, False, 0), (11, "Stop_Fence_ForeHand", 0.6, 2.0, False, 90),
             (12, "Stop_Fence_BackHand", 0.6, 2.0, False, -90), (101, "Stop_Base_Front", 0.5, 1.5, False, 0),
             (102, "Stop_Base_Back", 0.6, 1.5, False, 180), (103, "Stop_Base_ForeHand", 0.5, 1.5, False, 90),
             (104, "Stop_Base_BackHand", 0.5, 1.5, False, -90), (3001, "Stop_Ground_Arrive", 0.4, 2.0, False, 0)]
FLY_SECTORS = [(1, "Front", 0), (2, "Back", 180), (3, "ForeHand", 90), (4, "BackHand", -90), (5, "Back_ForeHand", 135),
               (6, "Back_BackHand", -135), (7, "Front_ForeHand", 45), (8, "Front_BackHand", -45)]

# DefenseReadyType: the ready stances (forced by type) and the pitcher's reactions to a batted ball.
READY_STATES = [(21, "INFIELDER_READY1"), (22, "INFIELDER_READY2"), (23, "OUTFIELDER_READY1"),
                (100, "1B_BaseDefense_Wait"), (101, "1B_Move_Run_Defense_Wait_start")]
PITCHER_REACTIONS = [2000, 2001, 2002, 2005, 2010, 2011, 2012, 2015, 2020, 1001, 1002, 1011, 1012, 1013, 1021,
                     1022, 1023]
CATCH_ENDS = [(0, "CatchEnd_Default", 1.0), (1, "CatchEnd_BaseStep", 0.8), (2, "CatchEnd_Diving_GetUp", 1.4),
              (3, "CatchEnd_Tag_Hold", 1.0), (102, "CatchEnd_Catcher_Steal", 0.8), (201, "CatchEnd_Turn_End", 1.6),
              (301, "CatchEnd_Inning_End", 1.8)]
DUGOUT = [(0, "GoDugout_Walk", 1.4), (1, "GoDugout_Walk_To_Run", 3.0), (2, "GoDugout_Run", 5.0),
          (3, "GoDugout_Run_Clap", 4.5), (4, "GoDugout_Turn", 1.2), (5, "GoDugout_Pitcher", 1.3)]
BASE_STEPS = [(1, "BaseStep_Run", 0.38333, 1.0), (2, "BaseStep_Step_Long", 0.5, 0.5),
              (3, "BaseStep_Step_Short", 0.45, 2.0)]
TAG_END_KINDS = [100, 200, 300]


def build_defense():
    c = Controller("Animator_DEF", "DEFENDER", ik=True)
    defense_parameters(c)
    c.state("CREATE.Create", c.clip("Defender_Create", 2.0, loop=True))
    c.machine("CREATE").behaviours.append(B("PlayerDefenderStateCreate"))
    build_pitcher(c)
    build_catcher(c)
    build_fielder(c)
    c.machine("SITUATION").behaviours.append(B("PlayerDefenderStateSituation"))
    for k in (1, 2, 3):
        c.state("SITUATION.Situation_%d" % k, c.clip("Defender_Situation_%d" % k, 2.5)) \
            .to("DEFENSE.IDLE.Idle", exit=1.0, duration=0.25)
        c.any("SITUATION.Situation_%d" % k, [If("tSituationD"), Eq("SituationType", k)])
    c.state("DIRECTING", c.clip("Directing_Motion", 3.0))
    # Each motion of a direction starts the slot again, also right after the one before.
    c.any("DIRECTING", [If("Directing")], duration=0.0, restart=True)
    c.root.default = "CREATE"
    return c


def pitcher_slots():
    """The pitcher clips of the base controller that the pitcher motions replace."""
    return {"wait_1": "Pitcher_Right_Overhand_SetPosition_Wait", "wait_2": "Pitcher_Right_Overhand_WindUpPosition_Wait",
            "throw_1": "Pitcher_Right_Overhand_SetPosition_Throw",
            "throw_2": "Pitcher_Right_Overhand_WindUpPosition_Throw", "throw_end": "Pitcher_Right_Overhand_ThrowEnd"}


def build_pitcher(c):
    p = "PITCHER."
    slot = pitcher_slots()
    set_throw, windup = DELIVERY["P_R"]
    c.clip(slot["wait_1"], 2.0, loop=True)
    c.clip(slot["wait_2"], 2.0, loop=True)
    c.clip(slot["throw_1"], set_throw, velocity=(0, 0, 0.5), marks={"release": set_throw},
           curves=delivery_curves("R", "Over", set_throw))
    c.clip(slot["throw_2"], windup, velocity=(0, 0, 0.45), marks={"release": windup},
           curves=delivery_curves("R", "Over", windup))
    c.clip(slot["throw_end"], FOLLOW_THROUGH, velocity=(0, 0, 0.6), curves=follow_through_curves("R", "Over"))
    feet = [B("PlayerDefenderFeetCalibrate", newSetup=True, DurationTime=0.2, bounceBackOption=False,
              bounceBackStartTime=0.0, bounceBackTime=0.0)]
    c.machine(p + "P_WAIT").behaviours.append(B("PlayerPitcherStateWait"))
    for n in (1, 2):
        s = c.state(p + "P_WAIT.P_wait_%d" % n, slot["wait_%d" % n], behaviours=feet)
        for base in (1, 2, 3):
            s.to(p + "P_HOLD.P_hold_%db" % base, [If("bPitcherHold"), Eq("SituationDetailType", base),
                                                  IfNot("LeftHand")], duration=0.15)
            s.to(p + "P_HOLD.P_L_hold_%db" % base, [If("bPitcherHold"), Eq("SituationDetailType", base),
                                                    If("LeftHand")], duration=0.15)
        c.any(p + "P_WAIT.P_wait_%d" % n, [If("PitcherWait"), Eq("nPitcherThrowType", n)], duration=0.2)
    c.any(p + "P_WAIT.P_wait_2", [If("PitcherWait")], duration=0.2)
    # The throw: the throw motion up to the release, then the throw end; a throw end entered outside a
    # rewind releases the pitch.
    c.machine(p + "P_THROW").behaviours.append(B("PlayerPitcherStateThrow"))
    end = p + "P_THROW.P_throw_end"
    for n in (1, 2):
        c.state(p + "P_THROW.P_throw_%d" % n, slot["throw_%d" % n], speed_parameter="PitchMotionSpeed") \
            .to(end, exit=1.0, duration=0.0)
    c.state(end, slot["throw_end"], speed_parameter="PitchMotionSpeed") \
        .to(p + "P_DEFENCE.P_defence_ready", [If("bHit")], duration=0.15) \
        .to(p + "P_RETURN.P_return", exit=1.0, duration=0.2)
    for prefix, word in (("P_", "Right"), ("P_L_", "Left")):
        hand = word[0]
        derby = c.clip("Pitcher_%s_HomerunDerby_Throw" % word, 1.2, velocity=(0, 0, 0.3), marks={"release": 1.2},
                       curves=delivery_curves(hand, "Over", 1.2))
        derby_end = c.clip("Pitcher_%s_HomerunDerby_ThrowEnd" % word, 0.8, curves=follow_through_curves(hand, "Over"))
        c.state(p + "P_THROW.%shomerun_derby_throw" % prefix, derby, speed_parameter="PitchMotionSpeed") \
            .to(p + "P_THROW.%shomerun_derby_throw_end" % prefix, exit=1.0, duration=0.0)
        c.state(p + "P_THROW.%shomerun_derby_throw_end" % prefix, derby_end) \
            .to(p + "P_RETURN.P_return", exit=1.0, duration=0.2)
    # Pick-off moves: the turn toward a base while holding the runner.
    c.machine(p + "P_HOLD").behaviours.append(B("PlayerPitcherStateHold"))
    for prefix, word in (("P_", "Right"), ("P_L_", "Left")):
        for base in (1, 2, 3):
            c.state(p + "P_HOLD.%shold_%db" % (prefix, base),
                    c.clip("Pitcher_%s_Hold_%dB" % (word, base), 0.9, velocity=(0, 0, 0.4), yaw=60.0 * base)) \
                .to(p + "P_WAIT.P_wait_1", exit=1.0, duration=0.25)
    # Back to the rubber after the follow-through, waiting for the catcher's return throw.
    c.machine(p + "P_RETURN").behaviours.append(B("PlayerPitcherStateReturn"))
    c.state(p + "P_RETURN.P_return", c.clip("Pitcher_Return", 1.5, velocity=(0, 0, -0.6))) \
        .to(p + "P_RETURN.P_return_wait", exit=1.0, duration=0.2)
    c.state(p + "P_RETURN.P_return_wait", c.clip("Pitcher_Return_Wait", 2.0, loop=True), behaviours=feet)
    c.machine(p + "P_DEFENCE").behaviours.append(B("PlayerPitcherStateDefense"))
    c.state(p + "P_DEFENCE.P_defence_ready", c.clip("Pitcher_Defence_Ready", 1.6, loop=True), behaviours=feet)
    c.machine(p + "P_SITUATION").behaviours.append(B("PlayerPitcherStateSituation"))
    for k in (1, 2, 3):
        c.state(p + "P_SITUATION.P_situation_%d" % k, c.clip("Pitcher_Situation_%d" % k, 2.5)) \
            .to(p + "P_RETURN.P_return_wait", exit=1.0, duration=0.25)
        c.any(p + "P_SITUATION.P_situation_%d" % k, [If("tSituationP"), Eq("SituationType", k)])


def build_catcher(c):
    k = "CATCHER."
    wait = k + "C_WAIT.HD_wait"
    c.machine(k + "C_WAIT").behaviours.append(B("PlayerCatcherStateWait"))
    hit = lambda s: s.to(k + "C_DEFENCE.HD_defence_start", [If("bHit")], duration=0.15)  # noqa: E731
    hit(c.state(wait, c.clip("Catcher_Wait", 2.0, loop=True)))
    hit(c.state(k + "C_WAIT.HD_catch_ready", c.clip("Catcher_Catch_Ready", 1.0, loop=True)))
    c.any(k + "C_WAIT.HD_catch_ready", [If("CatcherCatchReadyTrigger")], duration=0.15)
    # Catches: the glove meets the ball after the motion's frames, framing follows; the catch type is
    # where the pitch was aimed, the detail type where it arrived (10 to 17 outside the zone).
    c.machine(k + "C_CATCH").behaviours.append(B("PlayerCatcherStateCatch"))
    ret = k + "C_RETURN."
    for motion in range(1, 18):
        catch = CATCHER_FRAMES[motion] / 60.0
        name = c.clip("Catcher_Catch_%d" % motion, catch + 1.6, marks={"catch": catch})
        path = k + "C_CATCH.CATCH_TYPE %d.HD_catch%d_de" % (CATCHER_TYPE_OF[motion], motion)
        s = c.state(path, name, speed_parameter="CatcherCatchEndMotionSpeed")
        hit(s)
        for detail, throw in ((100, 3), (101, 2), (102, 1)):
            s.to(k + "C_SITUATION.C_SO.HD_SO_%d" % detail,
                 [If("bCatcherCatchEnd"), Eq("CatcherCatchDetailType", detail)], duration=0.15)
        back = "HD_return_%d" % motion if motion in (15, 16, 17) else "HD_return_1"
        s.to(ret + back, [If("bCatcherCatchEnd")], duration=0.15)
        s.to(wait, exit=1.0, duration=0.25)
        c.any(path, [If("CatcherCatchTrigger"), Eq("CatcherCatchType", CATCHER_TYPE_OF[motion]),
                     Eq("CatcherCatchDetailType", motion)], duration=0.05)
    for n in range(1, 10):
        c.any(k + "C_CATCH.CATCH_TYPE %d.HD_catch%d_de" % (n, n), [If("CatcherCatchTrigger"),
                                                                 Eq("CatcherCatchType", n)], duration=0.05)
    c.any(k + "C_CATCH.CATCH_TYPE 5.HD_catch5_de", [If("CatcherCatchTrigger")], duration=0.05)
    # Return throws to the pitcher (the throw leaves on entering the state), steal throws from the
    # catch positions, and the strike-out throws around the infield.
    c.machine(k + "C_RETURN").behaviours.append(B("PlayerCatcherStateReturn"))
    for n in (1, 15, 16, 17):
        c.state(ret + "HD_return_%d" % n, c.clip("Catcher_Return_%d" % n, 1.2, velocity=(0, 0, 0.3))) \
            .to(wait, exit=1.0, duration=0.25)
    steal = [row for row in THROW if row[0] in (91, 92)]
    for n in (1, 10, 11, 12, 15, 16, 17):
        motion_time = min(r[2] for r in steal)
        name = c.clip("Catcher_Throw_%d" % n, motion_time + 0.6, velocity=(0, 0, 1.0),
                      marks={"armStart": motion_time - ARM_ACTION, "release": motion_time})
        c.state(ret + "HD_throw_%d" % n, name,
                behaviours=[B("PlayerDefenderStateAttachBall2Hand", AttachTime=num(motion_time - ARM_ACTION))]) \
            .to(wait, exit=1.0, duration=0.3)
        for value, _, _, _, _ in steal:
            details = [n] + ([2, 3, 4, 5, 6, 7, 8, 9, 13, 14] if n == 1 else [])
            for detail in details:
                c.any(ret + "HD_throw_%d" % n, [If("Throw"), Eq("ThrowType", value),
                                                Eq("CatcherCatchDetailType", detail)], duration=0.05)
    for n in (1, 2, 3):
        c.state(ret + "HD_STRIKEOUT_THROW_%d_AC" % n, c.clip("Catcher_StrikeOut_Throw_%d_Arm" % n, ARM_ACTION,
                                                          marks={"release": ARM_ACTION})) \
            .to(ret + "HD_STRIKEOUT_THROW_%d_END" % n, exit=1.0, duration=0.0)
        c.state(ret + "HD_STRIKEOUT_THROW_%d_END" % n, c.clip("Catcher_StrikeOut_Throw_%d_End" % n, 0.9,
                                                           velocity=(0, 0, 0.5))) \
            .to(wait, exit=1.0, duration=0.3)
    # Strike-out gestures (CatcherCatchDetailType 100 to 102), then the throw around.
    c.machine(k + "C_SITUATION.C_SO").behaviours.append(B("PlayerCatcherSituationSO"))
    for detail, throw in ((100, 3), (101, 2), (102, 1)):
        c.state(k + "C_SITUATION.C_SO.HD_SO_%d" % detail, c.clip("Catcher_StrikeOut_%d" % detail, 0.8)) \
            .to(ret + "HD_STRIKEOUT_THROW_%d_AC" % throw, exit=1.0, duration=0.1)
    for s in (1, 2, 3):
        c.state(k + "C_SITUATION.HD_situation_%d" % s, c.clip("Catcher_Situation_%d" % s, 2.5)) \
            .to(wait, exit=1.0, duration=0.25)
        c.any(k + "C_SITUATION.HD_situation_%d" % s, [If("tSituationC"), Eq("SituationType", s)])
    c.machine(k + "C_SITUATION").default = "C_SO"
    c.machine(k + "C_DEFENCE").behaviours.append(B("PlayerCatcherDefense"))
    c.state(k + "C_DEFENCE.HD_defence_start", c.clip("Catcher_Defence_Start", 0.8, velocity=(0, 0, 0.5))) \
        .to("DEFENSE.IDLE.Idle", exit=1.0, duration=0.2)
    c.state(k + "C_DEFENSE.HD_defense_ready_1", c.clip("Catcher_Defense_Ready", 1.2, loop=True))
    c.any(k + "C_DEFENSE.HD_defense_ready_1", [If("DefenseReady"), Eq("DefenseReadyType", 11)])
    c.machine("CATCHER").default = "C_WAIT"


def build_fielder(c):
    d = "DEFENSE."
    idle = d + "IDLE.Idle"
    lock = B("PlayerDefenderStateLockRotation")
    c.state(idle, c.clip("Defender_Idle", 2.5, loop=True))
    c.any(idle, [If("Idle")], duration=0.25)
    c.state(d + "IDLE.StandUp", c.clip("Defender_StandUp", 0.8)).to(idle, exit=1.0, duration=0.2)
    c.any(d + "IDLE.StandUp", [If("StandUp")])
    c.state(d + "WALK.Walk", c.clip("Defender_Walk", 1.1, loop=True, velocity=(0, 0, 1.4)))
    c.state(d + "WALK.Walk_Stop", c.clip("Defender_Walk_Stop", 0.6, velocity=(0, 0, 0.7))) \
        .to(idle, exit=1.0, duration=0.2)
    c.machine(d + "WALK").behaviours.append(lock)
    c.any(d + "WALK.Walk", [If("StartWalk")], duration=0.2)
    c.any(d + "WALK.Walk_Stop", [If("StopWalk")], duration=0.2)
    c.state(d + "TURN.Stand_Turn", c.clip("Defender_Stand_Turn", 0.6)).to(idle, exit=1.0, duration=0.2)
    c.machine(d + "TURN").behaviours.append(lock)
    c.any(d + "TURN.Stand_Turn", [If("Turn")], duration=0.1)

    # Ready stances and the pitcher's reactions to a batted ball.
    for value, state in READY_STATES:
        c.state(d + "READY." + state, c.clip("Defender_" + state, 1.2, loop=True))
        c.any(d + "READY." + state, [If("DefenseReady"), Eq("DefenseReadyType", value)], duration=0.15)
    c.state(d + "READY.Infielder_Defense_Wait1", c.clip("Defender_Infielder_Defense_Wait1", 1.5, loop=True))
    for value in PITCHER_REACTIONS:
        speed = 0.0 if value >= 2000 else 1.5
        c.state(d + "READY.Reaction_%d" % value, c.clip("Pitcher_Reaction_%d" % value, 1.5, velocity=(0, 0, speed)),
                speed_parameter="LineDriveMotionSpeed").to(idle, exit=1.0, duration=0.25)
        c.any(d + "READY.Reaction_%d" % value, [If("DefenseReady"), Eq("DefenseReadyType", value)], duration=0.1)
    c.any(d + "READY.INFIELDER_READY1", [If("DefenseReady"), If("Infielder")], duration=0.15)
    c.any(d + "READY.OUTFIELDER_READY1", [If("DefenseReady")], duration=0.15)
    c.machine(d + "READY").default = "INFIELDER_READY1"

    # Runs; the timed acts move and turn the fielder, so the run clips neither move nor turn him.
    c.machine(d + "RUN").behaviours.append(lock)
    for value, state, speed in RUN_TYPES:
        behaviours = [B("PlayerDefenderStateRunWatchBack")] if value in (30, 134, 204) else []
        c.state(d + "RUN." + state, c.clip("Defender_Run_" + state, 0.7, loop=True, velocity=(0, 0, speed)),
                behaviours=behaviours)
        c.any(d + "RUN." + state, [If("Run"), Eq("RunType", value)], duration=0.15)
    c.any(d + "RUN.Normal", [If("Run")], duration=0.15)
    fly_wait = d + "FLY.Fly_Wait"
    c.state(fly_wait, c.clip("Defender_Fly_Wait", 1.5, loop=True))
    for k in range(4):
        c.state(d + "FLY.CallPlay_%d" % k, c.clip("Defender_CallPlay_%d" % k, 1.0)).to(fly_wait, exit=1.0)
        c.any(d + "FLY.CallPlay_%d" % k, [If("CallPlay"), Eq("CallPlayType", k)])
    c.any(d + "FLY.CallPlay_0", [If("CallPlay")])
    # Stops: on arrival (ground and fly balls, base covers, fence plays), turning on leaving when asked.
    stops = [(v, s, t, sp, False, a) for v, s, t, sp, _, a in RUN_STOPS]
    for sector, word, angle in FLY_SECTORS:
        stops.append((1000 + sector, "Stop_Fly_Run_" + word, 0.8, 2.5, True, angle))
        stops.append((1100 + sector, "Stop_Fly_" + word, 0.6, 0.0, True, angle))
    for value, state, length, speed, fly, angle in stops:
        behaviours = []
        if angle and 1100 < value < 1110:  # standing under the ball: turn at once
            behaviours.append(B("PlayerDefenderStateRotate", Angle=float(angle), ifLockMove=True,
                                checkShouldRotate=False, ClearRotate=True))
        elif angle:  # arriving on the run: turn when the stop is left
            behaviours.append(B("PlayerDefenderStateRotateOnExit", Angle=float(angle), ifLockMove=False,
                                forceTurn=False))
        s = c.state(d + "STOP." + state, c.clip("Defender_" + state, length, velocity=(0, 0, speed)),
                    behaviours=behaviours)
        s.to(fly_wait if fly else idle, exit=1.0, duration=0.2)
        c.any(d + "STOP." + state, [If("RunStop"), Eq("RunStopType", value)], duration=0.1)
    c.any(d + "STOP.Stop_Dash", [If("RunStop")], duration=0.1)
    c.machine(d + "STOP").behaviours.append(lock)

    build_fielder_catches(c)
    build_fielder_throws(c)
    build_fielder_ends(c)


def catch_end_transitions(s, flag):
    """From a catch: straight into the end motion when the play asks for it, else holding the ball."""
    for value, state, _ in CATCH_ENDS:
        s.to("DEFENSE.CATCH_END." + state, [If(flag), Eq("CatchEndType", value)], exit=1.0, duration=0.2)
    s.to("DEFENSE.HOLD.Have_Ball", exit=1.0, duration=0.2)


def build_fielder_catches(c):
    d = "DEFENSE."
    c.machine(d + "CATCH").behaviours.append(B("PlayerDefenderStateLockRotation"))
    for value, motion, motion_time, delay, row in HIT_CATCH:
        run_motion = int(row[7])  # RunMotion: 0 standing, 1 running, 2 diving
        length = motion_time + delay + 0.45
        speed = 0.0 if run_motion == 0 else (5.0 if run_motion == 1 else 3.0)
        behaviours = []
        if run_motion == 2:  # a dive carries the fielder with the clip
            behaviours.append(B("PlayerDefenderStateRotationAndMove"))
        if "Fly" in motion and "Infield" not in motion:
            behaviours.append(B("PlayerDefenderRoundingStartTime", Time=num(motion_time + 0.4),
                                ForceRoundingType=ROUNDING["After_Fly_Catch"], hitCatchParam=-1,
                                isOnlyOutfielder=True, isOnlyInfielder=False))
        if "ForeHand" in motion or "BackHand" in motion:
            lean = 20.0 if "ForeHand" in motion else -20.0
            behaviours.append(B("PlayerDefenderBodyCalibrate", CalibrationAngle=lean, StartTime=0.2, EndTime=0.6,
                                PosChange=False, setIdle=False))
        line_drive = "LineDrive" in motion or value == 10101
        s = c.state(d + "CATCH." + motion,
                    c.clip(motion, length, velocity=(0, 0, speed), marks={"catch": motion_time}),
                    speed_parameter="LineDriveMotionSpeed" if line_drive else "", behaviours=behaviours)
        catch_end_transitions(s, "HitCatchToEndMotion")
        c.any(d + "CATCH." + motion, [If("HitCatch"), Eq("HitCatchType", value)], duration=0.1)
    table = set(v for v, _, _, _, _ in HIT_CATCH)
    for value, name in HUSTLE_CATCH:
        if value in table:
            continue
        diving = "DIVING" in name
        s = c.state(d + "CATCH.Hustle_" + name,
                    c.clip("Defender_Hustle_" + name, 1.4 if diving else 1.1, velocity=(0, 0, 3.0 if diving else 1.0),
                           marks={"catch": 0.55}),
                    behaviours=[B("PlayerDefenderStateRotationAndMove")] if diving else [])
        catch_end_transitions(s, "HitCatchToEndMotion")
        c.any(d + "CATCH.Hustle_" + name, [If("HitCatch"), Eq("HitCatchType", value)], duration=0.1)
    c.any(d + "CATCH.D_Catch_Default", [If("HitCatch")], duration=0.1)
    # Catching a throw (ThrowCatchType), standing, stretching on the base or on the run.
    c.machine(d + "THROW_CATCH").behaviours.append(B("PlayerDefenderStateLockRotation"))
    for value, motion, motion_time, delay, row in THROW_CATCH:
        behaviours = []
        if "Base_Stretch" in motion:
            behaviours.append(B("PlayerDefenderRoundingStartTime", Time=num(motion_time + 0.3),
                                ForceRoundingType=ROUNDING["Base1_Leg_hard"], hitCatchParam=-1,
                                isOnlyOutfielder=False, isOnlyInfielder=True))
        s = c.state(d + "THROW_CATCH." + motion,
                    c.clip(motion, motion_time + delay + 0.4, velocity=(0, 0, 4.0 if "Running" in motion else 0.0),
                           marks={"catch": motion_time}), behaviours=behaviours)
        catch_end_transitions(s, "ThrowCatchToEndMotion")
        c.any(d + "THROW_CATCH." + motion, [If("ThrowCatch"), Eq("ThrowCatchType", value)], duration=0.1)
    c.any(d + "THROW_CATCH.D_ThrowCatch_Default", [If("ThrowCatch")], duration=0.1)


def build_fielder_throws(c):
    d = "DEFENSE."
    idle = d + "IDLE.Idle"
    c.machine(d + "THROW").behaviours.append(B("PlayerDefenderStateLockRotation"))
    c.state(d + "THROW.Wait_For_Throw", c.clip("Defender_Wait_For_Throw", 0.8, loop=True, velocity=(0, 0, 0.8)),
            behaviours=[B("PlayerDefenderStateLockRotation_Move")])
    c.any(d + "THROW.Wait_For_Throw", [If("WaitForThrow")], duration=0.1)
    for value, motion, motion_time, delay, row in THROW:
        attach = row[8] == "1"
        arm = 0.3 if motion_time < 0.75 else ARM_ACTION
        behaviours = [B("PlayerDefenderStateAttachBall2Hand", AttachTime=num(motion_time - arm))] if attach else []
        c.state(d + "THROW." + motion,
                c.clip(motion, motion_time + 0.5, velocity=(0, 0, 1.5 if motion_time > 1.1 else 0.6),
                       marks={"armStart": motion_time - arm, "release": motion_time}), behaviours=behaviours) \
            .to(idle, exit=1.0, duration=0.25)
        c.any(d + "THROW." + motion, [If("Throw"), Eq("ThrowType", value)], duration=0.05)
    c.any(d + "THROW.D_Throw_Default", [If("Throw")], duration=0.05)
    # Juggles: the ball pops out of the glove.
    c.state(d + "ERROR.JUGGLE", c.clip("Defender_Juggle", 1.2)).to(d + "HOLD.Have_Ball", exit=1.0, duration=0.2)
    c.any(d + "ERROR.JUGGLE", [If("Juggle")], duration=0.2)
    c.state(d + "HOLD.Have_Ball", c.clip("Defender_Have_Ball", 1.0, loop=True))


def build_fielder_ends(c):
    d = "DEFENSE."
    idle = d + "IDLE.Idle"
    for value, state, length in CATCH_ENDS:
        behaviours = []
        if value == 301:
            behaviours = [B("PlayerDefenderSetGoDugOutType", Type=2, Time=1.2)]
        elif value == 0:
            behaviours = [B("PlayerDefenderSetIdle", PosChange=False, TargetRate=0.9)]
        c.state(d + "CATCH_END." + state, c.clip("Defender_" + state, length), behaviours=behaviours) \
            .to(idle, exit=1.0, duration=0.25)
        c.any(d + "CATCH_END." + state, [If("CatchEnd"), Eq("CatchEndType", value)], duration=0.15)
    c.any(d + "CATCH_END.CatchEnd_Default", [If("CatchEnd")], duration=0.15)
    # Tags: the tag-ready stances of the tag motions, then the tag and its end (TagEndAct).
    c.machine(d + "TAG").behaviours.append(B("PlayerDefenderStateLockRotation"))
    for value, motion, motion_time, delay, row in TAG_CAST:
        c.state(d + "TAG." + motion, c.clip(motion, max(motion_time, 0.5) + 0.6, loop=False,
                                            marks={"ready": motion_time}))
        c.any(d + "TAG." + motion, [If("TagReady"), Eq("TagType", value)], duration=0.1)
    c.any(d + "TAG.D_Tag_Default", [If("TagReady")], duration=0.1)
    for kind in TAG_END_KINDS:
        for side in range(4):
            value = kind + side
            s = c.state(d + "TAG.TagAction_%d" % value, c.clip("Defender_TagAction_%d" % value, 0.9,
                                                               marks={"tag": 0.25}))
            s.to(idle, exit=1.0, duration=0.25)
            c.any(d + "TAG.TagAction_%d" % value, [If("TagAction"), Eq("TagEndAct", value)], duration=0.05)
    c.any(d + "TAG.TagAction_200", [If("TagAction")], duration=0.05)
    # Base covers: waiting for the throw, stepping on the base.
    c.state(d + "BASE.Catch_Wait", c.clip("Defender_Catch_Wait", 1.2, loop=True))
    c.any(d + "BASE.Catch_Wait", [If("CatchWait")], duration=0.15)
    for value, state, step, _ in BASE_STEPS:
        c.state(d + "BASE." + state, c.clip("Defender_" + state, step + 0.6, velocity=(0, 0, 2.0),
                                            marks={"step": step})) \
            .to(idle, exit=1.0, duration=0.2)
        c.any(d + "BASE." + state, [If("BaseStep"), Eq("BaseStepType", value)], duration=0.1)
    c.any(d + "BASE.BaseStep_Step_Short", [If("BaseStep")], duration=0.1)
    c.state(d + "ROUNDING.Rounding_Ready", c.clip("Defender_Rounding_Ready", 0.9, velocity=(0, 0, 1.0)),
            behaviours=[B("PlayerDefenderStateLockMove_Rotation")]).to(d + "HOLD.Have_Ball", exit=1.0, duration=0.2)
    c.any(d + "ROUNDING.Rounding_Ready", [If("RoundingReady")], duration=0.1)
    # Leaving the field (GoDugOutType); the clip moves the fielder, his marks follow his feet.
    for value, state, speed in DUGOUT:
        c.state(d + "DUGOUT." + state, c.clip("Defender_" + state, 1.0, loop=True, velocity=(0, 0, speed)),
                behaviours=[B("RepositionFootStepStateMachine"), B("PlayerDefenderStateChangeInning")])
        c.any(d + "DUGOUT." + state, [If("GoDugOut"), Eq("GoDugOutType", value)], duration=0.25)
    c.any(d + "DUGOUT.GoDugout_Walk", [If("GoDugOut")], duration=0.25)
    c.machine("DEFENSE").default = "IDLE"


def judge_parameters(c):
    # E_PARAMETER_JUDGE members.
    for name in ("tSO", "tStrike", "tBall", "tFoul", "tHit", "tOut_Normal", "tOut_Dynamic", "tSafe_Normal",
                 "tSafe_Dynamic", "tMove"):
        c.param(name, TRIGGER)
    for name in ("bMoveComplete", "bThrow", "bLeft"):
        c.param(name, BOOL, False)


def build_judge(plate):
    """The plate umpire's (CH) or a base umpire's (JD) controller: stance, set, calls."""
    c = Controller("Animator_Judge_CH" if plate else "Animator_Judge", "JUDGEMENT")
    judge_parameters(c)
    k = "CH" if plate else "JD"
    base = "Process.%s_basic" % k
    basic = c.state(base, c.clip("Judge_%s_Basic" % k, 2.5, loop=True))
    c.machine("Process").default = "%s_basic" % k
    if plate:
        # Set behind the catcher over the inside shoulder once the pitch starts (bLeft: left-handed batter).
        for state, left in (("CH_set", False), ("CH_set_L", True)):
            c.state("Process." + state, c.clip("Judge_" + state, 1.5, loop=True))
            basic.to("Process." + state, [If("bThrow"), If("bLeft") if left else IfNot("bLeft")], duration=0.2)
        calls = [("tStrike", "CH_strike", 1.6), ("tSO", "CH_strike_out", 2.2), ("tBall", "CH_ball", 1.2),
                 ("tFoul", "CH_foul", 1.6), ("tHit", "CH_hit", 1.5), ("tOut_Normal", "CH_out_normal", 1.8),
                 ("tOut_Dynamic", "CH_out_dynamic", 2.2), ("tSafe_Normal", "CH_safe_normal", 1.8),
                 ("tSafe_Dynamic", "CH_safe_dynamic", 2.2)]
    else:
        c.state("Process.JD_ready", c.clip("Judge_JD_Ready", 1.5, loop=True))
        basic.to("Process.JD_ready", [If("bThrow")], duration=0.2)
        calls = [("tFoul", "JD_foul", 1.6), ("tHit", "JD_hit", 1.2), ("tOut_Normal", "JD_out_normal", 1.8),
                 ("tOut_Dynamic", "JD_out_dynamic", 2.2), ("tSafe_Normal", "JD_safe_normal", 1.8),
                 ("tSafe_Dynamic", "JD_safe_dynamic", 2.2), ("tStrike", "JD_strike", 1.2),
                 ("tSO", "JD_strike_out", 1.2), ("tBall", "JD_ball", 1.0)]
    for trigger, state, length in calls:
        c.state("Process." + state, c.clip("Judge_" + state, length)).to(base, exit=1.0, duration=0.25)
        c.any("Process." + state, [If(trigger)], duration=0.1)
    # Moving to a better spot for a play, until the move is complete.
    move = c.state("Process.%s_move" % k, c.clip("Judge_%s_Move" % k, 0.8, loop=True, velocity=(0, 0, 3.0)))
    move.to(base, [If("bMoveComplete")], duration=0.2)
    c.any("Process.%s_move" % k, [If("tMove")], duration=0.2)
    c.root.default = "Process"
    return c


def build_directing():
    """The direction motions; each clip goes into the figures' "Directing_Motion" slot by name."""
    c = Controller("Animator_DIRECTING", "DIRECTING")
    c.param("Directing", TRIGGER)
    trot = {"D_HomeRun_base1", "D_HomeRun_base2", "D_HomeRun_base3", "D_Goodbye_Homerun_Base2"}
    for motion, seconds in direction_motions():
        speed = TROT_SPEED if motion in trot else (2.0 if "Run" in motion else 0.0)
        c.state("Motion." + motion, c.clip(motion, seconds, velocity=(0, 0, speed)))
    c.machine("Motion")
    c.root.default = "Motion"
    return c


def pitcher_clip_names(controller):
    return ["%s@P_wait_1" % controller, "%s@P_wait_2" % controller, "%s@P_throw_1" % controller,
            "%s@P_throw_2" % controller, "%s@P_throw_end" % controller]


def build_pitcher_motion(name, deliveries, kinds=("throw_1", "throw_2")):
    """A pitcher's own motion set: waits, deliveries to the release and the throw end. The clip names
    hold the slot words ("wait_1", "throw_1" ...) that the figures match when they replace clips."""
    c = Controller(name, "PITCHER")
    c.param("Throw", TRIGGER)
    set_throw, windup = deliveries
    # A special motion may be any pitcher's: it carries both hands' ball points.
    hand, slot = PITCHER_STYLE.get(name, ("RL", "Over"))
    wait_1 = c.clip("%s@P_wait_1" % name, 2.0, loop=True)
    wait_2 = c.clip("%s@P_wait_2" % name, 2.0, loop=True)
    end = c.clip("%s@P_throw_end" % name, FOLLOW_THROUGH, velocity=(0, 0, 0.6), curves=follow_through_curves(hand, slot))
    c.state("Motion.wait_1", wait_1)
    c.state("Motion.wait_2", wait_2)
    c.state("Motion.throw_end", end).to("Motion.wait_1", exit=1.0, duration=0.2)
    for kind, seconds, speed in (("throw_1", set_throw, 0.5), ("throw_2", windup, 0.45)):
        if kind not in kinds:
            continue
        clip = c.clip("%s@P_%s" % (name, kind), seconds, velocity=(0, 0, speed), marks={"release": seconds},
                      curves=delivery_curves(hand, slot, seconds))
        c.state("Motion." + kind, clip).to("Motion.throw_end", exit=1.0, duration=0.0)
        c.any("Motion." + kind, [If("Throw")], duration=0.1)
    c.root.default = "Motion"
    return c


def build_batter_motion(name, hit_contact):
    """A batter's own stance, load and centre swing (clip names hold "wait", "ready", "hit")."""
    c = Controller(name, "BATTER")
    c.param("Swing", TRIGGER)
    c.state("Motion.wait", c.clip("%s@B_wait" % name, 2.4, loop=True))
    c.state("Motion.ready", c.clip("%s@B_ready" % name, 0.6))
    c.state("Motion.hit", c.clip("%s@B_hit" % name, 0.95, velocity=(0, 0, 0.15), marks={"contact": hit_contact})) \
        .to("Motion.wait", exit=1.0, duration=0.2)
    c.any("Motion.hit", [If("Swing")], duration=0.05)
    c.root.default = "Motion"
    return c


def build_special(folder, name):
    """The special motion a card names: P_ (pitcher) or B_ (batter) with its number."""
    number = int(name.rsplit("_", 1)[1])
    if name.startswith("P_"):
        # 01 has both deliveries, 02 only the set position, 03 only the windup.
        kinds = {1: ("throw_1", "throw_2"), 2: ("throw_1",), 3: ("throw_2",)}[number]
        return build_pitcher_motion(name, (1.5 + 0.05 * number, 1.8 + 0.05 * number), kinds)
    if name.startswith("B_"):
        return build_batter_motion(name, 0.16 + 0.01 * number)
    fail("special motion %s/%s is neither a pitcher's nor a batter's" % (folder, name))


def controllers():
    """(resource path, controller) of every controller written."""
    out = [(OFFENSE, build_offense()), (DEFENSE, build_defense()), (JUDGE, build_judge(False)),
           (JUDGE_CH, build_judge(True)), (DIRECTING, build_directing())]
    for name in PITCHER_MOTIONS:
        out.append(("%s/Common/%s" % (SPECIAL_FOLDER, name), build_pitcher_motion(name, DELIVERY[name])))
    for folder, name in special_motions():
        out.append(("%s/%s/%s" % (SPECIAL_FOLDER, folder, name), build_special(folder, name)))
    return out


# ---------------------------------------------------------------------------------------------
# Object trees (object-data files): meshes, the humanoid rig, figures, umpires, parts, the ball.

def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def mesh(points, faces, inside):
    """Vertices and triangles whose normal, normalize(Cross(b - a, c - a)), points away from inside."""
    tris = []
    for a, b, cc in faces:
        n = cross(sub(points[b], points[a]), sub(points[cc], points[a]))
        centre = [(points[a][i] + points[b][i] + points[cc][i]) / 3.0 for i in range(3)]
        tris += [a, b, cc] if dot(n, sub(centre, inside)) > 0 else [a, cc, b]
    return {"vertices": [num(v) for p in points for v in p], "triangles": tris}


def box_mesh(centre, size):
    hx, hy, hz = [s / 2.0 for s in size]
    pts = [[centre[0] + sx * hx, centre[1] + sy * hy, centre[2] + sz * hz]
           for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    faces = []
    for a, b, cc, dd in quads:
        faces += [(a, b, cc), (a, cc, dd)]
    return mesh(pts, faces, centre)


def quad_mesh(size, up):
    """A quad of size (w, h) facing up (+y) when up is set, else facing -z (toward a camera behind)."""
    w, h = size[0] / 2.0, size[1] / 2.0
    if up:
        pts = [[-w, 0, -h], [w, 0, -h], [w, 0, h], [-w, 0, h]]
        inside = [0, -1, 0]
    else:
        pts = [[-w, -h, 0], [w, -h, 0], [w, h, 0], [-w, h, 0]]
        inside = [0, 0, 1]
    return mesh(pts, [(0, 1, 2), (0, 2, 3)], inside)


def ball_mesh(radius):
    r = radius
    pts = [[r, 0, 0], [-r, 0, 0], [0, r, 0], [0, -r, 0], [0, 0, r], [0, 0, -r]]
    faces = [(x, y, z) for x in (0, 1) for y in (2, 3) for z in (4, 5)]
    return mesh(pts, faces, [0, 0, 0])


# The humanoid rig of a 1.8 m player in the bind pose (arms out), facing +z with +x to his right:
# (name, parent, local position in metres). The hand helpers mark where the ball sits for a throw
# and the glove's pocket.
def _rig():
    bones = [("Bip001 Pelvis", "Root_Dummy", (0, 1.0, 0)), ("Bip001 Spine", "Bip001 Pelvis", (0, 0.09, -0.01)),
             ("Bip001 Spine1", "Bip001 Spine", (0, 0.13, 0)), ("Bip001 Spine2", "Bip001 Spine1", (0, 0.14, 0.01)),
             ("Bip001 Neck", "Bip001 Spine2", (0, 0.17, 0)), ("Bip001 Head", "Bip001 Neck", (0, 0.1, 0.01)),
             ("Bip001 HeadNub", "Bip001 Head", (0, 0.16, 0))]
    for side, s in (("L", -1), ("R", 1)):
        bones += [("Bip001 %s Clavicle" % side, "Bip001 Spine2", (s * 0.03, 0.12, 0)),
                  ("Bip001 %s UpperArm" % side, "Bip001 %s Clavicle" % side, (s * 0.15, -0.02, 0)),
                  ("Bip001 %s Forearm" % side, "Bip001 %s UpperArm" % side, (s * 0.3, 0, 0)),
                  ("Bip001 %s Hand" % side, "Bip001 %s Forearm" % side, (s * 0.26, 0, 0)),
                  ("Bip001 %s Finger0" % side, "Bip001 %s Hand" % side, (s * 0.03, -0.01, 0.03)),
                  ("Bip001 %s Finger1" % side, "Bip001 %s Hand" % side, (s * 0.09, 0, 0)),
                  ("%s_Hand_throw" % side, "Bip001 %s Hand" % side, (s * 0.06, -0.01, 0.02)),
                  ("%s_Hand_catch" % side, "Bip001 %s Hand" % side, (s * 0.08, 0.02, 0.05))]
    for side, s in (("L", -1), ("R", 1)):
        bones += [("Bip001 %s Thigh" % side, "Bip001 Pelvis", (s * 0.1, -0.05, 0)),
                  ("Bip001 %s Calf" % side, "Bip001 %s Thigh" % side, (0, -0.44, 0.01)),
                  ("Bip001 %s Foot" % side, "Bip001 %s Calf" % side, (0, -0.43, -0.02)),
                  ("Bip001 %s Toe0" % side, "Bip001 %s Foot" % side, (0, -0.06, 0.13))]
    return bones


RIG = _rig()
RIG_PARENT = dict((n, p) for n, p, _ in RIG)
RIG_OFFSET = dict((n, o) for n, _, o in RIG)


def bone_path(name):
    parts = [name]
    while parts[-1] != "Root_Dummy":
        parts.append(RIG_PARENT[parts[-1]])
    return "/".join(reversed(parts))


def bone_world(name):
    p = [0.0, 0.0, 0.0]
    while name != "Root_Dummy":
        p = [p[i] + RIG_OFFSET[name][i] for i in range(3)]
        name = RIG_PARENT[name]
    return p


def hand_curves(hand, keys):
    """Curves that carry the throwing hand's ball point through keys [(seconds, point in the
    pitcher's space with +x to his throwing side)], as local positions under the hand bone."""
    side = 1 if hand == "R" else -1
    bone = "%s_Hand_throw" % hand
    parent = bone_world(RIG_PARENT[bone])
    curves = []
    for axis, word in enumerate("xyz"):
        points = []
        for t, at in keys:
            world = (side * at[0], at[1], at[2])
            points.append([num(t), num(world[axis] - parent[axis])])
        curves.append({"path": bone_path(bone), "property": "localPosition." + word, "keys": points})
    return curves


def bind_hand(hand):
    """The ball point of the throwing hand in the bind pose, in the pitcher's space."""
    side = 1 if hand == "R" else -1
    p = bone_world("%s_Hand_throw" % hand)
    return (side * p[0], p[1], p[2])


def delivery_curves(hands, slot, seconds):
    """A delivery to the release: the hand hangs at the bind pose, is cocked as the arm action
    starts and reaches the release point at the end of the clip (for each hand named)."""
    pose = ARM_SLOTS[slot]
    return pelvis_curves(seconds) + [c for hand in hands for c in hand_curves(
        hand, [(0, bind_hand(hand)), (seconds - ARM_ACTION, pose["cocked"]), (seconds, pose["release"])])]


def pelvis_curves(seconds):
    """The pelvis held at its standing height over the clip: the body the arm works from."""
    at = RIG_OFFSET["Bip001 Pelvis"]
    return [{"path": bone_path("Bip001 Pelvis"), "property": "localPosition." + word,
             "keys": [[0, num(at[axis])], [num(seconds), num(at[axis])]]} for axis, word in enumerate("xyz")]


def follow_through_curves(hands, slot):
    """From the release back to the bind pose over the first part of the follow-through."""
    return pelvis_curves(FOLLOW_THROUGH) + [
        c for hand in hands for c in hand_curves(hand, [(0, ARM_SLOTS[slot]["release"]), (ARM_ACTION, bind_hand(hand))])]


def rig_tree(keep=None):
    """The Root_Dummy object with the rig's bones (only those in keep and their parents when given)."""
    wanted = None
    if keep is not None:
        wanted = set()
        for name in keep:
            while name != "Root_Dummy":
                wanted.add(name)
                name = RIG_PARENT[name]
    nodes = {"Root_Dummy": {"name": "Root_Dummy", "children": []}}
    for name, parent, offset in RIG:
        if wanted is not None and name not in wanted:
            continue
        node = {"name": name, "position": vec(offset), "children": []}
        nodes[name] = node
        nodes[parent]["children"].append(node)

    def prune(node):
        for child in node["children"]:
            prune(child)
        if not node["children"]:
            del node["children"]
    prune(nodes["Root_Dummy"])
    return nodes["Root_Dummy"]


def renderer(kind, mesh_name, materials, **fields):
    r = {"type": kind, "mesh": mesh_name, "materials": materials}
    r.update(fields)
    return r


def skinned(mesh_name, materials, bones, quality=2):
    paths = [bone_path(b) for b in bones]
    return renderer("SkinnedMeshRenderer", mesh_name, materials, bones=paths, rootBone=paths[0], quality=quality)


def material_path(name):
    return MATERIAL_FOLDER + "/" + name


# Materials written besides those the parts table names: (path, shader, colour).
MATERIALS = {
    "Player/Material/M_ShadowMesh": ("Vark Shader/Player/Shadow", [0, 0, 0, 0.45]),
    "Player/Material/M_ShadowPlane": ("Vark Shader/Player/Shadow", [0, 0, 0, 0.5]),
    "Player/Material/M_ShadowProjector": ("Vark Shader/Projector/Shadow", [0, 0, 0, 0.5]),
    "Player/Material/M_NameCard": ("Vark Shader/UI/NameCard", [1, 1, 1, 1]),
    "Player/Material/M_ErrorMark": ("Vark Shader/UI/Mark", [1, 0.2, 0.2, 1]),
    "Player/Material/M_Eff_Powder_Batter": ("Vark Shader/Effect/Additive", [1, 0.85, 0.4, 1]),
    "Player/Material/M_Eff_Powder_Pitcher": ("Vark Shader/Effect/Additive", [0.5, 0.8, 1, 1]),
    "Player/Material/Mat_Judge_Body": ("Vark Shader/Player/Uniform", [0.1, 0.12, 0.2, 1]),
    "Player/Material/Mat_Judge_Gear": ("Vark Shader/Player/Equip", [0.15, 0.15, 0.15, 1]),
    "Ball/Material/M_Ball": ("Vark Shader/Ball/Ball", [1, 1, 1, 1]),
    "Ball/Material/M_BallShadow": ("Vark Shader/Projector/Shadow", [0, 0, 0, 0.6]),
    "Ball/Material/M_BallPos": ("Vark Shader/Projector/Decal", [1, 0.9, 0.2, 0.8]),
}
SKIN = material_path("Mat_Player_Skin")
SHADOW_MESH = "Player/Material/M_ShadowMesh"


def part_materials():
    """Materials of the parts table, shader by the rows that name them."""
    found = {}
    for row in read_table("PartsMaterial"):
        found.setdefault(material_path(row[5]), row[6])
    return found


def figure_extras():
    """The children every player figure carries besides its rig."""
    return [
        {"name": "ShadowPlane", "position": [0, 0.005, 0],
         "components": [renderer("MeshRenderer", "ShadowQuad", ["Player/Material/M_ShadowPlane"],
                                 castShadows=False, receiveShadows=False)]},
        {"name": "SHProjector", "position": [0, 0.92285, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Projector", "orthographicSize": 0.6,
                         "material": "Player/Material/M_ShadowProjector"}]},
        {"name": "NameCard", "position": [0, 2.05, 0],
         "components": [renderer("MeshRenderer", "NameQuad", ["Player/Material/M_NameCard"], castShadows=False)]},
        {"name": "Error_Group", "position": [0, 2.3, 0], "children": [
            {"name": mark, "position": [0 if mark == "bad_pitch" else -0.7, 0, 0],
             "components": [renderer("MeshRenderer", "MarkQuad", ["Player/Material/M_ErrorMark"], castShadows=False)]}
            for mark in ("bad_pitch", "hit_pitch", "wild_pitch")]},
    ]


def player_figure():
    return {"meshes": {"ShadowQuad": quad_mesh((0.9, 0.9), True), "NameQuad": quad_mesh((0.8, 0.2), False),
                       "MarkQuad": quad_mesh((0.4, 0.4), False)},
            "root": {"name": "PlayerCommon",
                     "components": [{"type": "Animator", "controller": DEFENSE, "applyRootMotion": True},
                                    {"type": "HeadLook", "weight": 1}],
                     "children": [rig_tree()] + figure_extras()}}


BODY_BONES = ["Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2", "Bip001 Neck", "Bip001 Head",
              "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 R UpperArm", "Bip001 R Forearm",
              "Bip001 L Thigh", "Bip001 L Calf", "Bip001 R Thigh", "Bip001 R Calf"]


def umpire_figure(plate):
    name = "Judgment_A_01_H" if plate else "Judgment_B_01_H"
    gear = ("Judge_Protector", "Gear", ["Bip001 Spine1", "Bip001 Spine2"], ((0, 1.3, 0.12), (0.4, 0.44, 0.08))) \
        if plate else ("Judge_Cap", "Gear", ["Bip001 Head"], ((0, 1.76, 0.03), (0.2, 0.09, 0.27)))
    return {"meshes": {"Body": box_mesh((0, 0.9, 0), (0.44, 1.62, 0.28)), "Gear": box_mesh(*gear[3]),
                       "ShadowQuad": quad_mesh((0.9, 0.9), True)},
            "root": {"name": name,
                     "components": [{"type": "Animator", "controller": JUDGE_CH if plate else JUDGE,
                                     "applyRootMotion": True}],
                     "children": [rig_tree(),
                                  {"name": "ShadowPlane", "position": [0, 0.005, 0],
                                   "components": [renderer("MeshRenderer", "ShadowQuad",
                                                           ["Player/Material/M_ShadowPlane"], castShadows=False)]},
                                  {"name": "Judge_Body",
                                   "components": [skinned("Body", ["Player/Material/Mat_Judge_Body"], BODY_BONES)]},
                                  {"name": gear[0],
                                   "components": [skinned(gear[1], ["Player/Material/Mat_Judge_Gear"], gear[2])]}]}}


def shadow_model():
    """The skinned shadow meshes: the body, a bat in either hand and a glove on either hand."""
    pieces = [("Body_Shadow", BODY_BONES, ((0, 0.9, 0), (0.42, 1.62, 0.26))),
              ("B_Bat_Default_L", ["Bip001 L Hand"], ((-0.8, 1.45, 0.45), (0.07, 0.07, 0.84))),
              ("B_Bat_Default_R", ["Bip001 R Hand"], ((0.8, 1.45, 0.45), (0.07, 0.07, 0.84))),
              ("D_GLV_Pit_L", ["Bip001 L Hand"], ((-0.82, 1.46, 0.02), (0.2, 0.05, 0.16))),
              ("D_GLV_Pit_R", ["Bip001 R Hand"], ((0.82, 1.46, 0.02), (0.2, 0.05, 0.16)))]
    return {"meshes": dict((n, box_mesh(*b)) for n, _, b in pieces),
            "root": {"name": "PlayerShadow",
                     "children": [rig_tree()] + [{"name": n, "components": [skinned(n, [SHADOW_MESH], bones)]}
                                                 for n, bones, _ in pieces]}}


def effect_model(name, material):
    return {"meshes": {"PowderQuad": quad_mesh((0.3, 0.3), False)},
            "root": {"name": name, "children": [
                {"name": "Powder", "components": [renderer("MeshRenderer", "PowderQuad", [material],
                                                           castShadows=False, receiveShadows=False)]}]}}


# Part kinds: bones the part is skinned to and its box in the bind pose (centre, size), left side.
PART_SHAPES = {
    "face": (["Bip001 Head"], (0, 1.69, 0.06), (0.16, 0.22, 0.08)),
    "hair": (["Bip001 Head"], (0, 1.75, -0.01), (0.19, 0.12, 0.2)),
    "beard": (["Bip001 Head"], (0, 1.61, 0.09), (0.12, 0.06, 0.04)),
    "goggle": (["Bip001 Head"], (0, 1.7, 0.1), (0.17, 0.05, 0.03)),
    "neck": (["Bip001 Neck"], (0, 1.55, 0), (0.11, 0.1, 0.11)),
    "neckless": (["Bip001 Neck"], (0, 1.5, 0.04), (0.14, 0.02, 0.12)),
    "jersey": (["Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2", "Bip001 L Clavicle", "Bip001 R Clavicle"],
               (0, 1.3, 0), (0.4, 0.48, 0.24)),
    "pants": (["Bip001 Pelvis", "Bip001 L Thigh", "Bip001 R Thigh", "Bip001 L Calf", "Bip001 R Calf"],
              (0, 0.72, 0), (0.36, 0.62, 0.24)),
    "socks": (["Bip001 L Calf", "Bip001 R Calf"], (0, 0.3, 0), (0.3, 0.4, 0.12)),
    "sleeve_L": (["Bip001 L UpperArm", "Bip001 L Forearm"], (-0.46, 1.46, 0), (0.56, 0.09, 0.09)),
    "sleeve_short_L": (["Bip001 L UpperArm"], (-0.27, 1.46, 0), (0.18, 0.11, 0.11)),
    "hand_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.79, 1.45, 0.01), (0.12, 0.04, 0.09)),
    "spike": (["Bip001 L Foot", "Bip001 L Toe0", "Bip001 R Foot", "Bip001 R Toe0"], (0, 0.05, 0.05),
              (0.34, 0.1, 0.28)),
    "helmet": (["Bip001 Head"], (0, 1.74, 0), (0.24, 0.2, 0.26)),
    "bat_L": (["Bip001 L Hand"], (-0.8, 1.45, 0.45), (0.07, 0.07, 0.84)),
    "arm_band_L": (["Bip001 L Forearm"], (-0.7, 1.46, 0), (0.06, 0.08, 0.08)),
    "elbow_guard_L": (["Bip001 L UpperArm", "Bip001 L Forearm"], (-0.48, 1.46, 0), (0.12, 0.1, 0.1)),
    "foot_guard_L": (["Bip001 L Calf", "Bip001 L Foot"], (-0.1, 0.22, 0.06), (0.1, 0.3, 0.06)),
    "glove_batter_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.79, 1.45, 0.01),
                       (0.13, 0.05, 0.1)),
    "glove_runner_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.79, 1.45, 0.01),
                       (0.13, 0.05, 0.1)),
    "cap": (["Bip001 Head"], (0, 1.77, 0.03), (0.2, 0.09, 0.27)),
    "glove_pitcher_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.82, 1.46, 0.02),
                        (0.2, 0.05, 0.16)),
    "glove_1stbase_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.83, 1.46, 0.02),
                        (0.28, 0.05, 0.18)),
    "glove_infield_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.82, 1.46, 0.02),
                        (0.2, 0.05, 0.15)),
    "glove_outfield_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.83, 1.46, 0.02),
                         (0.25, 0.05, 0.17)),
    "catcher_helmet": (["Bip001 Head"], (0, 1.7, 0.02), (0.25, 0.28, 0.28)),
    "catcher_chest_guard": (["Bip001 Spine1", "Bip001 Spine2"], (0, 1.28, 0.1), (0.38, 0.42, 0.06)),
    "catcher_foot_guard": (["Bip001 L Calf", "Bip001 R Calf", "Bip001 L Foot", "Bip001 R Foot"], (0, 0.3, 0.07),
                           (0.34, 0.46, 0.08)),
    "catcher_glove_L": (["Bip001 L Hand", "Bip001 L Finger0", "Bip001 L Finger1"], (-0.83, 1.46, 0.03),
                        (0.26, 0.1, 0.26)),
}


def part_shape(kind):
    if kind in PART_SHAPES:
        return PART_SHAPES[kind]
    if kind.endswith("_R") and kind[:-2] + "_L" in PART_SHAPES:  # the right side mirrors the left
        bones, centre, size = PART_SHAPES[kind[:-2] + "_L"]
        return [b.replace(" L ", " R ") for b in bones], (-centre[0], centre[1], centre[2]), size
    fail("no shape for part kind %s" % kind)


GLOVES = {301, 302, 303, 304, 305, 306, 307, 308, 403, 404}


def part_models():
    """(template path, data path, object data) of every part mesh the parts table names: a box skinned
    to the bones of its kind, with its materials (a glove's second material is the bare hand)."""
    items = dict((int(r[0]), (r[1], int(r[2]))) for r in read_table("PartsItem"))
    models = {}
    for row in read_table("PartsMaterial"):
        tid, mesh_name, index, material = int(row[0]), row[3], int(row[4]), row[5]
        if tid not in items:
            fail("PartsMaterial row %d names no part item" % tid)
        item_name, kind = items[tid]
        kind_name = PARTS_TYPE[kind]
        path = "Player/Mesh/%s/%s" % (kind_name, mesh_name)
        if path in models or index != 1:
            continue
        bones, centre, size = part_shape(kind_name)
        materials = [material_path(material)] + ([SKIN] if kind in GLOVES else [])
        data = {"meshes": {"Part": box_mesh(centre, size)},
                "root": {"name": mesh_name,
                         "children": [rig_tree(bones),
                                      {"name": item_name, "components": [skinned("Part", materials, bones)]}]}}
        models[path] = (OBJECT_DATA + "/" + path, data)
    return sorted((k, v[0], v[1]) for k, v in models.items())


BALL_RADIUS = 0.0366  # 7.3 cm


def ball_template():
    return {"meshes": {"Ball": ball_mesh(BALL_RADIUS)},
            "root": {"name": "BaseBall",
                     "components": [{"type": "ClipAnimation", "clips": ["Ball/Animation/Ball_Spin"],
                                     "clip": "Ball_Spin", "playAutomatically": False}],
                     "children": [
                         {"name": "Ball", "components": [renderer("MeshRenderer", "Ball", ["Ball/Material/M_Ball"])]},
                         {"name": "Eff_Trail_1", "components": [{"type": "TrailRenderer", "time": 0.2,
                                                                 "emitting": True}]},
                         {"name": "SHProjector", "rotation": [90, 0, 0],
                          "components": [{"type": "Projector", "orthographicSize": 0.1,
                                          "material": "Ball/Material/M_BallShadow"}]},
                         {"name": "BallPos", "rotation": [90, 0, 0],
                          "components": [{"type": "Projector", "orthographicSize": 0.5,
                                          "material": "Ball/Material/M_BallPos"}]}]}}


def ball_spin_clip():
    # About 1800 rpm of a pitch: one turn in a third of a second, looped while the ball flies.
    return {"name": "Ball_Spin", "length": 0.33, "loop": True, "wrapMode": "Loop",
            "curves": [{"path": "Ball", "property": "localEulerAngles.x", "keys": [[0, 0], [0.33, 360]]}]}


def templates():
    """(template path, data path, object data) of every template."""
    out = [(MODEL_FOLDER + "/PlayerCommon", player_figure()),
           (MODEL_FOLDER + "/Judgment_A_01_H", umpire_figure(True)),
           (MODEL_FOLDER + "/Judgment_B_01_H", umpire_figure(False)),
           (MODEL_FOLDER + "/PlayerShadow", shadow_model()),
           (MODEL_FOLDER + "/Eff_BallPowder_Batter", effect_model("Eff_BallPowder_Batter",
                                                                  "Player/Material/M_Eff_Powder_Batter")),
           (MODEL_FOLDER + "/Eff_BallPowder_Pitcher", effect_model("Eff_BallPowder_Pitcher",
                                                                   "Player/Material/M_Eff_Powder_Pitcher")),
           (BALL_TEMPLATE, ball_template())]
    return [(path, OBJECT_DATA + "/" + path, data) for path, data in out] + part_models()


# ---------------------------------------------------------------------------------------------
# Names the game code relies on, with the folder of the code that looks each up:
# (kind, owner resource path, name, user). Kinds: controller, machine, state (full paths), parameter
# ("name:Type"), clip, behaviour ("Type@full path" of the machine or state carrying it), template,
# object (path below the template root), component ("object path:Type", "" for the root).

def named():
    n = []

    def add(kind, owner, names, part):
        for name in names:
            n.append((kind, owner, name, part))

    for path in [OFFENSE, DEFENSE, JUDGE, JUDGE_CH, DIRECTING]:
        add("controller", path, [""], "figure")
    for name in PITCHER_MOTIONS:
        add("controller", "%s/Common/%s" % (SPECIAL_FOLDER, name), [""], "figure")
    for folder, name in special_motions():
        add("controller", "%s/%s/%s" % (SPECIAL_FOLDER, folder, name), [""], "figure (PlayerParts)")

    # Batter, runners, parameters, slots.
    o = OFFENSE
    add("machine", o, ["ATTACKER.BATTER", "ATTACKER.EVENT", "ATTACKER.EVENT.ADMISSION", "ATTACKER.EVENT.BB",
                       "ATTACKER.EVENT.HBP", "ATTACKER.EVENT.SO", "ATTACKER.EVENT.HR", "ATTACKER.EVENT.HR.1B",
                       "ATTACKER.EVENT.HR.2B", "ATTACKER.EVENT.HR.3B", "ATTACKER.EVENT.HR.HB"], "mechanism")
    add("machine", o, ["ATTACKER.EVENT.R_HR", "ATTACKER.EVENT.R_STEAL", "ATTACKER.RUNNER.EVENT_ACTION",
                       "ATTACKER.RUNNER.RUN_ACTION.RUN_END"], "mechanism")
    swings = []
    for cell in ZONE_CELLS:
        for kind in SWING_KINDS:
            for side in ("RIGHT", "LEFT"):
                swings.append("ATTACKER.BATTER.NORMAL.SWING.%s.StrikeZone_%s.%s" % (side, cell, kind))
    rest = ["NORMAL.CANCEL.cancel_normal", "NORMAL.CANCEL.cancel_normal_L", "NORMAL.CANCEL.cancel_in",
            "NORMAL.CANCEL.cancel_in_L", "BUNT.BUNT_SWING.HIT_SWING.swing", "BUNT.BUNT_SWING.HIT_SWING.swing_L",
            "BUNT.BUNT_SWING.HIT_SWING.foul", "BUNT.BUNT_SWING.HIT_SWING.foul_L"]
    for side in ("RIGHT", "LEFT"):
        rest += ["BATTER_EVENT.CLAER_BATTERBOX.%s.%s" % (side, s)
                 for s in ("BatterBox_Normal", "BatterBox_Stop", "BatterBox_Run_Action", "BatterBox_Run_End")]
    add("state", o, swings + ["ATTACKER.BATTER." + s for s in rest], "mechanism")
    add("state", o, ["ATTACKER.EVENT.ADMISSION.%s.STRETCH_%d" % (side, k) for side in ("RIGHT", "LEFT")
                     for k in range(1, 16)], "mechanism")
    add("state", o, ["ATTACKER.EVENT.%s.%s" % (m, s) for m in ("BB", "HBP", "SO") for s in ("right", "left")],
        "mechanism")
    hr = {"1B": ["HR_1B_NORMAL_1", "HR_1B_NORMAL_2", "HR_1B_WITH_COACH"], "2B": ["HR_2B_NORMAL_1", "HR_2B_NORMAL_2"],
          "3B": ["HR_3B_NORMAL", "HR_3B_WITH_COACH_1", "HR_3B_WITH_COACH_2", "HR_3B_TURN_AROUND"],
          "HB": ["HR_HB_SOLO_NORMAL_1", "HR_HB_SOLO_NORMAL_2", "HR_HB_SOLO_NORMAL_3", "HR_HB_SOLO_TURN_AROUND_1",
                 "HR_HB_SOLO_TURN_AROUND_2", "HR_HB_MULTI_WITH_NEXT", "HR_HB_MULTI_WITH_PREV_1",
                 "HR_HB_MULTI_WITH_PREV_2"]}
    add("state", o, ["ATTACKER.EVENT.HR.%s.%s" % (m, s) for m in ("1B", "2B", "3B", "HB") for s in hr[m]], "mechanism")
    add("state", o, ["ATTACKER.EVENT.R_HR." + s for s in ("HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2")] +
        ["ATTACKER.EVENT.R_STEAL.STEAL_%d" % k for k in (1, 2, 3)] +
        ["ATTACKER.RUNNER.EVENT_ACTION." + s for s in ("BALL_DEAD.stop", "TURN.foward_2_back", "TURN.back_2_foward",
                                                       "TAG_UP.return_1b2b", "TAG_UP.ready_1b2b", "TAG_UP.return_3b",
                                                       "TAG_UP.ready_3b")] +
        ["ATTACKER." + RUN_END + p for p, _, _, _, _ in RUN_END_STATES], "mechanism")
    add("state", o, ["ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT"], "running")
    add("parameter", o, ["%s:%s" % (p, k) for p, k in (
        ("tCurrBatter", TRIGGER), ("tRun", TRIGGER), ("tEvent", TRIGGER), ("bLeft", BOOL), ("bOut", BOOL),
        ("nEventType", INT), ("nEventDetailType", INT), ("tRunnerArrive", TRIGGER), ("Advance", BOOL),
        ("bMirror", BOOL), ("bBunt", BOOL), ("bReady", BOOL), ("bHit", BOOL), ("nHitStep", INT),
        ("nStrikeZone", INT), ("nSwing", INT), ("nBatterValue", INT), ("fHitBlendX", FLOAT), ("fHitBlendY", FLOAT),
        ("tRunnerEvent", TRIGGER), ("bLead", BOOL), ("fAccelBlend", FLOAT), ("fDirectionBlend", FLOAT),
        ("nRunStep", INT), ("nCastType", INT), ("nRunnerValue", INT), ("nRunnerEventValue", INT), ("nEndType", INT),
        ("RunEndDetail", INT))], "mechanism")
    add("parameter", o, ["LookDirBlend:Float", "LeadType:Int", "tLead:Trigger"], "running")
    add("parameter", o, ["ClearBatterBoxSafe:Bool", "ClearBatterBoxWait:Bool"], "mechanism")
    add("parameter", o, ["Directing:Trigger"], "presentation")
    add("clip", o, ["Batter_%s_Batting_%s" % (w, s) for w in ("Left", "Right") for s in ("Wait", "Ready")] +
        ["Batter_Left_BattingZone5_Hit", "Batter_Right_BattingZone5_Hit", "Directing_Motion"], "figure")
    batter_machines = [("AnimatorBatter", "BATTER"), ("PlayerBatterStateAdmission", "EVENT.ADMISSION"),
                       ("PlayerBatterStateBB", "EVENT.BB"), ("PlayerBatterStateHBP", "EVENT.HBP"),
                       ("PlayerBatterStateSO", "EVENT.SO"), ("PlayerBatterStateHR", "EVENT.HR"),
                       ("PlayerBatterStateHR1B", "EVENT.HR.1B"), ("PlayerBatterStateHR2B", "EVENT.HR.2B"),
                       ("PlayerBatterStateHR3B", "EVENT.HR.3B"), ("PlayerBatterStateHRHB", "EVENT.HR.HB")]
    for kind, path in batter_machines:
        add("behaviour", o, ["%s@ATTACKER.%s" % (kind, path)], "mechanism")
    for side in ("RIGHT", "LEFT"):
        add("behaviour", o, ["PlayerBatterState_BatOtherHand@ATTACKER.BATTER.BATTER_EVENT.CLAER_BATTERBOX.%s.%s"
                             % (side, s) for s in ("BatterBox_Normal", "BatterBox_Stop")], "mechanism")
    runner_behaviours = [("AnimatorRunner_EventAction", "ATTACKER.RUNNER.EVENT_ACTION"),
                         ("AnimatorRunner_RunEnd", "ATTACKER.RUNNER.RUN_ACTION.RUN_END"),
                         ("PlayerRunnerStateHR", "ATTACKER.EVENT.R_HR"),
                         ("PlayerRunnerStateSteal", "ATTACKER.EVENT.R_STEAL"), ("PlayerRunnerCastSetup", ""),
                         ("PlayerRunnerRunEnd", ""), ("PlayerRunnerStateLeadMove", ""),
                         ("PlayerRunnerStateLeadReturn", ""), ("PlayerRunnerStateLeadWait", ""),
                         ("PlayerObjectSetBodyTransform", "")]
    for kind, path in runner_behaviours:
        add("behaviour", o, ["%s@%s" % (kind, path)], "mechanism")

    # Pitcher, catcher and fielders.
    d = DEFENSE
    add("machine", d, ["DEFENDER.PITCHER.P_WAIT", "DEFENDER.PITCHER.P_THROW", "DEFENDER.PITCHER.P_HOLD",
                       "DEFENDER.PITCHER.P_RETURN", "DEFENDER.PITCHER.P_DEFENCE", "DEFENDER.PITCHER.P_SITUATION",
                       "DEFENDER.CATCHER.C_WAIT", "DEFENDER.CATCHER.C_CATCH", "DEFENDER.CATCHER.C_RETURN",
                       "DEFENDER.CATCHER.C_DEFENCE", "DEFENDER.CATCHER.C_SITUATION.C_SO"], "mechanism")
    add("machine", d, ["DEFENDER.DEFENSE", "DEFENDER.CREATE", "DEFENDER.SITUATION"], "mechanism")
    p_throw = ["P_throw_1", "P_throw_2", "P_homerun_derby_throw", "P_L_homerun_derby_throw", "P_throw_end",
               "P_homerun_derby_throw_end", "P_L_homerun_derby_throw_end"]
    add("state", d, ["DEFENDER.PITCHER.P_WAIT.P_wait_1", "DEFENDER.PITCHER.P_WAIT.P_wait_2"] +
        ["DEFENDER.PITCHER.P_THROW." + s for s in p_throw] +
        ["DEFENDER.PITCHER.P_HOLD.P_hold_%db" % b for b in (1, 2, 3)] +
        ["DEFENDER.PITCHER.P_HOLD.P_L_hold_%db" % b for b in (1, 2, 3)], "mechanism")
    catches = ["DEFENDER.CATCHER.C_CATCH.CATCH_TYPE %d.HD_catch%d_de" % (CATCHER_TYPE_OF[m], m) for m in range(1, 18)]
    returns = ["HD_throw_%d" % k for k in (1, 10, 11, 12, 15, 16, 17)] + \
        ["HD_return_%d" % k for k in (1, 15, 16, 17)] + \
        ["HD_STRIKEOUT_THROW_%d_%s" % (k, e) for e in ("AC", "END") for k in (1, 2, 3)]
    add("state", d, catches + ["DEFENDER.CATCHER.C_RETURN." + s for s in returns], "mechanism")
    add("state", d, ["DEFENDER.CATCHER.C_WAIT.HD_wait"], "mechanism")
    add("state", d, ["DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1"] +
        ["DEFENDER.DEFENSE.READY." + s for s in ("INFIELDER_READY1", "INFIELDER_READY2", "OUTFIELDER_READY1",
                                                 "1B_BaseDefense_Wait", "1B_Move_Run_Defense_Wait_start")], "mechanism")
    add("state", d, ["DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1"], "fielding")
    add("state", d, ["DEFENDER.DEFENSE.ERROR.JUGGLE"], "mechanism")
    add("parameter", d, ["%s:%s" % (p, k) for p, k in (
        ("PitcherWait", TRIGGER), ("bPitcherThrow", BOOL), ("bPitcherHold", BOOL), ("bHit", BOOL),
        ("nPitcherThrowType", INT), ("bCatcherCatch", BOOL), ("bCatcherCatchEnd", BOOL), ("CatcherCatchType", INT),
        ("CatcherCatchDetailType", INT), ("tSituationP", TRIGGER), ("tSituationC", TRIGGER), ("tSituationD", TRIGGER),
        ("SituationType", INT), ("SituationDetailType", INT), ("bHomerunDerbyMode", BOOL),
        ("LeftHand", BOOL), ("Infielder", BOOL), ("Idle", TRIGGER))], "mechanism")
    add("parameter", d, ["PRewind:Bool", "ShouldRotate_OnExit:Bool", "RunWatchFront:Bool", "HitCatchType:Int"],
        "mechanism")
    add("parameter", d, ["DefenseReady:Trigger", "DefenseReadyType:Int", "Turn:Trigger", "TurnAngle:Float",
                         "HitCatch:Trigger", "Run:Trigger", "RunStop:Trigger", "RunStopType:Int", "Throw:Trigger",
                         "ThrowCatch:Trigger", "Juggle:Trigger", "BaseStep:Trigger", "CatchWait:Trigger",
                         "CatchEnd:Trigger", "GoDugOut:Trigger", "RoundingReady:Trigger"], "mechanism")
    add("parameter", d, ["RunType:Int", "HitCatchToEndMotion:Bool", "LineDriveMotionSpeed:Float",
                         "PitchMotionSpeed:Float", "CallPlay:Trigger", "CallPlayType:Int"], "mechanism")
    add("parameter", d, ["StandUp:Trigger", "StartWalk:Trigger", "StopWalk:Trigger", "GoDugOutType:Int",
                         "TagNeed:Bool", "TagType:Int"], "mechanism")
    add("parameter", d, ["ThrowType:Int", "WaitForThrow:Trigger", "ThrowCatchType:Int", "TagReady:Trigger",
                         "TagAction:Trigger", "TagEndAct:Int", "BaseStepType:Int", "CatchEndType:Int"], "mechanism")
    add("parameter", d, ["ThrowCatchToEndMotion:Bool"], "fielding")
    add("parameter", d, ["CatcherCatchReadyX:Float", "CatcherCatchReadyY:Float", "CatcherCatchType:Int",
                         "CatcherCatchX:Float", "CatcherCatchY:Float", "CatcherFramingX:Float",
                         "CatcherFramingY:Float", "CatcherCatchEndMotionSpeed:Float", "bPitcherThrow:Bool",
                         "CatcherCatchReadyTrigger:Trigger", "CatcherCatchTrigger:Trigger"], "fielding")
    add("parameter", d, ["Directing:Trigger"], "presentation")
    add("clip", d, list(pitcher_slots().values()) + ["Directing_Motion"], "figure")
    for kind, path in (("PlayerPitcherStateWait", "P_WAIT"), ("PlayerPitcherStateThrow", "P_THROW"),
                       ("PlayerPitcherStateHold", "P_HOLD"), ("PlayerPitcherStateReturn", "P_RETURN"),
                       ("PlayerPitcherStateDefense", "P_DEFENCE"), ("PlayerPitcherStateSituation", "P_SITUATION")):
        add("behaviour", d, ["%s@DEFENDER.PITCHER.%s" % (kind, path)], "mechanism")
    for kind, path in (("PlayerCatcherStateWait", "C_WAIT"), ("PlayerCatcherStateCatch", "C_CATCH"),
                       ("PlayerCatcherStateReturn", "C_RETURN"), ("PlayerCatcherDefense", "C_DEFENCE"),
                       ("PlayerCatcherSituationSO", "C_SITUATION.C_SO")):
        add("behaviour", d, ["%s@DEFENDER.CATCHER.%s" % (kind, path)], "mechanism")
    add("behaviour", d, ["PlayerDefenderStateCreate@DEFENDER.CREATE",
                         "PlayerDefenderStateSituation@DEFENDER.SITUATION"] +
        ["%s@" % kind for kind in ("PlayerDefenderFeetCalibrate", "PlayerDefenderBodyCalibrate",
                                   "PlayerDefenderRoundingStartTime", "PlayerDefenderSetGoDugOutType",
                                   "PlayerDefenderSetIdle", "PlayerDefenderStateAttachBall2Hand",
                                   "PlayerDefenderStateRotate", "PlayerDefenderStateRotateOnExit",
                                   "PlayerDefenderStateLockMove_Rotation", "PlayerDefenderStateLockRotation",
                                   "PlayerDefenderStateLockRotation_Move", "PlayerDefenderStateRotationAndMove",
                                   "PlayerDefenderStateRunWatchBack", "PlayerDefenderStateChangeInning",
                                   "RepositionFootStepStateMachine")], "mechanism")
    # The fielding motion tables name the animations their rows play.
    add("state", d, ["DEFENDER.DEFENSE.CATCH." + m for _, m, _, _, _ in HIT_CATCH], "fielding (DHitCatchMotionInfo)")
    add("state", d, ["DEFENDER.DEFENSE.THROW." + m for _, m, _, _, _ in THROW], "fielding (DThrowMotionInfo)")
    add("state", d, ["DEFENDER.DEFENSE.THROW_CATCH." + m for _, m, _, _, _ in THROW_CATCH],
        "fielding (DThrowCatchMotionInfo)")
    add("state", d, ["DEFENDER.DEFENSE.TAG." + m for _, m, _, _, _ in TAG_CAST], "fielding (DTagCastMotionInfo)")

    # Umpires, directions, pitcher motions.
    for path, state in ((JUDGE_CH, "JUDGEMENT.Process.CH_basic"), (JUDGE, "JUDGEMENT.Process.JD_basic")):
        add("state", path, [state], "presentation")
        add("parameter", path, ["%s:Trigger" % t for t in ("tSO", "tStrike", "tBall", "tFoul", "tHit", "tOut_Normal",
                                                          "tOut_Dynamic", "tSafe_Normal", "tSafe_Dynamic", "tMove")] +
            ["%s:Bool" % b for b in ("bMoveComplete", "bThrow", "bLeft")], "presentation")
    add("clip", DIRECTING, [m for m, _ in direction_motions()], "presentation (IngameDirectionCondition)")
    for name in PITCHER_MOTIONS:
        add("clip", "%s/Common/%s" % (SPECIAL_FOLDER, name), pitcher_clip_names(name), "figure")

    # Figures, umpires, shadow model, effects and the ball.
    player = MODEL_FOLDER + "/PlayerCommon"
    add("template", player, [""], "figure")
    add("object", player, ["Root_Dummy"] + [bone_path(b) for b in ("Bip001 Pelvis", "Bip001 Neck", "L_Hand_throw",
                                                                  "R_Hand_throw", "L_Hand_catch", "R_Hand_catch")],
        "mechanism")
    add("object", player, ["ShadowPlane", "SHProjector", "NameCard", "Error_Group", "Error_Group/bad_pitch",
                           "Error_Group/hit_pitch", "Error_Group/wild_pitch"], "figure")
    add("component", player, [":Animator", ":HeadLook"], "mechanism")
    for name in ("Judgment_A_01_H", "Judgment_B_01_H"):
        path = MODEL_FOLDER + "/" + name
        add("template", path, [""], "figure")
        add("object", path, ["Root_Dummy", bone_path("Bip001 Pelvis"), "ShadowPlane"], "presentation")
        add("component", path, [":Animator"], "presentation")
    shadow = MODEL_FOLDER + "/PlayerShadow"
    add("template", shadow, [""], "figure")
    add("object", shadow, ["Root_Dummy", "B_Bat_Default_L", "B_Bat_Default_R", "D_GLV_Pit_L", "D_GLV_Pit_R"], "figure")
    for name in ("Eff_BallPowder_Batter", "Eff_BallPowder_Pitcher"):
        add("template", MODEL_FOLDER + "/" + name, [""], "figure")
    add("template", BALL_TEMPLATE, [""], "ball")
    add("object", BALL_TEMPLATE, ["Eff_Trail_1", "SHProjector", "BallPos"], "ball")
    add("component", BALL_TEMPLATE, ["Eff_Trail_1:TrailRenderer", "SHProjector:Projector", "BallPos:Projector",
                                     ":ClipAnimation"], "ball")
    for path, _, _ in part_models():
        add("template", path, [""], "figure (PartsMaterial)")
    return [e for e in n if e[1]]


def object_index(data):
    """{object path below the root: object} of a template's tree ("" for the root)."""
    found = {}

    def walk(obj, path):
        found[path] = obj
        for child in obj.get("children", []):
            walk(child, (path + "/" if path else "") + child["name"])
    walk(data["root"], "")
    return found


def check_template(path, data, controller_paths_, material_paths, clip_paths):
    objects = object_index(data)
    meshes = data.get("meshes", {})
    for opath, obj in objects.items():
        for comp in obj.get("components", []):
            where = "%s: %s" % (path, opath or "(root)")
            if "mesh" in comp and comp["mesh"] not in meshes:
                fail("%s: no mesh %s" % (where, comp["mesh"]))
            for m in comp.get("materials", []) + ([comp["material"]] if "material" in comp else []):
                if m not in material_paths:
                    fail("%s: no material %s" % (where, m))
            for b in comp.get("bones", []) + ([comp["rootBone"]] if "rootBone" in comp else []):
                if b not in objects:
                    fail("%s: no bone %s" % (where, b))
            if comp["type"] == "Animator" and comp["controller"] not in controller_paths_:
                fail("%s: no controller %s" % (where, comp["controller"]))
            for c in comp.get("clips", []):
                if c not in clip_paths:
                    fail("%s: no clip %s" % (where, c))
    for name, m in meshes.items():
        count = len(m["vertices"]) // 3
        if len(m["vertices"]) % 3 or len(m["triangles"]) % 3 or any(not 0 <= i < count for i in m["triangles"]):
            fail("%s: mesh %s is malformed" % (path, name))
    return objects


def check_named(entries, ctrl_data, ctrl_paths, tpl_data, tpl_objects):
    """Each entry with its status: "ok" or "MISSING"."""
    out = []
    for kind, owner, name, part in entries:
        ok = False
        if kind == "controller":
            ok = owner in ctrl_data
        elif kind in ("machine", "state"):
            ok = owner in ctrl_paths and ctrl_paths[owner].get(name, (None,))[0] == kind
        elif kind == "parameter":
            p, t = name.split(":")
            ok = owner in ctrl_data and any(x["name"] == p and x["type"] == t for x in ctrl_data[owner]["parameters"])
        elif kind == "clip":
            ok = owner in ctrl_data and any(c["name"] == name for c in ctrl_data[owner]["clips"])
        elif kind == "behaviour":
            b, where = name.split("@")
            if owner in ctrl_paths:
                places = [obj for path, (_, obj) in ctrl_paths[owner].items() if not where or path == where]
                ok = any(x["type"] == b for obj in places for x in obj.get("behaviours", []))
        elif kind == "template":
            ok = owner in tpl_data
        elif kind == "object":
            ok = owner in tpl_objects and name in tpl_objects[owner]
        elif kind == "component":
            opath, t = name.split(":")
            obj = tpl_objects.get(owner, {}).get(opath)
            ok = obj is not None and any(c["type"] == t for c in obj.get("components", []))
        out.append(("ok" if ok else "MISSING", kind, owner, name, part))
    return out


def check_direction_clips(data):
    """A direction motion fills the slot with the first clip whose name contains it: that must be the
    motion's own clip."""
    names = [c["name"] for c in data["clips"]]
    for motion in names:
        first = next(n for n in names if motion in n)
        if first != motion:
            fail("direction motion %s would take the clip %s" % (motion, first))


def check_pitcher_motion(data):
    """The figures' pitcher slots take the first clip containing their words."""
    names = [c["name"] for c in data["clips"]]
    for word in ("wait_1", "wait_2", "throw_1", "throw_2", "throw_end"):
        found = [n for n in names if word in n]
        if len(found) > 1:
            fail("%s: several clips contain %s" % (data["name"], word))


# ---------------------------------------------------------------------------------------------
# Output.

MANAGED = ["ObjectData", "Player", "Ball"]  # folders of resources/ this script owns
# Folders under them that tools/gen_texture_assets.py writes.
NOT_MANAGED = ["Player/Texture", "Player/Normal", "Player/Decal"]


def dumps(data, compact=False):
    if compact:
        return json.dumps(data, separators=(",", ":"), ensure_ascii=False) + "\n"
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def fmt(x):
    return ("%.5f" % x).rstrip("0").rstrip(".")


def listing_lines(ctrls, tpls, checked):
    lines = ["Field assets written by tools/gen_field_assets.py; do not edit.",
             "Fields are separated by tabs. Clip marks: seconds into the clip of the release of a throw,",
             "bat-ball contact, the ball in the glove, a tag or a base step.", "", "== Controllers"]
    for path, data in ctrls:
        layer = data["layers"][0]
        lines.append("controller\t%s\t%s\tlayer %s%s" % (path, data["name"], layer["name"],
                                                         "\tIK pass" if layer["ikPass"] else ""))
        for p in data["parameters"]:
            lines.append("\tparameter\t%s\t%s\t%s" % (p["name"], p["type"], json.dumps(p["default"])))
        for c in data["clips"]:
            extra = []
            if c["loop"]:
                extra.append("loop")
            if "velocity" in c:
                extra.append("velocity " + ",".join(fmt(v) for v in c["velocity"]))
            if "yawRate" in c:
                extra.append("yaw %s" % fmt(c["yawRate"]))
            for k, v in c.get("marks", {}).items():
                extra.append("%s %s" % (k, fmt(v)))
            lines.append("\tclip\t%s\t%s%s" % (c["name"], fmt(c["length"]), "".join("\t" + e for e in extra)))
        for p, (kind, obj) in controller_paths(data).items():
            beh = ",".join(b["type"] for b in obj.get("behaviours", []))
            if kind == "machine":
                lines.append("\tmachine\t%s\tdefault %s%s" % (p, obj["default"], "\t" + beh if beh else ""))
            else:
                lines.append("\tstate\t%s\t%s%s" % (p, obj["clip"], "\t" + beh if beh else ""))
        for t in layer["machine"].get("anyState", []):
            lines.append("\tany state\t%s\t%s" % (t["to"], " ".join(
                "%s %s %s" % (c["parameter"], c["mode"], json.dumps(c["threshold"])) for c in t["conditions"])))
    lines += ["", "== Templates"]
    for path, data_path, data in tpls:
        objects = object_index(data)
        if path.startswith("Player/Mesh/"):
            renderers = [c for o in objects.values() for c in o.get("components", [])]
            bones = [b.rsplit("/", 1)[1] for r in renderers for b in r.get("bones", [])]
            lines.append("template\t%s\t%s\tbones %s" % (path, data_path, ", ".join(bones)))
            continue
        lines.append("template\t%s\t%s" % (path, data_path))
        for opath, obj in objects.items():
            comps = ",".join(c["type"] for c in obj.get("components", []))
            lines.append("\tobject\t%s%s" % (opath or "(root)", "\t" + comps if comps else ""))
    lines += ["", "== Looked up by the game code", "status\tkind\towner\tname\tuser"]
    lines += ["\t".join(e) for e in checked]
    return lines


def main():
    ctrls = []
    ctrl_data, ctrl_paths = {}, {}
    for path, c in controllers():
        data = c.data()
        ctrl_paths[path] = check_controller(data, set(BEHAVIOURS))
        ctrl_data[path] = data
        ctrls.append((path, data))
    check_direction_clips(ctrl_data[DIRECTING])
    for path, data in ctrls:
        if data["layers"][0]["name"] == "PITCHER":
            check_pitcher_motion(data)

    materials = dict((p, (shader, [1, 1, 1, 1])) for p, shader in part_materials().items())
    materials.update(MATERIALS)
    clips = {"Ball/Animation/Ball_Spin": ball_spin_clip()}
    tpls = templates()
    tpl_data, tpl_objects = {}, {}
    for path, data_path, data in tpls:
        if path in tpl_data:
            fail("template %s twice" % path)
        tpl_objects[path] = check_template(path, data, ctrl_data, materials, clips)
        tpl_data[path] = data

    checked = check_named(named(), ctrl_data, ctrl_paths, tpl_data, tpl_objects)
    missing = [e for e in checked if e[0] != "ok"]

    files = {}
    for path, data in ctrls:
        files[path] = dumps(data)
    for path, (shader, colour) in sorted(materials.items()):
        files[path] = dumps({"shader": shader, "color": colour, "colors": {"_MainCol": colour}})
    for path, data in clips.items():
        files[path] = dumps(data)
    for path, data_path, data in tpls:
        files[data_path] = dumps(data, compact=path.startswith("Player/Mesh/"))
    files[TEMPLATE_LIST] = dumps({"templates": [{"path": p, "data": dp} for p, dp, _ in tpls]})

    written = set()
    for path, text in sorted(files.items()):
        target = os.path.join(RESOURCES, *path.split("/")) + ".json"
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
        written.add(os.path.normpath(target))
    for folder in MANAGED:
        for base, dirs, names in os.walk(os.path.join(RESOURCES, folder)):
            dirs[:] = [d for d in dirs
                       if os.path.relpath(os.path.join(base, d), RESOURCES).replace(os.sep, "/") not in NOT_MANAGED]
            for name in names:
                target = os.path.normpath(os.path.join(base, name))
                if target not in written:
                    os.remove(target)
    with open(LISTING, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(listing_lines(ctrls, tpls, checked)) + "\n")
    print("wrote %d files; %d names checked" % (len(files), len(checked)), file=sys.stderr)
    if missing:
        fail("names missing from the data:\n" + "\n".join("\t".join(e) for e in missing))


if __name__ == "__main__":
    main()
