#!/usr/bin/env bash
# Every way the game ends says so in one line on stderr: a second copy
# refused (on the same settings, both with the runtime folder or both
# without one, where the locks then live in a private folder of the user),
# a signal with its own status (a crash with a backtrace), a display
# connection that breaks.
set -u
source "$(dirname "$0")/lib.sh" "$1"
ulimit -c 0  # the crash below leaves its backtrace, not a core

# ends_with STATUS TEXT: the game ended with STATUS and its log says TEXT.
ends_with() {
  wait_exit
  [ "$EXIT_CODE" = "$1" ] || fail "ended with '$EXIT_CODE', not $1"
  grep -qF "parvolune: the game ends: $2" "$WORK/game.log" || fail "no line '$2'"
}

start_game
wait_window Parvolune
# second_copy ENV...: a second start on the same settings ends at once with
# status 0 and one line, and the first goes on.
second_copy() {
  timeout "$HANG_LIMIT" env "$@" "$GAME" >"$WORK/second.log" 2>&1
  local code=$?
  [ "$code" = 0 ] || fail "a second copy ($*) ended with $code"
  [ "$(grep -c "the game ends" "$WORK/second.log")" = 1 ] &&
    grep -q "^parvolune: the game ends: another copy runs on the same settings" "$WORK/second.log" ||
    fail "a second copy ($*) did not say once why it ended"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the first copy ended"
}
second_copy XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
# Both without a runtime folder.
kill -TERM "$GAME_PID"
ends_with 143 "signal 15 (SIGTERM)"
start_game -u XDG_RUNTIME_DIR
wait_window Parvolune
second_copy -u XDG_RUNTIME_DIR

# A crash: its signal, a backtrace through the game, the signal's status.
kill -SEGV "$GAME_PID"
ends_with 139 "signal 11 (SIGSEGV), a crash; backtrace:"
grep -A1 "a crash; backtrace:" "$WORK/game.log" | tail -1 | grep -q "parvolune" || fail "no backtrace"

# The display closes the game's connection.
start_game
wait_window Parvolune
xdotool windowkill "$(xdotool search --onlyvisible --name Parvolune | head -1)"
ends_with 1 "the connection to the display broke"
echo "PASS"
