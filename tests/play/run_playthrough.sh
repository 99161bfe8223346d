#!/usr/bin/env bash
# Runs one playthrough in a fresh data folder; its screenshots land beside that folder.
set -euo pipefail
drive=$1 script=$2 out=$3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
exec "$drive" --data "$out/data" --seed 7 "$script"
