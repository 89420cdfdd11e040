#!/usr/bin/env bash
# A settings file saved by an editor as UTF-8 with a byte-order mark, its
# pictures and music named in several scripts: at the start the pictures
# show and the music plays, only the file that is missing is named (as it is
# called), and after the game saved both lists the file keeps its mark and
# every name byte for byte.
set -u
source "$(dirname "$0")/lib.sh" "$1"

red="$WORK/café-été.png"
blue="$WORK/Пейзаж 海.png"
missing="$WORK/ça n'existe pas.jpg"
track="$WORK/musique d'été ♪.wav"
convert -size 320x240 "xc:#ff2020" "$red" || fail "no picture"
convert -size 320x240 "xc:#2020ff" "$blue" || fail "no picture"
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
bytes=$((22050 * 2 * 30))
{ printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16; printf '\x01\x00\x01\x00'; le32 22050
  le32 44100; printf '\x02\x00\x10\x00data'; le32 $bytes; head -c $bytes /dev/zero; } > "$track"

write_counts 23=1
{
  printf '\xEF\xBB\xBF'
  printf '[Custom Images]\r\nRandomImage=0\r\nCycImage=1\r\nRepeatImage=0\r\nOwnImage=1\r\nImageTime=1\r\n'
  printf 'ImageSum=3\r\nImageList0=%s\r\nImageList1=%s\r\nImageList2=%s\r\n' "$red" "$missing" "$blue"
  printf '[Custom Settings]\r\nRandomMusic=0\r\nCycMusic=1\r\nRepeatMusic=0\r\nOwnMusic=1\r\n'
  printf 'MusicSum=1\r\nMusicList0=%s\r\n' "$track"
  cat "$INI"
} > "$WORK/edited.ini"
mv "$WORK/edited.ini" "$INI"
head -n 17 "$INI" > "$WORK/lists.txt"

start_game
wait_window Parvolune
wait_lit "$WORK/first.png" || fail "the tank was never drawn"

# The one message names the missing picture alone.
wait_until grep -q "cannot be used now" "$WORK/game.log" || fail "no message about the missing picture"
grep -qF "$missing" "$WORK/game.log" || fail "the missing picture was not named as it is called"
for name in "$red" "$blue" "$track"; do
  ! grep -qF "$name" "$WORK/game.log" || fail "'$name' was named although it is there"
done
grep -q "This file of your lists cannot be used now" "$WORK/game.log" || fail "the message does not speak of one file"
wait_until bash -c '[ "$(xdotool search --onlyvisible --name "^Parvolune$" 2>/dev/null | wc -l)" -ge 2 ]' ||
  fail "the message box did not show"
close_message_box || fail "the message box did not close"

# Both pictures reach the back wall.
wall_shows red blue || fail "the pictures named in other scripts did not show (saw: $SEEN)"

# The music dialog shows the track playing, and saves its list; Esc saves the pictures'.
xdotool key F5
wait_window "3D Parvolune - Music Settings"
wait_focus "$WINDOW_ID"
xdotool key Escape
wait_gone "3D Parvolune - Music Settings"
quit_game
head -c 3 "$INI" | cmp -s - <(printf '\xEF\xBB\xBF') || fail "the byte-order mark was lost"
head -n 17 "$INI" | cmp -s - "$WORK/lists.txt" || {
  diff <(od -c "$WORK/lists.txt") <(head -n 17 "$INI" | od -c) >&2
  fail "the lists did not come back byte for byte"
}
echo "PASS (wall: $SEEN)"
