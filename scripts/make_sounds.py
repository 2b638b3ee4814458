#!/usr/bin/env python3
"""Makes the game's default sound effects, media/tada.wav, pin.wav and ding.wav.

Each sound is a few sine partials under an envelope, normalised to a fixed peak below full
scale, so nothing clips. The output is the same bytes on every run. Prints each sound's
length, peak and RMS level (dBFS).
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.70  # about -3 dBFS


def tone(length, partials, attack=0.004, release=0.03):
    """Samples of `length` seconds; partials: (start, frequency, amplitude, decay per second)."""
    n = int(length * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for start, freq, amp, decay in partials:
            if t < start:
                continue
            u = t - start
            rise = min(1.0, u / attack)
            v += amp * rise * math.exp(-decay * u) * math.sin(2 * math.pi * freq * u)
        # A short fade at the end: no step back to silence.
        left = length - t
        if left < release:
            v *= left / release
        out.append(v)
    return out


def normalise(samples):
    top = max(abs(s) for s in samples) or 1.0
    return [s * PEAK / top for s in samples]


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def tada():
    # A quick pick-up note, then a bright major chord that rings out.
    g4, c5, e5, g5, c6 = (note(s) for s in (-2, 3, 7, 10, 15))
    partials = [(0.0, g4, 0.5, 9.0), (0.0, 2 * g4, 0.15, 12.0)]
    for f, a in ((c5, 0.45), (e5, 0.4), (g5, 0.35), (c6, 0.2)):
        partials += [(0.11, f, a, 3.2), (0.11, 2 * f, a * 0.25, 5.0), (0.11, 3 * f, a * 0.08, 7.0)]
    return tone(0.95, partials)


def pin():
    # A small, dry metallic tick.
    return tone(0.14, [(0.0, 1760.0, 0.6, 38.0), (0.0, 4310.0, 0.25, 60.0), (0.0, 880.0, 0.2, 30.0)],
                attack=0.002, release=0.02)


def ding():
    # A bell: a strong fundamental with the inharmonic partials of a struck bar.
    f = 988.0
    return tone(0.85, [(0.0, f, 0.6, 4.5), (0.0, f * 2.76, 0.22, 8.0), (0.0, f * 5.40, 0.1, 14.0),
                       (0.0, f * 0.5, 0.08, 5.0)])


def write(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def levels(samples):
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    return 20 * math.log10(peak), 20 * math.log10(rms)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    media = os.path.join(root, "media")
    os.makedirs(media, exist_ok=True)
    for name, make in (("tada", tada), ("pin", pin), ("ding", ding)):
        samples = normalise(make())
        peak, rms = levels(samples)
        if peak > -1.0:
            sys.exit(f"{name}: peak {peak:.1f} dBFS is too close to clipping")
        write(os.path.join(media, name + ".wav"), samples)
        print(f"{name}.wav: {len(samples) / RATE:.2f} s, peak {peak:.1f} dBFS, RMS {rms:.1f} dBFS")


if __name__ == "__main__":
    main()
