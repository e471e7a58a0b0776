#!/usr/bin/env python3
"""Fails when a file under src/ includes a layer that it must not know."""
import re
import sys
from pathlib import Path

BASE = {"platform", "hostapi"}
FRAMEWORK = BASE | {"core", "market", "controls"}
MAY_INCLUDE = {
    "platform": set(),
    "hostapi": {"platform"},
    "media": {"platform"},
    "core": BASE,
    "controls": BASE,
    "market": BASE | {"core"},
    "screens/framework": FRAMEWORK,
    "screens/trading": FRAMEWORK | {"screens/framework"},
    "quillon": FRAMEWORK | {"screens/framework", "screens/trading"},
    "fundrail": BASE | {"controls"},
}


def layer_of(path):
    return next((layer for layer in MAY_INCLUDE if path.startswith(layer + "/")), None)


def faults(root):
    for file in sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp")):
        name = file.relative_to(root).as_posix()
        layer = layer_of(name)
        for included in re.findall(r'^#include "([^"]+)"', file.read_text(encoding="utf-8"), re.M):
            if not included.endswith(".moc") and layer_of(included) not in MAY_INCLUDE[layer] | {layer}:
                yield f'src/{name} must not include "{included}"'


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or None)
