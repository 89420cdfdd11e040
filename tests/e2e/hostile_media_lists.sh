#!/usr/bin/env bash
# The player's lists holding files that cannot be used: a FIFO, a link to a
# device, a folder, a file on a drive not mounted, a picture whose header
# claims a huge size, a WAV of 0 channels, a name that ends in a space; and
# pictures that cost far more than their size: a progressive JPEG of 16384 x
# 16384 pixels in 18,000 scans (198 KB; it decoded for minutes and the game
# stayed minutes after Esc), PNGs of 100 and 300 text chunks inflating to 8 MB
# each (771 KB and 2.3 MB; 4 GB, and an abort). The tank shows and goes on,
# within 400 MB; one message names the files that could not be used; the good
# pictures reach the back wall (the PNGs of text chunks too) and the good
# track plays; Esc ends the game, no decoding held (the time it takes is
# told); the lists come back whole in the settings file after the game
# saves them.
set -u
source "$(dirname "$0")/lib.sh" "$1"

M="$WORK/media"
mkdir -p "$M/folder.bmp" "$M/folder.flac"
convert -size 320x240 "xc:#2020ff" "$M/blue.png" || fail "no picture"
convert -size 320x240 "xc:#20d020" "$M/green.png" && mv "$M/green.png" "$M/green ends in a space.png " || fail "no picture"
mkfifo "$M/fifo.jpg" "$M/fifo.mp3"
ln -s /dev/zero "$M/zero.png"
ln -s /dev/urandom "$M/random.ogg"
# A small JPEG whose frame header claims 16384 x 4096 pixels.
convert -size 64x64 "xc:#d02020" "$M/small.jpg"
python3 - "$M/small.jpg" "$M/huge.jpg" <<'PY'
import sys
b = bytearray(open(sys.argv[1], 'rb').read())
i = b.find(b'\xff\xc0')
b[i + 5:i + 9] = (4096).to_bytes(2, 'big') + (16384).to_bytes(2, 'big')
open(sys.argv[2], 'wb').write(b)
PY
python3 - "$M" <<'PY'
import struct, sys, zlib
folder = sys.argv[1]
def segment(marker, body):
    return b'\xff' + bytes([marker]) + struct.pack('>H', len(body) + 2) + body
# One component of 16384 x 16384, Huffman tables of one code; a DC scan and
# 18,000 AC scans of one byte each (read as zeros, each a pass over the picture).
jpeg = b'\xff\xd8' + segment(0xDB, b'\x00' + b'\x01' * 64)
jpeg += segment(0xC2, struct.pack('>BHHB', 8, 16384, 16384, 1) + b'\x01\x11\x00')
table = b'\x01' + b'\x00' * 15 + b'\x00'
jpeg += segment(0xC4, b'\x00' + table) + segment(0xC4, b'\x10' + table)
jpeg += segment(0xDA, b'\x01\x01\x00\x00\x00\x00') + b'\x00'
jpeg += (segment(0xDA, b'\x01\x01\x00\x01\x3f\x00') + b'\x00') * 18000 + b'\xff\xd9'
open(folder + '/scans.jpg', 'wb').write(jpeg)
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
# A yellow 8 x 8 picture after `count` zTXt chunks of 7.9 MB of text each.
text = zlib.compress(b'a' * 7900000, 9)
rows = zlib.compress((b'\x00' + b'\xe0\xd0\x20' * 8) * 8)
for count in (100, 300):
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 8, 8, 8, 2, 0, 0, 0))
    png += b''.join(chunk(b'zTXt', b'Comment%d\x00\x00' % i + text) for i in range(count))
    open('%s/text%d.png' % (folder, count), 'wb').write(png + chunk(b'IDAT', rows) + chunk(b'IEND', b''))
PY
[ -s "$M/text300.png" ] || fail "no costly pictures"
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
# wav FILE CHANNELS: 1.5 s of silence, 16-bit, 22050 Hz.
wav() {
  local bytes=$((22050 * 2 * 3 / 2))
  { printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16; printf '\x01\x00'; printf "\\x0$2\\x00"; le32 22050
    le32 44100; printf '\x02\x00\x10\x00data'; le32 $bytes; head -c $bytes /dev/zero; } > "$1"
}
wav "$M/good.wav" 1
wav "$M/mute.wav" 0

pictures=("$M/blue.png" "$M/fifo.jpg" "$M/zero.png" "$M/folder.bmp" "/media/unplugged/reef.jpg" "$M/huge.jpg"
          "$M/green ends in a space.png " "$M/scans.jpg" "$M/text100.png" "$M/text300.png")
