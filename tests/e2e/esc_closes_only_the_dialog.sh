#!/usr/bin/env bash
# An Esc that closes a message box, a settings dialog (modeless or modal) or
# the command bar closes only that: pressed the moment the window opens
# (before the display has given it the keyboard), or held on past the close
# so that the display repeats it into the tank beneath, or typed with the key
# that opens a dialog before the dialog is up, or right after a dialog was
# closed and opened again, it never also ends the game. An Esc to the tank
# still does. With a window manager and without, at scale 1 and 2, side by
# side.
set -u
source "$(dirname "$0")/lib.sh" "$1"

# press_escape HOW WINDOW WHAT: Esc to WINDOW, which closes.
# "fast": the moment the window shows, before the window system may have
# given it the keyboard, pressed and let go at once, as a player who sees it
# and presses Esc at once.
# "hold": once the window has the keyboard, held after it is gone, past the
# display's repeat delay (0.66 s), as a player who keeps the key down; the
# repeats land on the tank: it is held until the game's trace shows three
# made after the window had gone.
# "fast-hold": pressed the moment the window shows and held as above.
press_escape() {
  [ "$1" = hold ] && wait_focus "$2"
  if [ "$1" = fast ]; then
    xdotool key Escape
    wait_until hidden "$2" || fail "$3 did not close on Esc"
  else
    local before
    xdotool keydown Escape
    wait_until hidden "$2" || { xdotool keyup Escape; fail "$3 did not close on Esc"; }
    # Held on until the game has seen repeats: a window manager may keep
    # the keyboard a while as the window closes.
    before=$(repeats)
    wait_until repeated $(( before + 2 )) || { xdotool keyup Escape; fail "$3: Esc held ($1) never repeated: the display made no repeats"; }
    xdotool keyup Escape
  fi
}
# The key events the game took for the display's repeats.
repeats() { grep -cE '^key [0-9]+ press .* repeat$' "$TRACE" 2>/dev/null || true; }
repeated() {
  kill -0 "$GAME_PID" 2>/dev/null || { xdotool keyup Escape; fail "an Esc held on the tank's window ended the game"; }
  [ "$(repeats)" -gt "$1" ]
}

# still_running WHAT: the game goes on and the tank takes keys: F4 opens the
# Background dialog, which Esc closes again.
still_running() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1 also ended the game"
  wait_tank_keys
  xdotool key F4
  wait_window "3D Parvolune - Background Settings"
  wait_focus "$WINDOW_ID"
  xdotool key Escape
  wait_until hidden "$WINDOW_ID" || fail "the Background dialog did not close"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1 also ended the game"
}

# run_setting WM SCALE: every case with the window manager WM (openbox or
# none) at scale SCALE, on a display of its own; the bar opens near the
# screen's left edge, where it fits at scale 2 too.
run_setting() {
  wm=$1 scale=$2
  own_display "$wm"
  # A stored picture that is gone: the game says so in a message box at start.
  write_counts 23=1
  printf '[Custom Images]\r\nOwnImage=1\r\nImageSum=1\r\nImageList0=%s\r\n' "$WORK/gone.png" >> "$INI"
  start_game QT_SCALE_FACTOR="$scale"
  wait_window Parvolune
  wait_until message_box || fail "no message about the picture that is gone"
  press_escape fast-hold "$BOX" "the message box"
  still_running "an Esc held on the message box"

  for how in fast fast-hold hold; do
    for dialog in "F4:modeless:3D Parvolune - Background Settings" "F5:modeless:3D Parvolune - Music Settings" \
                  "F3:modal:3D Parvolune - Plants Settings"; do
      IFS=: read -r key kind name <<<"$dialog"
      wait_tank_keys
      xdotool key "$key"
      wait_window "$name"
      press_escape "$how" "$WINDOW_ID" "$name"
      still_running "an Esc ($how) on '$name'"
    done

    # The command bar (modal) opens at the pointer on a right click.
    wait_tank_keys
    open_bar 30 300
    command_bar || fail "the command bar is not among the game's windows"
    press_escape "$how" "$BAR" "the command bar"
    still_running "an Esc ($how) on the command bar"

    # The Fish and Aquarium windows (modal) open from the bar's third and
    # sixth buttons (68 x 36 pixels at scale 1, at 132 and 336 from its left);
    # the bar closes with them.
    for button in "166:3D Parvolune - Fish Settings" "370:3D Parvolune - Aquarium Settings"; do
      IFS=: read -r x name <<<"$button"
      wait_tank_keys
      open_bar 30 300
      wait_bar_keys
      xdotool mousemove $(( 30 + x * scale )) $(( 300 + 18 * scale )) click 1
      wait_window "$name"
      press_escape "$how" "$WINDOW_ID" "$name"
      wait_until hidden "$BAR" || fail "the command bar stayed after '$name' closed"
      still_running "an Esc ($how) on '$name'"
    done
  done

  # A key that opens a dialog, Esc and a key that opens another, typed
  # together: all reach the game at once (it is stopped while they are typed),
  # the Esc before the first dialog is up. The first dialog opens and the Esc
  # closes it (the message the key posted comes before the keys typed after
  # it), then the other opens; the game goes on.
  for keys in "F4:3D Parvolune - Background Settings:F3:3D Parvolune - Plants Settings" \
              "F3:3D Parvolune - Plants Settings:F4:3D Parvolune - Background Settings"; do
    IFS=: read -r first firstName then thenName <<<"$keys"
    wait_tank_keys
    kill -STOP "$GAME_PID"
    xdotool key --delay 0 "$first" Escape "$then"
    kill -CONT "$GAME_PID"
    wait_window "$thenName"
    window_gone "$firstName" || fail "'$firstName' stayed open: the Esc typed after $first did not close it"
    press_escape hold "$WINDOW_ID" "$thenName"
    still_running "$first, Esc and $then typed together"
  done

  # Esc right after a dialog was closed and opened again, typed at once: it
  # closes the dialog opened again.
  for dialog in "F4:3D Parvolune - Background Settings" "F5:3D Parvolune - Music Settings"; do
    IFS=: read -r key name <<<"$dialog"
    wait_tank_keys
    xdotool key "$key"
    wait_window "$name"
    xdotool key --delay 0 Escape "$key" Escape
    wait_until hidden "$WINDOW_ID" || fail "'$name' stayed open"
    still_running "Esc, $key and Esc typed together"
  done

  quit_game "Esc to the tank"
  [ "$(grep -c "the game ends" "$WORK/game.log")" = 1 ] || fail "the game said more than once that it ends"
}
side_by_side run_setting "none 1" "none 2" "openbox 1" "openbox 2"
echo "PASS"
