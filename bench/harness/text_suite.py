"""PDF to plain text: speed and word-level quality of our CLI beside
pdftotext (poppler) and mutool (MuPDF) on the same files in the same run."""
import glob
import json
import os
import re
import shutil

import measure
import words
from report import table, fmt

TOOLS = ('pdfvellix', 'pdftotext', 'mutool')
PASSWORDS = {'libreoffice-writer-password.pdf': 'openpassword'}
# Our page separator is a marker like pdftotext's form feed, not page text.
PAGE_SEPARATOR = re.compile(r'^-{53}Page \d+-{53}\r?$', re.MULTILINE)


class Context:
    def __init__(self, cli, corpus, debian_docs, work, runs, word_distance):
        self.cli = cli
        self.corpus = corpus
        self.debian_docs = debian_docs
        self.work = work
        self.runs = runs
        self.word_distance = word_distance


def _password_for(pdf):
    return PASSWORDS.get(os.path.basename(pdf))


def _command(tool, ctx, pdf, out_file, scratch):
    password = _password_for(pdf)
    if tool == 'pdfvellix':
        argv = [ctx.cli, '--format', 'text', '--output', scratch]
        if password:
            password_file = os.path.join(ctx.work, 'password.txt')
            with open(password_file, 'w') as out:
                out.write(password + '\n')
            argv += ['--password-file', password_file]
        return argv + [pdf]
    if tool == 'pdftotext':
        return ['pdftotext', '-q', '-enc', 'UTF-8'] + (['-upw', password] if password else []) + [pdf, out_file]
    return ['mutool', 'convert', '-F', 'text'] + (['-p', password] if password else []) + ['-o', out_file, pdf]


def _convert(tool, ctx, pdf, out_file):
    """Converts pdf with tool; the text lands in out_file (UTF-8)."""
    scratch = os.path.join(ctx.work, 'scratch')
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    if os.path.exists(out_file):
        os.remove(out_file)
    # OMP_THREAD_LIMIT is set here so our CLI does not re-execute itself.
    result = measure.run(_command(tool, ctx, pdf, out_file, scratch), env={'OMP_THREAD_LIMIT': '1'})
    if tool == 'pdfvellix':
        produced = glob.glob(os.path.join(scratch, '*.txt'))
        if result.ok and len(produced) == 1:
            with open(produced[0], 'rb') as raw:
                text = raw.read().decode('utf-16')  # BOM decides the byte order
            with open(out_file, 'w', encoding='utf-8') as out:
                out.write(PAGE_SEPARATOR.sub('', text.lstrip('\ufeff')))
        else:
            result.ok = False
    result.ok = result.ok and os.path.exists(out_file)
    return result


def speed_groups(ctx):
    groups = [
        ('text corpus', sorted(glob.glob(os.path.join(ctx.corpus, 'text', '**', '*.pdf'), recursive=True))),
        ('ICDAR 2013 tables', sorted(glob.glob(os.path.join(ctx.corpus, 'tables', 'icdar2013', '**', '*.pdf'),
                                               recursive=True))),
    ]
    for language in ('en', 'zh-cn'):
        book = os.path.join(ctx.debian_docs, 'books', f'debian-reference-{language}', f'debian-reference.{language}.pdf')
        if os.path.exists(book):
            groups.append((f'Debian Reference ({language}) book', [book]))
    return groups


