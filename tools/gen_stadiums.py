#!/usr/bin/env python3
"""Writes the stadium scenes resources/Scenes/<scene>.json, one per row of TBL/Stadium.

Each scene is an object tree (the format of engine/core/ObjectData.h) holding the stadium's
collision set in the field frame (metres; origin at home plate, z toward centre field, x toward
first base, y up):
  - "Field": the ground on layer Floor at height 0;
  - "Mound" on Floor and "MoundCheck" on Floor_Mound: the raised mound around (0, 0, 18.8);
  - "Fence": the outfield wall on VisCollision between the foul poles, at the table's distances;
  - "Backstop": the low wall around foul territory, behind home plate and along the lines;
  - "<INITIALS>_dugout_home" / "_away": the dugouts set into that wall, drawn with the mesh
    "Dugout" and the material "Stadium/Material/M_Dugout" (the team's dugout texture goes on it);
  - "Stands": the seats behind every wall, rising outward, then a flat deck;
  - "HomerunLine" on InvCollision: a curtain just beyond the fence, from the ground to high above
    its top, so that nothing passes between the fence's top and the curtain;
and the drawn stadium under "Visual" (renderers only, no colliders): grass, the infield dirt, the
foul lines, the bases, the warning track, the fence, the stands, the light towers (open-air
stadiums) or the roof over the dome at DOME_HEIGHT, the boards and the sky; its materials are
written to resources/Stadium/Material. A root "STADIUM_CAMERA", which the match loader switches
off, holds the display camera (itself off) at the stadium's display shot.
Every triangle faces the play area: floors and stands up, walls toward home plate.

Deterministic, standard library only; the output is committed. Run: python3 tools/gen_stadiums.py
"""

import math
import os
import sys

import stadium_lighting

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "Scenes")
MATERIAL_OUT = os.path.join(ROOT, "resources", "Stadium", "Material")
DUGOUT_MATERIAL = "Stadium/Material/M_Dugout"

MOUND = (0.0, 18.8)  # centre in the xz plane
MOUND_RADIUS = 3.0
MOUND_HEIGHT = 0.25
MOUND_TOP = 0.6  # radius of the flat top
FIELD_HALF = 300.0
WALL_HEIGHT = 1.5  # the backstop and the walls along the lines
HOMERUN_OFFSET = 0.05  # behind the fence
HOMERUN_HEIGHT = 80.0  # how far the curtain reaches above the fence top
STAND_GAP = 0.15  # between a wall and the first row
STAND_RISE = 30.0  # depth of the seats
STAND_SLOPE = 0.5  # rise per metre of depth
STAND_DECK = 80.0  # depth of the flat deck behind the seats
DUGOUT_AT = 17.0  # centre, metres along the line from home plate
DUGOUT_LENGTH = 14.0
DUGOUT_DEPTH = 3.0
DUGOUT_BELOW = 1.2  # sunk below the field
FENCE_STEP = 1.25  # degrees between fence posts: posts at 0 and at both poles

# The drawn stadium (metres).
TRACK_WIDTH = 4.5  # the warning track inside the fence
INFIELD_DIRT = 29.0  # radius of the infield skin around the mound's centre
LINE_WIDTH = 0.1
BASE_SIZE = 0.38
BASES = [(19.1, 19.4), (0.0, 38.5), (-19.1, 19.4)]  # first, second, third (as the run paths)
TOWER_HEIGHT = 42.0
TOWER_ANGLES = (-60.0, -25.0, 25.0, 60.0, 150.0, -150.0)
SKY_RADIUS = 900.0
DOME_HEIGHT = 61.0  # the roof's crown above the field
BOARD_SIZE = (32.0, 12.0, 1.0)
BOARD_BEHIND = 24.0  # behind the centre-field fence
BOARD_HEIGHT = 16.0  # of its centre

# The display shot (camera kinds DisplayCamera_*: from behind centre field toward the mound).
DISPLAY_CAMERA = {"position": (0.0, 20.0, 118.0), "target": (0.0, 0.0, 19.0), "fov": 30.0}

