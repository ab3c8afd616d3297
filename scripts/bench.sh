#!/usr/bin/env bash
# The benchmarks (not tests; ctest never runs them): installs what is missing, builds the product
# (windows-x86), the 64-bit program with the benchmark's Windows helpers (windows-x64) and the
# Linux benchmarks (preset bench), then measures under Wine and on Linux. Prints the report and
# writes it to build/bench/report.md. About ten minutes on two cores.
#   RAVEL_BENCH_PAIRS   timed rounds per case (default 5): a round runs this build, the replay of
#                       its children side by side and one after another, and the earlier build
#                       when given, once each
#   RAVEL_BENCH_SIZES   runtimes on PATH of the cycle machines measured (default 1,4,16; 0 for
#                       none, only the realistic machine)
#   RAVEL_BENCH_STUB_WAIT_MS  milliseconds each stub runtime of the cycle machines waits before
#                       it answers, as a JVM whose start waits on the disk or a virus scanner
#                       does (default 0: a stub answers as fast as Wine starts it)
#   RAVEL_BENCH_BEFORE  a commit whose 64-bit ravelcheck.exe is built from a copy of its tree
#                       and traced and timed against this one on every machine (default: none)
# Exits 1 when a run of this build started other children than the ones it must start.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
scripts/install-deps.sh
log=$(mktemp)
before_tree=""
trap 'rm -f "$log"; [ -z "$before_tree" ] || rm -rf "$before_tree"' EXIT
echo "== building windows-x86, windows-x64, bench"
if ! scripts/build.sh windows-x86 windows-x64 bench >"$log" 2>&1; then
  tail -40 "$log"
  exit 1
fi
if [ -n "${RAVEL_BENCH_BEFORE:-}" ]; then
  # A copy of the commit's files, not a worktree: the repository stays as it is.
  before_tree=$(mktemp -d)
  RAVEL_BENCH_BEFORE_NAME=$(git rev-parse --short "$RAVEL_BENCH_BEFORE")
  echo "== building windows-x64 of $RAVEL_BENCH_BEFORE_NAME in $before_tree"
  git archive "$RAVEL_BENCH_BEFORE" | tar -x -C "$before_tree"
  if ! (cd "$before_tree" && cmake --preset windows-x64 && cmake --build --preset windows-x64 \
          --target ravelcheck) >"$log" 2>&1; then
    tail -40 "$log"
    exit 1
  fi
  export RAVEL_BENCH_BEFORE_EXE="$before_tree/build/windows-x64/ravelcheck.exe"
  export RAVEL_BENCH_BEFORE_NAME
fi

exe=build/windows-x86/ravelcheck.exe
report=build/bench/report.md
wine_status=0
{
  echo "# Ravelcheck benchmark"
  echo
  echo "Produced by \`scripts/bench.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
       "$(/usr/lib/wine/wine64 --version), load average at the start $(cut -d' ' -f1-3 /proc/loadavg)."
  echo
  echo "## Under Wine: children side by side, and the program's own cost"
  echo
  echo "Each case runs the 64-bit \`ravelcheck.exe type=<check> mode=no-silent\` on a machine. A cycle"
  echo "machine's PATH holds the given number of stub runtimes, cycling through an open Java 11 runtime"
  echo "(64-bit), a \"Java(TM)\" Java 8 runtime (64-bit), an \"AdoptOpenJDK\" Java 8 kit (64-bit) and a"
  echo "\"Java(TM)\" Java 11 runtime (32-bit); nothing registered, no JRE_HOME or JAVA_HOME, no setup key."
  echo "The realistic machine holds a Java 11 kit and a Java 8 kit, each on PATH and registered, the"
  echo "first named by JAVA_HOME (its own section below). Each check starts one \`where\`, one"
  echo "\`-version\` per distinct runtime it asks about, and one \`reg add\` per missing setup key; the"
  echo "runtimes and the listing run side by side, K at a time, the \`reg add\` children one at a time."
  if [ -n "${RAVEL_BENCH_STUB_WAIT_MS:-}" ] && [ "$RAVEL_BENCH_STUB_WAIT_MS" != 0 ]; then
    echo "Each stub runtime of the cycle machines waits ${RAVEL_BENCH_STUB_WAIT_MS} ms before it answers."
  fi
  if [ -n "${RAVEL_BENCH_BEFORE_EXE:-}" ]; then
    echo "The earlier build, timed against this one on every machine: $RAVEL_BENCH_BEFORE_NAME."
  fi
  echo
  echo "== measuring under Wine (most of the time) ..." >&2
  RAVEL_WINDOWS_X64_DIR="$PWD/build/windows-x64" \
  RAVEL_WINE64=/usr/lib/wine/wine64 RAVEL_WINESERVER=/usr/bin/wineserver \
    timeout 1800 build/bench/bench/ravelcheck_wine_bench || wine_status=$?
  echo "## The shipped 32-bit exe"
  echo
  echo "\`$exe\`: $(stat -c %s "$exe") bytes ($(( ($(stat -c %s "$exe") + 1023) / 1024 )) KiB)."
  echo "Imports (\`i686-w64-mingw32-objdump -p\`):"
  echo
  i686-w64-mingw32-objdump -p "$exe" | awk '
    /DLL Name:/ { if (dll != "") print "- " dll " (" n "): " names; dll = $3; n = 0; names = ""; next }
    dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { names = names (n ? ", " : "") $3; n++ }
    END { if (dll != "") print "- " dll " (" n "): " names }'
  echo
  echo "## Reading one -version output (Linux, Google Benchmark)"
  echo
  echo "== measuring the capture and the classifiers on Linux ..." >&2
  echo '```'
  build/bench/bench/ravelcheck_parse_bench --benchmark_min_time=0.2 2>&1
  echo '```'
  echo
  echo "Total time of \`scripts/bench.sh\`: $(( SECONDS - started )) s; load average at the end" \
       "$(cut -d' ' -f1-3 /proc/loadavg)."
} >"$report"
cat "$report"
exit "$wine_status"
