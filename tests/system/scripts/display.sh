# Sourced by the system tests that run the programs on an X display of their
# own. Expects $tmp (the test's own folder) and a fail function.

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
