#!/usr/bin/env bash
# Rewrites the golden logs (tests/golden/expected) from the release build. A changed golden log
# belongs to the change that caused it: say why where that change is described.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF -DVORN_BENCH=ON >/dev/null
cmake --build "$root/build/release"
grep -E '^[a-z]' "$root/tests/golden/cases.txt" | while read -r name _; do
  "$root/tests/golden/run.sh" "$root/build/release/vorn" "$name" --record
done
