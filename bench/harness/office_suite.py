"""PDF to Word (and PowerPoint): our CLI beside `mutool convert -F docx` and
LibreOffice's PDF import (writer_pdf_import to .docx, impress_pdf_import to
.pptx) on the same pages in the same run, scored by the corpus's fidelity
tools (../shared/corpus/tools/fidelity, see its README):

- seconds per page and peak memory of the converting process (LibreOffice:
  the soffice process tree it waited for);
- opens: LibreOffice renders the output to PDF with the import filter forced
  (render.sh); same pages: that PDF has the source's page count;
- visual: ink overlap F1 of the rendered output against the source (visual.py);
- recall / precision / order of the words and text frames per page
  (textrecall.py).

Every input is first cut to its first pages with `mutool merge`, so every tool
and every score sees the same pages. A scanned page (a corpus picture made a
PDF by mutool) is converted by us with --ocr-in-pdf. With DEBIAN_DOCS, the
longest Debian book found there is converted whole by our CLI for its peak
memory (memory bounded by one page). OFFICE_JOBS=N works on N inputs at
once. OFFICE_WORK=DIR keeps every output and
the visual overlays (red: ink lost, blue: spurious ink) in DIR/diff."""
import concurrent.futures
import glob
import json
import os
import shutil
import subprocess

import measure
from report import table, fmt

# The fidelity README's ten PDFs, first ten pages each.
README_FILES = [
    'text/sample-files/002-trivial-libre-office-writer/002-trivial-libre-office-writer.pdf',
    'text/sample-files/003-pdflatex-image/pdflatex-image.pdf',
    'text/sample-files/004-pdflatex-4-pages/pdflatex-4-pages.pdf',
    'text/sample-files/011-google-doc-document/google-doc-document.pdf',
    'text/sample-files/026-latex-multicolumn/multicolumn.pdf',
    'text/pypdf/crazyones.pdf',
    'text/pdfminer/simple1.pdf',
    'forms/f1040.pdf',
    'tables/icdar2013/competition-dataset-eu/eu-001.pdf',
    'tables/icdar2013/competition-dataset-us/us-001.pdf',
]
README_PAGES = 10
# More of the corpus, first three pages each: a two-column paper, forms,
# ruled and unruled tables, slides, a long text, Japanese, Arabic.
EXTRA_FILES = [
    'text/pdfminer/nonfree/naacl06-shinyama.pdf',
    'forms/f1040ez.pdf',
    'text/pdfminer/nonfree/f1040nr.pdf',
    'tables/icdar2013/competition-dataset-eu/eu-002.pdf',
    'tables/icdar2013/competition-dataset-eu/eu-004.pdf',
    'tables/icdar2013/competition-dataset-us/us-002.pdf',
    'text/pdfminer/nonfree/nlp2004slides.pdf',
    'text/pdfminer/nonfree/dmca.pdf',
    'text/pdfminer/nonfree/kampo.pdf',
    'text/sample-files/015-arabic/habibi.pdf',
]
EXTRA_PAGES = 3
SCANNED_PICTURE = 'ocr/tesseract/phototest.tif'

ALL_TOOLS = ('pdfvellix docx', 'pdfvellix pptx', 'mutool docx', 'LibreOffice docx', 'LibreOffice pptx')
# OFFICE_TOOLS="pdfvellix docx,mutool docx" runs a subset (LibreOffice's PDF
# import takes minutes per file on a loaded machine).
TOOLS = tuple(t for t in os.environ.get('OFFICE_TOOLS', ','.join(ALL_TOOLS)).split(',') if t in ALL_TOOLS)


class Context:
    def __init__(self, cli, corpus, debian_docs, work):
        self.cli = cli
        self.corpus = corpus
        self.debian_docs = debian_docs
        # OFFICE_WORK keeps the outputs and the --diff-dir overlays after the run.
        self.work = os.environ.get('OFFICE_WORK') or os.path.join(work, 'office')
        self.fidelity = os.path.join(corpus, 'tools', 'fidelity')
        self.python = '/usr/bin/python3' if os.path.exists('/usr/bin/python3') else 'python3'


