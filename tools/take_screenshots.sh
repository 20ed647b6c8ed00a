#!/usr/bin/env bash
# Takes the AppStream screenshots (packaging/screenshots/*.png, 1280 x 720) with the game itself:
# the built binary plays packaging/screenshots-*.txt, each from a new record, in a window under Xvfb.
# Usage: [DISPLAY=:N] tools/take_screenshots.sh [BINARY]   (default build/release/zintra; build it first)
# Publish the folder at the address the metainfo names (ZINTRA_SCREENSHOT_URL in cmake/Install.cmake).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/release/zintra}")
out="$root/packaging/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# On $DISPLAY when one is set (an X server of at least 1280 x 720), else on a private Xvfb.
run=(xvfb-run -a -s "-screen 0 1280x720x24")
[ -n "${DISPLAY:-}" ] && run=()

# play SCRIPT [OPTION...]: the script's screenshot names are relative, so they land in $work/shots.
play() {
  local script=$1
  shift
  rm -rf "$work/data"
  (cd "$work/shots" && ZINTRA_ASSETS="$root/assets" "${run[@]}" "$binary" --width 1280 --height 720 \
    --seed 1 --data-dir "$work/data" --log-level warn --script "$root/packaging/$script" "$@" \
    2>"$work/game.err") || { cat "$work/game.err" >&2; echo "take_screenshots: $script failed" >&2; exit 1; }
}

mkdir -p "$work/shots" "$out"
play screenshots-menus.txt
# The bot fights as a player would; a script's steady stick would walk past the creatures.
play screenshots-fight.txt --autoplay
for shot in main-menu level-list gameplay shop; do
  [ -f "$work/shots/$shot.png" ] || { echo "take_screenshots: $shot.png was not written" >&2; exit 1; }
  cp "$work/shots/$shot.png" "$out/$shot.png"
  echo "wrote packaging/screenshots/$shot.png"
done
