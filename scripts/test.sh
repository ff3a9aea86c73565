#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# Extra arguments go to ctest (for example -R fs- to run one subsystem).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A build folder made here carries line tables only as debug information
# (TZN_DEBUG_INFO in CMakeLists.txt): enough for a failure's backtrace.
# Full information is over nine tenths of each test executable (114 of the
# 119 MiB of one that links the main window), and there are 160 of them.
bash scripts/build.sh -DTZN_DEBUG_INFO=lines
build="${TZN_BUILD_DIR:-build}"
jobs="$(nproc)"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$jobs" "$@"
