#!/usr/bin/env bash
# ./run as the README describes it, on a copy of the script with a stand-in build: it checks
# for a display before it builds anything, says then what the README says (xvfb-run -a), and
# hands every argument after NAME to the program. And scripts/as-root, which the README's
# install commands use, as root and as another user.
#
# Usage: check_run_script.sh SOURCE_DIR
set -uo pipefail

source_dir=$(realpath "$1")
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The copy: the real ./run, scripts/ and program list, no package to install, a cmake that
# only notes that it ran, and a program that prints its arguments one per line.
mkdir -p "$work/repo/build/bin" "$work/repo/cmake" "$work/stubs"
cp "$source_dir/run" "$work/repo/"
cp -r "$source_dir/scripts" "$work/repo/"
cp "$source_dir/cmake/programs.cmake" "$work/repo/cmake/"
for list in "$work/repo/scripts/"*packages*.txt; do : >"$list"; done
printf '#!/bin/sh\necho cmake >>"%s/built"\n' "$work" >"$work/stubs/cmake"
printf '#!/bin/sh\nfor a in "$@"; do echo "[$a]"; done\n' >"$work/repo/build/bin/bytelab"
chmod +x "$work/stubs/cmake" "$work/repo/build/bin/bytelab"
run() { env PATH="$work/stubs:$PATH" "$@"; }

# Without a display: exit 1, the README's advice, and nothing built.
run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/repo/run" bytelab \
  >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "without a display ./run exits $status, not 1"
grep -qF 'xvfb-run -a ./run bytelab' "$work/err" || fail "./run's advice: $(cat "$work/err")"
grep -qF 'xvfb-run -a ./run' "$source_dir/README.md" || fail "the README does not give 'xvfb-run -a ./run'"
[ -e "$work/built" ] && fail "./run built before it found there was no display"

# With a display: every argument reaches the program, spaces and all.
run env DISPLAY=:99 "$work/repo/run" bytelab --codepage 1252 "two words" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "./run with a display exits $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$(printf '[--codepage]\n[1252]\n[two words]')" ] ||
  fail "the program was given: $(cat "$work/out")"
[ -e "$work/built" ] || fail "./run did not build"

# A platform that needs no display is the program's business.
rm -f "$work/built"
run env -u DISPLAY -u WAYLAND_DISPLAY "$work/repo/run" bytelab -platform offscreen >"$work/out" 2>&1 ||
  fail "./run refused -platform offscreen without a display: $(cat "$work/out")"

# An unknown program: the usage, exit 2.
run "$work/repo/run" nosuchprogram >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "./run nosuchprogram exits $status, not 2"

# scripts/as-root, which the README's commands use: root runs the command itself (a fresh
# Debian system has no sudo), anyone else goes through sudo.
printf '#!/bin/sh\necho "through sudo: $*"\n' >"$work/stubs/sudo"
chmod +x "$work/stubs/sudo"
if [ "$(id -u)" -eq 0 ]; then
  answer=$(run "$work/repo/scripts/as-root" id -u)
  [ "$answer" = 0 ] || fail "as root, scripts/as-root id -u says '$answer'"
  if command -v setpriv >/dev/null; then
    chmod 755 "$work"
    answer=$(setpriv --reuid=65534 --regid=65534 --clear-groups \
      env PATH="$work/stubs:$PATH" "$work/repo/scripts/as-root" id -u)
    [ "$answer" = "through sudo: id -u" ] || fail "for another user scripts/as-root says '$answer'"
  fi
else
  answer=$(run "$work/repo/scripts/as-root" id -u)
  [ "$answer" = "through sudo: id -u" ] || fail "for this user scripts/as-root says '$answer'"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "./run checks the display first, advises xvfb-run -a and passes its arguments on;"
echo "scripts/as-root runs as root directly, through sudo for others"
