#!/usr/bin/env bash
# `cpack -G DEB`: the package's declared dependencies come from the linked
# libraries, and the converter runs from the unpacked package.
. "$(dirname "$0")/common.sh"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps (dpkg-dev) is not installed"
(cd "$scratch" && "$CPACK_COMMAND" -G DEB -B "$scratch/package" --config "$BUILD_DIR/CPackConfig.cmake" >cpack.log 2>&1) \
    || { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; }
deb=$(ls "$scratch"/package/pdfvellix_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package was made"

[ "$(dpkg-deb --field "$deb" Package)" = pdfvellix ] || fail "package name"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libtesseract5 libjpeg62-turbo; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/pdfvellix" ] || fail "the package lacks the application"
convert_samples "$scratch/root/usr/bin/pdfvellix-cli" "$scratch/out"
echo "package $(basename "$deb") checked; Depends: $depends"
