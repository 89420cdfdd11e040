#!/usr/bin/env bash
# A playlist of music files whose headers lie: FLAC files whose stream
# information counts more channels than their frames carry (2 claimed and
# 1 carried, 3 and 2: the sound library's FLAC reader crashed on them),
# a FLAC and a WAV file at 1 Hz (converted to the device's rate in one
# piece they took gigabytes and seconds without a frame), then a good track.
# The tank shows and keeps drawing; one message names the files that cannot
# be used; the good track plays; the game stays small and Esc ends it; the
# list comes back whole in the settings file.
set -u
source "$(dirname "$0")/lib.sh" "$1"

M="$WORK/music"
mkdir -p "$M"
# flac FILE CLAIMED CARRIED RATE FRAMES: frames of 1024 samples of a sine,
# each channel's samples as they are (verbatim), 16 bits.
python3 - "$M" <<'PY' || fail "no FLAC files"
import math, struct, sys

def crc8(data):
    c = 0
    for b in data:
        c ^= b
        for _ in range(8):
            c = ((c << 1) ^ 0x07) & 0xFF if c & 0x80 else (c << 1) & 0xFF
    return c

def crc16(data):
    c = 0
    for b in data:
        c ^= b << 8
        for _ in range(8):
            c = ((c << 1) ^ 0x8005) & 0xFFFF if c & 0x8000 else (c << 1) & 0xFFFF
    return c

def flac(path, claimed, carried, rate, frames, block=1024):
    info = struct.pack('>HH', block, block) + bytes(6)
    info += ((rate << 44) | ((claimed - 1) << 41) | (15 << 36) | frames * block).to_bytes(8, 'big') + bytes(16)
    out = b'fLaC' + bytes([0x80, 0, 0, len(info)]) + info
    for n in range(frames):
        # Fixed block size, its size in 16 bits after the frame number, the rate
        # of the stream information, `carried` channels of 16 bits.
        head = bytes([0xFF, 0xF8, 0x70, ((carried - 1) << 4) | 0x08, n]) + struct.pack('>H', block - 1)
        frame = head + bytes([crc8(head)])
        for c in range(carried):
            frame += b'\x02' + b''.join(struct.pack('>h', int(8000 * math.sin((n * block + i) * 0.06 * (c + 1))))
                                        for i in range(block))
        out += frame + struct.pack('>H', crc16(frame))
    open(path, 'wb').write(out)

flac(sys.argv[1] + '/two-claimed-one-carried.flac', 2, 1, 22050, 15)
flac(sys.argv[1] + '/three-claimed-two-carried.flac', 3, 2, 22050, 8)
flac(sys.argv[1] + '/one-hertz.flac', 1, 1, 1, 8)
PY
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
# wav FILE RATE BYTES: mono 16-bit silence.
wav() {
  { printf 'RIFF'; le32 $((36 + $3)); printf 'WAVEfmt '; le32 16; printf '\x01\x00\x01\x00'; le32 "$2"
    le32 $(($2 * 2)); printf '\x02\x00\x10\x00data'; le32 "$3"; head -c "$3" /dev/zero; } > "$1"
}
wav "$M/one-hertz.wav" 1 16384
wav "$M/good.wav" 22050 66150

tracks=("$M/two-claimed-one-carried.flac" "$M/three-claimed-two-carried.flac" "$M/one-hertz.flac"
        "$M/one-hertz.wav" "$M/good.wav")
write_counts 23=1
{
  printf '[Custom Settings]\r\nRandomMusic=0\r\nCycMusic=1\r\nRepeatMusic=0\r\nOwnMusic=1\r\nMusicSum=%d\r\n' ${#tracks[@]}
  for i in "${!tracks[@]}"; do printf 'MusicList%d=%s\r\n' "$i" "${tracks[$i]}"; done
} >> "$INI"
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

t0=$(date +%s%N)
start_game
wait_window Parvolune
wait_lit "$WORK/first.png" || fail "the tank was never drawn"
echo "tank drawn after $(ms_since "$t0") ms"

# One message box (a second window of the game's title) about the four files.
wait_until message_box || fail "no message about the files that cannot be used"
echo "message after $(ms_since "$t0") ms"
one_window() {
  mapfile -t wins < <(xdotool search --onlyvisible --name '^Parvolune$' 2>/dev/null)
  [ "${#wins[@]}" -le 1 ]
}
close_message_box || fail "the message did not close"

# The good track plays: its row is the playlist's grey one.
grey_row() {
  local wid
  wid=$(xdotool search --onlyvisible --name "3D Parvolune - Music Settings" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/music.png"
  convert "$WORK/music.png" -fill black -fuzz 1% +opaque "rgb(200,200,200)" -fill white -opaque "rgb(200,200,200)" \
    -colorspace Gray -scale "1x${HEIGHT}!" -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 && $4 > 100 { found = 1 } END { exit !found }'
}
xdotool key F5
wait_window "3D Parvolune - Music Settings"
wait_until grey_row || fail "no track plays"
[ -n "${PV_SCREENSHOT_DIR:-}" ] && cp "$WORK/music.png" "$PV_SCREENSHOT_DIR/hostile_music_playlist.png"
xdotool key Escape
wait_until one_window || fail "the Music dialog did not close"

# The tank goes on: later frames differ from earlier ones, and a second
# message never comes.
moving() {
  import -window root "$WORK/a.png" && sleep 0.3 && import -window root "$WORK/b.png" || return 1
  [ "$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1)" != 0 ]
}
wait_until moving || fail "the tank stopped moving"
one_window || fail "a second message came"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"

# The game's largest size so far, in kB.
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status")
echo "largest size ${peak} kB"
[ "$peak" -lt $((400 * 1024)) ] || fail "the game grew to ${peak} kB"

wid=$(xdotool search --onlyvisible --name '^Parvolune$' | head -1)
t1=$(date +%s%N)
keep_pressing Escape "$wid"
echo "ended $(ms_since "$t1") ms after the first Esc"
[ "$EXIT_CODE" = 0 ] || fail "Esc ended the game with '$EXIT_CODE'"
grep -qx "MusicSum=${#tracks[@]}"$'\r' "$INI" || fail "the music list lost entries"
for i in "${!tracks[@]}"; do
  grep -qxF "MusicList$i=${tracks[$i]}"$'\r' "$INI" || fail "track $i was dropped"
done
echo "PASS"
