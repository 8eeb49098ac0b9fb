# Shared by ./run and ./test: package installation and the build.
set -euo pipefail
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() { "$repo_root/scripts/as-root" "$@"; }

# package_list NAME: the file of the list NAME (build, test, tools or windows).
package_list() {
  case "$1" in
    build) echo "$repo_root/scripts/debian-packages.txt" ;;
    *) echo "$repo_root/scripts/debian-packages-$1.txt" ;;
  esac
}

# install_missing_packages LIST...: the packages of those lists (build, test, tools, windows)
# that are not installed yet, installed with apt-get.
install_missing_packages() {
  local wanted=() missing=() pkg list
  for list in "$@"; do
    while read -r pkg; do wanted+=("$pkg"); done < <(grep -vE '^\s*(#|$)' "$(package_list "$list")")
  done
  # A package whose triggers wait (another apt run is just installing something) is there.
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null |
      grep -qE 'install ok (installed|triggers-pending|triggers-awaited)' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# program_windows: "NAME WIDTH HEIGHT" for each program, one a line, from cmake/programs.cmake
# (the client size in twips).
program_windows() {
  sed -n 's/^ *"\([a-z0-9]* [0-9]* [0-9]*\)".*/\1/p' "$repo_root/cmake/programs.cmake"
}

# program_names: the programs' names, one a line.
program_names() {
  program_windows | cut -d' ' -f1
}

# configure_and_build PRESET [cmake args...]: configures and builds with the preset of
# CMakePresets.json, so that every script builds with the same flags.
configure_and_build() {
  local preset=$1; shift
  (cd "$repo_root" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}

# ensure_locales LOCALE...: generates each locale that is missing ("ja_JP.UTF-8"); Wine takes
# the system code page from the locale it runs in.
ensure_locales() {
  local locale have
  have=$(locale -a)
  for locale in "$@"; do
    grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/I')" <<<"$have" && continue
    echo "Generating the locale $locale"
    as_root localedef -i "${locale%%.*}" -f "${locale#*.}" "$locale"
  done
}
