"""The battle theme: driving, 126 beats a minute in A minor, four on the floor with swung hats,
a pumping sawtooth bass and a singing lead.

48 bars (91 s): intro (8: drums and bass, then pads), A (16: the hook twice, the second time
with an arpeggio), B (16: a climbing answer over Dm7 Em7 Fmaj7 G, ending on E7), and a
variation (8: a breakdown with the hook on a bell, then a snare build back into the intro).
"""

from .. import instruments as ins
from ..score import Song, bass_note, note, phrase, voicing

PROG_A = ["Am", "F", "C", "G"]
PROG_B = ["Dm7", "Em7", "Fmaj7", "G", "Dm7", "Em7", "F", "E7"]
PROG_V = ["F", "G", "Am", "Am", "F", "G", "E7sus4", "E7"]
CHORDS = PROG_A * 2 + PROG_A * 4 + PROG_B * 2 + PROG_V

HOOK_1 = [
    [(0, "E5", 0.75), (0.75, "A5", 0.75), (1.5, "C6", 0.5), (2, "B5", 0.5), (2.5, "A5", 0.5), (3, "G5", 0.5),
     (3.5, "E5", 0.5)],
    [(0, "F5", 0.75), (0.75, "A5", 0.75), (1.5, "C6", 1.0), (2.5, "D6", 0.5), (3, "C6", 1.0)],
    [(0, "G5", 0.75), (0.75, "E5", 0.75), (1.5, "G5", 0.5), (2, "C6", 1), (3, "B5", 0.5), (3.5, "C6", 0.5)],
    [(0, "D6", 1.5), (1.5, "B5", 0.5), (2, "G5", 1), (3, "D5", 1)],
]
HOOK_2 = [
    [(0, "E5", 0.75), (0.75, "A5", 0.75), (1.5, "C6", 0.5), (2, "B5", 0.5), (2.5, "A5", 0.5), (3, "G5", 0.5),
     (3.5, "A5", 0.5)],
    [(0, "F5", 0.75), (0.75, "A5", 0.75), (1.5, "C6", 1.0), (2.5, "D6", 0.5), (3, "E6", 1.0)],
    [(0, "E6", 1.5), (1.5, "D6", 0.5), (2, "C6", 1), (3, "G5", 1)],
    [(0, "B5", 0.75), (0.75, "C6", 0.75), (1.5, "D6", 2.5)],
]
ANSWER = [
    [(0, "A5", 2), (2, "C6", 1), (3, "D6", 1)],
    [(0, "E6", 1.5), (1.5, "D6", 0.5), (2, "B5", 2)],
    [(0, "C6", 1.5), (1.5, "A5", 0.5), (2, "E6", 2)],
    [(0, "D6", 3), (3, "B5", 0.5), (3.5, "C6", 0.5)],
    [(0, "D6", 1.5), (1.5, "E6", 0.5), (2, "F6", 2)],
    [(0, "G6", 1), (1, "E6", 0.5), (1.5, "D6", 0.5), (2, "B5", 1), (3, "G5", 1)],
    [(0, "C6", 1.5), (1.5, "D6", 0.5), (2, "A5", 2)],
    [(0, "G#5", 2), (2, "B5", 1), (3, "D6", 1)],
]
ANSWER_END = [(0, "B5", 1), (1, "G#5", 1), (2, "E5", 2)]
BELL_HOOK = [
    [(0, "A5", 1.5), (1.5, "C6", 1.5), (3, "F5", 1)],
    [(0, "G5", 1.5), (1.5, "B5", 1.5), (3, "D6", 1)],
    [(0, "C6", 1.5), (1.5, "E6", 1.5), (3, "A5", 1)],
    [(0, "E5", 4)],
]

BASS_STEPS = {0: 0, 2: 0, 3: 12, 6: 0, 8: 0, 10: 0, 11: 12, 14: 0}