def truths(ctx):
    """(label, pdf, truth text, complete): complete truths give precision
    too; fragments (a line the text must contain) give recall only."""
    text = os.path.join(ctx.corpus, 'text')
    items = []
    for pdf_name, truth_name in (('crazyones.pdf', 'crazyones.txt'), ('pdflatex-forms.pdf', '010-pdflatex-forms.txt'),
                                 ('toy.pdf', 'toy.layout.txt')):
        with open(os.path.join(text, 'pypdf', truth_name), encoding='utf-8') as truth:
            items.append((f'pypdf {pdf_name}', os.path.join(text, 'pypdf', pdf_name), truth.read(), True))
    with open(os.path.join(text, 'pdfminer', 'expected_text_test_strings.json'), encoding='utf-8') as data:
        for name, expected in json.load(data).items():
            pdf = os.path.join(text, 'pdfminer', name)
            if os.path.exists(pdf):
                items.append((f'pdfminer {name}', pdf, expected, expected.endswith('\f')))
    geotopo = os.path.join(text, 'sample-files', '009-pdflatex-geotopo')
    with open(os.path.join(geotopo, 'GeoTopo-book.txt'), encoding='utf-8') as truth:
        items.append(('GeoTopo book (117 p.)', os.path.join(geotopo, 'GeoTopo-komprimiert.pdf'), truth.read(), True))
    for language in ('en', 'zh-cn'):
        folder = os.path.join(ctx.debian_docs, 'books', f'debian-reference-{language}')
        pdf = os.path.join(folder, f'debian-reference.{language}.pdf')
        rendering = os.path.join(folder, f'debian-reference.{language}.txt')
        if os.path.exists(pdf) and os.path.exists(rendering):
            with open(rendering, encoding='utf-8') as truth:
                items.append((f'Debian Reference {language} (vs its text rendering)', pdf, truth.read(), True))
    return items


def measure_speed(ctx, log):
    rows = []
    saved = {}
    for label, files in speed_groups(ctx):
        seconds = {tool: {} for tool in TOOLS}
        peak = {tool: 0 for tool in TOOLS}
        failed = {tool: set() for tool in TOOLS}
        for run in range(ctx.runs):
            log(f'text speed: {label}, run {run + 1}/{ctx.runs}')
            for index, pdf in enumerate(files):
                for tool in TOOLS:
                    out_file = os.path.join(ctx.work, 'text', tool, f'{label}-{index}.txt')
                    os.makedirs(os.path.dirname(out_file), exist_ok=True)
                    result = _convert(tool, ctx, pdf, out_file)
                    saved[(tool, pdf)] = out_file if result.ok else None
                    if not result.ok:
                        failed[tool].add(pdf)
                        continue
                    seconds[tool].setdefault(pdf, []).append(result.seconds)
                    peak[tool] = max(peak[tool], result.peak_kib)
        # Only files every tool converted count for speed: a quick failure is not speed.
        common = [pdf for pdf in files if not any(pdf in failed[tool] for tool in TOOLS)]
        pages = sum(measure.page_count(pdf, _password_for(pdf)) for pdf in common)
        rate = {}
        for tool in TOOLS:
            total = sum(measure.median(seconds[tool][pdf]) for pdf in common)
            rate[tool] = pages / total if total else float('nan')
        batch = _batch_rate(ctx, common, pages, label, log) if len(common) > 1 else rate['pdfvellix']
        rows.append([label, f'{len(common)}/{len(files)}', str(pages)]
                    + [fmt(rate[tool], 1) for tool in TOOLS] + [fmt(batch, 1)]
                    + [fmt(rate['pdfvellix'] / rate['pdftotext']), fmt(rate['pdfvellix'] / rate['mutool'])]
                    + [' / '.join(f'{peak[tool] / 1024:.0f}' for tool in TOOLS)]
                    + [' / '.join(str(len(failed[tool])) for tool in TOOLS)])
    header = ['inputs', 'files used', 'pages', 'ours p/s', 'pdftotext p/s', 'mutool p/s', 'ours p/s, one process',
              'ours ÷ pdftotext', 'ours ÷ mutool', 'peak MiB ours / pdftotext / mutool',
              'files failed ours / pdftotext / mutool']
    return table(header, rows), saved


