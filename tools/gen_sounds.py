#!/usr/bin/env python3
"""Writes the match's and the menus' sound clips under resources/Sound/ as WAV files (mono,
16 kHz, 16-bit): the clips the sound rows of tbl_sound.py name, at the lengths given there, and
the commentary clips CommentatorList names, spoken by espeak-ng from the lines below.

Bat, glove, crowd, cheers, jingles, UI sounds and the menu music are synthesised here; the
umpires' calls and the commentary are spoken. The files are committed: running the game needs
no generator. Same input, same bytes (seeded noise; espeak-ng's output for a given version).

    python3 tools/gen_sounds.py [--lang en|ko]   # the commentary's language, English by default

Standard library only, and the espeak-ng program (Debian package espeak-ng).
"""

import argparse
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

import tbl_sound as snd

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUND = os.path.join(ROOT, "resources", "Sound")
RATE = 16000


# ---------------------------------------------------------------------------------------------
# Writing and speaking.

def write_wav(path, samples):
    """samples: floats in -1..1."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for x in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32000)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def read_wav(path):
    with wave.open(path, "rb") as src:
        rate, width, channels = src.getframerate(), src.getsampwidth(), src.getnchannels()
        raw = src.readframes(src.getnframes())
    if width != 2:
        sys.exit("espeak-ng wrote %d-byte samples" % width)
    values = struct.unpack("<%dh" % (len(raw) // 2), raw)[::channels]
    return [v / 32768.0 for v in values], rate


def resample(samples, rate):
    if rate == RATE or not samples:
        return samples
    n = int(len(samples) * RATE / rate)
    out = []
    for i in range(n):
        t = i * rate / RATE
        j = int(t)
        f = t - j
        a = samples[j]
        b = samples[j + 1] if j + 1 < len(samples) else a
        out.append(a + (b - a) * f)
    return out


def trim(samples, floor=0.01):
    first = next((i for i, x in enumerate(samples) if abs(x) > floor), 0)
    last = next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > floor), len(samples) - 1)
    pad = int(0.05 * RATE)
    return samples[max(0, first - pad):last + pad]


def speak(text, voice, speed=165, pitch=50):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "line.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", path, text],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        samples, rate = read_wav(path)
    return [x * 0.9 for x in trim(resample(samples, rate))]


# ---------------------------------------------------------------------------------------------
# Synthesis.

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, amp=0.5, attack=0.01, release=0.05, shape="sine"):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * freq * t
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack if attack > 0 else 1.0, (seconds - t) / release if release > 0 else 1.0)
        out.append(amp * v * max(0.0, env))
    return out


def noise(seconds, seed, amp=0.5, smooth=0.0):
    rng = random.Random(seed)
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        x = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * x
        out.append(amp * last)
    return out


def decay(samples, rate_per_s):
    return [x * math.exp(-rate_per_s * i / RATE) for i, x in enumerate(samples)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def fit(samples, seconds):
    """Exactly that long: cut, or padded with silence; a short fade at the end."""
    n = int(seconds * RATE)
    out = (samples + [0.0] * n)[:n]
    fade = min(n, int(0.02 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def loop_fit(samples, seconds):
    """A loop of that length whose end runs into its start (a cross-fade)."""
    n = int(seconds * RATE)
    x = int(0.1 * RATE)
    body = (samples * (n // max(1, len(samples)) + 2))[:n + x]
    out = body[:n]
    for i in range(x):
        w = i / x
        out[i] = out[i] * w + body[n + i] * (1 - w)
    return out


def melody(notes, beat, amp=0.35, shape="tri"):
    out = []
    for freq, beats in notes:
        out += tone(freq, beat * beats, amp, shape=shape) if freq else silence(beat * beats)
    return out


def crowd(seconds, seed, level=0.3, swell=0.0, jeer=False):
    base = noise(seconds, seed, level, smooth=0.85)
    out = []
    for i, x in enumerate(base):
        t = i / RATE
        s = 1.0 + swell * math.sin(math.pi * min(1.0, t / max(0.01, seconds)))
        out.append(x * s)
    if jeer:
        out = mix(out, decay(tone(110, seconds, 0.15, shape="tri"), 0.8))
    return out


def chant(seconds, seed, home):
    """Clapping on the beat over the crowd, a sung line above it."""
    beat = 0.25
    claps = []
    for k in range(int(seconds / beat)):
        claps += decay(noise(0.05, seed + k, 0.5), 80.0) + silence(beat - 0.05)
    root = 392 if home else 349
    line = melody([(root, 1), (root * 5 / 4, 1), (root * 3 / 2, 2)] * 4, beat, 0.2)
    return mix(crowd(seconds, seed, 0.15), claps, line)


def bat(seed, pitch=1.0, hard=1.0):
    crack = decay(noise(0.25, seed, 0.9 * hard), 60.0)
    ring = decay(tone(1800 * pitch, 0.25, 0.3 * hard), 30.0)
    return mix(crack, ring)


def glove(seed, pop=1.0):
    thump = decay(tone(140, 0.2, 0.6 * pop), 35.0)
    slap = decay(noise(0.08, seed, 0.5 * pop, smooth=0.5), 70.0)
    return mix(thump, slap)


def whoosh(seed, seconds):
    n = noise(seconds, seed, 0.4, smooth=0.7)
    return [x * math.sin(math.pi * i / len(n)) for i, x in enumerate(n)]


# The umpires' calls: spoken.
CALLS = {
    "CallBall": "Ball", "CallBall2": "Ball two", "CallBall3": "Ball three", "CallBaseOnBalls": "Take your base",
    "CallFair": "Fair ball", "CallFoul": "Foul ball", "CallHitByPitch": "Hit by pitch, take your base",
    "CallHomeRun": "Home run", "CallOut": "Out", "CallHomeOut": "He is out at home", "CallSafe": "Safe",
    "CallHomeSafe": "Safe at home", "CallStrike": "Strike", "CallStrike2": "Strike two",
    "CallStrikeOut": "Strike three, you're out", "CallTime": "Time",
}


def effect(name, seconds, seed):
    if name in CALLS:
        return speak(CALLS[name], "en-us", speed=150, pitch=35)
    synth = {
        "CatcherCatch": lambda: glove(seed, 1.2),
        "DefenseCatch": lambda: glove(seed, 0.8),
        "CatchMiss": lambda: mix(glove(seed, 0.5), silence(0.15) + decay(noise(0.2, seed + 1, 0.3), 20.0)),
        "Hit1": lambda: bat(seed, 1.0, 0.8),
        "Hit2": lambda: bat(seed, 0.9, 1.0),
        "Hit3": lambda: bat(seed, 0.8, 1.2),
        "Bunt": lambda: decay(mix(noise(0.1, seed, 0.5), tone(900, 0.2, 0.2)), 40.0),
        "FenceHit": lambda: decay(mix(noise(0.5, seed, 0.7, smooth=0.6), tone(80, 0.5, 0.5)), 8.0),
        "HitMiss1": lambda: whoosh(seed, seconds),
        "Score": lambda: melody([(523, 1), (659, 1), (784, 2)], seconds / 4),
        "CrowdCheerHit_Home": lambda: crowd(seconds, seed, 0.35, swell=1.0),
        "CrowdCheerHomerun_Home": lambda: crowd(seconds, seed, 0.45, swell=1.2),
        "CrowdIdle": lambda: crowd(seconds, seed, 0.12),
        "CrowdIdleFullcount": lambda: crowd(seconds, seed, 0.2, swell=0.3),
        "CrowdJeer_Home": lambda: crowd(seconds, seed, 0.3, jeer=True),
        "DefenseThrow": lambda: whoosh(seed, seconds),
        "RunnerSliding": lambda: decay(noise(seconds, seed, 0.5, smooth=0.9), 3.0),
        "DefenderSliding": lambda: decay(noise(seconds, seed, 0.4, smooth=0.9), 4.0),
        "PitchBall": lambda: whoosh(seed, seconds),
        "HitByPitch": lambda: decay(mix(tone(200, 0.3, 0.6), noise(0.3, seed, 0.4, smooth=0.6)), 20.0),
        "HitBump": lambda: decay(tone(120, 0.3, 0.6), 25.0),
        "BallAppear": lambda: mix(tone(880, 0.15, 0.3), silence(0.15) + tone(1320, 0.3, 0.3)),
        "BurningCrowd": lambda: crowd(seconds, seed, 0.4, swell=0.2),
        "CrowdCheerHit_Away": lambda: crowd(seconds, seed, 0.25, swell=0.8),
        "CrowdCheerHomerun_Away": lambda: crowd(seconds, seed, 0.3, swell=1.0),
        "CrowdJeer_Away": lambda: crowd(seconds, seed, 0.22, jeer=True),
    }
    return synth[name]()


JINGLES = {
    "InGameStart": [(392, 1), (523, 1), (659, 1), (784, 3)],
    "InGameInning": [(523, 1), (659, 1), (523, 2)],
    "InGameWin": [(523, 1), (659, 1), (784, 1), (1047, 3)],
    "InGameLose": [(392, 2), (370, 2), (349, 2), (330, 4)],
    "InGamePlayerChange": [(659, 1), (587, 1), (659, 2)],
}

UI = {
    "UI_GameStart": [(523, 1), (784, 1), (1047, 2)], "UI_MenuSelect": [(880, 1)], "UI_Ok": [(988, 1)],
    "UI_Cancel": [(494, 1)], "UI_Enchant_Success": [(523, 1), (659, 1), (784, 1), (1047, 2)],
    "UI_Enchant_Fail": [(440, 1), (349, 2)], "UI_Get_Player": [(659, 1), (784, 1), (988, 2)],
    "UI_Get_Player2": [(587, 1), (740, 1), (880, 1), (1175, 2)], "UI_Roulette_Start": [(784, 1), (880, 1)] * 2,
    "UI_Celebrate": [(784, 1), (988, 1), (1175, 1), (1568, 2)], "UI_Get_Random": [(698, 1), (880, 1), (1047, 1)],
    "UI_Next": [(1047, 1)], "UI_Success": [(784, 1), (1047, 2)], "UI_Failure": [(330, 1), (262, 2)],
}

MENU_TUNES = {
    "Menu_Harbor_Lights": ([262, 330, 392, 330], 220),
    "Menu_Seventh_Stretch": ([294, 370, 440, 370, 330], 196),
    "Menu_Night_Game": ([220, 262, 330, 262], 165),
}


def menu_tune(name, seconds):
    arp, bass = MENU_TUNES[name]
    steps = max(1, int(seconds / 0.25))
    lead = melody([(arp[k % len(arp)], 1) for k in range(steps)], 0.25, 0.25)
    return mix(lead, tone(bass, seconds, 0.15, attack=0.2, release=0.2))


def beeps(notes, seconds):
    return melody(notes, seconds / sum(b for _, b in notes), 0.35, shape="square")


def sound_clips():
    """(path below Sound/, samples) of every sound row."""
    clips = []
    for seed, (group, _, path, _, loops, seconds) in enumerate(snd.sound_rows()):
        name = path.split("/")[-1]
        if group == snd.BGM:
            clips.append((path, loop_fit(menu_tune(name, seconds), seconds)))
            continue
        if group == snd.CHEER:
            clips.append(("cheersong/" + path, fit(chant(seconds, 100 + seed, name.endswith("_Home")), seconds)))
            continue
        if path.startswith("UI/"):
            samples = beeps(UI[name], seconds)
        elif path.startswith("Jingle/"):
            samples = melody(JINGLES[name], seconds / sum(b for _, b in JINGLES[name]))
        else:
            samples = effect(name, seconds, 100 + seed)
        if loops:
            clips.append((path, loop_fit(samples, seconds)))
        elif name in CALLS:
            clips.append((path, samples))  # as long as it was spoken
        else:
            clips.append((path, fit(samples, seconds)))
    return clips


# ---------------------------------------------------------------------------------------------
# Commentary lines: clip file name -> (English, Korean). Our own words.

LINES = {
    "Openning_Welcome_01": ("Good evening and welcome to tonight's ball game.", "안녕하십니까, 오늘 경기에 오신 것을 환영합니다."),
    "Openning_Welcome_02": ("Hello everyone, it's a great night for baseball.", "여러분 안녕하세요, 야구하기 좋은 밤입니다."),
    "Openning_Welcome_03": ("Welcome back, folks. Let's get this one started.", "다시 뵙겠습니다. 경기 시작하겠습니다."),
    "Openning_Stadium_Harborview": ("We're down by the water at Harborview Park.", "하버뷰 파크에서 인사드립니다."),
    "Openning_Stadium_Cedarhill": ("A full house here at Cedarhill Field.", "시더힐 필드는 만원 관중입니다."),
    "Openning_Stadium_Stonegate": ("Under the roof at Stonegate Dome tonight.", "오늘은 스톤게이트 돔에서 중계합니다."),
    "Openning_PlayBall_01": ("And the umpire says, play ball!", "주심의 플레이볼 선언!"),
    "InningChange_NoRuns_01": ("Nothing across in that half inning.", "이번 이닝은 득점 없이 끝납니다."),
    "InningChange_WeScored_01": ("A productive inning for us.", "이번 이닝 점수를 뽑았습니다."),
    "InningChange_TheyScored_01": ("They put some runs on the board there.", "상대가 점수를 내고 이닝을 마칩니다."),
    "InningChange_Leading_01": ("We hold the lead as we move on.", "리드를 지키며 다음 이닝으로 갑니다."),
    "InningChange_Trailing_01": ("Still some work to do, we trail.", "아직 뒤지고 있습니다."),
    "InningChange_Level_01": ("All square in this one.", "동점 상황입니다."),
    "InningChange_ExtraInnings_01": ("We're headed to extra innings!", "연장전에 들어갑니다!"),
    "Closing_Win_01": ("And that's the ball game, a win tonight!", "경기 끝났습니다, 승리입니다!"),
    "Closing_Lose_01": ("That's the final. Not our night.", "경기 끝났습니다. 아쉬운 패배입니다."),
    "Closing_Draw_01": ("And it ends all square, a tie tonight.", "경기는 무승부로 끝납니다."),
    "BatterAdmission_01": ("Here's the next batter.", "다음 타자 타석에 들어섭니다."),
    "BatterAdmission_02": ("Stepping in to hit.", "타석에 들어섭니다."),
    "BatterAdmission_Hitless_01": ("He's looking for his first hit today.", "오늘 첫 안타를 노립니다."),
    "BatterAdmission_BasesLoaded_01": ("Bases loaded, a big chance here.", "만루, 큰 기회입니다."),
    "Pitching_FirstPitch_01": ("Here's the first pitch.", "초구 던집니다."),
    "Pitching_FullCount_01": ("Full count, the payoff pitch.", "풀카운트, 승부구입니다."),
    "Ball_01": ("Outside, ball.", "볼입니다."),
    "Ball_ThreeOh_01": ("Three balls, no strikes.", "쓰리 볼 노 스트라이크."),
    "Strike_Looking_01": ("Called strike.", "스트라이크 선언."),
    "Strike_Swinging_01": ("Swing and a miss.", "헛스윙."),
    "StrikeOut_Looking_01": ("Caught looking, strike three!", "루킹 삼진!"),
    "StrikeOut_TwoOut_01": ("Strikeout, and that's two down.", "삼진, 투 아웃."),
    "StrikeOut_Swinging_01": ("He struck him out swinging!", "헛스윙 삼진!"),
    "BaseOnBalls_01": ("Ball four, he'll take first.", "볼넷으로 걸어나갑니다."),
    "HitByPitch_01": ("Oh, that hit him. He takes first.", "몸에 맞는 공, 1루로 나갑니다."),
    "Homerun_01": ("That ball is gone!", "넘어갔습니다!"),
    "Homerun_Solo_01": ("A solo home run!", "솔로 홈런!"),
    "Homerun_ThreeRun_01": ("A three run homer!", "쓰리런 홈런!"),
    "Homerun_GrandSlam_01": ("Grand slam! Everybody scores!", "만루 홈런!"),
    "Homerun_Call_01": ("What a swing!", "대단한 스윙입니다!"),
    "OutField_LeftField_01": ("Hit to left field.", "좌익수 쪽으로."),
    "OutField_CenterField_01": ("Driven to center.", "중견수 쪽으로."),
    "OutField_RightField_01": ("Lined into right.", "우익수 쪽으로."),
    "InField_Grounder_01": ("On the ground in the infield.", "내야 땅볼."),
    "Bunt_01": ("He lays down a bunt.", "번트를 댑니다."),
    "Bunt_Middle_01": ("Bunted right back to the mound.", "투수 앞 번트."),
    "FoulBall_01": ("Popped up, foul territory.", "파울 지역으로 뜬 공."),
    "Foul_01": ("Fouled away.", "파울입니다."),
    "Foul_Deep_01": ("Way back and foul.", "멀리 날아가지만 파울."),
    "FoulFlyOut_01": ("Caught in foul ground for the out.", "파울 플라이 아웃."),
    "Hold_01": ("A throw over to hold the runner.", "견제구를 던집니다."),
    "HoldJudge_Out_01": ("Picked him off!", "견제사!"),
    "HoldJudge_Safe_01": ("He's back in time.", "귀루 성공."),
    "DefenderThrowResult_01": ("The throw is in time, he's out.", "송구가 빨랐습니다, 아웃."),
    "Steal_Second_01": ("There goes the runner, stealing second!", "2루 도루 시도!"),
    "Steal_Third_01": ("He's off for third!", "3루 도루 시도!"),
    "StealSuccess_01": ("Safe, a stolen base!", "도루 성공!"),
    "StealFail_01": ("Thrown out stealing!", "도루 실패!"),
    "DoublePlay_01": ("Two for the price of one, a double play!", "병살타!"),
    "GainPoint_01": ("And we score a run!", "득점에 성공합니다!"),
    "LostPoint_01": ("They score on that one.", "실점합니다."),
    "PitcherChange_01": ("There's a pitching change.", "투수 교체입니다."),
    "BatterChange_01": ("A pinch hitter is coming up.", "대타가 나옵니다."),
}

VOICES = {"en": ("en-us", 0), "ko": ("ko", 1)}


def commentary_clips(lang):
    voice, column = VOICES[lang]
    names = [name for _, name, _, _, _ in snd.CLIPS]
    missing = sorted(set(names) - set(LINES))
    if missing:
        sys.exit("no line for: " + ", ".join(missing))
    return [("commentary/" + name, speak(LINES[name][column], voice)) for name in sorted(set(names))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lang", choices=sorted(VOICES), default="en")
    args = parser.parse_args()
    clips = sound_clips() + commentary_clips(args.lang)
    for path, samples in clips:
        write_wav(os.path.join(SOUND, path + ".wav"), samples)
    print("%d clips under %s" % (len(clips), os.path.relpath(SOUND, ROOT)))


if __name__ == "__main__":
    main()
