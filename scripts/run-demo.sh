#!/usr/bin/env bash
# Builds Vantorel and starts it on its built-in demonstration site.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target vantorel
exec ./build/app/vantorel --demo "$@"
