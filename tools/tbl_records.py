"""Real-season lines of every card (PlayerBaseRecord), for TBL/.

Each season is played out as one league of 162-game schedules: a club's batters share its
at-bats by batting order and playing time, its starters share its 162 starts, its relievers the
rest of its innings, and the league's hits, walks and earned runs are spread over its pitchers by
their quality, so that batting and pitching totals agree. Hitting talent comes from the
card's contact, scaled so the league bats .250. Every stored rate comes from the stored
counts: AVG = H / AB, OBP = (H + BB) / (AB + BB), SLG = total bases / AB, ERA = 9 ER / IP and
WHIP = (H + BB) / IP, innings in the decimal form of whole thirds (130.667 is 130 2/3).

Written for tools/gen_tbl.py: FILES lists (file name, function). Deterministic: every draw comes
from a seeded random.Random. Standard library only.
"""

import math
import random

import tbl_cards
from tbl_cards import SP, fmt

GAMES = 162
# League shape: the batting average, outs pitched per batting out (sacrifices, caught stealing and
# double plays add outs that are not at-bats) and earned runs per run scored.
LEAGUE_AVG = 0.25
OUTS_PER_AB_OUT = 1.055
EARNED_SHARE = 0.92

# PlayerBaseRecord columns.
AB, AVG, HIT, RBI, HOMERUN, SB, BALLS, RUNS, OBP, SLG = range(10)
ERA, GAME, OUT, WIN, LOSE, SAVE, SO, HOLD, P_BALLS, WHIP = range(10, 20)


def apportion(total, weights):
    """total split into whole numbers in proportion to weights, by largest remainders."""
    whole = float(sum(weights))
    shares = [total * w / whole for w in weights]
    counts = [int(share) for share in shares]
    by_remainder = sorted(range(len(weights)), key=lambda i: (counts[i] - shares[i], i))
    for i in by_remainder[:total - sum(counts)]:
        counts[i] += 1
    return counts


def binomial(rng, n, p):
    """Successes in n trials of chance p (normal approximation)."""
    p = min(max(p, 0.0), 1.0)
    return min(n, max(0, int(round(n * p + rng.gauss(0.0, math.sqrt(n * p * (1.0 - p)))))))


def bounded(v, lo, hi):
    return min(hi, max(lo, v))


def apportion_above(total, floor, weights):
    """apportion() giving each at least floor."""
    return [floor + share for share in apportion(max(0, total - floor * len(weights)), weights)]


# ---------------------------------------------------------------------------------------------
# Batting. A regular's plate appearances by batting order (leadoff first); his runs and runs
# batted in lean on his place in the order.

SLOT_AT_BATS = [630 - 16 * slot for slot in range(9)]
SLOT_RUNS = [1.12, 1.08, 1.05, 1.02, 1.0, 0.96, 0.93, 0.9, 0.9]
SLOT_RBI = [0.86, 0.94, 1.08, 1.12, 1.08, 1.0, 0.96, 0.92, 0.88]