tracks=("$M/good.wav" "$M/mute.wav" "$M/fifo.mp3" "$M/random.ogg" "$M/folder.flac" "/media/unplugged/song.mp3")
bad=("$M/fifo.jpg" "$M/zero.png" "$M/folder.bmp" "/media/unplugged/reef.jpg" "$M/scans.jpg" "$M/mute.wav" "$M/fifo.mp3"
     "$M/random.ogg" "$M/folder.flac" "/media/unplugged/song.mp3")

write_counts 23=1
{
  printf '[Custom Images]\r\nCycImage=1\r\nOwnImage=1\r\nImageTime=1\r\nImageSum=%d\r\n' ${#pictures[@]}
  for i in "${!pictures[@]}"; do
    p=${pictures[$i]}
    [ "${p% }" != "$p" ] && p="\"$p\""  # a name ending in a space is kept in quotes
    printf 'ImageList%d=%s\r\n' "$i" "$p"
  done
  printf '[Custom Settings]\r\nCycMusic=1\r\nRepeatMusic=0\r\nOwnMusic=1\r\nMusicSum=%d\r\n' ${#tracks[@]}
  for i in "${!tracks[@]}"; do printf 'MusicList%d=%s\r\n' "$i" "${tracks[$i]}"; done
} >> "$INI"

t0=$(date +%s%N)
start_game
wait_window Parvolune
wait_lit "$WORK/first.png" 60 || fail "the tank was never drawn"
echo "tank drawn after $(( ($(date +%s%N) - t0) / 1000000 )) ms"

# One message box (a second window of the game's title), and only one.
wait_until message_box || fail "no message about the files that cannot be used"
echo "message after $(( ($(date +%s%N) - t0) / 1000000 )) ms"
[ -n "${PV_SCREENSHOT_DIR:-}" ] && import -window root "$PV_SCREENSHOT_DIR/hostile_lists_message.png"
close_message_box || fail "the message did not close"

# The good pictures reach the back wall: blue, green or yellow over most of the top.
wall_shows blue green yellow || {
  [[ "$SEEN" == *blue* ]] || fail "the good picture never showed (saw: $SEEN)"
  [[ "$SEEN" == *green* ]] || fail "the picture whose name ends in a space never showed (saw: $SEEN)"
  fail "the PNGs of text chunks never showed (saw: $SEEN)"
}
# One message came, and no second: the game showed two windows of its title,
# the frame and the message.
[ "$(shown_windows 'w[0-9]+\(Parvolune\)')" = 2 ] || fail "a second message came: $(grep '^shown' "$TRACE")"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
# Every picture has been looked at, decoded or refused: the game's memory
# at its highest stayed within 400 MB.
peak=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$GAME_PID/status")
echo "memory at its highest: $peak MB"
[ -n "$peak" ] && [ "$peak" -lt 400 ] || fail "the game took $peak MB"
[ -n "${PV_SCREENSHOT_DIR:-}" ] && cp "$WORK/wall.png" "$PV_SCREENSHOT_DIR/hostile_lists_wall.png"

# F5 and Esc: the Music dialog saves its list; Esc ends the game, which saves the pictures' list too.
for dialog in "F5:3D Parvolune - Music Settings:music" "F4:3D Parvolune - Background Settings:pictures"; do
  IFS=: read -r key name shot <<<"$dialog"
  wait_tank_keys
  xdotool key "$key"
  wait_window "$name"
  wait_focus "$WINDOW_ID"
  [ -n "${PV_SCREENSHOT_DIR:-}" ] && import -window root "$PV_SCREENSHOT_DIR/hostile_lists_$shot.png"
  xdotool key Escape
  wait_gone "$name"
done
wait_tank_keys
t1=$(date +%s%N)
quit_game
echo "ended $(( ($(date +%s%N) - t1) / 1000000 )) ms after Esc"
grep -qx "ImageSum=${#pictures[@]}"$'\r' "$INI" || fail "the pictures' list lost entries"
grep -qx "MusicSum=${#tracks[@]}"$'\r' "$INI" || fail "the music list lost entries"
grep -qxF "ImageList4=/media/unplugged/reef.jpg"$'\r' "$INI" || fail "the picture on the drive not mounted was dropped"
grep -qxF "ImageList7=$M/scans.jpg"$'\r' "$INI" || fail "the JPEG of 18,000 scans was dropped"
grep -qxF "ImageList6=\"$M/green ends in a space.png \""$'\r' "$INI" || fail "the name ending in a space was not kept"
grep -qxF "MusicList1=$M/mute.wav"$'\r' "$INI" || fail "the WAV of 0 channels was dropped"
echo "PASS (wall: $SEEN)"
