#!/usr/bin/env bash
# Throughput and peak memory of corvane, hex to decimal, file to /dev/null,
# also with --all, --all --csv and --bits 64, next to a python3 one-liner and
# a printf/xargs pipeline in the same hyperfine run on the same file; then
# with --jobs 1, 2, 4, 8 and the default, on two processors (taskset -c 0,1)
# with --jobs 1 and the default, and the peak memory with --jobs 8; and
# --keep-text -f auto on a log-like text of LOG_MB next to perl and python3
# substitutions that give the same bytes; and each output style with --jobs 1
# on decimal literals of ${STYLES_MB:-100} MB, with its MB/s and its ratio to
# the plain output of its base on the same file.
#
# Usage: bench/corvane-hyperfine.sh [BUILD_DIR] [MAIN_MB] [BASELINE_MB] [MEMORY_MB] [LOG_MB]
#   BUILD_DIR    holds bin/corvane (default build/release)
#   MAIN_MB      size of the file for corvane's throughput (default 256)
#   BASELINE_MB  size of the file that all three programs convert (default 64;
#                the baselines take seconds per run on it)
#   MEMORY_MB    size of the file for the peak-memory run (default 1024)
#   LOG_MB       size of the log-like text for --keep-text (default 100)
# With CORVANE_BEFORE=OTHER_BUILD_DIR, that build's corvane runs in the same
# hyperfine runs as this one, in each form that it takes, to compare the two.
# The inputs go to ${CORVANE_BENCH_DIR:-/tmp/corvane-bench} and are kept for later runs.
# CORVANE_BENCH_SECTION=styles runs the styles section alone.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
main_mb=${2:-256}
baseline_mb=${3:-64}
memory_mb=${4:-1024}
log_mb=${5:-100}
corvane=$(realpath "$build/bin/corvane")
data=${CORVANE_BENCH_DIR:-/tmp/corvane-bench}
mkdir -p "$data"

# One 0x-prefixed hexadecimal literal per line, random 32-bit values, which
# corvane, python3's int(t, 16) and printf all read. A 16 MiB block is made
# once and repeated to the size asked for.
block=$data/block.txt
if [ ! -s "$block" ]; then
  python3 - "$block" <<'PY'
import random, sys
rng = random.Random(6)
lines = []
size = 0
while size < 16 << 20:
    line = "0x%x\n" % rng.getrandbits(32)
    lines.append(line)
    size += len(line)
