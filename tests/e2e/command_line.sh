#!/usr/bin/env bash
# The command line answers without a display, as GNU programs do: --help and
# --version print to standard output and end with 0 (1, with a line on
# standard error, when standard output cannot be written); a wrong argument
# prints one line and where the help is to standard error and ends with 2;
# "--" ends the options. The toolkit's options that --help lists are taken,
# their values apart or joined with "=" (--display=:1), and act (with no
# DISPLAY and the offscreen platform in the environment, -platform and
# -display put the game on this display, -name names its windows, a style
# sheet colours the dialogs); those it does not list are refused.
set -u
source "$(dirname "$0")/lib.sh" "$1"

# run EXPECTED_CODE ARGS...: runs the game with no display of any kind; its
# output goes to $WORK/out and $WORK/err.
run() {
  local expected=$1 code
  shift
  timeout "$HANG_LIMIT" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  code=$?
  [ "$code" = "$expected" ] || fail "'$*' ended with $code, not $expected; it said: $(cat "$WORK/out" "$WORK/err")"
}
usage_in() { head -1 "$1" | grep -qx "Usage: parvolune \[OPTION\]..." && grep -q -- "--version" "$1"; }
TRY="Try 'parvolune --help' for more information."

for help in --help -h --he -help; do
  run 0 "$help"
  usage_in "$WORK/out" || fail "$help printed no usage: $(cat "$WORK/out")"
  [ -s "$WORK/err" ] && fail "$help wrote to standard error: $(cat "$WORK/err")"
done
for version in --version -v; do
  run 0 "$version"
  grep -qxE "Parvolune [0-9]+(\.[0-9]+)+" "$WORK/out" && [ "$(wc -l < "$WORK/out")" = 1 ] ||
    fail "$version printed '$(cat "$WORK/out")'"
  [ -s "$WORK/err" ] && fail "$version wrote to standard error: $(cat "$WORK/err")"
done
# Toolkit options before --help are taken as the toolkit's; an argument
# before it does not hide it.
run 0 -platform xcb -display :99 -style Fusion --help
usage_in "$WORK/out" || fail "--help after the toolkit's options printed no usage"
run 0 --platform=xcb -display=:99 --style=Fusion --name=tank --help
usage_in "$WORK/out" || fail "--help after the toolkit's options joined to their values printed no usage"
run 0 tank.ini --help
usage_in "$WORK/out" || fail "--help after an argument printed no usage"

# A full disk: the help is not lost in silence.
for option in --help --version; do
  timeout "$HANG_LIMIT" env -u DISPLAY "$GAME" "$option" >/dev/full 2>"$WORK/err"
  code=$?
  [ "$code" = 1 ] || fail "'$option > /dev/full' ended with $code, not 1"
  [ "$(cat "$WORK/err")" = "parvolune: write error: No space left on device" ] ||
    fail "'$option > /dev/full' said '$(cat "$WORK/err")'"
done

while IFS='|' read -r args line; do
  # shellcheck disable=SC2086
  run 2 $args
  [ -s "$WORK/out" ] && fail "'$args' wrote to standard output: $(cat "$WORK/out")"
  printf '%s\n%s\n' "$line" "$TRY" | cmp -s - "$WORK/err" || fail "'$args' said '$(cat "$WORK/err")', not '$line'"
done <<'CASES'
--bogus|parvolune: unrecognized option '--bogus'
-platform xcb --fullscreen|parvolune: unrecognized option '--fullscreen'
--help=all|parvolune: option '--help' doesn't allow an argument
tank.ini|parvolune: extra operand 'tank.ini'
-- --help|parvolune: extra operand '--help'
-display|parvolune: option '-display' requires an argument
--reverse=yes|parvolune: option '--reverse' doesn't allow an argument
CASES

# The toolkit's options that --help lists, each with a value it is tried
# with below (FILE: a style sheet that colours the dialogs magenta).
declare -A TRIED=([-platform]=xcb [-display]="$DISPLAY" [-name]=pv-e2e-resource [-style]=Windows
                  [-stylesheet]=FILE [-reverse]="")
run 0 --help
listed=$(sed -n "/^The toolkit's standard options:/,/^$/ { /^  -/ { s/^  \(-[a-z]*\).*/\1/; p } }" "$WORK/out" | sort)
[ "$listed" = "$(printf '%s\n' "${!TRIED[@]}" | sort)" ] ||
  fail "--help lists the toolkit options '$(tr '\n' ' ' <<<"$listed")', not those tried here: ${!TRIED[*]}"
# Those it does not list do nothing here (the window covers the screen, with
# its own title and icon) or serve only the toolkit's debugging.
for option in -qwindowgeometry -geometry -qwindowtitle -title -qwindowicon -icon -session -visual -platformtheme \
    -platformpluginpath -plugin -nograb -dograb -widgetcount -testability; do
  run 2 "$option" v
  [ "$(head -1 "$WORK/err")" = "parvolune: unrecognized option '$option'" ] ||
    fail "'$option' was not refused: $(cat "$WORK/err")"
done

# The toolkit's options act, given apart from their values or joined to them
# (--name=VALUE): the game has no DISPLAY and the environment names a platform
# without windows; "--" at the end ends the options.
printf 'QWidget { background-color: rgb(255, 0, 255); }\n' >"$WORK/magenta.qss"
magenta_dialog() {
  local X Y WIDTH HEIGHT SCREEN WINDOW n
  eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/dialog.png" || return 1
  n=$(convert "$WORK/dialog.png" -fuzz 10% -fill white -opaque "rgb(255,0,255)" -fill black +opaque white \
    -colorspace Gray -format "%[fx:mean]" info:)
  awk -v f="$n" 'BEGIN { exit !(f > 0.3) }'
}
for form in apart joined; do
  args=()
  for option in "${!TRIED[@]}"; do
    value=${TRIED[$option]}
    [ "$value" = FILE ] && value="$WORK/magenta.qss"
    if [ -z "$value" ]; then
      args+=("$option")
    elif [ "$form" = apart ]; then
      args+=("$option" "$value")
    else
      args+=("-$option=$value")
    fi
  done
  env -u DISPLAY QT_QPA_PLATFORM=offscreen "$GAME" "${args[@]}" -- >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  GAME_STATUS=""
  wait_window Parvolune
  wait_until xdotool search --onlyvisible --classname '^pv-e2e-resource$' >/dev/null ||
    fail "$form: the windows do not carry the resource name -name gave"
  wait_lit "$WORK/shot.png" || fail "$form: the tank stays black"
  # The style sheet: the Background dialog (F4) is mostly magenta.
  wait_tank_keys
  xdotool key F4
  wait_window "Background Settings"
  wait_until magenta_dialog || fail "$form: the style sheet did not colour the Background dialog"
  quit_game "$form"
done
echo "PASS"
