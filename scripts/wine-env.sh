# Shared by scripts/wine-run and ./run --wine: the Wine prefix of a build folder and the
# system it stands for.

# Wine takes the system code page from the locale it starts in, so the locale must exist.
locale_for_code_page() {
  case "$1" in
    932) echo ja_JP.UTF-8 ;;
    1252) echo en_US.UTF-8 ;;
    *)
      echo "no Wine system for code page $1 (932 or 1252)" >&2
      return 2
      ;;
  esac
}

# make_wine_prefix PREFIX: the prefix made once; a second caller waits for the first.
make_wine_prefix() {
  local prefix=$1
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    [ -f "$prefix/.made" ] && exit 0
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.made"
  ) 9>"$prefix.lock"
}

# register_stand_ins PREFIX: the build's stand-in faces (bin/wine_stand_ins.exe beside the
# prefix) registered under the Windows face names, again whenever the program is newer.
register_stand_ins() {
  local prefix=$1 tool
  tool="$(dirname "$prefix")/bin/wine_stand_ins.exe"
  [ -f "$tool" ] || return 0
  (
    flock 9
    [ -f "$prefix/.stand-ins" ] && [ "$prefix/.stand-ins" -nt "$tool" ] && exit 0
    wine "$tool" && touch "$prefix/.stand-ins"
  ) 9>"$prefix.lock"
}

# use_wine_prefix PREFIX CODEPAGE: exports what a Wine run in that prefix needs.
use_wine_prefix() {
  local prefix=$1 code_page=$2 locale
  locale=$(locale_for_code_page "$code_page")
  export WINEPREFIX=$prefix
  export WINEDEBUG=${WINEDEBUG:--all}
  # No .NET or browser engine is wanted, so wineboot does not ask to download them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
  export LANG=$locale
  make_wine_prefix "$prefix"
  register_stand_ins "$prefix"
}
