#!/usr/bin/env bash
# Playing: the arrows turn the cannon and fire; shots hit fish, which vanish;
# F2 brings every hit fish back at once, so the clownfish orange on screen
# grows back by far more than swimming alone changes it.
set -u
source "$(dirname "$0")/lib.sh" "$1"

mkdir -p "$XDG_CONFIG_HOME/parvolune"
{
  printf '[Fish Number]\r\n'
  for k in $(seq 0 24); do n=0; [ "$k" = 23 ] && n=40; printf 'Fish%d=%d\r\n' "$k" "$n"; done
  printf '[Plants Number]\r\n'
  for k in $(seq 0 16); do printf 'Plants%d=0\r\n' "$k"; done
} > "$INI"

# Pixels of the clownfish's orange in a screenshot.
orange() {
  convert "$1" -fuzz 22% -fill white -opaque "rgb(235,110,30)" -fill black +opaque white \
    -colorspace Gray -format "%[fx:round(mean*w*h)]" info:
}

start_game
wait_window Parvolune
wait_lit "$WORK/lit.png" || fail "the tank stays black"
# The fish's orange once frames go on (the first lit shot can be of a frame
# not yet whole): the most of three shots after the picture first changes.
frames_go_on() {
  import -window root "$WORK/next.png" || return 1
  [ "$(convert "$WORK/lit.png" "$WORK/next.png" -compose difference -composite \
      -colorspace Gray -threshold 10% -format "%[fx:round(mean*w*h)]" info:)" -gt 200 ]
}
wait_until frames_go_on || fail "no frames are drawn"
start_orange=0
for _ in 1 2 3; do
  import -window root "$WORK/start.png"
  n=$(orange "$WORK/start.png")
  [ "$n" -gt "$start_orange" ] && start_orange=$n
done

# The cannon stands at the bottom middle; Left turns it (and fires).
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
crop="120x120+$(( sw / 2 - 60 ))+$(( sh * 3 / 4 ))"
import -window root "$WORK/before.png"
xdotool key Left
turned() {
  import -window root "$WORK/turned.png" || return 1
  changed=$(convert "$WORK/before.png" "$WORK/turned.png" -crop "$crop" -compose difference -composite \
    -colorspace Gray -threshold 20% -format "%[fx:round(mean*w*h)]" info:)
  [ "$changed" -gt 20 ]
}
wait_until turned || fail "the cannon did not turn ($changed pixels changed around it)"

# A click in the shoot tool changes nothing a player sees.
xdotool mousemove $(( sw / 2 )) $(( sh / 3 )) click 1

# Sweep the tank with single shots, left, right and back, until the shots
# have hit enough fish for their return to show. A busy machine draws the
# frames late and takes fewer of the keys: each further sweep waits until
# the game has drawn on since the last look.
sweep() {
  for key in $(printf 'Left %.0s' $(seq 1 17)) $(printf 'Right %.0s' $(seq 1 36)) $(printf 'Left %.0s' $(seq 1 18)); do
    xdotool key "$key"
    sleep 0.05
  done
}
hit() {
  import -window root "$WORK/shot.png" || return 1
  after=$(orange "$WORK/shot.png")
  awk -v a="$after" -v s="$start_orange" 'BEGIN { exit !(a * 1.3 + 500 < s * 0.9) }'
}
drawn_on() {
  import -window root "$WORK/next.png" || return 1
  [ "$(convert "$WORK/shot.png" "$WORK/next.png" -compose difference -composite \
      -colorspace Gray -threshold 10% -format "%[fx:round(mean*w*h)]" info:)" -gt 200 ]
}
sweeps=1
end=$(( SECONDS + HANG_LIMIT ))
sweep
until hit; do
  [ "$SECONDS" -lt "$end" ] || fail "the shots hit too few fish: orange $start_orange at the start, $after after $sweeps sweeps"
  wait_until drawn_on || fail "no frames are drawn after the sweep"
  sweep
  sweeps=$(( sweeps + 1 ))
done
# The most the fish left show while they swim, then F2: the hit ones come
# back, which brings at least half of the lost orange back. Shots still on
# their way (a busy machine draws their flight slowly) can hit fish again
# after F2, so F2 goes again at each look until the fish stay back.
for _ in 1 2 3 4 5; do
  import -window root "$WORK/shot.png"
  n=$(orange "$WORK/shot.png")
  [ "$n" -gt "$after" ] && after=$n
done
revived() {
  xdotool key F2
  wait_until drawn_on || return 1
  import -window root "$WORK/revived.png" || return 1
  revived=$(orange "$WORK/revived.png")
  awk -v a="$after" -v r="$revived" -v s="$start_orange" 'BEGIN { exit !(r > a + (s - a) / 2) }'
}
wait_until revived || fail "no fish came back with F2: orange $after before, $revived after"

quit_game
echo "PASS (orange $start_orange -> $after -> $revived, cannon $changed)"
