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
  for pkg in "${wanted[@]}"; do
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
