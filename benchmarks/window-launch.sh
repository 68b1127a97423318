#!/usr/bin/env bash
# usage: benchmarks/window-launch.sh [LAUNCHES]
# Starts the release build in a window under Xvfb, each time with an empty data folder, and times it from the start
# of the program until it logs that the title menu is on screen. Prints each time, then the least, median and most.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C

if [[ ${1:-} != --on-display ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" --on-display "$@"
fi
launches=${2:-7}
game=build/release/bin/quorvel

times=()
for ((launch = 1; launch <= launches; ++launch)); do
    data=$(mktemp -d)
    started=$EPOCHREALTIME
    coproc GAME { XDG_DATA_HOME=$data exec "$game" 2>/dev/null; }
    shown=
    while read -r line <&"${GAME[0]}"; do
        if [[ $line == "Scenes/MainMenu is on screen"* ]]; then
            shown=$EPOCHREALTIME
            break
        fi
    done
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" || true
    rm -rf "$data"
    [[ -n $shown ]] || { echo "Launch $launch ended before the title menu was shown." >&2; exit 1; }
    times+=("$(awk "BEGIN { printf \"%.3f\", $shown - $started }")")
    echo "launch $launch: ${times[-1]} s"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "least %.3f s, median %.3f s, most %.3f s over %d launches\n", t[1], t[int((NR + 1) / 2)], t[NR], NR }'
