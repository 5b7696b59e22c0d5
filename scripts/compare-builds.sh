#!/usr/bin/env bash
# Checks that two builds behave the same outside configuration loads: runs the
# same random qxhost scripts of sets, gets, help texts, lists and saves
# (scripts/random-scripts.py; no loads) with both builds and compares what
# they print, standard output and standard error each, their exit status, and
# every file a script leaves (the saved .qcf files, LUT files a set wrote)
# byte for byte.  Meant for before and after a change that should keep
# behaviour, a refactoring of the trigger code above all.
#
#   scripts/compare-builds.sh [-j JOBS] [--keep DIR] BUILD_A BUILD_B [COUNT] [SEED]
#
# COUNT scripts (3000) with SEED (1), spread over the applets in turn; JOBS
# (the JOBS variable, or nproc) scripts run at once.  An applet is a plug-in
# BUILD/plugins/NAME.so that has a folder applets/NAME in this tree; other
# plug-ins (test plug-ins) are skipped.  The scripts are drawn from what
# BUILD_A's applets answer (`list`, `xml`), so both builds run the very same
# scripts; `scripts/random-scripts.py --build BUILD_A --print N --seed SEED`
# shows script N again (the N of "script 000N").  Every script runs with each build in
# the same working folder, the plug-in found by name through --plugin-dir, so
# neither the build's path nor the folder shows in what it prints.
#
# Prints the counts of scripts, applets and commands, every script whose
# outputs differ with the first differing lines of each output, and exits 1
# on a difference (also an applet missing from one build), 2 on a wrong
# command line or a build that is not there, 0 when the builds behave alike.
# --keep DIR copies the scripts and outputs of the differing scripts to DIR;
# LINES_SHOWN (14) is how many lines of each differing output are shown.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$(dirname "$here")

usage() {
  sed -n 's/^#   //p' "${BASH_SOURCE[0]}" | head -1 | sed 's/^/usage: /' >&2
  exit 2
}

jobs=${JOBS:-$(nproc)}
keep=
while [ $# -gt 0 ]; do
  case $1 in
    -j|--jobs) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --keep) [ $# -ge 2 ] || usage; keep=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 2 ] && [ $# -le 4 ] || usage
count=${3:-3000}
seed=${4:-1}
[[ $count =~ ^[1-9][0-9]*$ ]] || { echo "compare-builds: COUNT must be a positive number" >&2; exit 2; }
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "compare-builds: JOBS must be a positive number" >&2; exit 2; }

for b in "$1" "$2"; do
  for f in bin/qxhost lib plugins; do
    [ -e "$b/$f" ] || { echo "compare-builds: $b has no $f" >&2; exit 2; }
  done
done
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)

