#!/usr/bin/env bash
# scripts/check-names.sh: fails, naming each place, when a name breaks the naming rules of
# CONTRIBUTING.md, as clang-tidy's naming check reads them from .clang-tidy. Checks every C++
# file of the default build (build/, configured and built first: some sources include headers
# the build generates), the headers they include with them.
source "$(dirname "$0")/common.sh"
install_missing_packages build test
configure_and_build default >/dev/null
cd "$repo_root"
folders='bytelab|samplepage|charsetgrid|plaingrid|symbolgrid|core|platform|tests|bench|fuzz|icons'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -quiet -p build -j "$(nproc)" "^$repo_root/($folders)/.*\\.cpp\$" >"$log" 2>&1; then
  grep -E 'error:|warning:' "$log" | sort -u >&2 || tail -n 40 "$log" >&2
  echo "names: clang-tidy found names that break the rules (.clang-tidy)" >&2
  exit 1
fi
echo "names: $(grep -cE "\"file\": \"$repo_root/($folders)/" build/compile_commands.json) files follow the naming rules"
