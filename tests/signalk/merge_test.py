#!/usr/bin/env python3
"""`lexo signalk --merge-base-deltas FILE` on a server's baseDeltas.json:

  - every delta that is not Lexo's keeps its bytes (a user's zones, a foreign
    update, the file's own layout), and Lexo's delta is added after them;
  - a second run changes nothing;
  - a later run with another pack and another unit replaces Lexo's names and
    units by path, and keeps what the user (or the server's own editor) added
    inside Lexo's update: zones of a Lexo path, meta of another path;
  - a file that is not JSON, or not an array of deltas, is refused with its
    line, and left as it was, with no temporary file beside it;
  - a missing file is created.

    merge_test.py LEXO PACKS_DIR WORK_DIR"""

import json
import os
import shutil
import subprocess
import sys

# A file as a user and the server left it: its own layout, a user's zones, a
# foreign update.
USER = (b'[\n'
        b'  {"context": "vessels.self",\n'
        b'   "updates": [{"meta": [{"path": "environment.depth.belowTransducer",\n'
        b'                          "value": {"zones": [{"upper": 2.5, "state": "alarm", "message": "Untief\xc3\xa9"}]}}]}]},\n'
        b'\t{"context":"vessels.self","updates":[{"$source":"other.plugin","values":[{"path":"","value":{"name":"Albatros"}}]}]}\n'
        b']\n')
FOREIGN_END = USER.rindex(b"}") + 1  # the end of the last foreign delta


def merge(lexo, path, *options, pack=None):
    command = [lexo] + (["--pack", pack] if pack else []) + ["signalk", "--merge-base-deltas", path, *options]
    return subprocess.run(command, capture_output=True)


def lexo_update(document):
    found = [u for d in document for u in d.get("updates", []) if u.get("$source") == "lexo"]
    return found[0] if len(found) == 1 else None


def main():
    lexo, packs, work = sys.argv[1:4]
    french = os.path.join(packs, "fr", "ResourceDLL.dll")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    path = os.path.join(work, "baseDeltas.json")
    failures = []

    def expect(what, ok):
        if not ok:
            failures.append(what)

    def read():
        with open(path, "rb") as f:
            return f.read()

    # Foreign bytes kept, Lexo's delta added after them.
    with open(path, "wb") as f:
        f.write(USER)
    run = merge(lexo, path)
    once = read()
    expect(f"first merge: exit {run.returncode}, {run.stderr!r}", run.returncode == 0)
    expect("the foreign deltas did not keep their bytes",
           once.startswith(USER[:FOREIGN_END]) and once.endswith(USER[FOREIGN_END:]))
    document = json.loads(once)
    update = lexo_update(document)
    expect("no single update of Lexo's source", update is not None and len(document) == 3)
    generated = json.loads(subprocess.run([lexo, "signalk", "--base-deltas"], check=True,
                                          capture_output=True).stdout)
    expect("Lexo's update is not what --base-deltas writes", document[2] == generated[0])
    # A target's design facts are the own vessel's paths too: no target's name on them.
    named = {entry["path"] for entry in generated[0]["updates"][0]["meta"]}
    expect("a target's beam or length names the own vessel's",
           not named & {"design.beam", "design.length"} and "navigation.closestApproach" in named)

    # Twice is once.
    run = merge(lexo, path)
    expect(f"second merge: exit {run.returncode}", run.returncode == 0)
    expect("a second merge changed the file", read() == once)

    # What the user added inside Lexo's update survives a merge with another
    # pack and another unit.
    document = json.loads(once)
    update = lexo_update(document)
    by_path = {entry["path"]: entry for entry in update["meta"]}
    zones = [{"lower": 10, "state": "warn"}]
    by_path["navigation.speedOverGround"]["value"]["zones"] = zones
    by_path["navigation.speedOverGround"]["value"]["displayName"] = "stale"
    update["meta"].append({"path": "propulsion.port.revolutions", "value": {"displayName": "Mine"}})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2, ensure_ascii=False)
    edited = read()
    run = merge(lexo, path, "--unit", "10007=31", pack=french)
    expect(f"merge in French: exit {run.returncode}, {run.stderr!r}", run.returncode == 0)
    merged = json.loads(read())
    update = lexo_update(merged)
    by_path = {entry["path"]: entry["value"] for entry in update["meta"]}
    french_rows = {row["path"]: row for row in json.loads(subprocess.run(
        [lexo, "--pack", french, "signalk", "--json"], check=True, capture_output=True).stdout)["paths"]}
    speed = by_path["navigation.speedOverGround"]
    expect(f"speed after the French merge: {speed}",
           speed.get("displayName") == french_rows["navigation.speedOverGround"]["shortName"]
           and speed.get("zones") == zones and speed.get("displayUnits") == {"category": "speed", "targetUnit": "km/h"})
    expect("the user's own entry in Lexo's update is gone",
           by_path.get("propulsion.port.revolutions") == {"displayName": "Mine"})
    expect(f"language {update.get('language')!r}", update.get("language") == "fr")
    expect("the other deltas changed in the French merge", merged[:2] == json.loads(edited)[:2])
    lexo_start = edited.rindex(b"\n  {")  # json.dump puts Lexo's delta, the last, there
    expect("the French merge changed the bytes of the deltas before Lexo's",
           read().startswith(edited[:lexo_start]) and read().endswith(b"\n]"))

    # Refused: not JSON (its line), not an array. Nothing written.
    for name, text, line in (("not JSON", b'[\n  {"context": "vessels.self",\n   "updates": [}\n]\n', 3),
                             ("not an array", b'\n{"context": "vessels.self"}\n', 2),
                             ("empty", b"", 1)):
        with open(path, "wb") as f:
            f.write(text)
        run = merge(lexo, path)
        stderr = run.stderr.decode("utf-8", "replace")
        expect(f"{name}: exit {run.returncode}, {stderr!r}",
               run.returncode == 2 and f"baseDeltas.json:{line}:" in stderr and stderr.count("\n") == 1)
        expect(f"{name}: the file changed", read() == text)
        expect(f"{name}: files left beside it: {os.listdir(work)}", os.listdir(work) == ["baseDeltas.json"])

    # A server without base deltas yet.
    os.remove(path)
    run = merge(lexo, path)
    expect(f"missing file: exit {run.returncode}", run.returncode == 0 and os.path.isfile(path))
    if os.path.isfile(path):
        document = json.loads(read())
        expect("the created file holds other than Lexo's delta", document == generated)

    for failure in failures:
        print("FAIL", failure)
    print(f"merge into baseDeltas.json: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
