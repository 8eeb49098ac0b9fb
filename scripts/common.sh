# Shared by ./run and ./test: package installation and the build.
set -euo pipefail
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing_packages [LIST...]: the packages of scripts/debian-packages.txt, or of the
# lists named (scripts/LIST).
install_missing_packages() {
  local wanted missing=() pkg lists=("$@")
  [ ${#lists[@]} -eq 0 ] && lists=(debian-packages.txt)
  wanted=$(cd "$repo_root/scripts" && grep -hvE '^\s*(#|$)' "${lists[@]}")
  for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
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
