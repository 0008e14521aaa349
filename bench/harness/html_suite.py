"""PDF to HTML: time per page and page likeness of our CLI beside
`pdftohtml -c -s` (poppler; the same design: a background picture per page
with the text placed over it) on the same pages in the same run.

Likeness: each converted page is rendered by headless Chromium at the page's
size (120 dpi: one output pixel per CSS pixel; pdftohtml runs with
-zoom 1.6667 to match) and compared with the original page drawn by
`mutool draw -r 120`: ink recall/precision/F1 (ink within 2 px counts) and
the mean grey difference (bench/page_likeness.cpp)."""
import glob
import os
import shutil
import subprocess

import measure
from report import table, fmt

TOOLS = ('pdfvellix', 'pdftohtml')
PAGES_PER_FILE = 3   # timed
LIKENESS_PAGES = 1   # rendered and compared (a browser start per page is slow)
PASSWORDS = {'libreoffice-writer-password.pdf': 'openpassword'}
CHROMIUM = ('chromium', 'chromium-browser', 'google-chrome')


class Context:
    def __init__(self, cli, likeness, corpus, work, runs):
        self.cli = cli
        self.likeness = likeness
        self.corpus = corpus
        self.work = work
        self.runs = runs


def _browser():
    return next((name for name in CHROMIUM if shutil.which(name)), None)


def _inputs(ctx):
    files = sorted(glob.glob(os.path.join(ctx.corpus, 'text', 'sample-files', '*', '*.pdf')))
    files += sorted(glob.glob(os.path.join(ctx.corpus, 'text', 'pypdf', '*.pdf')))
    return [pdf for pdf in files if os.path.basename(pdf) not in PASSWORDS]


def _convert(tool, ctx, pdf, pages, out_dir):
    """Converts pages 1..pages of pdf into out_dir; returns the run and a
    function giving the HTML file that shows page p alone (or None)."""
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    if tool == 'pdfvellix':
        run = measure.run([ctx.cli, '--format', 'html', '--pages', f'1-{pages}', '--output', out_dir, pdf])
        folders = [os.path.join(out_dir, name) for name in os.listdir(out_dir)]
        folder = folders[0] if len(folders) == 1 else ''
        return run, lambda p: os.path.join(folder, f'page{p:05d}.html')
    run = measure.run(['pdftohtml', '-c', '-s', '-q', '-zoom', '1.6667', '-f', '1', '-l', str(pages), pdf,
                       os.path.join(out_dir, 'out')])
    return run, None


def _pdftohtml_page(pdf, page, out_dir):
    """One page alone (pdftohtml -s writes all pages into one file)."""
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    base = os.path.join(out_dir, 'out')
    subprocess.run(['pdftohtml', '-c', '-s', '-q', '-zoom', '1.6667', '-f', str(page), '-l', str(page), pdf, base],
                   capture_output=True)
    path = base + '-html.html'
    return path if os.path.exists(path) else None


def _png_size(path):
    with open(path, 'rb') as png:
        header = png.read(24)
    return int.from_bytes(header[16:20], 'big'), int.from_bytes(header[20:24], 'big')


def _screenshot(browser, html, width, height, out_png):
    if os.path.exists(out_png):
        os.remove(out_png)
    # Room for a body margin or a line above the page; page_likeness finds the shift.
    subprocess.run([browser, '--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars',
                    '--virtual-time-budget=1000', f'--window-size={width + 40},{height + 40}',
                    f'--screenshot={out_png}', 'file://' + os.path.abspath(html)],
                   capture_output=True, timeout=120)
    return os.path.exists(out_png)


def _likeness(ctx, original_png, shot_png):
    result = subprocess.run([ctx.likeness, original_png, shot_png], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return [float(v) for v in result.stdout.split()[:4]]


def run(ctx, log):
    browser = _browser()
    seconds = {tool: 0.0 for tool in TOOLS}
    scores = {tool: [] for tool in TOOLS}
    failed = {tool: 0 for tool in TOOLS}
    pages_total = 0
    files_used = 0
    for index, pdf in enumerate(_inputs(ctx)):
        pages = min(PAGES_PER_FILE, measure.page_count(pdf))
        if pages < 1:
            continue
        log(f'html: {os.path.basename(pdf)} ({pages} p.)')
        times = {}
        page_file = {}
        for tool in TOOLS:
            runs = []
            for _ in range(ctx.runs):
                out_dir = os.path.join(ctx.work, 'html', tool, str(index))
                result, pages_of = _convert(tool, ctx, pdf, pages, out_dir)
                runs.append(result)
            times[tool] = [r.seconds for r in runs if r.ok]
            page_file[tool] = pages_of
            if not times[tool]:
                failed[tool] += 1
        if any(not times[tool] for tool in TOOLS):
            continue  # only pages both tools converted count
        files_used += 1
        pages_total += pages
        for tool in TOOLS:
            seconds[tool] += measure.median(times[tool])
        if not browser:
            continue
        for page in range(1, min(pages, LIKENESS_PAGES) + 1):
            original = os.path.join(ctx.work, 'html', f'original-{index}-{page}.png')
            subprocess.run(['mutool', 'draw', '-q', '-r', '120', '-o', original, pdf, str(page)], capture_output=True)
            if not os.path.exists(original):
                continue
            width, height = _png_size(original)
            for tool in TOOLS:
                if tool == 'pdfvellix':
                    html = page_file[tool](page)
                else:
                    html = _pdftohtml_page(pdf, page, os.path.join(ctx.work, 'html', 'single'))
                shot = os.path.join(ctx.work, 'html', f'shot-{tool}.png')
                if html and os.path.exists(html) and _screenshot(browser, html, width, height, shot):
                    score = _likeness(ctx, original, shot)
                    if score:
                        scores[tool].append(score)

    def mean(tool, i):
        values = [s[i] for s in scores[tool]]
        return sum(values) / len(values) if values else float('nan')

    rows = []
    for tool in TOOLS:
        per_page = seconds[tool] / pages_total if pages_total else float('nan')
        rows.append([tool, str(files_used), str(pages_total), fmt(per_page * 1000, 0),
                     fmt(seconds['pdftohtml'] / seconds[tool] if seconds[tool] else float('nan')),
                     str(len(scores[tool])), fmt(mean(tool, 0), 3), fmt(mean(tool, 1), 3), fmt(mean(tool, 2), 3),
                     fmt(mean(tool, 3), 1), str(failed[tool])])
    header = ['tool', 'files', 'pages', 'ms per page', 'speed vs pdftohtml', 'pages rendered', 'ink recall',
              'ink precision', 'ink F1', 'mean grey diff', 'files failed']
    notes = [f'### PDF to HTML beside pdftohtml -c -s (time: first {PAGES_PER_FILE} pages of each file, median of '
             f'{ctx.runs} runs; likeness: first {LIKENESS_PAGES} page(s) rendered by {browser or "no browser found"} '
             'against mutool draw -r 120)',
             '']
    return '\n'.join(notes) + table(header, rows) + '\n'
