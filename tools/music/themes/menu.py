"""The menu theme: calm, 84 beats a minute in D major, a flute over an electric piano and pads.

32 bars (91 s): intro (4), A (8), B (8), A again with a bell an octave up (8), coda (4) that
leads back into the intro.
"""

from .. import instruments as ins
from ..score import Song, at_or_above, bass_note, parse_chord, phrase, voicing

INTRO = ["Gmaj9", "A6", "Bm9", "A7sus4"]
A = ["Dmaj9", "Bm9", "Gmaj9", "A6", "Dmaj9", "F#m7", "Gmaj9", "Em9|A7sus4"]
B = ["Gmaj9", "A/G", "F#m7", "Bm9", "Em9", "A13", "D/F#", "A7sus4"]
CODA = ["Gmaj9", "Gm6", "D/F#", "Em9|A7sus4"]
CHORDS = INTRO + A + B + A + CODA

MELODY_A = [
    [(0, "F#5", 1.5), (1.5, "E5", 0.5), (2, "D5", 1), (3, "A4", 1)],
    [(0, "B4", 1.5), (1.5, "C#5", 0.5), (2, "D5", 1), (3, "F#5", 1)],
    [(0, "E5", 2.5), (2.5, "D5", 0.5), (3, "B4", 1)],
    [(0, "C#5", 1), (1, "D5", 0.5), (1.5, "E5", 2.5)],
    [(0, "F#5", 1.5), (1.5, "E5", 0.5), (2, "D5", 1), (3, "A5", 1)],
    [(0, "A5", 1.5), (1.5, "F#5", 0.5), (2, "E5", 1), (3, "C#5", 1)],
    [(0, "D5", 1), (1, "E5", 0.5), (1.5, "F#5", 0.5), (2, "B5", 2)],
    [(0, "A5", 1.5), (1.5, "G5", 0.5), (2, "E5", 1.5), (3.5, "D5", 0.5)],
]
MELODY_B = [
    [(0, "B5", 2), (2, "A5", 1), (3, "F#5", 1)],
    [(0, "E5", 1.5), (1.5, "F#5", 0.5), (2, "A5", 2)],
    [(0, "C#6", 2), (2, "B5", 1), (3, "A5", 1)],
    [(0, "F#5", 3), (3, "E5", 0.5), (3.5, "F#5", 0.5)],
    [(0, "G5", 2), (2, "F#5", 1), (3, "E5", 1)],
    [(0, "F#5", 1), (1, "E5", 0.5), (1.5, "C#5", 0.5), (2, "E5", 2)],
    [(0, "D5", 1.5), (1.5, "E5", 0.5), (2, "F#5", 1), (3, "A5", 1)],
    [(0, "B5", 1.5), (1.5, "A5", 0.5), (2, "E5", 2)],
]
# The bell's answer in the second A: the tune an octave up, with a turn at each phrase end.
MELODY_A2 = [
    [(0, "F#6", 1.5), (1.5, "E6", 0.5), (2, "D6", 1), (3, "A5", 0.5), (3.5, "B5", 0.5)],
    [(0, "B5", 1.5), (1.5, "C#6", 0.5), (2, "D6", 1), (3, "F#6", 1)],
    [(0, "E6", 2), (2, "F#6", 0.5), (2.5, "E6", 0.5), (3, "D6", 0.5), (3.5, "B5", 0.5)],
    [(0, "C#6", 1), (1, "D6", 0.5), (1.5, "E6", 2.5)],
    [(0, "F#6", 1.5), (1.5, "E6", 0.5), (2, "D6", 1), (3, "A6", 1)],
    [(0, "A6", 1.5), (1.5, "F#6", 0.5), (2, "E6", 1), (3, "C#6", 1)],
    [(0, "D6", 1), (1, "E6", 0.5), (1.5, "F#6", 0.5), (2, "B6", 2)],
    [(0, "A6", 1.5), (1.5, "G6", 0.5), (2, "E6", 1), (3, "F#6", 0.5), (3.5, "E6", 0.5)],
]
MELODY_CODA = [
    [(0, "D6", 2), (2, "B5", 2)],
    [(0, "A#5", 2), (2, "A5", 2)],
    [(0, "F#5", 4)],
    [],
]


def halves(symbol):
    """A bar's chords with their beats: 'Em9|A7sus4' is two beats each."""
    parts = symbol.split("|")
    return [(i * 4 / len(parts), p, 4 / len(parts)) for i, p in enumerate(parts)]