def _inputs(ctx, log):
    """(name, pdf cut to its pages, recognise) for every input found."""
    out = []
    wanted = [(rel, README_PAGES) for rel in README_FILES]
    # OFFICE_INPUTS=readme keeps to the fidelity README's ten files.
    if os.environ.get('OFFICE_INPUTS', 'all') != 'readme':
        wanted += [(rel, EXTRA_PAGES) for rel in EXTRA_FILES]
    for rel, pages in wanted:
        source = os.path.join(ctx.corpus, rel)
        if not os.path.exists(source):
            candidates = glob.glob(os.path.join(os.path.dirname(source), '*.pdf'))
            if len(candidates) != 1:
                log(f'office: {rel} missing, left out')
                continue
            source = candidates[0]
        count = min(pages, measure.page_count(source))
        if count < 1:
            continue
        name = os.path.splitext(os.path.basename(source))[0]
        cut = os.path.join(ctx.work, 'in', f'{name}.pdf')
        subprocess.run(['mutool', 'merge', '-o', cut, source, f'1-{count}'], capture_output=True)
        if os.path.exists(cut):
            out.append((name, cut, False))
    picture = os.path.join(ctx.corpus, SCANNED_PICTURE)
    if os.path.exists(picture) and os.environ.get('OFFICE_INPUTS', 'all') != 'readme':
        scan = os.path.join(ctx.work, 'in', 'scanned-phototest.pdf')
        subprocess.run(['mutool', 'convert', '-o', scan, picture], capture_output=True)
        if os.path.exists(scan):
            out.append(('scanned-phototest', scan, True))
    return out


def _convert(ctx, tool, pdf, recognise, out_dir):
    """Runs one tool on pdf; the run and the output path (or None)."""
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    base = os.path.splitext(os.path.basename(pdf))[0]
    if tool.startswith('pdfvellix '):
        kind = tool.split()[1]
        argv = [ctx.cli, '--format', 'word' if kind == 'docx' else 'powerpoint', '--output', out_dir, pdf]
        if recognise:
            argv[3:3] = ['--ocr-in-pdf']
        run = measure.run(argv)
        result = os.path.join(out_dir, f'{base}.{kind}')
    elif tool == 'mutool docx':
        result = os.path.join(out_dir, base + '.docx')
        run = measure.run(['mutool', 'convert', '-F', 'docx', '-o', result, pdf])
    else:
        kind = 'docx' if tool.endswith('docx') else 'pptx'
        infilter = 'writer_pdf_import' if kind == 'docx' else 'impress_pdf_import'
        result = os.path.join(out_dir, f'{base}.{kind}')
        script = f'source "{ctx.fidelity}/lo.sh"; lo_convert "$1" {kind} {infilter} "$2"'
        run = measure.run(['bash', '-c', script, 'lo', pdf, result])
    return run, (result if run.ok and os.path.exists(result) else None)


def _json(argv):
    result = subprocess.run(argv, capture_output=True, text=True, errors='replace', timeout=900)
    try:
        return json.loads(result.stdout)
    except ValueError:
        return None


def _score(ctx, pdf, document, diff_dir):
    """Opens, page count, visual mean and text figures of one output."""
    render_dir = os.path.join(os.path.dirname(document), 'render')
    rendered = subprocess.run(['bash', os.path.join(ctx.fidelity, 'render.sh'), document, render_dir],
                              capture_output=True, text=True, errors='replace')
    score = {'opens': rendered.returncode == 0}
    if score['opens']:
        rendering = rendered.stdout.strip().splitlines()[-1]
        score['same pages'] = measure.page_count(rendering) == measure.page_count(pdf)
        visual = _json([ctx.python, os.path.join(ctx.fidelity, 'visual.py'), pdf, rendering, '--json',
                        '--diff-dir', diff_dir])
        if visual:
            score['visual'] = visual.get('mean')
    text = _json([ctx.python, os.path.join(ctx.fidelity, 'textrecall.py'), pdf, document, '--json'])
    if text:
        score['recall'] = text.get('recall')
        score['precision'] = text.get('precision')
        score['order'] = text.get('order')
        score['frames'] = (text.get('counts') or {}).get('frames')
    return score


def _longest_book(ctx):
    # OFFICE_BOOK=PDF names the book for the memory run (e.g. a Debian
    # documentation package's manual of over 1,000 pages).
    named = os.environ.get('OFFICE_BOOK')
    if named and os.path.exists(named):
        return measure.page_count(named), named
    if not ctx.debian_docs or not os.path.isdir(ctx.debian_docs):
        return None
    books = glob.glob(os.path.join(ctx.debian_docs, '**', '*.pdf'), recursive=True)
    counted = [(measure.page_count(book), book) for book in books]
    counted = [c for c in counted if c[0] > 0]
    return max(counted) if counted else None


def _file_results(ctx, index, name, pdf, recognise, log):
    """Every tool on one input: per tool None (failed) or its run and score."""
    pages = measure.page_count(pdf)
    log(f'office: {name} ({pages} p.{", recognised" if recognise else ""})')
    results = {}
    for tool in TOOLS:
        slug = tool.replace(' ', '-')
        result, document = _convert(ctx, tool, pdf, recognise, os.path.join(ctx.work, slug, str(index)))
        results[tool] = None if not document else (
            result, _score(ctx, pdf, document, os.path.join(ctx.work, 'diff', slug, name)))
    return pages, results