# Per drawn part: its material's colour and the texture it takes (used once the texture exists).
# The sky's material (M_Sky) is written by the lighting (tools/stadium_lighting.py).
MATERIALS = {
    "M_Grass": ((0.22, 0.52, 0.2, 1), "Texture/Stadium/Ground/T_Grass"),
    "M_Dirt": ((0.62, 0.42, 0.27, 1), "Texture/Stadium/Ground/T_Dirt"),
    "M_Line": ((0.96, 0.96, 0.94, 1), None),
    "M_Base": ((1, 1, 1, 1), None),
    "M_Track": ((0.55, 0.36, 0.24, 1), "Texture/Stadium/Ground/T_Track"),
    "M_Fence": ((0.1, 0.3, 0.2, 1), "Texture/Stadium/Wall/T_Fence"),
    "M_Stands": ((0.45, 0.47, 0.52, 1), "Texture/Stadium/Wall/T_Stands"),
    "M_LightTower": ((0.7, 0.72, 0.75, 1), None),
    "M_Board": ((0.05, 0.08, 0.06, 1), None),
    "M_Roof": ((0.82, 0.84, 0.86, 1), "Texture/Stadium/Roof/T_Roof"),
}

# Per stadium id: fence height, the fence's bulge in the power alleys (at +-22.5 degrees), the
# distance from home plate to the backstop (also the width of foul territory near home) and
# where along the lines (share of the pole distance) foul territory starts to narrow.
SHAPES = {
    1001: {"fence": 3.2, "alley": 0.0, "backstop": 18.3, "narrow": 0.35},  # Harborview Field
    1002: {"fence": 3.6, "alley": -1.5, "backstop": 16.5, "narrow": 0.30},  # Cedar Hill Park
    1003: {"fence": 4.0, "alley": 1.5, "backstop": 19.8, "narrow": 0.40},  # Stonegate Dome
}


# ---------------------------------------------------------------------------------------------
# The table rows.

