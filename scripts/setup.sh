# Sourced by ./run and ./test: installs what is missing from scripts/packages.txt, then configures and builds.
# shellcheck shell=bash

orla_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

orla_install_missing() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done <"$orla_root/scripts/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2 || return 1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# orla_build PRESET: configures once, then builds into that preset's folder.
orla_build() {
  local preset=$1
  local dir=build
  [[ "$preset" == sanitize ]] && dir=build-sanitize
  cd "$orla_root" || return 1
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake --preset "$preset" >&2 || return 1
  fi
  cmake --build "$dir" -j "$(nproc)" >&2
}

# orla_serve [LISTEN_ADDRESS]: the master server and one instance (id 1, UDP port 7777), until Ctrl+C. The master
# listens on loopback unless an address is given; the instance tells clients to reach it at that same address.
orla_serve() {
  local address=${1:-127.0.0.1}
  "$orla_root/build/orla-master" --listen "$address" --port 3000 &
  local master=$!
  "$orla_root/build/orla" --batch 1 7777 "$address" "http://127.0.0.1:3000" &
  local instance=$!
  trap 'kill -TERM "$instance" "$master" 2>/dev/null' INT TERM EXIT
  wait -n "$master" "$instance" || true
}
