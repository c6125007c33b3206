#!/usr/bin/env python3
"""Fails when a library includes a header of a layer above it, or Qt below the windows.

Usage: layer_includes.py SOURCE_DIR
"""

import pathlib
import re
import sys

# Each library folder, the folders it may include besides its own, and whether it may include Qt.
# A new library is one line here, with the folders below it.
LAYERS = {
    "store": ([], False),
    "match": (["store"], False),
    "report": (["draws", "match", "store"], False),
    "draws": (["store"], False),
    "import": (["report", "draws", "match", "store"], False),
    "export": (["report", "draws", "match", "store"], False),
    "print": (["report", "draws", "match", "store"], True),
    "cli": (["draws", "import", "export", "report", "match", "store"], False),
    "cli/pdf": (["cli", "print", "draws", "import", "export", "report", "match", "store"], True),
    "ui/toolkit": (["report", "draws", "match", "store"], True),
    "ui": (["ui/toolkit", "draws", "print", "import", "export", "report", "match", "store"], True),
    "app": (
        ["ui", "ui/toolkit", "draws", "print", "import", "export", "report", "match", "store"],
        True,
    ),
}
# Folders every layer may include.
SHARED = ["version"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/.*|q[a-z0-9]+\.h)$")


def layer_of(path):
    """The innermost layer folder that holds path, or None."""
    matches = [name for name in LAYERS if path == name or path.startswith(name + "/")]
    return max(matches, key=len) if matches else None


def faults_in(source_dir):
    for layer, (allowed, qt_allowed) in LAYERS.items():
        for file in sorted((source_dir / layer).rglob("*")):
            if file.suffix not in (".h", ".hpp", ".cpp") or not file.is_file():
                continue
            relative = file.relative_to(source_dir).as_posix()
            if layer_of(relative) != layer:
                continue  # a deeper layer's file, checked under that layer
            for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8")):
                target = layer_of(header)
                if target and target != layer and target not in allowed:
                    yield f"{relative}: {layer} must not include {header}"
                elif bracket == "<" and not qt_allowed and QT_HEADER.match(header):
                    yield f"{relative}: {layer} must not include Qt ({header})"


def main():
    source_dir = pathlib.Path(sys.argv[1])
    faults = list(faults_in(source_dir))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
