"""The boss theme: dark and heavy, 148 beats a minute in D harmonic minor, a galloping
distorted bass under brass stabs, a choir, war drums and a lead that climbs to the leading note.

56 bars (91 s): intro (8: booms, a tolling bell, toms gathering over a choir drone), A (16: the
motif over Dm Bb Gm A, twice), B (16: a soaring line over Bb C Am Dm Gm A Dm C#dim7), and a
variation (16: a half-time breakdown through the Neapolitan Eb, then a build ending on A7,
which leads back into the intro's D minor).
"""

from .. import instruments as ins
from ..score import Song, bass_note, note, phrase, voicing

PROG_INTRO = ["Dm", "Dm", "Bb", "A"]
PROG_A = ["Dm", "Bb", "Gm", "A"]
PROG_B = ["Bb", "C", "Am", "Dm", "Gm", "A", "Dm", "C#dim7"]
PROG_B_END = ["Bb", "C", "Am", "Dm", "Gm", "A", "Dm", "A7"]
PROG_V = ["Gm", "Gm", "Dm", "Dm", "Eb", "Eb", "A", "A"] + PROG_A + ["Dm", "Bb", "Gm", "A7"]
CHORDS = PROG_INTRO * 2 + PROG_A * 4 + PROG_B + PROG_B_END + PROG_V

MOTIF_1 = [
    [(0, "D5", 0.5), (0.5, "A5", 0.5), (1, "F5", 0.5), (1.5, "E5", 0.5), (2, "D5", 1), (3, "C#5", 0.5),
     (3.5, "D5", 0.5)],
    [(0, "F5", 0.75), (0.75, "D5", 0.75), (1.5, "A#4", 0.5), (2, "D5", 1), (3, "F5", 1)],
    [(0, "G5", 0.75), (0.75, "A#5", 0.75), (1.5, "A5", 0.5), (2, "G5", 1), (3, "D5", 1)],
    [(0, "E5", 1.5), (1.5, "C#5", 0.5), (2, "A4", 1), (3, "C#5", 0.5), (3.5, "E5", 0.5)],
]
MOTIF_2 = [
    [(0, "D6", 0.5), (0.5, "A5", 0.5), (1, "F5", 0.5), (1.5, "A5", 0.5), (2, "D6", 1), (3, "E6", 0.5),
     (3.5, "F6", 0.5)],
    [(0, "F6", 1.5), (1.5, "D6", 0.5), (2, "A#5", 1), (3, "A5", 1)],
    [(0, "G5", 0.75), (0.75, "A5", 0.75), (1.5, "A#5", 0.5), (2, "D6", 1), (3, "C#6", 1)],
    [(0, "E6", 2), (2, "C#6", 1), (3, "A5", 1)],
]
SOAR = [
    [(0, "D6", 2), (2, "F6", 2)],
    [(0, "E6", 2), (2, "G6", 1), (3, "E6", 1)],
    [(0, "C6", 2), (2, "E6", 2)],
    [(0, "D6", 3), (3, "A5", 1)],
    [(0, "A#5", 2), (2, "D6", 2)],
    [(0, "C#6", 2), (2, "E6", 2)],
    [(0, "F6", 1.5), (1.5, "E6", 0.5), (2, "D6", 2)],
    [(0, "E6", 1), (1, "G6", 1), (2, "A#6", 2)],
]
SOAR_END = [(0, "A5", 1), (1, "C#6", 1), (2, "E6", 1), (3, "G6", 1)]
TOLL = [
    [(0, "D5", 4)], [(0, "A4", 4)], [(0, "D5", 4)], [(0, "C#5", 4)],
    [(0, "D5", 2), (2, "F5", 2)], [(0, "A4", 2), (2, "D5", 2)], [(0, "D#5", 4)], [(0, "C#5", 2), (2, "E5", 2)],
]

GALLOP = [0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 12, 0, 7, 0, 12, 7]


