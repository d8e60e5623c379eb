#!/usr/bin/env python3
"""Writes TBL/SPLData, the precomputed spline tables: 5,596 bytes of little-endian 32-bit floats,
no header.

  - SPPosition0 .. SPPosition3: the four uniform cubic B-spline weights at t = i / 256,
    i = 0 .. 256 (257 floats each); at every t they add up to 1;
  - rapGTable4 .. rapGTable10: for d = 4 .. 10 points, the d x d matrix (row by row) that turns d
    points into the control points of the cubic B-spline through them, its end points held
    (the inverse of the matrix with rows 1/6, 4/6, 1/6 inside and 1 at both ends).

Deterministic, standard library only; the output is committed. Run: python3 tools/gen_spl_data.py
"""

import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "TBL", "SPLData")
SPL_WEIGHT = 256


def weights(t):
    u = 1.0 - t
    return (u * u * u / 6.0,
            (3.0 * t ** 3 - 6.0 * t * t + 4.0) / 6.0,
            (-3.0 * t ** 3 + 3.0 * t * t + 3.0 * t + 1.0) / 6.0,
            t ** 3 / 6.0)


def interpolation_matrix(d):
    m = [[0.0] * d for _ in range(d)]
    m[0][0] = m[d - 1][d - 1] = 1.0
    for i in range(1, d - 1):
        m[i][i - 1], m[i][i], m[i][i + 1] = 1.0 / 6.0, 4.0 / 6.0, 1.0 / 6.0
    return m


def inverse(m):
    d = len(m)
    a = [row[:] + [1.0 if i == j else 0.0 for j in range(d)] for i, row in enumerate(m)]
    for c in range(d):
        pivot = max(range(c, d), key=lambda r: abs(a[r][c]))
        a[c], a[pivot] = a[pivot], a[c]
        p = a[c][c]
        a[c] = [v / p for v in a[c]]
        for r in range(d):
            if r != c and a[r][c] != 0.0:
                f = a[r][c]
                a[r] = [v - f * w for v, w in zip(a[r], a[c])]
    return [row[d:] for row in a]


def tables():
    positions = [[], [], [], []]
    for i in range(SPL_WEIGHT + 1):
        for k, w in enumerate(weights(i / SPL_WEIGHT)):
            positions[k].append(w)
    out = positions[:]
    for d in range(4, 11):
        out.append([v for row in inverse(interpolation_matrix(d)) for v in row])
    return out


def main():
    data = b"".join(struct.pack("<%df" % len(t), *t) for t in tables())
    assert len(data) == 5596, len(data)
    with open(OUT, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
