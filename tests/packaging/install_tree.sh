#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the FHS layout, the desktop
# files, and the converter running from there with its plug-in found in
# <prefix>/lib/pdfvellix (an installed copy never looks into the build tree).
. "$(dirname "$0")/common.sh"
prefix="$scratch/prefix"
"$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for path in bin/pdfvellix bin/pdfvellix-cli lib/pdfvellix/libpdfvellix-recognizer.so \
            share/applications/com.calvoro.PDFVellix.desktop share/metainfo/com.calvoro.PDFVellix.metainfo.xml \
            share/icons/hicolor/scalable/apps/pdfvellix.svg share/icons/hicolor/48x48/apps/pdfvellix.png \
            share/icons/hicolor/256x256/apps/pdfvellix.png share/bash-completion/completions/pdfvellix-cli \
            share/pdfvellix/watermark/watermark_kor.pdf share/pdfvellix/watermark/watermark_chn.pdf; do
    [ -e "$prefix/$path" ] || fail "$path is not installed"
done
if command -v help2man >/dev/null; then
    [ -s "$prefix/share/man/man1/pdfvellix-cli.1" ] || fail "the manual page is not installed"
    grep -qF -- '\-\-format' "$prefix/share/man/man1/pdfvellix-cli.1" || fail "the manual page lacks the options"
fi
for png in "$prefix"/share/icons/hicolor/*/apps/pdfvellix.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    actual=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
    [ "$actual" = "$size" ] || fail "$png is $actual, not $size"
done

"$prefix/bin/pdfvellix-cli" --version | grep -q "^pdfvellix-cli [0-9]" || fail "pdfvellix-cli --version"
"$prefix/bin/pdfvellix" --version | grep -q "^pdfvellix [0-9]" || fail "pdfvellix --version"
convert_samples "$prefix/bin/pdfvellix-cli" "$scratch/out"
# The watermark templates are found in share/pdfvellix.
"$prefix/bin/pdfvellix-cli" --format image --pages 1 --watermark DRAFT --output "$scratch/out" "$sample_pdf" \
    >/dev/null || fail "a watermarked render from the installed tree failed"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/com.calvoro.PDFVellix.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed: the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/com.calvoro.PDFVellix.metainfo.xml" \
        || fail "appstreamcli validate"
else
    echo "appstreamcli is not installed: the metainfo file is not validated"
fi
echo "install tree checked in $prefix"
