# Helpers for end-to-end tests of the real game under an X display.
# Each test sources this file with the game's path as $1.

GAME="$1"
TEST_NAME="$(basename "$0" .sh)"
# use_work DIR: DIR (made) holds the game's settings, runtime and temporary
# folders, its output (game.log) and its input trace ($TRACE) from here on.
use_work() {
  WORK="$1"
  mkdir -p "$WORK"
  export XDG_CONFIG_HOME="$WORK/config"
  export XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # Whatever the game or the toolkit puts in a temporary folder stays in $WORK.
  export TMPDIR="$WORK/tmp"
  mkdir -p "$TMPDIR" && chmod 700 "$TMPDIR"
  INI="$XDG_CONFIG_HOME/parvolune/Quenmarl.ini"
  TRACE="$WORK/trace"
}
# A folder of this test's own, named by its process; those of tests that were
# killed before they could remove theirs go first.
for stale in /tmp/pv-e2e-*-*; do
  pid="${stale#/tmp/pv-e2e-}"
  pid="${pid%%-*}"
  [ -d "$stale" ] && [ -O "$stale" ] && [[ "$pid" =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2>/dev/null && rm -rf "$stale"
done
use_work "$(mktemp -d "/tmp/pv-e2e-$$-XXXXXX")"
TOP_WORK="$WORK"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
GAME_PID=""
REPORTED=""

# in_top: this is the test's own shell, not one of side_by_side's settings
# or a command's substitution.
in_top() { [ "$BASHPID" = "$$" ]; }

# The game is gone, its windows with it, and the display; a test that ends
# other than by passing (a bash error, a time limit's signal) reports as
# `fail` does.
cleanup() {
  local status=$?
  stop_settings
  [ "$status" = 0 ] || [ -n "$REPORTED" ] || { echo "FAIL: the test stopped with status $status" >&2; report >&2; }
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill -9 "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
  fi
  stop_display
  in_top && rm -rf "$TOP_WORK"
}
trap cleanup EXIT
# A test stopped by a signal (a time limit) cleans up too.
trap 'exit 143' TERM HUP INT

# reap_game: waits for the game, which has ended, and keeps its exit status
# in GAME_STATUS (once: a process is waited for only once).
reap_game() {
  if [ -z "${GAME_STATUS:-}" ]; then
    wait "$GAME_PID" 2>/dev/null
    GAME_STATUS=$?
  fi
}

# game_state: how the last game started stands, in words.
game_state() {
  [ -n "$GAME_PID" ] || { echo "no game was started"; return; }
  if [ -z "${GAME_STATUS:-}" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    echo "the game (pid $GAME_PID) is running"
    return
  fi
  reap_game
  if [ "$GAME_STATUS" -gt 128 ] && kill -l $(( GAME_STATUS - 128 )) >/dev/null 2>&1; then
    echo "the game (pid $GAME_PID) was ended by signal $(kill -l $(( GAME_STATUS - 128 ))) (status $GAME_STATUS)"
    # The kernel names the processes it kills for want of memory.
    dmesg 2>/dev/null | grep -E "Killed process $GAME_PID\b" | tail -1 | sed 's/^/  kernel: /'
  else
    echo "the game (pid $GAME_PID) ended with status $GAME_STATUS"
  fi
}

# print_logs: every log of this test's games, a crash's backtrace with the
# game's own source lines; then the game's input trace.
print_logs() {
  local log line module offset ticks
  for log in "$WORK"/*.log; do
    [ -f "$log" ] || continue
    echo "  --- $(basename "$log"):"
    ticks=$(grep -c '^parvolune: tick: ' "$log")
    [ "$ticks" -le 1 ] || echo "  ($(( ticks - 1 )) lines of the game's ticks left out, but the last)"
    while IFS= read -r line; do
      [[ "$line" == "parvolune: tick: "* ]] && [ $(( ticks-- )) -gt 1 ] && continue
      echo "  game: $line"
      if [[ "$line" =~ ^([^\(]*)\(\+(0x[0-9a-f]+)\)\[0x[0-9a-f]+\]$ ]]; then
        module=${BASH_REMATCH[1]}
        offset=${BASH_REMATCH[2]}
        [ "$(basename "$module")" = "$(basename "$GAME")" ] &&
          addr2line -e "$GAME" -f -C -i -p "$offset" 2>/dev/null | sed 's/^/  game:     at /'
      fi
    done < "$log"
  done
  print_trace
}

# print_trace: the game's input trace (PARVOLUNE_INPUT_TRACE, which
# start_game asks for), its last TRACE_LINES lines (300).
print_trace() {
  [ -s "${TRACE:-}" ] || return 0
  local lines all
  lines=${TRACE_LINES:-300}
  all=$(wc -l <"$TRACE")
  if [ "$all" -le "$lines" ]; then
    echo "  --- input trace ($all lines):"
  else
    echo "  --- input trace, its last $lines of $all lines:"
  fi
  tail -n "$lines" "$TRACE" | sed 's/^/  trace: /'
}

# report: how the game stands, its output and input trace. PV_E2E_KEEP names
# a folder that keeps a failed test's own folder as <test name> (the game's
# logs and trace, its settings), in place of the one an earlier failure left.
report() {
  REPORTED=1
  [ -z "$GAME_PID" ] || game_state
  print_logs
  if [ -n "${PV_E2E_KEEP:-}" ] && in_top; then
    rm -rf "${PV_E2E_KEEP:?}/$TEST_NAME"
    mkdir -p "$PV_E2E_KEEP" && cp -r "$TOP_WORK" "$PV_E2E_KEEP/$TEST_NAME" 2>/dev/null &&
      echo "  kept in $PV_E2E_KEEP/$TEST_NAME"
  fi
}

fail() {
  echo "FAIL: $*" >&2
  report >&2
  exit 1
}

# start_game [env assignments...]: starts the game in the background, its
# input traced to $TRACE unless the assignments name another file.
start_game() {
  START_ARGS=("$@")
  rm -f "$TRACE"
  PARVOLUNE_INPUT_TRACE="$TRACE" env "$@" "$GAME" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  GAME_STATUS=""
}

# A loaded X server may reset a new connection; the game then ends at once
# with its one line for no display. Such a start is made again (the display
# answers the test's own clients): true when it did so.
started_again() {
  [ "$(grep -c . "$WORK/game.log")" = 1 ] && grep -q "cannot open the display" "$WORK/game.log" || return 1
  xdpyinfo >/dev/null 2>&1 || return 1
  RESTARTS=$(( ${RESTARTS:-0} + 1 ))
  [ "$RESTARTS" -le 20 ] || return 1
  echo "the display refused the game's connection; started again" >&2
  start_game "${START_ARGS[@]}"
}

# Tests wait for the state they need, never for a time: a wait gives up only
# after HANG_LIMIT seconds, which only a hang reaches, also on a loaded machine.
HANG_LIMIT=${PV_E2E_HANG_LIMIT:-120}

# wait_until COMMAND...: runs COMMAND every 0.1 s until it succeeds; false
# after HANG_LIMIT seconds.
wait_until() {
  local end=$(( SECONDS + HANG_LIMIT ))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# small_window NAME: a window of the game named NAME (a pattern) smaller
# than the screen (the frame and the tank fill it) is up; its id is left in
# SMALL_WINDOW.
small_window() {
  local w WIDTH HEIGHT sw sh
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  read -r sw sh < <(xdotool getdisplaygeometry)
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" --name "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ "${WIDTH:-$sw}" -lt "$sw" ] && [ "${HEIGHT:-$sh}" -lt "$sh" ] && { SMALL_WINDOW=$w; return 0; }
  done
  return 1
}

# message_box: a message box of the game is up: a window of the game's
# title. Its id is left in BOX.
message_box() { small_window '^Parvolune$' && BOX=$SMALL_WINDOW; }

# command_bar: the command bar is up: a window without a title of its own
# (the toolkit names it after the program). Its id is left in BAR.
command_bar() { small_window '^parvolune$' && BAR=$SMALL_WINDOW; }

# close_message_box: presses Return until the game shows one window of its
# title again (a message box is a second one); on a busy machine the first
# press can come before the window system has given the box the keyboard.
close_message_box() {
  local presses=0
  until [ "$(xdotool search --onlyvisible --name '^Parvolune$' 2>/dev/null | wc -l)" -le 1 ]; do
    [ $(( presses++ % 20 )) -eq 0 ] && xdotool key Return
    [ "$presses" -lt $(( HANG_LIMIT * 10 )) ] || return 1
    sleep 0.1
  done
}

# game_window NAME: the first mapped window of that name of this test's game
# (or of the game a wrapper such as strace started), not one of a game
# another test is still ending.
game_window() {
  local pid
  for pid in "$GAME_PID" $(pgrep -P "$GAME_PID" 2>/dev/null); do
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null
  done | head -1
}

# wait_window NAME: waits until a window of that name of this test's game is
# mapped; its id goes to WINDOW_ID.
wait_window() {
  local end=$(( SECONDS + HANG_LIMIT ))
  until WINDOW_ID=$(game_window "$1") && [ -n "$WINDOW_ID" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || started_again || fail "the game ended before its window '$1' showed"
    [ "$SECONDS" -lt "$end" ] || fail "no window '$1' after $HANG_LIMIT s"
    sleep 0.1
  done
}

# wait_gone NAME: waits until no window of that name is mapped.
wait_gone() {
  wait_until window_gone "$1" || fail "the window '$1' stays"
}
window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# window_geometry WINDOW: where the window's own area is on the screen, in X,
# Y, WIDTH and HEIGHT (xdotool's getwindowgeometry counts a window manager's
# frame in twice).
window_geometry() {
  local at
  at=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$at")
  Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$at")
  WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$at")
  HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$at")
}

# wait_focus WINDOW: waits until the window (an id) has the keyboard: keys
# sent before reach the window that had it.
wait_focus() {
  wait_until focused "$1" || fail "the window $1 never took the keyboard"
}
focused() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# wait_tank_keys: waits until keys reach the tank: the keyboard is with the
# tank's window, or with none of the game's (keys then go to the window under
# the pointer), not with a dialog, which takes keys until it is gone.
wait_tank_keys() {
  wait_until tank_has_keys || fail "the keyboard stays with '$(xdotool getwindowfocus getwindowname 2>/dev/null)'"
}
tank_has_keys() {
  local focus w
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  focus=$(xdotool getwindowfocus 2>/dev/null)
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    [ "$w" = "$focus" ] && { xdotool getwindowname "$w" 2>/dev/null | grep -qix parvolune; return; }
  done
  return 0
}

# shown WINDOW: the window (an id) is on the screen; hidden WINDOW: it is
# not, while the game runs.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
hidden() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"; ! shown "$1"; }
# handled: the key presses the game has handled, from its input trace (a
# release may go to another window while a window manager moves the
# keyboard); all_handled N: at least N, or the game has ended.
handled() { grep -cE '^key [0-9]+ press ' "$TRACE" 2>/dev/null || true; }
all_handled() { kill -0 "$GAME_PID" 2>/dev/null || return 0; [ "$(handled)" -ge "$1" ]; }

# wait_bar_keys: waits until the command bar (its id goes to BAR) has the
# keyboard and the game has heard so, as a player sees the bar before
# clicking one of its buttons. (A button clicked before then opens its
# window with the keyboard left on the bar until the next key or click: the
# window manager answers the toolkit's ask at that click with a time later
# than the click's, which the game's own ask with the click's time is then
# refused against.)
wait_bar_keys() {
  wait_until command_bar || fail "the command bar is not among the game's windows"
  wait_focus "$BAR"
  wait_until heard_bar_focus || fail "the game never heard that the command bar has the keyboard"
}
heard_bar_focus() {
  awk '/^shown w[0-9]+\(untitled\)$/ { bar = $2; heard = 0 }
       $1 == "display-focus" && $2 == bar { heard = 1 }
       END { exit !heard }' "$TRACE"
}

# open_bar X Y: a right click at (X, Y) opens the command bar there; waits
# until it shows (its top-left corner at the point).
open_bar() {
  xdotool mousemove "$1" "$2" click 3
  wait_until window_at "$1" "$2" || fail "the command bar did not open at $1,$2"
}
window_at() {
  local w X Y WIDTH HEIGHT SCREEN WINDOW
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ "${X:-}" = "$1" ] && [ "${Y:-}" = "$2" ] && return 0
  done
  return 1
}

# wait_exit [IGNORED]: waits for the game to end; its exit code goes to
# EXIT_CODE ("running" when it had not ended after HANG_LIMIT seconds).
wait_exit() {
  EXIT_CODE="running"
  local end=$(( SECONDS + HANG_LIMIT ))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 0
    sleep 0.1
  done
  reap_game
  EXIT_CODE=$GAME_STATUS
}

# keep_pressing KEY [WINDOW]: presses KEY every 2 s until the game ends (a key
# sent before the game takes keys is lost); the exit code goes to EXIT_CODE.
keep_pressing() {
  EXIT_CODE="running"
  local end=$(( SECONDS + HANG_LIMIT ))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 0
    if [ -n "${2:-}" ]; then
      xdotool key --window "$2" "$1" 2>/dev/null || xdotool key "$1"
    else
      xdotool key "$1"
    fi
    for _ in $(seq 1 20); do
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  reap_game
  EXIT_CODE=$GAME_STATUS
}

# quit_game [CASE]: Esc, pressed until the game ends (a dialog still open
# takes the first), ends it with status 0 and its line.
quit_game() {
  keep_pressing Escape
  [ "$EXIT_CODE" = 0 ] || fail "${1:+$1: }Esc ended the game with '$EXIT_CODE'"
  grep -qx "parvolune: the game ends: Esc was pressed" "$WORK/game.log" ||
    fail "${1:+$1: }Esc did not say it ended the game"
}

# lit_fraction FILE: fraction of the screenshot's pixels that are not black.
lit_fraction() {
  convert "$1" -colorspace Gray -threshold 20% -format "%[fx:mean]" info:
}

# wait_lit FILE [IGNORED]: takes screenshots into FILE until one is not black
# (the first frames can be slow on a busy machine); false when none was.
wait_lit() {
  local end=$(( SECONDS + HANG_LIMIT ))
  until import -window root "$1" 2>/dev/null &&
      awk -v f="$(lit_fraction "$1")" 'BEGIN { exit !(f > 0.002) }'; do
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.25
  done
}

# frames_drawn: the frames the game had drawn by its last tick, as it tells
# each tick when started with PARVOLUNE_TRACE_TICKS=1 (0 before the first).
frames_drawn() {
  grep '^parvolune: tick: [0-9]* frames' "$WORK/game.log" 2>/dev/null | tail -1 |
    sed 's/^parvolune: tick: \([0-9]*\) frames.*/\1/' | grep . || echo 0
}
# drawing_since N: the game has drawn more than N frames.
drawing_since() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  [ "$(frames_drawn)" -gt "$1" ]
}

# wall_shows COLOUR...: screenshots until the top middle of the screen (the
# back wall's pictures) has shown each colour (red, green, blue or yellow,
# clearly above the rest) in one of them; SEEN lists what was seen.
wall_shows() {
  SEEN=""
  wait_until wall_seen "$@"
}
wall_seen() {
  local r g b colour
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  import -window root "$WORK/wall.png" 2>/dev/null || return 1
  read -r r g b < <(convert "$WORK/wall.png" -crop 60%x20%+20%+5% -scale 1x1! \
    -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)
  [ "$r" -gt $(( g + 60 )) ] && [ "$r" -gt $(( b + 60 )) ] && SEEN+="red "
  [ "$g" -gt $(( r + 60 )) ] && [ "$g" -gt $(( b + 60 )) ] && SEEN+="green "
  [ "$b" -gt $(( r + 60 )) ] && [ "$b" -gt $(( g + 60 )) ] && SEEN+="blue "
  [ "$r" -gt $(( b + 60 )) ] && [ "$g" -gt $(( b + 60 )) ] && SEEN+="yellow "
  for colour in "$@"; do [[ "$SEEN" == *"$colour "* ]] || return 1; done
}

# shown_windows PATTERN: how many windows whose trace name matches PATTERN
# (an extended pattern: a number and the title, "w3(Parvolune)") the game
# showed, from its input trace.
shown_windows() { grep -E "^shown $1\$" "$TRACE" 2>/dev/null | sort -u | wc -l; }

# write_counts FISH... : a settings file whose fish counts are the given
# "species=count" pairs (every other species and every plant kind 0).
write_counts() {
  mkdir -p "$XDG_CONFIG_HOME/parvolune"
  {
    printf '[Fish Number]\r\n'
    for k in $(seq 0 24); do
      n=0
      for pair in "$@"; do [ "${pair%%=*}" = "$k" ] && n=${pair#*=}; done
      printf 'Fish%d=%d\r\n' "$k" "$n"
    done
    printf '[Plants Number]\r\n'
    for k in $(seq 0 16); do printf 'Plants%d=0\r\n' "$k"; done
  } > "$INI"
}

# own_display [openbox|none [WIDTHxHEIGHT]]: a display of this test's own
# (1280x1024 unless told), with the window manager openbox in its usual
# settings (but two workspaces and windows minimised at once, without an
# animation during which frames are drawn) or with none; DISPLAY names it.
# It goes with the test, or with the next call. Every test starts on one
# without a window manager: tests do not share a display, so that they can
# run side by side.
XVFB_PID="" WM_PID=""
stop_display() {
  [ -n "$WM_PID" ] && kill -CONT "$WM_PID" 2>/dev/null && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID="" WM_PID=""
}
own_display() {
  stop_display
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.out" 2>&1 &
  XVFB_PID=$!
  wait_until display_ready || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$WORK/display")"
  [ "${1:-}" = openbox ] || return 0
  sed -e 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
      -e 's|<number>[0-9]*</number>|<number>2</number>|' /etc/xdg/openbox/rc.xml >"$WORK/openbox.xml"
  XDG_CACHE_HOME="$WORK/cache" openbox --sm-disable --config-file "$WORK/openbox.xml" >"$WORK/openbox.out" 2>&1 &
  WM_PID=$!
  # The window manager is up once it tells the workspaces.
  wait_until wm_ready || fail "openbox did not start: $(cat "$WORK/openbox.out")"
}
# wm_caught_up: the window manager has handled all that reached it before:
# it answers a change of the number of workspaces, made and undone, in turn.
wm_caught_up() {
  local n
  for n in 3 2; do
    xdotool set_num_desktops "$n"
    wait_until workspaces "$n" || fail "the window manager does not answer"
  done
}
workspaces() { [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]; }
display_ready() {
  kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.out")"
  grep -q '^[0-9]' "$WORK/display" 2>/dev/null
}
wm_ready() {
  kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.out")"
  [ "$(xdotool get_num_desktops 2>/dev/null)" = 2 ]
}

# close_request WINDOW: a taskbar's Close: _NET_CLOSE_WINDOW to the window
# manager, or without one WM_DELETE_WINDOW to the window, at the display
# before what the test does next; a window manager (not stopped) has passed
# it on to the window by then. No tool at hand sends either: a client of
# the test's own does, built once (cc, libxcb's headers).
close_request() {
  if [ ! -x "$WORK/close_request" ]; then
    cc -x c -o "$WORK/close_request" - -lxcb <<'CODE' || fail "cannot build the test's close request (cc, libxcb's headers)"
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

int main(int argc, char** argv)
{
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (argc != 2 || xcb_connection_has_error(c))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* manager = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), NULL);
    const int managed = manager && xcb_get_property_value_length(manager) == 4;
    free(manager);
    xcb_client_message_event_t message;
    memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    if (managed) {
        message.type = Atom(c, "_NET_CLOSE_WINDOW");
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = 2; /* from a taskbar */
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       (const char*)&message);
    } else {
        message.type = Atom(c, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
    }
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));  /* the server has it */
    xcb_disconnect(c);
    return 0;
}
CODE
  fi
  "$WORK/close_request" "$1" || return 1
  [ -z "$WM_PID" ] || wm_stopped || wm_caught_up
}
wm_stopped() { [ "$(awk '{ print $3 }' "/proc/$WM_PID/stat" 2>/dev/null)" = T ]; }

