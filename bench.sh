#!/usr/bin/env bash
# Builds optimised and prints each figure with its bound. An argument keeps the figures whose name contains it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

build release benchmarks >&2
for program in build/release/bin/bench_*; do
    "$program" "${1:-}"
done
