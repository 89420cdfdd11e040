#!/usr/bin/env bash
# Nobody looks, the game rests: minimised, unmapped or on another workspace
# under a window manager, the game draws no frame and its tick no longer
# comes at the frame rate, while the built-in music plays on; once the window
# shows again, frames go on from where they stopped. The game tells each tick
# (PARVOLUNE_TRACE_TICKS): the frames drawn so far. What share of a core the
# hidden game takes is a figure of bench/rest-share, not a test.
#
# The help text is the frame clock too: it shows for the first 100 frames
# after the start, four seconds at the least. Hidden as soon as the first
# frame shows, the window must come back with the text still up, which then
# goes by itself.
set -u
source "$(dirname "$0")/lib.sh" "$1"

HIDDEN_SECONDS=${PV_E2E_HIDDEN_SECONDS:-5}
FRAME_PERIOD_MS=40

# A display of the test's own with a window manager (minimising and
# workspaces need one).
own_display openbox

# An empty tank: nothing but the floor, the bubbles (in a column at the left)
# and the help text.
write_counts
AUDIO="$WORK/audio.raw"

shown() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  xdotool search --onlyvisible --pid "$GAME_PID" --name Parvolune 2>/dev/null | grep -qx "$WINDOW"
}
hidden() { ! shown; }
audio_bytes() { stat -c %s "$AUDIO" 2>/dev/null || echo 0; }
read -r SW SH < <(xdotool getdisplaygeometry)

# The ticks the game told so far.
ticks() { grep -c '^parvolune: tick: ' "$WORK/game.log"; }
# resting: the game's last two ticks drew no frame between them, as one
# read of the log has them (the game writes on meanwhile).
resting() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  local last
  last=$(grep '^parvolune: tick: ' "$WORK/game.log" | tail -2)
  [ "$(wc -l <<<"$last")" = 2 ] && [ "$(cut -d' ' -f3 <<<"$last" | uniq | wc -l)" = 1 ]
}

# drawn: a look at the screen (kept in $WORK/look.xwd) finds a frame: the
# floor's green fills most of the lowest tenth.
drawn() {
  xwd -root -silent >"$WORK/look.xwd" 2>/dev/null || return 1
  awk -v f="$(convert "$WORK/look.xwd" -crop "${SW}x$(( SH / 10 ))+0+$(( SH * 9 / 10 ))" \
      -channel G -separate -threshold 30% -format "%[fx:mean]" info:)" 'BEGIN { exit !(f > 0.5) }'
}
# help_pixels: white pixels of the last look where the help text stands, the
# middle of the upper half (clear of the bubbles).
help_pixels() {
  convert "$WORK/look.xwd" -crop "$(( SW / 2 ))x$(( SH / 4 ))+$(( SW * 3 / 8 ))+$(( SH / 4 ))" \
    -colorspace Gray -threshold 80% -format "%[fx:round(mean*w*h)]" info:
}
help_gone() { drawn && [ "$(help_pixels)" -lt 50 ]; }

for case in minimised unmapped "on another workspace"; do
  rm -f "$AUDIO"
  start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO" PARVOLUNE_TRACE_TICKS=1
  wait_window Parvolune
  WINDOW=$WINDOW_ID
  # Hidden once the first frame is drawn (the start-up's own work done),
  # with the help text up.
  wait_until drawn || fail "$case: no frame is drawn"
  n=$(help_pixels)
  [ "$n" -ge 200 ] || fail "$case: the help text had gone by the first look ($n pixels): no time to hide the window"
  case $case in
    minimised) xdotool windowminimize "$WINDOW" ;;
    unmapped) xdotool windowunmap "$WINDOW" ;;
    *) xdotool set_desktop 1 ;;
  esac
  wait_until hidden || fail "$case: the window stays on screen"
  wait_until resting || fail "$case: hidden, the game goes on drawing frames"

  # Over the hidden interval (a measure, not a wait: a busy machine only
  # makes ticks fewer) no frame is drawn and the ticks come at a third of the
  # frame rate at the most; the music goes on meanwhile.
  t0=$(date +%s%N) frames0=$(frames_drawn) ticks0=$(ticks) bytes0=$(audio_bytes)
  sleep "$HIDDEN_SECONDS"
  frames1=$(frames_drawn) ticks1=$(ticks) bytes1=$(audio_bytes) t1=$(date +%s%N)
  ms=$(( (t1 - t0) / 1000000 ))
  echo "$case: $(( ticks1 - ticks0 )) ticks and $(( frames1 - frames0 )) frames in $ms ms hidden"
  [ "$frames1" = "$frames0" ] || fail "$case: hidden, the game drew $(( frames1 - frames0 )) frames in $ms ms"
  [ $(( ticks1 - ticks0 )) -le $(( ms / (3 * FRAME_PERIOD_MS) + 2 )) ] ||
    fail "$case: hidden, the game ticked $(( ticks1 - ticks0 )) times in $ms ms, near its frame rate"
  [ "$bytes1" -gt "$bytes0" ] || fail "$case: no sound was played while hidden"
  cmp -s <(tail -c +$(( bytes0 + 1 )) "$AUDIO" | head -c $(( bytes1 - bytes0 ))) \
    <(head -c $(( bytes1 - bytes0 )) /dev/zero) && fail "$case: the music fell silent while hidden"

  case $case in
    minimised | unmapped) xdotool windowmap "$WINDOW" ;;
    *) xdotool set_desktop 0 ;;
  esac
  wait_until shown || fail "$case: the window did not come back"
  wait_until drawing_since "$frames1" || fail "$case: shown again, the game draws no frame"
  # The first frame back still has the help text: the frames went on from
  # where they stopped, not from where the hidden time would have taken them.
  wait_until drawn || fail "$case: no frame after the window came back"
  n=$(help_pixels)
  echo "$case: $n pixels of help text in the first frame back"
  [ "$n" -ge 200 ] || fail "$case: the help text had gone by the first frame back: frames were drawn while hidden"
  wait_until help_gone || fail "$case: the help text stays: frames did not go on"
  quit_game "$case"
done
echo "PASS"
