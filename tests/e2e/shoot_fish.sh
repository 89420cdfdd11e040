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

start_game PARVOLUNE_TRACE_TICKS=1
wait_window Parvolune
wait_lit "$WORK/lit.png" || fail "the tank stays black"
# A frame drawn since the look $1 (the screen has changed).
drawn_since() {
  import -window root "$WORK/next.png" || return 1
  [ "$(convert "$WORK/$1.png" "$WORK/next.png" -compose difference -composite \
      -colorspace Gray -threshold 10% -format "%[fx:round(mean*w*h)]" info:)" -gt 200 ]
}
# The fish's orange once frames go on (the first lit shot can be of a frame
# not yet whole): the most of three shots after the picture first changes.
wait_until drawn_since lit || fail "no frames are drawn"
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

# Shoot across the tank, then F2: the fish hit come back at once, a rise in
# the clownfish orange that swimming does not make between two looks a
# moment apart (swimming alone changes it by as much as a fifth over a
# minute, as the fish turn, crowd and swim nearer or farther).
# The cannon keeps four shots in flight and a key beyond them clears them
# all, and a shot flies for some twenty frames: so the shots go four at a
# time, each at the next angle of a sweep, and the next four wait until the
# game has drawn twenty frames, as its ticks tell (on a busy machine frames
# come slowly, and keys pressed faster than that only clear the shots before
# they land).
pattern=($(printf 'Left %.0s' $(seq 1 16)) $(printf 'Right %.0s' $(seq 1 32)) $(printf 'Left %.0s' $(seq 1 16)))
next_key=0
four_shots() {
  for _ in 1 2 3 4; do
    xdotool key "${pattern[next_key % ${#pattern[@]}]}"
    next_key=$(( next_key + 1 ))
    sleep 0.05
  done
  wait_until drawing_since $(( $(frames_drawn) + 20 ))
}
need=$(( start_orange * 3 / 40 ))  # three fish of forty
best=0
rounds=0
until [ "$best" -ge "$need" ]; do
  [ "$rounds" -lt 40 ] ||
    fail "F2 brought too few fish back: at most $best of $need orange pixels in $rounds rounds of eight shots (orange $start_orange at the start)"
  four_shots || fail "no frames are drawn while the shots fly"
  four_shots || fail "no frames are drawn while the shots fly"
  rounds=$(( rounds + 1 ))
  import -window root "$WORK/shot.png" || continue
  after=$(orange "$WORK/shot.png")
  xdotool key F2
  wait_until drawn_since shot || fail "no frames are drawn after F2"
  import -window root "$WORK/revived.png" || continue
  revived=$(orange "$WORK/revived.png")
  [ $(( revived - after )) -gt "$best" ] && best=$(( revived - after ))
done

quit_game
echo "PASS (orange $start_orange, F2 brought back $best after $rounds rounds, cannon $changed)"
