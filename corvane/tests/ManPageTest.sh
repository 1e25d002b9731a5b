#!/usr/bin/env bash
# The manual page renders without warnings, has a NAME line that man-db's
# index can read, a date, its closing sections and no stray commas, and
# describes every option that --help lists.
# Usage: ManPageTest.sh PAGE CORVANE. Exits 77, skipped, without groff or lexgrog.
set -euo pipefail
page=$1
corvane=$2
for tool in groff lexgrog; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

warnings=$(groff -ww -man -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "groff warns:"
    echo "$warnings"
    exit 1
fi

whatis=$(lexgrog "$page")
expected="$page: \"corvane - convert lists of integer literals between hexadecimal, decimal, octal and binary\""
if [ "$whatis" != "$expected" ]; then
    echo "lexgrog reads: $whatis"
    exit 1
fi

status=0
# Words set in bold with a comma between them read "--upper, --pad", never "--upper ,".
rendered=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
if grep -nE '[^ ] ,' <<<"$rendered"; then
    echo "the page has a comma set apart from its word"
    status=1
fi
# The page carries its date, and the sections a user looks for at its end.
if ! grep -qE '^\.TH CORVANE 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$page"; then
    echo "the page's title line has no date"
    status=1
fi
for section in "AUTHOR" "REPORTING BUGS" "COPYRIGHT" "SEE ALSO"; do
    if ! grep -qx "$section" <<<"$rendered"; then
        echo "the page has no $section section"
        status=1
    fi
done
for option in $("$corvane" --help | grep -Eo -- '--[a-z][a-z-]*' | sort -u); do
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
        echo "the page does not describe $option"
        status=1
    fi
done
exit $status
