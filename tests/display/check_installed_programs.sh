#!/usr/bin/env bash
# Installs the build into an empty prefix and starts each installed program on an X server of
# our own (Xvfb, through xvfb-run): its window must appear with the program's name as title, the
# client size of its layout and its icon; a picture of it is saved. Exits 77 (skipped) only if
# Xvfb cannot start.
#
# Usage: check_installed_programs.sh BUILD_DIR PROGRAMS_FILE WINDOW_SHOT SCREENSHOT_DIR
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

failures=0
work=$(realpath "$(mktemp -d)")
program_pid=""

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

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
  local program=$1 share=$prefix/share size
  [ -x "$prefix/bin/$program" ] || fail "$program: no executable in bin/"
  local entry=$share/applications/$program.desktop
  if [ -f "$entry" ]; then
    grep -qx "Exec=$program" "$entry" || fail "$program.desktop: Exec is not $program"
    grep -qx "Icon=$program" "$entry" || fail "$program.desktop: Icon is not $program"
  else
    fail "$program: no desktop entry in share/applications/"
  fi
  [ -f "$share/icons/hicolor/scalable/apps/$program.svg" ] || fail "$program: no scalable icon"
  [ -f "$share/codepage-demos/icons/$program.svg" ] || fail "$program: no window icon"
  for size in 32 64; do
    local png=$share/icons/hicolor/${size}x${size}/apps/$program.png
    if [ ! -f "$png" ]; then
      fail "$program: no ${size}x${size} icon"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
      fail "$program: the ${size}x${size} icon is $(png_size "$png")"
    fi
  done
  # A data path compiled in would name the build tree.
  local executable=$prefix/bin/$program
  if [ -f "$executable" ] && grep -qF "$build/share/codepage-demos" "$executable"; then
    fail "$program: the executable names the build tree's data folder"
  fi
}

check_data_files() {
  # Whatever the build tree holds beside its programs, the installed tree holds the same.
  local file
  while IFS= read -r -d '' file; do
    local relative=${file#"$build/share/codepage-demos/"}
    cmp -s "$file" "$prefix/share/codepage-demos/$relative" ||
      fail "share/codepage-demos/$relative is not installed as built"
  done < <(find "$build/share/codepage-demos" -type f -print0)
}

# --- the display --------------------------------------------------------------------------

# Qt on our display at scale 1, whatever the caller's environment says.
on_display=(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING
  -u QT_FONT_DPI QT_QPA_PLATFORM=xcb)

# Runs EXECUTABLE as a user would, away from the source and build trees. Its fontconfig
# reports each configuration file it loads (line-buffered: the program is killed).
start_program() {  # start_program EXECUTABLE LOG_STEM [VARIABLE=VALUE ...]
  local executable=$1 stem=$2
  shift 2
  (cd "$work" && exec "${on_display[@]}" "$@" FC_DEBUG=1024 stdbuf -oL "$executable" \
    >"$stem.out" 2>"$stem.err") &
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

loaded_configs() {  # loaded_configs LOG: the files fontconfig loaded, as real paths
  sed -n -e '/ done$/d' -e 's/^\tLoading config file from //p' "$1" | while IFS= read -r file; do
    realpath -m "$file"
  done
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
  loaded_configs "$log.out" | grep -qF "$prefix/share/codepage-demos/" ||
    fail "$program: did not load its font substitutions from the installed data folder"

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

check_without_data() {  # check_without_data PROGRAM: the icon comes from beside the executable
  local program=$1 window
  mkdir -p "$work/bare/bin"
  cp "$prefix/bin/$program" "$work/bare/bin/"
  if ! start_and_wait "$program" "$work/bare/bin/$program" "$work/bare-$program"; then
    fail "$program without its data folder: no window appeared"
    show_log "$program stderr" "$work/bare-$program.err"
  elif window=$started_window && window_has_icon "$window"; then
    fail "$program without its data folder still has an icon: it reads data from elsewhere"
  fi
  stop_program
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
check_data_files

mkdir -p "$screenshots"
for line in "${programs[@]}"; do
  read -r program width height <<<"$line"
  check_window_of "$program" "$width" "$height"
  check_scaled_window_of "$program" "$width" "$height"
done
read -r first_program _ _ <<<"${programs[0]}"
check_without_data "$first_program"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all ${#programs[@]} installed programs start and show their windows"