open(sys.argv[1], "w").write("".join(lines))
PY
fi
input_of() {
  local file=$data/hex-$1MB.txt
  if [ ! -s "$file" ]; then
    : > "$file.part"
    while [ "$(stat -c %s "$file.part")" -lt $(($1 << 20)) ]; do cat "$block" >> "$file.part"; done
    mv "$file.part" "$file"
  fi
  echo "$file"
}
# Each style next to the plain output of its base, in one hyperfine run:
# for each its MB/s and the ratio of its speed to that of the plain command
# it names. Random decimal literals of 8, 16 and 32 bits, one per line.
styles_mb=${STYLES_MB:-100}
styles() {
  echo
  echo "== styles, --jobs 1, decimal literals of $styles_mb MB"
  local bits file
  for bits in 8 16 32; do
    file=$data/dec$bits-${styles_mb}MB.txt
    if [ ! -s "$file" ]; then
      python3 -c '
import random, sys
rng = random.Random(7)
bits = int(sys.argv[3])
lines = []
size = 0
while size < int(sys.argv[2]) * 1000000:
    line = "%d\n" % rng.getrandbits(bits)
    lines.append(line)
    size += len(line)
open(sys.argv[1], "w").write("".join(lines))
' "$file" "$styles_mb" "$bits"
    fi
  done
  # label|options|file|label of the plain command it is compared with
  local cases=(
    "plain dec|-t dec|dec32|plain dec"
    "--signed|-t dec --signed|dec32|plain dec"
    "--group 3|-t dec --group 3|dec32|plain dec"
    "--group 4|-t dec --group 4|dec32|plain dec"
    "--pad|-t dec --pad|dec32|plain dec"
    "--upper|-t dec --upper|dec32|plain dec"
    "--bits 64|-t dec --bits 64|dec32|plain dec"
    "--all|--all|dec32|plain dec"
    "--all --csv|--all --csv|dec32|plain dec"
    "--keep-text|-k -t dec|dec32|plain dec"
    "plain hex|-t hex|dec32|plain hex"
    "hex --upper|-t hex --upper|dec32|plain hex"
    "hex --pad|-t hex --pad|dec32|plain hex"
    "hex --no-prefix|-t hex --no-prefix|dec32|plain hex"
    "hex --group 4|-t hex --group 4|dec32|plain hex"
    "plain dec, 8-bit values|-t dec|dec8|plain dec, 8-bit values"
    "--bits 8|-t dec --bits 8|dec8|plain dec, 8-bit values"
    "plain dec, 16-bit values|-t dec|dec16|plain dec, 16-bit values"
    "--bits 16|-t dec --bits 16|dec16|plain dec, 16-bit values"
  )
  # With CORVANE_BEFORE, that build's corvane runs each case too, against its own plain command.
  local programs=("$corvane") suffixes=("") program i
  if [ -n "${CORVANE_BEFORE:-}" ]; then
    programs+=("$(realpath "$CORVANE_BEFORE/bin/corvane")")
    suffixes+=(" (before)")
  fi
  local commands=() labels=() references=() entry label options name reference
  for entry in "${cases[@]}"; do
    IFS='|' read -r label options name reference <<< "$entry"
    for i in "${!programs[@]}"; do
      commands+=("${programs[$i]} --jobs 1 -f dec $options $data/$name-${styles_mb}MB.txt > /dev/null")
      labels+=("$label${suffixes[$i]}")
      references+=("$reference${suffixes[$i]}")
    done
  done
  hyperfine --warmup 2 --runs 10 --export-json "$data/styles.json" "${commands[@]}" > /dev/null
  python3 -c '
import json, sys
results = json.load(open(sys.argv[1]))["results"]
size = int(sys.argv[2])
rest = sys.argv[3:]
labels, references = rest[:rest.index("--")], rest[rest.index("--") + 1:]
speed = {label: size / r["mean"] / 1e6 for label, r in zip(labels, results)}
for label, reference, r in zip(labels, references, results):
    print("  %-35s %7.3f s  %8.1f MB/s  %5.0f %% of %s" % (label, r["mean"], speed[label],
                                                       100 * speed[label] / speed[reference], reference))
' "$data/styles.json" "$(stat -c %s "$data/dec32-${styles_mb}MB.txt")" "${labels[@]}" -- "${references[@]}"
}
if [ "${CORVANE_BENCH_SECTION:-}" = styles ]; then
  styles
  exit 0
fi

main=$(input_of "$main_mb")
baseline=$(input_of "$baseline_mb")
memory=$(input_of "$memory_mb")

python_line='import sys; sys.stdout.write("\n".join(str(int(t, 16)) for t in sys.stdin.read().split()))'
printf_line="xargs printf '%d\\n'"

mbps() { # json file, bytes: MB/s of each command's mean time
  python3 - "$1" "$2" <<'PY'
import json, sys
bytes_ = int(sys.argv[2])
for r in json.load(open(sys.argv[1]))["results"]:
    print("  %-90s %8.3f s  %8.1f MB/s" % (r["command"][:90], r["mean"], bytes_ / r["mean"] / 1e6))
PY
}

before=
if [ -n "${CORVANE_BEFORE:-}" ]; then before=$(realpath "$CORVANE_BEFORE/bin/corvane"); fi
commands=()
for form in "" "--all " "--all --csv " "--bits 64 "; do
  commands+=("$corvane --jobs 1 $form$main > /dev/null")
  # An older corvane may not know a form; it runs only the ones it takes.
  if [ -n "$before" ] && "$before" $form /dev/null > /dev/null 2>&1; then
    commands+=("$before $form$main > /dev/null")
  fi
