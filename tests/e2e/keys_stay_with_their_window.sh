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
# 15). However the window closed (a key, a click on its close box or a
# button, the window manager's close button), an Esc pressed at it is never
# the window's beneath; other keys still type ahead. Input made as a modal
# window closes is handled after its loop: a right click opens a new command
# bar. With a window manager and without, at scale 1 and 2, side by side;
# the keys typed ahead also with the game running, PV_E2E_TYPED_AHEAD_ROUNDS
# times (1). The window manager is told which windows are modal.
set -u
source "$(dirname "$0")/lib.sh" "$1"

PLANTS="3D Parvolune - Plants Settings"
BACKGROUND="3D Parvolune - Background Settings"
MUSIC="3D Parvolune - Music Settings"

open_window() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; [ -n "$(game_window "$1")" ]; }
closed_window() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; [ -z "$(game_window "$1")" ]; }

# `shows NAME`: how often a window of that title was shown since `mark`.
mark() { MARK=$(wc -l <"$TRACE"); }
shows() { tail -n +"$(( MARK + 1 ))" "$TRACE" | grep -c "^shown w[0-9]*($1)$" || true; }

# typed WHAT KEYS ARGS...: xdotool ARGS are typed (KEYS keys, maybe after a
# click; ARGS may name a function of this script that types them), with the
# game stopped meanwhile unless HOW is "running"; then the game goes on.
# Shift typed after them reaches it once it has handled them and what they
# posted (keys wait for the messages posted before them): the test waits for
# that.
HOW=stopped
typed() {
  local what="$1" keys="$2" before
  shift 2
  before=$(handled)
  mark
  [ "$HOW" = running ] || kill -STOP "$GAME_PID"
  if declare -F "$1" >/dev/null; then "$@"; else xdotool "$@"; fi
  [ "$HOW" = running ] || kill -CONT "$GAME_PID"
  xdotool key shift
  wait_until all_handled "$(( before + keys + 1 ))" || fail "$what: the game never handled the keys typed"
}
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
  wait_bar_keys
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
  # Shown again at once after it was hidden, it may be off the screen a while
  # as the window manager lets the old one go.
  wait_window "$BACKGROUND"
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

# ---- windows closed by a click or the window manager, input made meanwhile ----

# alive WHAT: the game goes on: it runs and has not said that it ends.
alive() {
  local end
  end=$(grep -m1 "the game ends" "$WORK/game.log")
  [ -z "$end" ] || fail "$1: the game ends ('$end')"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended"
}

# close_box WINDOW: the middle of the close box at the right end of the
# caption the Background and Music dialogs draw themselves (20 x 19 pixels,
# its right side 12 in from the window's, its top 5 down, at scale 1).
close_box() {
  window_geometry "$1" || fail "no window $1"
  echo "$(( X + WIDTH - 22 * scale )) $(( Y + 14 * scale ))"
}

# frame_close WINDOW: the middle of the close button at the right end of the
# window manager's title bar, as high as the frame's top.
frame_close() {
  local left right top
  window_geometry "$1" || fail "no window $1"
  IFS=', ' read -r left right top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  [ -n "$top" ] || fail "the window manager tells no frame of window $1"
  echo "$(( X + WIDTH + right - top / 2 - 1 )) $(( Y - top / 2 ))"
}

# last_button WINDOW: the middle of the rightmost control in the lowest row
# of the window's controls (as tall as a button): a message box's OK, a file
# chooser's Cancel; left in BUTTON as "X Y". False until the window is drawn.
last_button() {
  local inset=$(( 3 * scale )) w h bg top bottom left right
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  window_geometry "$1" || return 1
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/window.png" 2>/dev/null || return 1
  # What differs from the face below the lowest row, the window's edge left out.
  bg=$(convert "$WORK/window.png" -format "%[pixel:p{$(( WIDTH / 2 )),$(( HEIGHT - inset ))}]" info:)
  convert "$WORK/window.png" -shave "${inset}x${inset}" +repage -fuzz 5% -fill black -opaque "$bg" \
    -fill white +opaque black "$WORK/controls.png" || return 1
  read -r w h < <(identify -format "%w %h" "$WORK/controls.png")
  read -r top bottom < <(convert "$WORK/controls.png" -scale "1x${h}!" -depth 8 txt:- | runs $(( 14 * scale )) 2)
  [ -n "$top" ] || return 1
  read -r left right < <(convert "$WORK/controls.png" -crop "${w}x$(( bottom - top + 1 ))+0+${top}" +repage \
    -scale "${w}x1!" -depth 8 txt:- | runs 1 1)
  [ -n "$left" ] && [ $(( right - left )) -ge $(( 40 * scale )) ] && [ $(( right - left )) -le $(( 240 * scale )) ] &&
    [ $(( bottom - top )) -le $(( 50 * scale )) ] && [ "$left" -gt $(( w / 2 )) ] || return 1
  BUTTON="$(( X + inset + (left + right) / 2 )) $(( Y + inset + (top + bottom) / 2 ))"
}
# runs MIN FIELD: of ImageMagick's txt: lines of a one-pixel strip, the first
# and last place of the last run of lit pixels at least MIN long (FIELD: 1 for
# a row of pixels, 2 for a column).
runs() {
  awk -F'[,:() ]+' -v min="$1" -v f="$2" '
    NR > 1 { at = $f; lit = $4 > 0
      if (lit && !on) { on = 1; start = at }
      if (!lit && on) { on = 0; if (at - start >= min) { first = start; last = at - 1 } } }
    END { if (on && at + 1 - start >= min) { first = start; last = at }
          if (first != "") print first, last }'
}

