#!/usr/bin/env bash
# Installs what is missing, builds Quorda and starts it. Arguments are
# passed to the program (a data file to open).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORDA_TESTS=OFF -DQUORDA_BENCH=OFF >/dev/null
cmake --build "$top/build" --target quorda -j"$(nproc)"
exec "$top/build/quorda" "$@"
