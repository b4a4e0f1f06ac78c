#!/usr/bin/env bash
# Starts vantorel on the demonstration site under Xvfb and saves a picture of the
# screen, for reviewing the window's look.
# Usage: screenshot.sh [out.png] [seconds] [program options, --demo when none]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/vantorel-screenshot.png}
settle=${2:-10}
shift $(($# < 2 ? $# : 2))
[[ $# -gt 0 ]] || set -- --demo
exe=./build/app/vantorel
if [[ ! -x $exe ]]; then
    echo "Build the target vantorel first: cmake --build build --target vantorel" >&2
    exit 1
fi
# Xvfb has no GPU; Chromium draws in software then.
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
xvfb-run -a -s "-screen 0 1100x760x24" bash -c '
    exe=$1 settle=$2 out=$3
    shift 3
    "$exe" "$@" &
    pid=$!
    sleep "$settle"
    import -window root "$out"
    kill "$pid"
    wait "$pid" || true
' screenshot "$exe" "$settle" "$out" "$@"
echo "$out"
