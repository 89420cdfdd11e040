#!/usr/bin/env bash
# The game ends from inside each of its modal loops, each way it can end
# there, and never crashes as it does: the message box at the start, the
# Plants dialog, the command bar, the Fish and Aquarium dialogs (opened from
# the bar, inside its loop) and a file chooser (from the Background dialog).
# The ways, one start of the game each:
#   esc    the loop's window closed (Return at the box, a click on the
#          bar's first button, the window manager's close of a dialog and of
#          the bar beneath it) and Esc typed right after, with the game
#          stopped meanwhile so that both reach it at once: the Esc may reach
#          the tank before the loop has returned. Then Esc until the game
#          ends. With a window manager and without (side by side). A
#          chooser's Esc goes to the Background dialog beneath it, never to
#          the tank: none there.
#   term   SIGTERM while the loop's window is up.
#   close  the window manager's close of the main window while the loop runs
#          (with a window manager): a window a modal one shuts out is not
#          closed, and the game goes on until Esc ends it.
# Each ends with the status of its way and one line saying why, no crash,
# and leaves nothing behind.
set -u
source "$(dirname "$0")/lib.sh" "$1"

PLANTS="3D Parvolune - Plants Settings"
FISH="3D Parvolune - Fish Settings"
AQUARIUM="3D Parvolune - Aquarium Settings"
BACKGROUND="3D Parvolune - Background Settings"
CHOOSER="^Open$"

gone_from_screen() { kill -0 "$GAME_PID" 2>/dev/null || fail "$CASE: the game ended"; ! shown "$1"; }

# at KEY NAME: KEY at the tank opens the window NAME, which then has the
# keyboard; its id goes to LOOP.
at() {
  wait_tank_keys
  xdotool key "$1"
  wait_window "$2"
  wait_focus "$WINDOW_ID"
  LOOP=$WINDOW_ID
}

# from_bar X NAME: the bar's button X pixels from its left opens NAME, inside
# the bar's loop; the bar stays until NAME closes.
from_bar() {
  wait_tank_keys
  open_bar 30 300
  wait_bar_keys
  xdotool mousemove $(( 30 + $1 )) 318 click 1
  wait_window "$2"
  wait_focus "$WINDOW_ID"
  LOOP=$WINDOW_ID
}

# open_loop LOOP: starts the game and opens that loop's window (its id in
# LOOP); CLOSE is what closes it: the key or click that does (xdotool's
# words), else the window manager's close of it.
open_loop() {
  write_counts 23=1
  # A stored picture that is gone: the game says so in a message box at start.
  [ "$1" = box ] && printf '[Custom Images]\r\nOwnImage=1\r\nImageSum=1\r\nImageList0=%s\r\n' "$WORK/gone.png" >>"$INI"
  BAR=""
  start_game
  wait_window Parvolune
  CLOSE="close_request"
  case "$1" in
    box)
      wait_until message_box || fail "$CASE: no message about the picture that is gone"
      wait_focus "$BOX"
      LOOP=$BOX
      CLOSE="xdotool key Return" ;;
    plants) at F3 "$PLANTS" ;;
    bar)
      wait_tank_keys
      open_bar 30 300
      command_bar || fail "$CASE: the command bar is not among the game's windows"
      wait_focus "$BAR"
      LOOP=$BAR
      # A click on its first button (the feed tool, 68 x 36 pixels) closes it.
      xdotool mousemove 64 318
      CLOSE="xdotool click 1" ;;
    fish) from_bar 166 "$FISH" ;;
    aquarium) from_bar 370 "$AQUARIUM" ;;
    chooser)
      at F4 "$BACKGROUND"
      # Its Add Image button: at (69, 245) of the client area, which the
      # dialog's own caption and edges put at (4, 26).
      eval "$(xdotool getwindowgeometry --shell "$LOOP")"
      xdotool mousemove $(( X + 73 )) $(( Y + 271 )) click 1
      wait_window "$CHOOSER"
      wait_focus "$WINDOW_ID"
      LOOP=$WINDOW_ID ;;
  esac
}

# main_window: the id of the game's frame, the largest window of its title.
main_window() {
  local w best="" most=0 WIDTH HEIGHT
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Parvolune$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ $(( WIDTH * HEIGHT )) -gt "$most" ] && best=$w most=$(( WIDTH * HEIGHT ))
  done
  echo "$best"
}

# ended_by_esc: Esc, pressed until the game ends, ended it with status 0.
ended_by_esc() {
  keep_pressing Escape
  [ "$EXIT_CODE" = 0 ] || fail "$CASE: the game ended with '$EXIT_CODE'"
  grep -qx "parvolune: the game ends: Esc was pressed" "$WORK/game.log" || fail "$CASE: no line that Esc ended it"
}

# ended_well: one line of why the game ended, none of a crash, and nothing
# of the game's left in the runtime folder, $TMPDIR or the settings folder.
ended_well() {
  local lines left
  lines=$(grep -c "the game ends: " "$WORK/game.log")
  [ "$lines" = 1 ] || fail "$CASE: $lines lines of why the game ended"
  ! grep -q "a crash" "$WORK/game.log" || fail "$CASE: a crash"
  left=$(find "$XDG_RUNTIME_DIR" -mindepth 1; find "$TMPDIR" -mindepth 1 -name 'parvolune*'
         ls -A "$XDG_CONFIG_HOME/parvolune" | grep -vx -e Quenmarl.ini -e parvolune-profile.ini)
  [ -z "$left" ] || fail "$CASE: left behind: $left"
}

# end_inside LOOP WAY: one start of the game, ended from inside that loop.
end_inside() {
  CASE="$1, $2 ($SETUP)"
  open_loop "$1"
  case "$2" in
    esc)
      kill -STOP "$GAME_PID"
      # The bar under the Fish and Aquarium dialogs too, else it takes the Esc.
      if [ "$CLOSE" = close_request ]; then
        close_request "$LOOP" || fail "$CASE: the close request could not be sent"
        [ -z "${BAR:-}" ] || close_request "$BAR" || fail "$CASE: the close request could not be sent"
      else
        $CLOSE
      fi
      xdotool key Escape
      kill -CONT "$GAME_PID"
      ended_by_esc ;;
    term)
      kill -TERM "$GAME_PID"
      wait_exit
      [ "$EXIT_CODE" = 143 ] || fail "$CASE: the game ended with '$EXIT_CODE'"
      grep -q "the game ends: signal 15 (SIGTERM)" "$WORK/game.log" || fail "$CASE: no line that SIGTERM ended it" ;;
    close)
      close_request "$(main_window)" || fail "$CASE: the close request could not be sent"
      # Esc at the loop's window, after the close: it closes that window, and
      # the game goes on.
      xdotool key Escape
      wait_until gone_from_screen "$LOOP" || fail "$CASE: the loop's window stays"
      ended_by_esc ;;
  esac
  ended_well
  echo "$CASE: ended well" >&2
}

# run_setting WM: every loop each way, with the window manager WM (openbox or
# none), on a display of its own.
run_setting() {
  SETUP="window manager $1"
  own_display "$1"
  for loop in box plants bar fish aquarium chooser; do
    [ "$loop" != chooser ] && end_inside "$loop" esc
    if [ "$1" = none ]; then end_inside "$loop" term; else end_inside "$loop" close; fi
  done
}
side_by_side run_setting none openbox
echo "PASS"
