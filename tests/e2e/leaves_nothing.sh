#!/usr/bin/env bash
# The game leaves nothing behind. While it runs, its two lock files are in
# the runtime folder (mode 0600) and nothing but settings in the settings
# folder; however it ends that lets it run code (Esc, a start-up that fails,
# SIGTERM, SIGINT, SIGHUP, also while it unpacks its music into its temporary
# folder), the runtime folder is empty again and the settings folder holds
# the settings only. Without a runtime folder the locks go to the user's own
# private folder in $TMPDIR, which goes too. A copy killed outright leaves its
# lock files, which do not stop the next start.
set -u
source "$(dirname "$0")/lib.sh" "$1"

SETTINGS="$XDG_CONFIG_HOME/parvolune"

# nothing_left CASE: nothing of the game's in the runtime folder or $TMPDIR,
# only settings in the settings folder.
nothing_left() {
  local left
  left=$(find "$XDG_RUNTIME_DIR" -mindepth 1; find "$TMPDIR" -mindepth 1 -name 'parvolune*')
  [ -z "$left" ] || fail "$1: left behind: $left"
  only_settings "$1"
}

# only_settings CASE: the settings folder holds the settings files only.
only_settings() {
  local left
  left=$(ls -A "$SETTINGS" | grep -vx -e Quenmarl.ini -e parvolune-profile.ini)
  [ -z "$left" ] || fail "$1: the settings folder holds: $left"
}

# locks_in FOLDER CASE: the game's two lock files are in FOLDER, mode 0600.
locks_in() {
  local lock
  for name in Ardelwyn Parvolune; do
    lock=$(find "$1" -maxdepth 1 -name "parvolune-*-$name.lock")
    [ -n "$lock" ] && [ "$(stat -c %a "$lock")" = 600 ] || fail "$2: no lock file $name of mode 0600 in $1: $(ls -la "$1")"
  done
}

# A start and Esc.
start_game
wait_window Parvolune
locks_in "$XDG_RUNTIME_DIR" "running"
only_settings "running"
PARVOLUNE_LOCK=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'parvolune-*-Parvolune.lock')
quit_game
nothing_left "Esc"

# The signals that let it say why it ends. Started with job control, so that
# its SIGINT is not ignored as a background command's is.
for sig in TERM INT HUP; do
  set -m
  start_game
  set +m
  wait_window Parvolune
  locks_in "$XDG_RUNTIME_DIR" "SIG$sig"
  kill -s "$sig" "$GAME_PID"
  wait_exit
  [ "$EXIT_CODE" = $(( 128 + $(kill -l "$sig") )) ] || fail "SIG$sig ended the game with '$EXIT_CODE'"
  grep -q "the game ends: signal .* (SIG$sig)" "$WORK/game.log" || fail "SIG$sig: no line"
  nothing_left "SIG$sig"
done

# A signal while the game unpacks its music, which it restores into its
# temporary folder (6.8 MB) and then plays: the game is stopped (SIGSTOP) once
# the folder is seen to hold the music, and, as long as it still does then,
# given the signal and let go on (SIGCONT). A start whose music plays (the
# sound it mixes, into a file, is no longer silent) before it was seen so
# ends with Esc, and the next is tried.
AUDIO="$WORK/audio.raw"
stopped() {
  local stat
  for stat in /proc/"$GAME_PID"/task/*/stat; do
    [ "$(sed 's/^.*) \(.\).*/\1/' "$stat" 2>/dev/null)" = T ] || return 1
  done
}
unpacking_music() { compgen -G "$XDG_RUNTIME_DIR/parvolune-$GAME_PID-*/Music.*" >/dev/null; }
music_plays() { [ -n "$(tr -d '\0' 2>/dev/null <"$AUDIO" | head -c 1)" ]; }
# stop_unpacking_music: true with the game stopped while it unpacks its
# music; false when its music plays without that being seen.
stop_unpacking_music() {
  local end=$(( SECONDS + HANG_LIMIT ))
  until music_plays; do
    kill -0 "$GAME_PID" 2>/dev/null || started_again || fail "the game ended before it played its music"
    [ "$SECONDS" -lt "$end" ] || fail "the game did not play its music in $HANG_LIMIT s"
    unpacking_music || continue
    kill -STOP "$GAME_PID"
    wait_until stopped || fail "SIGSTOP did not stop the game"
    unpacking_music && return 0
    kill -CONT "$GAME_PID"
  done
  return 1
}
for sig in TERM INT HUP; do
  for (( tries = 1; ; tries++ )); do
    rm -f "$AUDIO"
    set -m
    start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO"
    set +m
    stop_unpacking_music && break
    [ "$tries" -lt 20 ] || fail "SIG$sig: the music was never seen unpacked in $tries starts"
    wait_window Parvolune
    quit_game "SIG$sig: a start past its music"
  done
  echo "SIG$sig: stopped while unpacking $(ls "$XDG_RUNTIME_DIR"/parvolune-"$GAME_PID"-*/ | tr '\n' ' ')(start $tries)"
  kill -s "$sig" "$GAME_PID"
  kill -CONT "$GAME_PID"
  wait_exit
  [ "$EXIT_CODE" = $(( 128 + $(kill -l "$sig") )) ] || fail "SIG$sig while unpacking ended the game with '$EXIT_CODE'"
  grep -q "the game ends: signal .* (SIG$sig)" "$WORK/game.log" || fail "SIG$sig while unpacking: no line"
  nothing_left "SIG$sig while unpacking the music"
done

# A start-up that fails: the second lock is held (by this script), the game
# says why and leaves the first lock it took behind it no more than the rest.
exec 9>"$PARVOLUNE_LOCK"
flock -n 9 || fail "cannot hold $PARVOLUNE_LOCK"
start_game
wait_exit
exec 9>&-
[ "$EXIT_CODE" = 0 ] || fail "the failed start-up ended with '$EXIT_CODE'"
grep -q "^parvolune: the game ends: another copy runs on the same settings" "$WORK/game.log" ||
  fail "the failed start-up did not say why it ended"
rm "$PARVOLUNE_LOCK"
nothing_left "failed start-up"

# Killed outright: its lock files stay; the next start runs and, ended, leaves
# nothing, neither of its own nor of the killed one's.
start_game
wait_window Parvolune
kill -KILL "$GAME_PID"
wait_exit
locks_in "$XDG_RUNTIME_DIR" "killed"
start_game
wait_window Parvolune
quit_game "after a killed copy"
nothing_left "after a killed copy"

# Without a runtime folder: the user's own private folder in $TMPDIR.
OWN="$TMPDIR/parvolune-$(id -u)"
start_game -u XDG_RUNTIME_DIR
wait_window Parvolune
[ "$(stat -c %a "$OWN")" = 700 ] || fail "no private folder $OWN"
locks_in "$OWN" "no runtime folder"
only_settings "no runtime folder"
quit_game "no runtime folder"
nothing_left "no runtime folder"
echo "PASS"
