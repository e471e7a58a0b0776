#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests without a display. Arguments go to ctest: ./test.sh -L core
# PRESET=asan runs them under AddressSanitizer and UBSan; PRESET=tsan runs the suites with threads under ThreadSanitizer.
# TARGETS names what to build, when not everything.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${PRESET:-dev}
build "$preset" ${TARGETS:-}
ctest --preset "$preset" --parallel "$JOBS" "$@"
