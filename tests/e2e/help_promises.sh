#!/usr/bin/env bash
# The help page says what the game does, on a wide screen (16:9):
# - the player's own picture hangs on the back wall behind the fish, and the
#   backdrop shows at its sides;
# - the command bar stays while the Fish settings it opened are up, and
#   closes with them; the tool is then the one before (shots fly);
# - in the Fish settings a slot is chosen with the mouse, and the arrow keys
#   then move the choice (before a click they choose nothing);
# - after F4 the tool is Move Cannon, which puts the cannon away.
# Each behaviour is checked in the game and the page's sentence about it.
set -u
source "$(dirname "$0")/lib.sh" "$1"

PAGE="$(dirname "$0")/../../res/help/index.html"
# says TEXT: the help page says TEXT (its lines joined, tags kept).
says() {
  tr -s ' \n' '  ' <"$PAGE" | grep -qF -- "$1" || fail "the help page does not say: $1"
}

# A wide display of the test's own, gone again after the game.
XVFB_PID=""
stop_display() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; }
trap 'cleanup; stop_display' EXIT
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.out" 2>&1 &
XVFB_PID=$!
display_ready() {
  kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.out")"
  grep -q '^[0-9]' "$WORK/display"
}
wait_until display_ready || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$WORK/display")"
SW=1600 SH=900

# No fish and no plants; a magenta backdrop; one red picture of the player's.
write_counts
convert -size 320x240 "xc:#ff2020" "$WORK/red.png" || fail "no picture"
{
  printf '[Aquarium Settings]\r\nBACK GUDING=1\r\nBACKCOLOR=16711935\r\n'
  printf '[Custom Images]\r\nRepeatImage=1\r\nOwnImage=1\r\nImageTime=5\r\nImageSum=1\r\nImageList0=%s\r\n' \
    "$WORK/red.png"
} >>"$INI"

# colour_at FILE X Y (in hundredths of the screen): red, magenta or other.
colour_at() {
  convert "$1" -format "%[fx:int(255*p{$(( SW * $2 / 100 )),$(( SH * $3 / 100 ))}.r)] \
%[fx:int(255*p{$(( SW * $2 / 100 )),$(( SH * $3 / 100 ))}.g)] \
%[fx:int(255*p{$(( SW * $2 / 100 )),$(( SH * $3 / 100 ))}.b)]" info: |
    awk '{ if ($1 > 200 && $2 < 90 && $3 < 90) print "red"; else if ($1 > 200 && $3 > 200 && $2 < 90) print "magenta";
           else print "other" }'
}
# The picture in the middle (clear of the bubbles at a quarter of the width
# and the help text), the backdrop at both sides.
wall_and_backdrop() {
  import -window root "$WORK/wall.png" || return 1
  local at
  for at in "35 15" "65 15" "35 75" "65 75"; do
    # shellcheck disable=SC2086
    [ "$(colour_at "$WORK/wall.png" $at)" = red ] || return 1
  done
  for at in "5 15" "5 75" "95 15" "95 75"; do
    # shellcheck disable=SC2086
    [ "$(colour_at "$WORK/wall.png" $at)" = magenta ] || return 1
  done
}
# white_in FILE GEOMETRY: white pixels in that part of a shot.
white_in() {
  convert "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque white -fill black +opaque white \
    -colorspace Gray -format "%[fx:round(mean*w*h)]" info:
}
# The cannon stands at the bottom in the middle.
CANNON="70x100+$(( SW / 2 - 35 ))+$(( SH * 78 / 100 ))"
cannon_shows() { import -window root "$WORK/cannon.png" && [ "$(white_in "$WORK/cannon.png" "$CANNON")" -gt 40 ]; }
cannon_gone() { import -window root "$WORK/cannon.png" && [ "$(white_in "$WORK/cannon.png" "$CANNON")" -lt 5 ]; }
# shot_flies: a shot fired now (Left and Right in turn: the cannon stays
# within 5 degrees of upright) or a little before flies above the cannon.
SHOTS="160x$(( SH * 60 / 100 ))+$(( SW / 2 - 110 ))+$(( SH * 15 / 100 ))"
FIRE=Left
shot_flies() {
  xdotool key "$FIRE"
  if [ "$FIRE" = Left ]; then FIRE=Right; else FIRE=Left; fi
  import -window root "$WORK/shots.png" && [ "$(white_in "$WORK/shots.png" "$SHOTS")" -gt 10 ]
}

