# Shared by the packaging checks: a private scratch folder removed on exit,
# failure and skip helpers, and the corpus files every check converts.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }
sample_pdf="$CORPUS_DIR/text/pypdf/crazyones.pdf"
sample_picture="$CORPUS_DIR/ocr/tesseractjs/simple.png"
[ -f "$sample_pdf" ] || skip "the corpus is not at $CORPUS_DIR"

# Converts the sample PDF to text and the sample picture by recognition with
# the converter at $1, and checks both outputs hold the expected words.
convert_samples() {
    local cli=$1 out=$2
    mkdir -p "$out"
    "$cli" --format text --output "$out" "$sample_pdf" >/dev/null || fail "$cli --format text failed"
    iconv -f UTF-16LE -t UTF-8 "$out/crazyones.txt" | grep -q "crazy ones" \
        || fail "the text of crazyones.pdf is missing from $out/crazyones.txt"
    "$cli" --format ocr --ocr-lang eng --output "$out" "$sample_picture" >/dev/null \
        || fail "$cli --format ocr failed (is the recogniser plug-in found?)"
    grep -q "Tesseract" "$out/simple.txt" || fail "recognised text of simple.png is wrong"
}
