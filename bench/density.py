#!/usr/bin/env python3
"""Growth with page density: one synthetic page per kind and size, converted
to Text by our CLI and to text by `mutool convert -F text` in the same run; prints a Markdown
table of seconds and the ratio to mutool per N.

    bench/density.py --cli build-bench/cli/pdfvellix-cli [--sizes 1000,4000,16000,64000]
                     [--kinds lines,spans,scattered,rotated,overprinted] [--out DIR]

The ratio is of CPU seconds (user + system), the steadier figure on a shared
machine; our wall time is shown beside it.

Kinds (N text items on one page, Helvetica 4 pt on a page large enough):
  lines        N lines of one word each, one under the other in columns
  spans        N/8 lines of 8 words, each word in its own style
  scattered    N words at pseudo-random places (fixed seed)
  rotated      N words, every other one turned by 90 degrees
  overprinted  N words, each drawn twice 0.2 points apart (fake bold)
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

FONT = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
FONT_BOLD = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"


def word(rng):
    return "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(rng.randint(3, 8)))


def content(kind, n):
    rng = random.Random(n)
    side = max(612, int((n ** 0.5) * 30))
    out = []
    if kind == "lines":
        per_column = max(1, int(side / 5))
        for i in range(n):
            x = 10 + (i // per_column) * 40
            y = side - 10 - (i % per_column) * 5
            out.append(f"BT /F1 4 Tf {x} {y} Td ({word(rng)}) Tj ET")
    elif kind == "spans":
        per_column = max(1, int(side / 5))
        for i in range(n // 8):
            x = 10 + (i // per_column) * 150
            y = side - 10 - (i % per_column) * 5
            parts = " ".join(f"/F{1 + k % 2} 4 Tf ({word(rng)} ) Tj" for k in range(8))
            out.append(f"BT {x} {y} Td {parts} ET")
    elif kind == "scattered":
        for _ in range(n):
            out.append(f"BT /F1 4 Tf {rng.uniform(5, side - 40):.1f} {rng.uniform(5, side - 5):.1f} Td "
                       f"({word(rng)}) Tj ET")
    elif kind == "rotated":
        for i in range(n):
            x, y = rng.uniform(5, side - 40), rng.uniform(40, side - 40)
            m = "4 0 0 4" if i % 2 == 0 else "0 4 -4 0"
            out.append(f"BT /F1 1 Tf {m} {x:.1f} {y:.1f} Tm ({word(rng)}) Tj ET")
    elif kind == "overprinted":
        for _ in range(n):
            x, y, w = rng.uniform(5, side - 40), rng.uniform(5, side - 5), word(rng)
            out.append(f"BT /F1 4 Tf {x:.1f} {y:.1f} Td ({w}) Tj ET BT /F1 4 Tf {x + 0.2:.1f} {y:.1f} Td ({w}) Tj ET")
    return side, "\n".join(out).encode("latin-1")


def write_pdf(path, side, stream):
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        (f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {side} {side}] "
         f"/Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> /Contents 4 0 R >>").encode(),
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
        FONT,
        FONT_BOLD,
    ]
    data = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(data))
        data += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        data += b"%010d 00000 n \n" % offset
    data += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(data)


def timed(command):
    """Wall and CPU seconds (user + system) of one run; on a shared machine
    the CPU time is the steadier figure."""
    start = time.monotonic()
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    errors = proc.stderr.read()
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.stderr.write(f"{' '.join(command)}: exit {code}\n{errors.decode(errors='replace')}\n")
    return elapsed, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--sizes", default="1000,4000,16000,64000")
    parser.add_argument("--kinds", default="lines,spans,scattered,rotated,overprinted")
    parser.add_argument("--out", help="keeps the pages and outputs here (default: a new temporary folder)")
    args = parser.parse_args()
    mutool = shutil.which("mutool")
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    else:
        args.out = tempfile.mkdtemp(prefix="pdfvellix-density-")
    print("| kind | N | ours wall (s) | ours CPU (s) | mutool CPU (s) | CPU ratio |")
    print("|---|---:|---:|---:|---:|---:|")
    for kind in args.kinds.split(","):
        for n in (int(s) for s in args.sizes.split(",")):
            pdf = os.path.join(args.out, f"{kind}-{n}.pdf")
            write_pdf(pdf, *content(kind, n))
            ours_wall, ours = timed([args.cli, "--format", "text", "--output", args.out, pdf])
            _, theirs = timed([mutool, "convert", "-F", "text", "-o", os.path.join(args.out, f"{kind}-{n}.mu.txt"),
                               pdf]) if mutool else (float("nan"), float("nan"))
            print(f"| {kind} | {n} | {ours_wall:.2f} | {ours:.2f} | {theirs:.2f} | {ours / max(theirs, 1e-3):.1f} |",
                  flush=True)


if __name__ == "__main__":
    main()
