#!/usr/bin/env bash
# Pages per second of page extraction alone, side by side with mutool on the
# same pages in the same run:
#   text  - extraction as the Text driver asks for it (lines and spans only)
#   word  - as the Word driver asks for it (tables seam, pictures saved,
#           background rendered at 300 dpi)
#   stext - mutool draw -F stext (the library's own text extraction)
#   draw  - mutool draw -r 300 -o /dev/null (a plain 300-dpi rendering)
# and the ratios text/stext and word/draw (above 1: faster than mutool).
#
#   bench/extract/run.sh [PDF...]        PAGES=20 BUILD=build-bench
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD:-$root/build-bench}
pages=${PAGES:-20}
corpus=${CORPUS:-$root/../shared/corpus}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPDFVELLIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target pdfvellix-cli >/dev/null
cli=$build/cli/pdfvellix-cli
command -v mutool >/dev/null || { echo "mutool is needed for the comparison" >&2; exit 1; }

if [ $# -eq 0 ]; then
    set -- "$corpus/text/sample-files/009-pdflatex-geotopo/GeoTopo-komprimiert.pdf" \
           "$corpus/forms/f1040.pdf" \
           "$corpus/tables/icdar2013/competition-dataset-eu/eu-002.pdf" \
           "$corpus/text/pdfminer/nonfree/naacl06-shinyama.pdf"
fi

seconds() { date +%s.%N; }

printf '%-28s %5s %8s %8s %8s %8s %10s %10s\n' file pages text word stext draw text/stext word/draw
for pdf in "$@"; do
    [ -f "$pdf" ] || { echo "missing: $pdf" >&2; continue; }
    read -r _ _ n _ text _ word < <("$cli" --measure-extraction "$pages" "$pdf")
    t0=$(seconds); mutool draw -q -F stext -o /dev/null "$pdf" "1-$n" 2>/dev/null; t1=$(seconds)
    mutool draw -q -r 300 -o /dev/null "$pdf" "1-$n" 2>/dev/null; t2=$(seconds)
    awk -v f="$(basename "$pdf")" -v n="$n" -v text="$text" -v word="$word" -v t0="$t0" -v t1="$t1" -v t2="$t2" '
        BEGIN {
            stext = n / (t1 - t0); draw = n / (t2 - t1);
            printf "%-28s %5d %8.2f %8.2f %8.2f %8.2f %10.2f %10.2f\n",
                   substr(f, 1, 28), n, text, word, stext, draw, text / stext, word / draw
        }'
done
