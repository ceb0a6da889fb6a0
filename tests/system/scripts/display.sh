# Sourced by the system tests that run the programs on an X display of their
# own. Expects a fail function; make_runtime makes $tmp (the test's own folder).

# Skips the test (exit 77) when Xvfb or xdotool are missing.
need_display_tools() {
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# Makes the test's own folder $tmp and in it the per-user runtime folder $rt,
# which the programs get; they run on X, whatever display this shell had.
make_runtime() {
  tmp=$(mktemp -d)
  rt=$tmp/runtime
  mkdir -m 700 "$rt"
  export XDG_RUNTIME_DIR=$rt
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# stop_pids PID...: asks the processes to end, and kills what is left after
# half a second.
stop_pids() {
  for p in "$@"; do kill "$p" 2>/dev/null; done
  sleep 0.5
  for p in "$@"; do kill -9 "$p" 2>/dev/null; done
}

# The window tools read titles in their own locale; the programs keep the
# locale the test was given (none, C or UTF-8), the tools get UTF-8 so that
# the Catalan titles match whatever that is.
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }
xprop() { LC_ALL=C.UTF-8 command xprop "$@"; }

# wait_for SECONDS COMMAND...: polls the command every 0.2 s until it succeeds.
wait_for() {
  local n=$(($1 * 5)); shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.2; done
  return 1
}

# Starts Xvfb (1024 x 768, 24 bits) on a display number it picks itself and
# writes to fd 3; its pid goes to $xvfb, and DISPLAY is set.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb=$!
  wait_for 20 test -s "$tmp/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$tmp/display")
}

# The first visible window whose title matches the pattern, and whether there is one.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(visible_window "$1")" ]; }
no_window() { ! has_window "$1"; }
