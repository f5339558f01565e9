#!/usr/bin/env bash
# Runs a program built by emcc under Node.js for CMake (CMAKE_CROSSCOMPILING_EMULATOR: try_run,
# check_c_source_runs). Emscripten's own emulator line adds --experimental-wasm-threads, which
# Node 20 refuses; and Node 18+'s built-in fetch makes the generated loader fetch its .wasm by
# file name, which fails, so the file is read from disk as on older Node.
set -euo pipefail
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
exec node --no-experimental-fetch "$@"
