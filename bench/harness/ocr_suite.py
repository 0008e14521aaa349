"""Picture to text by recognition: time per picture and character recall and
precision (the corpus's cer_check.py) of our CLI beside the tesseract
command, both with OMP_THREAD_LIMIT=1, per language."""
import glob
import os
import re
import shutil
import subprocess

import measure
from report import table, fmt

TESSERACTJS_TRUTHS = {
    'simple': 'SIMPLE_TEXT', 'simple-90': 'SIMPLE_TEXT', 'simple-180': 'SIMPLE_TEXT',
    'simple-270': 'SIMPLE_TEXT', 'cosmic': 'COMSIC_TEXT', 'testocr': 'TESTOCR_TEXT',
    'chinese': 'CHINESE_TEXT', 'bill': 'BILL_SPACED_TEXT',
}


class Context:
    def __init__(self, cli, corpus, debian_docs, work, runs):
        self.cli = cli
        self.corpus = corpus
        self.debian_docs = debian_docs
        self.work = work
        self.runs = runs


class Picture:
    def __init__(self, group, path, language, truth_file):
        self.group = group
        self.path = path
        self.language = language
        self.truth_file = truth_file


def _tesseractjs_constants(path):
    source = open(path, encoding='utf-8').read()
    constants = {}
    for match in re.finditer(r"export const (\w+) = '((?:[^'\\]|\\.)*)';", source):
        constants[match.group(1)] = match.group(2).encode('latin-1', 'backslashreplace').decode('unicode_escape')
    return constants


def pictures(ctx):
    result = []
    tesseract = os.path.join(ctx.corpus, 'ocr', 'tesseract')
    for name, truth in (('phototest.tif', 'phototest.gold.txt'), ('eurotext.tif', 'eurotext.txt'),
                        ('8071_093.3B.tif', '8071_093.3B.txt')):
        result.append(Picture('tesseract test pictures', os.path.join(tesseract, name), 'eng',
                              os.path.join(tesseract, truth)))
    folder = os.path.join(ctx.corpus, 'ocr', 'tesseractjs')
    constants = _tesseractjs_constants(os.path.join(folder, 'constants.mjs'))
    truth_folder = os.path.join(ctx.work, 'ocr-truths')
    os.makedirs(truth_folder, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(folder, '*.*'))):
        stem = os.path.splitext(os.path.basename(path))[0]
        if path.endswith(('.mjs', '.md')) or stem not in TESSERACTJS_TRUTHS:
            continue
        truth_file = os.path.join(truth_folder, stem + '.txt')
        with open(truth_file, 'w', encoding='utf-8') as out:
            out.write(constants[TESSERACTJS_TRUTHS[stem]])
        language = 'chi_tra' if stem == 'chinese' else 'eng'
        group = 'tesseract.js pictures (chi_tra)' if stem == 'chinese' else 'tesseract.js pictures'
        result.append(Picture(group, path, language, truth_file))
    for path in sorted(glob.glob(os.path.join(ctx.debian_docs, 'ocr-rendered', '*.png'))):
        language = os.path.basename(path).split('__')[0]
        result.append(Picture(f'300-dpi book pages ({language})', path, language, path[:-len('.png')] + '.gt.txt'))
    return result


def _recognise(tool, ctx, picture, out_file, threads_env):
    scratch = os.path.join(ctx.work, 'scratch')
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    if tool == 'pdfvellix':
        argv = [ctx.cli, '--format', 'ocr', '--ocr-lang', picture.language, '--output', scratch, picture.path]
    else:
        argv = ['tesseract', picture.path, os.path.join(scratch, 'out'), '-l', picture.language]
    result = measure.run(argv, env=threads_env)
    produced = glob.glob(os.path.join(scratch, '*.txt'))
    if result.ok and len(produced) == 1:
        with open(produced[0], encoding='utf-8-sig', errors='replace') as text:
            content = text.read()
        with open(out_file, 'w', encoding='utf-8') as out:
            out.write(content)
    else:
        result.ok = False
    return result


def _char_scores(cer_check, truth_file, out_file):
    """(matched, truth chars, hypothesis chars) from cer_check.py's line."""
    line = subprocess.run(['python3', cer_check, truth_file, out_file], capture_output=True, text=True).stdout
    values = dict(re.findall(r'(\w+)=([\d.]+)', line))
    gt_chars, hyp_chars = int(values['gt_chars']), int(values['hyp_chars'])
    return round(float(values['char_recall']) * gt_chars), gt_chars, hyp_chars


