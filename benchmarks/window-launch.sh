#!/usr/bin/env bash
# usage: benchmarks/window-launch.sh [LAUNCHES [SAVE]]
# Starts the release build in a window under Xvfb, each time with a data folder of its own, and times it from the start
# of the program until it logs that its window is painted and that the title menu is on screen. The folder is empty,
# or holds a copy of the save file SAVE, last saved eight hours before. Prints each launch, then the least, median and
# most time to the title menu.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C

if [[ ${1:-} != --on-display ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" --on-display "$@"
fi
launches=${2:-7}
save=${3:-}
game=build/release/bin/quorvel

# Seconds from `started` to now.
since() { awk "BEGIN { printf \"%.3f\", $EPOCHREALTIME - $1 }"; }

titles=()
for ((launch = 1; launch <= launches; ++launch)); do
    data=$(mktemp -d)
    if [[ -n $save ]]; then
        mkdir "$data/quorvel"
        # A UTC tick is a tenth of a microsecond, counted from the year 1.
        away=$(awk "BEGIN { printf \"%.0f\", ($EPOCHREALTIME - 8 * 3600) * 1e7 + 621355968000000000 }")
        sed -E "s/(\"lastSavedUtcTicks\": *)[0-9]+/\1$away/" "$save" >"$data/quorvel/shop-save-v7.json"
    fi
    started=$EPOCHREALTIME
    coproc GAME { XDG_DATA_HOME=$data exec "$game" 2>/dev/null; }
    painted= title=
    while read -r line <&"${GAME[0]}"; do
        [[ $line == "The window is painted"* ]] && painted=$(since "$started")
        if [[ $line == "Scenes/MainMenu is on screen"* ]]; then
            title=$(since "$started")
            break
        fi
    done
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" || true
    rm -rf "$data"
    [[ -n $title ]] || { echo "Launch $launch ended before the title menu was shown." >&2; exit 1; }
    titles+=("$title")
    echo "launch $launch: window painted at $painted s, title menu at $title s"
done
printf '%s\n' "${titles[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "title menu: least %.3f s, median %.3f s, most %.3f s over %d launches\n",
        t[1], t[int((NR + 1) / 2)], t[NR], NR }'