tmp=$(mktemp -d "${TMPDIR:-/tmp}/compare-builds.XXXXXX")
runner=
# On the way out, an interrupted run's scripts end first (the runner leads a
# process group of its own), then the folder goes.
cleanup() {
  if [ -n "$runner" ] && kill -0 -- "-$runner" 2>/dev/null; then
    kill -TERM -- "-$runner" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 -- "-$runner" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---- the applets: in both builds and in this tree
applets=()
missing=()
skipped=()
for name in $( (cd "$A/plugins" && ls -- *.so 2>/dev/null; cd "$B/plugins" && ls -- *.so 2>/dev/null) |
               sed 's/\.so$//' | sort -u); do
  if [ ! -d "$tree/applets/$name" ]; then
    skipped+=("$name")
  elif [ -e "$A/plugins/$name.so" ] && [ -e "$B/plugins/$name.so" ]; then
    applets+=("$name")
  else
    missing+=("$name")
  fi
done
[ ${#applets[@]} -gt 0 ] || { echo "compare-builds: no applet in both builds" >&2; exit 2; }

echo "compare-builds: A $A"
echo "                B $B"
[ ${#skipped[@]} -eq 0 ] || echo "  skipped plug-ins that are not applets of this tree: ${skipped[*]}"

# ---- the scripts, drawn once
start=$(date +%s.%N)
read -r nscripts napplets ncommands < <(python3 "$here/random-scripts.py" --build "$A" \
  --out "$tmp/scripts" --count "$count" --seed "$seed" "${applets[@]}")
echo "  $nscripts scripts over $napplets applets, $ncommands commands per build (seed $seed, $jobs jobs)"

# ---- one script with both builds, in the same folder; compared at once
run_one() {
  local id=$1 applet=$2 side build rc
  local res=$tmp/res/$id work=$tmp/work/$id
  mkdir -p "$res"
  for side in a b; do
    if [ $side = a ]; then build=$A; else build=$B; fi
    mkdir -p "$work"
    rc=0
    (cd "$work" && LD_LIBRARY_PATH="$build/lib" timeout 120 "$build/bin/qxhost" --keep-going \
       --plugin-dir "$build/plugins" "$applet" "$tmp/scripts/$id.qxs" \
       >"$res/$side.out" 2>"$res/$side.err" </dev/null) || rc=$?
    echo "$rc" >"$res/$side.rc"
    mv "$work" "$res/$side.files"
  done
  local what=()
  cmp -s "$res/a.rc" "$res/b.rc" || what+=("exit status $(cat "$res/a.rc") vs $(cat "$res/b.rc")")
  cmp -s "$res/a.out" "$res/b.out" || what+=("stdout")
  cmp -s "$res/a.err" "$res/b.err" || what+=("stderr")
  local fa fb f
  fa=$(cd "$res/a.files" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  fb=$(cd "$res/b.files" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$fa" = "$fb" ] || what+=("the files left (A: ${fa//$'\n'/ } / B: ${fb//$'\n'/ })")
  local changed=()
  while IFS= read -r f; do
    [ -n "$f" ] && [ -f "$res/b.files/$f" ] || continue
    cmp -s "$res/a.files/$f" "$res/b.files/$f" || changed+=("$f")
  done <<<"$fa"
  what+=("${changed[@]}")
  [ ${#what[@]} -gt 0 ] || { rm -rf "$res"; return 0; }
  local joined
  joined=$(printf '%s, ' "${what[@]}")
  {
    echo "script $id ($applet): ${joined%, } differ"
    for f in out err; do
      cmp -s "$res/a.$f" "$res/b.$f" && continue
      if [ $f = out ]; then echo "  stdout:"; else echo "  stderr:"; fi
      diff -u --label A --label B "$res/a.$f" "$res/b.$f" | sed -n "3,${lines}p" | sed 's/^/    /'
    done
    for f in "${changed[@]}"; do
      echo "  $f:"
      if LC_ALL=C grep -qI . "$res/a.files/$f" && LC_ALL=C grep -qI . "$res/b.files/$f"; then
        diff -u --label A --label B "$res/a.files/$f" "$res/b.files/$f" | sed -n "3,${lines}p" |
          sed 's/^/    /'
      else
        cmp "$res/a.files/$f" "$res/b.files/$f" 2>&1 | sed 's/^/    /'
      fi
    done
  } >"$res/report" 2>&1
  return 0
}
export -f run_one
lines=$((2 + ${LINES_SHOWN:-14}))
export tmp A B lines

mkdir -p "$tmp/res" "$tmp/work"
setsid xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$tmp/scripts/manifest" &
runner=$!
wait "$runner" || { echo "compare-builds: the runs failed" >&2; exit 2; }
runner=
end=$(date +%s.%N)
elapsed=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }')

# ---- the report
differ=0
for r in "$tmp"/res/*/report; do
  [ -e "$r" ] || continue
  differ=$((differ + 1))
  cat "$r"
  if [ -n "$keep" ]; then
    id=$(basename "$(dirname "$r")")
    mkdir -p "$keep"
    cp -r "$(dirname "$r")" "$keep/$id"
    cp "$tmp/scripts/$id.qxs" "$keep/$id/script.qxs"
  fi
done
for name in "${missing[@]}"; do
  echo "applet $name: only in one build"
done
status=0
if [ $differ -gt 0 ] || [ ${#missing[@]} -gt 0 ]; then
  only=
  [ ${#missing[@]} -eq 0 ] || only=", ${#missing[@]} applets in one build only"
  echo "compare-builds: $differ of $nscripts scripts differ$only ($elapsed s)"
  [ -z "$keep" ] || [ $differ -eq 0 ] || echo "  their scripts and outputs are in $keep"
  status=1
else
  echo "compare-builds: no difference in $nscripts scripts, $napplets applets, $ncommands commands per build ($elapsed s)"
fi
exit $status
