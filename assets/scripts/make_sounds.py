#!/usr/bin/python3
"""Synthesises the button sounds into assets/resources/ as 16-bit mono PCM
WAV files: a short soft click, and a gentler tick for hovering."""
import math
import os
import random
import struct
import wave

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
RATE = 44100


def click(duration=0.045, pitch=2400.0, body=620.0, level=0.55, seed=7):
    """A tap: a bright transient over a short damped body tone."""
    rng = random.Random(seed)
    n = int(RATE * duration)
    samples = []
    noise_lp = 0.0
    for i in range(n):
        t = i / RATE
        # a few milliseconds of filtered noise give the 'tick'
        noise_lp += 0.35 * (rng.uniform(-1, 1) - noise_lp)
        tick = noise_lp * math.exp(-t / 0.0025)
        ping = math.sin(2 * math.pi * pitch * t) * math.exp(-t / 0.004)
        thump = math.sin(2 * math.pi * body * t) * math.exp(-t / 0.011)
        v = 0.55 * tick + 0.35 * ping + 0.6 * thump
        # fade the last 5 ms so the sound ends without a pop
        tail = min(1.0, (n - i) / (RATE * 0.005))
        attack = min(1.0, i / (RATE * 0.0004))
        samples.append(v * tail * attack)
    peak = max(abs(v) for v in samples)
    return [v / peak * level for v in samples]


def write(name, samples):
    path = os.path.join(OUT_DIR, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))
    print(path, len(samples), "frames")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write("click.wav", click())
    write("over.wav", click(duration=0.030, pitch=3200.0, body=900.0, level=0.25, seed=11))


if __name__ == "__main__":
    main()
