#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# Extra arguments go to ctest (for example -R fs- to run one subsystem).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
build="${TZN_BUILD_DIR:-build}"
jobs="$(nproc)"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$jobs" "$@"
