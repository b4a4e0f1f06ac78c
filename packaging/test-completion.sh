#!/usr/bin/env bash
# The bash completion of vantorel-cli offers the program's commands, kinds, options and
# values. Usage: test-completion.sh COMPLETION-FILE VANTOREL-CLI
set -uo pipefail
source "$1"
program=$2
failures=0

# What the completion offers for a command line; the cursor is at its end.
offers()
{
    local line="$program $1"
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    _vantorel_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

expect()
{
    local got
    got=$(offers "$1")
    if [[ $got != "$2" ]]; then
        echo "\"$1\": expected \"$2\", got \"$got\"" >&2
        failures=$((failures + 1))
    fi
}

expect "" "convert demosite harvest history pictures preview watch"
expect "h" "harvest history"
expect "harvest " "boards pinners pins search"
expect "harvest pi" "pinners pins"
expect "harvest pins --pa" "--parallel"
expect "harvest pins --by " "comments date likes repins"
expect "harvest boards --site http://127.0.0.1:8080 --by " "followers pins"
expect "harvest search --period L" 'Last\ 30\ Days Last\ 7\ Days'
expect "harvest pins --category Ar" "Architecture Art"
expect "history " "chart compare delete list prune report show trend"
expect "history trend 3 --r" "--runs"
expect "history report 2 previous -" "--help --trend -o"
expect "history --db h.sqlite list --kind " "boards pinners pins search"
expect "watch " "add alerts list remove rules run"
expect "watch run --s" "--settings"
expect "watch add w --al" "--alert"
expect "watch add w --kind " "boards pinners pins search"
expect "convert --kind " "boards pinners pins search"
expect "demosite --" "--compress --day --help --jitter-ms --latency-ms --port"
expect "--v" "--version"
echo "$((20 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
