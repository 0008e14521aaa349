"""PDF to Excel, scored on the ICDAR 2013 table competition set with the
competition's adjacency-relation measure (../shared/corpus/tools/tables):
our workbooks in each sheet mode (and with "only table content") read back
by xlsx2json.py, beside MuPDF's table CSVs (`mutool convert -F docx -O
tables-csv-format=...`, one run per page) on the same files in the same run.

The "ruled" column scores only the documents whose ground-truth tables are
all ruled, as bench/tables (built with the CLI) classifies them."""
import csv
import glob
import json
import os
import re
import shutil
import subprocess
import sys

import measure
from report import table, fmt

MODES = [
    ('ours: each page, with formatting', ['--excel-sheets', 'each-page', '--excel-values', 'with-formatting']),
    ('ours: all pages', ['--excel-sheets', 'all-pages']),
    ('ours: all pages, only table content', ['--excel-sheets', 'all-pages', '--only-table-content']),
]


class Context:
    def __init__(self, cli, bench_tables, corpus, work):
        self.cli = cli
        self.bench_tables = bench_tables
        self.corpus = corpus
        self.work = work
        self.tools = os.path.join(corpus, 'tools', 'tables')
        self.gt = os.path.join(corpus, 'tables', 'icdar2013')


def _scratch(ctx, *names):
    folder = os.path.join(ctx.work, 'tables-xlsx', *names)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def _stem(pdf):
    return os.path.splitext(os.path.basename(pdf))[0]


def ruled_documents(ctx, log):
    """Stems of the documents whose ground-truth tables are all ruled."""
    if not ctx.bench_tables:
        return None
    pages = os.path.join(_scratch(ctx, 'ruled'), 'pages.tsv')
    result = subprocess.run([ctx.bench_tables, os.path.join(ctx.corpus, 'tables'), '--pages', pages],
                            capture_output=True, text=True)
    if result.returncode != 0 or not os.path.exists(pages):
        log('bench/tables failed: no ruled split')
        return None
    gt, ruled = {}, {}
    with open(pages, encoding='utf-8') as tsv:
        for line in tsv:
            fields = line.rstrip('\n').split('\t')
            if len(fields) < 4:
                continue
            doc = _stem(fields[0])
            gt[doc] = gt.get(doc, 0) + int(fields[2])
            ruled[doc] = ruled.get(doc, 0) + int(fields[3])
    return sorted(doc for doc in gt if gt[doc] > 0 and ruled[doc] == gt[doc])


def ours(ctx, pdfs, arguments, predictions, log):
    """Converts every PDF into a workbook and reads its tables; total seconds and failures."""
    books = _scratch(ctx, 'books')
    seconds, failed = 0.0, 0
    for pdf in pdfs:
        run = measure.run([ctx.cli, '--format', 'excel'] + arguments + ['--output', books, pdf])
        seconds += run.seconds
        book = os.path.join(books, _stem(pdf) + '.xlsx')
        if not run.ok or not os.path.exists(book):
            failed += 1
            log(f'{os.path.basename(pdf)}: conversion failed: {run.stderr.strip()[:200]}')
            continue
        subprocess.run(['/usr/bin/python3', os.path.join(ctx.tools, 'xlsx2json.py'), book,
                        os.path.join(predictions, _stem(pdf) + '.json')], check=False, capture_output=True)
    return seconds, failed


def mupdf(ctx, pdfs, predictions, log):
    """MuPDF's table CSVs, one run per page, as prediction JSON."""
    seconds, failed = 0.0, 0
    for pdf in pdfs:
        tables = []
        for page in range(1, measure.page_count(pdf) + 1):
            folder = _scratch(ctx, 'mupdf')
            run = measure.run(['mutool', 'convert', '-F', 'docx', '-O',
                               f'tables-csv-format={folder}/t-%i.csv', '-o', os.path.join(folder, 'page.docx'),
                               pdf, str(page)])
            seconds += run.seconds
            if not run.ok:
                failed += 1
            for name in sorted(glob.glob(os.path.join(folder, 't-*.csv')),
                               key=lambda n: int(re.sub(r'\D', '', os.path.basename(n)) or 0)):
                with open(name, encoding='utf-8', errors='replace', newline='') as f:
                    rows = [row for row in csv.reader(f)]
                if rows:
                    tables.append({'page': page, 'rows': rows})
        with open(os.path.join(predictions, _stem(pdf) + '.json'), 'w', encoding='utf-8') as out:
            json.dump(tables, out)
    return seconds, failed


def score(ctx, predictions, only=None):
    """Overall micro figures and the eu/us groups, as score.py reports them."""
    out = os.path.join(predictions, 'score.json')
    argv = [sys.executable, os.path.join(ctx.tools, 'score.py'), ctx.gt, predictions, '--quiet', '--json', out]
    if only:
        argv += ['--only', only]
    subprocess.run(argv, check=True, capture_output=True)
    with open(out, encoding='utf-8') as f:
        figures = json.load(f)
    os.remove(out)
    return figures


def run(ctx, log):
    pdfs = sorted(glob.glob(os.path.join(ctx.gt, '**', '*.pdf'), recursive=True))
    if not pdfs:
        return '### PDF to Excel: ICDAR 2013 tables\n\nNo corpus: skipped.\n'
    pages = sum(measure.page_count(pdf) for pdf in pdfs)
    ruled = ruled_documents(ctx, log)
    ruled_only = '^(' + '|'.join(re.escape(doc) for doc in ruled) + ')$' if ruled else None

    rows = []
    tools = [(label, arguments) for label, arguments in MODES] + [('MuPDF table CSVs (mutool)', None)]
    for label, arguments in tools:
        log(f'tables-xlsx: {label}')
        predictions = _scratch(ctx, 'predictions')
        if arguments is None:
            if not shutil.which('mutool'):
                continue
            seconds, failed = mupdf(ctx, pdfs, predictions, log)
        else:
            seconds, failed = ours(ctx, pdfs, arguments, predictions, log)
        figures = score(ctx, predictions)
        micro = figures['overall']['micro']
        groups = figures.get('groups', {})
        ruled_f1 = score(ctx, predictions, ruled_only)['overall']['micro']['F1'] if ruled_only else None
        rows.append([label, fmt(micro['P'], 3), fmt(micro['R'], 3), fmt(micro['F1'], 3),
                     fmt(groups.get('eu', {}).get('micro', {}).get('F1', float('nan')), 3),
                     fmt(groups.get('us', {}).get('micro', {}).get('F1', float('nan')), 3),
                     fmt(ruled_f1, 3) if ruled_f1 is not None else '-',
                     fmt(figures['overall']['strict_micro']['F1'], 3),
                     f"{figures['overall']['docs_without_match']}",
                     fmt(seconds / pages, 2), f'{failed}'])

    header = ['tool', 'P', 'R', 'F1', 'F1 eu', 'F1 us', f'F1 ruled ({len(ruled) if ruled else 0} docs)',
              'strict F1', 'docs without match', 's/page', 'failed']
    return '\n'.join([
        '### PDF to Excel: ICDAR 2013 tables (adjacency relations, micro)',
        '',
        f'{len(pdfs)} documents, {pages} pages; workbooks read by xlsx2json.py (sheets "Page N" give the page, '
        'the "All Page" sheet leaves it open), scored by score.py; s/page is wall time per page of the whole '
        'conversion, on a machine shared with other work.',
        '',
        table(header, rows),
        ''])
