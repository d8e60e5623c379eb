#!/usr/bin/env python3
"""Plays a league of physical matches in parallel MatchBench processes and prints its line.

Each process plays a disjoint run of matches (its own seeds and club pairs); the runs' raw counts
(the "counts" line each process prints last) are summed and the league line is printed with the
real ranges it is judged by. Standard library only.

  python3 tools/physical_league.py --bench build/rel/MatchBench --matches 200 --jobs 8
  python3 tools/physical_league.py --sum run1.txt run2.txt   (sum saved outputs)
"""

import argparse
import os
import subprocess
import sys

# Name, value from the summed counts, low, high.
MEASURES = [
    ("batting average", lambda c: c["hits"] / c["ab"], 0.240, 0.260),
    ("on-base", lambda c: (c["hits"] + c["walks"] + c["hbp"]) / (c["ab"] + c["walks"] + c["hbp"] + c["sf"]),
     0.310, 0.330),
    ("slugging", lambda c: c["bases"] / c["ab"], 0.390, 0.430),
    ("runs per team per game", lambda c: c["runs"] / (2 * c["games"]), 4.2, 4.8),
    ("strikeouts per plate appearance", lambda c: c["so"] / c["pa"], 0.20, 0.24),
    ("walks per plate appearance", lambda c: c["walks"] / c["pa"], 0.08, 0.09),
    ("home runs per plate appearance", lambda c: c["hr"] / c["pa"], 0.028, 0.034),
    ("stolen-base success", lambda c: c["stealSuccess"] / c["stealTry"] if c["stealTry"] else 0.0, 0.72, 0.82),
    ("errors per team per game", lambda c: c["errors"] / (2 * c["games"]), 0.4, 0.7),
    ("double plays per team per game", lambda c: c["dp"] / (2 * c["games"]), 0.6, 1.0),
]


def parse_counts(text):
    """The counts of a MatchBench output (its counts line and running counts line); None when it has no
    counts line."""
    counts = None
    running = {}
    for line in reversed(text.splitlines()):
        words = line.split()
        if not words or words[0] not in ("counts", "runcounts"):
            continue
        found = {words[i]: float(words[i + 1]) for i in range(1, len(words) - 1, 2)}
        if words[0] == "counts" and counts is None:
            counts = found
        elif words[0] == "runcounts" and not running:
            running = found
    if counts is not None:
        counts.update(running)
    return counts


def add(total, counts):
    for key, value in counts.items():
        total[key] = total.get(key, 0.0) + value


def print_line(total):
    print("league of %d matches:" % total["games"])
    for name, value, low, high in MEASURES:
        v = value(total)
        print("  %-34s %.4f  [%.3f, %.3f]%s" % (name, v, low, high, "  off" if v < low or v > high else ""))
    print("  steal attempts per team per game %.3f, triple plays %d" %
          (total["stealTry"] / (2 * total["games"]), total.get("tp", 0)))
    if total.get("pitches"):
        n = total["pitches"]
        out = n - total["hbpPitches"] - total["zone"]
        print("  pitches %d: balls %.3f, called strikes %.3f, in the zone %.3f, swings %.3f (in the zone %.3f, "
              "out of it %.3f), contact of swings %.3f, fouls of contact %.3f, per plate appearance %.2f" %
              (n, total["takenBalls"] / n, total["takenStrikes"] / n, total["zone"] / n, total["swings"] / n,
               total["zoneSwings"] / max(total["zone"], 1), total["outSwings"] / max(out, 1),
               total["contacts"] / max(total["swings"], 1), total["fouls"] / max(total["contacts"], 1),
               n / total["pa"]))
        print("  in the dirt %.3f, wild pitches per team per game %.2f, hit batters per plate appearance %.4f" %
              (total.get("dirt", 0) / n, total.get("wild", 0) / (2 * total["games"]), total["hbp"] / total["pa"]))
        if "wildOn" in total:
            print("  wild pitches per team per game with runners on %.2f, with a runner advancing %.2f; bases taken %d" %
                  (total["wildOn"] / (2 * total["games"]), total["wildAdvanced"] / (2 * total["games"]),
                   total["wildBases"]))
            depths = ("<60", "60-70", "70-80", "80-90", "90+")
            print("  outfield flies caught with a runner on third and fewer than two out, by depth (m): " + ", ".join(
                "%s %d (sent %d, scored %d, out %d)" % (name, total["tagFlies%d" % i], total["tagSent%d" % i],
                                                         total["tagScored%d" % i], total["tagOut%d" % i])
                for i, name in enumerate(depths)))
        fair = sum(total.get(k, 0) for k in ("grounders", "liners", "flies", "popups"))
        if fair:
            print("  fair balls %d: grounders %.3f, liners %.3f, flies %.3f, pop-ups %.3f" %
                  (fair, total["grounders"] / fair, total["liners"] / fair, total["flies"] / fair,
                   total["popups"] / fair))


def run(args):
    per = [args.matches // args.jobs + (1 if i < args.matches % args.jobs else 0) for i in range(args.jobs)]
    procs = []
    first = 0
    for count in per:
        if count == 0:
            continue
        cmd = [args.bench, str(count), str(args.seed + first), str(first)]
        procs.append((cmd, subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)))
        first += count
    total = {}
    unfinished = []
    for cmd, proc in procs:
        out, err = proc.communicate()
        if args.keep:
            with open(os.path.join(args.keep, "run_%s.txt" % cmd[2]), "w") as f:
                f.write(out)
        for line in out.splitlines():
            if line.startswith("match ") or line.startswith("physical matches"):
                unfinished.append(line) if line.startswith("match ") else None
        counts = parse_counts(out)
        if proc.returncode != 0 or counts is None:
            sys.stderr.write("run %s failed (%d): %s\n" % (" ".join(cmd), proc.returncode, err[-2000:]))
            return 1
        add(total, counts)
    for line in unfinished:
        print(line)
    print_line(total)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default="build/rel/MatchBench")
    parser.add_argument("--matches", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--seed", type=int, default=7000, help="seed of the first match")
    parser.add_argument("--keep", help="folder to keep each process's output in")
    parser.add_argument("--sum", nargs="+", help="sum saved MatchBench outputs instead of running")
    args = parser.parse_args()
    if args.sum:
        total = {}
        for path in args.sum:
            with open(path) as f:
                counts = parse_counts(f.read())
            if counts is None:
                sys.stderr.write("%s: no counts line\n" % path)
                return 1
            add(total, counts)
        print_line(total)
        return 0
    if args.jobs < 1 or args.matches < 1:
        parser.error("--jobs and --matches must be at least 1")
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
