"""Small deterministic synthesiser for the game's sound effects, jingles and music loops.

Pure standard library: instruments render notes into float buffers (-1..1), a Track mixes
them at beat positions, optionally wrapping around its end so a loop is continuous at the
seam. make-sounds turns the buffers into WAV files and hands them to sox for the room
reverb, the level and the Ogg Vorbis encoding.
"""
import math
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi

_NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def freq(name):
    """'A4' -> 440.0; accepts sharps ('F#4') and flats ('Bb3')."""
    letter, rest = name[0], name[1:]
    semis = _NOTE[letter]
    while rest and rest[0] in '#b':
        semis += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def _n(seconds):
    return max(1, int(round(seconds * RATE)))


# ------------------------------------------------------------------ building blocks

def env_adsr(n, attack, decay, sustain, release, hold=None):
    """Linear attack, exponential-ish decay to sustain, linear release over the last
    `release` seconds of n samples."""
    a, d, r = _n(attack), _n(decay), _n(release)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = i / a
        else:
            u = min(1.0, (i - a) / d)
            v = sustain + (1 - sustain) * (1 - u) ** 2
        if i >= n - r:
            v *= (n - i) / r
        out[i] = v
    return out


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out = [0.0] * len(sig)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        k = 1 - math.exp(-TAU * cutoff / RATE)
        for i, x in enumerate(sig):
            y += k * (x - y)
            out[i] = y
    else:
        for i, x in enumerate(sig):
            y += (1 - math.exp(-TAU * cutoff[i] / RATE)) * (x - y)
            out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


class Noise:
    """Seeded white noise, so every run writes the same files."""
    def __init__(self, seed):
        self._r = random.Random(seed)

    def take(self, n):
        g = self._r.random
        return [2 * g() - 1 for _ in range(n)]


def head_fade(sig, seconds=0.0015):
    """A very short attack ramp, so noise-based hits start from zero."""
    n = min(len(sig), _n(seconds))
    for i in range(n):
        sig[i] *= i / n
    return sig


def tail_fade(sig, seconds=0.012):
    """Brings the last samples to zero, so a filtered note never ends on a step."""
    n = min(len(sig), _n(seconds))
    for i in range(n):
        sig[len(sig) - 1 - i] *= i / n
    return sig


# ------------------------------------------------------------------ instruments
# Each returns a list of floats, peak roughly 1 at velocity 1.

def bell(f, dur, vel=1.0, bright=1.0):
    """Marimba / glockenspiel: a sine with a fast-decaying inharmonic partial."""
    n = _n(dur)
    tau1, tau2 = max(0.08, dur * 0.35), 0.05 * bright
    att = _n(0.003)
    out = [0.0] * n
    w1, w2, w3 = TAU * f / RATE, TAU * f * 3.93 / RATE, TAU * f * 2.0 / RATE
    for i in range(n):
        t = i / RATE
        v = (math.sin(w1 * i) * math.exp(-t / tau1)
             + 0.35 * bright * math.sin(w2 * i) * math.exp(-t / tau2)
             + 0.15 * math.sin(w3 * i) * math.exp(-t / (tau1 * 0.5)))
        if i < att:
            v *= i / att
        out[i] = v * vel * 0.75
    tail = min(n, _n(0.02))
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return out


