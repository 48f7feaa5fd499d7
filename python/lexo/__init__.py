"""Lexo, the naming dictionary of a marine navigation host, from Python.

The package calls the C interface of the library (LexoC) through ctypes and
needs nothing beyond the standard library. Texts are ``str`` in and out;
where the library answers a fixed "not found" number or text, the package
answers ``None``.

    import lexo
    lexo.load(language="fr")           # optional: the first use loads the English pack
    lexo.data.long_name(3)             # "Vitesse fond"
    lexo.data.find("SOG")              # 3, or None
    [k for k in lexo.data]             # the catalogue, 1 to 144
    lexo.units.convert(10.0, 29, 7)    # knots to metres per second, or None

The library reads its language pack, ResourceDLL.dll, once, when it is
loaded: from the folder in the environment variable LEXO_PACK_DIR, which
``load`` sets before it loads the library. A process loads the library once.
"""

import ctypes
import ctypes.util
import os
import sys
import threading

__all__ = [
    "load", "loaded_pack_dir", "version", "library",
    "data", "labels", "units", "north", "translations", "signalk",
    "DATA_TYPE_END", "ENUM_VALUE_NONE", "NO_UNIT", "NO_UNIT_GROUP",
]

DATA_TYPE_END = 32000
ENUM_VALUE_NONE = -747
NO_UNIT = 1
NO_UNIT_GROUP = 10000
_NOT_FOUND = -1
_NO_INTERNAL_NAME = "---"

_c_int, _c_uint, _c_double, _c_size = ctypes.c_int, ctypes.c_uint, ctypes.c_double, ctypes.c_size_t
_c_text = ctypes.c_char_p
_p_int, _p_uint, _p_double = ctypes.POINTER(_c_int), ctypes.POINTER(_c_uint), ctypes.POINTER(_c_double)
_p_char = ctypes.c_char_p

# Every function of lexo/c.h: name, result type, argument types.
_TEXT_OUT = (_p_char, _c_size)
_PROTOTYPES = {
    "lexo_version": (_c_text, ()),
    "lexo_data_first": (_c_int, ()),
    "lexo_data_end": (_c_int, ()),
    "lexo_data_next": (_c_int, (_p_int,)),
    "lexo_data_last": (_c_int, ()),
    "lexo_data_reverse_end": (_c_int, ()),
    "lexo_data_previous": (_c_int, (_p_int,)),
    "lexo_data_from_secondary_number": (_c_int, (_c_int,)),
    "lexo_data_secondary_number": (_c_int, (_c_int,)),
    "lexo_data_has_secondary_number": (_c_int, (_c_int,)),
    "lexo_data_group": (_c_int, (_c_int,)),
    "lexo_data_internal_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_data_long_name": (_c_size, (_c_int, _c_int) + _TEXT_OUT),
    "lexo_data_short_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_data_from_internal_name": (_c_int, (_c_text,)),
    "lexo_data_from_long_name": (_c_int, (_c_text,)),
    "lexo_data_from_short_name": (_c_int, (_c_text,)),
    "lexo_data_from_any_name": (_c_int, (_c_text,)),
    "lexo_data_check_consistency": (None, ()),
    "lexo_data_register": (_c_int, (_c_text, _c_int, _c_text, _c_text)),
    "lexo_data_unit_group": (_c_int, (_c_int,)),
    "lexo_enum_values": (_c_size, (_c_int, _p_int, _c_size)),
    "lexo_enum_short_name": (_c_size, (_c_int, _c_int) + _TEXT_OUT),
    "lexo_enum_long_name": (_c_size, (_c_int, _c_int) + _TEXT_OUT),
    "lexo_enum_from_short_name": (_c_int, (_c_int, _c_text)),
    "lexo_enum_from_long_name": (_c_int, (_c_int, _c_text)),
    "lexo_enum_from_name": (_c_int, (_c_int, _c_text)),
    "lexo_enum_set": (_c_int, (_c_int, _c_size, _p_int, ctypes.POINTER(_c_text), ctypes.POINTER(_c_text))),
    "lexo_unit_group_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_unit_short_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_unit_long_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_unit_internal_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_unit_from_short_name": (_c_int, (_c_text,)),
    "lexo_unit_from_long_name": (_c_int, (_c_text,)),
    "lexo_unit_from_internal_name": (_c_int, (_c_text,)),
    "lexo_unit_from_any_name": (_c_int, (_c_text,)),
    "lexo_units_of_group": (_c_size, (_c_int, _p_uint, _c_size)),
    "lexo_groups_of_unit": (_c_size, (_c_int, _p_int, _c_size)),
    "lexo_unit_in_group": (_c_int, (_c_int, _c_int)),
    "lexo_unit_displayed_in_group": (_c_int, (_c_int, _c_int)),
    "lexo_unit_base_unit": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_unit_to_base": (_c_int, (_c_int, _c_double, _p_double)),
    "lexo_unit_from_base": (_c_int, (_c_int, _c_double, _p_double)),
    "lexo_unit_convert": (_c_int, (_c_int, _c_int, _c_double, _p_double)),
    "lexo_north_short_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_north_long_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_north_internal_name": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_north_from_short_name": (_c_int, (_c_text,)),
    "lexo_north_from_long_name": (_c_int, (_c_text,)),
    "lexo_north_from_internal_name": (_c_int, (_c_text,)),
    "lexo_north_from_any_name": (_c_int, (_c_text,)),
    "lexo_translation_add": (_c_int, (_c_text, _c_text, _c_text)),
    "lexo_translation_long_name": (_c_size, (_c_text, _c_int) + _TEXT_OUT),
    "lexo_translation_short_name": (_c_size, (_c_text,) + _TEXT_OUT),
    "lexo_translation_internal_from_long_name": (_c_size, (_c_text,) + _TEXT_OUT),
    "lexo_translation_internal_from_short_name": (_c_size, (_c_text,) + _TEXT_OUT),
    "lexo_translation_internal_from_name": (_c_size, (_c_text,) + _TEXT_OUT),
    "lexo_signalk_path": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_signalk_type": (_c_int, (_c_text,)),
    "lexo_signalk_enum_value": (_c_size, (_c_int, _c_int) + _TEXT_OUT),
    "lexo_signalk_enum_code": (_c_int, (_c_int, _c_text)),
    "lexo_signalk_path_of_north": (_c_size, (_c_int, _c_int) + _TEXT_OUT),
    "lexo_signalk_north_of_path": (_c_int, (_c_text,)),
    "lexo_signalk_path_units": (_c_size, (_c_int,) + _TEXT_OUT),
    "lexo_signalk_from": (_c_int, (_c_int, _c_double, _c_int, _p_double)),
    "lexo_signalk_to": (_c_int, (_c_int, _c_int, _c_double, _p_double)),
    "lexo_signalk_path_context": (_c_int, (_c_int,)),
    "lexo_signalk_path_member": (_c_size, (_c_int,) + _TEXT_OUT),
}

