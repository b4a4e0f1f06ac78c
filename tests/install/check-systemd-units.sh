#!/usr/bin/env bash
# Checks the watch list's systemd user units of an installed tree with systemd-analyze verify,
# their manual page looked up in the tree. The service names the vantorel-cli of the prefix it
# was built for, which a tree installed under a temporary folder does not hold there: that one
# complaint is expected, and no other; the service must name the program that the tree holds.
# Usage: check-systemd-units.sh DESTDIR ROOT (the tree's usr folder, under DESTDIR)
set -euo pipefail
destdir=$1
root=$2
units=$root/lib/systemd/user
runtime=$(mktemp -d) # 0700, as systemd wants its runtime folder
trap 'rm -rf "$runtime"' EXIT

for unit in vantorel-watch.service vantorel-watch.timer; do
    [[ -f $units/$unit ]] || { echo "check-systemd-units.sh: $units/$unit is missing" >&2; exit 1; }
done
program=$(sed -n 's|^ExecStart=\(/[^ ]*/vantorel-cli\) watch run --due$|\1|p' "$units/vantorel-watch.service")
[[ -n $program && -x $destdir$program ]] ||
    { echo "check-systemd-units.sh: the service does not run the installed vantorel-cli watch run --due" >&2; exit 1; }

report=$(MANPATH=$root/share/man XDG_RUNTIME_DIR=$runtime \
    systemd-analyze verify --user "$units/vantorel-watch.service" "$units/vantorel-watch.timer" 2>&1) || true
complaints=$(grep -v '^vantorel-watch.service: Command /.*/vantorel-cli is not executable: No such file or directory$' \
    <<<"$report" || true)
if [[ -n $complaints ]]; then
    echo "check-systemd-units.sh: systemd-analyze verify says:" >&2
    echo "$complaints" >&2
    exit 1
fi
