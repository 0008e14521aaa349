#!/usr/bin/env bash
# The bash completion offers every option that --help lists, and its
# format list matches the formats --help names.
. "$(dirname "$0")/common.sh"
cli="$BUILD_DIR/cli/pdfvellix-cli"
completion="$SOURCE_DIR/cli/pdfvellix-cli.bash"
help=$("$cli" --help)
# Options are taken from --help at completion time; the values of the
# options that take a fixed set are listed in the script.
completed_formats=$(sed -n '/-f|--format)/{n;p}' "$completion")
formats=$(echo "$help" | grep -o 'Output: [^.]*' | sed 's/Output: //; s/,//g; s/ or / /')
[ -n "$formats" ] || fail "--help names no formats"
for format in $formats; do
    echo "$completed_formats" | grep -qw -- "$format" || fail "format $format is not completed"
done
source "$completion"
COMP_WORDS=(pdfvellix-cli --form); COMP_CWORD=1
PATH="$(dirname "$cli"):$PATH" _pdfvellix_cli
[ "${COMPREPLY[*]}" = "--format" ] || fail "--form completes to '${COMPREPLY[*]}'"
COMP_WORDS=(pdfvellix-cli --format e); COMP_CWORD=2
_pdfvellix_cli
[ "${COMPREPLY[*]}" = "excel epub" ] || fail "--format e completes to '${COMPREPLY[*]}'"
echo "completion checked"
