#!/usr/bin/env bash
# The command line answers without a display: --help and --version print to
# standard output and end with 0; a wrong argument prints one line and the
# usage to standard error and ends with 2. The toolkit's own options reach
# it: with no DISPLAY, -display names the display the game opens, and -name
# the windows' X resource name.
set -u
source "$(dirname "$0")/lib.sh" "$1"

# run EXPECTED_CODE ARGS...: runs the game with no display of any kind; its
# output goes to $WORK/out and $WORK/err.
run() {
  local expected=$1 code
  shift
  timeout "$HANG_LIMIT" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  code=$?
  [ "$code" = "$expected" ] || fail "'$*' ended with $code, not $expected; it said: $(cat "$WORK/out" "$WORK/err")"
}
usage_in() { head -1 "$1" | grep -qx "Usage: parvolune \[OPTION\]..." && grep -q -- "--version" "$1"; }

for help in --help -h; do
  run 0 "$help"
  usage_in "$WORK/out" || fail "$help printed no usage: $(cat "$WORK/out")"
  [ -s "$WORK/err" ] && fail "$help wrote to standard error: $(cat "$WORK/err")"
done
for version in --version -v; do
  run 0 "$version"
  grep -qxE "Parvolune [0-9]+(\.[0-9]+)+" "$WORK/out" && [ "$(wc -l < "$WORK/out")" = 1 ] ||
    fail "$version printed '$(cat "$WORK/out")'"
  [ -s "$WORK/err" ] && fail "$version wrote to standard error: $(cat "$WORK/err")"
done
# Toolkit options before --help are taken as the toolkit's.
run 0 -platform xcb -display :99 -style Fusion --help
usage_in "$WORK/out" || fail "--help after the toolkit's options printed no usage"

while IFS='|' read -r args line; do
  # shellcheck disable=SC2086
  run 2 $args
  [ -s "$WORK/out" ] && fail "'$args' wrote to standard output: $(cat "$WORK/out")"
  [ "$(head -1 "$WORK/err")" = "$line" ] || fail "'$args' said '$(head -1 "$WORK/err")', not '$line'"
  tail -n +3 "$WORK/err" > "$WORK/usage"
  usage_in "$WORK/usage" || fail "'$args' printed no usage on standard error"
done <<'CASES'
--bogus|parvolune: unknown option '--bogus'
-platform xcb --fullscreen|parvolune: unknown option '--fullscreen'
tank.ini|parvolune: unexpected argument 'tank.ini': the game opens no files
-display|parvolune: -display needs a value
CASES

# The toolkit's options work: the game has no DISPLAY, only -display.
env -u DISPLAY "$GAME" -display "$DISPLAY" -name pv-e2e-resource -reverse -style Fusion >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_STATUS=""
wait_window Parvolune
wait_until xdotool search --onlyvisible --classname '^pv-e2e-resource$' >/dev/null ||
  fail "the windows do not carry the resource name -name gave"
wait_lit "$WORK/shot.png" || fail "the tank stays black"
quit_game
echo "PASS"