def song():
    g = Song("menu", bpm=84, bars=32, swing=0.56, seed=84)
    g.reverb_seconds = (3.2, 1.4)
    g.echo_beats = 0.75
    g.echo_feedback = 0.42
    g.glue = dict(threshold_db=-22.0, ratio=1.8, attack=0.03, release=0.3)

    pad = g.track("pad", ins.Pad(voices=7, detune_cents=12, attack=1.1, release=1.5), gain_db=-20, width=1.6, reverb=0.6,
                  eq=[("highpass", 140, 0.7, 0), ("peak", 2500, 1.0, -3)], human=0)
    ep = g.track("epiano", ins.EPiano(), gain_db=-16, pan=-0.2, width=1.3, reverb=0.35, delay=0.12,
                 eq=[("highpass", 120, 0.7, 0)])
    arp = g.track("arp", ins.Pluck(decay=0.5, bright=2200, width=0.25), gain_db=-15, pan=0.35, reverb=0.4,
                  delay=0.35, eq=[("highpass", 300, 0.7, 0)])
    bass = g.track("bass", ins.SoftBass(), gain_db=-13.5, eq=[("lowpass", 900, 0.7, 0)], human=0.002)
    flute = g.track("flute", ins.Flute(), gain_db=-15, pan=0.05, reverb=0.45, delay=0.18, mono=True)
    bell = g.track("bell", ins.Bell(ratio=3.5, decay=2.4, index=1.8), gain_db=-16.5, pan=-0.2, reverb=0.5,
                   delay=0.3, eq=[("highpass", 400, 0.7, 0)])
    kick = g.track("kick", ins.Kick(pitch=50, punch=2.2, decay=0.35, click=0.15, drive=1.2), gain_db=-5.5,
                   human=0.001, eq=[("lowpass", 2500, 0.7, 0)])
    rim = g.track("rim", ins.Rim(), gain_db=-9.5, pan=-0.25, reverb=0.3)
    shaker = g.track("shaker", ins.Shaker(), gain_db=-2.5, pan=0.35, reverb=0.15)
    hat = g.track("hat", ins.Hat(decay=0.05, tone=6000), gain_db=-3, pan=0.2)

    for bar, symbol in enumerate(CHORDS):
        intro, coda = bar < 4, bar >= 28
        section_b = 12 <= bar < 20
        for beat, chord, beats in halves(symbol):
            pad.chord(bar, beat, voicing(chord, 57, 78), beats, vel=0.7)
            tones = voicing(chord, 64, 88)
            step = [0, 2, 1, 3, 2, 4, 3, 1]
            for k in range(int(beats * 2)):
                arp.add(bar, beat + k * 0.5, tones[step[k % len(step)] % len(tones)], 0.45,
                        vel=0.75 if k % 2 == 0 else 0.55)
            if bar >= 2:
                root = bass_note(chord, 38)
                bass.add(bar, beat, root, min(beats, 2.5) - 0.1, 0.85)
                if beats == 4:
                    # The chord's own fifth, whatever note the bass stands on.
                    bass.add(bar, 2.5, at_or_above(parse_chord(chord)[0] + 7, root), 1.0, 0.6)
                    bass.add(bar, 3.5, root + 12 if section_b else root, 0.45, 0.5)
            if not intro and not coda:
                ep_tones = voicing(chord, 60, 79)
                ep.chord(bar, beat, ep_tones, 1.4, vel=0.55, strum=0.02)
                if beats == 4:
                    ep.chord(bar, 2.5, ep_tones, 1.3, vel=0.45, strum=0.02)
        # Drums: none in the intro, soft in A, a little busier in B.
        if True:
            shaker.pattern(bar, "x.o.x.o.x.o.x.oo" if not intro else "o.o.o.o.o.o.o.o.", vel=0.7,
                           accents=[1.0, 0.6, 0.8, 0.6])
        if not intro and not coda:
            kick.pattern(bar, "x.........x....." if not section_b else "x.....x...x.....", vel=0.9)
            rim.pattern(bar, "....x.......x..." if not section_b else "....x.......x..o", vel=0.8)
        if section_b or 20 <= bar < 28:
            hat.pattern(bar, "..x...x...x...x.", vel=0.6)
        if coda or 2 <= bar < 4:
            rim.pattern(bar, "....o.......o...", vel=0.7)

    for i, line in enumerate(MELODY_A):
        phrase(flute, 4 + i, line, 0.75)
    for i, line in enumerate(MELODY_B):
        phrase(flute, 12 + i, line, 0.8)
    for i, line in enumerate(MELODY_A2):
        phrase(bell, 20 + i, line, 0.7)
    for i, line in enumerate(MELODY_A):  # the flute returns under the bell, softer
        phrase(flute, 20 + i, line, 0.5)
    for i, line in enumerate(MELODY_CODA):
        phrase(bell, 28 + i, line, 0.55)
    g.kick_times = [t for t, *_ in kick.notes]
    return g
