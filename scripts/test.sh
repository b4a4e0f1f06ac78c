#!/usr/bin/env bash
# Checks that every C++ source is as clang-format leaves it, then builds and runs every
# test: a normal build, which is then installed and packaged (check-package.sh), then a
# second build under AddressSanitizer and UndefinedBehaviorSanitizer, then a short pass
# of every fuzz target over its corpus (clang-14, build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror ||
    { echo "These files differ from .clang-format; scripts/format.sh fixes them." >&2; exit 1; }

build() { # dir, extra cmake args...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOREL_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

build build
ctest --test-dir build --output-on-failure -j "$jobs"
# The normal build only: install, package, lintian, and the installed programs run.
scripts/check-package.sh build

# WebEngine's Chromium does not run under the sanitizers; that build uses the text browser.
build build-asan -DVANTOREL_SANITIZE=ON -DVANTOREL_WEBENGINE=OFF -DVANTOREL_BENCHMARKS=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs"

# 15 s for each fuzz target, so a regression in reading outside input shows on every run.
scripts/fuzz.sh 15
