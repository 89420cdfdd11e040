#!/usr/bin/env bash
# The help page says what the game does, on a wide screen (16:9):
# - the player's own picture hangs on the back wall behind the fish, and the
#   backdrop shows at its sides;
# - the command bar stays while the Fish settings it opened are up, and
#   closes with them; the tool is then the one before (shots fly);
# - in the Fish settings a slot is chosen with the mouse, and the arrow keys
#   then move the choice (before a click they choose nothing);
# - the Plants settings have a slot for each of the 17 kinds, alike but for
#   the number in their corner, which A makes 1 and D 0 again;
# - the Aquarium settings' outer slider on the right is the bubble count: at
#   its bottom no bubble rises, at its top they all do;
# - the fish, plants and aquarium settings leave the tool as it was;
# - after F4 the tool is Move Cannon, which puts the cannon away.
# Each behaviour is checked in the game and the page's sentence about it.
set -u
source "$(dirname "$0")/lib.sh" "$1"

PAGE="$(dirname "$0")/../../res/help/index.html"
# says TEXT: the help page says TEXT (its lines joined, tags kept).
says() {
  tr -s ' \n' '  ' <"$PAGE" | grep -qF -- "$1" || fail "the help page does not say: $1"
}

# A wide display of the test's own.
own_display none 1600x900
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
# cell_part FILE SLOT W H DX DY OUT: the part W x H at (DX, DY) of the slot's cell.
cell_part() { convert "$1" -crop "$3x$4+$(( 2 + $2 % 5 * 100 + $5 ))+$(( 32 + $2 / 5 * 90 + $6 ))" +repage "$7"; }
cell() { cell_part "$1" "$2" 100 90 0 0 "$3"; }
# same_part FILE1 SLOT1 FILE2 SLOT2 W H DX DY: those parts of two cells alike.
same_part() {
  cell_part "$1" "$2" "$5" "$6" "$7" "$8" "$WORK/c1.png" && cell_part "$3" "$4" "$5" "$6" "$7" "$8" "$WORK/c2.png" &&
    [ "$(compare -metric AE "$WORK/c1.png" "$WORK/c2.png" null: 2>&1)" = 0 ]
}
same_cell() { same_part "$1" "$3" "$2" "$3" 100 90 0 0; }
# drawn FILE SLOT: the slot shows its picture (not one colour).
drawn() {
  cell "$1" "$2" "$WORK/c1.png" &&
    awk -v d="$(convert "$WORK/c1.png" -format "%[fx:standard_deviation]" info:)" 'BEGIN { exit !(d > 0.02) }'
}
# painted LAST: two shots of the dialog alike, the grid drawn from its first
# slot to slot LAST.
painted() {
  dialog_shot "$WORK/a.png" && drawn "$WORK/a.png" 0 && drawn "$WORK/a.png" "$1" && dialog_shot "$WORK/b.png" &&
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
wait_until painted 24 || fail "the Fish settings never stood still"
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

# The Plants settings: the same grid, with a slot for each kind of plant.
says "A grid like the fish settings' with a slot for each of the 17 kinds of plants"
says "The slots have no pictures, only the number in their corner: 1 while that kind stands in the tank, 0 while it does not"
says "then <kbd>A</kbd> (Add, a double click, the wheel forward) puts that kind into the tank, <kbd>D</kbd> (Delete"
xdotool key F3
wait_window "Plants Settings"
wid=$WINDOW_ID
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $(( X + 250 )) $(( Y + 12 )) click 1
wait_focus "$wid"
wait_until painted 16 || fail "the Plants settings never stood still"
drawn "$WORK/a.png" 17 && fail "the Plants settings have a slot after the 17th"
# Below the number's corner (28 x 20) every slot looks as the first.
for i in $(seq 1 16); do
  same_part "$WORK/a.png" 0 "$WORK/a.png" "$i" 100 68 0 22 || fail "plant slot $i has a picture of its own"
done
# A chosen kind goes into the tank and out again: its number and the file say so.
# file_says LINE: the settings file holds that line.
file_says() { grep -q "^$1"$'\r' "$INI"; }
kind=13
xdotool mousemove $(( X + 2 + kind % 5 * 100 + 50 )) $(( Y + 32 + kind / 5 * 90 + 45 )) click 1
chosen() { dialog_shot "$WORK/chosen.png" && ! same_cell "$WORK/a.png" "$WORK/chosen.png" "$kind"; }
wait_until chosen || fail "a click did not choose plant slot $kind"
# number_is N: the slot's number differs from the one it showed when
# chosen (N 1) or is that one again (N 0), and the file holds N for the kind.
number_is() {
  dialog_shot "$WORK/number.png" && file_says "Plants$kind=$1" || return 1
  if [ "$1" = 1 ]; then
    ! same_part "$WORK/chosen.png" "$kind" "$WORK/number.png" "$kind" 28 20 0 0
  else
    same_part "$WORK/chosen.png" "$kind" "$WORK/number.png" "$kind" 28 20 0 0
  fi
}
xdotool key a
wait_until number_is 1 || fail "A did not put plant kind $kind into the tank"
xdotool key d
wait_until number_is 0 || fail "D did not take plant kind $kind out of the tank"
xdotool key Escape
wait_gone "Plants Settings"

# The Aquarium settings: at the bottom of the outer slider on the right no
# bubble rises, at its top all of them do. The column rises at a fifth to a
# third of the screen's width, over the player's red picture.
says "<b>Bubble Count</b> on the right how many bubbles rise (top: the most, bottom: none)"
COLUMN="$(( SW * 13 / 100 ))x$(( SH * 85 / 100 ))+$(( SW * 19 / 100 ))+$(( SH * 5 / 100 ))"
bubbles_gone() { import -window root "$WORK/column.png" && [ "$(white_in "$WORK/column.png" "$COLUMN")" -lt 5 ]; }
bubbles_rise() { import -window root "$WORK/column.png" && [ "$(white_in "$WORK/column.png" "$COLUMN")" -gt 40 ]; }
wait_until bubbles_rise || fail "no bubbles rise at the start"
wait_tank_keys
bx=950 by=150
open_bar "$bx" "$by"
xdotool mousemove $(( bx + 370 )) $(( by + 18 )) click 1
wait_window "Aquarium Settings"
wid=$WINDOW_ID
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The slider: 22 x 292 at (434, 80) of the dialog; a click below its thumb.
xdotool mousemove $(( X + 445 )) $(( Y + 330 )) click 1
wait_focus "$wid"
xdotool key End
wait_until bubbles_gone || fail "bubbles still rise with the bubble count at its bottom"
wait_until file_says QIPAONUM=200 || fail "the bottom of the bubble count is not 200 in the settings file"
xdotool key Home
wait_until bubbles_rise || fail "no bubbles rise with the bubble count at its top"
xdotool key Escape
wait_gone "Aquarium Settings"
wait_until bar_closed || fail "the command bar stayed after the Aquarium settings closed"
wait_tank_keys
wait_until shot_flies || fail "no shot flew: the tool is not Shoot after the Plants and Aquarium settings"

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
