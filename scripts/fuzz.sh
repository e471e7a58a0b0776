#!/usr/bin/env bash
# Fuzzes one reader of tests/fuzz under the sanitizers: scripts/fuzz.sh Workbook [SECONDS]
# A finding is left in build/fuzz/corpus. Once it is mended, keep its file in tests/fuzz/cases.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build fuzz test_fuzz
export FUZZ_OPTIONS="-max_total_time=${2:-180} -timeout=10 -detect_leaks=0 ${FUZZ_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/cmake/leaks.supp" UBSAN_OPTIONS=print_stacktrace=1
exec build/fuzz/bin/test_fuzz --gtest_filter="*.$1"
