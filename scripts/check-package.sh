#!/usr/bin/env bash
# Installs a build into a temporary folder, builds the .deb and checks it with lintian, then
# runs the programs from both the installed tree and the unpacked package. Nothing goes into
# the machine's own folders. Usage: check-package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timed()
{
    local started=$SECONDS
    echo "-- $1"
    shift
    "$@"
    echo "   $((SECONDS - started)) s"
}

timed "cmake --install (DESTDIR)" env DESTDIR="$work/installed" cmake --install "$build" --prefix /usr
timed "cpack -G DEB" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack"
deb=$(find "$work/cpack" -maxdepth 1 -name 'vantorel_*.deb')
# Warnings are listed; an error fails the check. README ("Install") says which warnings remain.
timed "lintian" lintian --fail-on error --display-info "$deb"
cp "$deb" "$build/"
timed "dpkg-deb -x" dpkg-deb -x "$deb" "$work/package"
timed "the installed programs" tests/install/installed-programs.sh "$work/installed/usr"
timed "the packaged programs" tests/install/installed-programs.sh "$work/package/usr"
timed "the systemd user units" tests/install/check-systemd-units.sh "$work/installed" "$work/installed/usr"
timed "the packaged systemd user units" tests/install/check-systemd-units.sh "$work/package" "$work/package/usr"
echo "$(basename "$deb") is in $build"