_lock = threading.Lock()
_lib = None
_pack_dir = None


def _installed():
    """Where `cmake --install` put the library and the packs, if it did."""
    try:
        from . import _install_paths as installed  # written by cmake --install
    except ImportError:
        return None, None
    here = os.path.dirname(os.path.abspath(__file__))
    return (os.path.normpath(os.path.join(here, installed.LIBRARY)),
            os.path.normpath(os.path.join(here, installed.PACK_ROOT)))


def _library_path(library):
    if library:
        return library
    if os.environ.get("LEXO_C_LIBRARY"):
        return os.environ["LEXO_C_LIBRARY"]
    installed, _ = _installed()
    if installed and os.path.exists(installed):
        return installed
    found = ctypes.util.find_library("LexoC")
    if found:
        return found
    return "LexoC.dll" if sys.platform == "win32" else "libLexoC.so.1"


def load(pack_dir=None, language=None, library=None):
    """Loads the library with its language pack, once per process.

    pack_dir: the folder holding ResourceDLL.dll. language: a pack installed
    with the package ("en", "fr", ...), used when pack_dir is not given.
    Without either, LEXO_PACK_DIR is kept when it is set, else the installed
    English pack is used, else the library looks beside the executable.
    library: the path of LexoC, else LEXO_C_LIBRARY, else the installed one,
    else the system's search. Loading again with another pack folder raises
    RuntimeError: the library reads its pack once.
    """
    global _lib, _pack_dir
    with _lock:
        _, pack_root = _installed()
        if pack_dir is None and language is not None:
            if pack_root is None:
                raise ValueError("no installed packs to choose %r from: give pack_dir" % language)
            pack_dir = os.path.join(pack_root, language)
        if pack_dir is None and not os.environ.get("LEXO_PACK_DIR") and pack_root is not None:
            pack_dir = os.path.join(pack_root, "en")
        if _lib is not None:
            if pack_dir is not None and os.path.abspath(pack_dir) != _pack_dir:
                raise RuntimeError("the library is loaded with the pack folder %r already" % _pack_dir)
            return _lib
        if pack_dir is not None:
            os.environ["LEXO_PACK_DIR"] = os.path.abspath(pack_dir)
        chosen = os.environ.get("LEXO_PACK_DIR")
        lib = ctypes.CDLL(_library_path(library))
        for name, (result, arguments) in _PROTOTYPES.items():
            function = getattr(lib, name)
            function.restype = result
            function.argtypes = arguments
        _pack_dir = os.path.abspath(chosen) if chosen else None
        _lib = lib
        return lib


