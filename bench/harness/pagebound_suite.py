"""Time and memory bound per page: every page of every corpus PDF is
converted on its own (`--format text --pages N`) and read by
`mutool draw -F txt` in the same run. A page is within the bound when our
CPU time is at most 10 times mutool's on that page or 2 s, whichever is
larger, and our peak memory at most 500 MB; a run over 120 s is a hang.

Both tools start once per page, so each figure includes the start-up and the
opening of the file; that is what a user converting one page pays. The
Debian books, when given, add their first PAGES_PER_BOOK pages."""
import glob
import os

import measure
from report import table, fmt

RATIO_BOUND = 10.0
FLOOR_SECONDS = 2.0
MEMORY_BOUND_MIB = 500
HANG_SECONDS = 120
PAGES_PER_BOOK = int(os.environ.get('PAGEBOUND_BOOK_PAGES', '20'))
SLOWEST_SHOWN = 12
PASSWORDS = {'libreoffice-writer-password.pdf': 'openpassword'}


class Context:
    def __init__(self, cli, corpus, debian_docs, work):
        self.cli = cli
        self.corpus = corpus
        self.debian_docs = debian_docs
        self.work = work


def _inputs(ctx):
    """(pdf, pages to run, password) for the corpus and the Debian books;
    the encrypted test sets are left out (their pages repeat others)."""
    inputs = []
    for pdf in sorted(glob.glob(os.path.join(ctx.corpus, '**', '*.pdf'), recursive=True)):
        if os.sep + 'encrypted' + os.sep in pdf or os.sep + 'tools' + os.sep in pdf:
            continue
        password = PASSWORDS.get(os.path.basename(pdf))
        inputs.append((pdf, measure.page_count(pdf, password), password))
    if ctx.debian_docs and os.path.isdir(ctx.debian_docs):
        for pdf in sorted(glob.glob(os.path.join(ctx.debian_docs, '**', '*.pdf'), recursive=True)):
            inputs.append((pdf, min(PAGES_PER_BOOK, measure.page_count(pdf)), None))
    return inputs


def _page(ctx, pdf, page, password):
    out = os.path.join(ctx.work, 'pagebound')
    os.makedirs(out, exist_ok=True)
    argv = [ctx.cli, '--format', 'text', '--pages', str(page), '--output', out]
    if password:
        pw_file = os.path.join(ctx.work, 'pagebound.pw')
        with open(pw_file, 'w') as f:
            f.write(password + '\n')
        argv += ['--password-file', pw_file]
    ours = measure.run(argv + [pdf], timeout=HANG_SECONDS)
    for name in os.listdir(out):
        os.remove(os.path.join(out, name))
    peer = ['mutool', 'draw', '-F', 'txt', '-o', '/dev/null']
    if password:
        peer += ['-p', password]
    theirs = measure.run(peer + [pdf, str(page)], timeout=HANG_SECONDS)
    return ours, theirs


def run(ctx, log):
    inputs = _inputs(ctx)
    rows = []
    hangs = failures = 0
    for pdf, pages, password in inputs:
        log(f'pagebound: {os.path.relpath(pdf, ctx.corpus) if pdf.startswith(ctx.corpus) else pdf} ({pages} pages)')
        for page in range(1, pages + 1):
            ours, theirs = _page(ctx, pdf, page, password)
            hung = ours.seconds >= HANG_SECONDS
            hangs += hung
            # Exit 2 with a page named failed is a converted file with a failed page.
            failures += not ours.ok
            bound = max(RATIO_BOUND * theirs.cpu_seconds, FLOOR_SECONDS)
            rows.append({
                'file': os.path.basename(pdf), 'page': page, 'ours': ours.cpu_seconds, 'wall': ours.seconds,
                'mutool': theirs.cpu_seconds, 'mib': ours.peak_kib / 1024, 'bound': bound,
                'within': not hung and ours.cpu_seconds <= bound and ours.peak_kib / 1024 <= MEMORY_BOUND_MIB,
                'ratio': ours.cpu_seconds / max(theirs.cpu_seconds, 1e-3), 'ok': ours.ok,
                'message': (ours.stderr.strip().splitlines() or [''])[-1][:160],
            })
    over = [r for r in rows if not r['within']]
    slowest = sorted(rows, key=lambda r: r['ratio'], reverse=True)[:SLOWEST_SHOWN]
    heaviest = max(rows, key=lambda r: r['mib']) if rows else None
    lines = [
        '### Time and memory bound per page (`--format text --pages N` beside `mutool draw -F txt`, one process per page)',
        '',
        f'{len(inputs)} files, {len(rows)} pages; bound: CPU ≤ max({RATIO_BOUND:g} × mutool, {FLOOR_SECONDS:g} s) '
        f'and peak ≤ {MEMORY_BOUND_MIB} MB. Pages over the bound: {len(over)}; hangs (≥ {HANG_SECONDS} s): {hangs}; '
        f'pages whose run did not exit 0: {failures}.',
    ]
    if heaviest:
        lines.append(f'Highest peak memory: {fmt(heaviest["mib"], 0)} MiB ({heaviest["file"]} page {heaviest["page"]}); '
                     f'slowest page: {fmt(max(r["ours"] for r in rows))} s CPU.')
    lines += ['', 'Slowest pages by ratio to mutool (CPU seconds):', '']
    lines.append(table(['file', 'page', 'ours CPU s', 'ours wall s', 'mutool CPU s', 'ratio', 'peak MiB', 'within', 'exit 0'],
                       [[r['file'], str(r['page']), fmt(r['ours']), fmt(r['wall']), fmt(r['mutool'], 3),
                         fmt(r['ratio'], 1), fmt(r['mib'], 0), 'yes' if r['within'] else 'NO',
                         'yes' if r['ok'] else 'no'] for r in slowest]))
    if over:
        lines += ['', 'Over the bound:', '']
        lines.append(table(['file', 'page', 'ours CPU s', 'bound s', 'peak MiB'],
                           [[r['file'], str(r['page']), fmt(r['ours']), fmt(r['bound']), fmt(r['mib'], 0)]
                            for r in over]))
    failed = [r for r in rows if not r['ok']]
    if failed:
        lines += ['', 'Pages whose run did not exit 0 (the last line the CLI printed):', '']
        lines.append(table(['file', 'page', 'message'],
                           [[r['file'], str(r['page']), r['message'].replace('|', '\\|')] for r in failed]))
    return '\n'.join(lines) + '\n'
