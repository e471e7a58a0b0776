#!/usr/bin/env python3
"""Runs clang-tidy (.clang-tidy) and clazy's level-1 checks over the sources of the tree, in the compile database of
build/tidy, and fails on any finding. scripts/analyse.sh builds what they read first.

    analyse.py [--tool tidy|clazy] [--jobs N] [path prefix...]
"""
import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "tidy"
FOLDERS = ("src/", "sandbox/", "tests/", "bench/")

# Level 1 but three. The properties are there so that captions, themes and key handling find them by name
# (QObject::property); nothing binds to them, so a NOTIFY signal would have no receiver. qstring-ref asks for
# QStringRef, which Qt 6 no longer has. non-pod-global-static is about work done when a library loads: the globals of
# the libraries are empty holders (unique_ptr, lists) whose destruction at unload is wanted, and GoogleTest's TEST and
# the benchmarks' figures register themselves through global objects.
CLAZY_CHECKS = "level1,no-qproperty-without-notify,no-qstring-ref,no-non-pod-global-static"
# The tests are left out of clazy until its findings there are mended: first() and last() of temporary lists,
# patterns compiled on each call, and lambdas connected without a context object.
CLAZY_FOLDERS = ("src/", "sandbox/", "bench/")

# Debian's clazy is built on clang 14, which stops with an error in these files; clang-tidy reads them. It cannot
# instantiate libstdc++ 12's std::ranges algorithms on these ranges, nor capture a structured binding in a lambda.
CLAZY_CANNOT_PARSE = {
    "src/market/series/day_k.cpp",
    "sandbox/host/host_window.cpp",
    "tests/host/host_test.cpp",
}

DIAGNOSTIC = re.compile(r"^(?P<file>/[^:\n]+):(?P<line>\d+):(?P<column>\d+): (?:fatal )?error: (?P<text>.*)$", re.M)


def commands(prefixes):
    database = json.loads((BUILD / "compile_commands.json").read_text())
    files = sorted({Path(entry["file"]).relative_to(ROOT).as_posix() for entry in database
                    if Path(entry["file"]).is_relative_to(ROOT)})
    return [name for name in files if name.startswith(FOLDERS) and name.startswith(tuple(prefixes or FOLDERS))]


def tool_command(tool, name):
    if tool == "tidy":
        return ["clang-tidy-16", "--quiet", "-p", str(BUILD), name]
    # The compile flags' -Werror makes each of clazy's warnings an error.
    return ["clazy-standalone", "-p", str(BUILD), f"-checks={CLAZY_CHECKS}", name]


def run(tool, name):
    result = subprocess.run(tool_command(tool, name), cwd=ROOT, capture_output=True, text=True)
    output = result.stdout + result.stderr
    findings = set()
    for match in DIAGNOSTIC.finditer(output):
        file = Path(match["file"]).resolve()
        where = file.relative_to(ROOT).as_posix() if file.is_relative_to(ROOT) else str(file)
        findings.add(f"{where}:{match['line']}:{match['column']}: {match['text'].replace(',-warnings-as-errors', '')}")
    if result.returncode and not findings:
        findings.add(f"{name}: {tool} failed with {result.returncode}:\n{output[-2000:]}")
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", choices=("tidy", "clazy"), action="append")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", os.cpu_count())))
    parser.add_argument("prefixes", nargs="*")
    arguments = parser.parse_args()

    files = commands(arguments.prefixes)
    findings = set()
    for tool in arguments.tool or ("tidy", "clazy"):
        names = [name for name in files
                 if tool != "clazy" or (name.startswith(CLAZY_FOLDERS) and name not in CLAZY_CANNOT_PARSE)]
        with ThreadPoolExecutor(arguments.jobs) as pool:
            for found in pool.map(lambda name: run(tool, name), names):
                for finding in sorted(found - findings):
                    print(finding, flush=True)
                findings |= found
        print(f"{tool}: {len(names)} files", flush=True)
    if findings:
        sys.exit(f"{len(findings)} findings")


if __name__ == "__main__":
    main()
