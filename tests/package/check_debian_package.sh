#!/usr/bin/env bash
# Builds the Debian package from a build folder (cpack -G DEB) and checks it as a packager
# would: its file name, its control fields, its file list, its copyright file, that a second
# run gives the same bytes, and lintian's verdict.
#
# Usage: check_debian_package.sh SOURCE_DIR BUILD_DIR VERSION ID_PREFIX PACKAGE_LIST PROGRAM...
set -uo pipefail

source_dir=$(realpath "$1")
build=$(realpath "$2")
version=$3
id_prefix=$4
package_list=$5
shift 5
programs=("$@")

failures=0
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# make_package FOLDER: cpack's .deb in FOLDER. The caller's SOURCE_DATE_EPOCH is left out:
# the package must fix its times by itself.
make_package() {
  mkdir -p "$1"
  if ! (cd "$build" && env -u SOURCE_DATE_EPOCH "${CPACK:-cpack}" -G DEB -B "$1" >"$1/cpack.log" 2>&1); then
    tail -n 30 "$1/cpack.log" >&2
    echo "FAIL: cpack -G DEB did not succeed" >&2
    exit 1
  fi
  if [ ! -f "$1/codepage-demos_${version}_amd64.deb" ]; then
    echo "FAIL: no codepage-demos_${version}_amd64.deb; cpack made: $(cd "$1" && ls ./*.deb 2>/dev/null)" >&2
    exit 1
  fi
}
make_package "$work/first"
deb=$work/first/codepage-demos_${version}_amd64.deb
# A second run a second later (the archive members' times would differ) gives the same bytes.
sleep 1
make_package "$work/second"
cmp -s "$deb" "$work/second/$(basename "$deb")" || fail "a second cpack run gave other bytes"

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
  has "/usr/share/man/man1/$program.1.gz"
done
has /usr/share/doc/codepage-demos/copyright
has /usr/share/doc/codepage-demos/changelog.gz
# The data is compiled in: nothing of ours beside the programs, nothing outside /usr.
grep -q '^/usr/share/codepage-demos' "$work/files" && fail "the package still ships share/codepage-demos"
grep -vE '^/usr(/|$)' "$work/files" | grep -q . && fail "files outside /usr: $(grep -vE '^/usr(/|$)' "$work/files" | head -3)"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print $6 }' | grep -q . && fail "files not owned by root"

# --- copyright ----------------------------------------------------------------------------
# Debian's machine-readable form: every data set of others under a Files paragraph of its own,
# every licence named there given in full, and each licence text in LICENSE as well.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/codepage-demos/copyright >"$work/copyright"
head -n 1 "$work/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable form"
# licence_of FILE: the License of the last Files paragraph whose patterns match FILE.
licence_of() {
  awk -v file="$1" '
    function matches(pattern,   regex) {
      regex = pattern; gsub(/[.]/, "[.]", regex); gsub(/[*]/, ".*", regex); gsub(/[?]/, ".", regex)
      return file ~ ("^" regex "$")
    }
    /^Files:/ { in_files = 1; hit = 0; $1 = "" }
    in_files && /^[^ ]/ && !/^Files:/ { in_files = 0 }
    in_files { for (i = 1; i <= NF; i++) if (matches($i)) hit = 1 }
    /^License:/ && hit { licence = $2; hit = 0 }
    END { print licence }' "$work/copyright"
}
for data in platform/fonts/data/dingbats.tsv platform/codepage/data/bestfit932.txt \
  platform/codepage/data/bestfit950.txt platform/codepage/data/bestfit1252.txt; do
  licence=$(licence_of "$data")
  case "$licence" in
    "" | MIT) fail "the copyright file gives $data no licence of its own" ;;
  esac
done
[ "$(licence_of core/entity_decoder.cpp)" = MIT ] || fail "the copyright file does not make our code MIT"
# Each stand-alone License paragraph's text, whitespace folded, must be in LICENSE too.
fold_space() { tr -s ' \n\t' ' ' | sed 's/^ //; s/ $//'; }
fold_space <"$source_dir/LICENSE" >"$work/LICENSE.folded"
while read -r name; do
  awk -v name="$name" '
    /^License:/ { inside = ($2 == name && NF == 2); next }
    inside && /^ / { line = substr($0, 2); if (line != ".") print line; next }
    { inside = 0 }' "$work/copyright" | fold_space >"$work/licence.txt"
  [ -s "$work/licence.txt" ] || fail "the copyright file names $name but gives no text for it"
  grep -qF -f "$work/licence.txt" "$work/LICENSE.folded" ||
    fail "LICENSE lacks the text of $name that the copyright file gives"
done < <(awk '/^License:/ { print $2 }' "$work/copyright" | sort -u)

# --- lintian --------------------------------------------------------------------------------
# Clean to the last informational tag; an override in the package would have to say why.
if command -v lintian >/dev/null; then
  lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  if grep -qE '^[EWIPX]: ' "$work/lintian.log"; then
    grep -E '^[EWIPX]: ' "$work/lintian.log" >&2
    fail "lintian --pedantic reports tags"
  fi
else
  fail "lintian is not installed (Debian package lintian)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): control fields, ${#programs[@]} programs' files and lintian as expected"
