#!/usr/bin/env bash
# A key pressed at a window on the screen stays with it. The game is stopped
# while the keys are typed and goes on after, so that they all reach it at
# once, as on the slowest machine: the second of two Escs at a window (a
# dialog, the command bar, a message box) is that window's, which the first
# closed, and never ends the game; keys typed ahead go to the window they
# open. An Esc pressed once the window has left the screen reaches the tank
# and ends the game; one pressed as a window goes, before the window manager
# has moved the keyboard, reaches the game; a window shown again at once
# after it was hidden comes on the screen (PV_E2E_SHOWN_AGAIN_TRIES times,
# 15). With a window manager and without, at scale 1 and 2;
# the keys typed ahead also with the game running, PV_E2E_TYPED_AHEAD_ROUNDS
# times (1). The window manager is told which windows are modal.
set -u
source "$(dirname "$0")/lib.sh" "$1"

PLANTS="3D Parvolune - Plants Settings"
BACKGROUND="3D Parvolune - Background Settings"
MUSIC="3D Parvolune - Music Settings"

shown() { xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
hidden() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; ! shown "$1"; }
open_window() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; [ -n "$(game_window "$1")" ]; }
closed_window() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; [ -z "$(game_window "$1")" ]; }

# The game's trace of the keys it handles: `handled` counts the presses (a
# release may go to another window while a window manager moves the
# keyboard), and
# `shows NAME` how often a window of that title was shown since `mark`.
TRACE="$WORK/trace"
handled() { grep -cE '^key [0-9]+ press ' "$TRACE" 2>/dev/null || true; }
mark() { MARK=$(wc -l <"$TRACE"); }
shows() { tail -n +"$(( MARK + 1 ))" "$TRACE" | grep -c "^shown w[0-9]*($1)$" || true; }

# typed WHAT KEYS ARGS...: xdotool ARGS are typed (KEYS keys, maybe after a
# click), with the game stopped meanwhile unless HOW is "running"; then the
# game goes on. Shift typed after them reaches it once it has handled them
# and what they posted (keys wait for the messages posted before them): the
# test waits for that.
HOW=stopped
typed() {
  local what="$1" keys="$2" before
  shift 2
  before=$(handled)
  mark
  [ "$HOW" = running ] || kill -STOP "$GAME_PID"
  xdotool "$@"
  [ "$HOW" = running ] || kill -CONT "$GAME_PID"
  xdotool key shift
  wait_until all_handled "$(( before + keys + 1 ))" || fail "$what: the game never handled the keys typed"
}
all_handled() { kill -0 "$GAME_PID" 2>/dev/null || return 0; [ "$(handled)" -ge "$1" ]; }
bar_closed() { ! command_bar; }

# The game goes on and the tank takes keys: F4 opens the Background dialog,
# which Esc closes again.
goes_on() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended"
  wait_tank_keys
  xdotool key F4
  wait_until open_window "$BACKGROUND" || fail "$1: F4 did not reach the tank"
  WINDOW_ID=$(game_window "$BACKGROUND")
  wait_focus "$WINDOW_ID"
  xdotool key Escape
  wait_until hidden "$WINDOW_ID" || fail "$1: the Background dialog did not close"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended"
}

# at KEY NAME: KEY at the tank opens the window NAME, which then has the
# keyboard; its id is left in WINDOW_ID.
at() {
  wait_tank_keys
  xdotool key "$1"
  wait_window "$2"
  wait_focus "$WINDOW_ID"
}

# at_bar: a right click opens the command bar, which then has the keyboard.
at_bar() {
  wait_tank_keys
  open_bar 30 300
  command_bar || fail "the command bar is not among the game's windows"
  wait_focus "$BAR"
}

# The window manager is told which windows are modal: the message box, the
# Plants dialog and the command bar, not the Background and Music dialogs.
told_modal() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  if [ "$2" = modal ]; then
    [[ "$state" == *_NET_WM_STATE_MODAL* ]] || fail "$3 ($SETUP) is not told modal: $state"
  else
    [[ "$state" != *_NET_WM_STATE_MODAL* ]] || fail "$3 ($SETUP) is told modal"
  fi
}

esc_esc() {
  typed "Esc Esc at $2 ($SETUP)" 2 key --delay 50 Escape Escape
  wait_until hidden "$1" || fail "Esc Esc at $2 ($SETUP): it stays open"
  goes_on "Esc Esc at $2 ($SETUP)"
}

# background_closes WHAT: the Background dialog that is open takes the
# keyboard and Esc closes it; the game goes on.
background_closes() {
  WINDOW_ID=$(game_window "$BACKGROUND")
  wait_focus "$WINDOW_ID"
  xdotool key Escape
  wait_until hidden "$WINDOW_ID" || fail "$1: the Background dialog did not close"
  goes_on "$1"
}

