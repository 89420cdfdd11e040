#!/usr/bin/env bash
# A right click in the tank opens the command bar, and an Esc typed after the
# click closes the bar, however soon it comes: keys made after the click are
# the bar's. Such an Esc never ends the game and never leaves the bar open.
# Each click waits until the window manager has taken the bar closed before
# off the screen (its frame, still there, would take the click). Tried with a window manager and without, at scale 1 and 2, the Esc
# 0.05 to 1 s after the click; with the window manager stopped around the
# click, so that the click reaches the game after the Esc; and with a key
# typed after the Esc that closes the bar, which the display gives the bar.
# The clicks with an Esc after them in PV_E2E_RIGHT_CLICK_ROUNDS rounds (5)
# per setting; once the game has handled every key typed, no bar is open and
# the game goes on. The bar opens where the click was, though the pointer moved on before
# the game read the click: near by, and to the screen's far corner (with the
# window manager PV_E2E_CORNER_TRIES times (30), which catches a fault of one
# in ten 96 times in 100, and with it stopped too, which gives the game the
# release after the window manager lets the click go).
# Clicks and keys are handled in the order made, though a window manager
# holds the clicks back (its click-to-focus grab freezes the pointer, not the
# keyboard) or the game reads them all in one batch: a click on the
# Background dialog's close box, a click on the tank and Esc close the dialog,
# then reach the tank: a right click opens the bar, which the Esc closes; after
# a left click the Esc ends the game.
set -u
source "$(dirname "$0")/lib.sh" "$1"

DELAYS="0.05 0.1 0.2 0.5 1"
ROUNDS=${PV_E2E_RIGHT_CLICK_ROUNDS:-5}
CORNER_TRIES=${PV_E2E_CORNER_TRIES:-30}
write_counts 23=1

# The tank has the keys again: F4 opens the Background dialog (a bar still
# open would take the key), and Esc closes it.
tank_takes_keys() {
  xdotool key F4
  wait_until background_shown || fail "$1: F4 did not reach the tank: the command bar stays open"
  xdotool key Escape
  wait_until hidden "$WINDOW_ID" || fail "$1: the Background dialog did not close"
}

background_shown() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  WINDOW_ID=$(game_window "3D Parvolune - Background Settings")
  [ -n "$WINDOW_ID" ]
}

bar_has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$BAR" ]; }
bar_closed() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; ! command_bar; }

# The game has handled every key typed (BEFORE were handled before them,
# KEYS typed since): Shift typed after them reaches it once it has.
all_read() {
  xdotool key shift
  wait_until all_handled "$(( $1 + $2 + 1 ))" || fail "$3: the game never handled the keys typed"
}

# wm_settled: the window manager has taken the windows the game closed off
# the screen; before that, a frame of a closed bar it still shows takes a
# click made where the bar was, and the game never gets it.
wm_settled() { [ -z "$WM_PID" ] || wm_caught_up; }

# try HOW DELAY: a right click, then Esc DELAY seconds after it; "paused":
# with the window manager stopped from before the click until 0.7 s after it.
try() {
  local what="right click, Esc after $2 s ($SETUP${1:+, $1})" before
  before=$(handled)
  wm_settled
  xdotool mousemove 400 300
  [ "$1" = paused ] && kill -STOP "$WM_PID"
  xdotool click 3
  sleep "$2"
  xdotool key Escape
  if [ "$1" = paused ]; then
    sleep "$(awk -v d="$2" 'BEGIN { print (d < 0.7 ? 0.7 - d : 0) }')"
    kill -CONT "$WM_PID"
    # The Shift that tells the game has read every key goes once the window
    # manager has handled the bar it was held from mapping: as it takes a
    # window the game has already withdrawn off the screen, a key pressed
    # meanwhile may go to no window at all.
    wm_caught_up
  fi
  all_read "$before" 1 "$what"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended"
  wait_until bar_closed || fail "$what: the command bar stays open"
  tank_takes_keys "$what"
  TRIES=$(( TRIES + 1 ))
}

# at_click X Y HOW: the pointer at (30, 300), a right click there, and the
# pointer moved on to (X, Y), all with the game stopped (HOW "wm stopped":
# the window manager too, until after the pointer moved): the bar opens where
# the click was (near the left edge, where it fits on the screen at scale 2
# too).
at_click() {
  local what="the bar at the click, the pointer moved on to $1,$2 ($SETUP${3:+, $3})" X Y
  wm_settled
  xdotool mousemove 30 300
  kill -STOP "$GAME_PID"
  [ -n "${3:-}" ] && kill -STOP "$WM_PID"
  xdotool click 3 mousemove "$1" "$2"
  [ -n "${3:-}" ] && kill -CONT "$WM_PID"
  kill -CONT "$GAME_PID"
  wait_until command_bar || fail "$what: the command bar did not open"
  eval "$(xdotool getwindowgeometry --shell "$BAR" 2>/dev/null)"
  [ "${X:-}" = 30 ] && [ "${Y:-}" = 300 ] || fail "$what: the command bar opened at ${X:-?},${Y:-?}"
  xdotool key Escape
  wait_until hidden "$BAR" || fail "$what: the command bar did not close"
  TRIES=$(( TRIES + 1 ))
}

