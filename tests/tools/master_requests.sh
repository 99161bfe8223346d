#!/bin/sh
# The master server, run as the real program on loopback: reports are listed, the fullest instance with room is
# offered, a full house answers 204, malformed reports are refused, DELETE forgets, and a silent instance is dropped.
set -u
master=$1
port=$((20000 + $$ % 20000))
base="http://127.0.0.1:$port"
"$master" --port "$port" --capacity 4 2>/dev/null &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
body() { curl -s "$@"; }
report() { # id port players
  status -X PUT -H 'content-type: application/json' \
    -d "{\"id\":\"$1\",\"ip\":\"127.0.0.1\",\"port\":$2,\"players\":$3,\"version\":\"1.0\"}" "$base/instances/$1"
}

for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ "$(status "$base/instances")" = 200 ] && break
  sleep 0.2
done
[ "$(body "$base/instances")" = '{"data":[]}' ] || fail "a fresh master lists instances"
[ "$(status "$base/connect")" = 204 ] || fail "no instance should answer 204"

[ "$(report 1 7781 1)" = 204 ] || fail "a good report was refused"
[ "$(report 2 7782 3)" = 204 ] || fail "a good report was refused"
[ "$(report 3 7783 4)" = 204 ] || fail "a good report was refused"
body "$base/connect" | grep -q '"id":"2"' || fail "the fullest instance with room is not offered"
[ "$(body "$base/instances" | grep -o '"id"' | wc -l)" = 3 ] || fail "the list does not hold the three instances"

for bad in 'not json' '[]' '{"id":"1","ip":"127.0.0.1","port":7781,"players":1}' \
  '{"id":"9","ip":"127.0.0.1","port":7781,"players":1,"version":"1.0"}' \
  '{"id":"1","ip":"","port":7781,"players":1,"version":"1.0"}' \
  '{"id":"1","ip":"127.0.0.1","port":70000,"players":1,"version":"1.0"}' \
  '{"id":"1","ip":"127.0.0.1","port":"7781","players":1,"version":"1.0"}' \
  '{"id":"1","ip":"127.0.0.1","port":7781,"players":-1,"version":"1.0"}'; do
  [ "$(status -X PUT -d "$bad" "$base/instances/1")" = 400 ] || fail "malformed report accepted: $bad"
done
body "$base/instances" | grep -q '"port":7781,"players":1' || fail "a refused report changed the instance"

[ "$(status -X DELETE "$base/instances/2")" = 204 ] || fail "DELETE did not forget an instance"
[ "$(status -X DELETE "$base/instances/2")" = 404 ] || fail "a second DELETE found the instance"
body "$base/connect" | grep -q '"id":"1"' || fail "after DELETE the next instance with room is not offered"
[ "$(report 1 7781 4)" = 204 ] || fail "a good report was refused"
[ "$(status "$base/connect")" = 204 ] || fail "a full house should answer 204"

# Instance 1 keeps reporting; instance 3 falls silent and is forgotten after 15 s.
for _ in 1 2 3 4; do
  sleep 4.2
  report 1 7781 2 >/dev/null
done
list=$(body "$base/instances")
echo "$list" | grep -q '"id":"1"' || fail "an instance that kept reporting was dropped"
echo "$list" | grep -q '"id":"3"' && fail "a silent instance was kept"
echo "ok"
