#!/usr/bin/env bash
# Every fish species the game has registers itself: a tank holding fish of one
# species only is not empty (no "Game Over"), and its fish swim (the picture
# changes from one moment to the next).
set -u
source "$(dirname "$0")/lib.sh" "$1"

for species in 3 23; do
  mkdir -p "$XDG_CONFIG_HOME/parvolune"
  {
    printf '[Fish Number]\r\n'
    for k in $(seq 0 24); do n=0; [ "$k" = "$species" ] && n=10; printf 'Fish%d=%d\r\n' "$k" "$n"; done
    printf '[Plants Number]\r\n'
    for k in $(seq 0 16); do printf 'Plants%d=0\r\n' "$k"; done
  } > "$INI"

  start_game
  wait_window Parvolune
  wait_lit "$WORK/a.png" || fail "species $species: the tank stays black"
  # The picture changes from one shot to the next (however slow the frames).
  moved=0
  swims() {
    import -window root "$WORK/b.png" || return 1
    moved=$(convert "$WORK/a.png" "$WORK/b.png" -compose difference -composite \
      -colorspace Gray -threshold 10% -format "%[fx:round(mean*w*h)]" info:)
    mv "$WORK/b.png" "$WORK/a.png"
    [ "$moved" -gt 200 ]
  }
  wait_until swims || fail "species $species: nothing swims ($moved pixels changed)"
  xdotool search --onlyvisible --name "Game Over" >/dev/null 2>&1 &&
    fail "species $species: the tank is empty (Game Over)"
  quit_game "species $species"
  echo "species $species: $moved pixels changed"
done
echo "PASS"
