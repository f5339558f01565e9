# The app as the run command builds it, sourced by tools/run.sh and tools/test.sh so that both
# build it one way:
#   build_app DIR    configures the release preset into DIR and builds the target mochi alone
#                    (it depends on every resource the app loads: art, sounds, built-in songs)
# MOCHI_JOBS sets the build's parallel jobs (default: every core).
build_app() {
  local dir=$1
  cmake --preset release -B "$dir" >/dev/null
  cmake --build "$dir" -j "${MOCHI_JOBS:-$(nproc)}" --target mochi
}
