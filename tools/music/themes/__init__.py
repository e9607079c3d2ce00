"""The three themes: menu, battle and boss."""
