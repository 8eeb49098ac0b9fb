#!/usr/bin/env bash
# Installs the build into an empty prefix and starts each installed program on an X server of
# our own (Xvfb, through xvfb-run): its window must appear with the program's name as title, the
# client size of its layout and its icon; a picture of it is saved. A copy of a program taken
# out of the prefix must paint exactly the same picture (its data is compiled in). Once, a
# program starts on a Wayland compositor of our own (weston's headless backend), if weston can
# start here. Where the check runs as root, the Debian package is installed for real (apt-get),
# its programs started from their desktop entries, and it is purged again. Exits 77 (skipped)
# only if Xvfb cannot start.
#
# Usage: check_installed_programs.sh BUILD_DIR PROGRAMS_FILE WINDOW_SHOT SCREENSHOT_DIR ID_PREFIX
#   PROGRAMS_FILE: one line per program, "NAME CLIENT_WIDTH CLIENT_HEIGHT" in twips.
set -uo pipefail

readonly skipped=77
readonly twips_per_pixel=15
readonly window_wait_tenths=300

# The whole check runs again under xvfb-run, which starts the server on a free display number
# (-a, trying further numbers when one is taken), waits until it is ready and ends it afterwards.
# When no server came up, xvfb-run may still run the command: the display is tried first.
if [ -z "${CODEPAGE_ON_OWN_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || {
    echo "SKIPPED: Xvfb cannot start: xvfb-run is not installed (Debian package xvfb)"
    exit $skipped
  }
  marks=$(mktemp -d)
  CODEPAGE_ON_OWN_DISPLAY=$marks/started xvfb-run -a -e "$marks/xvfb.log" \
    -s "-screen 0 1600x1200x24" "$0" "$@"
  status=$?
  if [ ! -e "$marks/started" ]; then
    echo "SKIPPED: Xvfb cannot start: $(tail -n 3 "$marks/xvfb.log" | tr '\n' ' ')"
    status=$skipped
  fi
  rm -rf "$marks"
  exit $status
fi
xwininfo -root >/dev/null 2>&1 || exit $skipped
touch "$CODEPAGE_ON_OWN_DISPLAY"

build=$(realpath "$1")
programs_file=$2
window_shot=$3
screenshots=$4
id_prefix=$5

