#!/usr/bin/env bash
# scripts/check-format.sh: fails, naming each place, when a tracked C++ file is not as
# clang-format leaves it under the repository's .clang-format. `clang-format -i FILE...` fixes
# what it reports.
source "$(dirname "$0")/common.sh"
install_missing_packages test
cd "$repo_root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format leaves them"
