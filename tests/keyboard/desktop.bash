# What the keyboard tests share: a display of their own, with a Spanish keyboard, in a directory of their own.
#
#   source tests/keyboard/desktop.bash, then startDisplay, and startWindowManager where one is wanted. A test may define
#   describe() to tell more of where it stands when a wait times out.

work=$(mktemp -d)
finish() {
  local running
  mapfile -t running < <(jobs -p)
  ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap finish EXIT

unset WAYLAND_DISPLAY XMODIFIERS QT_IM_MODULE
export HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# Qt looks for the desktop's message bus, whose library keeps a buffer to the end.
echo "leak:libdbus-1.so" >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
ended() { ! kill -0 "$1"; }

# Waits for a state and never for a time, so a loaded machine is only slower.
await() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS > deadline)); then
      echo "Timed out on: $*"
      if declare -F describe >/dev/null; then describe; fi
      exit 1
    fi
    sleep 0.1
  done
}

# Sends key names and "=texts" in one burst. An accent is typed with its dead key, as on a Spanish keyboard.
keys() {
  local word letter i names=()
  for word; do
    [[ $word == =* ]] || { names+=("$word") && continue; }
    for ((i = 1; i < ${#word}; i++)); do
      letter=${word:i:1}
      case $letter in
        ' ') names+=(space) ;;
        ñ) names+=(ntilde) ;;
        á) names+=(dead_acute a) ;;
        *) names+=("$letter") ;;
      esac
    done
  done
  xdotool key --delay 0 "${names[@]}"
}

startDisplay() {
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  await grep -q . "$work/display"
  export DISPLAY=:$(<"$work/display")
  setxkbmap es
}

# Its process is then $manager.
startWindowManager() {
  openbox --startup "touch $work/managed" >/dev/null 2>&1 &
  manager=$!
  await test -e "$work/managed"
}
