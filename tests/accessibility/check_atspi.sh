#!/usr/bin/env bash
# Starts programs on an X server and a session bus of our own (Xvfb, dbus-run-session) with
# the accessibility bus, and reads their accessible trees through AT-SPI as a screen reader
# does (atspi_tree.py). Exits 77 (skipped) only if Xvfb, the session bus or the AT-SPI client
# library cannot start.
#
# Usage: check_atspi.sh BIN_DIR PROGRAM...
set -uo pipefail

readonly skipped=77
here=$(dirname "$(realpath "$0")")
bin=$(realpath "$1")
shift

# Debian's interpreter, which python3-pyatspi installs into, whatever else is on the path.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3 || echo python3)

if [ -z "${CHECK_ATSPI_INSIDE_BUS:-}" ]; then
  for tool in Xvfb dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit $skipped; }
  done
  "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIPPED: python3-pyatspi is not installed"; exit $skipped; }
  # The accessibility bus puts its socket under XDG_RUNTIME_DIR, or under ~/.cache when that is
  # unset: a folder of our own keeps a second run on the same machine from taking it over.
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime CHECK_ATSPI_INSIDE_BUS=1 dbus-run-session -- "$0" "$bin" "$@"
  status=$?
  rm -rf "$runtime"
  exit $status
fi

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "SKIPPED: Xvfb cannot start"; exit $skipped; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

failures=0
for program in "$@"; do
  # The bridge is on for a screen reader; here nobody has asked the bus for one.
  env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$bin/$program" >"$work/$program.log" 2>&1 &
  program_pid=$!
  if ! "$python" "$here/atspi_tree.py" "$program"; then
    failures=$((failures + 1))
    tail -n 20 "$work/$program.log" >&2
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
done
[ "$failures" -eq 0 ] && echo "the accessible trees of $* hold what they must"
exit $((failures > 0))
