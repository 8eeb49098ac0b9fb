#!/usr/bin/python3
"""Writes a copy of a face under another family name with an hdmx record of its own.

usage: hdmx_font.py SOURCE_FAMILY DESTINATION FAMILY PIXELS_PER_EM

The record, at PIXELS_PER_EM, gives each glyph its design advance scaled and rounded plus
three pixels: widths no hinter would give, so that a reader of the copy shows whether it took
them from the table.
"""
import math
import subprocess
import sys

from fontTools.ttLib import TTFont, newTable


def main(argv):
    source, destination, family, em = argv[1], argv[2], argv[3], int(argv[4])
    path = subprocess.check_output(["fc-match", "-f", "%{file}", source], text=True)
    font = TTFont(path, fontNumber=0)
    units = font["head"].unitsPerEm
    widths = {
        name: math.floor(font["hmtx"][name][0] * em / units + 0.5) + 3
        for name in font.getGlyphOrder()
    }
    hdmx = newTable("hdmx")
    hdmx.hdmx = {em: widths}
    font["hdmx"] = hdmx
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    font.save(destination)


if __name__ == "__main__":
    main(sys.argv)
