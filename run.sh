#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts PDFVellix: the
# desktop application, or the headless converter when arguments are given.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/ensure-deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPDFVELLIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
# Tesseract's OpenMP threads slow recognition down on small machines.
export OMP_THREAD_LIMIT=1
if [ $# -gt 0 ] || [ ! -x "$build/app/pdfvellix" ]; then
    [ $# -gt 0 ] || set -- --help
    exec "$build/cli/pdfvellix-cli" "$@"
fi
exec "$build/app/pdfvellix"
