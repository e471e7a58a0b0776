#!/usr/bin/env python3
"""Fails when a file under src/ includes a layer that it must not know.

hostapi is what another vendor's host compiles against, so it includes nothing but itself, Qt and the C++ library."""
import re
import sys
from pathlib import Path

BASE = {"platform", "hostapi"}
FRAMEWORK = BASE | {"core", "market", "controls"}
MAY_INCLUDE = {
    "platform": set(),
    "hostapi": set(),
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


# <QString>, <QtGlobal>, <cstdint>: Qt's class headers and the C++ library's, which have no extension.
QT_OR_STANDARD = re.compile(r"Qt?[A-Za-z0-9]*|[a-z_0-9]+")


def faults(root):
    for file in sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp")):
        name = file.relative_to(root).as_posix()
        layer = layer_of(name)
        text = file.read_text(encoding="utf-8")
        for included in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
            if not included.endswith(".moc") and layer_of(included) not in MAY_INCLUDE[layer] | {layer}:
                yield f'src/{name} must not include "{included}"'
        if layer == "hostapi":
            for included in re.findall(r"^\s*#\s*include\s*<([^>]+)>", text, re.M):
                if not QT_OR_STANDARD.fullmatch(included):
                    yield f"src/{name} must include nothing but Qt and the C++ library, not <{included}>"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or None)
