#!/usr/bin/env bash
# The whole test suite: installs what is missing, checks the include layers (tools/check-layers.py),
# builds the debug and sanitizer builds, runs every test of both, and builds the release app and
# benchmarks (what the run command and the figures use) so that they keep building.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-layers.py
tools/check-layers.py --self-test
jobs=$(nproc)
for preset in debug sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target mochi mochi_bench
