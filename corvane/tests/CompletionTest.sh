#!/usr/bin/env bash
# Sources the bash completion and asks it for completions, as bash would with
# the words of a command line: options, the bases after -f and -t, the word
# sizes, the --invalid modes, --option=value split at the = or whole, and
# files otherwise. Its options are those that --help lists.
# Usage: CompletionTest.sh COMPLETION CORVANE
set -uo pipefail
source "$1"
corvane=$(realpath "$2")
failures=0

# The completions for the words given, the last being the one completed.
completions()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _corvane
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect()
{
    local wanted=$1
    shift
    local got
    got=$(completions "$@")
    if [ "$got" != "$wanted" ]; then
        echo "completing '$*': got '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

expect 'auto bin dec hex oct' corvane -f ''
expect 'bin' corvane --from b
expect 'bin dec hex oct' corvane -a -t ''
expect 'auto bin dec hex oct' corvane --from =
expect 'hex' corvane --from = h
expect '--from=hex' corvane --from=h
expect '16 32 64 8' corvane --bits ''
expect 'abort' corvane --invalid = a
expect 'fail' corvane --invalid f
expect '--group --group-separator' corvane --gro
expect '--no-final-newline --no-prefix' corvane x.txt --no
expect '' corvane -e ''
expect '' corvane --separator ''
expect '' corvane --delimiters = ''
expect '' corvane -j ''
expect '--jobs' corvane --jo

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/data.txt" "$folder/data.csv" "$folder/other"
cd "$folder"
expect 'data.csv data.txt' corvane -a dat
expect 'data.csv data.txt' corvane -f dec dat
expect 'other' corvane -- o
expect '' corvane -- --fr

# Every long option of --help, and nothing else, after --.
options=$("$corvane" --help | grep -Eo '^  (-[a-zA-Z], )?--[a-z-]+|^      --[a-z-]+' | grep -Eo -- '--[a-z-]+' | sort | tr '\n' ' ' | sed 's/ $//')
offered=$(completions corvane --)
if [ "$offered" != "$options" ]; then
    echo "the completion offers '$offered', --help lists '$options'"
    failures=$((failures + 1))
fi

if [ $failures -ne 0 ]; then
    echo "$failures completions wrong"
    exit 1
fi
echo "all completions right"
