#!/usr/bin/env bash
# Harvests a page of Popular Pins from the demonstration site, builds its preview page
# with vantorel-cli and renders it to PNG with headless Chromium, for review.
# Usage: screenshot-preview.sh [out.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/vantorel-preview.png}
cli=./build/cli/vantorel-cli
if [[ ! -x $cli ]]; then
    echo "Build the target vantorel-cli first: cmake --build build --target vantorel-cli" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'kill "$site" 2>/dev/null || true; rm -rf "$work"' EXIT
"$cli" demosite --port 0 2>"$work/site.log" &
site=$!
for _ in $(seq 50); do
    grep -q "http://" "$work/site.log" && break
    sleep 0.1
done
base=$(grep -o "http://[0-9.:]*" "$work/site.log" | head -1)
"$cli" harvest pins --site "$base" --max 16 -o "$work/pins.pppf" 2>/dev/null
"$cli" preview "$work/pins.pppf" -o "$work/popular-pins-preview.html"
# The pictures come from the demonstration site, which must still run while Chromium loads them.
timeout 60 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1280,900 \
    --screenshot="$out" "file://$work/popular-pins-preview.html" 2>/dev/null
echo "$out"
