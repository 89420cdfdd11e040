#!/usr/bin/env bash
# With no audio device at all the game runs, silently.
set -u
source "$(dirname "$0")/lib.sh" "$1"

start_game SDL_AUDIODRIVER=alsa AUDIODEV=/nonexistent ALSA_CONFIG_PATH=/nonexistent
wait_window Parvolune
wait_lit "$WORK/lit.png" || fail "the tank stays black"
# The word comes when the game first opens the sound, which a busy machine
# may reach after the first frame.
wait_until grep -q "no audio device" "$WORK/game.log" || fail "no word of the missing audio device"
quit_game
echo "PASS"