def run(ctx, log):
    cer_check = os.path.join(ctx.corpus, 'tools', 'cer_check.py')
    single = {'OMP_THREAD_LIMIT': '1'}
    tools = (('pdfvellix', single), ('tesseract', single))
    groups = {}
    detail_rows = []
    for picture in pictures(ctx):
        if not os.path.exists(picture.truth_file):
            continue
        log(f'ocr: {os.path.basename(picture.path)} ({picture.language})')
        row = [os.path.basename(picture.path), picture.language]
        group = groups.setdefault(picture.group, {'n': 0, 'language': picture.language})
        group['n'] += 1
        for tool, env in tools:
            out_file = os.path.join(ctx.work, 'ocr', tool, os.path.basename(picture.path) + '.txt')
            os.makedirs(os.path.dirname(out_file), exist_ok=True)
            times, cpu_times, peak, ok = [], [], 0, True
            for _ in range(ctx.runs):
                result = _recognise(tool, ctx, picture, out_file, env)
                ok = ok and result.ok
                times.append(result.seconds)
                cpu_times.append(result.cpu_seconds)
                peak = max(peak, result.peak_kib)
            stats = group.setdefault(tool, {'seconds': 0.0, 'cpu': 0.0, 'matched': 0, 'gt': 0, 'hyp': 0, 'peak': 0,
                                            'failed': 0})
            seconds = measure.median(times)
            cpu_seconds = measure.median(cpu_times)
            stats['seconds'] += seconds
            stats['cpu'] += cpu_seconds
            stats['peak'] = max(stats['peak'], peak)
            if ok:
                matched, gt_chars, hyp_chars = _char_scores(cer_check, picture.truth_file, out_file)
            else:
                stats['failed'] += 1
                matched, gt_chars, hyp_chars = 0, 0, 0
                with open(picture.truth_file, encoding='utf-8') as truth:
                    gt_chars = len(re.sub(r'\s+', '', truth.read()))
            stats['matched'] += matched
            stats['gt'] += gt_chars
            stats['hyp'] += hyp_chars
            recall = matched / gt_chars if gt_chars else 0.0
            precision = matched / hyp_chars if hyp_chars else 0.0
            row += [fmt(seconds), fmt(cpu_seconds), fmt(recall, 3), fmt(precision, 3) if ok else 'failed']
        detail_rows.append(row)
    rows = []
    for label, group in groups.items():
        ours, theirs = group['pdfvellix'], group['tesseract']
        n = group['n']
        rows.append([label, group['language'], str(n), fmt(ours['seconds'] / n), fmt(theirs['seconds'] / n),
                     fmt(theirs['seconds'] / ours['seconds']), fmt(ours['cpu'] / n), fmt(theirs['cpu'] / n),
                     fmt(ours['cpu'] / max(theirs['cpu'], 1e-9)),
                     f"{fmt(ours['matched'] / max(1, ours['gt']), 3)} / {fmt(ours['matched'] / max(1, ours['hyp']), 3)}",
                     f"{fmt(theirs['matched'] / max(1, theirs['gt']), 3)} / {fmt(theirs['matched'] / max(1, theirs['hyp']), 3)}",
                     f"{ours['peak'] / 1024:.0f} / {theirs['peak'] / 1024:.0f}",
                     f"{ours['failed']} / {theirs['failed']}"])
    threads = _thread_comparison(ctx, log)
    return '\n'.join([
        '### Recognition (OCR)', '',
        f'Seconds per picture (median of {ctx.runs} run(s)), both with OMP_THREAD_LIMIT=1; speed ratio above 1 '
        'means we are faster. CPU seconds are user + system time of the process; the CPU ratio is ours ÷ '
        'tesseract (below 1 means we use less), steadier than wall time on a shared machine. Character recall / '
        'precision from the corpus\'s cer_check.py (white space ignored), summed over the group\'s characters.',
        '',
        table(['pictures', 'language', 'n', 'ours s/picture', 'tesseract s/picture', 'ours speed ÷ tesseract',
               'ours CPU s', 'tesseract CPU s', 'CPU ours ÷ tesseract',
               'ours char R / P', 'tesseract char R / P', 'peak MiB ours / tesseract', 'failed ours / tesseract'],
              rows), '',
        'Per picture (seconds, CPU seconds, char recall, char precision):', '',
        table(['picture', 'language', 'ours s', 'ours CPU s', 'ours R', 'ours P', 'tesseract s', 'tesseract CPU s',
               'tesseract R', 'tesseract P'],
              detail_rows), '',
        threads, ''])


def _thread_comparison(ctx, log):
    """The tesseract command with OMP_THREAD_LIMIT=1 and with the engine's
    default OpenMP threads, and our CLI with the variable unset (it keeps
    recognition on one thread by itself), on the tesseract test pictures."""
    rows = []
    unset = {'OMP_THREAD_LIMIT': None}
    for picture in pictures(ctx)[:3]:
        log(f'ocr threads: {os.path.basename(picture.path)}')
        out_file = os.path.join(ctx.work, 'ocr', 'threads.txt')
        timings = []
        for tool, env in (('tesseract', {'OMP_THREAD_LIMIT': '1'}), ('tesseract', unset), ('pdfvellix', unset)):
            timings.append(measure.median([_recognise(tool, ctx, picture, out_file, env).seconds
                                           for _ in range(max(1, ctx.runs))]))
        rows.append([os.path.basename(picture.path)] + [fmt(t) for t in timings] + [fmt(timings[1] / timings[0])])
    return '\n'.join([f'OpenMP threads ({os.cpu_count()} cores): seconds per picture with OMP_THREAD_LIMIT=1 '
                      'and with the variable unset:', '',
                      table(['picture', 'tesseract, limit 1', 'tesseract, unset', 'ours, unset',
                             'tesseract unset ÷ limit 1'], rows)])