class BattingLine:
    def __init__(self, card, at_bats, slot):
        self.card = card
        self.ab = at_bats
        self.slot = slot
        self.rng = random.Random(card.cardTID)
        contact = card.batting[0]
        # A regular's contact is about 82; below it hitting falls off faster than it rises above.
        self.talent = 0.265 + (contact - 82) * (0.0013 if contact > 82 else 0.0030) + self.rng.gauss(0, 0.005)

    def play(self, league_factor):
        """The season, with the hitting talent scaled to the league's average."""
        rng = self.rng
        contact, power, running = self.card.batting[:3]
        walk_rate = bounded(0.078 + (contact - 75) * 0.0008 + (power - 75) * 0.0012 + rng.gauss(0, 0.012), 0.03, 0.16)
        self.bb = int(round(self.ab * walk_rate / (1.0 - walk_rate)))
        self.h = binomial(rng, self.ab, bounded(self.talent * league_factor, 0.15, 0.36))
        self.hr = min(self.h, binomial(rng, self.ab, min(0.075, 0.03 * math.exp((power - 82) / 20.0))))
        rest = self.h - self.hr
        self.doubles = binomial(rng, rest, bounded(0.22 + (power - 75) * 0.002, 0.12, 0.32))
        self.triples = min(rest - self.doubles, binomial(rng, rest, 0.004 + max(0, running - 60) * 0.0009))
        self.singles = rest - self.doubles - self.triples
        self.sb = binomial(rng, self.singles + self.bb, (max(0, running - 62) / 38.0) ** 2 * 0.24)
        runs_factor = SLOT_RUNS[self.slot] if self.slot is not None else 1.0
        rbi_factor = SLOT_RBI[self.slot] if self.slot is not None else 1.0
        # A home run scores the batter and drives himself in; the rest depends on the others.
        on_base = (self.singles + self.bb) * 0.26 + self.doubles * 0.42 + self.triples * 0.6 + self.sb * 0.18
        driven = (self.hr * 0.6 + self.triples * 0.66 + self.doubles * 0.47 + self.singles * 0.18 +
                  (self.ab - self.h) * 0.021)
        self.runs = self.hr + int(round(on_base * runs_factor * rng.gauss(1.0, 0.06)))
        self.rbi = self.hr + int(round(driven * rbi_factor * rng.gauss(1.0, 0.06)))

    def total_bases(self):
        return self.h + self.doubles + 2 * self.triples + 3 * self.hr

    def values(self):
        values = [0.0] * 20
        values[AB], values[HIT], values[HOMERUN], values[SB] = self.ab, self.h, self.hr, self.sb
        values[BALLS], values[RUNS], values[RBI] = self.bb, self.runs, self.rbi
        values[AVG] = round(self.h / float(self.ab), 3)
        values[OBP] = round((self.h + self.bb) / float(self.ab + self.bb), 3)
        values[SLG] = round(self.total_bases() / float(self.ab), 3)
        return values


def team_batting(team, rng):
    """The season lines of the team's batters: the nine of the default lineup play most days."""
    lineup = tbl_cards.default_lineup(team)
    slot_of = {card: index for card, index, _ in lineup if not card.player.is_pitcher and index <= 8}
    bench = {card for card, index, _ in lineup if not card.player.is_pitcher and index > 8}
    batters = [card for card in tbl_cards.CARDS[team] if not card.player.is_pitcher]
    regulars = [card for card in batters if card in slot_of]
    others = [card for card in batters if card not in slot_of]
    at_bats = {}
    for card in regulars:
        healthy = rng.random() < 0.78
        playing = rng.uniform(0.85, 1.0) if healthy else rng.uniform(0.45, 0.8)
        # A weak hitter shares his place with the bench.
        playing *= bounded(0.55 + (card.batting[0] - 55) * 0.016, 0.55, 1.0)
        at_bats[card] = int(SLOT_AT_BATS[slot_of[card]] * playing)
    rest = rng.randint(5420, 5600) - sum(at_bats.values())
    weights = [card.quality * (rng.uniform(1.0, 2.0) if card in bench else rng.uniform(0.15, 0.8)) for card in others]
    for card, share in zip(others, apportion_above(rest, 6, weights)):
        at_bats[card] = share
    return [BattingLine(card, at_bats[card], slot_of.get(card)) for card in batters]


# ---------------------------------------------------------------------------------------------
# Pitching. A club's default staff: five starters, three middle relievers, a long and a short
# reliever and the closer; the other starters fill in for missed starts, the other relievers
# pitch the remaining innings.

ROTATION_STARTS = [32, 32, 31, 31, 30]
STARTER, SPOT_STARTER, SETUP, LONG, SHORT, CLOSER, SPARE = range(7)
# Share of the relief innings and innings per appearance by role.
RELIEF_SHARE = {SPOT_STARTER: (0.1, 0.35), SETUP: (0.95, 1.15), LONG: (1.2, 1.5), SHORT: (0.85, 1.05),
                CLOSER: (0.9, 1.1), SPARE: (0.15, 0.6)}
INNINGS_PER_GAME = {SPOT_STARTER: (1.3, 2.0), SETUP: (0.9, 1.05), LONG: (1.3, 1.7), SHORT: (0.9, 1.05),
                    CLOSER: (0.95, 1.08), SPARE: (1.0, 1.4)}


