"""The stadium's lighting: a "Lighting" root added to each stadium scene by gen_stadiums.py.

One step per half-inning (18; extra innings keep the last). Open stadiums run from afternoon
(period 0, time 0) through dusk into night under the floodlights (period 1 from the top of the
6th); the dome keeps one look. The root carries the Graphics_EnvSetting; its children carry a
setter of every kind on what it drives:
  Sun          directional light: light and rotation setters (lower and warmer toward dusk)
  Floodlights  spot lights (light setters) and their light cones (visibility setters)
  Ambient      the ambient colour          PostProcess  the bloom of its volume
  Lamps        emissive lamps and boards   StandsBaked  lightmap blend, shadow reception
  Probe        reflection probe            Sky          the sky material's tint and cube maps
  Swap         lightmap swapper, switched dark at night by an event setter
  Shadows      the fake-shadow colour, and the stands' fake shadows (shown by day)
Every table holds a record for every combination of the components it varies by, so every key
the steps and the three qualities make finds one. Keys are [quality, weather, period, time].

Also writes the resources the setters use under resources/Stadium (materials, cube maps,
lightmaps, probe sets, the post-processing profile). Deterministic, standard library only.
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STADIUM = os.path.join(ROOT, "resources", "Stadium")

QUALITIES = 3
STEPS = 18
NIGHT_FROM = 10  # the top of the 6th
TIMES = 10  # time values 0..9; step i at time i / 2
PATH = "Stadium/"


def key_time(step):
    return step * 0.5


def clamp01(v):
    return max(0.0, min(1.0, v))


def lerp(a, b, t):
    if isinstance(a, (list, tuple)):
        return [round(x + (y - x) * t, 4) for x, y in zip(a, b)]
    return round(a + (b - a) * t, 4)


def daylight(period, time):
    """1 in the afternoon, 0 once the sun is down."""
    return 0.0 if period else clamp01(1.0 - time / 7.0)


def floodlit(period, time):
    """How far the floodlights are up: on at night, coming up from the 5th time value."""
    return 1.0 if period else clamp01((time - 4) / 3.0)


# ---------------------------------------------------------------------------------------------
# Tables.

def table(setup, value):
    """The records of every combination of the setup counts; value(q, p, t) gives the fields."""
    q_count, _, p_count, t_count = setup
    records = []
    for q in range(max(1, q_count)):
        for p in range(max(1, p_count)):
            for t in range(max(1, t_count)):
                record = {"key": [q, 0, p, t]}
                record.update(value(q, p, t))
                records.append(record)
    return {"setup": setup, "records": records}


def setter(kind, setup, value, **fields):
    component = {"type": "Graphics_%sSetter" % kind}
    component.update(fields)
    component.update(table(setup, value))
    return component


class Look:
    """The values of one stadium by quality, period and time."""

    def __init__(self, dome):
        self.dome = dome
        self.setup = [0, 0, 0, 0] if dome else [0, 0, 2, TIMES]
        self.by_quality = [QUALITIES, 0, 0, 0] if dome else [QUALITIES, 0, 2, TIMES]

    def day(self, p, t):
        return 0.0 if self.dome else daylight(p, t)

    def flood(self, p, t):
        return 1.0 if self.dome else floodlit(p, t)

    def night(self, p, t):
        """0 by day, 1 at night: the dome sits between."""
        return 0.5 if self.dome else 1.0 - daylight(p, t)


def sun(look):
    light = setter("Light", look.setup, lambda q, p, t: {
        "intensity": lerp(0.0, 1.25, look.day(p, t)),
        "strength": lerp(0.0, 0.85, look.day(p, t)),
        "color": lerp([1.0, 0.55, 0.3, 1.0], [1.0, 0.96, 0.9, 1.0], look.day(p, t))})
    rotation = setter("Rotation", look.setup, lambda q, p, t: {
        "euler": [lerp(8.0, 52.0, look.day(p, t)), -35.0, 0.0]})
    return {"name": "Sun", "rotation": [52, -35, 0], "components": [
        {"type": "Light", "lightType": "Directional", "intensity": 1.25, "shadows": "Soft"}, light, rotation]}


FLOODLIGHTS = [("Floodlight_1B", [48, 38, 10], [35, -60, 0]), ("Floodlight_3B", [-48, 38, 10], [35, 60, 0]),
               ("Floodlight_LF", [-70, 42, 95], [30, 150, 0]), ("Floodlight_RF", [70, 42, 95], [30, -150, 0])]


def floodlights(look):
    children = []
    for name, position, rotation in FLOODLIGHTS:
        light = setter("Light", look.setup, lambda q, p, t: {
            "intensity": lerp(0.0, 2.2, look.flood(p, t)), "strength": lerp(0.0, 0.6, look.flood(p, t)),
            "color": [0.92, 0.95, 1.0, 1.0]})
        cone = setter("Active", look.setup, lambda q, p, t: {"inactive": look.flood(p, t) < 0.5}, actType=0)
        children.append({"name": name, "position": position, "rotation": rotation, "components": [
            {"type": "Light", "lightType": "Spot", "intensity": 0, "color": [0.92, 0.95, 1.0, 1.0]}, light],
            "children": [{"name": "LightCone", "components": [
                {"type": "MeshRenderer", "mesh": "LightCone", "materials": [PATH + "Material/M_LightCone"],
                 "castShadows": False, "receiveShadows": False}, cone]}]})
    return {"name": "Floodlights", "children": children}


def ambient(look):
    def colour(q, p, t):
        dusk = [0.36, 0.29, 0.3, 1.0]
        if look.dome:
            return {"color": [0.42, 0.42, 0.44, 1.0]}
        if p:
            return {"color": lerp([0.2, 0.2, 0.27, 1.0], [0.15, 0.16, 0.24, 1.0], clamp01((t - 5) / 4.0))}
        return {"color": lerp(dusk, [0.56, 0.56, 0.6, 1.0], look.day(p, t))}
    return {"name": "Ambient", "components": [setter("Ambient", look.setup, colour)]}


def post_process(look):
    # Low quality draws a softer glow.
    bloom = setter("Bloom", look.by_quality, lambda q, p, t: {
        "intensity": lerp(0.3, 1.2, look.night(p, t)) * (0.5 if q == 2 else 1.0)})
    return {"name": "PostProcess", "components": [
        {"type": "PostProcessVolume", "isGlobal": True, "profile": PATH + "PostProcess/PP_Stadium"}, bloom]}


LAMPS = [("LampRow_1B", [40, 22, 20]), ("LampRow_3B", [-40, 22, 20]), ("Board", [0, 18, 125])]


def lamps(look):
    children = []
    for name, position in LAMPS:
        board = name == "Board"
        material = "M_BoardFace" if board else "M_Lamp"
        emission = setter("Emission", look.setup, lambda q, p, t, board=board: {
            "intensity": lerp(0.6 if board else 0.15, 1.0 if board else 1.6, look.night(p, t)),
            "useColor": 1.0,
            "color1": [1.0, 0.93, 0.78, 1.0],
            "color2": lerp([0.7, 0.7, 0.7, 1.0], [1.0, 0.85, 0.55, 1.0], look.night(p, t))}, mtrl=material)
        children.append({"name": name, "position": position, "scale": [24 if board else 30, 6 if board else 1.5, 1],
                         "components": [{"type": "MeshRenderer", "mesh": "LightingPanel",
                                         "materials": [PATH + "Material/" + material]}, emission]})
    return {"name": "Lamps", "children": children}


def stands_baked(look):
    blend = setter("LightMap", look.setup, lambda q, p, t: {"blend": round(look.night(p, t), 4)})
    receive = setter("Active", look.setup, lambda q, p, t: {"inactive": look.day(p, t) < 0.3 and not look.dome}, actType=2)
    return {"name": "StandsBaked", "components": [
        {"type": "MeshRenderer", "mesh": "Stands",
         "materials": [PATH + "Material/M_StandLit_Lower", PATH + "Material/M_StandLit_Upper", PATH + "Material/M_StandLit_Deck"]},
        blend, receive]}


def probe(look):
    reflection = setter("Reflection", look.setup, lambda q, p, t: {"intensity": lerp(1.0, 0.35, look.night(p, t))})
    return {"name": "Probe", "position": [0, 12, 40], "components": [{"type": "ReflectionProbe", "intensity": 1.0}, reflection]}


def sky(look):
    def record(q, p, t):
        if look.dome:
            return {"tint": [0.5, 0.5, 0.5, 1.0], "cubeMap": PATH + "Sky/Sky_Dome", "force": 0.0}
        if p:
            return {"tint": [0.35, 0.38, 0.5, 1.0], "cubeMap": PATH + "Sky/Sky_Night", "force": 0.1}
        cube = "Sky_Day" if t < 4 else "Sky_Dusk"
        return {"tint": lerp([0.85, 0.6, 0.5, 1.0], [1.0, 1.0, 1.0, 1.0], look.day(p, t)), "cubeMap": PATH + "Sky/" + cube,
                "force": 0.4}
    return {"name": "Sky", "components": [setter("SkyBox", look.setup, record, skybox=PATH + "Material/M_Sky")]}


def swap(look):
    def calls(q, p, t):
        dark = look.dome or p == 1
        return {"calls": [{"target": "Lighting/Swap", "call": "DarkLightmap" if dark else "BrightLightmap"}]}
    lightmaps = PATH + "Lightmap/"
    return {"name": "Swap", "components": [
        {"type": "Graphics_SwapLight",
         "sceneLightmaps": [lightmaps + "Lightmap-0_bright", lightmaps + "Lightmap-1_bright"],
         "sceneDirs": [lightmaps + "Lightmap-0_bright_dir", lightmaps + "Lightmap-1_bright_dir"],
         "lightMap": [lightmaps + "Lightmap-0_dark", lightmaps + "Lightmap-1_dark"],
         "dir": [lightmaps + "Lightmap-0_dark_dir", lightmaps + "Lightmap-1_dark_dir"],
         "lightProbe": [lightmaps + "Probes_bright", lightmaps + "Probes_dark"],
         "reflectionProbe": [PATH + "Sky/Reflection_bright", PATH + "Sky/Reflection_dark"],
         "probeComponent": "Lighting/Probe"},
        setter("Action", look.setup, calls)]}


STAND_SHADOWS = [("StandShadow_1B", [38, 0.02, 30], [0, -45, 0]), ("StandShadow_3B", [-38, 0.02, 30], [0, 45, 0])]


def shadows(look):
    def colour(q, p, t):
        if look.dome:
            return {"color": [0.8, 0.8, 0.82, 1.0]}
        if p:
            return {"color": [0.88, 0.88, 0.9, 1.0]}
        return {"color": lerp([0.82, 0.78, 0.78, 1.0], [0.52, 0.53, 0.58, 1.0], look.day(p, t))}
    children = []
    for name, position, rotation in STAND_SHADOWS:
        # By day at middle and high quality; faded out toward dusk.
        shown = setter("Active", look.by_quality, lambda q, p, t: {
            "inactive": q == 2 or look.dome or look.day(p, t) < 0.35}, actType=1)
        children.append({"name": name, "position": position, "rotation": rotation, "scale": [30, 1, 12], "components": [
            {"type": "MeshRenderer", "mesh": "ShadowPlane", "materials": [PATH + "Material/M_FakeShadow"],
             "castShadows": False, "receiveShadows": False}, shown]})
    return {"name": "Shadows", "components": [setter("Shadow", look.setup, colour)], "children": children}


def steps(dome):
    out = []
    for step in range(STEPS):
        if dome:
            out.append({"keyTime": 0, "changeTime": 0, "period": 0})
            continue
        night = step >= NIGHT_FROM
        out.append({"keyTime": key_time(step), "changeTime": 0 if step == 0 else (12 if step == NIGHT_FROM else 8),
                    "period": 1 if night else 0})
    return out


def lighting(dome):
    look = Look(dome)
    cfg = [QUALITIES, 0, 1, 1] if dome else [QUALITIES, 0, 2, TIMES]
    return {"name": "Lighting", "components": [{"type": "Graphics_EnvSetting", "cfgKey": cfg, "steps": steps(dome)}],
            "children": [sun(look), floodlights(look), ambient(look), post_process(look), lamps(look), stands_baked(look),
                         probe(look), sky(look), swap(look), shadows(look)]}


# ---------------------------------------------------------------------------------------------
# Meshes and resources.

def panel_mesh():
    """A unit quad facing home plate (-z)."""
    return {"vertices": [-0.5, -0.5, 0, -0.5, 0.5, 0, 0.5, 0.5, 0, 0.5, -0.5, 0], "triangles": [0, 1, 2, 0, 2, 3]}


def ground_mesh():
    """A unit quad on the ground, facing up."""
    return {"vertices": [-0.5, 0, -0.5, -0.5, 0, 0.5, 0.5, 0, 0.5, 0.5, 0, -0.5], "triangles": [0, 1, 2, 0, 2, 3]}


def cone_mesh():
    """A four-sided beam from the lamp (origin) 30 m along its +z, 8 m wide at the end."""
    tip, w, d = [0, 0, 0], 4.0, 30.0
    base = [[-w, -w, d], [w, -w, d], [w, w, d], [-w, w, d]]
    vertices = tip + [c for v in base for c in v]
    return {"vertices": vertices, "triangles": [0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4]}


def dome_of(row):
    with open(os.path.join(ROOT, "TBL", "Stadium"), encoding="utf-8") as rows:
        for line in rows:
            cells = line.strip().split(",")
            if len(cells) > 14 and cells[0] == str(row["tid"]):
                return cells[14] == "1"
    return False


def write(relative, value):
    path = os.path.join(STADIUM, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps(value, indent=2, sort_keys=True) + "\n")


def write_resources():
    stadium = {"shader": "Vark Shader/Stadium/Emission", "color": [1, 1, 1, 1]}
    write("Material/M_Lamp", dict(stadium, floats={"_VarCont2": 0.15, "_SubCont1": 1}))
    write("Material/M_BoardFace", dict(stadium, floats={"_VarCont2": 0.6, "_SubCont1": 1}))
    for part in ("Lower", "Upper", "Deck"):
        write("Material/M_StandLit_" + part, {"shader": "Vark Shader/Stadium/Lightmap", "color": [1, 1, 1, 1],
                                               "floats": {"_LTBlend": 0}})
    write("Material/M_FakeShadow", {"shader": "Vark Shader/Stadium/FakeShadow", "colors": {"_MainCol": [1, 1, 1, 1]}})
    write("Material/M_LightCone", {"shader": "Vark Shader/Stadium/Additive", "color": [0.9, 0.93, 1.0, 0.25]})
    write("Material/M_Sky", {"shader": "Vark Shader/Skybox/Blend", "colors": {"_Tint": [1, 1, 1, 1]},
                             "floats": {"_Blend": 0, "_Rotation": 0}})
    for cube in ("Sky_Day", "Sky_Dusk", "Sky_Night", "Sky_Dome", "Reflection_bright", "Reflection_dark"):
        write("Sky/" + cube, {"width": 256})
    for index in (0, 1):
        for light in ("bright", "dark"):
            write("Lightmap/Lightmap-%d_%s" % (index, light), {"width": 1024, "height": 1024})
            write("Lightmap/Lightmap-%d_%s_dir" % (index, light), {"width": 1024, "height": 1024})
    for light in ("bright", "dark"):
        write("Lightmap/Probes_" + light, {"probes": light})
    write("PostProcess/PP_Stadium", {"bloom": {"active": True, "intensity": 0.3}})


def add(row, scene):
    """The scene with its lighting: the root, its meshes, and the resources written."""
    write_resources()
    scene["meshes"].update({"LightingPanel": panel_mesh(), "ShadowPlane": ground_mesh(), "LightCone": cone_mesh()})
    scene["objects"].append(lighting(dome_of(row)))
    return scene