def stadium_rows():
    rows = []
    with open(os.path.join(ROOT, "TBL", "Stadium"), encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line:
                continue
            cells = line.split(",")
            if len(cells) != 22:
                raise SystemExit("TBL/Stadium: a row of %d cells" % len(cells))
            rows.append({"tid": int(cells[0]), "scene": cells[4], "left": float(cells[7]), "centre": float(cells[8]),
                         "right": float(cells[9]), "home": int(cells[11]), "initials": cells[12],
                         "dome": cells[14] == "1"})
    return rows


# ---------------------------------------------------------------------------------------------
# Geometry.

def direction(degrees):
    """The horizontal unit vector of a field angle: 0 toward centre field, positive toward +x."""
    a = math.radians(degrees)
    return (math.sin(a), math.cos(a))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


class MeshBuilder:
    """Vertices and triangles; each triangle is wound so that its front faces a given way (our
    front face: clockwise seen from the front, normal Cross(b - a, c - a))."""

    def __init__(self):
        self.vertices = []
        self.triangles = []

    def vertex(self, p):
        self.vertices.append(p)
        return len(self.vertices) - 1

    def triangle(self, a, b, c, facing):
        pa, pb, pc = self.vertices[a], self.vertices[b], self.vertices[c]
        normal = cross(sub(pb, pa), sub(pc, pa))
        if dot(normal, normal) < 1e-12:
            return
        if dot(normal, facing) < 0:
            b, c = c, b
        self.triangles += [a, b, c]

    def quad(self, a, b, c, d, facing):
        self.triangle(a, b, c, facing)
        self.triangle(a, c, d, facing)

    def strip(self, lower, upper, facing):
        """Quads between two rows of vertex indices; facing(i) is the way quad i looks."""
        for i in range(len(lower) - 1):
            self.quad(lower[i], lower[i + 1], upper[i + 1], upper[i], facing(i))

    def data(self):
        return {"vertices": [c for v in self.vertices for c in v], "triangles": self.triangles}


UP = (0.0, 1.0, 0.0)


def toward_home(points):
    """A facing for quad i of a row of points: horizontally toward home plate."""
    def facing(i):
        mx = (points[i][0] + points[i + 1][0]) / 2
        mz = (points[i][2] + points[i + 1][2]) / 2
        return (-mx, 0.0, -mz)
    return facing


def wall(mesh, points, bottom, top):
    lower = [mesh.vertex((x, bottom, z)) for x, _, z in points]
    upper = [mesh.vertex((x, top, z)) for x, _, z in points]
    mesh.strip(lower, upper, toward_home(points))


# ---------------------------------------------------------------------------------------------
# The stadium's outline.

class Outline:
    """The fence arc and the boundary of foul territory of one stadium."""

    def __init__(self, row, shape):
        self.left, self.centre, self.right = row["left"], row["centre"], row["right"]
        self.alley = shape["alley"]
        self.backstop = shape["backstop"]
        self.narrow = shape["narrow"]
        self.fence_height = shape["fence"]

    def fence_distance(self, degrees):
        # Through the three table distances, plus the alley bulge (zero at 0 and at the poles).
        t = degrees / 45.0
        quadratic = self.centre + (self.right - self.left) / 2 * t + ((self.left + self.right) / 2 - self.centre) * t * t
        return quadratic + self.alley * math.sin(math.radians(4 * degrees)) ** 2

    def fence_angles(self):
        steps = int(round(90 / FENCE_STEP))
        return [-45.0 + i * FENCE_STEP for i in range(steps + 1)]

    def fence_point(self, degrees, extra=0.0):
        d = self.fence_distance(degrees) + extra
        x, z = direction(degrees)
        return (d * x, 0.0, d * z)

    def foul_width(self, s, pole):
        """Distance of the foul-territory wall from the foul line, s metres out from home: the
        backstop's, then narrowing to meet the fence at the pole at an angle."""
        start = self.narrow * pole
        t = min(max((s - start) / (pole - start), 0.0), 1.0)
        return self.backstop * (1 - t * t)

    def side(self, sign):
        """Points of the wall along one line (sign +1: first-base side) from home out to the pole,
        with the outward direction; the dugout's ends are among the points."""
        pole = self.right if sign > 0 else self.left
        line = direction(45.0 * sign)
        out = (line[1] * sign, -line[0] * sign)  # away from fair territory
        marks = {DUGOUT_AT - DUGOUT_LENGTH / 2, DUGOUT_AT + DUGOUT_LENGTH / 2}
        distances = sorted(set([pole * i / 40 for i in range(41)]) | marks)
        points = []
        for s in distances:
            w = self.foul_width(s, pole)
            points.append((line[0] * s + out[0] * w, 0.0, line[1] * s + out[1] * w))
        return distances, points, (out[0], 0.0, out[1])

    def backstop_arc(self):
        """Behind home plate from the first-base side (135 degrees) round to the third-base side."""
        points = []
        for i in range(25):
            x, z = direction(135.0 + 90.0 * i / 24)
            points.append((x * self.backstop, 0.0, z * self.backstop))
        return points


def outward_loop(outline):
    """The boundary of the play area, once round, as (point, outward direction, wall height): the
    fence from the left pole to the right pole, a turn at the pole, the first-base side in to
    home, the backstop, the third-base side out, and the turn at the left pole."""
    loop = []
    for a in outline.fence_angles():
        x, z = direction(a)
        loop.append((outline.fence_point(a), (x, 0.0, z), outline.fence_height))
    for sign in (1, -1):
        _, points, out = outline.side(sign)
        pole = points[-1]
        radial = direction(45.0 * sign)
        corner = []
        for i in range(1, 7):
            # Turning from the fence's outward direction to the side's, the height from the
            # fence's to the wall's.
            t = i / 6
            dx = radial[0] * (1 - t) + out[0] * t
            dz = radial[1] * (1 - t) + out[2] * t
            n = math.hypot(dx, dz)
            corner.append((pole, (dx / n, 0.0, dz / n), outline.fence_height * (1 - t) + WALL_HEIGHT * t))
        sidepoints = [(p, out, WALL_HEIGHT) for p in points[:-1]]
        if sign > 0:
            loop += corner
            loop += list(reversed(sidepoints))
            for p in outline.backstop_arc()[1:-1]:
                length = math.hypot(p[0], p[2])
                loop.append((p, (p[0] / length, 0.0, p[2] / length), WALL_HEIGHT))
        else:
            loop += sidepoints
            loop += list(reversed(corner))
    return loop


# ---------------------------------------------------------------------------------------------
# The meshes.

def field_mesh():
    mesh = MeshBuilder()
    h = FIELD_HALF
    corners = [mesh.vertex(p) for p in [(-h, 0.0, -h), (-h, 0.0, h), (h, 0.0, h), (h, 0.0, -h)]]
    mesh.quad(*corners, UP)
    return mesh


def mound_height(rho):
    if rho <= MOUND_TOP:
        return MOUND_HEIGHT
    return MOUND_HEIGHT * 0.5 * (1 + math.cos(math.pi * (rho - MOUND_TOP) / (MOUND_RADIUS - MOUND_TOP)))


def mound_mesh():
    mesh = MeshBuilder()
    segments = 32
    radii = [MOUND_TOP * i / 2 for i in range(1, 3)] + [MOUND_TOP + (MOUND_RADIUS - MOUND_TOP) * i / 6 for i in range(1, 7)]
    centre = mesh.vertex((MOUND[0], MOUND_HEIGHT, MOUND[1]))
    rings = []
    for rho in radii:
        ring = []
        for k in range(segments + 1):
            x, z = direction(360.0 * (k % segments) / segments)
            ring.append(mesh.vertex((MOUND[0] + rho * x, mound_height(rho), MOUND[1] + rho * z)))
        rings.append(ring)
    for k in range(segments):
        mesh.triangle(centre, rings[0][k], rings[0][k + 1], UP)
    for inner, outer in zip(rings, rings[1:]):
        mesh.strip(inner, outer, lambda i: UP)
    return mesh


def fence_mesh(outline):
    mesh = MeshBuilder()
    wall(mesh, [outline.fence_point(a) for a in outline.fence_angles()], 0.0, outline.fence_height)
    return mesh


def homerun_mesh(outline):
    mesh = MeshBuilder()
    points = [outline.fence_point(a, HOMERUN_OFFSET) for a in outline.fence_angles()]
    # From the ground: a ball coming down over the fence's top crosses the curtain lower than it
    # crossed the fence.
    wall(mesh, points, 0.0, outline.fence_height + HOMERUN_HEIGHT)
    return mesh


def backstop_mesh(outline):
    """Home plate's backstop and the walls along both lines, with gaps where the dugouts stand."""
    mesh = MeshBuilder()
    dugout = (DUGOUT_AT - DUGOUT_LENGTH / 2, DUGOUT_AT + DUGOUT_LENGTH / 2)
    for sign in (1, -1):
        distances, points, _ = outline.side(sign)
        near = [p for s, p in zip(distances, points) if s <= dugout[0]]
        far = [p for s, p in zip(distances, points) if s >= dugout[1]]
        wall(mesh, near, 0.0, WALL_HEIGHT)
        wall(mesh, far, 0.0, WALL_HEIGHT)
    arc = outline.backstop_arc()
    wall(mesh, arc, 0.0, WALL_HEIGHT)
    return mesh


def stands_mesh(outline):
    mesh = MeshBuilder()
    loop = outward_loop(outline)
    loop.append(loop[0])
    rows = [[], [], []]
    for (x, _, z), (dx, _, dz), h in loop:
        top = h + STAND_RISE * STAND_SLOPE
        for row, (depth, height) in zip(rows, [(STAND_GAP, h), (STAND_RISE, top), (STAND_RISE + STAND_DECK, top)]):
            row.append(mesh.vertex((x + dx * depth, height, z + dz * depth)))
    mesh.strip(rows[0], rows[1], lambda i: UP)
    mesh.strip(rows[1], rows[2], lambda i: UP)
    return mesh


# ---------------------------------------------------------------------------------------------
# The drawn stadium.

def fan(mesh, centre, rim, facing):
    """Triangles from a centre vertex to a row of rim vertices."""
    for a, b in zip(rim, rim[1:]):
        mesh.triangle(centre, a, b, facing)


def grass_mesh(outline):
    """Fair territory and the foul ground inside the walls, just above the field."""
    mesh = MeshBuilder()
    loop = outward_loop(outline)
    rim = [mesh.vertex((p[0], 0.01, p[2])) for p, _, _ in loop] + [None]
    rim[-1] = rim[0]
    fan(mesh, mesh.vertex((0.0, 0.01, 40.0)), rim, UP)
    return mesh


def dirt_mesh():
    """The infield skin: a disc around the mound's centre cut at the grass line behind home."""
    mesh = MeshBuilder()
    rim = []
    for k in range(49):
        x, z = direction(-180.0 + 360.0 * k / 48)
        rim.append(mesh.vertex((MOUND[0] + INFIELD_DIRT * x, 0.02, MOUND[1] + INFIELD_DIRT * z)))
    fan(mesh, mesh.vertex((MOUND[0], 0.02, MOUND[1])), rim, UP)
    return mesh


def line_mesh(outline):
    """Both foul lines from home plate to the poles."""
    mesh = MeshBuilder()
    for sign, pole in ((1, outline.right), (-1, outline.left)):
        x, z = direction(45.0 * sign)
        nx, nz = z * LINE_WIDTH / 2, -x * LINE_WIDTH / 2
        corners = [(0.0, 0.0), (x * pole, z * pole)]
        quad = [mesh.vertex((cx + dx, 0.03, cz + dz)) for (cx, cz), (dx, dz) in
                [(corners[0], (nx, nz)), (corners[1], (nx, nz)), (corners[1], (-nx, -nz)), (corners[0], (-nx, -nz))]]
        mesh.quad(*quad, UP)
    return mesh


def bases_mesh():
    """The three bags and home plate."""
    mesh = MeshBuilder()
    h = BASE_SIZE / 2
    for bx, bz in BASES:
        corners = [mesh.vertex((bx + dx, 0.05, bz + dz)) for dx, dz in ((-h, -h), (-h, h), (h, h), (h, -h))]
        mesh.quad(*corners, UP)
    plate = [(0.0, -0.3), (-0.22, -0.08), (-0.22, 0.14), (0.22, 0.14), (0.22, -0.08)]
    rim = [mesh.vertex((x, 0.04, z)) for x, z in plate] + [None]
    rim[-1] = rim[0]
    fan(mesh, mesh.vertex((0.0, 0.04, 0.0)), rim, UP)
    return mesh


def track_mesh(outline):
    mesh = MeshBuilder()
    outer = [mesh.vertex((p[0], 0.015, p[2])) for p in (outline.fence_point(a) for a in outline.fence_angles())]
    inner = [mesh.vertex((p[0], 0.015, p[2])) for p in
             (outline.fence_point(a, -TRACK_WIDTH) for a in outline.fence_angles())]
    mesh.strip(inner, outer, lambda i: UP)
    return mesh


def box_mesh(size):
    """A box of that size standing on its base, centred on x and z, faces outward."""
    hx, hz = size[0] / 2, size[2] / 2
    mesh = MeshBuilder()
    corners = {}
    for x in (-1, 1):
        for y in (0, 1):
            for z in (-1, 1):
                corners[(x, y, z)] = mesh.vertex((x * hx, y * size[1], z * hz))
    centre = (0.0, size[1] / 2, 0.0)
    for axis in range(3):
        for side in ((-1, 1) if axis != 1 else (0, 1)):
            face = [k for k in corners if k[axis] == side]
            u, v = [a for a in range(3) if a != axis]
            face.sort(key=lambda k: math.atan2(k[v] - (0.5 if v == 1 else 0), k[u] - (0.5 if u == 1 else 0)))
            points = [mesh.vertices[corners[k]] for k in face]
            middle = tuple(sum(p[i] for p in points) / 4 for i in range(3))
            mesh.quad(*[corners[k] for k in face], sub(middle, centre))
    return mesh


def dome_mesh(radius, height, inward):
    """A spherical cap over the origin of that base radius and crown height, seen from inside
    (inward) or from outside."""
    mesh = MeshBuilder()
    sphere = (radius * radius + height * height) / (2 * height)  # radius of the sphere
    base = sphere - height  # the sphere's centre lies this far below the field
    top = mesh.vertex((0.0, height, 0.0))
    rings = []
    for i in range(1, 9):
        polar = math.asin(radius / sphere) * i / 8
        ring = []
        for k in range(33):
            x, z = direction(360.0 * (k % 32) / 32)
            r = sphere * math.sin(polar)
            ring.append(mesh.vertex((r * x, sphere * math.cos(polar) - base, r * z)))
        rings.append(ring)

    def facing(index):
        p = mesh.vertices[index]
        out = (p[0], p[1] + base, p[2])
        return tuple(-c for c in out) if inward else out

    for a, b in zip(rings[0], rings[0][1:]):
        mesh.triangle(top, a, b, facing(a))
    for lower, upper in zip(rings, rings[1:]):
        for k in range(32):
            mesh.quad(lower[k], lower[k + 1], upper[k + 1], upper[k], facing(lower[k]))
    return mesh


def renderer(name, mesh, material, position=None, rotation=None):
    obj = {"name": name}
    if position is not None:
        obj["position"] = list(position)
    if rotation is not None:
        obj["rotation"] = list(rotation)
    obj["components"] = [{"type": "MeshRenderer", "mesh": mesh, "materials": ["Stadium/Material/" + material]}]
    return obj


def stands_reach(outline):
    """How far from home plate the stands' deck ends, at its farthest."""
    return max(math.hypot(p[0] + d[0] * (STAND_RISE + STAND_DECK), p[2] + d[2] * (STAND_RISE + STAND_DECK))
               for p, d, _ in outward_loop(outline))


def visual(row, outline, meshes):
    meshes.update({"Grass": grass_mesh(outline), "Dirt": dirt_mesh(), "Lines": line_mesh(outline),
                   "Bases": bases_mesh(), "Track": track_mesh(outline), "Board": box_mesh(BOARD_SIZE),
                   "Sky": dome_mesh(SKY_RADIUS, SKY_RADIUS * 0.6, True)})
    children = [renderer("Grass", "Grass", "M_Grass"), renderer("Dirt", "Dirt", "M_Dirt"),
                renderer("Lines", "Lines", "M_Line"), renderer("Bases", "Bases", "M_Base"),
                renderer("Track", "Track", "M_Track"), renderer("FenceWall", "Fence", "M_Fence"),
                renderer("StandsSeats", "Stands", "M_Stands")]
    board_z = outline.centre + BOARD_BEHIND
    children.append(renderer("Scoreboard", "Board", "M_Board", (0.0, BOARD_HEIGHT - BOARD_SIZE[1] / 2, board_z),
                             (0, 180, 0)))
    if row["dome"]:
        reach = stands_reach(outline)
        meshes["Roof"] = dome_mesh(reach, DOME_HEIGHT, True)
        children.append(renderer("Roof", "Roof", "M_Roof", (0.0, 0.0, outline.centre / 2)))
    else:
        meshes["LightTower"] = box_mesh((1.2, TOWER_HEIGHT, 1.2))
        reach = outline.centre + STAND_RISE
        for i, angle in enumerate(TOWER_ANGLES):
            x, z = direction(angle)
            d = reach if abs(angle) < 90 else outline.backstop + STAND_RISE
            children.append(renderer("LightTower_%d" % (i + 1), "LightTower", "M_LightTower",
                                     (round(x * d, 3), 0.0, round(z * d, 3))))
        children.append(renderer("Sky", "Sky", "M_Sky"))
    return {"name": "Visual", "children": children}


def display_camera():
    shot = DISPLAY_CAMERA
    d = sub(shot["target"], shot["position"])
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return {"name": "DisplayCamera", "active": False, "position": list(shot["position"]),
            "rotation": [round(pitch, 4), round(yaw, 4), 0],
            "components": [{"type": "Camera", "fieldOfView": shot["fov"], "farClipPlane": 2000.0}]}


def material_data(name):
    color, texture = MATERIALS[name]
    data = {"shader": "Standard", "color": list(color)}
    if texture and any(os.path.exists(os.path.join(ROOT, "resources", texture + ext)) for ext in (".json", ".png")):
        data["textures"] = {"_MainTex": texture}
    return data


# ---------------------------------------------------------------------------------------------
# The scene.

def collider(name, layer, mesh, attribute=None, children=None):
    components = [{"type": "MeshCollider", "mesh": mesh}]
    if attribute:
        components.append({"type": "Attribute", "attribute": attribute})
    obj = {"name": name, "layer": layer, "components": components}
    if children:
        obj["children"] = children
    return obj


def dugout_mesh():
    """The dugout's box in its own frame, faces outward."""
    half = (DUGOUT_LENGTH / 2, (WALL_HEIGHT + DUGOUT_BELOW) / 2, DUGOUT_DEPTH / 2)
    mesh = MeshBuilder()
    corners = {}
    for x in (-1, 1):
        for y in (-1, 1):
            for z in (-1, 1):
                corners[(x, y, z)] = mesh.vertex((x * half[0], y * half[1], z * half[2]))
    for axis in range(3):
        for sign in (-1, 1):
            face = [key for key in corners if key[axis] == sign]
            u, v = [a for a in range(3) if a != axis]
            face.sort(key=lambda k: math.atan2(k[v], k[u]))
            facing = tuple(float(sign) if a == axis else 0.0 for a in range(3))
            mesh.quad(*[corners[k] for k in face], facing)
    return mesh


def dugout(outline, row, sign, home):
    """A dugout box set into the wall along one line: its front on the wall, its inside below the
    field, its local z pointing away from the field."""
    line = direction(45.0 * sign)
    out = (line[1] * sign, -line[0] * sign)
    reach = outline.backstop + DUGOUT_DEPTH / 2
    position = [line[0] * DUGOUT_AT + out[0] * reach, (WALL_HEIGHT - DUGOUT_BELOW) / 2,
                line[1] * DUGOUT_AT + out[1] * reach]
    yaw = math.degrees(math.atan2(out[0], out[1]))
    name = "%s_dugout_%s" % (row["initials"].upper(), "home" if home else "away")
    return {"name": name, "layer": "VisCollision", "position": position, "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "size": [DUGOUT_LENGTH, WALL_HEIGHT + DUGOUT_BELOW, DUGOUT_DEPTH]},
                           {"type": "Attribute", "attribute": "HD_Cement"},
                           {"type": "MeshRenderer", "mesh": "Dugout", "materials": [DUGOUT_MATERIAL]}]}


