#!/usr/bin/env bash
# zip_holds_the_programs.sh CMAKE BUILD_DIR PACKAGE PROGRAM...: `cpack -G ZIP` makes a zip of
# the programs (PE32+ GUI programs), README.md and LICENSE, and nothing else.
set -euo pipefail
cmake=$1 build=$2 package=$3
shift 3
cpack="$(dirname "$cmake")/cpack"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && "$cpack" -G ZIP -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
python3 - "$work/$package.zip" "$package" "$@" <<'PY'
import sys, zipfile
path, folder, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
with zipfile.ZipFile(path) as archive:
    names = sorted(n for n in archive.namelist() if not n.endswith("/"))
    wanted = sorted(["%s/%s.exe" % (folder, p) for p in programs] +
                    ["%s/README.md" % folder, "%s/LICENSE" % folder])
    if names != wanted:
        sys.exit("the zip holds %s, not %s" % (names, wanted))
    for program in programs:
        data = archive.read("%s/%s.exe" % (folder, program))
        pe = int.from_bytes(data[0x3C:0x40], "little")
        magic = int.from_bytes(data[pe + 24:pe + 26], "little")
        subsystem = int.from_bytes(data[pe + 24 + 68:pe + 24 + 70], "little")
        if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0" or magic != 0x20B or subsystem != 2:
            sys.exit("%s.exe is not a PE32+ GUI program" % program)
print("the zip holds %d programs, README.md and LICENSE" % len(programs))
PY
