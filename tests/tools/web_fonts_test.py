#!/usr/bin/python3
"""The browser fonts' character list: which characters of a source count as the game's texts, and
that the subsets of the game's own fonts hold every character its sources use."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tools'))
import web_fonts  # noqa: E402

FONTS = ['/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf']


def source_characters(text):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, 'texts.cpp'), 'w', encoding='utf-8') as f:
            f.write(text)
        return set(web_fonts.characters(d)) - web_fonts.ASCII


class SourceCharacters(unittest.TestCase):
    def test_texts_count_and_comments_do_not(self):
        cases = [
            ('a plain text', 'auto t = "Caf\u00e9 \u2026";', {'\u00e9', '\u2026'}),
            ('escapes', r'auto t = "\u00d7 \xc3\xa9 \342\200\246 \U0001F600";', {'\u00d7', '\u00e9', '\u2026', '\U0001F600'}),
            ('prefixes and raw strings', 'auto a = u8"\u00b0"; auto b = R"x(\u00bd "quoted")x";', {'\u00b0', '\u00bd'}),
            ('comments', '// "\u00a7"\n/* "\u00b6" */ int x;', set()),
            ('a quote in a character and digit separators', "char q = '\"'; int n = 1'000; auto t = \"\u00e6\";",
             {'\u00e6'}),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(source_characters(text), expected)

    def test_a_use_is_named(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, 'a.h'), 'w', encoding='utf-8') as f:
                f.write('// one\nauto t = "\u2192";\n')
            self.assertEqual(web_fonts.characters(d)['\u2192'], 'a.h:2')


class GameFonts(unittest.TestCase):
    def test_the_subsets_hold_every_character_of_the_game_and_a_missing_one_fails(self):
        uses = web_fonts.characters(os.path.join(ROOT, 'src'))
        with tempfile.TemporaryDirectory() as out:
            self.assertTrue(web_fonts.subset(os.path.join(ROOT, 'src'), out, FONTS))
            for font in FONTS:
                subset = os.path.join(out, os.path.basename(font))
                self.assertEqual(web_fonts.missing(subset, uses), [])
                self.assertLess(os.path.getsize(subset), os.path.getsize(font) / 4)
                # A character no text uses is left out, and would be reported if one did.
                self.assertEqual([c for c, _ in web_fonts.missing(subset, {'\u0416': 'x.cpp:1'})], ['\u0416'])


if __name__ == '__main__':
    unittest.main()