failures=0
work=$(realpath "$(mktemp -d)")
weston_pid=""
program_pid=""
installed_package=""  # set while our package is installed for real

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  [ -n "$installed_package" ] && purge_package >/dev/null 2>&1
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Stopped midway (Ctrl+C, a test runner's stop, a closed terminal), it still cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

show_log() {  # show_log LABEL FILE
  [ -s "$2" ] || return 0
  echo "--- $1 ---" >&2
  tail -n 30 "$2" >&2
}

png_size() { identify -format '%w %h' "$1"; }  # png_size FILE: "WIDTH HEIGHT"

# --- the installed tree -------------------------------------------------------------------

install_prefix() {
  # Installed under one name and used under another: nothing may depend on the prefix given.
  if ! "${CMAKE:-cmake}" --install "$build" --prefix "$work/staging" >"$work/install.log" 2>&1; then
    show_log "cmake --install" "$work/install.log"
    echo "FAIL: cmake --install $build did not succeed" >&2
    exit 1
  fi
  mv "$work/staging" "$work/prefix"
  prefix=$work/prefix
}

check_tree_of() {  # check_tree_of PROGRAM
  local program=$1 share=$prefix/share size id=$id_prefix.$1
  [ -x "$prefix/bin/$program" ] || fail "$program: no executable in bin/"
  local entry=$share/applications/$id.desktop
  if [ -f "$entry" ]; then
    grep -qx "Exec=$program" "$entry" || fail "$id.desktop: Exec is not $program"
    grep -qx "Icon=$id" "$entry" || fail "$id.desktop: Icon is not $id"
  else
    fail "$program: no desktop entry $id.desktop in share/applications/"
  fi
  [ -f "$share/metainfo/$id.metainfo.xml" ] || fail "$program: no $id.metainfo.xml in share/metainfo/"
  [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "$program: no scalable icon"
  for size in 16 22 24 32 48 64 128 256; do
    local png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
      fail "$program: no ${size}x${size} icon"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
      fail "$program: the ${size}x${size} icon is $(png_size "$png")"
    fi
  done
  # A data path compiled in would name the build tree.
  local executable=$prefix/bin/$program
  if [ -f "$executable" ] && grep -qF "$build/share" "$executable"; then
    fail "$program: the executable names a data folder of the build tree"
  fi
}

check_no_data_folder() {
  # The data is compiled into the programs: nothing of ours lies beside them.
  [ -e "$prefix/share/codepage-demos" ] && fail "share/codepage-demos is installed, but nothing reads it"
  return 0
}

# --- the display --------------------------------------------------------------------------

# Qt on our display at scale 1, whatever the caller's environment says.
on_display=(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING
  -u QT_FONT_DPI QT_QPA_PLATFORM=xcb)

# Runs EXECUTABLE as a user would, away from the source and build trees.
start_program() {  # start_program EXECUTABLE LOG_STEM [VARIABLE=VALUE ...]
  local executable=$1 stem=$2
  shift 2
  (cd "$work" && exec "${on_display[@]}" "$@" "$executable" >"$stem.out" 2>"$stem.err") &
  program_pid=$!
}

stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
}

top_level_windows() { xwininfo -root -children 2>/dev/null | grep -E '^ +0x'; }

wait_for_window() {  # wait_for_window TITLE: prints the id of the mapped window of that title
  local title=$1 tenth window
  for ((tenth = 0; tenth < window_wait_tenths; ++tenth)); do
    kill -0 "$program_pid" 2>/dev/null || return 1
    window=$(top_level_windows | awk -v name="\"$title\":" '$2 == name { print $1 }')
    for id in $window; do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Starts EXECUTABLE and sets started_window to the id of its window titled TITLE. Under a
# heavily loaded test run a client's first connection to the X server is now and then refused;
# such a start is tried once more, any other failure is the program's.
start_and_wait() {  # start_and_wait TITLE EXECUTABLE LOG_STEM [VARIABLE=VALUE ...]
  local title=$1 attempt
  shift
  started_window=""
  for attempt in 1 2; do
    start_program "$@"
    started_window=$(wait_for_window "$title") && return 0
    grep -q 'could not connect to display' "$2.err" 2>/dev/null || return 1
    stop_program
    sleep 0.5
  done
  return 1
}

window_has_icon() {
  xprop -id "$1" -len 64 _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = '
}

check_window_of() {  # check_window_of PROGRAM WIDTH_TWIPS HEIGHT_TWIPS
  local program=$1 width=$(($2 / twips_per_pixel)) height=$(($3 / twips_per_pixel))
  local log=$work/$program window
  if ! start_and_wait "$program" "$prefix/bin/$program" "$log"; then
    fail "$program: no window titled \"$program\" appeared"
    echo "windows on the display:" >&2
    top_level_windows >&2
    show_log "$program stderr" "$log.err"
    stop_program
    return
  fi
  window=$started_window
  local info size
  info=$(xwininfo -id "$window")
  size="$(awk '/^ +Width:/ { print $2 }' <<<"$info") $(awk '/^ +Height:/ { print $2 }' <<<"$info")"
  [ "$size" = "$width $height" ] ||
    fail "$program: client area is $size pixels, not $width $height"
  window_has_icon "$window" || fail "$program: the window has no icon"
  # The desktop tells which entry a window belongs to by its X11 class (WM_CLASS's second
  # string), which the entry names as StartupWMClass; the entry also asks for startup feedback.
  local entry=$prefix/share/applications/$id_prefix.$program.desktop wm_class
  wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
  [ -n "$wm_class" ] && grep -qx "StartupWMClass=$wm_class" "$entry" ||
    fail "$program: the window's class '$wm_class' is not its entry's StartupWMClass"
  grep -qx "StartupNotify=true" "$entry" || fail "$program: its entry lacks StartupNotify=true"

  local shot
  if shot=$("${on_display[@]}" "$window_shot" "$window" "$screenshots/$program.png" 2>"$log.shot"); then
    read -r shot_width shot_height colours <<<"$shot"
    [ "$shot_width $shot_height" = "$width $height" ] ||
      fail "$program: the picture is $shot_width x $shot_height"
    [ "$colours" -ge 2 ] || fail "$program: the window shows one flat colour"
  else
    fail "$program: no picture of its window"
    show_log "window_shot" "$log.shot"
  fi
  kill -0 "$program_pid" 2>/dev/null || fail "$program: ended while being looked at"
  stop_program
  echo "$program: window $window, $size pixels, picture $screenshots/$program.png"
}

client_size() {  # client_size WINDOW: "WIDTH HEIGHT" in pixels
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/^ +Width:/ { print $2 }' <<<"$info") $(awk '/^ +Height:/ { print $2 }' <<<"$info")"
}

# At scale 2 a window is twice the size, drawn at twice the resolution (the backing images
# follow the device pixel ratio), so its picture has finer detail than the scale-1 one blown up.
check_scaled_window_of() {  # check_scaled_window_of PROGRAM WIDTH_TWIPS HEIGHT_TWIPS
  local program=$1 width=$((2 * $2 / twips_per_pixel)) height=$((2 * $3 / twips_per_pixel))
  local log=$work/$program-scaled window size
  if ! start_and_wait "$program" "$prefix/bin/$program" "$log" QT_SCALE_FACTOR=2; then
    fail "$program at scale 2: no window appeared"
    show_log "$program stderr" "$log.err"
    stop_program
    return
  fi
  window=$started_window
  size=$(client_size "$window")
  [ "$size" = "$width $height" ] ||
    fail "$program at scale 2: client area is $size pixels, not $width $height"
  "${on_display[@]}" "$window_shot" "$window" "$screenshots/$program@2x.png" >/dev/null \
    2>"$log.shot" || fail "$program at scale 2: no picture of its window"
  stop_program
  echo "$program at scale 2: $size pixels, picture $screenshots/$program@2x.png"
}

# A copy of the program taken out of the prefix, alone in a folder: its data is compiled in,
# so it paints exactly the picture the installed program paints (suit marks, symbol cells and
# all) and has its icon.
check_copied_program() {  # check_copied_program PROGRAM
  local program=$1 window
  mkdir -p "$work/bare"
  cp "$prefix/bin/$program" "$work/bare/"
  if ! start_and_wait "$program" "$work/bare/$program" "$work/bare-$program"; then
    fail "$program copied out of the prefix: no window appeared"
    show_log "$program stderr" "$work/bare-$program.err"
    stop_program
    return
  fi
  window=$started_window
  window_has_icon "$window" || fail "$program copied out of the prefix has no icon"
  if "${on_display[@]}" "$window_shot" "$window" "$work/bare-$program.png" >/dev/null 2>&1; then
    cmp -s "$work/bare-$program.png" "$screenshots/$program.png" ||
      fail "$program copied out of the prefix paints another picture than the installed one"
  else
    fail "$program copied out of the prefix: no picture of its window"
  fi
  stop_program
  echo "$program copied out of the prefix: the same picture as installed"
}

# --- Wayland ------------------------------------------------------------------------------

# Once: the installed program on a Wayland compositor of our own, with no X server in sight.
# Its protocol log must show a top-level window with its title and a buffer attached to it.
check_wayland() {  # check_wayland PROGRAM
  local program=$1 runtime=$work/wayland-runtime socket=codepage-check tenth
  command -v weston >/dev/null || {
    echo "Wayland: skipped, weston is not installed (Debian package weston)"
    return 0
  }
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for ((tenth = 0; tenth < 100; ++tenth)); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$runtime/$socket" ]; then
    echo "Wayland: skipped, weston's headless backend cannot start here: $(tail -n 2 "$work/weston.log" | tr '\n' ' ')"
    kill "$weston_pid" 2>/dev/null
    weston_pid=""
    return 0
  fi
  (cd "$work" && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$prefix/bin/$program" \
    >"$work/wayland.out" 2>"$work/wayland.err") &
  program_pid=$!
  local shown=""
  for ((tenth = 0; tenth < window_wait_tenths; ++tenth)); do
    if grep -qF "xdg_toplevel" "$work/wayland.err" && grep -qF ".set_title(\"$program\")" "$work/wayland.err" &&
      grep -qE 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$work/wayland.err"; then
      shown=yes
      break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$shown" ]; then
    echo "Wayland: $program shows its window on weston's headless backend"
  else
    fail "$program on Wayland: no window titled \"$program\" with a buffer"
    grep -v '^\[' "$work/wayland.err" | tail -n 20 >&2
  fi
  stop_program
  kill "$weston_pid" 2>/dev/null
  wait "$weston_pid" 2>/dev/null
  weston_pid=""
}

# --- the Debian package, installed for real -------------------------------------------------

# Kept while the package is installed by a check. A check killed outright (SIGKILL, as a test
# runner's time limit does) runs no trap; the next check finds the mark and purges what that one
# left behind.
readonly installed_mark=/var/lib/codepage-demos-check/installed

# apt-get waits up to 10 minutes for another's dpkg lock rather than failing at once.
purge_package() {
  apt-get purge -y -qq -o DPkg::Lock::Timeout=600 codepage-demos && rm -f "$installed_mark"
  installed_package=""
}

purge_leftover() {
  [ -e "$installed_mark" ] || return 0
  echo "Debian package: purging what a check stopped midway left installed"
  # Killed inside dpkg, the package may be half set up, and apt refuses until dpkg finishes.
  dpkg --configure -a >"$work/leftover.log" 2>&1
  purge_package >>"$work/leftover.log" 2>&1 || {
    show_log "dpkg --configure -a, apt-get purge" "$work/leftover.log"
    fail "what a check stopped midway left installed could not be purged"
  }
}

# As root only, and only where it leaves the machine as it found it: our package not installed
# before, and nothing else to install with it. The programs start from their desktop entries;
# afterwards every file the package brought is gone again.
check_installed_package() {
  [ "$(id -u)" -eq 0 ] || {
    echo "Debian package: not installed for real (not root)"
    return 0
  }
  if grep -qx 'CODEPAGE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "Debian package: not installed for real (a sanitized build is not for shipping)"
    return 0
  fi
  # One such check at a time on this machine, whichever build folder it comes from.
  exec 9>/run/lock/codepage-demos-package-check.lock
  flock -w 600 9 || {
    fail "another check keeps the package lock"
    return
  }
  purge_leftover
  if dpkg-query -W -f='${Status}' codepage-demos 2>/dev/null | grep -q 'installed'; then
    echo "Debian package: not installed for real (codepage-demos is already installed here)"
    return 0
  fi
  if ! (cd "$build" && "${CPACK:-cpack}" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1); then
    show_log "cpack" "$work/cpack.log"
    fail "cpack -G DEB did not succeed"
    return
  fi
  local deb
  deb=$(ls "$work"/deb/codepage-demos_*_amd64.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || {
    fail "cpack made no codepage-demos_*_amd64.deb"
    return
  }
  local others
  others=$(apt-get install -s --no-install-recommends "$deb" 2>/dev/null | awk '/^Inst / && $2 != "codepage-demos" { print $2 }')
  if [ -n "$others" ]; then
    echo "Debian package: not installed for real (it would also install: $(echo $others))"
    return 0
  fi
  installed_package=yes
  mkdir -p "$(dirname "$installed_mark")" && touch "$installed_mark"
  if ! apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$deb" \
    >"$work/apt.log" 2>&1; then
    show_log "apt-get install" "$work/apt.log"
    fail "apt-get install $(basename "$deb") did not succeed"
    purge_package >/dev/null 2>&1
    return
  fi
  dpkg-query -L codepage-demos >"$work/package-files"
  local line program entry command
  for line in "${programs[@]}"; do
    read -r program _ _ <<<"$line"
    entry=/usr/share/applications/$id_prefix.$program.desktop
    command=$(sed -n 's/^Exec=//p' "$entry" 2>/dev/null)
    [ -n "$command" ] || {
      fail "installed package: no Exec in $entry"
      continue
    }
    # The desktop starts Exec through the search path, from wherever.
    if start_and_wait "$program" "$(command -v "$command")" "$work/package-$program"; then
      echo "Debian package: $program starts from $(basename "$entry")"
    else
      fail "installed package: $program did not show its window from its desktop entry"
      show_log "$program stderr" "$work/package-$program.err"
    fi
    stop_program
  done
  if ! purge_package >"$work/purge.log" 2>&1; then
    show_log "apt-get purge" "$work/purge.log"
    fail "apt-get purge codepage-demos did not succeed"
    return
  fi
  local file left=0
  while IFS= read -r file; do
    [ -f "$file" ] || [ -L "$file" ] || continue
    fail "after apt-get purge, $file is still there"
    left=$((left + 1))
  done <"$work/package-files"
  [ "$left" -eq 0 ] && echo "Debian package: installed, started, purged; none of its files is left"
  exec 9>&-
}

# --- main ---------------------------------------------------------------------------------

mapfile -t programs < <(grep -vE '^\s*$' "$programs_file")
[ ${#programs[@]} -gt 0 ] || {
  echo "SKIPPED: no program is built yet"
  exit $skipped
}
install_prefix
for line in "${programs[@]}"; do
  read -r program _ _ <<<"$line"
  check_tree_of "$program"
done
check_no_data_folder

mkdir -p "$screenshots"
for line in "${programs[@]}"; do
  read -r program width height <<<"$line"
  check_window_of "$program" "$width" "$height"
  check_scaled_window_of "$program" "$width" "$height"
done
check_copied_program samplepage
read -r first_program _ _ <<<"${programs[0]}"
check_wayland "$first_program"
check_installed_package

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all ${#programs[@]} installed programs start and show their windows"
