#!/usr/bin/env bash
# A right click opens the command bar at the mouse; its first button is the
# feed tool; a click in the tank then drops food, which sinks from there.
set -u
source "$(dirname "$0")/lib.sh" "$1"

write_counts 23=1

# Pale yellow food pellets in a region of a screenshot.
pellets() {
  convert "$1" -crop "$2" +repage -fx "(r>0.7 && g>0.7 && b<r-0.1) ? 1 : 0" \
    -colorspace Gray -format "%[fx:round(mean*w*h)]" info:
}

start_game
wait_window Parvolune
wait_lit "$WORK/start.png" || fail "the tank stays black"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
mx=$(( sw / 3 )); my=$(( sh / 3 ))
# From the click down: the food sinks.
region="200x$(( sh - my + 40 ))+$(( mx - 100 ))+$(( my - 40 ))"

open_bar "$mx" "$my"
import -window root "$WORK/bar.png"
# The bar's first button (68 x 36 pixels) has its top-left corner at the mouse.
xdotool mousemove $(( mx + 34 )) $(( my + 18 )) click 1
bar_closed() { ! window_at "$mx" "$my"; }
wait_until bar_closed || fail "the bar stayed open"
xdotool mousemove "$mx" "$my"
import -window root "$WORK/before.png"
before=$(pellets "$WORK/before.png" "$region")
# A click drops food once the feed tool is in (the next frame takes it):
# clicks go on until pellets show, sinking from the click. The pale pixels
# before are the fewest seen (a busy machine may not yet have drawn the tank
# again where the bar was).
fed=0
food_fell() {
  local n
  xdotool click 1
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    import -window root "$WORK/fed.png" || continue
    n=$(pellets "$WORK/fed.png" "$region")
    [ "$n" -gt "$fed" ] && fed=$n
    [ "$fed" -gt $(( before + 15 )) ] && return 0
    [ "$n" -lt "$before" ] && before=$n fed=$n
    sleep 0.3
  done
  return 1
}
wait_until food_fell || fail "no food fell from the click ($before pale pixels before, $fed after)"

quit_game
echo "PASS (food pixels $before -> $fed)"
