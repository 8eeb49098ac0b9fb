#!/usr/bin/env bash
# Runs the commands of the README's "Installing" section exactly as they stand, in a fresh copy
# of the source tree (what a clone holds: the tracked files and the new ones not ignored, no
# build folder), with a home folder of its own so that ~/.local is an empty prefix. Then the
# installed programs must answer --version and the desktop must find their entries and icons,
# and the Debian package of that build must pass the package test's checks.
#
# Usage: check_readme_install.sh SOURCE_DIR VERSION ID_PREFIX PROGRAM...
set -uo pipefail

source_dir=$(realpath "$1")
version=$2
id_prefix=$3
shift 3
programs=("$@")

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The first fenced block after the "## Installing" heading.
commands=$(awk '/^## Installing$/ { section = 1; next }
                section && /^## / { exit }
                section && /^```/ { if (inside) exit; inside = 1; next }
                inside { print }' "$source_dir/README.md")
[ -n "$commands" ] || {
  echo "FAIL: README.md has no command block under '## Installing'" >&2
  exit 1
}

mkdir -p "$work/clone" "$work/home"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$work/clone" -xf -
else
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$work/clone" -xf -
fi

echo "README's commands:"
sed 's/^/  /' <<<"$commands"
if ! (cd "$work/clone" && HOME=$work/home bash -euo pipefail -c "$commands") >"$work/log" 2>&1; then
  tail -n 40 "$work/log" >&2
  echo "FAIL: the README's install commands did not succeed on a fresh copy" >&2
  exit 1
fi

prefix=$work/home/.local
for program in "${programs[@]}"; do
  id=$id_prefix.$program
  if [ -x "$prefix/bin/$program" ]; then
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version 2>&1 | head -n 1)
    [ "$answer" = "$program (codepage-demos) $version" ] || fail "$program --version says '$answer'"
  else
    fail "no $prefix/bin/$program"
  fi
  [ -f "$prefix/share/applications/$id.desktop" ] || fail "no desktop entry for $program"
  [ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo for $program"
  [ -f "$prefix/share/icons/hicolor/48x48/apps/$id.png" ] || fail "no 48x48 icon for $program"
done
# That Release build of a fresh copy is what a packager packs: its package must pass every
# check of the package test, lintian --pedantic included.
"$work/clone/tests/package/check_debian_package.sh" "$work/clone" "$work/clone/build-install" \
  "$version" "$id_prefix" "$work/clone/scripts/debian-packages.txt" "${programs[@]}" ||
  fail "the package of the fresh copy's Release build"
# A build for installing builds no tests, so it needs neither GoogleTest nor Qt Test.
find "$work/clone" -name '*_tests' -type f -perm -u+x | grep -q . && fail "the install build built tests"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the README's install commands work on a fresh copy: ${#programs[@]} programs in an empty prefix"