# box_closed HOW: the message box at the start is closed by HOW ("OK": a
# click on its OK; a key) with an Esc typed at once after: the Esc is the
# box's, the game goes on.
box_closed() {
  local what="$1 at the message box, then Esc ($SETUP)"
  wait_until message_box || fail "no message about the picture that is gone"
  wait_focus "$BOX"
  if [ "$1" = OK ]; then
    wait_until last_button "$BOX" || fail "$what: no OK button on the message box"
    read -r bx by <<<"$BUTTON"
    typed "$what" 1 mousemove "$bx" "$by" click 1 key Escape
  else
    typed "$what" 2 key --delay 50 "$1" Escape
  fi
  alive "$what"
  wait_until hidden "$BOX" || fail "$what: the message box stays"
  goes_on "$what"
}

# close_box_then KEY:NAME:NEXT: KEY opens the dialog NAME; a click on its
# close box, then NEXT typed before the display could tell the close: an Esc
# is the dialog's, never the tank's; F4 is the tank's.
close_box_then() {
  local key name next what cx cy
  IFS=: read -r key name next <<<"$1"
  what="a click on the close box of '$name', then $next ($SETUP)"
  at "$key" "$name"
  read -r cx cy < <(close_box "$WINDOW_ID")
  typed "$what" 1 mousemove "$cx" "$cy" click 1 key "$next"
  alive "$what"
  wait_until hidden "$WINDOW_ID" || fail "$what: it stays open"
  if [ "$next" = F4 ]; then
    wait_until open_window "$BACKGROUND" || fail "$what: F4 did not reach the tank"
    background_closes "$what"
  else
    goes_on "$what"
  fi
}

# The file chooser the Background dialog's Add Image opens: a click on its
# Cancel, then Esc: the chooser closes, the dialog beneath stays with the
# keyboard.
chooser_cancel_then_esc() {
  local what="a click on the file chooser's Cancel, then Esc ($SETUP)" background chooser bx by
  at F4 "$BACKGROUND"
  background=$WINDOW_ID
  # Add Image, the first of the buttons below the list (at 14,234 110 x 22 in
  # the dialog's area, which starts 4,26 into its own frame), at scale 1.
  window_geometry "$background" || fail "$what: no Background dialog"
  xdotool mousemove $(( X + 73 * scale )) $(( Y + 271 * scale )) click 1
  wait_window '^Open$'
  chooser=$WINDOW_ID
  wait_focus "$chooser"
  wait_until last_button "$chooser" || fail "$what: no Cancel button on the file chooser"
  read -r bx by <<<"$BUTTON"
  typed "$what" 1 mousemove "$bx" "$by" click 1 key Escape
  alive "$what"
  wait_until hidden "$chooser" || fail "$what: the file chooser stays"
  [ -z "$(after_mark "^hidden w[0-9]+\($BACKGROUND\)$")" ] || fail "$what: the Background dialog closed too"
  wait_focus "$background"
  background_closes "$what"
}

# The window manager's close button of the Plants dialog, then Esc: the Esc
# is typed once the window manager has asked the game (stopped) to close it.
frame_close_then_esc() {
  local what="a click on the window manager's close button of the Plants dialog, then Esc ($SETUP)"
  at F3 "$PLANTS"
  read -r FRAME_X FRAME_Y < <(frame_close "$WINDOW_ID")
  typed "$what" 1 close_by_frame_then Escape
  alive "$what"
  wait_until closed_window "$PLANTS" || fail "$what: the Plants dialog stays open"
  goes_on "$what"
}
close_by_frame_then() {
  xdotool mousemove "$FRAME_X" "$FRAME_Y" click 1
  wm_caught_up
  xdotool key "$1"
}

