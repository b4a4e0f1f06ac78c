#!/usr/bin/env bash
# Runs a command and fails when it fails or writes anything on standard error, with
# --silent also on standard output. Usage: check-quiet.sh [--silent] COMMAND [ARGS...]
set -uo pipefail
silent=false
[[ ${1:-} == --silent ]] && { silent=true; shift; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
output=$("$@" 2>"$errors")
status=$?
if [[ $status -ne 0 || -s $errors ]] || { $silent && [[ -n $output ]]; }; then
    echo "$* (exit status $status) reported:" >&2
    $silent && printf '%s\n' "$output" >&2
    cat "$errors" >&2
    exit 1
fi
