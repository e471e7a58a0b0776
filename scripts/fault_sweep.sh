#!/usr/bin/env bash
# Runs the whole fault sweep (every byte, where the tests take a sample) under the sanitizers, and sums its figures.
# PRESET=dev runs it without them. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

preset=${PRESET:-asan}
build "$preset"
log=build/$preset/fault_sweep.log
FAULT_SWEEP=whole ctest --preset "$preset" --label-regex sweep --verbose "$@" >"$log" 2>&1 || status=$?
figures=$(grep -a 'fault sweep, ' "$log" | sed 's/^[0-9]*: //')
echo "$figures"
echo "$figures" | sed 's/^[^:]*://; s/(.*//' | tr -cs '0-9\n' ' ' | awk '
    { for (i = 1; i <= NF; ++i) total[i] += $i }
    END { printf "whole sweep: runs %d, false successes %d, second sends %d, disagreements %d, hangs %d, refusals of booked transfers %d\n",
                 total[1], total[2], total[3], total[4], total[5], total[6] }'
if grep -aq 'ERROR: \(Address\|Leak\|Undefined\)Sanitizer\|runtime error:' "$log"; then
    echo "sanitizer reports: see $log"
    status=1
else
    echo "sanitizer reports: 0"
fi
tail -n 3 "$log"
exit "${status:-0}"
