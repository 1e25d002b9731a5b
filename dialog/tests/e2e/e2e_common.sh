# What both end-to-end scripts share: a private work folder, the processes
# to end with the script, a failure that shows the logs, and waits for a
# condition. Sourced; the first argument names the tools the script needs,
# and a missing one skips the test with status 77.

for tool in $1; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done
  exit 1
}

# Waits up to $2 seconds for the process $1 to end and gives its exit status.
wait_for() {
  for _ in $(seq $(( $2 * 10 ))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return; }
    sleep 0.1
  done
  return 124
}

# Runs the command after $1 every tenth of a second until it succeeds, for
# up to $1 seconds; fails when it never does.
poll() {
  local seconds=$1
  shift
  for _ in $(seq $(( seconds * 10 ))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
