#!/usr/bin/env bash
# A settings file the game cannot write: its folder read-only, the file
# read-only, the disk full, a folder that cannot be made. The game says so once, in a box naming the file
# and why and in one line on standard error, goes on, and once the file can
# be written again the next save writes everything the first start could
# not (here the Plants dialog's), or, with no save before it, the end of the
# game does (Esc, or the window manager's close; it makes the settings folder
# that could not be made, as a save does); what the end cannot write either
# it lists on standard error.
# The file is never left half written, and every rewrite is on the disk, the
# rename in its folder too.
set -u
source "$(dirname "$0")/lib.sh" "$1"

# A case that fails leaves its folder read-only: writable again before the
# work folder goes.
eval "remove_work_$(declare -f cleanup)"
cleanup() {
  local status=$?
  chmod -R u+w "$WORK" 2>/dev/null
  (exit "$status")
  remove_work_cleanup
}

# Permission bits bind a user without privileges only: as root the game runs
# as a user id that no password entry names (the test's own display lets
# every local user in).
if [ "$(id -u)" = 0 ]; then
  PLAYER=54321
  while getent passwd "$PLAYER" >/dev/null; do PLAYER=$((PLAYER + 1)); done
  chmod 711 "$WORK"
else
  PLAYER=$(id -u)
fi

# new_case NAME: the case's own places, the player's; a settings file with
# the counts of an empty tank and no Aquarium section, which a start writes.
new_case() {
  CASE="$1"
  local home="$WORK/$CASE"
  export XDG_CONFIG_HOME="$home/config"
  FOLDER="$XDG_CONFIG_HOME/parvolune"
  INI="$FOLDER/Quenmarl.ini"
  TRACE="$home/trace"
  mkdir -p "$FOLDER" "$home/run" "$home/tmp"
  chmod 700 "$home/run" "$home/tmp"
  write_counts
  cp "$INI" "$home/before.ini"
  [ "$(id -u)" = 0 ] && chown -R "$PLAYER:$PLAYER" "$home"
  AS_PLAYER=(env -i DISPLAY="$DISPLAY" XDG_CONFIG_HOME="$XDG_CONFIG_HOME"
             XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" SDL_AUDIODRIVER=dummy PATH=/usr/bin:/bin
             PARVOLUNE_INPUT_TRACE="$TRACE")
  [ "$(id -u)" = 0 ] && AS_PLAYER=(setpriv --reuid="$PLAYER" --regid="$PLAYER" --clear-groups "${AS_PLAYER[@]}")
}

said() { grep -c -F -- "$1" "$WORK/game.log"; }
# The box that says it (its text goes to standard error too), and the line.
told() { [ "$(said "$INI is not saved: $WHY")" -ge 1 ] && [ "$(said "The settings cannot be saved:")" -ge 1 ]; }

# answer_box: Return to the box, until it is gone (a key sent before the box
# takes keys is lost).
answer_box() {
  message_box || return 0
  xdotool windowfocus "$BOX" 2>/dev/null
  xdotool key --window "$BOX" Return 2>/dev/null
  sleep 0.5
  ! message_box
}

# The settings file as the game sees it (through its mount namespace, if it
# has one of its own).
seen() { echo "${VIEW:+/proc/$GAME_PID/root}$INI"; }

# saved_all: the file holds the keys the first start could not write, and
# the counts as they were (COUNTS: a pattern of them, for a start that drew
# them).
saved_all() {
  local file count="${COUNTS:-0}"; file=$(seen)
  grep -qs "^QIPAONUM=100"$'\r' "$file" && grep -qs "^Fish0=$count"$'\r' "$file" &&
    grep -qs "^Plants16=$count"$'\r' "$file"
}

# unchanged: the settings file is as the case made it, or, where it made
# none, still none.
unchanged() {
  if [ -e "$WORK/$CASE/before.ini" ]; then cmp -s "$(seen)" "$WORK/$CASE/before.ini"; else [ ! -e "$(seen)" ]; fi
}

