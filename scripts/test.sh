#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# Extra arguments go to ctest (for example -R fs- to run one subsystem).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A build folder made here carries line tables only as debug information
# (TZN_DEBUG_INFO in CMakeLists.txt): enough for a failure's backtrace, with
# objects and executables about a ninth the size of full information.
bash scripts/build.sh -DTZN_DEBUG_INFO=lines
build="${TZN_BUILD_DIR:-build}"
jobs="$(nproc)"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$jobs" "$@"
