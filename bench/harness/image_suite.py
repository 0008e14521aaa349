"""PDF to pictures: whole pages rendered at 300 dpi as JPEG beside
`pdftoppm -r 300 -jpeg`, and the pictures each page contains beside
`pdfimages -png`, on the same files in the same run."""
import glob
import os
import shutil

import measure
from report import table, fmt


class Context:
    def __init__(self, cli, corpus, work, runs):
        self.cli = cli
        self.corpus = corpus
        self.work = work
        self.runs = runs


def groups(ctx):
    def pdfs(pattern):
        return sorted(glob.glob(os.path.join(ctx.corpus, pattern), recursive=True))
    return [
        ('sample files', pdfs('text/sample-files/**/*.pdf')),
        ('IRS forms', pdfs('forms/**/*.pdf')),
        # 300 dpi renders are slow for every tool: a sample of the set keeps the suite short.
        ('ICDAR 2013 tables, first 20 files', pdfs('tables/icdar2013/**/*.pdf')[:20]),
    ]


def _scratch(ctx, name):
    folder = os.path.join(ctx.work, 'images', name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def _count_files(folder):
    return sum(len(files) for _, _, files in os.walk(folder))


# Each mode: (our arguments, peer name, peer command for pdf and output prefix)
MODES = {
    'render': (['--image-mode', 'page', '--image-format', 'jpg'], 'pdftoppm -r 300 -jpeg',
               lambda pdf, prefix: ['pdftoppm', '-r', '300', '-jpeg', pdf, prefix]),
    'extract': (['--image-mode', 'extract', '--image-format', 'png'], 'pdfimages -png',
                lambda pdf, prefix: ['pdfimages', '-png', pdf, prefix]),
}


def measure_mode(ctx, mode, log):
    our_args, peer_name, peer_command = MODES[mode]
    rows = []
    for label, files in groups(ctx):
        if not files:
            continue
        seconds = {'ours': {}, 'peer': {}}
        peak = {'ours': 0, 'peer': 0}
        produced = {'ours': {}, 'peer': {}}
        failed = {'ours': set(), 'peer': set()}
        for run in range(ctx.runs):
            log(f'pictures ({mode}): {label}, run {run + 1}/{ctx.runs}')
            for pdf in files:
                for tool in ('ours', 'peer'):
                    folder = _scratch(ctx, tool)
                    if tool == 'ours':
                        argv = [ctx.cli, '--format', 'image'] + our_args + ['--output', folder, pdf]
                    else:
                        argv = peer_command(pdf, os.path.join(folder, 'p'))
                    result = measure.run(argv)
                    if not result.ok:
                        failed[tool].add(pdf)
                        continue
                    seconds[tool].setdefault(pdf, []).append(result.seconds)
                    peak[tool] = max(peak[tool], result.peak_kib)
                    produced[tool][pdf] = _count_files(folder)
        common = [pdf for pdf in files if pdf not in failed['ours'] and pdf not in failed['peer']]
        pages = sum(measure.page_count(pdf) for pdf in common)
        total = {tool: sum(measure.median(seconds[tool][pdf]) for pdf in common) for tool in ('ours', 'peer')}
        pictures = {tool: sum(produced[tool].get(pdf, 0) for pdf in common) for tool in ('ours', 'peer')}
        rows.append([label, f'{len(common)}/{len(files)}', str(pages),
                     f'{pictures["ours"]} / {pictures["peer"]}',
                     fmt(total['ours']), fmt(total['peer']),
                     fmt(total['ours'] / total['peer'] if total['peer'] else float('nan')),
                     f'{peak["ours"] / 1024:.0f} / {peak["peer"] / 1024:.0f}',
                     f'{len(failed["ours"])} / {len(failed["peer"])}'])
        shutil.rmtree(os.path.join(ctx.work, 'images'), ignore_errors=True)
    header = ['inputs', 'files used', 'pages', 'pictures ours / peer', 'ours s', 'peer s',
              'ours ÷ peer time', 'peak MiB ours / peer', 'files failed ours / peer']
    return peer_name, table(header, rows)


def run(ctx, log):
    render_peer, render = measure_mode(ctx, 'render', log)
    extract_peer, extract = measure_mode(ctx, 'extract', log)
    return '\n'.join([
        f'### Pictures: whole pages at 300 dpi (JPEG) beside `{render_peer}`', '',
        f'Seconds summed over the files every tool converted (one process per file, median of {ctx.runs} runs '
        'per file); a time ratio below 1 means we are faster (goal: at most 1.1). Picture counts are the files '
        'written.', '',
        render, '',
        f'### Pictures: the pictures of each page (PNG) beside `{extract_peer}`', '',
        'We render each picture as placed on the page at 150 dpi (clipped, scaled, with its mask); pdfimages '
        'writes the stored picture objects as they are, masks and repeated uses included, so counts differ.', '',
        extract, ''])
