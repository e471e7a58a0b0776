#!/usr/bin/env bash
# Fuzzes the readers of tests/fuzz under the sanitizers, a few at a time, and prints a line for each:
#
#     scripts/fuzz.sh [SECONDS] [AT_ONCE] [TARGET...]
#
# Each target runs for SECONDS (180 unless given), AT_ONCE of them side by side (4 unless given); without names, every
# target of tests/fuzz runs, and `scripts/fuzz.sh Formula` runs that one alone. A finding is left in build/fuzz/corpus, and the log of each run in build/fuzz/logs. Once a
# finding is mended, keep its file in tests/fuzz/cases, whose files the ordinary tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seconds=180
at_once=4
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
    if [[ ${1:-} =~ ^[0-9]+$ ]]; then
        at_once=$1
        shift
    fi
fi

build fuzz test_fuzz >&2
logs=build/fuzz/logs
mkdir -p "$logs"
# A copy beside the program's folder, so that a build or another campaign in the meantime leaves the runs alone.
copy=build/fuzz/campaign-$$
trap 'rm -rf "$copy"' EXIT
cp -r build/fuzz/bin "$copy"
program=$copy/test_fuzz

if (($#)); then
    targets=("$@")
else
    mapfile -t targets < <("$program" --gtest_list_tests --gtest_filter='Fuzzed*' |
        awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' | sed 's/^Fuzzed[A-Za-z]*\.//' | sort -u)
fi

export FUZZ_OPTIONS="-max_total_time=$seconds -timeout=10 -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=1 \
${FUZZ_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/cmake/leaks.supp" UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

# One target: its run, then its line.
run_one() {
    local target=$1 log=$logs/$1.log status=0
    "$program" --gtest_filter="Fuzzed*.$target" >"$log" 2>&1 || status=$?
    local runs coverage features findings
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{ print $2 }')
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{ print $2 }')
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{ print $2 }')
    findings=$(grep -c 'Test unit written to' "$log" || true)
    if ((status != 0 && findings == 0)); then
        findings="failed ($status)"
    fi
    printf '%-20s runs %10s  coverage %6s  features %7s  findings %s\n' "$target" "${runs:-0}" "${coverage:-0}" \
        "${features:-0}" "$findings"
    grep -h 'Test unit written to' "$log" | sed 's/^.*written to /    /' || true
}
export -f run_one
export program logs

printf '%s\n' "${targets[@]}" | xargs -P "$at_once" -I{} bash -c 'run_one "$@"' _ {}