class PitchingLine:
    def __init__(self, card, role, rng):
        control, stuff = card.pitching[:2]
        self.card = card
        self.role = role
        q = card.quality
        relief = 0.0 if role in (STARTER, SPOT_STARTER) else 1.0
        self.starts = self.start_outs = self.relief_outs = self.relief_games = 0
        self.h = self.bb = self.er = self.win = self.lose = self.save = self.hold = 0
        self.start_innings = bounded(4.75 + (q - 0.6) * 2.6 + rng.gauss(0, 0.25), 4.0, 7.0)
        self.innings_per_game = rng.uniform(*INNINGS_PER_GAME[role]) if role != STARTER else 0.0
        # Per nine innings, before the league's totals are spread by them.
        self.h9 = bounded(8.9 - (q - 0.6) * 5.0 - relief * 0.3 + rng.gauss(0, 0.55), 5.5, 12.5)
        self.bb9 = bounded(3.3 - (control - 72) * 0.045 + rng.gauss(0, 0.35), 1.3, 6.0)
        self.k9 = bounded(8.3 + (stuff - 75) * 0.11 + relief * 0.9 + rng.gauss(0, 0.6), 4.5, 14.5)
        self.er9 = 4.25 * ((self.h9 + self.bb9) / 12.1) ** 1.8 * math.exp(rng.gauss(0, 0.15))

    @property
    def outs(self):
        return self.start_outs + self.relief_outs

    @property
    def games(self):
        return self.starts + self.relief_games

    def values(self):
        values = [0.0] * 20
        values[GAME], values[OUT] = self.games, round(self.outs / 3.0, 3)
        values[WIN], values[LOSE], values[SAVE], values[HOLD] = self.win, self.lose, self.save, self.hold
        values[SO] = int(round(self.outs / 27.0 * self.k9))
        values[P_BALLS] = self.bb
        values[ERA] = round(27.0 * self.er / self.outs, 2)
        values[WHIP] = round(3.0 * (self.h + self.bb) / self.outs, 2)
        return values


def staff_roles(team):
    """Each pitcher card of the team with its role, the default staff's first."""
    staff = [card for card, _, _ in tbl_cards.default_lineup(team) if card.player.is_pitcher]
    roles = [(card, role) for card, role in zip(staff, [STARTER] * 5 + [SETUP] * 3 + [LONG, SHORT, CLOSER])]
    for card in tbl_cards.CARDS[team]:
        if card.player.is_pitcher and card not in staff:
            roles.append((card, SPOT_STARTER if card.player.position == SP else SPARE))
    return roles


def share_starts(lines, rng):
    rotation = [line for line in lines if line.role == STARTER]
    for line, starts in zip(rotation, ROTATION_STARTS):
        line.starts = starts if rng.random() < 0.82 else int(starts * rng.uniform(0.35, 0.8))
    spots = [line for line in lines if line.role == SPOT_STARTER]
    left = GAMES - sum(line.starts for line in rotation)
    for line, starts in zip(spots, apportion(left, [rng.uniform(0.5, 1.5) for _ in spots])):
        line.starts = starts
    for line in lines:
        line.start_outs = int(round(line.starts * line.start_innings * 3))


def share_relief(lines, outs, rng):
    relievers = [line for line in lines if line.role != STARTER]
    # A spot starter who took many starts has little time left for relief.
    weights = [rng.uniform(*RELIEF_SHARE[line.role]) * max(0.2, 1.0 - line.starts / 30.0) for line in relievers]
    for line, share in zip(relievers, apportion_above(outs - sum(other.start_outs for other in lines), 9, weights)):
        line.relief_outs = share
        line.relief_games = bounded(int(round(share / 3.0 / line.innings_per_game)), 1, 85)