# side_by_side FUNCTION SETTING...: FUNCTION SETTING (its words as
# arguments) for every setting at once, each in a shell of its own with a
# folder of its own ($WORK/<setting>; FUNCTION makes its own display), up to
# PV_E2E_SIDE_BY_SIDE at a time (all). Fails, once all have ended, when one
# failed; the output of each (a failed one's with its game's output and
# trace) goes to standard error, a setting's name before each line.
SETTING_PIDS=() SETTING_NAMES=()
side_by_side() {
  local run="$1" setting name i failed=() limit=${PV_E2E_SIDE_BY_SIDE:-$(( $# - 1 ))}
  shift
  for setting in "$@"; do
    until [ "$(settings_running)" -lt "$limit" ]; do sleep 0.1; done
    name=${setting// /-}
    (
      SETTING_PIDS=() SETTING_NAMES=() GAME_PID="" GAME_STATUS="" XVFB_PID="" WM_PID="" REPORTED=""
      use_work "$TOP_WORK/$name"
      trap cleanup EXIT
      trap 'exit 143' TERM HUP INT
      # shellcheck disable=SC2086
      "$run" $setting
    ) >"$TOP_WORK/$name.out" 2>&1 &
    SETTING_PIDS+=($!) SETTING_NAMES+=("$name")
  done
  for i in "${!SETTING_PIDS[@]}"; do
    wait "${SETTING_PIDS[$i]}" ||
      failed+=("${SETTING_NAMES[$i]} ($(grep -m1 '^FAIL: ' "$TOP_WORK/${SETTING_NAMES[$i]}.out" | cut -c7-))")
  done
  print_settings
  # Each failure's own line once more, after the long traces above.
  [ ${#failed[@]} = 0 ] || fail "failed in: $(IFS=';'; echo "${failed[*]}")"
}
settings_running() {
  local pid n=0
  for pid in "${SETTING_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && n=$(( n + 1 )); done
  echo "$n"
}
# print_settings: what each setting wrote, to standard error.
print_settings() {
  local name
  for name in "${SETTING_NAMES[@]}"; do sed "s/^/[$name] /" "$TOP_WORK/$name.out" >&2; done
  SETTING_PIDS=() SETTING_NAMES=()
}
# stop_settings: the settings still running stop (a time limit), each with
# its game and display, and tell what they did.
stop_settings() {
  local pid
  [ ${#SETTING_PIDS[@]} -gt 0 ] || return 0
  for pid in "${SETTING_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for pid in "${SETTING_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  print_settings
}

own_display
