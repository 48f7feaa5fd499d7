#!/usr/bin/env python3
"""Checks installed binaries against their separate debug information.

    debug_link.py OBJDUMP OBJCOPY BUILT INSTALLED [DEBUG]

INSTALLED (the installed copy of the build's BUILT) must hold no .debug_*
section and a .gnu_debuglink naming BUILT's debug file. With DEBUG (that
file, as the debug component installed it), the link must name it and its
CRC must be the file's, and DEBUG must hold the debug information BUILT has.
"""
import os
import re
import subprocess
import sys
import tempfile
import zlib


def sections(objdump, path):
    out = subprocess.run([objdump, "-h", path], check=True, capture_output=True, text=True).stdout
    return {m.group(1) for m in re.finditer(r"^\s*\d+\s+(\S+)\s", out, re.M)}


def debug_link(objcopy, path):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "link")
        subprocess.run([objcopy, "--dump-section", f".gnu_debuglink={out}", path, os.path.join(tmp, "copy")],
                       check=True)
        data = open(out, "rb").read()
    name = data[: data.index(b"\0")].decode()
    return name, int.from_bytes(data[-4:], "little")


def main(objdump, objcopy, built, installed, debug=None):
    problems = []
    installed_sections = sections(objdump, installed)
    kept = sorted(s for s in installed_sections if s.startswith(".debug_"))
    if kept:
        problems.append(f"{installed} still holds {', '.join(kept)}")
    if ".gnu_debuglink" not in installed_sections:
        problems.append(f"{installed} has no .gnu_debuglink")
    elif debug is not None:
        name, crc = debug_link(objcopy, installed)
        if name != os.path.basename(debug):
            problems.append(f"{installed} links to {name}, not {os.path.basename(debug)}")
        actual = zlib.crc32(open(debug, "rb").read())
        if crc != actual:
            problems.append(f"{installed} links to CRC {crc:08x}, {debug} has {actual:08x}")
        wanted = {s for s in sections(objdump, built) if s.startswith(".debug_")}
        missing = sorted(wanted - sections(objdump, debug))
        if missing:
            problems.append(f"{debug} lacks {', '.join(missing)}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
