#!/usr/bin/env bash
# Runs one playthrough in a fresh data folder; its screenshots land beside that folder.
set -euo pipefail
drive=$1 script=$2 out=$3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
# Under the sanitizers the build asks for libraries to be preloaded into the game alone, not into this shell.
if [[ -n "${ORLA_PRELOAD:-}" ]]; then
  exec env LD_PRELOAD="$ORLA_PRELOAD" "$drive" --data "$out/data" --seed 7 "$script"
fi
exec "$drive" --data "$out/data" --seed 7 "$script"
