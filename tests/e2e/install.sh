#!/usr/bin/env bash
# `cmake --install --strip`, as the README says, into a scratch DESTDIR puts
# every file where the desktop finds it, the program without its symbols, and
# no web address the project does not have; the installed game starts from
# there: it finds its help page (F1 opens it, and says so when no program
# opens pages) and the flower plant's picture
# under the prefix, not in the build folder. The README's removal then takes
# every file away again, and the game's data folder.
set -u
source "$(dirname "$0")/lib.sh" "$1"

BUILD=$(dirname "$GAME")
ID=io.parvolune.Parvolune
PREFIX="$WORK/dest/usr/local"
CMAKE=${PV_CMAKE:-cmake}
DESTDIR="$WORK/dest" "$CMAKE" --install "$BUILD" --strip >"$WORK/install.txt" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$WORK/install.txt")"

SIZES="16 22 24 32 48 64 128 256"
files="bin/parvolune share/parvolune/help/index.html share/parvolune/KikuM0.mp_0.bmp
  share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml"
for size in $SIZES; do files+=" share/icons/hicolor/${size}x$size/apps/$ID.png"; done
for file in $files; do
  [ -s "$PREFIX/$file" ] || fail "the install holds no $file"
done
[ -x "$PREFIX/bin/parvolune" ] || fail "the installed game is not executable"
readelf -S "$PREFIX/bin/parvolune" | grep -qE '\.(symtab|debug_info)' && fail "the installed game keeps its symbols"
# The project has no web site: nothing the desktop shows may point at one.
addresses=$(grep -oE '[a-z]+://[^"<> ]*' "$PREFIX/share/applications/$ID.desktop" "$PREFIX/share/metainfo/$ID.metainfo.xml")
[ -z "$addresses" ] || fail "the desktop files point at addresses: $addresses"
cmp -s "$PREFIX/share/parvolune/help/index.html" "$(dirname "$0")/../../res/help/index.html" ||
  fail "the installed help page is not the game's"
# Each icon a PNG of its size, with the orange fish over a clear ground.
for size in $SIZES; do
  icon="$PREFIX/share/icons/hicolor/${size}x$size/apps/$ID.png"
  kind=$(identify -format "%m %wx%h" "$icon" 2>&1)
  [ "$kind" = "PNG ${size}x$size" ] || fail "the ${size}px icon is '$kind'"
  read -r covered corner red blue < <(convert "$icon" -format "%[fx:mean.a] %[fx:p{0,0}.a] %[fx:mean.r] %[fx:mean.b]" info:)
  awk -v c="$covered" -v k="$corner" -v r="$red" -v b="$blue" 'BEGIN { exit !(c > 0.3 && c < 0.9 && k == 0 && r > 2 * b) }' ||
    fail "the ${size}px icon shows no fish (cover $covered, corner $corner, red $red, blue $blue)"
done
grep -qx "Exec=parvolune" "$PREFIX/share/applications/$ID.desktop" &&
  grep -qx "Icon=$ID" "$PREFIX/share/applications/$ID.desktop" || fail "the desktop entry names another program or icon"
# The description's release is the game's version.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$PREFIX/share/metainfo/$ID.metainfo.xml" | head -1)
version=$(env -u DISPLAY "$PREFIX/bin/parvolune" --version)
[ "$version" = "Parvolune $release" ] || fail "the game says '$version', its description names release '$release'"

# The installed game, first with no program on its PATH that opens pages:
# F1 says so in a box.
mkdir -p "$WORK/opener"
GAME="$PREFIX/bin/parvolune"
start_game PATH="$WORK/opener"
wait_window Parvolune
wait_lit "$WORK/shot.png" || fail "the installed game's tank stays black"
wait_tank_keys
# F1 until the box is up (a key sent before the game takes keys is lost).
end=$(( SECONDS + HANG_LIMIT ))
until message_box; do
  [ "$SECONDS" -lt "$end" ] || fail "F1 with no program to open the page said nothing"
  xdotool key F1
  for _ in $(seq 1 20); do message_box && break; sleep 0.1; done
done
close_message_box || fail "the box did not close"
# Then the desktop's opener is there: a stand-in that notes what it is asked
# to open.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened"\n' "$WORK" > "$WORK/opener/xdg-open"
chmod +x "$WORK/opener/xdg-open"
wait_tank_keys
# F1 until the page is asked for.
end=$(( SECONDS + HANG_LIMIT ))
until [ -s "$WORK/opened" ]; do
  [ "$SECONDS" -lt "$end" ] || fail "F1 opened nothing"
  xdotool key F1
  for _ in $(seq 1 20); do [ -s "$WORK/opened" ] && break; sleep 0.1; done
done
grep -qx "file://$PREFIX/share/parvolune/help/index.html" "$WORK/opened" ||
  fail "F1 opened '$(cat "$WORK/opened")', not the installed help page"
grep -q "flower plant" "$WORK/game.log" && fail "the installed game did not find the flower's picture"
quit_game

# The removal the README gives.
DESTDIR="$WORK/dest" "$CMAKE" -P "$BUILD/uninstall.cmake" >"$WORK/uninstall.txt" 2>&1 ||
  fail "the removal failed: $(tail -5 "$WORK/uninstall.txt")"
left=$(find "$WORK/dest" ! -type d)
[ -z "$left" ] || fail "the removal left: $left"
[ ! -e "$PREFIX/share/parvolune" ] || fail "the removal left the data folder"
echo "PASS"
