#!/usr/bin/env python3
"""A vector illustration page: filled curved shapes under nested clips,
transparency groups and shadings, beside a caption; writes the PDF and, with
--cli, prints the extraction time of page 1 with the Word driver's arguments
(tables, pictures) against `mutool draw` of the same page.

    bench/illustration.py --out illustration.pdf [--cli build-bench/cli/pdfvellix-cli]
                          [--shapes 1450] [--clips 370] [--groups 181] [--shadings 10]
"""
import argparse
import random
import shutil
import subprocess
import time


def build(shapes, clips, groups, shadings):
    rng = random.Random(16)
    objects = {}
    form_ids = []
    next_id = 10
    per_group = max(1, shapes // max(1, groups))

    def shape(x, y, s):
        r, g, b = rng.random(), rng.random(), rng.random()
        return (f"{r:.2f} {g:.2f} {b:.2f} rg {x:.1f} {y:.1f} m "
                f"{x + s:.1f} {y + 2 * s:.1f} {x + 3 * s:.1f} {y + 2 * s:.1f} {x + 4 * s:.1f} {y:.1f} c "
                f"{x + 2 * s:.1f} {y - s:.1f} l h f")

    drawn = 0
    page = ["BT /F1 10 Tf 40 800 Td (Figure 1: an illustration) Tj ET"]
    clip_left = clips
    for g in range(groups):
        body = []
        count = min(per_group, shapes - drawn) if g < groups - 1 else shapes - drawn
        for _ in range(max(0, count)):
            x, y = rng.uniform(40, 520), rng.uniform(60, 760)
            s = rng.uniform(2, 12)
            if clip_left > 0:
                body.append(f"q {x - 5:.1f} {y - 15:.1f} {5 * s + 10:.1f} {3 * s + 20:.1f} re W n "
                            f"{shape(x, y, s)} Q")
                clip_left -= 1
            else:
                body.append(shape(x, y, s))
        drawn += max(0, count)
        stream = "\n".join(body).encode()
        objects[next_id] = (b"<< /Type /XObject /Subtype /Form /BBox [0 0 595 842] "
                            b"/Group << /S /Transparency /CS /DeviceRGB >> /Length %d >>\nstream\n" % len(stream)
                            + stream + b"\nendstream")
        form_ids.append(next_id)
        next_id += 1
        page.append(f"q /GS1 gs /X{g} Do Q")
    shade_ids = []
    for k in range(shadings):
        x, y = rng.uniform(40, 500), rng.uniform(60, 700)
        objects[next_id] = (f"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [{x:.1f} {y:.1f} {x + 60:.1f} {y:.1f}] "
                            f"/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> "
                            f"/Extend [false false] >>").encode()
        shade_ids.append(next_id)
        page.append(f"q {x:.1f} {y:.1f} 60 30 re W n /Sh{k} sh Q")
        next_id += 1
    xobjects = " ".join(f"/X{i} {fid} 0 R" for i, fid in enumerate(form_ids))
    shades = " ".join(f"/Sh{i} {sid} 0 R" for i, sid in enumerate(shade_ids))
    resources = (f"<< /Font << /F1 5 0 R >> /XObject << {xobjects} >> /Shading << {shades} >> "
                 f"/ExtGState << /GS1 << /ca 0.8 >> >> >>")
    content = "\n".join(page).encode()
    objects[1] = b"<< /Type /Catalog /Pages 2 0 R >>"
    objects[2] = b"<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>"
    objects[3] = f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources {resources} /Contents 4 0 R >>".encode()
    objects[4] = b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream"
    objects[5] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
    caption = b"BT /F1 12 Tf 72 720 Td (Page two) Tj ET"
    objects[6] = b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 7 0 R >>"
    objects[7] = b"<< /Length %d >>\nstream\n" % len(caption) + caption + b"\nendstream"
    for free in (8, 9):
        objects[free] = b"null"
    data = bytearray(b"%PDF-1.5\n")
    offsets = {}
    for number in sorted(objects):
        offsets[number] = len(data)
        data += b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n"
    size = max(objects) + 1
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % size
    for number in range(1, size):
        data += b"%010d 00000 n \n" % offsets[number]
    data += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (size, xref)
    return bytes(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default="/tmp/pdfvellix-illustration.pdf")
    parser.add_argument("--cli")
    parser.add_argument("--shapes", type=int, default=1450)
    parser.add_argument("--clips", type=int, default=370)
    parser.add_argument("--groups", type=int, default=181)
    parser.add_argument("--shadings", type=int, default=10)
    args = parser.parse_args()
    with open(args.out, "wb") as f:
        f.write(build(args.shapes, args.clips, args.groups, args.shadings))
    if not args.cli:
        return
    start = time.monotonic()
    result = subprocess.run([args.cli, "--measure-extraction", "1", args.out], capture_output=True, text=True)
    ours = time.monotonic() - start
    print(result.stdout.strip() or result.stderr.strip())
    mutool = shutil.which("mutool")
    theirs = float("nan")
    if mutool:
        start = time.monotonic()
        subprocess.run([mutool, "draw", "-q", "-r", "300", "-o", "/dev/null", "-F", "png", args.out, "1"],
                       capture_output=True)
        theirs = time.monotonic() - start
    print(f"page 1 (text and word extraction): ours {ours:.2f} s, mutool draw at 300 dpi {theirs:.2f} s")


if __name__ == "__main__":
    main()