def song():
    g = Song("battle", bpm=126, bars=48, swing=0.56, seed=126)
    g.reverb_seconds = (1.8, 0.8)
    g.echo_beats = 0.75
    g.echo_feedback = 0.3
    g.sidechain = (1.0, 0.11)

    kick = g.track("kick", ins.Kick(pitch=50, punch=3.5, decay=0.32, click=0.5, drive=2.2), gain_db=-2.5, human=0.0005)
    snare = g.track("snare", ins.Snare(tone=200, decay=0.2), gain_db=-6, reverb=0.25, pan=0.05)
    clap = g.track("clap", ins.Clap(), gain_db=-11, reverb=0.3, pan=-0.05)
    hat = g.track("hat", ins.Hat(decay=0.045, tone=6500), gain_db=-1, pan=0.25)
    open_hat = g.track("openhat", ins.Hat(decay=0.22, tone=6000), gain_db=-7, pan=0.3, reverb=0.1)
    crash = g.track("crash", ins.Cymbal(decay=2.4), gain_db=-15, reverb=0.2)
    bass = g.track("bass", ins.SynthBass(cutoff=220, sweep=2200, decay=0.12, q=2.5, drive=2.2), gain_db=-6,
                   duck=0.4, eq=[("highpass", 32, 0.7, 0)], human=0.002)
    pad = g.track("pad", ins.Pad(voices=7, detune_cents=16, attack=0.25, release=0.8, bright=0.8), gain_db=-24,
                  width=1.5, reverb=0.35, duck=0.5, eq=[("highpass", 200, 0.7, 0)], human=0)
    lead = g.track("lead", ins.Lead(cutoff=3200, glide=0.04), gain_db=-15, reverb=0.3, delay=0.28, mono=True)
    arp = g.track("arp", ins.Pluck(decay=0.25, bright=3800, width=0.2), gain_db=-20, pan=-0.3, reverb=0.25,
                  delay=0.25, duck=0.5, eq=[("highpass", 350, 0.7, 0)])
    stab = g.track("stab", ins.Brass(), gain_db=-22.5, pan=0.2, reverb=0.3, duck=0.4,
                   eq=[("highpass", 250, 0.7, 0)])
    bell = g.track("bell", ins.Bell(ratio=3.5, decay=2.0, index=2.0), gain_db=-18.5, reverb=0.5, delay=0.35)
    tom = g.track("tom", ins.Tom(decay=0.35), gain_db=-13, reverb=0.2)
    riser = g.track("riser", ins.Riser(), gain_db=-20, reverb=0.3, human=0)

    accents = [1.0, 0.55, 0.8, 0.6]
    for bar, symbol in enumerate(CHORDS):
        intro, section_a, section_b, variation = bar < 8, 8 <= bar < 24, 24 <= bar < 40, bar >= 40
        breakdown, build = 40 <= bar < 44, bar >= 44
        root = bass_note(symbol, 33)
        # Drums.
        if not breakdown:
            kick.pattern(bar, "x...x...x...x..." if not (bar % 4 == 3 and not build) else "x...x...x...x.x.", vel=0.95)
        if not variation:
            clap.pattern(bar, "....x.......x...", vel=0.85)
            snare.pattern(bar, "....x.......x..." if bar % 8 != 7 else "....x.......x.oo", vel=0.8)
        hat.pattern(bar, "xxxxxxxxxxxxxxxx" if not breakdown else "x.x.x.x.x.x.x.x.", vel=0.6, accents=accents)
        if section_b or (section_a and bar >= 16):
            open_hat.pattern(bar, "..x...x...x...x.", vel=0.55)
        if bar in (0, 8, 16, 24, 32, 44):
            crash.add(bar, 0, 60, 1, 0.8)
        if build:
            roll = "x.x.x.x.x.x.x.x." if bar < 46 else "xxxxxxxxxxxxxxxx"
            snare.pattern(bar, roll, vel=0.4 + 0.12 * (bar - 44), accents=[1.0, 0.7, 0.8, 0.7])
        if bar == 23 or bar == 39:
            for k, n in enumerate(("A3", "A3", "E3", "E3", "C3", "C3", "A2", "A2")):
                tom.add(bar, 2 + k * 0.25, note(n), 0.25, 0.6 + 0.05 * k)
        if bar in (7, 47):
            riser.add(bar, 0, 60, 4, 0.9)
        # Bass: eighths that jump the octave, silent in the breakdown.
        if not breakdown:
            for step, up in BASS_STEPS.items():
                bass.add(bar, step / 4, root + up, 0.22 if step % 2 == 0 else 0.18, 0.9 if step % 4 == 0 else 0.7)
        # Harmony.
        chord = voicing(symbol, 55, 76)
        pad.chord(bar, 0, chord, 4, vel=(0.55 if bar < 4 else 0.7) if intro else 0.75 if not variation else 0.85)
        if (section_a and bar >= 16) or section_b or variation or 4 <= bar < 8:
            tones = voicing(symbol, 69, 88)
            order = [0, 1, 2, 3, 2, 1, 0, 2]
            for k in range(16):
                arp.add(bar, k / 4, tones[order[k % 8] % len(tones)], 0.2, vel=0.75 if k % 4 == 0 else 0.55)
        if section_b:
            for beat in (0, 2.5):
                stab.chord(bar, beat, voicing(symbol, 60, 79), 0.35, vel=0.8)

    for i in range(4):
        phrase(lead, 8 + i, HOOK_1[i])
        phrase(lead, 12 + i, HOOK_2[i])
        phrase(lead, 16 + i, HOOK_1[i], 0.85)
        phrase(lead, 20 + i, HOOK_2[i], 0.85)
    for i in range(8):
        phrase(lead, 24 + i, ANSWER[i], 0.85)
        phrase(lead, 32 + i, ANSWER[i] if i < 7 else ANSWER_END, 0.9)
    for i in range(4):
        phrase(bell, 40 + i, BELL_HOOK[i], 0.7)
    g.kick_times = [t for t, *_ in kick.notes]
    return g