def library():
    """The C interface itself (ctypes, with every prototype set), loaded."""
    return _lib if _lib is not None else load()


def loaded_pack_dir():
    """The folder LEXO_PACK_DIR named when the library loaded, or None."""
    return _pack_dir


def version():
    return library().lexo_version().decode("ascii")


# --- Texts across the C interface ---

def _text_in(name):
    """str (UTF-8), bytes as they are, or None (the empty name)."""
    if name is None or isinstance(name, bytes):
        return name
    if isinstance(name, str):
        # Lone surrogates (undecodable bytes of os.fsdecode) stay bytes, which
        # the library treats as names of nothing.
        return name.encode("utf-8", "surrogateescape")
    raise TypeError("a name is str, bytes or None, not %s" % type(name).__name__)


def _text_out(function, *arguments):
    size = 256
    while True:
        buffer = ctypes.create_string_buffer(size)
        length = function(*arguments, buffer, size)
        if length < size:
            return buffer.raw[:length].decode("utf-8", "replace")
        size = length + 1


def _or_none(value, not_found):
    return None if value == not_found else value


# --- The dictionaries ---

class _DataKinds:
    """Data kinds: iterating gives the catalogue (1 to 144, walk order)."""

    def __iter__(self):
        lib = library()
        kind = ctypes.c_int(lib.lexo_data_first())
        end = lib.lexo_data_end()
        while kind.value != end:
            yield kind.value
            lib.lexo_data_next(ctypes.byref(kind))

    def __reversed__(self):
        lib = library()
        kind = ctypes.c_int(lib.lexo_data_last())
        end = lib.lexo_data_reverse_end()
        while kind.value != end:
            yield kind.value
            lib.lexo_data_previous(ctypes.byref(kind))

    def next(self, kind):
        """The catalogue kind after kind; None at the end of the walk."""
        step = ctypes.c_int(kind)
        library().lexo_data_next(ctypes.byref(step))
        return _or_none(step.value, DATA_TYPE_END)

    def previous(self, kind):
        step = ctypes.c_int(kind)
        library().lexo_data_previous(ctypes.byref(step))
        return _or_none(step.value, DATA_TYPE_END)

    def internal_name(self, kind):
        """"VitFond"; "" for an unknown kind (as every name below)."""
        return _text_out(library().lexo_data_internal_name, kind)

    def long_name(self, kind, upper=False):
        return _text_out(library().lexo_data_long_name, kind, 1 if upper else 0)

    def short_name(self, kind):
        return _text_out(library().lexo_data_short_name, kind)

    def group(self, kind):
        """The kind's group; None for an unknown kind."""
        return _or_none(library().lexo_data_group(kind), 0)

    def secondary_number(self, kind):
        """The kind's secondary number; None for a kind without one."""
        lib = library()
        return lib.lexo_data_secondary_number(kind) if lib.lexo_data_has_secondary_number(kind) else None

    def from_secondary_number(self, number):
        return _or_none(library().lexo_data_from_secondary_number(number), DATA_TYPE_END)

    def from_internal_name(self, name):
        return _or_none(library().lexo_data_from_internal_name(_text_in(name)), DATA_TYPE_END)

    def from_long_name(self, name):
        return _or_none(library().lexo_data_from_long_name(_text_in(name)), DATA_TYPE_END)

    def from_short_name(self, name):
        return _or_none(library().lexo_data_from_short_name(_text_in(name)), DATA_TYPE_END)

    def find(self, name):
        """By internal name, else long name, else short name; None if none."""
        return _or_none(library().lexo_data_from_any_name(_text_in(name)), DATA_TYPE_END)

    def register(self, internal_name, group, long_name, short_name):
        """A kind of the host's own: its (negative) number; None when refused."""
        return _or_none(library().lexo_data_register(_text_in(internal_name), group, _text_in(long_name),
                                                     _text_in(short_name)), DATA_TYPE_END)

    def unit_group(self, kind):
        """The unit group the kind's values are shown in; None without unit."""
        return _or_none(library().lexo_data_unit_group(kind), NO_UNIT_GROUP)

    def check_consistency(self):
        library().lexo_data_check_consistency()


