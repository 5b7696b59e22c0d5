#!/usr/bin/env bash
# Writes cmake/test-costs.txt from the times ctest measured in a build folder
# (<build>/Testing/Temporary/CTestCostData.txt, after a run of all tests):
# the seconds of each GoogleTest suite's entry of half a second or more.  The
# header and the "*<end>" lines of the file are kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/test-costs.sh <build folder>}
data=$build/Testing/Temporary/CTestCostData.txt
costs=$root/cmake/test-costs.txt
[ -f "$data" ] || { echo "no $data: run ctest in $build first" >&2; exit 1; }
# Only the entries of suites: their files name them.
suites=$(find "$build/tests" -name '*_suites.cmake' -exec cat {} + |
  sed -n 's/^add_test(\[==\[\([^]]*\)\]==\].*/\1/p')
tmp=$(mktemp)
grep -E '^(#|\*)' "$costs" >"$tmp" || true
awk -v names="$suites" 'BEGIN { n = split(names, a, "\n"); for (i = 1; i <= n; i++) keep[a[i]] = 1 }
  $0 == "---" { exit }
  NF == 3 && ($1 in keep) && $3 >= 0.5 { printf "%s %.1f\n", $1, $3 }' "$data" |
  sort -k2,2nr >>"$tmp"
mv "$tmp" "$costs"
echo "wrote $costs"
