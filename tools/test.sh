#!/usr/bin/env bash
# The whole test suite: installs what is missing, checks the include layers (tools/check-layers.py)
# and the formatting (tools/format.sh --check),
# builds the debug and sanitizer builds, runs every test of both, builds the release app as the
# run command does in an empty build folder and listens to it (tools/check-app-build.py), and
# builds the benchmarks (what the figures use) so that they keep building, then the web bundle
# and its browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-app.sh
tools/install-deps.sh
tools/check-layers.py
tools/check-layers.py --self-test
tools/format.sh --check
jobs=$(nproc)
for preset in debug sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The run command's build must make a whole app from nothing (every sound and song it loads).
# A fresh clone (CI) has no build/release yet: that is the empty folder, and the benchmarks
# build on in it. Where one exists already, a scratch folder stands in and is removed after.
app_dir=build/release
if [ -e build/release/CMakeCache.txt ]; then
  app_dir=build/app-check
  rm -rf "$app_dir"
fi
MOCHI_JOBS=$jobs build_app "$app_dir"
tools/check-app-build.py "$app_dir"
[ "$app_dir" = build/release ] || rm -rf "$app_dir"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target mochi mochi_bench
# The browser build (its libraries built once from Debian's source packages into a cache, see
# tools/web/build-deps.sh) and the browser tests: Debian's headless chromium steered over the
# DevTools protocol (tests/web; the native debug build above is their reference picture).
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
(cd tests/web && npm ci --no-audit --no-fund && node --test)
