#!/usr/bin/env bash
# What starting children side by side can gain under Wine on this machine, without the program:
# in a fresh prefix of its own, replay.exe starts N copies of the stub java.exe (-version), one
# after another and side by side (K as the program computes it), ROUNDS times each, alternately.
# Around every run it reads the machine's busy CPU time (/proc/stat) and the CPU time of the
# prefix's wineserver, and prints one line per run:
#   way <TAB> wall ms <TAB> busy CPU ms of the whole machine <TAB> wineserver CPU ms
# The wall time includes the start of replay.exe itself. Needs the windows-x64 build (preset
# windows-x64). Usage: bench/tools/wine_starts.sh [N [ROUNDS]] (default 16 and 6).
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-16}
rounds=${2:-6}
tools="$PWD/build/windows-x64"
wine=/usr/lib/wine/wine64
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '/usr/bin/wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
# One persistent server for the whole run, started before the prefix boots.
/usr/bin/wineserver -p >/dev/null 2>&1 </dev/null
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
server=""
for pid in $(pgrep wineserver); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
    server=$pid
  fi
done
[ -n "$server" ] || { echo "no wineserver for $WINEPREFIX" >&2; exit 1; }
list="$WINEPREFIX/drive_c/starts.txt"
: >"$list"
for i in $(seq 1 "$count"); do
  dir="$WINEPREFIX/drive_c/rt$i/bin"
  mkdir -p "$dir"
  cp "$tools/e2e-tools/java.exe" "$dir/"
  when=with
  [ "$i" = 1 ] && when=after
  printf 'err\t%s\tC:\\rt%s\\bin\\java.exe\t"C:\\rt%s\\bin\\java.exe" -version\n' \
    "$when" "$i" "$i" >>"$list"
done
hz=$(getconf CLK_TCK)
busy() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8 + $9 }' /proc/stat; }
served() { awk '{ print $14 + $15 }' "/proc/$server/stat"; }
for round in $(seq 1 "$rounds"); do
  ways=(one-by-one side-by-side)
  [ $((round % 2)) = 0 ] && ways=(side-by-side one-by-one)
  for way in "${ways[@]}"; do
    args=('C:\starts.txt')
    [ "$way" = side-by-side ] && args=(side-by-side 'C:\starts.txt')
    busy0=$(busy)
    served0=$(served)
    start=$(date +%s%N)
    "$wine" "$tools/bench-tools/replay.exe" "${args[@]}" </dev/null >/dev/null 2>&1
    end=$(date +%s%N)
    printf '%s\t%d\t%d\t%d\n' "$way" $(((end - start) / 1000000)) \
      $((($(busy) - busy0) * 1000 / hz)) $((($(served) - served0) * 1000 / hz))
  done
done
