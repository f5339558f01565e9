#!/usr/bin/env bash
# Runs the app: installs what is missing, builds the release build, starts it with the given options.
#   tools/run.sh --web [--port N] [--host ADDR]   builds the browser bundle (the `web` preset) and
#                                                 serves it on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-app.sh
if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  host=127.0.0.1
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) [ $# -ge 2 ] || { echo "run.sh: --port wants a number" >&2; exit 2; }; port=$2; shift 2 ;;
      --host) [ $# -ge 2 ] || { echo "run.sh: --host wants an address" >&2; exit 2; }; host=$2; shift 2 ;;
      *) echo "run.sh --web: unknown option $1 (--port N, --host ADDR)" >&2; exit 2 ;;
    esac
  done
  case "$port" in ''|*[!0-9]*) echo "run.sh: --port wants a number from 1 to 65535" >&2; exit 2 ;; esac
  if [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "run.sh: --port wants a number from 1 to 65535" >&2
    exit 2
  fi
  tools/install-deps.sh
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc)" --target mochi
  exec node tools/web/serve.js --root build/web/dist --port "$port" --host "$host"
fi
tools/install-deps.sh
build_app build/release
exec build/release/src/app/mochi "$@"
