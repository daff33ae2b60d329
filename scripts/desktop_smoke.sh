#!/usr/bin/env bash
# Starts every program of the suite as a new user does, through ./run.sh with a fresh
# machine root, on a virtual display with the openbox window manager, and checks that
# its main window maps, that a menu opens and a page switches where the program has
# them, that it rests without using the processor, and that it ends cleanly when its
# window is closed. A screenshot of each main window goes to build/desktop/.
#
#     scripts/desktop_smoke.sh [program...]
set -uo pipefail
cd "$(dirname "$0")/.."
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(ofenix tarifo montano fetchora roriz varoauslegung zazez knickplan werkhelfer)
shots="${BUILD_DIR:-build}/desktop"
mkdir -p "$shots"
hz=$(getconf CLK_TCK)
failures=0
started=()

fail() {
  echo "desktop smoke: $1: $2" >&2
  failures=$((failures + 1))
}

# Processes started for a machine root: the program, and what it started in turn.
root_pids() {
  local root=$1 p
  for p in /proc/[0-9]*; do
    tr '\0' '\n' 2>/dev/null < "$p/environ" | grep -qx "MIVO_ROOT=$root" && echo "${p#/proc/}"
  done
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The visible top-level windows of a process.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# A window's client area on the screen: left top width height.
client_area() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# Whether one of the process's windows is an open menu.
menu_open() {
  local w
  for w in $(windows_of "$1"); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU' && return 0
  done
  return 1
}

cleanup() {
  local root
  for root in "${started[@]}"; do
    for p in $(root_pids "$root"); do kill "$p" 2>/dev/null; done
    rm -rf "$root"
  done
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
}
trap cleanup EXIT

# A display of our own, whatever numbers others use.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
x_pid=$!
read -r -t 20 display <&3 || { echo "desktop smoke: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
openbox > /dev/null 2>&1 &
wm_pid=$!
sleep 1

for program in "${programs[@]}"; do
  t0=$SECONDS
  root=$(mktemp -d)
  started+=("$root")
  MIVO_ROOT="$root" ./run.sh "$program" > "$shots/$program.log" 2>&1 &
  pid=$!

  # The main window maps (the first start may build and install first).
  main=""
  for _ in $(seq 1 600); do
    main=$(windows_of "$pid" | head -1)
    [ -n "$main" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$main" ]; then
    fail "$program" "no window mapped (see $shots/$program.log)"
    continue
  fi
  mapped=$((SECONDS - t0))
  sleep 2
  # The window that holds the menu and toolbar is the widest one.
  widest=0
  for w in $(windows_of "$pid"); do
    read -r _ _ width _ <<< "$(client_area "$w")"
    [ "${width:-0}" -gt "$widest" ] && widest=$width && main=$w
  done
  import -window "$main" "$shots/$program.png" 2>/dev/null || fail "$program" "no screenshot"

  # At rest: under 2 % of a core over five seconds.
  a=$(cpu_ticks "$pid"); sleep 5; b=$(cpu_ticks "$pid")
  percent=$(( (b - a) * 100 / hz / 5 ))
  [ "$percent" -ge 2 ] && fail "$program" "busy at rest: $percent % of a core"

  read -r X Y _ _ <<< "$(client_area "$main")"
  case "$program" in
    ofenix|tarifo)
      # A click on the first entry of the menu bar opens its menu.
      xdotool mousemove $((X + 20)) $((Y + 8)) click 1
      sleep 1
      menu_open "$pid" || fail "$program" "the menu did not open"
      import -window root "$shots/$program-menu.png" 2>/dev/null
      xdotool key Escape
      sleep 0.5
      ;;
  esac
  if [ "$program" = ofenix ]; then
    # The page and schematic windows lie below the main window, frames included.
    outer() { # left top right bottom of a window with its frame
      local e x y w h fl fr ft fb
      read -r x y w h <<< "$(client_area "$1")"
      e=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
      IFS=, read -r fl fr ft fb <<< "${e:-0,0,0,0}"
      echo $((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))
    }
    read -r _ _ _ main_bottom <<< "$(outer "$main")"
    for w in $(windows_of "$pid"); do
      [ "$w" = "$main" ] && continue
      read -r _ top _ _ <<< "$(outer "$w")"
      [ "$top" -ge "$main_bottom" ] || fail "$program" "window '$(xdotool getwindowname "$w")' covers the main window"
    done
    # The toolbar's site button switches the page window to another page.
    page() { for w in $(windows_of "$pid"); do xdotool getwindowname "$w"; done | sort | tr '\n' '|'; }
    before=$(page)
    xdotool mousemove $((X + 183)) $((Y + 35)) click 1
    sleep 2
    [ "$(page)" != "$before" ] || fail "$program" "no page switch"
    import -window root "$shots/$program-page.png" 2>/dev/null
  fi

  # Closing the main window ends the program; a question on the way is confirmed.
  open_before=" $(windows_of "$pid" | tr '\n' ' ') "
  wmctrl -ic "$main"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    for w in $(windows_of "$pid"); do
      case "$open_before" in *" $w "*) continue ;; esac
      xdotool windowactivate --sync "$w" key Return 2>/dev/null
    done
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$program" "still running after its window was closed"
  else
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$program" "ended with status $status"
  fi
  echo "desktop smoke: $program checked (window after ${mapped} s, all in $((SECONDS - t0)) s)"
done

[ "$failures" -eq 0 ] && echo "desktop smoke: every program passed; screenshots in $shots"
exit $((failures > 0))
