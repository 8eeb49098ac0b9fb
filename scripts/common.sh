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

# configure_and_build DIR [cmake args...]
configure_and_build() {
  local dir=$1; shift
  cmake -S "$repo_root" -B "$repo_root/$dir" -G Ninja -DCODEPAGE_WERROR=ON "$@" >/dev/null
  cmake --build "$repo_root/$dir"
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
