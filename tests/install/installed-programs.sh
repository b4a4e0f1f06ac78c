#!/usr/bin/env bash
# Runs the programs of an installed tree without touching the machine's own folders:
# checks the window's translations, then vantorel-cli --version, a harvest from the installed
# vantorel-demosite, a chart of it and its pictures, a PDF report of it against a second harvest, and
# vantorel --demo in German on the offscreen platform until its window is up, which it shows by storing
# the designed grid layouts. Usage: installed-programs.sh ROOT (the tree's usr folder)
set -euo pipefail
bin=$1/bin
home=$(mktemp -d)
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
# The programs' own files stay in the temporary folder, whichever kind of copy they take themselves for.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen

fail()
{
    echo "installed-programs.sh ($1): $2" >&2
    exit 1
}

# Polls until the command succeeds; false after the given seconds.
within()
{
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for language in de es fr pt_BR; do
    qm=$1/share/vantorel/translations/vantorel_$language.qm
    [[ -s $qm ]] || fail "$bin" "$qm is missing"
done

version=$("$bin/vantorel-cli" --version)
[[ $version =~ ^vantorel-cli\ [0-9]+(\.[0-9]+)+$ ]] || fail "$bin" "vantorel-cli --version printed \"$version\""

"$bin/vantorel-demosite" --port 0 >"$home/site.txt" &
pids+=($!)
within 10 test -s "$home/site.txt" || fail "$bin" "vantorel-demosite printed no address"
site=$(head -n 1 "$home/site.txt")
"$bin/vantorel-cli" harvest pins --site "$site" --max 16 --proxy none -o "$home/pins" --history "$home/history.sqlite" \
    2>"$home/harvest.txt" || fail "$bin" "the harvest failed: $(cat "$home/harvest.txt")"
rows=$(grep -c '|' "$home/pins.pppf" || true)
((rows > 0)) || fail "$bin" "the harvest wrote no row"

# The chart writer is found from the installed vantorel-cli.
"$bin/vantorel-cli" history --db "$home/history.sqlite" chart top 1 --by repins -o "$home/top.svg" \
    2>"$home/chart.txt" || fail "$bin" "the chart failed: $(cat "$home/chart.txt")"
grep -q '<svg' "$home/top.svg" || fail "$bin" "the chart is no SVG"

# So is the picture saver, with the image format plugins it reads WebP through.
"$bin/vantorel-cli" pictures "$home/pins.pppf" -o "$home/pictures" 2>"$home/pictures.txt" ||
    fail "$bin" "the pictures failed: $(cat "$home/pictures.txt")"
grep -q "^$rows pictures saved" "$home/pictures.txt" || fail "$bin" "not every picture was saved: $(cat "$home/pictures.txt")"

# And the report writer, which makes its PDF without a display, from a second run against the first.
"$bin/vantorel-cli" harvest pins --site "$site" --max 16 --proxy none -o "$home/again" --history "$home/history.sqlite" \
    2>"$home/harvest.txt" || fail "$bin" "the second harvest failed: $(cat "$home/harvest.txt")"
"$bin/vantorel-cli" history --db "$home/history.sqlite" report 2 previous -o "$home/report.pdf" \
    2>"$home/report.txt" || fail "$bin" "the report failed: $(cat "$home/report.txt")"
[[ $(head -c 5 "$home/report.pdf") == %PDF- ]] || fail "$bin" "the report is no PDF"

"$bin/vantorel" --demo --no-version-check --language de >"$home/window.txt" 2>&1 &
pids+=($!)
layouts()
{
    local found
    found=$(find "$bin" "$home" -name datagriddata.ini | head -n 1)
    [[ -n $found ]]
}
within 60 layouts || fail "$bin" "the window did not come up: $(tail -n 20 "$home/window.txt")"
kill -0 "${pids[-1]}" || fail "$bin" "vantorel ended: $(tail -n 20 "$home/window.txt")"
echo "$bin: the translations, vantorel-cli --version, a harvest of $rows rows, its chart, its pictures, a report and the German window of vantorel --demo"
