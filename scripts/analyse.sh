#!/usr/bin/env bash
# Runs clang-tidy and clazy over the tree (scripts/analyse.py), after building what they read: the tidy preset's
# compile database and the sources that moc writes. Arguments go to analyse.py: scripts/analyse.sh --tool tidy src/core
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build tidy autogen
python3 scripts/analyse.py --jobs "$JOBS" "$@"