def scene(row):
    shape = SHAPES.get(row["tid"])
    if shape is None:
        raise SystemExit("no stadium shape for %s" % row["scene"])
    outline = Outline(row, shape)
    meshes = {"Field": field_mesh(), "Mound": mound_mesh(), "Fence": fence_mesh(outline),
              "Backstop": backstop_mesh(outline), "Stands": stands_mesh(outline),
              "HomerunLine": homerun_mesh(outline), "Dugout": dugout_mesh()}
    # Home 0: the home dugout on the first-base side.
    first_base_home = row["home"] == 0
    dugouts = [dugout(outline, row, 1, first_base_home), dugout(outline, row, -1, not first_base_home)]
    stadium = {"name": row["scene"], "children": [
        collider("Field", "Floor", "Field"),
        collider("Mound", "Floor", "Mound", "MD_Mound"),
        collider("MoundCheck", "Floor_Mound", "Mound", "MD_Mound"),
        collider("Fence", "VisCollision", "Fence", "FS_Fence"),
        collider("Backstop", "VisCollision", "Backstop", "HD_Cement"),
        collider("Stands", "VisCollision", "Stands", "HD_Stand"),
        collider("HomerunLine", "InvCollision", "HomerunLine", "HR_HomerunChecker"),
        {"name": "Dugouts", "children": dugouts},
        visual(row, outline, meshes),
    ]}
    cameras = {"name": "STADIUM_CAMERA", "children": [display_camera()]}
    return stadium_lighting.add(row, {"meshes": {name: mesh.data() for name, mesh in meshes.items()}, "objects": [stadium, cameras]})