def song():
    g = Song("boss", bpm=148, bars=56, swing=0.54, seed=140)
    g.reverb_seconds = (2.6, 1.0)
    g.echo_beats = 0.5
    g.echo_feedback = 0.3
    g.sidechain = (1.0, 0.09)
    g.glue = dict(threshold_db=-19.0, ratio=2.5, attack=0.012, release=0.18)

    kick = g.track("kick", ins.Kick(pitch=48, punch=4.0, decay=0.3, click=0.7, drive=2.8), gain_db=-3, human=0.0005)
    snare = g.track("snare", ins.Snare(tone=180, decay=0.3, snap=1.2, bright=6500), gain_db=-8, reverb=0.4)
    hat = g.track("hat", ins.Hat(decay=0.04, tone=6500), gain_db=1, pan=-0.25)
    crash = g.track("crash", ins.Cymbal(decay=2.8), gain_db=-15, reverb=0.2)
    tom = g.track("tom", ins.Tom(decay=0.6), gain_db=-10, reverb=0.35)
    boom = g.track("boom", ins.Boom(), gain_db=-8, reverb=0.4, human=0)
    bass = g.track("bass", ins.SynthBass(cutoff=180, sweep=1800, decay=0.09, q=2.0, drive=3.5, detune=9),
                   gain_db=-6.5, duck=0.5, eq=[("highpass", 35, 0.7, 0), ("peak", 700, 1.0, 2)], human=0.001)
    choir = g.track("choir", ins.Choir(attack=1.0, release=1.6), gain_db=-17, width=1.5, reverb=0.6, duck=0.3,
                    human=0)
    brass = g.track("brass", ins.Brass(), gain_db=-19, pan=0.15, reverb=0.35, duck=0.3,
                    eq=[("highpass", 150, 0.7, 0)])
    lead = g.track("lead", ins.Lead(cutoff=2600, glide=0.035, vibrato=0.008, pulse_mix=0.6), gain_db=-16.5,
                   reverb=0.35, delay=0.22, mono=True)
    arp = g.track("arp", ins.Pluck(decay=0.2, bright=3000, width=0.15), gain_db=-19, pan=0.3, delay=0.2,
                  duck=0.5, eq=[("highpass", 400, 0.7, 0)])
    bell = g.track("bell", ins.Bell(ratio=2.76, decay=3.5, index=2.2), gain_db=-17, reverb=0.6)
    riser = g.track("riser", ins.Riser(), gain_db=-20, reverb=0.3, human=0)

    for bar, symbol in enumerate(CHORDS):
        intro, section_a, section_b = bar < 8, 8 <= bar < 24, 24 <= bar < 40
        breakdown, build = 40 <= bar < 48, bar >= 48
        root = bass_note(symbol, 33)
        # Drums.
        if section_a or build:
            kick.pattern(bar, "x..x..x...x..x.." if bar % 4 != 3 else "x..x..x...x.xxxx", vel=0.95)
        elif section_b:
            kick.pattern(bar, "x.x...x.x.x...x." if bar % 4 != 3 else "x.x...x.x.x.xxxx", vel=0.95)
        elif breakdown:
            kick.pattern(bar, "x...............", vel=1.0)
        if section_a or section_b or build:
            snare.pattern(bar, "....x.......x..." if bar % 8 != 7 else "....x.......x.xx", vel=0.85)
            hat.pattern(bar, "xxxxxxxxxxxxxxxx", vel=0.55, accents=[1.0, 0.5, 0.75, 0.5])
        elif breakdown:
            snare.pattern(bar, "........x.......", vel=0.95)
            hat.pattern(bar, "x...x...x...x...", vel=0.5)
        elif bar >= 2:
            hat.pattern(bar, "x.x.x.x.x.x.x.x.", vel=0.45)
        if bar >= 2 and intro:
            toms = "x.....x.....x..." if bar < 6 else "x..x..x..x..x.xx"
            tom.pattern(bar, toms, note=note("D2"), vel=0.75)
        if breakdown and bar >= 46:
            tom.pattern(bar, "x..x..x.x..x..x.", note=note("A1"), vel=0.85)
        if bar in (0, 4, 40, 44):
            boom.add(bar, 0, 60, 1, 1.0)
        if bar in (8, 16, 24, 32, 48):
            crash.add(bar, 0, 60, 1, 0.85)
            boom.add(bar, 0, 60, 1, 0.6)
        if bar in (7, 55):
            riser.add(bar, 0, 60, 4, 0.9)
        if build and bar >= 54:
            snare.pattern(bar, "x.x.x.x.xxxxxxxx", vel=0.5, accents=[1.0, 0.7, 0.85, 0.7])
        # Bass: the gallop, held notes in the breakdown.
        if section_a or section_b or build or bar >= 6 and intro:
            for step, up in enumerate(GALLOP):
                bass.add(bar, step / 4, root + up, 0.2, 0.95 if step % 4 == 0 else 0.7)
        elif breakdown or intro:
            bass.add(bar, 0, root, 3.8, 0.7)
        # Harmony.
        chord = voicing(symbol, 50, 72)
        if intro:
            choir.chord(bar, 0, [note("D3"), note("A3")] + ([note("F4")] if bar >= 4 else []), 4, vel=0.75)
            if bar % 2 == 0:
                brass.chord(bar, 0, voicing(symbol, 50, 69), 1.5, vel=0.7)
        else:
            choir.chord(bar, 0, chord, 4, vel=0.75 if not breakdown else 0.9)
        if section_a or build:
            for beat in (0, 1.5, 3):
                brass.chord(bar, beat, voicing(symbol, 57, 76), 0.4, vel=0.85)
        elif section_b:
            brass.chord(bar, 0, voicing(symbol, 57, 76), 1.5, vel=0.8)
            brass.chord(bar, 2.5, voicing(symbol, 57, 76), 1.0, vel=0.7)
        if section_b or build:
            tones = voicing(symbol, 62, 86)
            order = [0, 2, 1, 3, 2, 1, 3, 2]
            for k in range(16):
                arp.add(bar, k / 4, tones[order[k % 8] % len(tones)], 0.18, vel=0.75 if k % 4 == 0 else 0.5)

    for i in range(8):
        phrase(bell, i, TOLL[i], 0.8)
        phrase(bell, 40 + i, TOLL[i], 0.75)
    for rep in (8, 16):
        for i in range(4):
            phrase(lead, rep + i, MOTIF_1[i], 0.85)
            phrase(lead, rep + 4 + i, MOTIF_2[i], 0.9)
    for i in range(8):
        phrase(lead, 24 + i, SOAR[i], 0.9)
        phrase(lead, 32 + i, SOAR[i] if i < 7 else SOAR_END, 0.9)
    for i in range(4):
        phrase(lead, 48 + i, MOTIF_1[i], 0.9)
        phrase(lead, 52 + i, MOTIF_2[i], 0.95)
    g.kick_times = [t for t, *_ in kick.notes]
    return g
