#!/usr/bin/env bash
# The game never takes the keyboard from another program. A dialog open
# (Plants, Background, Music, Aquarium), the player goes to another program
# (xev's window here): the keys then typed (letters and an Esc) all reach
# that program, none the game, which goes on; so do those typed after a
# taskbar's Close closed the dialog. A dialog the player asked for just
# before going to the other program (F4 typed, the game stopped until the
# other program has the keyboard) shows without taking it; so does one the
# game showed and asked the keyboard for, that the window manager maps only
# once the player went to the other program. Such a dialog asks for the
# player's attention instead. The game started while the player is at the
# other program takes the keyboard: the player started it. With a window
# manager and without (the close asked of the dialog itself then).
set -u
source "$(dirname "$0")/lib.sh" "$1"

PLANTS="3D Parvolune - Plants Settings"
BACKGROUND="3D Parvolune - Background Settings"
MUSIC="3D Parvolune - Music Settings"
AQUARIUM="3D Parvolune - Aquarium Settings"
TYPED="a b c Escape"

# The other program: xev's window; each key it gets is a KeyPress line.
OTHER_PID=""
start_other() {
  xev -geometry 240x160+1000+40 -name pv-other -event keyboard -event focus >"$WORK/other.out" 2>&1 &
  OTHER_PID=$!
  wait_until other_up || fail "xev's window did not show"
}
other_up() { OTHER=$(xdotool search --onlyvisible --name '^pv-other$' 2>/dev/null | head -1); [ -n "$OTHER" ]; }
other_keys() { grep -c '^KeyPress event' "$WORK/other.out" || true; }
stop_other() { kill "$OTHER_PID" 2>/dev/null && wait "$OTHER_PID" 2>/dev/null; OTHER_PID=""; }

# The game's keys since `mark`, from its trace.
mark() { MARK=$(wc -l <"$TRACE"); }
game_keys() { tail -n +"$(( MARK + 1 ))" "$TRACE" | grep -cE '^key [0-9]+ press ' || true; }

focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# to_other: the player goes to the other program: with a window manager a
# click on its window (brought up first), without one the keyboard given.
to_other() {
  if [ "$wm" = openbox ]; then
    xdotool windowactivate --sync "$OTHER"
    window_geometry "$OTHER"
    xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 )) click 1
  else
    xdotool windowfocus "$OTHER"
  fi
  wait_until focus_on "$OTHER" ||
    fail "$1: xev's window never took the keyboard; '$(xdotool getwindowfocus getwindowname 2>/dev/null)' has it"
}

# to_game: the player comes back: a click on the tank (the shoot tool does
# nothing), or without a window manager the keyboard given to it.
to_game() {
  if [ "$wm" = openbox ]; then
    xdotool mousemove 30 900 click 1
  else
    xdotool windowfocus "$TANK"
  fi
  wait_until focus_on "$TANK" || fail "the tank never took the keyboard back"
}

# caught_up WHAT: the game has done all it does about what it has handled:
# its frame loop, on the thread that handles the display's events, has come
# round twice since (PARVOLUNE_TRACE_TICKS; the display has answered a focus
# request before the toolkit goes on), and the window manager has handled
# what reached it before.
ticks() { grep -c '^parvolune: tick:' "$WORK/game.log" || true; }
ticked_past() { kill -0 "$GAME_PID" 2>/dev/null || return 0; [ "$(ticks)" -ge "$1" ]; }
caught_up() {
  wait_until ticked_past $(( $(ticks) + 2 )) || fail "$1: the game draws no frames"
  [ "$wm" = openbox ] && wm_caught_up
  return 0
}

# keys_go_to_other WHAT: letters and an Esc typed reach the other program,
# every one, and none the game, which goes on; the other program keeps the
# keyboard.
keys_go_to_other() {
  local before typed
  before=$(other_keys)
  mark
  typed=$(wc -w <<<"$TYPED")
  # shellcheck disable=SC2086
  xdotool key --delay 50 $TYPED
  wait_until arrived "$before" "$typed" || fail "$1: the keys typed never arrived"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended: the keys typed for the other program reached it"
  [ "$(game_keys)" = 0 ] || fail "$1: $(game_keys) of the $typed keys typed for the other program reached the game"
  # (More: the display repeats a key held past its delay, as on a busy machine.)
  [ $(( $(other_keys) - before )) -ge "$typed" ] ||
    fail "$1: the other program got $(( $(other_keys) - before )) of the $typed keys typed"
  focus_on "$OTHER" || fail "$1: the keyboard went to '$(xdotool getwindowfocus getwindowname 2>/dev/null)'"
}
arrived() {
  kill -0 "$GAME_PID" 2>/dev/null || return 0
  [ $(( $(other_keys) - $1 + $(game_keys) )) -ge "$2" ]
}

plants_asked() { tail -n +"$(( MARK + 1 ))" "$TRACE" | grep -q "^shown w[0-9]*($PLANTS)"; }

