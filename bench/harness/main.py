"""Bench harness: runs our CLI and the peer tools on the same inputs in the
same run and prints Markdown. Started by bench/run.sh; each suite is a module
with run(ctx, log) returning its Markdown section."""
import argparse
import datetime
import os
import platform
import subprocess
import sys
import tempfile

import epub_suite
import html_suite
import image_suite
import ocr_suite
import office_suite
import pagebound_suite
import tables_xlsx_suite
import text_suite


def _first_line(argv):
    try:
        result = subprocess.run(argv, capture_output=True, text=True)
    except OSError:
        return 'not installed'
    lines = (result.stdout + result.stderr).strip().splitlines()
    return lines[0] if lines else '?'


def _machine():
    model = '?'
    try:
        with open('/proc/cpuinfo') as info:
            for line in info:
                if line.startswith('model name'):
                    model = line.split(':', 1)[1].strip()
                    break
    except OSError:
        pass
    memory = os.sysconf('SC_PAGE_SIZE') * os.sysconf('SC_PHYS_PAGES') / 2**30
    return f'{model}, {os.cpu_count()} cores, {memory:.0f} GiB, {platform.system()} {platform.release()}'


def header(root):
    commit = subprocess.run(['git', '-C', root, 'rev-parse', '--short', 'HEAD'], capture_output=True,
                            text=True).stdout.strip()
    dirty = subprocess.run(['git', '-C', root, 'status', '--porcelain', '--untracked-files=no'],
                           capture_output=True, text=True).stdout.strip()
    return '\n'.join([
        f'## {datetime.datetime.now().strftime("%Y-%m-%d %H:%M")} — commit {commit}{" (with local changes)" if dirty else ""}',
        '',
        f'Machine: {_machine()}. Peers: {_first_line(["pdftotext", "-v"])}; mutool {_first_line(["mutool", "-v"]).split()[-1]}; '
        f'{_first_line(["tesseract", "--version"])}.',
        ''])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--cli', required=True)
    parser.add_argument('--word-distance')
    parser.add_argument('--page-likeness', help='bench/page_likeness for the html suite')
    parser.add_argument('--bench-tables', help='bench/tables for the ruled split of the tables-xlsx suite')
    parser.add_argument('--corpus', required=True)
    parser.add_argument('--debian-docs', default='')
    parser.add_argument('--runs', type=int, default=3, help='runs per file for text speed')
    parser.add_argument('--ocr-runs', type=int, default=1, help='runs per picture for recognition')
    parser.add_argument('--record', help='append the Markdown to this file too')
    parser.add_argument('suites', nargs='*', default=['text', 'ocr'])
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    log = lambda message: print(f'… {message}', file=sys.stderr, flush=True)
    sections = [header(root)]
    if args.debian_docs and not os.path.isdir(args.debian_docs):
        log(f'{args.debian_docs} missing: the Debian books and rendered pages are left out '
            '(fill it with ../shared/corpus/tools/get-debian-docs.sh as root)')
    with tempfile.TemporaryDirectory(prefix='pdfvellix-bench-') as work:
        for suite in args.suites:
            if suite == 'text':
                ctx = text_suite.Context(args.cli, args.corpus, args.debian_docs, work, args.runs, args.word_distance)
                sections.append(text_suite.run(ctx, log))
            elif suite == 'image':
                ctx = image_suite.Context(args.cli, args.corpus, work, args.runs)
                sections.append(image_suite.run(ctx, log))
            elif suite == 'ocr':
                ctx = ocr_suite.Context(args.cli, args.corpus, args.debian_docs, work, args.ocr_runs)
                sections.append(ocr_suite.run(ctx, log))
            elif suite == 'html':
                ctx = html_suite.Context(args.cli, args.page_likeness, args.corpus, work, args.runs)
                sections.append(html_suite.run(ctx, log))
            elif suite == 'tables-xlsx':
                ctx = tables_xlsx_suite.Context(args.cli, args.bench_tables, args.corpus, work)
                sections.append(tables_xlsx_suite.run(ctx, log))
            elif suite == 'epub':
                ctx = epub_suite.Context(args.cli, args.page_likeness, args.corpus, work, args.runs)
                sections.append(epub_suite.run(ctx, log))
            elif suite == 'office':
                ctx = office_suite.Context(args.cli, args.corpus, args.debian_docs, work)
                sections.append(office_suite.run(ctx, log))
            elif suite == 'pagebound':
                ctx = pagebound_suite.Context(args.cli, args.corpus, args.debian_docs, work)
                sections.append(pagebound_suite.run(ctx, log))
            else:
                parser.error(f'unknown suite {suite}: text, ocr, html, image, tables-xlsx, epub, office or pagebound')
    markdown = '\n'.join(sections)
    print(markdown)
    if args.record:
        with open(args.record, 'a', encoding='utf-8') as out:
            out.write('\n' + markdown + '\n')


if __name__ == '__main__':
    main()
