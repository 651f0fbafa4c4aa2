#!/usr/bin/env bash
# The program as a user meets it, on a screen of its own: started with no file, it opens a PDF
# through Ctrl+O, draws two ink strokes with the mouse, undoes one, saves with Ctrl+S and quits
# with Ctrl+Q. Outside readers then check the file: one ink annotation, a sound PDF.
#   application_test.sh PROGRAM
set -euo pipefail
program="$1"
work="$(mktemp -d)"
screen_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$screen_pid" ] && kill "$screen_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A one-page document, made by an outside tool.
printf '%%%%Font F1 Helvetica\nBT /F1 36 Tf 72 700 Td (Contract) Tj ET\n' >"$work/page.txt"
mutool create -o "$work/contract.pdf" "$work/page.txt"
[ "$(qpdf --show-npages "$work/contract.pdf")" = 1 ] || fail "fixture"

# A screen of its own (no window manager: windows keep the places the program gives them), a
# home of its own, and no session bus, so that the program runs alone.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
screen_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

# Waits for a window whose title matches; prints its id.
window() {
  local id
  for _ in $(seq 150); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
    sleep 0.1
  done
  fail "no window named $1"
}
keys() { xdotool key --clearmodifiers "$@"; sleep 0.4; }

main="$(window '^Tessary$')"
xdotool windowfocus --sync "$main"
sleep 0.5
keys ctrl+o
panel="$(window '^(Open|Abrir)$')"
xdotool windowfocus --sync "$panel"
xdotool type --delay 5 "$work/contract.pdf"
keys Return
doc="$(window '^contract\.pdf$')"
xdotool windowfocus --sync "$doc"
sleep 1

# Annotation mode (the toolbar's first button), the ink tool, two strokes across the page.
xdotool mousemove --window "$doc" 12 45 click 1
sleep 0.6
xdotool mousemove --window "$doc" 474 153 click 1
sleep 0.4
stroke() {
  xdotool mousemove --window "$doc" 320 "$1" mousedown 1
  for i in $(seq 20); do xdotool mousemove --window "$doc" $((320 + i * 10)) $(($1 + i * $2)); done
  xdotool mouseup 1
  sleep 0.6
}
stroke 370 3
stroke 470 -2
window '^contract\.pdf\*$' >/dev/null  # edited

keys ctrl+z
keys ctrl+s
window '^contract\.pdf$' >/dev/null  # saved
keys ctrl+q
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$app_pid" || fail "the program exited with $?: $(cat "$work/app.log")"
app_pid=""

# What outside readers find in the saved file.
qpdf --check "$work/contract.pdf" >/dev/null || fail "qpdf finds the file damaged"
annots="$(mutool show "$work/contract.pdf" pages/1/Annots)"
count="$(grep -o '[0-9]\+ 0 R' <<<"$annots" | wc -l)"
[ "$count" = 1 ] || fail "expected one annotation after the undo, found $count: $annots"
mutool show "$work/contract.pdf" pages/1/Annots/1/Subtype | grep -q '/Ink' || fail "not an ink annotation"
[ "$(pdfinfo "$work/contract.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "page count"
echo "PASS"
