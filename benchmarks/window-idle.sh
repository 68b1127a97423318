#!/usr/bin/env bash
# usage: benchmarks/window-idle.sh [SECONDS [SAVE [WxH]]]
# Starts the release build in a window under Xvfb, where it draws in software, and leaves it alone: first on the title
# menu, then on the shop floor. Prints the processor time of the whole process, all its threads counted, over SECONDS
# (20 by default) on each screen, as a share of one core. SAVE is a save file to play; it is stamped as saved just now,
# so no time away is credited and no summary covers the floor. Without one (or with an empty one), the shop is fresh
# and on its opening tour. WxH is the window's size, 1600x1000 by default; the X screen is made large enough for it.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C

on_display=false
if [[ ${1:-} == --on-display ]]; then
    on_display=true
    shift
fi
seconds=${1:-20}
save=${2:-}
size=${3:-1600x1000}
if [[ ! $size =~ ^([0-9]+)x([0-9]+)$ ]]; then
    echo "The window's size is given as WxH, such as 2400x1080." >&2
    exit 2
fi
if ! $on_display; then
    width=$((BASH_REMATCH[1] > 1920 ? BASH_REMATCH[1] : 1920))
    height=$((BASH_REMATCH[2] > 1200 ? BASH_REMATCH[2] : 1200))
    exec xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$0" --on-display "$seconds" "$save" "$size"
fi
game=build/release/bin/quorvel
settle=3 # Seconds for the splash to end and the first pictures to be prepared.

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [[ -n $save ]]; then
    mkdir "$data/quorvel"
    # A UTC tick is a tenth of a microsecond, counted from the year 1.
    now=$(awk "BEGIN { printf \"%.0f\", $EPOCHREALTIME * 1e7 + 621355968000000000 }")
    sed -E "s/(\"lastSavedUtcTicks\": *)[0-9]+/\1$now/" "$save" >"$data/quorvel/shop-save-v7.json"
fi

coproc GAME { XDG_DATA_HOME=$data exec "$game" --screen "$size" 2>/dev/null; }
pid=$GAME_PID
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$data"' EXIT

# Waits for the game's log line that the scene is on screen.
await() {
    local line
    while read -r line <&"${GAME[0]}"; do
        [[ $line == "Scenes/$1 is on screen"* ]] && return 0
    done
    echo "The game ended before $1 was on screen." >&2
    exit 1
}

# Processor seconds, user and system, of every thread of the game so far.
cpu() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$pid/stat"; }

# Prints the share of a core that the game used while left alone on the screen it shows.
measure() {
    sleep "$settle"
    local before after
    before=$(cpu)
    sleep "$seconds"
    after=$(cpu)
    awk -v a="$before" -v b="$after" -v s="$seconds" -v what="$1" \
        'BEGIN { printf "%s: %.3f of a core (%.2f s of processor time in %d s)\n", what, (b - a) / s, b - a, s }'
}

await MainMenu
measure "title menu"
# The play button has the keyboard's focus.
xdotool search --sync --name '^Quorvel$' windowfocus --sync key Return
await Gameplay
measure "shop floor"