def pluck(f, dur, vel=1.0, seed=1, damp=0.5):
    """Karplus-Strong string: soft and round, like a nylon guitar or a kalimba."""
    n = _n(dur)
    period = max(2, int(round(RATE / f)))
    r = random.Random(seed)
    buf = [r.random() * 2 - 1 for _ in range(period)]
    # Smooth the excitation so the attack is soft rather than scratchy.
    for _ in range(3):
        buf = [(buf[i - 1] + buf[i]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    keep = 0.996 - 0.004 * damp
    for i in range(n):
        nxt = (idx + 1) % period
        v = buf[idx]
        buf[idx] = keep * 0.5 * (buf[idx] + buf[nxt])
        out[i] = v
        idx = nxt
    peak = max(1e-9, max(abs(x) for x in out[:min(n, period * 4)]))
    tail = min(n, _n(0.03))
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return head_fade([x / peak * vel * 0.8 for x in out], 0.002)


def soft_square(f, dur, vel=1.0, cutoff=1800, attack=0.01, release=0.05, vibrato=0.0, glide_to=None):
    """A few odd harmonics (a rounded square) through a low-pass: a friendly chiptune lead."""
    n = _n(dur)
    env = env_adsr(n, attack, 0.12, 0.7, release)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        fi = f if glide_to is None else f + (glide_to - f) * (i / n) ** 2
        if vibrato:
            fi *= 1 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.15)
        ph += TAU * fi / RATE
        out[i] = (math.sin(ph) + math.sin(3 * ph) / 3 * 0.6 + math.sin(5 * ph) / 5 * 0.3) * env[i]
    return tail_fade([x * vel * 0.8 for x in lowpass(out, cutoff)])


def brass(f, dur, vel=1.0, vibrato=0.006):
    """A soft brass: sawtooth (band-limited sum) with a filter that opens on the attack."""
    n = _n(dur)
    env = env_adsr(n, 0.025, 0.15, 0.75, min(0.12, dur * 0.3))
    harmonics = max(1, min(12, int(6000 / f)))
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        fi = f * (1 + vibrato * math.sin(TAU * 5.2 * t) * min(1.0, max(0.0, t - 0.15) / 0.2))
        ph += TAU * fi / RATE
        s = 0.0
        for h in range(1, harmonics + 1):
            s += math.sin(h * ph) / h
        out[i] = s * env[i] * 0.55
    cut = [600 + 2600 * env[i] for i in range(n)]
    return tail_fade([x * vel for x in lowpass(out, cut)])


def pad(f, dur, vel=1.0, attack=0.4, release=0.5):
    """Three detuned soft triangles with a slow swell: a warm chord bed."""
    n = _n(dur)
    env = env_adsr(n, attack, 0.3, 0.85, release)
    out = [0.0] * n
    for det in (-0.004, 0.0, 0.005):
        w = f * (1 + det) / RATE
        ph = random.Random(int(f * 100 + det * 1e4)).random()
        for i in range(n):
            p = (ph + w * i) % 1.0
            tri = 4 * abs(p - 0.5) - 1
            out[i] += tri * env[i] / 3
    return tail_fade([x * vel for x in lowpass(out, 1400)], 0.03)


def bass(f, dur, vel=1.0):
    """Round bass: a sine with a touch of second harmonic and a short pluck."""
    n = _n(dur)
    env = env_adsr(n, 0.006, 0.25, 0.55, min(0.08, dur * 0.4))
    w = TAU * f / RATE
    return tail_fade([(math.sin(w * i) + 0.25 * math.sin(2 * w * i) * math.exp(-i / RATE / 0.1)) * env[i] * vel * 0.8
                      for i in range(n)])


def kick(vel=1.0):
    """Soft kick: a sine that falls from 150 Hz to 50 Hz."""
    n = _n(0.28)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        ph += TAU * (50 + 100 * math.exp(-t / 0.03)) / RATE
        out[i] = math.sin(ph) * math.exp(-t / 0.09) * min(1.0, i / 40)
    return tail_fade([x * vel for x in out], 0.03)


def hat(noise, vel=1.0, length=0.05):
    """Closed hat / shaker: high-passed noise with a short decay."""
    n = _n(length)
    src = highpass(noise.take(n), 6000)
    return head_fade(tail_fade([x * math.exp(-(i / RATE) / (length / 4)) * vel * 0.9 for i, x in enumerate(src)], 0.005))


def clap(noise, vel=1.0):
    """A gentle clap: band-limited noise with three quick bursts."""
    n = _n(0.18)
    src = lowpass(lowpass(highpass(noise.take(n), 900), 4000), 6000)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        e = math.exp(-t / 0.05)
        for b in (0.0, 0.011, 0.022):
            if t >= b:
                e += 0.6 * math.exp(-(t - b) / 0.006)
        out[i] = src[i] * e * vel * 1.2
    return head_fade(tail_fade(out))


def sweep_noise(noise, dur, start_cut, end_cut, vel=1.0, rise=True):
    """A filtered-noise whoosh (cymbal swell) with a cutoff sweep."""
    n = _n(dur)
    cut = [start_cut + (end_cut - start_cut) * i / n for i in range(n)]
    src = lowpass(noise.take(n), cut)
    out = []
    for i, x in enumerate(src):
        u = i / n
        e = u ** 2 if rise else (1 - u) ** 2
        out.append(x * e * vel * 2.0)
    return tail_fade(out)


def chirp(f0, f1, dur, vel=1.0, harmonics=(1.0, 0.35, 0.12), vibrato=0.0):
    """A voiced syllable gliding from f0 to f1 (the mascot's giggle is built from these)."""
    n = _n(dur)
    env = env_adsr(n, 0.012, dur * 0.4, 0.6, dur * 0.35)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        u = i / n
        f = f0 + (f1 - f0) * math.sin(u * math.pi / 2)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 28 * i / RATE)
        ph += TAU * f / RATE
        s = 0.0
        for k, a in enumerate(harmonics, start=1):
            s += a * math.sin(k * ph)
        out[i] = s * env[i] * vel * 0.7
    return tail_fade(out, 0.005)


# ------------------------------------------------------------------ mixing

class Track:
    """A stereo mix of a fixed length. With wrap=True a sound that runs past the end
    continues at the start, which makes a loop continuous at its seam."""

    def __init__(self, seconds=None, samples=None, wrap=False):
        self.n = samples if samples is not None else _n(seconds)
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n
        self.wrap = wrap

    def add(self, sig, at_seconds, gain=1.0, pan=0.0):
        """Mixes sig in at a time in seconds; pan -1 (left) .. 1 (right), equal power."""
        start = int(round(at_seconds * RATE))
        gl = gain * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        gr = gain * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        n, L, R = self.n, self.left, self.right
        for i, x in enumerate(sig):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            L[j] += x * gl
            R[j] += x * gr

    def write_wav(self, path, stereo=True):
        peak = max(1e-9, max(max(abs(v) for v in self.left), max(abs(v) for v in self.right)))
        scale = 0.5 / peak  # headroom; sox sets the final level
        with wave.open(path, 'wb') as w:
            w.setnchannels(2 if stereo else 1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            frames = bytearray()
            if stereo:
                for l, r in zip(self.left, self.right):
                    frames += struct.pack('<hh', int(l * scale * 32767), int(r * scale * 32767))
            else:
                for l, r in zip(self.left, self.right):
                    frames += struct.pack('<h', int((l + r) * 0.5 * scale * 32767))
            w.writeframes(bytes(frames))
