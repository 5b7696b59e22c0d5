#!/usr/bin/env bash
# Writes down what every plug-in of a build answers through its exported
# interface (qxsnapshot: parameter lists, help texts, description trees, XML,
# a saved configuration, the board's write log of start-up and of a load, Info
# and events), once as it starts and once with the design's registers and
# parameters offered (KOVA_ENABLE_DRA, KOVA_ENABLE_DQEA).
#
#   scripts/snapshot.sh BUILD OUTDIR      e.g. build/release /tmp/before
#
# Compare two snapshots with `diff -r`: a change that is meant to keep
# behaviour leaves them identical.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
tool="$build/bin/qxsnapshot"
[ -x "$tool" ] || { echo "no $tool: build the target qxsnapshot first" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
for so in "$build"/plugins/*.so; do
  a=$(basename "$so" .so)
  mkdir -p "$out/$a" "$out/$a-dra"
  (cd "$out/$a" && LD_LIBRARY_PATH="$build/lib" "$tool" "$so" "$out/$a") &
  (cd "$out/$a-dra" && KOVA_ENABLE_DRA=1 KOVA_ENABLE_DQEA=1 LD_LIBRARY_PATH="$build/lib" "$tool" "$so" "$out/$a-dra") &
done
wait
