#!/usr/bin/env bash
# Installs what is missing, builds, and opens the sandbox. Arguments go to quillon-sandbox.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${PRESET:-release}
build "$preset" quillon-sandbox
exec "build/$preset/bin/quillon-sandbox" "$@"
