#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release quorvel
exec "$root/build/release/bin/quorvel" "$@"
