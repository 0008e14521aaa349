#!/usr/bin/env python3
"""Writes a watermark template PDF from a TrueType font.

The watermark code draws any text without a character map: it takes the first
text object of the template's first page and replaces its glyph numbers by
numbers computed from the character codes. This script makes that true:

1. It reorders the font's glyphs so that glyph number = f(code):
   printable ASCII 32..126 -> code - 29 (so the blank is glyph 3), DEL -> 2,
   CJK ideographs U+4E00..U+9FA5 -> code - 18544, hiragana U+3041..U+3093
   -> code - 11424, katakana U+30A1..U+30F6 -> code - 11430, Hangul syllables
   U+AC00..U+D7A3 -> code - 21706. A slot whose character the font lacks gets
   an empty glyph; glyphs that fit no slot (accents, parts of composite
   glyphs) follow after the last slot so composites stay whole.
2. It embeds the reordered font as a CID font (Type0, Identity-H encoding,
   CIDToGIDMap Identity), so a code in the content stream is the glyph number.
3. The page's content starts with one text object of 1024 "?" glyphs in grey:
   a character outside the table keeps the "?" at its position, and 1024 is
   the longest watermark text.

Usage: make_template.py FONT.ttf|FONT.ttc OUTPUT.pdf NAME
"""

import copy
import io
import sys
import zlib

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.tables._g_l_y_f import Glyph

RANGES = [  # first code, last code, glyph number of the first code
    (32, 126, 3),
    (127, 127, 2),
    (0x4E00, 0x9FA5, 0x4E00 - 18544),
    (0x3041, 0x3093, 0x3041 - 11424),
    (0x30A1, 0x30F6, 0x30A1 - 11430),
    (0xAC00, 0xD7A3, 0xAC00 - 21706),
]
GLYPH_POSITIONS = 1024
PLACEHOLDER = ord("?")
TEXT_SIZE = 48
PAGE_WIDTH, PAGE_HEIGHT = 800, 200
DROPPED_TABLES = ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "hdmx", "VDMX", "LTSH",
                  "vhea", "vmtx", "DSIG", "EBDT", "EBLC", "EBSC", "morx", "feat", "prop", "mort"]


def slot_codes():
    slots = {}
    for first, last, glyph in RANGES:
        for code in range(first, last + 1):
            slots[glyph + code - first] = code
    return slots


def reordered_font(path):
    font = TTFont(path, fontNumber=0, lazy=False)
    if "glyf" not in font:
        sys.exit(f"{path}: not a TrueType-outline font")
    for tag in DROPPED_TABLES:
        if tag in font:
            del font[tag]
    cmap = font.getBestCmap()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    old_order = font.getGlyphOrder()
    for name in old_order:  # decompile every glyph while the old order holds
        glyf[name]
    slots = slot_codes()
    order = [old_order[0]]
    used = {old_order[0]}
    for position in range(1, max(slots) + 1):
        code = slots.get(position)
        name = cmap.get(code) if code is not None else None
        if name is None:
            name = f"empty{position}"
            glyph = Glyph()
            glyph.numberOfContours = 0
            glyf.glyphs[name] = glyph
            hmtx.metrics[name] = (0, 0)
        elif name in used:  # one glyph serving two codes: a copy for the second slot
            copy_name = f"{name}.slot{position}"
            glyf.glyphs[copy_name] = copy.deepcopy(glyf[name])
            hmtx.metrics[copy_name] = hmtx.metrics[name]
            name = copy_name
        used.add(name)
        order.append(name)
    order.extend(name for name in old_order if name not in used)
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    font["maxp"].numGlyphs = len(order)
    font["post"].formatType = 3.0  # no glyph names
    # One Unicode map of the basic plane: byte-sized subtables cannot name the new glyph numbers.
    unicode_map = CmapSubtable.newSubtable(4)
    unicode_map.platformID, unicode_map.platEncID, unicode_map.language = 3, 1, 0
    unicode_map.cmap = {code: name for code, name in cmap.items() if code <= 0xFFFF}
    font["cmap"].tables = [unicode_map]
    font["OS/2"].fsType = 0
    out = io.BytesIO()
    font.save(out)
    units = font["head"].unitsPerEm
    metrics = {
        "bbox": [round(v * 1000 / units) for v in (font["head"].xMin, font["head"].yMin,
                                                     font["head"].xMax, font["head"].yMax)],
        "ascent": round(font["hhea"].ascent * 1000 / units),
        "descent": round(font["hhea"].descent * 1000 / units),
    }
    return out.getvalue(), metrics


def pdf_bytes(font_data, metrics, name):
    placeholder = PLACEHOLDER - 29
    codes = ("%04X" % placeholder) * GLYPH_POSITIONS
    content = (f"BT 0.5 0.5 0.5 rg /F1 {TEXT_SIZE} Tf 20 80 Td <{codes}> Tj ET\n").encode("ascii")
    compressed_font = zlib.compress(font_data, 9)
    bbox = " ".join(str(v) for v in metrics["bbox"])
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {PAGE_WIDTH} {PAGE_HEIGHT}] "
        f"/Resources << /Font << /F1 4 0 R >> >> /Contents 8 0 R >>".encode("ascii"),
        f"<< /Type /Font /Subtype /Type0 /BaseFont /{name} /Encoding /Identity-H "
        f"/DescendantFonts [5 0 R] >>".encode("ascii"),
        f"<< /Type /Font /Subtype /CIDFontType2 /BaseFont /{name} "
        f"/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
        f"/FontDescriptor 6 0 R /CIDToGIDMap /Identity /DW 1000 >>".encode("ascii"),
        f"<< /Type /FontDescriptor /FontName /{name} /Flags 4 /FontBBox [{bbox}] /ItalicAngle 0 "
        f"/Ascent {metrics['ascent']} /Descent {metrics['descent']} /CapHeight {metrics['ascent']} "
        f"/StemV 80 /FontFile2 7 0 R >>".encode("ascii"),
        f"<< /Length {len(compressed_font)} /Length1 {len(font_data)} /Filter /FlateDecode >>\nstream\n"
        .encode("ascii") + compressed_font + b"\nendstream",
        f"<< /Length {len(content)} >>\nstream\n".encode("ascii") + content + b"endstream",
    ]
    out = io.BytesIO()
    out.write(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(out.tell())
        out.write(f"{number} 0 obj\n".encode("ascii") + body + b"\nendobj\n")
    xref = out.tell()
    out.write(f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode("ascii"))
    for offset in offsets:
        out.write(f"{offset:010d} 00000 n \n".encode("ascii"))
    out.write(f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n"
              .encode("ascii"))
    return out.getvalue()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font_path, output, name = sys.argv[1:]
    font_data, metrics = reordered_font(font_path)
    data = pdf_bytes(font_data, metrics, name)
    temporary = output + ".tmp"
    with open(temporary, "wb") as handle:
        handle.write(data)
    import os
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