def _book_memory(ctx, log):
    book = _longest_book(ctx)
    if not book:
        return None
    pages, path = book
    log(f'office: {os.path.basename(path)} ({pages} p.), memory')
    result, document = _convert(ctx, 'pdfvellix docx', path, False, os.path.join(ctx.work, 'book'))
    return (f'Whole book {os.path.basename(path)} ({pages} pages) to Word by our CLI: '
            f'{"converted" if document else "FAILED"}, {fmt(result.seconds / pages, 3)} s per page '
            f'({fmt(result.cpu_seconds / pages, 3)} s CPU), '
            f'peak {fmt(result.peak_kib / 1024, 0)} MiB.')


def run(ctx, log):
    shutil.rmtree(ctx.work, ignore_errors=True)
    os.makedirs(os.path.join(ctx.work, 'in'))
    inputs = _inputs(ctx, log)
    # OFFICE_JOBS > 1 converts and scores that many inputs at once (each
    # input's tools still run one after the other): on a loaded machine the
    # LibreOffice runs dominate, and the ratios within one run still hold.
    jobs = max(1, int(os.environ.get('OFFICE_JOBS', '1')))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        book_job = pool.submit(_book_memory, ctx, log)
        file_jobs = [pool.submit(_file_results, ctx, index, name, pdf, recognise, log)
                     for index, (name, pdf, recognise) in enumerate(inputs)]
        per_input = [job.result() for job in file_jobs]
        book_line = book_job.result()

    totals = {tool: {'seconds': 0.0, 'cpu': 0.0, 'pages': 0, 'peak': 0, 'converted': 0, 'opens': 0, 'same': 0,
                     'visual': [], 'recall': [], 'precision': [], 'order': [], 'frames': 0, 'frame pages': 0}
              for tool in TOOLS}
    per_file = []
    for (name, _, recognise), (pages, results) in zip(inputs, per_input):
        row = [name + (' (OCR)' if recognise else ''), str(pages)]
        for tool in TOOLS:
            t = totals[tool]
            if not results[tool]:
                row.append('failed')
                continue
            result, score = results[tool]
            t['converted'] += 1
            t['seconds'] += result.seconds
            t['cpu'] += result.cpu_seconds
            t['pages'] += pages
            t['peak'] = max(t['peak'], result.peak_kib)
            t['opens'] += 1 if score.get('opens') else 0
            t['same'] += 1 if score.get('same pages') else 0
            for key in ('visual', 'recall', 'precision', 'order'):
                if score.get(key) is not None:
                    t[key].append(score[key])
            if score.get('frames') is not None:
                t['frames'] += score['frames']
                t['frame pages'] += pages
            row.append(f'{fmt(score.get("visual", float("nan")), 2)} / {fmt(score.get("recall", float("nan")), 2)}'
                       f' / {fmt(score.get("order", float("nan")), 2)}')
        per_file.append(row)

    def mean(values):
        return sum(values) / len(values) if values else float('nan')

    rows = []
    for tool in TOOLS:
        t = totals[tool]
        rows.append([tool, f'{t["converted"]}/{len(inputs)}',
                     fmt(t['seconds'] / t['pages'] if t['pages'] else float('nan'), 3),
                     fmt(t['cpu'] / t['pages'] if t['pages'] else float('nan'), 3),
                     fmt(t['peak'] / 1024, 0), f'{t["opens"]}/{len(inputs)}', f'{t["same"]}/{len(inputs)}',
                     fmt(mean(t['visual']), 3), fmt(mean(t['recall']), 3), fmt(mean(t['precision']), 3),
                     fmt(mean(t['order']), 3),
                     fmt(t['frames'] / t['frame pages'] if t['frame pages'] else float('nan'), 1)])
    header = ['tool', 'converted', 's per page', 'CPU s per page', 'peak MiB', 'opens in LibreOffice', 'same page count', 'visual',
              'recall', 'precision', 'order', 'frames per page']
    sections = [f'### PDF to Word and PowerPoint beside mutool and LibreOffice ({len(inputs)} files: the fidelity '
                f'README\'s ten, first {README_PAGES} pages, and more of the corpus, first {EXTRA_PAGES} pages; '
                'scores by ../shared/corpus/tools/fidelity)', '', table(header, rows), '',
                'Per file, visual / recall / order:', '',
                table(['file', 'pages'] + list(TOOLS), per_file), '']

    if book_line:
        sections += [book_line, '']
    return '\n'.join(sections)
