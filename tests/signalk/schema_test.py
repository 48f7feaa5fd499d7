#!/usr/bin/env python3
"""The Signal K mapping against the published Signal K specification
(@signalk/signalk-schema, installed by install.py):

  - every path that Lexo maps exists there (vessels.self.a.b is /vessels/*/a/b
    there; a member of an object value, a.b.member, is a property of /a/b);
  - the base unit of every unit of the kind's unit group equals the path's
    units wherever the specification gives them, and a kind whose units convert
    has a path with units;
  - every enumeration value Lexo gives is one of the path's enumeration, and a
    path with an enumeration has its values from Lexo;
  - the base deltas' meta of an object value carries every member the
    specification gives, with the specification's fields.

    schema_test.py LEXO NPM_DIR"""

import json
import os
import subprocess
import sys


def run_json(*command):
    return json.loads(subprocess.run(command, check=True, capture_output=True).stdout.decode("utf-8"))


def enumerations(node):
    """The values of a schema node's own enumeration: of the node, or of the
    value it carries (directly or through allOf, anyOf, oneOf)."""
    if not isinstance(node, dict):
        return []
    found = list(node.get("enum") or [])
    for part in [node] + node.get("allOf", []) + node.get("anyOf", []) + node.get("oneOf", []):
        if isinstance(part, dict):
            found.extend(((part.get("properties") or {}).get("value") or {}).get("enum") or [])
    return found


def schema_node(groups, parts):
    """The node of a path in the schema's group files, or None."""
    path = os.path.join(groups, parts[0] + ".json")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        node = json.load(f)
    for part in parts[1:]:
        node = (node.get("properties") or {}).get(part)
        if node is None:
            return None
    return node


def main():
    lexo, npm = sys.argv[1], sys.argv[2]
    schema = os.path.join(npm, "node_modules", "@signalk", "signalk-schema")
    with open(os.path.join(schema, "package.json"), encoding="utf-8") as f:
        version = json.load(f)["version"]
    with open(os.path.join(schema, "dist", "keyswithmetadata.json"), encoding="utf-8") as f:
        keys = json.load(f)
    mapping = run_json(lexo, "signalk", "--json")["paths"]
    dump = run_json(lexo, "dump", "--json")
    base_of_unit = {u["unit"]: u["baseUnit"] for u in dump["units"]}
    members = {g["group"]: [m["unit"] for m in g["members"]] for g in dump["unitGroups"]}

    failures = []
    for entry in mapping:
        kind, path = entry["kind"], entry["path"]
        what = f"kind {kind} {entry['internalName']} -> {path}"
        parts = path.split(".")
        key = "/vessels/*/" + "/".join(parts)
        if key in keys:
            meta = keys[key]
        else:
            parent = keys.get("/vessels/*/" + "/".join(parts[:-1]), {})
            meta = (parent.get("properties") or {}).get(parts[-1])
            if len(parts) < 2 or not isinstance(meta, dict):
                failures.append(f"{what}: no such path in the specification")
                continue
        units = meta.get("units")
        bases = {base_of_unit.get(u) for u in members.get(entry["unitGroup"], [])} - {None}
        if units is not None and bases != {units}:
            failures.append(f"{what}: the specification gives {units}, the units of group {entry['unitGroup']} "
                            f"convert to {sorted(bases)}")
        if units is None and bases:
            failures.append(f"{what}: the units of group {entry['unitGroup']} convert to {sorted(bases)}, "
                            f"the specification gives the path no unit")
        if units is not None and entry["baseUnit"] != units:
            failures.append(f"{what}: base unit {entry['baseUnit']}, the specification gives {units}")
        enum = enumerations(schema_node(os.path.join(schema, "schemas", "groups"), parts)) + enumerations(meta)
        values = [v["signalKValue"] for v in entry["values"]]
        for value in values:
            if value not in enum:
                failures.append(f"{what}: {value!r} is not a value of the path's enumeration")
        if enum and not values:
            failures.append(f"{what}: the path has an enumeration, Lexo gives no value of it")
        if len(set(values)) != len(values):
            failures.append(f"{what}: two codes share a value")
    # The base deltas name a member under its object's properties and keep
    # every member the specification gives, as it gives it.
    deltas = run_json(lexo, "signalk", "--base-deltas")
    objects = 0
    for entry in (m for d in deltas for u in d["updates"] for m in u["meta"]):
        if "properties" not in entry["value"]:
            continue
        objects += 1
        spec = keys.get("/vessels/*/" + entry["path"].replace(".", "/"), {}).get("properties") or {}
        written = entry["value"]["properties"]
        if set(written) != set(spec):
            failures.append(f"{entry['path']}: the base deltas give the members {sorted(written)}, "
                            f"the specification {sorted(spec)}")
        for member, fields in spec.items():
            kept = {k: v for k, v in written.get(member, {}).items() if k in fields}
            if kept != fields:
                failures.append(f"{entry['path']}.{member}: the base deltas give {kept}, the specification {fields}")
    if objects == 0:
        failures.append("the base deltas name no member of an object value")
    for failure in failures:
        print(failure)
    print(f"{len(mapping)} paths checked against the Signal K specification {version}: "
          f"{len(mapping) - len({f.split(':')[0] for f in failures})} passed, "
          f"{len({f.split(':')[0] for f in failures})} failed")
    return 1 if failures or not mapping else 0


if __name__ == "__main__":
    sys.exit(main())
