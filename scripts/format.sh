#!/usr/bin/env bash
# Formats the C++ sources; with --check it only reports the files that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src sandbox tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${options[@]}"