def _batch_rate(ctx, files, pages, label, log):
    """Pages per second of our CLI converting the whole group in one
    process, as a user converting a folder would: start-up counted once."""
    log(f'text speed: {label}, one process for all files')
    scratch = os.path.join(ctx.work, 'batch')
    argv = [ctx.cli, '--format', 'text', '--output', scratch]
    if any(_password_for(pdf) for pdf in files):
        password_file = os.path.join(ctx.work, 'password.txt')
        with open(password_file, 'w') as out:
            out.write(next(_password_for(pdf) for pdf in files if _password_for(pdf)) + '\n')
        argv += ['--password-file', password_file]
    times = []
    for _ in range(ctx.runs):
        shutil.rmtree(scratch, ignore_errors=True)
        os.makedirs(scratch)
        times.append(measure.run(argv + files, env={'OMP_THREAD_LIMIT': '1'}).seconds)
    shutil.rmtree(scratch, ignore_errors=True)
    return pages / measure.median(times)


def measure_quality(ctx, saved, log):
    complete_rows, fragment_rows = [], []
    totals = {tool: [0, 0, 0] for tool in TOOLS}  # common, hyp, truth words over complete truths
    for label, pdf, truth_text, complete in truths(ctx):
        log(f'text quality: {label}')
        truth_words = words.words(truth_text)
        for tool in TOOLS:
            out_file = saved.get((tool, pdf))
            if out_file is None:
                out_file = os.path.join(ctx.work, 'text', tool, 'quality.txt')
                if not _convert(tool, ctx, pdf, out_file).ok:
                    out_file = None
            if out_file is None:
                hyp_words = []
                status = 'failed'
            else:
                with open(out_file, encoding='utf-8', errors='replace') as out:
                    hyp_words = words.words(out.read())
                status = ''
            precision, recall, f1 = words.bag_scores(hyp_words, truth_words)
            if complete:
                distance = words.order_distance(hyp_words, truth_words, ctx.word_distance)
                common = round(precision * len(hyp_words))
                totals[tool][0] += common
                totals[tool][1] += len(hyp_words)
                totals[tool][2] += len(truth_words)
                complete_rows.append([label, str(len(truth_words)), tool, str(len(hyp_words)), fmt(precision, 3),
                                      fmt(recall, 3), fmt(f1, 3), fmt(distance, 3), status])
            else:
                fragment_rows.append([label, str(len(truth_words)), tool, fmt(recall, 3), status])
    for tool in TOOLS:
        common, hyp, truth = totals[tool]
        precision = common / hyp if hyp else 0.0
        recall = common / truth if truth else 0.0
        f1 = 2 * precision * recall / (precision + recall) if precision + recall else 0.0
        complete_rows.append(['**all complete truths**', str(truth), tool, str(hyp), fmt(precision, 3),
                              fmt(recall, 3), fmt(f1, 3), '', ''])
    complete = table(['truth', 'truth words', 'tool', 'words', 'bag P', 'bag R', 'bag F1',
                      'word edit distance', ''], complete_rows)
    fragments = table(['expected line', 'words', 'tool', 'recall', ''], fragment_rows)
    return complete, fragments


def run(ctx, log):
    speed, saved = measure_speed(ctx, log)
    complete, fragments = measure_quality(ctx, saved, log)
    return '\n'.join([
        '### Text: speed', '',
        f'Pages per second, each file run {ctx.runs} times by each tool in turn (one process per file, '
        'median per file, summed per group); ratios above 1 mean we are faster. "One process" is our CLI '
        'given all files of the group at once (median of the runs), which the peers cannot do. Only files '
        'every tool converted count. Peak memory is the largest resident set of any one process of the group.', '',
        speed, '',
        '### Text: quality against the truths', '',
        'Bag of words precision/recall/F1 (order ignored) and the word edit distance over the word sequence '
        'divided by the longer sequence (0 = the same words in the same order). The Debian Reference truth is '
        'the text rendering made from the same source as the PDF: headers, footers and page numbers are not '
        'in it, and its tables and lists are laid out differently, so its figures compare tools, not absolutes.', '',
        complete, '',
        'Truths that are a fragment of the page (recall only):', '',
        fragments, ''])
