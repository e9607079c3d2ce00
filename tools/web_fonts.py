#!/usr/bin/python3
"""The browser's fonts hold only the characters the game can show.

The characters are those of every string literal in the game's sources (its texts, comments left
out) and all of printable ASCII (numbers, amounts and anything typed), so a new text brings its
characters with it. Debian's fonttools does the subsetting.

  web_fonts.py subset SRC_DIR OUT_DIR FONT...   writes each FONT's subset into OUT_DIR, same name
  web_fonts.py check SRC_DIR FONT...            fails when a FONT lacks a character a text uses
  web_fonts.py list SRC_DIR                     prints the characters, one U+XXXX a line, with a use

Both subset and check name the character and the first place that uses it when a font lacks one.
"""
import os
import re
import sys

ASCII = {chr(c) for c in range(0x20, 0x7F)}
SOURCE_SUFFIXES = ('.h', '.cpp')

_SIMPLE_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v',
                   '\\': '\\', '"': '"', "'": "'", '?': '?'}
# Comments, raw strings, strings and character literals (a quote after a digit separates digits).
_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/'
                    r'|(?:u8|[uUL])?R"(?P<delim>[^(\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'
                    r'|(?:u8|[uUL])?"(?P<body>(?:[^"\\\n]|\\.)*)"'
                    r"|(?<![0-9A-Za-z_])'(?:[^'\\\n]|\\.)*'", re.S)
_ESCAPE = re.compile(r'\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)', re.S)


def decode_literal(body):
    """The text of a string literal's body: escapes resolved, \\x and octal bytes read as UTF-8."""
    out = bytearray()
    pos = 0
    for m in _ESCAPE.finditer(body):
        out += body[pos:m.start()].encode('utf-8')
        e = m.group(1)
        if e[0] == 'x':
            out.append(int(e[1:], 16) & 0xFF)
        elif e[0] in 'uU':
            out += chr(int(e[1:], 16)).encode('utf-8')
        elif e[0] in '01234567':
            out.append(int(e, 8) & 0xFF)
        else:
            out += _SIMPLE_ESCAPES.get(e, e).encode('utf-8')
        pos = m.end()
    out += body[pos:].encode('utf-8')
    return out.decode('utf-8', errors='replace')


def literals(text):
    """Every string literal of a C++ source, decoded, with its line number."""
    for m in _TOKEN.finditer(text):
        line = text.count('\n', 0, m.start()) + 1
        if m.group('raw') is not None:
            yield line, m.group('raw')
        elif m.group('body') is not None:
            yield line, decode_literal(m.group('body'))


def characters(src_dir):
    """Each character the game can show, mapped to one place that uses it ("file:line")."""
    uses = {c: 'printable ASCII' for c in ASCII}
    for root, dirs, files in os.walk(src_dir):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding='utf-8') as f:
                text = f.read()
            for line, literal in literals(text):
                for c in literal:
                    if c.isprintable() and c not in uses:
                        uses[c] = f'{os.path.relpath(path, src_dir)}:{line}'
    return uses


def missing(font_path, uses):
    from fontTools.ttLib import TTFont
    cmap = TTFont(font_path).getBestCmap()
    return [(c, where) for c, where in sorted(uses.items()) if ord(c) not in cmap]


def report(font_path, lacking):
    for c, where in lacking:
        print(f'{font_path} has no glyph for U+{ord(c):04X} {c!r}, used in {where}', file=sys.stderr)
    return not lacking


def subset(src_dir, out_dir, fonts):
    from fontTools import subset as ft
    uses = characters(src_dir)
    os.makedirs(out_dir, exist_ok=True)
    ok = True
    for font in fonts:
        out = os.path.join(out_dir, os.path.basename(font))
        options = ft.Options()
        options.layout_features = ['*']  # kerning and ligatures as in the full font
        options.name_IDs = ['*']
        options.notdef_outline = True
        options.drop_tables += ['FFTM']  # FontForge's time stamps
        loaded = ft.load_font(font, options)
        s = ft.Subsetter(options)
        s.populate(unicodes=[ord(c) for c in uses])
        s.subset(loaded)
        ft.save_font(loaded, out, options)
        # Only what the full font lacks can be missing; that is a text the page cannot show.
        ok = report(out, missing(out, uses)) and ok
    return ok


def main(argv):
    if len(argv) >= 3 and argv[0] == 'subset':
        return 0 if subset(argv[1], argv[2], argv[3:]) else 1
    if len(argv) >= 2 and argv[0] == 'check':
        uses = characters(argv[1])
        return 0 if all([report(f, missing(f, uses)) for f in argv[2:]]) else 1
    if len(argv) == 2 and argv[0] == 'list':
        for c, where in sorted(characters(argv[1]).items()):
            print(f'U+{ord(c):04X}  # {where}')
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