# ---------------------------------------------------------------------------------------------
# Writing: objects indented, number lists a few to a line.

def number(value):
    if isinstance(value, int):
        return str(value)
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def render(value, indent=0):
    pad = "  " * indent
    if isinstance(value, dict):
        items = ['%s  "%s": %s' % (pad, key, render(item, indent + 1)) for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            per_line = 12
            if len(value) <= per_line:
                return "[" + ", ".join(number(v) for v in value) + "]"
            lines = [", ".join(number(v) for v in value[i:i + per_line]) for i in range(0, len(value), per_line)]
            return "[\n" + ",\n".join(pad + "  " + line for line in lines) + "\n" + pad + "]"
        return "[\n" + ",\n".join(pad + "  " + render(v, indent + 1) for v in value) + "\n" + pad + "]"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, str):
        return '"%s"' % value
    return number(value)


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(MATERIAL_OUT, exist_ok=True)
    with open(os.path.join(MATERIAL_OUT, "M_Dugout.json"), "w", encoding="utf-8", newline="\n") as out:
        out.write(render({"shader": "Standard", "color": [1, 1, 1, 1]}) + "\n")
    for name in sorted(MATERIALS):
        with open(os.path.join(MATERIAL_OUT, name + ".json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(render(material_data(name)) + "\n")
    rows = stadium_rows()
    for row in rows:
        with open(os.path.join(OUT, row["scene"] + ".json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(render(scene(row)) + "\n")
    print("wrote %d stadium scenes" % len(rows), file=sys.stderr)


if __name__ == "__main__":
    main()