done
echo "== corvane, $(stat -c %s "$main") bytes: $main"
hyperfine --warmup 2 --runs 10 --export-json "$data/main.json" "${commands[@]}"
mbps "$data/main.json" "$(stat -c %s "$main")"

echo
echo "== all three in one run, $(stat -c %s "$baseline") bytes: $baseline"
hyperfine --warmup 1 --runs 3 --export-json "$data/baseline.json" \
  "$corvane --jobs 1 $baseline > /dev/null" \
  "python3 -c '$python_line' < $baseline > /dev/null" \
  "$printf_line < $baseline > /dev/null"
mbps "$data/baseline.json" "$(stat -c %s "$baseline")"

echo
echo "== threads, $(stat -c %s "$memory") bytes: $memory"
commands=()
# The other build runs by default and with --jobs 1, each next to the same run of this one.
if [ -n "$before" ]; then commands+=("$before $memory > /dev/null" "$before --jobs 1 $memory > /dev/null"); fi
for jobs in 1 2 4 8; do commands+=("$corvane --jobs $jobs $memory > /dev/null"); done
commands+=("$corvane $memory > /dev/null")
if command -v taskset > /dev/null && taskset -c 0,1 true 2> /dev/null; then
  commands+=("taskset -c 0,1 $corvane --jobs 1 $memory > /dev/null" "taskset -c 0,1 $corvane $memory > /dev/null")
fi
hyperfine --warmup 1 --runs 5 --export-json "$data/jobs.json" "${commands[@]}"
mbps "$data/jobs.json" "$(stat -c %s "$memory")"

echo
echo "== peak memory, $(stat -c %s "$memory") bytes: $memory"
for jobs in 1 8; do
  echo "--jobs $jobs:"
  /usr/bin/time -v "$corvane" --jobs $jobs "$memory" 2> "$data/time.txt" > /dev/null
  grep -E "Maximum resident set size|Elapsed" "$data/time.txt"
done

# Lines as a kernel log has them: words, a 0x literal every ~12 bytes, and
# names with digits in them, which stay.
log=$data/log-${log_mb}MB.txt
if [ ! -s "$log" ]; then
  python3 - "$log" "$log_mb" <<'PY'
import random, sys
rng = random.Random(9)
words = ["addr=", "size=", "irq ", "dev=", "flags:", "[", "<", "ok ", "err "]
lines = []
size = 0
while size < int(sys.argv[2]) << 20:
    line = "kernel: %s0x%x %s0x%x name=fan%d\n" % (rng.choice(words), rng.getrandbits(32), rng.choice(words),
                                                 rng.getrandbits(12), rng.getrandbits(3))
    lines.append(line)
    size += len(line)
open(sys.argv[1], "w").write("".join(lines))
PY
fi
perl_line='s/0x([0-9a-fA-F]+)/hex($1)/ge'
python_sub='import re, sys; sys.stdout.write(re.sub(r"0x([0-9a-fA-F]+)", lambda m: str(int(m.group(1), 16)), sys.stdin.read()))'
echo
echo "== --keep-text -f auto, $(stat -c %s "$log") bytes: $log"
"$corvane" -k -f auto "$log" > "$data/kept.txt"
perl -pe "$perl_line" "$log" | cmp - "$data/kept.txt"
python3 -c "$python_sub" < "$log" | cmp - "$data/kept.txt"
echo "perl and python3 write the same bytes"
hyperfine --warmup 1 --runs 5 --export-json "$data/kept.json" \
  "$corvane -k -f auto --jobs 1 $log > /dev/null" \
  "$corvane -k -f auto $log > /dev/null" \
  "perl -pe '$perl_line' $log > /dev/null" \
  "python3 -c '$python_sub' < $log > /dev/null"
mbps "$data/kept.json" "$(stat -c %s "$log")"

styles
