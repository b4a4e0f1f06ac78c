#!/usr/bin/env bash
# Pictures of the version notice (with and without the maker's message) and of the
# About box under Xvfb, for reviewing their look. vantorel runs against
# vantorel-demosite announcing a newer version; xdotool closes the notice and clicks
# About. There is no window manager, so the windows show without their frames.
# With bin-dir, the programs of an installed copy run where they are, their settings in a
# temporary home.
# Usage: screenshot-dialogs.sh [out-dir] [seconds] [bin-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-/tmp/vantorel-dialogs}")
settle=${2:-8}
installed=${3:-}
exe=${installed:+$installed/vantorel}
exe=${exe:-./build/app/vantorel}
site=${installed:+$installed/vantorel-demosite}
site=${site:-./build/demosite/vantorel-demosite}
for program in "$exe" "$site"; do
    if [[ ! -x $program ]]; then
        echo "Build the targets vantorel and vantorel-demosite first" >&2
        exit 1
    fi
done
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n $installed ]]; then
    ln -s "$(realpath "$exe")" "$work/vantorel"
    export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
else
    # A copy of its own, so that its INI and layout files stay out of the build folder.
    cp "$exe" "$work/vantorel"
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"

xvfb-run -a -s "-screen 0 1100x760x24" bash -c '
    set -euo pipefail
    exe=$1 site=$2 out=$3 settle=$4 work=$5
    message="<p><b>Vantorel 1.0.0.9</b> harvests <i>twice</i> as fast.</p><p>See <a href=\"http://maker.example\">what is new</a>.</p>"
    for variant in message plain; do
        [[ $variant == message ]] && text=$message || text=""
        "$site" --port 0 --newer-version 1.0.0.9 --version-message "$text" >"$work/site.txt" &
        site_pid=$!
        trap "kill $site_pid 2>/dev/null || true" EXIT
        for _ in $(seq 50); do [[ -s $work/site.txt ]] && break; sleep 0.1; done
        url=$(head -n 1 "$work/site.txt")
        "$work/vantorel" --site "$url" --maker-site "$url" >"$work/vantorel.log" 2>&1 &
        pid=$!
        sleep 3
        # Without a window manager nothing activates the window, and activation starts the check.
        main=$(xdotool search --sync --name "Vantorel \\( Version" | head -n 1)
        xdotool windowfocus "$main"
        sleep "$settle"
        import -window root "$out/version-notice-$variant.png"
        # Close the notice with its Close button (75 by 30, 8 from the right, in the 42-high bottom strip).
        notice=$(xdotool search --sync --name "A New Software Version is Available" | head -n 1)
        eval "$(xdotool getwindowgeometry --shell "$notice")"
        xdotool mousemove --window "$notice" $((WIDTH - 8 - 37)) $((HEIGHT - 21)) click 1
        sleep 1
        if [[ $variant == message ]]; then
            # The About button: the second large button of the ribbon group "Other".
            xdotool mousemove --window "$main" "${ABOUT_X:-170}" "${ABOUT_Y:-36}" click 1
            sleep 2
            import -window root "$out/about-box.png"
        fi
        kill "$pid" "$site_pid" || true
        wait "$pid" "$site_pid" || true
        rm -f "$work/site.txt"
    done
' screenshot-dialogs "$exe" "$site" "$out" "$settle" "$work"
ls "$out"/*.png