# run_case NAME WHY UNBLOCK [COMMAND...]: the game, started through COMMAND
# with the file blocked, tells it once and goes on; after UNBLOCK the
# Plants dialog's save writes it all.
run_case() {
  local name="$1" unblock="$3"
  WHY="$2"
  shift 3
  started() { kill -0 "$GAME_PID" 2>/dev/null || fail "$name: the game ended"; told; }
  start_game "$@" "${AS_PLAYER[@]}"
  wait_until started || fail "$name: not told that the settings cannot be saved"
  wait_until message_box || fail "$name: no box"
  unchanged || fail "$name: the file changed"
  "$unblock"
  wait_until answer_box || fail "$name: the box stays"
  wait_window Parvolune
  wait_lit "$WORK/$CASE/lit.png" || fail "$name: the tank stays black"
  wait_tank_keys
  xdotool key F3
  wait_window "Plants Settings"
  wait_until saved_all || fail "$name: the next save did not write it all: $(cat -v "$(seen)")"
  left=$(find "$(dirname "$(seen)")" -name '.Quenmarl.ini.*.tmp')
  [ -z "$left" ] || fail "$name: left behind: $left"
  xdotool key Escape
  wait_gone "Plants Settings"
  quit_game "$name"
  [ "$(said "is not saved")" = 1 ] || fail "$name: standard error told it $(said "is not saved") times"
  [ "$(said "The settings cannot be saved:")" = 1 ] || fail "$name: more than one box"
  echo "$name: told once ($WHY), saved all afterwards"
}

# A read-only settings folder.
new_case folder
chmod 555 "$FOLDER"
writable_folder() { chmod 755 "$FOLDER"; }
run_case "read-only folder" "Permission denied" writable_folder

# A read-only settings file.
new_case file
chmod 444 "$INI"
writable_file() { chmod 644 "$INI"; }
run_case "read-only file" "Permission denied" writable_file

# config_as_file: the case's $XDG_CONFIG_HOME is a file, so the settings
# folder cannot be made (and no settings file is there); no_config_file
# removes that file.
config_as_file() {
  rm -r "$XDG_CONFIG_HOME" "$WORK/$CASE/before.ini"
  echo "not a folder" > "$XDG_CONFIG_HOME"
  if [ "$(id -u)" = 0 ]; then chown "$PLAYER:$PLAYER" "$XDG_CONFIG_HOME"; fi
}
no_config_file() { rm "$XDG_CONFIG_HOME"; }

# A settings folder that cannot be made: $XDG_CONFIG_HOME is a file. The
# settings stay where they belong, not in the runtime folder, gone at logout;
# once that file is gone the next save makes the folder.
new_case no-folder
config_as_file
COUNTS="[01]"
run_case "folder that cannot be made" "$XDG_CONFIG_HOME is not a folder" no_config_file
COUNTS=
[ -z "$(find "$WORK/$CASE/run" "$WORK/$CASE/tmp" -name Quenmarl.ini)" ] || fail "no-folder: a settings file elsewhere"

# A full disk: the settings folder on a small file system that a filler
# file fills up, in a mount namespace of the game's own.
new_case full
if unshare -m --propagation private true 2>/dev/null; then
  cp "$INI" "$WORK/full/player.ini"
  room_again() { rm -f "$(dirname "$(seen)")/filler"; }
  VIEW=1
  run_case "full disk" "No space left on device" room_again \
    unshare -m --propagation private sh -c '
      mount -t tmpfs -o size=64k,mode=0755 tmpfs "$1" && cp "$2" "$1/Quenmarl.ini" &&
      chown "$3:$3" "$1" "$1/Quenmarl.ini" || exit 111
      dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null
      shift 3; exec "$@"' sh "$FOLDER" "$WORK/full/player.ini" "$PLAYER"
  VIEW=
else
  echo "full disk: skipped (no mount namespace can be made here)"
fi

# close_window [CASE]: the window manager (openbox, its Alt+F4) closes the
# game's window, until the game ends: status 0 and its line.
close_window() {
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null
  keep_pressing alt+F4
  [ "$EXIT_CODE" = 0 ] || fail "${1:+$1: }the window's close ended the game with '$EXIT_CODE'"
  grep -qx "parvolune: the game ends: its window was closed" "$WORK/game.log" ||
    fail "${1:+$1: }the window's close did not say it ended the game"
}

