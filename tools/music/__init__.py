"""The game's music synthesiser: oscillators and voices, effects, a small score model and the themes."""
