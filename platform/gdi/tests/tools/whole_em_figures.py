#!/usr/bin/python3
"""A face's cell and advances at a whole-pixel em, read from its font file with fontTools.

usage: whole_em_figures.py FAMILY|FILE LFHEIGHT CODEPOINT...

The file is FILE, or the one fontconfig gives for FAMILY. LFHEIGHT < 0 is the em in pixels; > 0 is a
cell height, met by the largest whole em whose cell (ascent and descent each rounded, a half
pixel going to the ascent) does not exceed it. Prints "em N", "ascent N", "descent N", then
"advance CODEPOINT N" for each code point the face's character map has: the hdmx record at that
em where the font has one, else the design advance scaled to the em and rounded.

This reads the font tables itself, apart from the code under test, so that the two can be held
against each other.
"""
import math
import os
import subprocess
import sys

from fontTools.ttLib import TTFont


def font_file(family):
    if os.path.isfile(family):
        return family
    return subprocess.check_output(["fc-match", "-f", "%{file}", family], text=True)


def cell_at(font, em):
    units = font["head"].unitsPerEm
    os2 = font["OS/2"]
    ascent = math.floor(os2.usWinAscent * em / units + 0.5)
    descent = math.ceil(os2.usWinDescent * em / units - 0.5)
    return ascent, descent


def em_for(font, lf_height):
    if lf_height < 0:
        return -lf_height
    em = 1
    while sum(cell_at(font, em + 1)) <= lf_height:
        em += 1
    return em


def advance(font, glyph, em):
    if "hdmx" in font and em in font["hdmx"].hdmx:
        return font["hdmx"].hdmx[em][glyph]
    width = font["hmtx"][glyph][0]
    return math.floor(width * em / font["head"].unitsPerEm + 0.5)


def main(argv):
    family, lf_height = argv[1], int(argv[2])
    font = TTFont(font_file(family), fontNumber=0)
    em = em_for(font, lf_height)
    ascent, descent = cell_at(font, em)
    print(f"em {em}\nascent {ascent}\ndescent {descent}")
    cmap = font.getBestCmap()
    for text in argv[3:]:
        code = int(text, 16)
        if code in cmap:
            print(f"advance {text} {advance(font, cmap[code], em)}")


if __name__ == "__main__":
    main(sys.argv)
