"""PDF to EPUB: time per page of our CLI beside calibre's `ebook-convert`
on the same pages in the same run, and how alike our first book page looks
to the original page.

Both convert a copy of each file cut to its first pages (`mutool merge`), so
neither pays for pages the other skips. Likeness: our page document is
rendered by headless Chromium (one em is 16 points and one CSS pixel one
point, so the page is rendered at 72 dpi) and compared with the original
page drawn by `mutool draw -r 72` (bench/page_likeness.cpp). calibre's book
reflows the text into one long document with no page of the PDF's size, so
it is timed only."""
import glob
import os
import shutil
import subprocess
import zipfile

import measure
from report import table, fmt
import html_suite
from html_suite import Context, _browser, _likeness, _png_size, _screenshot

TOOLS = ('pdfvellix', 'ebook-convert')
PAGES_PER_FILE = 3
MAX_FILES = 8  # ebook-convert takes seconds per file even for a few pages


def _inputs(ctx):
    return html_suite._inputs(ctx)[:MAX_FILES]


def _convert(tool, ctx, pdf, out_dir):
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    book = os.path.join(out_dir, 'book.epub')
    if tool == 'pdfvellix':
        run = measure.run([ctx.cli, '--format', 'epub', '--output', out_dir, pdf])
        found = glob.glob(os.path.join(out_dir, '*.epub'))
        return run, (found[0] if found else None)
    run = measure.run(['ebook-convert', pdf, book])
    return run, (book if os.path.exists(book) else None)


def _first_page(book, out_dir):
    """Unpacks the book; the path of our first page document, or None."""
    shutil.rmtree(out_dir, ignore_errors=True)
    with zipfile.ZipFile(book) as archive:
        archive.extractall(out_dir)
    page = os.path.join(out_dir, 'OPS', 'page-001.html')
    return page if os.path.exists(page) else None


def run(ctx, log):
    if not shutil.which('ebook-convert'):
        return '### PDF to EPUB\n\nebook-convert (Debian calibre) is not installed: nothing measured.\n'
    browser = _browser()
    seconds = {tool: 0.0 for tool in TOOLS}
    failed = {tool: 0 for tool in TOOLS}
    scores = []
    pages_total = 0
    files_used = 0
    for index, pdf in enumerate(_inputs(ctx)):
        pages = min(PAGES_PER_FILE, measure.page_count(pdf))
        if pages < 1:
            continue
        cut = os.path.join(ctx.work, 'epub', f'in-{index}.pdf')
        os.makedirs(os.path.dirname(cut), exist_ok=True)
        subprocess.run(['mutool', 'merge', '-o', cut, pdf, f'1-{pages}'], capture_output=True)
        if not os.path.exists(cut):
            continue
        log(f'epub: {os.path.basename(pdf)} ({pages} p.)')
        times = {}
        books = {}
        for tool in TOOLS:
            runs = []
            for _ in range(ctx.runs):
                result, book = _convert(tool, ctx, cut, os.path.join(ctx.work, 'epub', tool, str(index)))
                runs.append(result)
                books[tool] = book
            times[tool] = [r.seconds for r in runs if r.ok]
            if not times[tool] or not books[tool]:
                failed[tool] += 1
        if any(not times[tool] or not books[tool] for tool in TOOLS):
            continue
        files_used += 1
        pages_total += pages
        for tool in TOOLS:
            seconds[tool] += measure.median(times[tool])
        if not browser or not ctx.likeness:
            continue
        original = os.path.join(ctx.work, 'epub', f'original-{index}.png')
        subprocess.run(['mutool', 'draw', '-q', '-r', '72', '-o', original, cut, '1'], capture_output=True)
        page = _first_page(books['pdfvellix'], os.path.join(ctx.work, 'epub', 'unpacked'))
        if not page or not os.path.exists(original):
            continue
        width, height = _png_size(original)
        shot = os.path.join(ctx.work, 'epub', 'shot.png')
        if _screenshot(browser, page, width, height, shot):
            score = _likeness(ctx, original, shot)
            if score:
                scores.append(score)

    def mean(i):
        return sum(s[i] for s in scores) / len(scores) if scores else float('nan')

    rows = []
    for tool in TOOLS:
        per_page = seconds[tool] / pages_total if pages_total else float('nan')
        ours = tool == 'pdfvellix'
        rows.append([tool, str(files_used), str(pages_total), fmt(per_page * 1000, 0),
                     fmt(seconds['ebook-convert'] / seconds[tool] if seconds[tool] else float('nan')),
                     str(len(scores)) if ours else '-', fmt(mean(0), 3) if ours else '-',
                     fmt(mean(1), 3) if ours else '-', fmt(mean(2), 3) if ours else '-',
                     fmt(mean(3), 1) if ours else '-', str(failed[tool])])
    header = ['tool', 'files', 'pages', 'ms per page', 'speed vs ebook-convert', 'pages rendered', 'ink recall',
              'ink precision', 'ink F1', 'mean grey diff', 'files failed']
    notes = [f'### PDF to EPUB beside ebook-convert (first {PAGES_PER_FILE} pages of up to {MAX_FILES} files, '
             f'median of {ctx.runs} runs; likeness: our first book page rendered by '
             f'{browser or "no browser found"} against mutool draw -r 72)',
             '']
    return '\n'.join(notes) + table(header, rows) + '\n'
