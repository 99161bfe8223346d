#!/bin/sh
# The dedicated server's command line: a port that is no port, or one already taken, ends at once with a clear line
# and a non-zero exit; a good one serves without a display until SIGTERM and then stops cleanly with exit 0.
set -u
orla=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  cat "$work"/*.err 2>/dev/null
  [ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null
  exit 1
}
run() { env -u DISPLAY SDL_VIDEODRIVER=dummy "$orla" --data "$work/data" --batch "$@"; }

for bad in 0 70000 abc 12x -5 ""; do
  run 12 "$bad" 127.0.0.1 http://127.0.0.1:3000 2>"$work/bad.err" && fail "port \"$bad\" was taken"
  grep -q "the port must be a number from 1 to 65535" "$work/bad.err" || fail "no clear line for port \"$bad\""
done

port=$((20000 + $$ % 20000))
for signal in TERM INT; do
  # Started directly (not through a function), so that $! is the server itself.
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$orla" --data "$work/data" --batch 12 "$port" 127.0.0.1 http://127.0.0.1:3000 \
    2>"$work/serve.err" &
  pid=$!
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the server did not keep running"
  grep -q "PORT: $port" "$work/serve.err" || fail "the server did not report its port"

  if [ "$signal" = TERM ]; then
    run 13 "$port" 127.0.0.1 http://127.0.0.1:3000 2>"$work/taken.err" && fail "a taken port was used twice"
    grep -q "cannot use UDP port $port" "$work/taken.err" || fail "no clear line for a taken port"
  fi

  kill -"$signal" "$pid"
  wait "$pid"
  rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "SIG$signal ended the server with $rc"
  grep -q "Desligando server" "$work/serve.err" || fail "SIG$signal did not stop the server through its own shutdown"
done
echo "ok"