class _Labels:
    """The labels of the coded values of a data kind."""

    def values(self, kind):
        lib = library()
        count = lib.lexo_enum_values(kind, None, 0)
        array = (_c_int * max(count, 1))()
        count = min(lib.lexo_enum_values(kind, array, count), count)
        return list(array[:count])

    def short_name(self, kind, value):
        return _text_out(library().lexo_enum_short_name, kind, value)

    def long_name(self, kind, value):
        return _text_out(library().lexo_enum_long_name, kind, value)

    def _lookup(self, function, kind, name):
        code = function(kind, _text_in(name))
        if code == ENUM_VALUE_NONE or (code == 0 and not self.values(kind)):
            return None
        return code

    def from_short_name(self, kind, name):
        """The first code whose short label is exactly name; None if none."""
        return self._lookup(library().lexo_enum_from_short_name, kind, name)

    def from_long_name(self, kind, name):
        return self._lookup(library().lexo_enum_from_long_name, kind, name)

    def find(self, kind, name):
        return self._lookup(library().lexo_enum_from_name, kind, name)

    def set(self, kind, labels):
        """Gives labels to a host kind of group 25: labels maps each code to
        (long label, short label). True when stored."""
        items = list(labels.items())
        codes = (_c_int * max(len(items), 1))(*[code for code, _ in items])
        longs = (_c_text * max(len(items), 1))(*[_text_in(names[0]) for _, names in items])
        shorts = (_c_text * max(len(items), 1))(*[_text_in(names[1]) for _, names in items])
        return library().lexo_enum_set(kind, len(items), codes, longs, shorts) == 1


class _Units:
    """Units of measure and unit groups: iterating gives every unit."""

    def __iter__(self):
        found = set()
        for group in self.groups():
            found.update(unit for unit in self.members(group) if self.internal_name(unit))
        return iter(sorted(found))

    def groups(self):
        """The unit groups with a member, from 10000 on."""
        groups, group = [], NO_UNIT_GROUP
        while self.members(group) or self.group_name(group):
            groups.append(group)
            group += 1
        return groups

    def group_name(self, group):
        return _text_out(library().lexo_unit_group_name, group)

    def short_name(self, unit):
        return _text_out(library().lexo_unit_short_name, unit)

    def long_name(self, unit):
        return _text_out(library().lexo_unit_long_name, unit)

    def internal_name(self, unit):
        return _text_out(library().lexo_unit_internal_name, unit)

    def from_short_name(self, name):
        return _or_none(library().lexo_unit_from_short_name(_text_in(name)), _NOT_FOUND)

    def from_long_name(self, name):
        return _or_none(library().lexo_unit_from_long_name(_text_in(name)), _NOT_FOUND)

    def from_internal_name(self, name):
        return _or_none(library().lexo_unit_from_internal_name(_text_in(name)), _NOT_FOUND)

    def find(self, name):
        """The lowest unit of which name is exactly a name; None if none."""
        return _or_none(library().lexo_unit_from_any_name(_text_in(name)), _NOT_FOUND)

    def members(self, group):
        lib = library()
        count = lib.lexo_units_of_group(group, None, 0)
        array = (_c_uint * max(count, 1))()
        count = min(lib.lexo_units_of_group(group, array, count), count)
        return list(array[:count])

    def groups_of(self, unit):
        lib = library()
        count = lib.lexo_groups_of_unit(unit, None, 0)
        array = (_c_int * max(count, 1))()
        count = min(lib.lexo_groups_of_unit(unit, array, count), count)
        return list(array[:count])

    def in_group(self, unit, group):
        return library().lexo_unit_in_group(unit, group) == 1

    def displayed_in_group(self, unit, group):
        return library().lexo_unit_displayed_in_group(unit, group) == 1

    def base_unit(self, unit):
        """The SI unit unit converts to, as Signal K spells it; None if none."""
        return _text_out(library().lexo_unit_base_unit, unit) or None

    @staticmethod
    def _converted(function, *arguments):
        result = _c_double()
        return result.value if function(*arguments, ctypes.byref(result)) == 1 else None

    def to_base(self, value, unit):
        """value in unit, in the base unit; None without a conversion."""
        return self._converted(library().lexo_unit_to_base, unit, float(value))

    def from_base(self, value, unit):
        return self._converted(library().lexo_unit_from_base, unit, float(value))

    def convert(self, value, from_unit, to_unit):
        """value in from_unit, in to_unit; None unless both share a base unit."""
        return self._converted(library().lexo_unit_convert, from_unit, to_unit, float(value))


