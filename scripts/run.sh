#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the given
# arguments (folders to open, --buscar, trash:, ftp://, sftp://, ssh://).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec "${TZN_BUILD_DIR:-build}/bin/tessa-rine" "$@"
