"""The Python package's ctypes prototypes against lexo/c.h.

Usage: PythonPrototypes.py <CPrototypes.txt> <python folder>

CPrototypes.txt is written by the build from lexo/c.h: one function a line,
"name|result|argument|...", each type as a kind (void, int, unsigned, size_t,
double, text, "pointer to" a kind). Every function there must be in the
package's _PROTOTYPES with the same number of arguments and the same kind of
result and of each argument, and the package must declare nothing else: a
prototype that drifts from the header would corrupt the stack or read
garbage rather than fail.
"""

import ctypes
import sys


def kind(ctype):
    if ctype is None:
        return "void"
    for name, known in (("int", ctypes.c_int), ("unsigned", ctypes.c_uint), ("size_t", ctypes.c_size_t),
                        ("double", ctypes.c_double), ("text", ctypes.c_char_p)):
        if ctype is known:
            return name
    pointed = getattr(ctype, "_type_", None)
    if isinstance(pointed, type) and issubclass(ctype, ctypes._Pointer):
        return "pointer to " + kind(pointed)
    return "unknown ctypes type " + getattr(ctype, "__name__", repr(ctype))


def main(prototypes_file, python_dir):
    header = {}
    with open(prototypes_file, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                name, result, *arguments = line.split("|")
                header[name] = (result, arguments)
    sys.path.insert(0, python_dir)
    import lexo  # loads no library until a first call

    package = {name: (kind(result), [kind(a) for a in arguments])
               for name, (result, arguments) in lexo._PROTOTYPES.items()}
    problems = []
    for name in header.keys() - package.keys():
        problems.append(f"{name}: in lexo/c.h, missing from python/lexo/__init__.py _PROTOTYPES")
    for name in package.keys() - header.keys():
        problems.append(f"{name}: in python/lexo/__init__.py _PROTOTYPES, not declared in lexo/c.h")
    for name in sorted(header.keys() & package.keys()):
        (c_result, c_arguments), (py_result, py_arguments) = header[name], package[name]
        if c_result != py_result:
            problems.append(f"{name}: result is {c_result} in lexo/c.h, {py_result} in Python")
        if len(c_arguments) != len(py_arguments):
            problems.append(f"{name}: {len(c_arguments)} arguments in lexo/c.h ({', '.join(c_arguments) or 'none'}), "
                            f"{len(py_arguments)} in Python ({', '.join(py_arguments) or 'none'})")
            continue
        for i, (c_kind, py_kind) in enumerate(zip(c_arguments, py_arguments), 1):
            if c_kind != py_kind:
                problems.append(f"{name}: argument {i} is {c_kind} in lexo/c.h, {py_kind} in Python")
    if problems:
        print("The Python prototypes differ from lexo/c.h:\n  " + "\n  ".join(sorted(problems)))
        return 1
    print(f"{len(header)} functions: the Python prototypes match lexo/c.h")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