class _North:
    """The north references: iterating gives 1 (geographic), 2 (magnetic)."""

    def __iter__(self):
        reference = 1
        while self.internal_name(reference):
            yield reference
            reference += 1

    def short_name(self, reference):
        return _text_out(library().lexo_north_short_name, reference)

    def long_name(self, reference):
        return _text_out(library().lexo_north_long_name, reference)

    def internal_name(self, reference):
        return _text_out(library().lexo_north_internal_name, reference)

    def from_short_name(self, name):
        return _or_none(library().lexo_north_from_short_name(_text_in(name)), _NOT_FOUND)

    def from_long_name(self, name):
        return _or_none(library().lexo_north_from_long_name(_text_in(name)), _NOT_FOUND)

    def from_internal_name(self, name):
        return _or_none(library().lexo_north_from_internal_name(_text_in(name)), _NOT_FOUND)

    def find(self, name):
        return _or_none(library().lexo_north_from_any_name(_text_in(name)), _NOT_FOUND)


class _Translations:
    """The translation registry: internal name -> long and short names."""

    def add(self, internal_name, long_name, short_name):
        """True when registered (also a repeat of the same names)."""
        return library().lexo_translation_add(_text_in(internal_name), _text_in(long_name),
                                               _text_in(short_name)) == 1

    def long_name(self, internal_name, upper=False):
        """The long name registered under internal_name (exact); internal_name
        itself when it is not registered, as the library answers."""
        return _text_out(library().lexo_translation_long_name, _text_in(internal_name), 1 if upper else 0)

    def short_name(self, internal_name):
        return _text_out(library().lexo_translation_short_name, _text_in(internal_name))

    def internal_name(self, name, by="any"):
        """The internal name whose long ("long"), short ("short") or either
        ("any": long, then short) name is name ignoring case; None if none."""
        functions = {"any": "lexo_translation_internal_from_name",
                     "long": "lexo_translation_internal_from_long_name",
                     "short": "lexo_translation_internal_from_short_name"}
        text = _text_out(getattr(library(), functions[by]), _text_in(name))
        return None if text == _NO_INTERNAL_NAME else text


class _SignalK:
    """Data kinds as Signal K paths, coded values as enumeration values."""

    def path(self, kind):
        return _text_out(library().lexo_signalk_path, kind) or None

    def kind(self, path):
        return _or_none(library().lexo_signalk_type(_text_in(path)), DATA_TYPE_END)

    def enum_value(self, kind, code):
        return _text_out(library().lexo_signalk_enum_value, kind, code) or None

    def enum_code(self, kind, value):
        return _or_none(library().lexo_signalk_enum_code(kind, _text_in(value)), ENUM_VALUE_NONE)

    def path_of_north(self, kind, reference):
        """The path under north reference 1 (as path) or 2 (magnetic); None if none."""
        return _text_out(library().lexo_signalk_path_of_north, kind, reference) or None

    def north_of_path(self, path):
        """1 true, 2 magnetic; None for a path without north reference or of no kind."""
        return _or_none(library().lexo_signalk_north_of_path(_text_in(path)), 0)

    def path_units(self, kind):
        """The units of the path's value ("deg" for 1 and 2); None without path or units."""
        return _text_out(library().lexo_signalk_path_units, kind) or None

    def from_signalk(self, kind, value, unit):
        """value as the path carries it, in unit of the kind's unit group; None
        for a kind without path or a unit outside its group."""
        return _Units._converted(library().lexo_signalk_from, kind, float(value), unit)

    def to_signalk(self, kind, value, unit):
        """value in unit, as the kind's path carries it; None as from_signalk."""
        return _Units._converted(library().lexo_signalk_to, kind, unit, float(value))

    def path_context(self, kind):
        """1 the own vessel, 2 another vessel (in its context); None without path."""
        return _or_none(library().lexo_signalk_path_context(kind), 0)

    def path_member(self, kind):
        """The member of an object value the path ends in ("latitude"); None for
        a leaf path or no path."""
        return _text_out(library().lexo_signalk_path_member, kind) or None


data = _DataKinds()
labels = _Labels()
units = _Units()
north = _North()
translations = _Translations()
signalk = _SignalK()
