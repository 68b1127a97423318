#!/usr/bin/env bash
# usage: benchmarks/window-launch.sh [ROUNDS [SAVE]]
# Starts the release build in a window under Xvfb, in rounds of two launches side by side: a fresh start, with an empty
# data folder, and a returning player, whose folder holds a copy of the save file SAVE, last saved eight hours before
# (by default the shop at every cap that the catch-up benchmark uses). Each launch is timed from the start of the
# program until it logs that its window is painted, until its save file is first written, and until it logs that the
# title menu is on screen. Prints each launch, then the medians and how many times as long the returning player waits.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C

if [[ ${1:-} != --on-display ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" --on-display "$@"
fi
rounds=${2:-7}
save=${3:-}
game=build/release/bin/quorvel
if [[ -z $save ]]; then
    save=$(mktemp)
    trap 'rm -f "$save"' EXIT
    build/release/bin/quorvel-capped-shop >"$save"
fi

# Seconds from `started` to now.
since() { awk "BEGIN { printf \"%.3f\", $EPOCHREALTIME - $1 }"; }
exec {nap}<> <(:) # Reading from it times out, which makes a short sleep without a new process.

# launch KIND: one launch, fresh or returning; prints "painted saved title" in seconds.
launch() {
    local data saved marker started painted= title= line
    data=$(mktemp -d)
    mkdir "$data/quorvel"
    saved=$data/quorvel/shop-save-v7.json
    marker=$data/marker
    touch -d '@'$((EPOCHSECONDS - 7 * 3600)) "$marker"
    if [[ $1 == returning ]]; then
        # A UTC tick is a tenth of a microsecond, counted from the year 1.
        away=$(awk "BEGIN { printf \"%.0f\", ($EPOCHREALTIME - 8 * 3600) * 1e7 + 621355968000000000 }")
        sed -E "s/(\"lastSavedUtcTicks\": *)[0-9]+/\1$away/" "$save" >"$saved"
        touch -d '@'$((EPOCHSECONDS - 8 * 3600)) "$saved"
    fi
    started=$EPOCHREALTIME
    coproc GAME { XDG_DATA_HOME=$data exec "$game" 2>/dev/null; }
    # The save file is new, or newer than the marker, once the game has written it.
    (while [[ ! $saved -nt $marker ]]; do read -r -t 0.001 -u "$nap" || true; done; since "$started") >"$data/saved" &
    local watcher=$!
    while read -r line <&"${GAME[0]}"; do
        [[ $line == "The window is painted"* ]] && painted=$(since "$started")
        if [[ $line == "Scenes/MainMenu is on screen"* ]]; then
            title=$(since "$started")
            break
        fi
    done
    wait "$watcher" || true
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" || true
    local first
    first=$(cat "$data/saved")
    rm -rf "$data"
    [[ -n $title ]] || { echo "A $1 launch ended before the title menu was shown." >&2; exit 1; }
    echo "$painted $first $title"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A saves titles
for ((round = 1; round <= rounds; ++round)); do
    for kind in fresh returning; do
        read -r painted first title < <(launch "$kind")
        echo "round $round, $kind: window painted at $painted s, first save at $first s, title menu at $title s"
        saves[$kind]+="$first"$'\n'
        titles[$kind]+="$title"$'\n'
    done
done
for kind in fresh returning; do
    printf '%s: median first save %s s, title menu %s s over %d launches\n' "$kind" \
        "$(median <<<"${saves[$kind]%$'\n'}")" "$(median <<<"${titles[$kind]%$'\n'}")" "$rounds"
done
awk -v r="$(median <<<"${saves[returning]%$'\n'}")" -v f="$(median <<<"${saves[fresh]%$'\n'}")" \
    -v rt="$(median <<<"${titles[returning]%$'\n'}")" -v ft="$(median <<<"${titles[fresh]%$'\n'}")" \
    'BEGIN { printf "a returning player waits %.1f times as long for the first save, %.1f times for the title menu\n",
        r / f, rt / ft }'