# No window of the game is up but those that fill the screen (the frame and
# the tank).
no_dialog() {
  local w sw
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  read -r sw _ < <(xdotool getdisplaygeometry)
  for w in $(xdotool search --all --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    window_geometry "$w" && [ "$WIDTH" -lt "$sw" ] && return 1
  done
  return 0
}

# open_dialog HOW NAME: the dialog NAME opened at the tank by a key, or from
# the command bar's Aquarium button (its sixth, 68 x 36 pixels, at 336 from
# its left); it has the keyboard; its id is left in WINDOW_ID.
open_dialog() {
  wait_until focus_on "$TANK" || fail "the tank does not have the keyboard"
  if [ "$1" = bar ]; then
    open_bar 30 300
    wait_bar_keys
    xdotool mousemove $(( 30 + 370 )) $(( 300 + 18 )) click 1
  else
    xdotool key "$1"
  fi
  wait_window "$2"
  wait_focus "$WINDOW_ID"
}

# The Background dialog is drawn: the coral close box of its caption, with
# the white cross in its middle.
drawn_background() {
  window_geometry "$1" || return 1
  import -window root -crop "${WIDTH}x30+${X}+${Y}" +repage "$WORK/caption.png" 2>/dev/null || return 1
  [ "$(convert "$WORK/caption.png" -format "%[fx:p{$(( WIDTH - 28 )),14}.r > 0.75 && p{$(( WIDTH - 28 )),14}.g < 0.5 &&
      p{$(( WIDTH - 16 )),14}.r > 0.75 && p{$(( WIDTH - 16 )),14}.g < 0.5 && p{$(( WIDTH - 22 )),14}.g > 0.9]" info:)" = 1 ]
}

# run_setting WM: every case with the window manager WM (openbox or none),
# on a display of its own.
run_setting() {
  wm=$1
  own_display "$wm"
  write_counts 23=1
  # The game started while the player is at the other program: the player
  # started it, and it takes the keyboard.
  start_other
  to_other "the other program before the game starts (window manager $wm)"
  start_game PARVOLUNE_TRACE_TICKS=1
  wait_window Parvolune
  TANK=$WINDOW_ID
  wait_until focus_on "$TANK" ||
    fail "the game started while another program had the keyboard: '$(xdotool getwindowfocus getwindowname 2>/dev/null)' kept it (window manager $wm)"

  # A dialog open while the player is at the other program, then closed by
  # a taskbar.
  for dialog in "F3:$PLANTS" "F4:$BACKGROUND" "F5:$MUSIC" "bar:$AQUARIUM"; do
    IFS=: read -r how name <<<"$dialog"
    what="'$name' open while the player is at another program (window manager $wm)"
    open_dialog "$how" "$name"
    to_other "$what"
    caught_up "$what"
    keys_go_to_other "$what"
    shown "$WINDOW_ID" || fail "$what: the dialog did not stay open"
    what="'$name' closed by a taskbar while the player is at another program (window manager $wm)"
    close_request "$WINDOW_ID" || fail "$what: the close request could not be sent"
    wait_until no_dialog || fail "$what: the dialog stays open"
    caught_up "$what"
    keys_go_to_other "$what"
    to_game
  done

  # F4 typed, then the player goes to the other program before the game
  # showed the dialog: it shows, and the other program keeps the keyboard.
  what="the Background dialog shown after the player went to another program (window manager $wm)"
  wait_until focus_on "$TANK" || fail "$what: the tank does not have the keyboard"
  kill -STOP "$GAME_PID"
  xdotool key F4
  to_other "$what"
  kill -CONT "$GAME_PID"
  wait_window "$BACKGROUND"
  wait_until drawn_background "$WINDOW_ID" || fail "$what: the dialog is never drawn"
  caught_up "$what"
  keys_go_to_other "$what"
  # It asks for the player's attention instead, where a window manager shows it.
  [ "$wm" = none ] || xprop -id "$WINDOW_ID" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION ||
    fail "$what: the dialog does not ask for attention ($(xprop -id "$WINDOW_ID" _NET_WM_STATE))"
  shown "$WINDOW_ID" || fail "$what: the dialog did not stay open"
  close_request "$WINDOW_ID" || fail "$what: the close request could not be sent"
  wait_until no_dialog || fail "$what: the dialog stays open"

  # F3 typed at the tank; the game shows Plants and asks the keyboard for it
  # while the window manager is stopped, so that it maps the dialog only
  # after the game asked; the game is stopped then until the player has gone
  # to the other program. The ask, made before the player went, is refused.
  if [ "$wm" = openbox ]; then
    what="Plants mapped by the window manager after the game asked for the keyboard, the player at another program"
    to_game
    mark
    kill -STOP "$WM_PID"
    xdotool key F3
    wait_until plants_asked || fail "$what: the game never showed Plants"
    wait_until ticked_past $(( $(ticks) + 2 )) || fail "$what: the game draws no frames"
    kill -STOP "$GAME_PID"
    kill -CONT "$WM_PID"
    wait_window "$PLANTS"
    wm_caught_up
    to_other "$what"
    kill -CONT "$GAME_PID"
    caught_up "$what"
    keys_go_to_other "$what"
    shown "$WINDOW_ID" || fail "$what: the dialog did not stay open"
    close_request "$WINDOW_ID" || fail "$what: the close request could not be sent"
    wait_until no_dialog || fail "$what: the dialog stays open"
  fi

  to_game
  stop_other
  quit_game "window manager $wm"
}

side_by_side run_setting none openbox
echo "PASS"
