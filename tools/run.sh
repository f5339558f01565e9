#!/usr/bin/env bash
# Runs the app: installs what is missing, builds the release build, starts it with the given options.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target mochi
exec build/release/src/app/mochi "$@"
