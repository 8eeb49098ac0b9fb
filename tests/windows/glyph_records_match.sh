#!/usr/bin/env bash
# glyph_records_match.sh LINUX_TEST WINDOWS_TEST PREFIX OUT_DIR: charsetgrid's grid in Arial,
# drawn by the Linux build and by the Windows build under Wine, holds the same code in every
# cell, each glyph's box within 2 pixels of the other's.
set -euo pipefail
linux_test=$1 windows_test=$2 prefix=$3 out=$4
mkdir -p "$out"
rm -f "$out/linux.txt" "$out/windows.txt"
CODEPAGE_GLYPH_RECORD_FILE="$out/linux.txt" QT_QPA_PLATFORM=offscreen \
  "$linux_test" --gtest_filter='CharsetGridRecord.*' >"$out/linux.log" 2>&1 ||
  { cat "$out/linux.log"; exit 1; }
CODEPAGE_GLYPH_RECORD_FILE="$out/windows.txt" \
  "$(dirname "$0")/../../scripts/wine-run" "$prefix" "$windows_test" \
  --gtest_filter='CharsetGridRecord.*' >"$out/windows.log" 2>&1 ||
  { cat "$out/windows.log"; exit 1; }
python3 - "$out/linux.txt" "$out/windows.txt" <<'PY'
import sys
def cells(path):
    with open(path) as f:
        return {fields[0]: fields[1:] for fields in (line.split() for line in f) if fields}
linux, windows = cells(sys.argv[1]), cells(sys.argv[2])
faults = []
if set(linux) != set(windows):
    faults.append("cells only on Linux: %s; only under Wine: %s"
                  % (sorted(set(linux) - set(windows)), sorted(set(windows) - set(linux))))
for byte in sorted(set(linux) & set(windows)):
    l, w = linux[byte], windows[byte]
    if l[0] != w[0]:
        faults.append("byte %s: U+%04X on Linux, U+%04X under Wine" % (byte, int(l[0]), int(w[0])))
    far = [abs(int(a) - int(b)) for a, b in zip(l[1:], w[1:])]
    if max(far) > 2:
        faults.append("byte %s: box %s on Linux, %s under Wine" % (byte, l[1:], w[1:]))
print("%d cells compared, %d differ" % (len(linux), len(faults)))
for fault in faults[:20]:
    print("  " + fault)
sys.exit(1 if faults or not linux else 0)
PY