# run_exit_case NAME WHY UNBLOCK [END]: the game, started with the file
# blocked, tells it and goes on; ended without another save (by END, a
# function given the case's name: quit_game, Esc, by default), after UNBLOCK
# (when not "-"; once the box is closed and the game has started) the end
# writes it all, else it lists what is lost.
run_exit_case() {
  local name="$1" unblock="$3" end="${4:-quit_game}"
  WHY="$2"
  started() { kill -0 "$GAME_PID" 2>/dev/null || fail "$name: the game ended"; told; }
  start_game "${AS_PLAYER[@]}"
  wait_until started || fail "$name: not told that the settings cannot be saved"
  # The box holds up the game's start; it is answered once it is up.
  wait_until message_box || fail "$name: no box"
  wait_until answer_box || fail "$name: the box stays"
  wait_window Parvolune
  wait_tank_keys
  [ "$unblock" = - ] || "$unblock"
  "$end" "$name"
  local lost="$INI is not saved: $WHY; these changes are lost:"
  if [ "$unblock" = - ]; then
    cmp -s "$(seen)" "$WORK/$CASE/before.ini" || fail "$name: the file changed"
    [ "$(said "$lost")" = 1 ] || fail "$name: the end did not say once what is lost"
    grep -qx "parvolune:   \[Aquarium Settings\] QIPAONUM=100" "$WORK/game.log" ||
      fail "$name: the lost keys are not listed"
  else
    saved_all || fail "$name: the end did not write it all: $(cat -v "$(seen)")"
    [ "$(said "these changes are lost")" = 0 ] || fail "$name: told lost what the end wrote"
    [ "$(said "is not saved")" = 1 ] || fail "$name: the end told a failed try: $(grep "is not saved" "$WORK/game.log")"
  fi
  [ "$(said "The settings cannot be saved:")" = 1 ] || fail "$name: more than one box"
  echo "$name: the end $([ "$unblock" = - ] && echo "listed what is lost" || echo "wrote it all")"
}

# A read-only settings file made writable again while the game runs: the end
# of the game writes what the start could not.
new_case exit-saved
chmod 444 "$INI"
run_exit_case "saved at the end" "Permission denied" writable_file

# end_without_folder NAME END: $XDG_CONFIG_HOME a file at the start, gone
# before the game ends by END: the end makes the settings folder, as the next
# save would, and writes it all.
end_without_folder() {
  new_case "exit-no-folder-$2"
  config_as_file
  COUNTS="[01]"
  run_exit_case "$1" "$XDG_CONFIG_HOME is not a folder" no_config_file "$2"
  COUNTS=
}
end_without_folder "folder made at the end" quit_game

# A read-only settings file to the end: the end says what is lost.
new_case exit-lost
chmod 444 "$INI"
run_exit_case "lost at the end" "Permission denied" -

# Every rewrite is on the disk before its rename, and the rename is flushed
# with its folder.
new_case durable
start_game strace -f -qq -e trace=openat,fsync,rename -o "$WORK/durable/trace" "${AS_PLAYER[@]}"
wait_window Parvolune
quit_game durable
awk -v folder="$FOLDER/" '
  /rename\(".*\/\.Quenmarl\.ini\.[0-9]+-[0-9]+\.tmp"/ { renamed[$1] = 1; n++ }
  renamed[$1] && index($0, "openat(AT_FDCWD, \"" folder "\", O_RDONLY|O_CLOEXEC|O_DIRECTORY") {
    fd[$1] = $NF
  }
  renamed[$1] && fd[$1] != "" && $0 ~ "fsync\\(" fd[$1] "\\)" { flushed++; renamed[$1] = 0; fd[$1] = "" }
  END { exit !(n >= 1 && flushed == n) }' "$WORK/durable/trace" ||
  fail "durable: a rename was not flushed with its folder: $(grep -E 'rename|O_DIRECTORY|fsync' "$WORK/durable/trace" | head -20)"

# The end through the window manager's close of the game's window.
own_display openbox
end_without_folder "folder made at the end, window closed" close_window
echo "PASS"