# Keys typed ahead go to the window they open, however the display and the
# game interleave: the same with the game running as they are typed.
typed_ahead() {
  local what delay=50
  [ "$HOW" = running ] && delay=0

  what="Esc F4 Esc at the Background dialog ($SETUP, $HOW)"
  at F4 "$BACKGROUND"
  typed "$what" 3 key --delay "$delay" Escape F4 Escape
  wait_until hidden "$WINDOW_ID" || fail "$what: it stays open"
  [ "$(shows "$BACKGROUND")" = 1 ] || fail "$what: it was shown $(shows "$BACKGROUND") times again, not once"
  goes_on "$what"

  what="Esc F4 at the Plants dialog ($SETUP, $HOW)"
  at F3 "$PLANTS"
  typed "$what" 2 key --delay "$delay" Escape F4
  wait_until closed_window "$PLANTS" || fail "$what: the Plants dialog stays open"
  wait_until open_window "$BACKGROUND" || fail "$what: no Background dialog"
  background_closes "$what"

  what="F4 Esc F4 at the tank ($SETUP, $HOW)"
  wait_tank_keys
  typed "$what" 3 key --delay "$delay" F4 Escape F4
  wait_until open_window "$BACKGROUND" || fail "$what: no Background dialog"
  [ "$(shows "$BACKGROUND")" = 2 ] || fail "$what: the Background dialog was shown $(shows "$BACKGROUND") times, not twice"
  background_closes "$what"

  what="F3 Esc F4 Esc at the tank ($SETUP, $HOW)"
  wait_tank_keys
  typed "$what" 4 key --delay "$delay" F3 Escape F4 Escape
  wait_until closed_window "$PLANTS" || fail "$what: the Plants dialog stays open"
  [ "$(shows "$BACKGROUND")" = 1 ] || fail "$what: the Background dialog was shown $(shows "$BACKGROUND") times, not once"
  wait_until closed_window "$BACKGROUND" || fail "$what: the Background dialog stays open"
  goes_on "$what"
}

ROUNDS=${PV_E2E_TYPED_AHEAD_ROUNDS:-1}
for wm in none openbox; do
 for scale in 1 2; do
  SETUP="window manager $wm, scale $scale"
  if [ "$wm" = openbox ]; then own_display openbox; else own_display; fi
  # A stored picture that is gone: the game says so in a message box at start.
  write_counts 23=1
  printf '[Custom Images]\r\nOwnImage=1\r\nImageSum=1\r\nImageList0=%s\r\n' "$WORK/gone.png" >>"$INI"
  start_game QT_SCALE_FACTOR="$scale" PARVOLUNE_INPUT_TRACE="$TRACE"
  wait_window Parvolune
  wait_until message_box || fail "no message about the picture that is gone"
  wait_focus "$BOX"
  told_modal "$BOX" modal "the message box"
  esc_esc "$BOX" "the message box"

  for dialog in "F3:modal:$PLANTS" "F4:modeless:$BACKGROUND" "F5:modeless:$MUSIC"; do
    IFS=: read -r key kind name <<<"$dialog"
    at "$key" "$name"
    told_modal "$WINDOW_ID" "$kind" "$name"
    esc_esc "$WINDOW_ID" "$name"
  done
  at_bar
  told_modal "$BAR" modal "the command bar"
  esc_esc "$BAR" "the command bar"

  for round in $(seq 1 "$ROUNDS"); do
    for HOW in stopped running; do
      typed_ahead
    done
  done
  HOW=stopped

  what="a right click, Esc and Esc at the tank ($SETUP)"
  wait_tank_keys
  xdotool mousemove 30 300
  typed "$what" 2 click 3 key --delay 50 Escape Escape
  [ "$(shows untitled)" = 1 ] || fail "$what: the command bar was shown $(shows untitled) times, not once"
  wait_until bar_closed || fail "$what: the command bar stays open"
  goes_on "$what"

  # A key pressed as a window goes, before the window manager has moved the
  # keyboard (it is stopped meanwhile), reaches the game: the pointer is over
  # the window that goes, and then over the window manager's frame of it.
  if [ "$wm" = openbox ]; then
    what="F5 after Esc closed the Background dialog, the window manager stopped ($SETUP)"
    at F4 "$BACKGROUND"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID")"
    xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
    kill -STOP "$WM_PID"
    xdotool key Escape
    wait_until hidden "$WINDOW_ID" || fail "$what: the Background dialog did not close"
    before=$(handled)
    mark
    xdotool key F5
    wait_until all_handled "$(( before + 1 ))" || fail "$what: the key never reached the game"
    kill -CONT "$WM_PID"
    [ "$(shows "$MUSIC")" = 1 ] || fail "$what: the Music dialog was shown $(shows "$MUSIC") times, not once"
    wait_window "$MUSIC"
    wait_focus "$WINDOW_ID"
    xdotool key Escape
    wait_until hidden "$WINDOW_ID" || fail "$what: the Music dialog did not close"
    goes_on "$what"
  fi

  # A window shown again at once after it was hidden comes on the screen,
  # however far the window manager got with the hiding meanwhile.
  if [ "$wm" = openbox ]; then
    for try in $(seq 1 "${PV_E2E_SHOWN_AGAIN_TRIES:-15}"); do
      what="F4 Esc F4 at the tank, try $try ($SETUP, running)"
      wait_tank_keys
      mark
      xdotool key --delay 0 F4 Escape F4
      wait_until open_window "$BACKGROUND" || fail "$what: the Background dialog is not on the screen, shown $(shows "$BACKGROUND") times"
      background_closes "$what"
    done
  fi

  # An Esc pressed once the window has left the screen is the tank's.
  what="Esc at the tank after Esc closed the Background dialog ($SETUP)"
  at F4 "$BACKGROUND"
  xdotool key Escape
  wait_until hidden "$WINDOW_ID" || fail "$what: the Background dialog did not close"
  wait_tank_keys
  xdotool key Escape
  wait_exit
  [ "$EXIT_CODE" = 0 ] || fail "$what: the game did not end ($EXIT_CODE)"
  grep -qx "parvolune: the game ends: Esc was pressed" "$WORK/game.log" || fail "$what: no line that Esc ended it"
 done
done
echo "PASS"