start_game
wait_window Parvolune
says "your pictures hang on the back wall of the tank, behind the fish"
says "on a wider one the backdrop (see the aquarium settings) shows at its left and right"
wait_until wall_and_backdrop || fail "the picture does not hang in the middle with the backdrop at its sides"
wait_until cannon_shows || fail "no cannon at the start"

# The bar, and the Fish settings from its third button (68 pixels wide at
# 132 from its left).
says "open their settings window over the bar, which stays until that window closes and then closes with it"
bx=200 by=150
open_bar "$bx" "$by"
xdotool mousemove $(( bx + 166 )) $(( by + 18 )) click 1
wait_window "Fish Settings"
wid=$WINDOW_ID
window_at "$bx" "$by" || fail "the command bar closed when its button opened the Fish settings"
eval "$(xdotool getwindowgeometry --shell "$wid")"

# The dialog's grid: cells of 100 x 90 from (2, 32), five to a row.
says "Click a slot to choose it (the arrow keys then move the choice from slot to slot)"
dialog_shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"; }
cell() { convert "$1" -crop "100x90+$(( 2 + $2 % 5 * 100 ))+$(( 32 + $2 / 5 * 90 ))" +repage "$3"; }
same_cell() {
  cell "$1" "$3" "$WORK/c1.png" && cell "$2" "$3" "$WORK/c2.png" &&
    [ "$(compare -metric AE "$WORK/c1.png" "$WORK/c2.png" null: 2>&1)" = 0 ]
}
# drawn FILE SLOT: the slot shows its picture (not one colour).
drawn() {
  cell "$1" "$2" "$WORK/c1.png" &&
    awk -v d="$(convert "$WORK/c1.png" -format "%[fx:standard_deviation]" info:)" 'BEGIN { exit !(d > 0.02) }'
}
# painted: two shots of the dialog alike, the grid drawn from its first
# slot to its last.
painted() {
  dialog_shot "$WORK/a.png" && drawn "$WORK/a.png" 0 && drawn "$WORK/a.png" 24 && dialog_shot "$WORK/b.png" &&
    [ "$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1)" = 0 ]
}
# only_chosen FILE SLOT: SLOT looks chosen in the shot (not as before) and
# every other slot as before.
only_chosen() {
  dialog_shot "$1" || return 1
  same_cell "$WORK/first.png" "$1" "$2" && return 1
  local i
  for i in $(seq 0 24); do
    [ "$i" = "$2" ] || same_cell "$WORK/first.png" "$1" "$i" || return 1
  done
}
# A click above the grid gives the dialog the keyboard and chooses nothing.
xdotool mousemove $(( X + 250 )) $(( Y + 12 )) click 1
wait_focus "$wid"
wait_until painted || fail "the Fish settings never stood still"
cp "$WORK/a.png" "$WORK/first.png"
# Arrows before any click choose nothing: A, which adds to a chosen slot,
# then changes no count.
xdotool key Right Down Right a
xdotool mousemove $(( X + 2 + 2 * 100 + 50 )) $(( Y + 32 + 90 + 45 )) click 1
wait_until only_chosen "$WORK/seven.png" 7 ||
  fail "a click did not choose slot 7 alone (or an arrow or A before it changed a slot)"
xdotool key Right
wait_until only_chosen "$WORK/eight.png" 8 || fail "Right did not move the choice to slot 8"
xdotool key Down
wait_until only_chosen "$WORK/thirteen.png" 13 || fail "Down did not move the choice to slot 13"

xdotool key Escape
wait_gone "Fish Settings"
bar_closed() { ! window_at "$bx" "$by"; }
wait_until bar_closed || fail "the command bar stayed after the Fish settings closed"

# The tool is Shoot still: the arrows fire shots that fly.
says "The fish, aquarium and plants settings (<kbd>F3</kbd>) leave the tool as it was"
wait_tank_keys
wait_until shot_flies || fail "no shot flew: the tool is not Shoot after the Fish settings"

# F4: the tool is Move Cannon, and the cannon is put away.
says "After <kbd>F4</kbd> or <kbd>F5</kbd> the tool is Move Cannon"
xdotool key F4
wait_window "Background Settings"
wait_focus "$WINDOW_ID"
xdotool key Escape
wait_gone "Background Settings"
wait_until cannon_gone || fail "the cannon stays after F4"

quit_game
echo "PASS"