def share_decisions(lines, wins, rng):
    """The team's wins and losses: most to the starters, by their quality; the rest in relief;
    then its saves and holds in the bullpen."""
    losses = GAMES - wins
    starters = [line for line in lines if line.starts > 0]
    relievers = [line for line in lines if line.relief_outs > 0]
    rate = wins / float(GAMES)
    mean_q = sum(line.card.quality for line in starters) / len(starters)
    for line in starters:
        decisions = int(round(line.starts * rng.uniform(0.62, 0.74)))
        p = bounded(rate + (line.card.quality - mean_q) * 0.5 + rng.gauss(0, 0.06), 0.15, 0.85)
        line.win = int(round(decisions * p))
        line.lose = decisions - line.win
    for field, total in (("win", wins), ("lose", losses)):
        while sum(getattr(line, field) for line in starters) > total:
            most = max(starters, key=lambda line: getattr(line, field))
            setattr(most, field, getattr(most, field) - 1)
    left_w = wins - sum(line.win for line in starters)
    left_l = losses - sum(line.lose for line in starters)
    for line, w in zip(relievers, apportion(left_w, [r.relief_outs * (0.4 + r.card.quality) for r in relievers])):
        line.win += w
    for line, lost in zip(relievers, apportion(left_l, [r.relief_outs * (1.4 - r.card.quality) for r in relievers])):
        line.lose += lost
    saves = int(round(wins * rng.uniform(0.42, 0.52)))
    closer = next(line for line in lines if line.role == CLOSER)
    closer.save = int(round(saves * rng.uniform(0.7, 0.84)))
    bullpen = [line for line in lines if line.role in (SETUP, SHORT, SPARE)]
    weight = {SETUP: 1.0, SHORT: 1.0, SPARE: 0.05}
    for line, s in zip(bullpen, apportion(saves - closer.save, [b.relief_outs * weight[b.role] for b in bullpen])):
        line.save = s
    holders = [line for line in lines if line.role in (SETUP, SHORT, LONG, SPARE, CLOSER)]
    weight = {SETUP: 1.0, SHORT: 1.0, LONG: 0.3, SPARE: 0.25, CLOSER: 0.05}
    for line, h in zip(holders, apportion(rng.randint(70, 105), [b.relief_outs * weight[b.role] for b in holders])):
        line.hold = h
    for line in lines:  # a decision, a save or a hold each needs its own appearance
        line.relief_games = max(line.relief_games, line.win + line.lose + line.save + line.hold - line.starts)


def team_pitching(team, outs, wins, rng):
    lines = [PitchingLine(card, role, rng) for card, role in staff_roles(team)]
    share_starts(lines, rng)
    share_relief(lines, outs, rng)
    share_decisions(lines, wins, rng)
    return lines


# ---------------------------------------------------------------------------------------------
# The league of a season.

def team_strength(team):
    cards = [card for card, index, _ in tbl_cards.default_lineup(team) if card.player.is_pitcher or index <= 8]
    return sum(card.quality for card in cards) / len(cards)


def season_wins(season, rng):
    """Each club's wins, by the strength of its default lineup; the league's games add up."""
    teams = [tbl_cards.team_id(season, club) for club in tbl_cards.CLUB_IDS]
    strength = [team_strength(team) for team in teams]
    mean = sum(strength) / len(strength)
    raw = [bounded(GAMES / 2.0 + (s - mean) * 150.0 + rng.gauss(0, 5), 52, 108) for s in strength]
    return dict(zip(teams, apportion(GAMES // 2 * len(teams), raw)))


def season_lines(season):
    rng = random.Random(8800 + season)
    teams = [tbl_cards.team_id(season, club) for club in tbl_cards.CLUB_IDS]
    all_batting = [line for team in teams for line in team_batting(team, random.Random(team * 3 + 1))]
    factor = LEAGUE_AVG * sum(line.ab for line in all_batting) / sum(line.ab * line.talent for line in all_batting)
    for line in all_batting:
        line.play(factor)
    batting_outs = sum(line.ab - line.h for line in all_batting)
    wins = season_wins(season, rng)
    pitching = {}
    for team in teams:
        outs = int(round(OUTS_PER_AB_OUT * batting_outs / len(teams) + rng.gauss(0, 12)))
        pitching[team] = team_pitching(team, outs, wins[team], random.Random(team * 3 + 2))
    all_pitching = [line for team in teams for line in pitching[team]]
    # What the league's batters did is what its pitchers allowed.
    hits = apportion(sum(line.h for line in all_batting), [line.outs * line.h9 for line in all_pitching])
    walks = apportion(sum(line.bb for line in all_batting), [line.outs * line.bb9 for line in all_pitching])
    earned = apportion(int(round(EARNED_SHARE * sum(line.runs for line in all_batting))),
                       [line.outs * line.er9 for line in all_pitching])
    for line, h, bb, er in zip(all_pitching, hits, walks, earned):
        line.h, line.bb, line.er = h, bb, er
    return all_batting + all_pitching


LINES = {line.card: line for season in tbl_cards.SEASONS for line in season_lines(season)}


def player_base_record():
    return [[str(card.cardTID)] + [fmt(v) for v in LINES[card].values()] for card in tbl_cards.ALL_CARDS]


FILES = [
    ("TBL/PlayerBaseRecord", player_base_record),
]
