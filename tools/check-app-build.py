#!/usr/bin/env python3
"""Listens to an app build as a user would: runs it headless on tests/app/scripts/run_build.txt
(from home: the piano's DO in the music room, then a built-in song on the dance floor) and checks
from the speakers' recording that the note sounds in tune and the song plays, and from the log
that no sound was missing from the resources.

    tools/check-app-build.py BUILD_DIR

Exit status 0 when every check holds; otherwise each failed check is printed and the status is 1.
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

DO_HZ = 1046.50  # the piano's first key, C6
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_mono(path):
    """The WAV file's samples as floats (-1..1), channels averaged, and its sample rate."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(path + ": not 16-bit")
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        data = w.readframes(frames)
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    mono = [sum(values[i:i + channels]) / (channels * 32768.0)
            for i in range(0, len(values), channels)]
    return mono, rate


def seconds(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()


def magnitude(samples, hz, rate):
    """Goertzel: the amplitude of `hz` in `samples` (a sine of peak A reads about A)."""
    coeff = 2.0 * math.cos(2.0 * math.pi * hz / rate)
    s1 = s2 = 0.0
    for v in samples:
        s1, s2 = v + coeff * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return 2.0 * math.sqrt(max(0.0, power)) / max(1, len(samples))


def dominant(samples, rate, lo, hi):
    """The strongest frequency between lo and hi Hz: a scan in 20 Hz steps, refined to 0.5 Hz."""
    best = max((magnitude(samples, f, rate), f) for f in range(int(lo), int(hi) + 1, 20))[1]
    steps = [best - 20 + 0.5 * i for i in range(81)]
    return max((magnitude(samples, f, rate), f) for f in steps)[1]


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples)) if samples else 0.0


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    app = os.path.join(sys.argv[1], "src", "app", "mochi")
    failures = []
    work = tempfile.mkdtemp(prefix="mochi-app-build-")
    try:
        script = os.path.join(work, "run_build.txt")
        shutil.copy(os.path.join(ROOT, "tests", "app", "scripts", "run_build.txt"), script)
        run = subprocess.run([app, "--headless", "--scene", "TalkingScene", "--data",
                              os.path.join(work, "data"), "--script", script],
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=600)
        log = run.stdout
        if run.returncode != 0 or " 0 failed lines" not in log:
            failures.append("the scripted run failed (status %d)" % run.returncode)
        for missing in ("not found in the resources", "is not among the resources"):
            for line in log.splitlines():
                if missing in line:
                    failures.append("a resource is missing: " + line.strip())
        recording = os.path.join(work, "run.wav")
        if not os.path.exists(recording):
            failures.append("no recording of the speakers")
        else:
            heard, rate = read_mono(recording)
            at = seconds(os.path.join(work, "before_key.wav"))
            # The key's note from its first sound on, for 0.4 s.
            start = int(at * rate)
            end = min(len(heard), int((at + 0.9) * rate))
            first = next((i for i in range(start, end) if abs(heard[i]) >= 0.01), None)
            if first is None:
                failures.append("the piano key made no sound")
            else:
                note = heard[first + int(0.03 * rate):first + int(0.43 * rate)]
                hz = dominant(note, rate, 200.0, 4000.0)
                print("piano DO: %.1f Hz (in tune: %.2f Hz)" % (hz, DO_HZ))
                if abs(hz - DO_HZ) > 3.0:
                    failures.append("the piano's DO sounds at %.1f Hz, not %.2f Hz" % (hz, DO_HZ))
            song_at = seconds(os.path.join(work, "before_song.wav"))
            song = heard[int((song_at + 0.5) * rate):int((song_at + 2.5) * rate)]
            level = rms(song)
            print("built-in song: RMS %.3f" % level)
            if level < 0.05:
                failures.append("the built-in song is silent (RMS %.4f)" % level)
        if failures:
            print(log)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("check-app-build: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