# close_box WINDOW: the middle of the close box the Background dialog draws
# at the right end of its caption (20 x 19 pixels, its right side 12 in from
# the window's, its top 5 down, at scale 1), as CX and CY; TANK_Y: the tank
# below the dialog.
close_box() {
  window_geometry "$1" || fail "no window $1"
  CX=$(( X + WIDTH - 22 * scale )) CY=$(( Y + 14 * scale )) TANK_Y=$(( Y + HEIGHT + 40 * scale ))
}

# clicks_then_esc HOW BUTTON: with the Background dialog open, a click on its
# close box, a click of BUTTON on the tank and Esc, 0.1 s apart; HOW "held":
# with the window manager stopped meanwhile, which then holds the clicks back
# while the Esc goes on; "stopped": with the game stopped meanwhile, which
# then reads them all at once. The Background dialog is left in BACKGROUND.
clicks_then_esc() {
  xdotool key F4
  wait_until background_shown || fail "$SETUP: F4 did not open the Background dialog"
  BACKGROUND=$WINDOW_ID
  wait_focus "$BACKGROUND"
  close_box "$BACKGROUND"
  wm_settled
  case $1 in held) kill -STOP "$WM_PID" ;; stopped) kill -STOP "$GAME_PID" ;; esac
  xdotool mousemove "$CX" "$CY" click 1 sleep 0.1 mousemove 400 "$TANK_Y" click "$2" sleep 0.1 key Escape
  case $1 in held) kill -CONT "$WM_PID" ;; stopped) kill -CONT "$GAME_PID" ;; esac
}

# in_order HOW: a right click on the tank after the close: the bar it opens
# takes the Esc; the game goes on.
in_order() {
  local what="close box, right click on the tank, Esc ($SETUP${1:+, $1})" before
  before=$(handled)
  clicks_then_esc "$1" 3
  all_read "$before" 1 "$what"
  wait_until hidden "$BACKGROUND" || fail "$what: the Background dialog stays open"
  wait_until bar_closed || fail "$what: the command bar stays open: the Esc came before the click"
  tank_takes_keys "$what"
  TRIES=$(( TRIES + 1 ))
}

TRIES=0
for wm in none openbox; do
  for scale in 1 2; do
    SETUP="window manager $wm, scale $scale"
    if [ "$wm" = openbox ]; then own_display openbox; else own_display; fi
    start_game QT_SCALE_FACTOR="$scale"
    wait_window Parvolune
    wait_tank_keys
    for round in $(seq 1 "$ROUNDS"); do
      for delay in $DELAYS; do
        try "" "$delay"
      done
    done
    if [ "$wm" = openbox ]; then
      for delay in 0.05 0.2 0.5; do
        try paused "$delay"
      done
    fi
    for how in "" stopped $([ "$wm" = openbox ] && echo held); do
      in_order "$how"
    done
    # The bar opens where the click was, wherever the pointer went after it
    # before the game read the click.
    at_click 50 650
    at_click 1279 1023
    if [ "$wm" = openbox ]; then
      for _ in $(seq 2 "$CORNER_TRIES"); do
        at_click 1279 1023
      done
      for _ in 1 2 3; do
        at_click 1279 1023 "wm stopped"
      done
    fi

    # Esc and F4 typed together while the bar has the keyboard: the display
    # gives both to the bar, which the Esc closes and the game destroys
    # before it reads the F4; the F4 is the tank's then.
    wm_settled
    xdotool mousemove 400 300 click 3
    wait_until command_bar || fail "$SETUP: the command bar did not open"
    wait_until bar_has_keys || fail "$SETUP: the command bar never took the keyboard"
    kill -STOP "$GAME_PID"
    xdotool key --delay 0 Escape F4
    kill -CONT "$GAME_PID"
    wait_until background_shown || fail "$SETUP: the F4 typed with the Esc that closed the bar was lost"
    xdotool key Escape
    wait_until hidden "$WINDOW_ID" || fail "$SETUP: the Background dialog did not close"
    TRIES=$(( TRIES + 1 ))
    quit_game "$SETUP"
    [ "$(grep -c "the game ends" "$WORK/game.log")" = 1 ] || fail "$SETUP: the game said more than once that it ends"
  done
done
# A left click on the tank after the close, then Esc: the Esc reaches the tank
# and ends the game.
for wm in none openbox; do
  for how in "" stopped $([ "$wm" = openbox ] && echo held); do
    SETUP="window manager $wm" scale=1
    what="close box, click on the tank, Esc ($SETUP${how:+, $how})"
    if [ "$wm" = openbox ]; then own_display openbox; else own_display; fi
    start_game
    wait_window Parvolune
    wait_tank_keys
    clicks_then_esc "$how" 1
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$what: the game did not end ($EXIT_CODE): the Esc came before the clicks"
    grep -qx "parvolune: the game ends: Esc was pressed" "$WORK/game.log" || fail "$what: Esc did not end the game"
    TRIES=$(( TRIES + 1 ))
  done
done
echo "$TRIES tries"
echo "PASS"
