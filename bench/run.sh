#!/usr/bin/env bash
# Side-by-side measurements of our CLI and the peer tools on the same inputs
# in the same run; prints Markdown tables of speed ratios and quality figures.
#
#   bench/run.sh [--record] [SUITE...]     suites: text, ocr, html, image, tables-xlsx,
#                                          epub, office, pagebound (default: text and ocr)
#
#   --record      also append the tables to bench/RESULTS.md
#   RUNS=3        runs per file for text and picture speed (the median counts)
#   OCR_RUNS=1    runs per picture for recognition
#   CORPUS=../shared/corpus  DEBIAN_DOCS=../debian-docs  BUILD=build-bench
#   OFFICE_WORK=DIR  keeps the office suite's outputs and visual overlays
#   OFFICE_JOBS=N  OFFICE_TOOLS="pdfvellix docx,mutool docx"  OFFICE_INPUTS=readme
#   OFFICE_BOOK=PDF  (office suite; the book converted whole for its peak memory)
#   PAGEBOUND_BOOK_PAGES=20  (pagebound: pages of each Debian book; every
#                 corpus page is run, each in its own process beside mutool)
#
# Peers: pdftotext, pdftohtml, pdftoppm, pdfimages (poppler-utils), mutool
# (mupdf-tools), tesseract, chromium (renders the HTML pages), LibreOffice
# (office: PDF import and rendering of every output); all in
# tools/debian-packages.txt; tables-xlsx scores workbooks with
# ../shared/corpus/tools/tables (python3-openpyxl) beside mutool's table CSVs.
# The epub suite also needs calibre's ebook-convert (Debian calibre, about
# 100 MB to download, installed by hand for the bench only). The Debian books
# and the rendered CJK/Cyrillic
# pages come from ../shared/corpus/tools/get-debian-docs.sh (run as root).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build-bench}
corpus=$(realpath "${CORPUS:-$root/../shared/corpus}")
debian_docs=${DEBIAN_DOCS:-$root/../debian-docs}

record=()
if [ "${1:-}" = "--record" ]; then
    record=(--record "$root/bench/RESULTS.md")
    shift
fi

# Each suite's peers: tesseract for ocr (run by default), pdftohtml for
# html, pdftoppm and pdfimages for image.
tools=(pdftotext pdfinfo mutool python3)
case " ${*:-text ocr} " in *" ocr "*) tools+=(tesseract) ;; esac
case " $* " in *" html "*) tools+=(pdftohtml) ;; esac
case " $* " in *" image "*) tools+=(pdftoppm pdfimages) ;; esac
case " $* " in *" epub "*) tools+=(ebook-convert) ;; esac
case " $* " in *" office "*) tools+=(soffice) ;; esac
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: ./tools/ensure-deps.sh installs it" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPDFVELLIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target pdfvellix-cli bench_word_distance bench_page_likeness bench_tables >/dev/null

exec python3 "$root/bench/harness/main.py" --cli "$build/cli/pdfvellix-cli" \
    --word-distance "$build/bench/word_distance" --page-likeness "$build/bench/page_likeness" \
    --bench-tables "$build/bench/tables" \
    --corpus "$corpus" --debian-docs "$debian_docs" \
    --runs "${RUNS:-3}" --ocr-runs "${OCR_RUNS:-1}" "${record[@]}" "$@"