# bar_input WHAT:KEYS:BEFORE:AFTER:BAR: with the command bar open, xdotool
# BEFORE, a right click away from the bar and AFTER (KEYS keys in all) are
# typed: made as the bar closes, they are handled after its loop. The right
# click opens a new bar where it was, which is then "open", or "closed" by
# AFTER.
bar_input() {
  local what keys before after expect
  IFS=: read -r what keys before after expect <<<"$1"
  what="$what with the command bar open ($SETUP)"
  at_bar
  # shellcheck disable=SC2086
  typed "$what" "$keys" $before mousemove 30 700 click 3 $after
  alive "$what"
  wait_until hidden "$BAR" || fail "$what: the bar stays open"
  [ "$(shows untitled)" = 1 ] || fail "$what: a new bar was shown $(shows untitled) times, not once"
  if [ "$expect" = open ]; then
    wait_until window_at 30 700 || fail "$what: no new bar where the right click was"
    command_bar || fail "$what: the new bar is not among the game's windows"
    wait_focus "$BAR"
    # The bar's Shoot button (its eighth, at 538 from its left) takes the
    # first tool back, and closes it.
    xdotool mousemove $(( 30 + 572 * scale )) $(( 700 + 18 * scale )) click 1
  fi
  wait_until bar_closed || fail "$what: the command bar stays open"
  goes_on "$what"
}

# A click on the tank made as the Plants dialog closes (its modal loop ends
# once it is hidden) is handled after the loop has returned.
plants_click() {
  local what="Esc and a click on the tank at the Plants dialog ($SETUP)" ended clicked
  at F3 "$PLANTS"
  typed "$what" 1 key Escape mousemove 60 900 click 1
  alive "$what"
  wait_until closed_window "$PLANTS" || fail "$what: the Plants dialog stays open"
  ended=$(after_mark "^modal w[0-9]+\($PLANTS\) 0$")
  clicked=$(after_mark "^button w[0-9]+\(Parvolune\) 1 press .* -> reaches$")
  [ -n "$ended" ] || fail "$what: the Plants dialog's loop never ended"
  [ -n "$clicked" ] || fail "$what: the click never reached the tank"
  [ "$clicked" -gt "$ended" ] || fail "$what: the click was handled in the Plants dialog's loop"
  goes_on "$what"
}

# An F3 typed with the Esc that closes the Plants dialog opens it again.
plants_esc_f3() {
  local what="Esc F3 at the Plants dialog ($SETUP)"
  at F3 "$PLANTS"
  typed "$what" 2 key --delay 50 Escape F3
  alive "$what"
  [ "$(shows "$PLANTS")" = 1 ] || fail "$what: it was shown $(shows "$PLANTS") times again, not once"
  wait_window "$PLANTS"
  wait_focus "$WINDOW_ID"
  xdotool key Escape
  wait_until closed_window "$PLANTS" || fail "$what: the Plants dialog stays open"
  goes_on "$what"
}

# after_mark PATTERN: the number of the first line since `mark` that matches.
after_mark() { tail -n +"$(( MARK + 1 ))" "$TRACE" | grep -n -m1 -E "$1" | cut -d: -f1; }

# A stored picture that is gone: the game says so in a message box at start.
start_with_box() {
  write_counts 23=1
  printf '[Custom Images]\r\nOwnImage=1\r\nImageSum=1\r\nImageList0=%s\r\n' "$WORK/gone.png" >>"$INI"
  start_game QT_SCALE_FACTOR="$scale"
  wait_window Parvolune
}

ROUNDS=${PV_E2E_TYPED_AHEAD_ROUNDS:-1}
# run_setting WM SCALE: every case with the window manager WM (openbox or
# none) at scale SCALE, on a display of its own.
run_setting() {
  wm=$1 scale=$2
  SETUP="window manager $wm, scale $scale"
  own_display "$wm"
  # The message box at the start closed each other way, in a game of its own.
  for how in OK Return space; do
    start_with_box
    box_closed "$how"
    quit_game "$how at the message box ($SETUP)"
  done
  start_with_box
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

  # However a window closed, an Esc pressed at it is never the window's
  # beneath; other keys type ahead.
  for row in "F4:$BACKGROUND:Escape" "F5:$MUSIC:Escape" "F5:$MUSIC:F4"; do
    close_box_then "$row"
  done
  chooser_cancel_then_esc
  [ "$wm" = openbox ] && frame_close_then_esc
  # Input made as a modal window closes is handled after its loop. The feed
  # tool is the bar's first button (68 x 36 pixels at scale 1).
  for row in "Esc and a right click:1:key Escape::open" \
             "Esc, a right click and Esc:2:key Escape:key Escape:closed" \
             "a click on the feed tool and a right click:0:mousemove $(( 30 + 34 * scale )) $(( 300 + 18 * scale )) click 1::open"; do
    bar_input "$row"
  done
  plants_click
  plants_esc_f3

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
}
side_by_side run_setting "none 1" "none 2" "openbox 1" "openbox 2"
echo "PASS"
