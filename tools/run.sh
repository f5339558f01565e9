#!/usr/bin/env bash
# Runs the app: installs what is missing, builds the release build, starts it with the given options.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-app.sh
tools/install-deps.sh
build_app build/release
exec build/release/src/app/mochi "$@"
