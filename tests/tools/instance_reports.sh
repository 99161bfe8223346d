#!/bin/sh
# A dedicated instance and the master server, both real programs on loopback: the instance reports itself (its id
# escaped in the address, a master address without a scheme taken as http) and takes itself off the list as it stops.
set -u
orla=$1
master=$2
work=$(mktemp -d)
base_port=$((20000 + $$ % 20000))
"$master" --port "$base_port" 2>"$work/master.err" &
master_pid=$!
trap 'kill -TERM "$master_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  cat "$work"/*.err
  [ -n "${pid:-}" ] && kill -TERM "$pid" 2>/dev/null
  exit 1
}
list() { curl -s "http://127.0.0.1:$base_port/instances"; }

game_port=$((base_port + 1))
env -u DISPLAY SDL_VIDEODRIVER=dummy "$orla" --data "$work/data" --batch "sala 12" "$game_port" 127.0.0.1 \
  "127.0.0.1:$base_port" 2>"$work/instance.err" &
pid=$!
sleep 4
list | grep -q '"id"' && fail "the instance reported before its first 5 s"
sleep 5
list | grep -q "{\"id\":\"sala 12\",\"ip\":\"127.0.0.1\",\"port\":$game_port,\"players\":0,\"version\":\"" ||
  fail "the instance did not report itself: $(list)"

kill -TERM "$pid"
wait "$pid" || fail "the instance did not stop cleanly"
pid=
[ "$(list)" = '{"data":[]}' ] || fail "the stopped instance is still listed: $(list)"
echo ok
