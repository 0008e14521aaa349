#!/usr/bin/env bash
# Measures ruled-table detection on the ICDAR 2013 table corpus (see
# bench/tables.cpp for the measures) and, when MuPDF's mutool is installed,
# puts the number of tables MuPDF's docx writer finds on each page beside ours.
# MuPDF's table CSV files carry text only, no boxes, so only counts compare.
#
#   bench/tables.sh [CORPUS_TABLES_DIR]      results in bench/out/
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BUILD_DIR:-build-bench}
corpus=$(realpath "${1:-../shared/corpus/tables}")
out=bench/out
mkdir -p "$out"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPDFVELLIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_tables >/dev/null
"$build/bench/tables" "$corpus" --pages "$out/tables-pages.tsv" 2>/dev/null | tee "$out/tables.txt"

if ! command -v mutool >/dev/null; then
    echo "mutool not installed: no MuPDF table counts"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo
printf '%-12s %4s %8s %6s %6s %6s\n' document page gt ruled ours mupdf | tee "$out/tables-counts.txt"
while IFS=$'\t' read -r doc page gtTables ruledTables ours; do
    pdf=$(ls "$corpus"/icdar2013/*/"$doc" | head -n 1)
    rm -f "$work"/*
    mutool convert -F docx -O "tables-csv-format=$work/t-%i.csv" -o "$work/page.docx" "$pdf" "$page" \
        >/dev/null 2>&1 || true
    mupdf=$(find "$work" -name 't-*.csv' | wc -l)
    printf '%-12s %4s %8s %6s %6s %6s\n' "$doc" "$page" "$gtTables" "$ruledTables" "$ours" "$mupdf"
done < "$out/tables-pages.tsv" | tee -a "$out/tables-counts.txt" | awk '
    { pages++; gt += $3; ruled += $4; ours += $5; mupdf += $6
      if ($5 == $3) oursEqual++; if ($6 == $3) mupdfEqual++
      if ($4 == $3) { allRuled++; if ($5 == $3) oursEqualRuled++; if ($6 == $3) mupdfEqualRuled++ } }
    END {
      printf "pages %d: ground-truth tables %d (ruled %d), ours %d, MuPDF %d\n", pages, gt, ruled, ours, mupdf
      printf "pages whose table count equals the ground truth: ours %d, MuPDF %d\n", oursEqual, mupdfEqual
      printf "of the %d pages whose tables are all ruled: ours %d, MuPDF %d\n", allRuled, oursEqualRuled, mupdfEqualRuled
    }'
