#!/bin/sh
# Builds the libFuzzer targets with clang in their own build folder and runs
# each for a given time over a seed corpus from the shared documents.
#
#   bench/fuzz.sh [SECONDS] [TARGET...]     (default 1800 s; fuzz_pdf fuzz_picture fuzz_pages)
#
# Crashing inputs are written to build-fuzz/findings/TARGET/; the growing
# corpora live in build-fuzz/corpus/TARGET/. Runs at the lowest priority.
# FUZZ_TIMEOUT (default 120 s) is the time one input may take before it
# counts as a hang; libFuzzer measures it in wall time, so on a busy machine
# a fuzzer at the lowest priority needs room to wait for a core.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-1800}
[ $# -gt 0 ] && shift
targets=${*:-fuzz_pdf fuzz_picture fuzz_pages}
build=$here/build-fuzz
corpus_root=${PDFVELLIX_CORPUS_DIR:-$here/../shared/corpus}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPDFVELLIX_FUZZ=ON -DPDFVELLIX_BUILD_TESTS=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
# shellcheck disable=SC2086
nice cmake --build "$build" -j2 --target $targets

# Seeds: small PDFs and pictures of the corpus (copied into the build
# folder, never into the repository), a few selections for the parser.
seed() {
    target=$1
    dir=$build/corpus/$target
    mkdir -p "$dir" "$build/findings/$target"
    [ -n "$(ls -A "$dir")" ] && return 0
    case $target in
    fuzz_pdf)
        find "$corpus_root" -name '*.pdf' -size -200k 2>/dev/null | head -300 | while read -r f; do
            cp "$f" "$dir/$(echo "$f" | md5sum | cut -c1-16).pdf"
        done ;;
    fuzz_picture)
        find "$corpus_root" \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.bmp' -o -iname '*.tif' -o -iname '*.tiff' \) \
            -size -300k 2>/dev/null | head -100 | while read -r f; do
            cp "$f" "$dir/$(echo "$f" | md5sum | cut -c1-16)"
        done ;;
    fuzz_pages)
        for s in 'All' '1,3,5,7-10' '12-' '-15' '8-4' '3,3' '1,,2' '4294967297' '-'; do
            printf '\024\000\000\000%s' "$s" >"$dir/$(printf %s "$s" | md5sum | cut -c1-16)"
        done ;;
    esac
}

for target in $targets; do
    seed "$target"
    dict=
    [ "$target" = fuzz_pdf ] && dict=-dict=$here/bench/fuzz/pdf.dict
    (cd "$build/findings/$target" && nice -n 19 "$build/bench/fuzz/$target" $dict -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout="${FUZZ_TIMEOUT:-120}" -max_len=400000 -artifact_prefix="$build/findings/$target/" \
        "$build/corpus/$target" >"$build/findings/$target.log" 2>&1 || true) &
done
wait
for target in $targets; do
    echo "== $target: $(grep -c . "$build/findings/$target.log" 2>/dev/null || echo 0) log lines," \
        "$(ls "$build/findings/$target" | wc -l) findings"
    tail -n 2 "$build/findings/$target.log"
done
