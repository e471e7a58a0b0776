#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests without a display. Arguments go to ctest: ./test.sh -L core
# PRESET=asan or PRESET=tsan runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${PRESET:-dev}
build "$preset"
ctest --preset "$preset" --parallel "$JOBS" "$@"
