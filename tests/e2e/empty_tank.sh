#!/usr/bin/env bash
# A tank without fish is played, not lost: after Clear in the Fish dialog, and
# at the next start from the settings file that Clear left, the tank is drawn,
# no "Game Over" comes (also after F2), the command bar opens its dialogs and
# F3 opens the plants; Esc ends the game with code 0.
set -u
source "$(dirname "$0")/lib.sh" "$1"

mx=200; my=150

# frames_go_on: the picture changes from shot to shot (the bubbles rise) five
# times, so frames are being drawn.
frames_go_on() {
  local changes=0 d
  import -window root "$WORK/prev.png"
  for _ in $(seq 1 300); do
    sleep 0.1
    import -window root "$WORK/next.png" || continue
    d=$(convert "$WORK/prev.png" "$WORK/next.png" -compose difference -composite \
      -colorspace Gray -threshold 10% -format "%[fx:round(mean*w*h)]" info:)
    [ "$d" -gt 20 ] && changes=$(( changes + 1 ))
    mv "$WORK/next.png" "$WORK/prev.png"
    [ "$changes" -ge 5 ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  done
  fail "$1: no frames are drawn"
}

# played WHEN: frames go on, the floor is drawn and no Game Over box is up.
played() {
  frames_go_on "$1"
  xdotool search --onlyvisible --name "Game Over" >/dev/null 2>&1 && fail "$1: Game Over"
  awk -v f="$(lit_fraction "$WORK/prev.png")" 'BEGIN { exit !(f > 0.1) }' ||
    fail "$1: the tank is not drawn (lit fraction $(lit_fraction "$WORK/prev.png"))"
  echo "$1: played"
}

# fish_dialog_from_the_bar: a right click opens the command bar; its third
# button (68 pixels wide at 132 from the bar's left) opens the Fish settings,
# which take the keyboard.
fish_dialog_from_the_bar() {
  open_bar "$mx" "$my"
  xdotool mousemove $(( mx + 166 )) $(( my + 18 )) click 1
  wait_window "Fish Settings"
  wait_focus "$WINDOW_ID"
}

# plants_with_f3: F3 opens the Plants settings; Esc closes them.
plants_with_f3() {
  wait_tank_keys
  xdotool key F3
  wait_window "Plants Settings"
  wait_focus "$WINDOW_ID"
  xdotool key Escape
  wait_gone "Plants Settings"
}

# One clownfish, then Clear.
write_counts 23=1
start_game
wait_window Parvolune
wait_lit "$WORK/start.png" 20 || fail "the tank stays black"
fish_dialog_from_the_bar
xdotool key c
cleared() { grep -q "Fish23=0" "$INI"; }
wait_until cleared || fail "Clear left the clownfish in the settings file: $(grep Fish23 "$INI")"
xdotool key Escape
wait_gone "Fish Settings"
played "after Clear"
plants_with_f3
wait_tank_keys
xdotool key F2
played "after Clear and F2"
quit_game "after Clear"

# The next start reads the tank that Clear left.
[ "$(grep -c '^Fish[0-9]*=0' "$INI")" = 25 ] || fail "the settings file does not hold an empty tank"
start_game
wait_window Parvolune
wait_lit "$WORK/start.png" 20 || fail "the empty tank stays black"
played "at the start of an empty tank"
fish_dialog_from_the_bar
xdotool key Escape
wait_gone "Fish Settings"
plants_with_f3
wait_tank_keys
xdotool key F2
played "an empty tank after F2"
quit_game "an empty tank"
echo "PASS"
