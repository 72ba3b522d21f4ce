# Sourced by the app tests that play headless runs: from the source tree, with the offscreen
# drivers, a work folder gone at the end, an empty player's data folder in it, and fail().
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"
mkdir -p "$XDG_DATA_HOME"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
