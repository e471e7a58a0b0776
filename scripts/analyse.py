#!/usr/bin/env python3
"""Runs clang-tidy (.clang-tidy) and clazy's level-1 checks over the sources of the tree, in the compile database of
build/tidy, and fails on any finding. scripts/analyse.sh builds what they read first.

    analyse.py [--tool tidy|clazy] [--jobs N] [--batch N] [path prefix...]

Most of clang-tidy's time on one file goes to parsing and matching the Qt and C++ library headers that it includes,
again for each file. So it reads the sources of one target in batches: a file in build/tidy/batches that includes a
few of them, whose headers it parses and matches once. A batch whose files do not compile together (two helpers of
one name in their anonymous namespaces) is split in two, down to single files. Two checks look at a translation
unit's main file alone, which in a batch is the batch: they run by themselves on each file that has what they look
at.
"""
import argparse
import hashlib
import itertools
import json
import os
import re
import shlex
import subprocess
import sys
import threading
from queue import PriorityQueue, Queue
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "tidy"
BATCHES = BUILD / "batches"
FOLDERS = ("src/", "sandbox/", "tests/", "bench/")

# The checks of .clang-tidy that look at the main file alone, and what they look at: a using-declaration or a namespace
# alias, written in the file itself (not by a macro). A file without one is not read again.
MAIN_FILE_CHECKS = ("misc-unused-using-decls", "misc-unused-alias-decls")
MAIN_FILE_DECLARATION = re.compile(r"\busing\s+(?:typename\s+)?[\w:]*::|\bnamespace\s+\w+\s*=")

# Level 1 but three. The properties are there so that captions, themes and key handling find them by name
# (QObject::property); nothing binds to them, so a NOTIFY signal would have no receiver. qstring-ref asks for
# QStringRef, which Qt 6 no longer has. non-pod-global-static is about work done when a library loads: the globals of
# the libraries are empty holders (unique_ptr, lists) whose destruction at unload is wanted, and GoogleTest's TEST and
# the benchmarks' figures register themselves through global objects.
CLAZY_CHECKS = "level1,no-qproperty-without-notify,no-qstring-ref,no-non-pod-global-static"
# In the tests, lambda-in-connect too. A test captures its locals by reference in a lambda that it connects with a
# context object of its own, a local declared after them, so that the connection ends before they do; clazy 1.11
# warns of every such capture whatever the context.
CLAZY_TEST_CHECKS = CLAZY_CHECKS + ",no-lambda-in-connect"
# Debian's clazy is built on clang 14, which stops with an error where the tree's compiler does not: on the result of
# std::ranges::unique (libstdc++ 12's ranges), on a lambda that captures a structured binding, and on a header that
# uses a Qt class it does not include. The tree avoids the first two, and each header includes what it uses, so that
# clazy reads every file.

# The lone files (lone_files) and the flags that they are read with.
LONE = {}

DIAGNOSTIC = re.compile(r"^(?P<file>/[^:\n]+):(?P<line>\d+):(?P<column>\d+): (?:fatal )?error: (?P<text>.*)$", re.M)


def entries(prefixes):
    """{file name: its compile flags} of the tree's sources under the prefixes, and of its lone files (lone_files)."""
    database = json.loads((BUILD / "compile_commands.json").read_text())
    found = {}
    for entry in database:
        file = Path(entry["file"])
        if file.is_relative_to(ROOT):
            name = file.relative_to(ROOT).as_posix()
            if name.startswith(FOLDERS):
                found.setdefault(name, shlex.split(re.sub(r" -o \S+ -c \S+$", "", entry["command"]))[1:])
    LONE.update(lone_files(found))
    found |= LONE
    return {name: flags for name, flags in sorted(found.items()) if name.startswith(tuple(prefixes or FOLDERS))}


def lone_files(sources):
    """{file name: flags} of the files that no source of the compile database reaches: a header that no file of the
    tree includes (one that only moc's code includes, or one kept for hosts), and a source that a build of its own
    compiles. They are read with the flags of the source nearest to them in the tree."""
    files = sorted(path.relative_to(ROOT).as_posix() for folder in FOLDERS for path in (ROOT / folder).rglob("*")
                   if path.suffix in (".h", ".cpp"))
    included = set()
    for name in files:
        for written in re.findall(r'^\s*#\s*include\s+"([^"]+)"', (ROOT / name).read_text(encoding="utf-8"), re.M):
            included |= {other for other in files if other == written or other.endswith("/" + written)}

    def nearest(name):
        parts = Path(name).parts
        return max(sources, key=lambda source: (len(os.path.commonprefix([Path(source).parts, parts])), source))

    return {name: sources[nearest(name)] for name in files
            if name not in sources and not (name.endswith(".h") and name in included)}


def batches(found, size):
    """Lists of up to `size` file names that compile with the same flags, a target's files together."""
    by_flags = {}
    for name, flags in found.items():
        by_flags.setdefault(tuple(flags), []).append(name)
    return [names[start:start + size] for names in by_flags.values() for start in range(0, len(names), size)]


