#!/usr/bin/env bash
# Runs the whole fault sweep of the trade connection and the bank link, at every byte, with the trader's second press
# after an unknown outcome, and prints its figures:
# scripts/fault_sweep.sh
# PRESET=asan runs it under the sanitizers. The tests themselves fail on any false success, second send,
# disagreement or hang; the last two columns count what no check can see without a checksum in the protocol.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

preset=${PRESET:-dev}
build "$preset" test_faults test_faults_bank >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for suite in test_faults test_faults_bank; do
    FAULT_SWEEP=all "build/$preset/bin/$suite" >>"$log" 2>&1 || status=$?
done

awk '
BEGIN {
    split("runs|false successes|second sends|disagreements|hangs|booked refusals|damaged successes", heads, "|")
    header = "| what       "; rule = "|------------"
    for (i = 1; i <= 7; ++i) {
        width[i] = length(heads[i]) > 5 ? length(heads[i]) : 5
        header = header sprintf(" | %*s", width[i], heads[i]); rule = rule "-|-" sprintf("%*s", width[i], "")
    }
    gsub(/ /, "-", rule)
}
/^sweep / {
    name = $0; sub(/^sweep /, "", name); sub(/:.*/, "", name)
    split(substr($0, index($0, ":") + 2), fields, ", ")
    row = sprintf("| %-11s", name)
    for (i = 1; i <= 7; ++i) {
        n = fields[i]; sub(/.* /, "", n)
        row = row sprintf(" | %*d", width[i], n); total[i] += n
    }
    rows[++count] = row " |"
}
END {
    print header " |"; print rule "-|"
    for (i = 1; i <= count; ++i) print rows[i]
    row = sprintf("| %-11s", "all")
    for (i = 1; i <= 7; ++i) row = row sprintf(" | %*d", width[i], total[i])
    print row " |"
}' "$log"
if ((status != 0)); then
    grep -E "Failure|FAILED" "$log" | head -20 >&2
    echo "The sweep failed; its log is above." >&2
fi
exit "$status"
