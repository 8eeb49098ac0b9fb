#!/usr/bin/env bash
# Builds the Debian package from a build folder (cpack -G DEB) and checks it as a packager
# would: its file name, its control fields, its file list, and lintian's verdict.
#
# Usage: check_debian_package.sh BUILD_DIR VERSION ID_PREFIX PACKAGE_LIST PROGRAM...
set -uo pipefail

build=$(realpath "$1")
version=$2
id_prefix=$3
package_list=$4
shift 4
programs=("$@")

failures=0
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! (cd "$build" && "${CPACK:-cpack}" -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
  tail -n 30 "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB did not succeed" >&2
  exit 1
fi
deb=$work/codepage-demos_${version}_amd64.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)" >&2
  exit 1
fi

# --- control fields -----------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = codepage-demos ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
depends_on() { grep -qx "$1" <<<"$depends"; }
# Computed from the programs' libraries, so present only if shlibdeps ran.
for library in libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 libxcb1; do
  depends_on "$library" || fail "Depends lacks $library (shlibdeps): $(field Depends)"
done
# The window icons are PNGs made at build time, so nothing at run time needs Qt's SVG module.
! depends_on libqt6svg6 || fail "Depends names libqt6svg6, which no program loads"
# Every stand-in face's package the project installs for itself.
while read -r font_package; do
  depends_on "$font_package" || fail "Depends lacks the stand-in faces' $font_package"
done < <(grep -E '^fonts-' "$package_list")

# --- file list ----------------------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
has() { grep -qx "$1" "$work/files" || fail "the package has no $1"; }
for program in "${programs[@]}"; do
  id=$id_prefix.$program
  has "/usr/bin/$program"
  has "/usr/share/applications/$id.desktop"
  has "/usr/share/metainfo/$id.metainfo.xml"
  has "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 22 24 32 48 64 128 256; do
    has "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
done
has /usr/share/doc/codepage-demos/copyright
has /usr/share/doc/codepage-demos/changelog.gz
# The data is compiled in: nothing of ours beside the programs, nothing outside /usr.
grep -q '^/usr/share/codepage-demos' "$work/files" && fail "the package still ships share/codepage-demos"
grep -vE '^/usr(/|$)' "$work/files" | grep -q . && fail "files outside /usr: $(grep -vE '^/usr(/|$)' "$work/files" | head -3)"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print $6 }' | grep -q . && fail "files not owned by root"

# --- lintian --------------------------------------------------------------------------------
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  if grep -q '^E: ' "$work/lintian.log"; then
    grep '^E: ' "$work/lintian.log" >&2
    fail "lintian reports errors"
  fi
else
  fail "lintian is not installed (Debian package lintian)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): control fields, ${#programs[@]} programs' files and lintian as expected"