def findings_of(command):
    """The findings that a run prints in the tree, and whether it stopped on an error in the code."""
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    output = result.stdout + result.stderr
    findings = set()
    for match in DIAGNOSTIC.finditer(output):
        file = Path(match["file"]).resolve()
        # What is found in a system header (a declaration in <stdlib.h> of a function that a benchmark replaces) is
        # left out, as clang-tidy means to; clang-tidy 16 shows it when one of its notes is in the tree. So is what
        # is found in build/: code that moc writes.
        if file.is_relative_to(ROOT) and not file.is_relative_to(ROOT / "build"):
            text = match["text"].replace(",-warnings-as-errors", "")
            findings.add(f"{file.relative_to(ROOT).as_posix()}:{match['line']}:{match['column']}: {text}")
    stopped = "[clang-diagnostic-error]" in output or "Error while processing" in output
    # A run that failed for none of the findings that it printed and left out, or that could not compile the code.
    if result.returncode and not findings and (stopped or not DIAGNOSTIC.search(output)):
        findings.add(f"{' '.join(command[:4])}: failed with {result.returncode}:\n{output[-2000:]}")
    return findings, stopped


def including(names):
    """A file in build/tidy/batches that includes the files, for a tool to read them as one."""
    text = "".join(f'#include "{ROOT / name}" // NOLINT(bugprone-suspicious-include)\n' for name in names)
    source = BATCHES / f"{hashlib.sha1(text.encode()).hexdigest()[:16]}.cpp"
    if not source.exists():
        source.write_text(text)
    return source


def in_database(name):
    return name not in LONE


def tidy(names, found):
    """Findings, and the batches to read instead when these files do not compile together."""
    if len(names) == 1 and in_database(names[0]):
        return findings_of(["clang-tidy-16", "--quiet", "-p", str(BUILD), names[0]])[0], []
    findings, stopped = findings_of(["clang-tidy-16", "--quiet", str(including(names)), "--", *found[names[0]]])
    if stopped:
        return set(), [names[:len(names) // 2], names[len(names) // 2:]]
    return findings, []


def main_file_checks(name):
    checks = "-*," + ",".join(MAIN_FILE_CHECKS)
    return findings_of(["clang-tidy-16", "--quiet", "-p", str(BUILD), f"--checks={checks}", name])[0], []


def clazy(name, found):
    checks = CLAZY_TEST_CHECKS if name.startswith("tests/") else CLAZY_CHECKS
    # The compile flags' -Werror makes each of clazy's warnings an error.
    if in_database(name):
        return findings_of(["clazy-standalone", "-p", str(BUILD), f"-checks={checks}", name])[0], []
    return findings_of(["clazy-standalone", f"-checks={checks}", str(including([name])), "--", *found[name]])[0], []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", choices=("tidy", "clazy"), action="append")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", os.cpu_count())))
    parser.add_argument("--batch", type=int, default=8, help="files that clang-tidy reads at once")
    parser.add_argument("prefixes", nargs="*")
    arguments = parser.parse_args()

    found = entries(arguments.prefixes)
    tools = arguments.tool or ("tidy", "clazy")
    BATCHES.mkdir(parents=True, exist_ok=True)
    # The longest first: batches, then a parse of each file.
    work = []
    if "tidy" in tools:
        work += [(tidy, names, found) for names in batches(found, arguments.batch)]
    if "clazy" in tools:
        work += [(clazy, name, found) for name in found]
    if "tidy" in tools:
        work += [(main_file_checks, name) for name in found if in_database(name)
                 and MAIN_FILE_DECLARATION.search((ROOT / name).read_text(encoding="utf-8"))]

    # Each worker takes the first job of the queue; the halves of a batch go to its front, so as not to wait at its end.
    queue, results, order = PriorityQueue(), Queue(), itertools.count()
    for job in work:
        queue.put((1, next(order), job))

    def worker():
        while True:
            job = queue.get()[2]
            if job is None:
                return
            try:
                results.put(job[0](*job[1:]))
            except Exception as error:  # Reported as a finding, which fails the run.
                results.put(({f"{job[1]}: {error!r}"}, []))

    workers = [threading.Thread(target=worker) for _ in range(arguments.jobs)]
    for thread in workers:
        thread.start()
    findings, split, waiting = set(), 0, len(work)
    while waiting:
        found_now, again = results.get()
        waiting -= 1
        for finding in sorted(found_now - findings):
            print(finding, flush=True)
        findings |= found_now
        split += bool(again)
        for names in again:
            queue.put((0, next(order), (tidy, names, found)))
            waiting += 1
    for thread in workers:
        queue.put((2, next(order), None))
    for thread in workers:
        thread.join()
    print(f"{' and '.join(tools)}: {len(found)} files; {split} batches split", flush=True)
    if findings:
        sys.exit(f"{len(findings)} findings")


if __name__ == "__main__":
    main()
