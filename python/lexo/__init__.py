"""Lexo, the naming dictionary of a marine navigation host, from Python.

The package calls the C interface of the library (LexoC) through ctypes and
needs nothing beyond the standard library. Texts are ``str`` in and out;
where the library answers a fixed "not found" number or text, the package
answers ``None`` (a name is ``None`` for an unknown entry, ``""`` for a known
one whose pack has no text for it).

    import lexo
    lexo.load(language="fr")           # optional: the first use loads the English pack
    lexo.data.long_name(3)             # "Vitesse fond"
    lexo.data.find("SOG")              # 3, or None
    [k for k in lexo.data]             # the catalogue, 1 to 144
    lexo.units.convert(10.0, lexo.Unit.VitesseNoeud, lexo.Unit.VitesseMetreSeconde)
                                       # knots to metres per second: 5.144..., or None
    lexo.pack_language()               # "fr": the pack the library read

``lexo.Unit`` and ``lexo.Kind`` name the unit and data-kind numbers by their
internal names (``lexo.Kind.VitFond == 3``, ``lexo.Unit.VitesseNoeud == 29``);
they are read from the library, so the first use of either loads it, as any
call does (call ``load`` first to choose the pack).

The library reads its language pack, ResourceDLL.dll, when it is loaded: from
the folder in the environment variable LEXO_PACK_DIR, which ``load`` sets
before it loads the library. A process loads the library once, so the pack
cannot change afterwards. The load reads the pack's strings once; the only
later readings are those of a registration of a data kind of group 29, whose
two labels are read from the pack file again (and, when the file cannot be
opened, each reading reports it as the load does).

Arguments are checked before they reach the library: a name is ``str``,
``bytes`` or ``None`` (the empty name) and may not hold U+0000
(``ValueError``); a number is an ``int`` that fits a C int (``OverflowError``
otherwise); a value to convert is a real number. Any other type, numbers
written as strings included, raises ``TypeError``. A name that cannot be
written in UTF-8 (a lone surrogate) names nothing.

Threads: the library allows any number of reads at once, but a registration
(``data.register``, ``labels.set``, ``translations.add``,
``data.check_consistency``) must not overlap any other call. The package
keeps that rule itself with a lock of its own: its calls into the library run
side by side, and a registration waits until they are done and runs alone.
Calls through ``library()`` bypass that lock.
"""

import ctypes
import ctypes.util
import enum
import errno
import operator
import os
import shutil
import stat
import sys
import tempfile
import threading

__all__ = [
    "load", "loaded_pack_dir", "packs", "pack_path", "pack_language", "version", "library",
    "data", "labels", "units", "north", "translations", "signalk",
    "DATA_TYPE_END", "ENUM_VALUE_NONE", "NO_UNIT", "NO_UNIT_GROUP", "PACK_DIR_VARIABLE", "PACK_FILE_NAME",
    "PackInUseError",
]

DATA_TYPE_END = 32000
ENUM_VALUE_NONE = -747
NO_UNIT = 1
NO_UNIT_GROUP = 10000
PACK_DIR_VARIABLE = "LEXO_PACK_DIR"
PACK_FILE_NAME = "ResourceDLL.dll"
_NOT_FOUND = -1
_NO_INTERNAL_NAME = "---"
_INT_MIN, _INT_MAX = -2**31, 2**31 - 1

_c_int, _c_uint, _c_double, _c_size = ctypes.c_int, ctypes.c_uint, ctypes.c_double, ctypes.c_size_t
_c_text = ctypes.c_char_p
_p_int, _p_uint, _p_double = ctypes.POINTER(_c_int), ctypes.POINTER(_c_uint), ctypes.POINTER(_c_double)
_p_char = ctypes.c_char_p

# Every function of lexo/c.h: name, result type, argument types.
_TEXT_OUT = (_p_char, _c_size)
_PROTOTYPES = {
    "lexo_version": (_c_text, ()),
    "lexo_pack_loaded": (_c_int, ()),
    "lexo_pack_path": (_c_size, _TEXT_OUT),
    "lexo_pack_language": (_c_size, _TEXT_OUT),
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


# The functions that change the library's tables: each runs alone.
_REGISTRATIONS = frozenset(["lexo_data_register", "lexo_enum_set", "lexo_translation_add",
                            "lexo_data_check_consistency"])


class _CallLock:
    """Any number of calls at once, or one registration alone. A waiting
    registration goes before calls that come after it."""

    def __init__(self):
        self._lock = threading.Lock()
        self._condition = threading.Condition(self._lock)
        self._calls = 0
        self._registering = False
        self._waiting = 0

    def call(self, function, arguments):
        with self._lock:
            while self._registering or self._waiting:
                self._condition.wait()
            self._calls += 1
        try:
            return function(*arguments)
        finally:
            with self._lock:
                self._calls -= 1
                if self._calls == 0 and self._waiting:
                    self._condition.notify_all()

    def register(self, function, arguments):
        with self._lock:
            self._waiting += 1
            try:
                while self._registering or self._calls:
                    self._condition.wait()
            finally:
                self._waiting -= 1
                if not self._waiting:
                    self._condition.notify_all()  # calls that waited behind registrations
            self._registering = True
        try:
            return function(*arguments)
        finally:
            with self._lock:
                self._registering = False
                self._condition.notify_all()


class _State:
    """What this process loaded. Kept across importlib.reload of the package,
    since the library itself stays loaded."""

    def __init__(self):
        self.lock = threading.Lock()
        self.calls = _CallLock()
        self.lib = None             # the ctypes library, once loaded
        self.guarded = None         # its functions behind the call lock
        self.library_path = None
        self.pack_copies = {}       # a temporary copy named ResourceDLL.dll -> the file it copies


_state = globals().get("_state")
if not hasattr(_state, "pack_copies"):
    _state = _State()


class _Guarded:
    """The library's functions, each call under the package's call lock."""

    def __init__(self, lib, calls):
        self._lib = lib
        self._calls = calls

    def __getattr__(self, name):
        function = getattr(self._lib, name)
        run = self._calls.register if name in _REGISTRATIONS else self._calls.call

        def guarded(*arguments):
            return run(function, arguments)

        setattr(self, name, guarded)
        return guarded


# --- Where the library and the packs are ---

_HERE = os.path.dirname(os.path.abspath(__file__))
_LIBRARY_NAME = "LexoC.dll" if sys.platform == "win32" else "libLexoC.so.1"


def _installed():
    """Where `cmake --install` put the library and the packs, if it did."""
    try:
        from . import _install_paths as installed  # written by cmake --install
    except ImportError:
        return None, None
    return (os.path.normpath(os.path.join(_HERE, installed.LIBRARY)),
            os.path.normpath(os.path.join(_HERE, installed.PACK_ROOT)))


def _checkout_build():
    """The default build folder of the checkout this package lies in, if any."""
    root = os.path.dirname(os.path.dirname(_HERE))
    build = os.path.join(root, "build", "default")
    if os.path.isfile(os.path.join(root, "CMakePresets.json")) and os.path.isdir(build):
        return build
    return None


def _library_path(library):
    if library:
        return library
    if os.environ.get("LEXO_C_LIBRARY"):
        return os.environ["LEXO_C_LIBRARY"]
    installed, _ = _installed()
    if installed and os.path.exists(installed):
        return installed
    build = _checkout_build()
    if build and os.path.isfile(os.path.join(build, "bin", _LIBRARY_NAME)):
        return os.path.join(build, "bin", _LIBRARY_NAME)
    found = ctypes.util.find_library("LexoC")
    if found:
        return found
    return _LIBRARY_NAME


def _pack_roots():
    """The folders holding lang/<tag>/ResourceDLL.dll, first first: the build
    folder of the library in use, the installed packs, the checkout's build."""
    roots = []
    path = _state.library_path or _library_path(None)
    if os.path.dirname(path):
        roots.append(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(path))), "lang"))
    _, installed = _installed()
    if installed:
        roots.append(installed)
    build = _checkout_build()
    if build:
        roots.append(os.path.join(build, "lang"))
    return roots


def packs():
    """The language packs this package can find, as {language tag: path of
    ResourceDLL.dll}, sorted by tag: those installed with the package
    (<prefix>/share/lexo/lang/<tag>/ResourceDLL.dll) and, from a checkout,
    those of the build folder (lang/<tag>/). Where several folders hold a
    language, the first of these wins: the build folder of the library in
    use, the installed packs, the checkout's default build."""
    found = {}
    for root in _pack_roots():
        try:
            tags = os.listdir(root)
        except OSError:
            continue
        for tag in tags:
            path = os.path.join(root, tag, PACK_FILE_NAME)
            if tag not in found and os.path.isfile(path):
                found[tag] = path
    return dict(sorted(found.items()))


def _check_pack(path):
    """Raises OSError unless path is a regular file that starts as a Windows
    module does (the library reads the rest, and says whether it could)."""
    flags = os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_BINARY", 0)
    descriptor = os.open(path, flags)  # FileNotFoundError, PermissionError, ...
    try:
        if not stat.S_ISREG(os.fstat(descriptor).st_mode):
            raise OSError(errno.EINVAL, "not a language pack: not a regular file", path)
        head = os.read(descriptor, 64)
        module = len(head) == 64 and head[:2] == b"MZ"
        if module:
            os.lseek(descriptor, int.from_bytes(head[60:64], "little"), os.SEEK_SET)
            module = os.read(descriptor, 4) == b"PE\0\0"
    finally:
        os.close(descriptor)
    if not module:
        raise OSError(errno.ENOEXEC, "not a language pack: not a Windows module (no PE headers)", path)


class PackInUseError(OSError, RuntimeError):
    """A pack asked for after the library loaded with another, which is not
    a readable pack either: both a RuntimeError and an OSError."""


def _requested_pack(pack_dir, language, pack):
    """The absolute path of the pack file a load asks for, or None."""
    if pack_dir == "":
        pack_dir = None
    if language == "":
        language = None
    if sum(choice is not None for choice in (pack_dir, language, pack)) > 1:
        raise ValueError("give one of pack, pack_dir and language")
    if language is not None:
        if not isinstance(language, str):
            raise TypeError("language is a str such as 'fr', not %s" % type(language).__name__)
        if "\0" in language:
            raise ValueError("a language tag cannot hold U+0000")
        found = packs()
        if language not in found:
            raise LookupError("no language pack %r (found: %s)" % (language, " ".join(found) or "none"))
        pack = found[language]
    elif pack_dir is not None:
        pack_dir = os.fspath(pack_dir)
        if os.path.isfile(pack_dir):
            raise NotADirectoryError(errno.ENOTDIR, "pack_dir names the folder of %s; give a file as pack="
                                     % PACK_FILE_NAME, pack_dir)
        pack = os.path.join(pack_dir, PACK_FILE_NAME)
    return None if pack is None else os.path.abspath(os.fspath(pack))


def _same_file(a, b):
    try:
        return os.path.samefile(a, b)
    except OSError:
        return os.path.normcase(os.path.abspath(a)) == os.path.normcase(os.path.abspath(b))


def _read_pack(lib):
    """The path of the pack the library read (the file asked for, not a
    temporary copy of it), or None."""
    if lib.lexo_pack_loaded() != 1:
        return None
    path = _text_out(lib.lexo_pack_path)
    for copy, original in _state.pack_copies.items():
        if _same_file(copy, path):
            return original
    return path


def _holds_texts(lib):
    """Whether the pack read gave any name at all: a module can open and
    still hold none of the library's texts (its resources cut off)."""
    buffer = ctypes.create_string_buffer(2)
    kind = ctypes.c_int(lib.lexo_data_first())
    end = lib.lexo_data_end()
    while kind.value != end:
        if lib.lexo_data_long_name(kind.value, 0, buffer, 2) or lib.lexo_data_short_name(kind.value, buffer, 2):
            return True
        lib.lexo_data_next(ctypes.byref(kind))
    return any(lib.lexo_unit_short_name(unit, buffer, 2) for unit in range(1, 64))


def load(pack_dir=None, language=None, library=None, pack=None):
    """Loads the library with its language pack, once per process.

    Give at most one of: language, a tag of packs() ("en", "fr", ...);
    pack, the path of a pack file (any file name); pack_dir, the folder
    holding ResourceDLL.dll. An empty pack_dir or language counts as not
    given, as an empty LEXO_PACK_DIR does. Without any, LEXO_PACK_DIR is kept
    when it is set, else the English pack of packs() is used, else the
    library looks beside the executable. library: the path of LexoC, else
    LEXO_C_LIBRARY, else the installed one, else the checkout's build, else
    the system's search.

    Raises LookupError for a language packs() does not hold, OSError when the
    pack is missing or is not a readable pack, before any name is loaded
    blank; also, after the library loaded, when it could not read the pack or
    found none of its texts there (the names are then blank for the process,
    which cannot load the library again). The library reads its pack
    once: asking again for another pack or another library raises
    RuntimeError, also after importlib.reload of this package.
    """
    with _state.lock:
        chosen = _requested_pack(pack_dir, language, pack)
        if _state.lib is not None:
            if library and not _same_file(library, _state.library_path):
                raise RuntimeError("the library is loaded from %r already" % _state.library_path)
            read = _read_pack(_state.lib)
            if chosen is not None and (read is None or not _same_file(chosen, read)):
                in_use = "the library is loaded with the pack %r already" % read
                try:
                    _check_pack(chosen)
                except OSError as error:
                    raise PackInUseError(error.errno, "%s, and %s" % (error.strerror, in_use), chosen) from None
                raise RuntimeError(in_use)
            return _state.lib
        asked = chosen is not None
        if asked:
            _check_pack(chosen)
        elif not os.environ.get(PACK_DIR_VARIABLE):
            chosen = packs().get("en")
        if chosen is not None:
            folder = os.path.dirname(chosen)
            if os.path.basename(chosen) != PACK_FILE_NAME:
                # The library reads ResourceDLL.dll: a copy under that name.
                folder = tempfile.mkdtemp(prefix="lexo-pack-")
                copy = os.path.join(folder, PACK_FILE_NAME)
                shutil.copyfile(chosen, copy)
                _state.pack_copies[copy] = chosen
            os.environ[PACK_DIR_VARIABLE] = folder
        path = _library_path(library)
        lib = ctypes.CDLL(path)
        for name, (result, arguments) in _PROTOTYPES.items():
            function = getattr(lib, name)
            function.restype = result
            function.argtypes = arguments
        _state.guarded = _Guarded(lib, _state.calls)
        _state.lib, _state.library_path = lib, path
        read = _read_pack(lib)
        if chosen is not None and read is None:
            raise OSError(errno.ENOEXEC, "the library could not read the language pack", chosen)
        if chosen is not None and not _holds_texts(lib):
            raise OSError(errno.ENOEXEC, "the language pack holds none of the texts the library reads", chosen)
        if asked and not _same_file(chosen, read):
            # Loaded before, by another copy of this package.
            raise RuntimeError("the library is loaded with the pack %r already" % read)
        return lib


def library():
    """The C interface itself (ctypes, with every prototype set), loaded.
    Its calls bypass the package's lock (see the module's documentation)."""
    return _state.lib if _state.lib is not None else load()


def _c():
    if _state.lib is None:
        load()
    return _state.guarded


def loaded_pack_dir():
    """The folder of the pack the library read; None when it read none, or
    is not loaded yet."""
    if _state.lib is None:
        return None
    path = _read_pack(_state.lib)
    return os.path.dirname(path) if path is not None else None


def pack_path():
    """The path of the pack file the library read, or None when it read
    none (its names are then all empty)."""
    return _read_pack(library())


def pack_language():
    """The language of the pack the library read, from the module's LANGUAGE
    statement ("fr", "nb"; no territory); None when no pack was read or its
    language is unknown."""
    return _text_out(_c().lexo_pack_language) or None


def version():
    return library().lexo_version().decode("ascii")


# --- Arguments and answers across the C interface ---

def _text_in(name):
    """str (UTF-8), bytes as they are, or None (the empty name)."""
    if name is None:
        return None
    if isinstance(name, str):
        try:
            # Undecodable bytes of os.fsdecode (U+DC80 to U+DCFF) go back as
            # those bytes, which the library takes for names of nothing.
            text = name.encode("utf-8", "surrogateescape")
        except UnicodeEncodeError:
            # Other lone surrogates: bytes that are not UTF-8 either.
            text = name.encode("utf-8", "surrogatepass")
    elif isinstance(name, (bytes, bytearray)):
        text = bytes(name)
    else:
        raise TypeError("a name is str, bytes or None, not %s" % type(name).__name__)
    if b"\0" in text:
        raise ValueError("a name cannot hold U+0000 (the library would read it cut there)")
    return text


def _names_nothing(text):
    try:
        text.decode("utf-8")
        return False
    except UnicodeDecodeError:
        return True


def _int_in(number):
    """An int that fits a C int."""
    if isinstance(number, (str, bytes, bytearray)):
        raise TypeError("a number is an int, not %s" % type(number).__name__)
    try:
        value = operator.index(number)
    except TypeError:
        raise TypeError("a number is an int, not %s" % type(number).__name__) from None
    if not _INT_MIN <= value <= _INT_MAX:
        raise OverflowError("%d does not fit a C int (%d to %d)" % (value, _INT_MIN, _INT_MAX))
    return value


def _float_in(value):
    """A real number, not a string."""
    if isinstance(value, (str, bytes, bytearray)):
        raise TypeError("a value is a real number, not %s" % type(value).__name__)
    try:
        return float(value)
    except TypeError:
        raise TypeError("a value is a real number, not %s" % type(value).__name__) from None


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


def _name(text, known):
    """A name; "" for a known entry without one, None for an unknown entry."""
    return text if text or known() else None


# --- The dictionaries ---

class _DataKinds:
    """Data kinds: iterating gives the catalogue (1 to 144, walk order)."""

    def __iter__(self):
        c = _c()
        kind = ctypes.c_int(c.lexo_data_first())
        end = c.lexo_data_end()
        while kind.value != end:
            yield kind.value
            c.lexo_data_next(ctypes.byref(kind))

    def __reversed__(self):
        c = _c()
        kind = ctypes.c_int(c.lexo_data_last())
        end = c.lexo_data_reverse_end()
        while kind.value != end:
            yield kind.value
            c.lexo_data_previous(ctypes.byref(kind))

    def next(self, kind):
        """The catalogue kind after kind; None at the end of the walk."""
        step = ctypes.c_int(_int_in(kind))
        _c().lexo_data_next(ctypes.byref(step))
        return _or_none(step.value, DATA_TYPE_END)

    def previous(self, kind):
        step = ctypes.c_int(_int_in(kind))
        _c().lexo_data_previous(ctypes.byref(step))
        return _or_none(step.value, DATA_TYPE_END)

    def _known(self, kind):
        return lambda: _text_out(_c().lexo_data_internal_name, kind) != ""

    def internal_name(self, kind):
        """"VitFond"; None for an unknown kind."""
        return _text_out(_c().lexo_data_internal_name, _int_in(kind)) or None

    def long_name(self, kind, upper=False):
        """The localized long name; "" when the pack has none; None for an
        unknown kind (as the short name)."""
        kind = _int_in(kind)
        return _name(_text_out(_c().lexo_data_long_name, kind, 1 if upper else 0), self._known(kind))

    def short_name(self, kind):
        kind = _int_in(kind)
        return _name(_text_out(_c().lexo_data_short_name, kind), self._known(kind))

    def group(self, kind):
        """The kind's group; None for an unknown kind."""
        return _or_none(_c().lexo_data_group(_int_in(kind)), 0)

    def secondary_number(self, kind):
        """The kind's secondary number; None for a kind without one."""
        c, kind = _c(), _int_in(kind)
        return c.lexo_data_secondary_number(kind) if c.lexo_data_has_secondary_number(kind) else None

    def from_secondary_number(self, number):
        return _or_none(_c().lexo_data_from_secondary_number(_int_in(number)), DATA_TYPE_END)

    def from_internal_name(self, name):
        return _or_none(_c().lexo_data_from_internal_name(_text_in(name)), DATA_TYPE_END)

    def from_long_name(self, name):
        """The kind whose long name the translation registry holds for name
        ignoring case (see lexo/c.h); None if none."""
        return _or_none(_c().lexo_data_from_long_name(_text_in(name)), DATA_TYPE_END)

    def from_short_name(self, name):
        return _or_none(_c().lexo_data_from_short_name(_text_in(name)), DATA_TYPE_END)

    def find(self, name):
        """By internal name, else long name, else short name; None if none."""
        return _or_none(_c().lexo_data_from_any_name(_text_in(name)), DATA_TYPE_END)

    def register(self, internal_name, group, long_name, short_name):
        """A kind of the host's own: its number; None when refused. Runs alone
        (see the module's documentation). An internal name the translation
        registry already holds keeps the registry's names; a kind of group 29
        reads its two labels from the pack file again."""
        arguments = (_text_in(internal_name), _int_in(group), _text_in(long_name), _text_in(short_name))
        return _or_none(_c().lexo_data_register(*arguments), DATA_TYPE_END)

    def unit_group(self, kind):
        """The unit group the kind's values are shown in; None without unit."""
        return _or_none(_c().lexo_data_unit_group(_int_in(kind)), NO_UNIT_GROUP)

    def check_consistency(self):
        """Re-runs the load's consistency pass (changes nothing); runs alone."""
        _c().lexo_data_check_consistency()


class _Labels:
    """The labels of the coded values of a data kind."""

    def values(self, kind):
        c, kind = _c(), _int_in(kind)
        count = c.lexo_enum_values(kind, None, 0)
        array = (_c_int * max(count, 1))()
        count = min(c.lexo_enum_values(kind, array, count), count)
        return list(array[:count])

    def _known(self, kind, value):
        return lambda: value in self.values(kind)

    def short_name(self, kind, value):
        """The code's short label; "" when it has none; None when the kind
        has no such code (as the long label)."""
        kind, value = _int_in(kind), _int_in(value)
        return _name(_text_out(_c().lexo_enum_short_name, kind, value), self._known(kind, value))

    def long_name(self, kind, value):
        kind, value = _int_in(kind), _int_in(value)
        return _name(_text_out(_c().lexo_enum_long_name, kind, value), self._known(kind, value))

    def _lookup(self, function, kind, name):
        kind = _int_in(kind)
        code = function(kind, _text_in(name))
        if code == ENUM_VALUE_NONE or (code == 0 and not self.values(kind)):
            return None
        return code

    def from_short_name(self, kind, name):
        """The first code whose short label is exactly name; None if none."""
        return self._lookup(_c().lexo_enum_from_short_name, kind, name)

    def from_long_name(self, kind, name):
        return self._lookup(_c().lexo_enum_from_long_name, kind, name)

    def find(self, kind, name):
        return self._lookup(_c().lexo_enum_from_name, kind, name)

    def set(self, kind, labels):
        """Gives labels to a host kind of group 25: labels maps each code to a
        (long label, short label) pair (a mapping, or pairs of code and
        labels, where a repeated code keeps its first labels). True when
        stored. Runs alone (see the module's documentation)."""
        kind = _int_in(kind)
        items = list(labels.items()) if hasattr(labels, "items") else list(labels)
        codes, longs, shorts = [], [], []
        for item in items:
            if isinstance(item, (str, bytes, bytearray)) or len(item) != 2:
                raise TypeError("each label is a code and a (long, short) pair, not %r" % (item,))
            code, names = item
            if isinstance(names, (str, bytes, bytearray)) or not isinstance(names, (tuple, list)) or len(names) != 2:
                raise TypeError("the labels of code %r are a (long, short) pair, not %r" % (code, names))
            codes.append(_int_in(code))
            longs.append(_text_in(names[0]))
            shorts.append(_text_in(names[1]))
        size = max(len(items), 1)
        arrays = (_c_int * size)(*codes), (_c_text * size)(*longs), (_c_text * size)(*shorts)
        return _c().lexo_enum_set(kind, len(items), *arrays) == 1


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
        """The group's localized name; "" for one without (10000); None for
        an unknown group."""
        group = _int_in(group)
        return _name(_text_out(_c().lexo_unit_group_name, group), lambda: bool(self.members(group)))

    def _known(self, unit):
        return lambda: _text_out(_c().lexo_unit_internal_name, unit) != ""

    def short_name(self, unit):
        """The localized symbol; "" when the pack has none; None for an
        unknown unit (as the long name)."""
        unit = _int_in(unit)
        return _name(_text_out(_c().lexo_unit_short_name, unit), self._known(unit))

    def long_name(self, unit):
        unit = _int_in(unit)
        return _name(_text_out(_c().lexo_unit_long_name, unit), self._known(unit))

    def internal_name(self, unit):
        """"DistMetre"; None for an unknown unit."""
        return _text_out(_c().lexo_unit_internal_name, _int_in(unit)) or None

    def from_short_name(self, name):
        return _or_none(_c().lexo_unit_from_short_name(_text_in(name)), _NOT_FOUND)

    def from_long_name(self, name):
        return _or_none(_c().lexo_unit_from_long_name(_text_in(name)), _NOT_FOUND)

    def from_internal_name(self, name):
        return _or_none(_c().lexo_unit_from_internal_name(_text_in(name)), _NOT_FOUND)

    def find(self, name):
        """The lowest unit of which name is exactly a name; None if none."""
        return _or_none(_c().lexo_unit_from_any_name(_text_in(name)), _NOT_FOUND)

    def members(self, group):
        c, group = _c(), _int_in(group)
        count = c.lexo_units_of_group(group, None, 0)
        array = (_c_uint * max(count, 1))()
        count = min(c.lexo_units_of_group(group, array, count), count)
        return list(array[:count])

    def groups_of(self, unit):
        c, unit = _c(), _int_in(unit)
        count = c.lexo_groups_of_unit(unit, None, 0)
        array = (_c_int * max(count, 1))()
        count = min(c.lexo_groups_of_unit(unit, array, count), count)
        return list(array[:count])

    def in_group(self, unit, group):
        return _c().lexo_unit_in_group(_int_in(unit), _int_in(group)) == 1

    def displayed_in_group(self, unit, group):
        return _c().lexo_unit_displayed_in_group(_int_in(unit), _int_in(group)) == 1

    def base_unit(self, unit):
        """The SI unit unit converts to, as Signal K spells it; None if none."""
        return _text_out(_c().lexo_unit_base_unit, _int_in(unit)) or None

    @staticmethod
    def _converted(function, *arguments):
        result = _c_double()
        return result.value if function(*arguments, ctypes.byref(result)) == 1 else None

    def to_base(self, value, unit):
        """value in unit, in the base unit; None without a conversion."""
        return self._converted(_c().lexo_unit_to_base, _int_in(unit), _float_in(value))

    def from_base(self, value, unit):
        return self._converted(_c().lexo_unit_from_base, _int_in(unit), _float_in(value))

    def convert(self, value, from_unit, to_unit):
        """value in from_unit, in to_unit; None unless both share a base unit."""
        return self._converted(_c().lexo_unit_convert, _int_in(from_unit), _int_in(to_unit), _float_in(value))


class _North:
    """The north references: iterating gives 1 (geographic), 2 (magnetic)."""

    def __iter__(self):
        reference = 1
        while self.internal_name(reference):
            yield reference
            reference += 1

    def _known(self, reference):
        return lambda: _text_out(_c().lexo_north_internal_name, reference) != ""

    def short_name(self, reference):
        """The localized name; "" when the pack has none; None for an unknown
        number (as the long name)."""
        reference = _int_in(reference)
        return _name(_text_out(_c().lexo_north_short_name, reference), self._known(reference))

    def long_name(self, reference):
        reference = _int_in(reference)
        return _name(_text_out(_c().lexo_north_long_name, reference), self._known(reference))

    def internal_name(self, reference):
        return _text_out(_c().lexo_north_internal_name, _int_in(reference)) or None

    def from_short_name(self, name):
        return _or_none(_c().lexo_north_from_short_name(_text_in(name)), _NOT_FOUND)

    def from_long_name(self, name):
        return _or_none(_c().lexo_north_from_long_name(_text_in(name)), _NOT_FOUND)

    def from_internal_name(self, name):
        return _or_none(_c().lexo_north_from_internal_name(_text_in(name)), _NOT_FOUND)

    def find(self, name):
        return _or_none(_c().lexo_north_from_any_name(_text_in(name)), _NOT_FOUND)


class _Translations:
    """The translation registry: internal name -> long and short names."""

    _BY = {"any": "lexo_translation_internal_from_name",
           "long": "lexo_translation_internal_from_long_name",
           "short": "lexo_translation_internal_from_short_name"}

    def add(self, internal_name, long_name, short_name):
        """True when registered (also a repeat of the same names). Runs alone
        (see the module's documentation)."""
        arguments = (_text_in(internal_name), _text_in(long_name), _text_in(short_name))
        return _c().lexo_translation_add(*arguments) == 1

    def _forward(self, function, internal_name, *arguments):
        text = _text_in(internal_name)
        if text is not None and _names_nothing(text):
            return internal_name  # not registrable, so not registered: the name as given
        return _text_out(function, text, *arguments)

    def long_name(self, internal_name, upper=False):
        """The long name registered under internal_name (exact); internal_name
        itself, as given, when it is not registered, as the library answers."""
        return self._forward(_c().lexo_translation_long_name, internal_name, 1 if upper else 0)

    def short_name(self, internal_name):
        return self._forward(_c().lexo_translation_short_name, internal_name)

    def internal_name(self, name, by="any"):
        """The internal name whose long ("long"), short ("short") or either
        ("any": long, then short) name is name ignoring case; None if none."""
        if by not in self._BY:
            raise ValueError("by is 'any', 'long' or 'short', not %r" % (by,))
        text = _text_out(getattr(_c(), self._BY[by]), _text_in(name))
        return None if text == _NO_INTERNAL_NAME else text


class _SignalK:
    """Data kinds as Signal K paths, coded values as enumeration values."""

    def path(self, kind):
        return _text_out(_c().lexo_signalk_path, _int_in(kind)) or None

    def kind(self, path):
        return _or_none(_c().lexo_signalk_type(_text_in(path)), DATA_TYPE_END)

    def enum_value(self, kind, code):
        return _text_out(_c().lexo_signalk_enum_value, _int_in(kind), _int_in(code)) or None

    def enum_code(self, kind, value):
        return _or_none(_c().lexo_signalk_enum_code(_int_in(kind), _text_in(value)), ENUM_VALUE_NONE)

    def path_of_north(self, kind, reference):
        """The path under north reference 1 (as path) or 2 (magnetic); None if none."""
        return _text_out(_c().lexo_signalk_path_of_north, _int_in(kind), _int_in(reference)) or None

    def north_of_path(self, path):
        """1 true, 2 magnetic, 0 a path of a kind without north reference;
        None for a path of no kind."""
        text = _text_in(path)
        north = _c().lexo_signalk_north_of_path(text)
        if north == 0 and _c().lexo_signalk_type(text) == DATA_TYPE_END:
            return None
        return north

    def path_units(self, kind):
        """The units of the path's value ("deg" for 1 and 2), "" for a path
        without units; None for a kind without path."""
        return self._of_path(kind, _text_out(_c().lexo_signalk_path_units, _int_in(kind)))

    def from_signalk(self, kind, value, unit):
        """value as the path carries it, in unit of the kind's unit group; None
        for a kind without path or a unit outside its group."""
        return _Units._converted(_c().lexo_signalk_from, _int_in(kind), _float_in(value), _int_in(unit))

    def to_signalk(self, kind, unit, value):
        """value in unit, as the kind's path carries it (the arguments in the
        order of lexo_signalk_to); None as from_signalk."""
        return _Units._converted(_c().lexo_signalk_to, _int_in(kind), _int_in(unit), _float_in(value))

    def path_context(self, kind):
        """1 the own vessel, 2 another vessel (in its context); None without path."""
        return _or_none(_c().lexo_signalk_path_context(_int_in(kind)), 0)

    def path_member(self, kind):
        """The member of an object value the path ends in ("latitude"), "" for
        a leaf path; None for a kind without path."""
        return self._of_path(kind, _text_out(_c().lexo_signalk_path_member, _int_in(kind)))

    def _of_path(self, kind, text):
        # "" names nothing only where the kind has no path at all.
        return text if text or self.path(kind) is not None else None


data = _DataKinds()
labels = _Labels()
units = _Units()
north = _North()
translations = _Translations()
signalk = _SignalK()


# --- Named numbers ---

def _numbers(name):
    """Unit or Kind: an IntEnum of the library's internal names, made once."""
    if name == "Unit":
        entries = [(units.internal_name(unit), unit) for unit in units]
    else:
        entries = [(data.internal_name(kind), kind) for kind in data]
    return enum.IntEnum(name, entries, module=__name__)


def __getattr__(name):
    if name in ("Unit", "Kind"):
        made = globals()[name] = _numbers(name)
        return made
    raise AttributeError("module %r has no attribute %r" % (__name__, name))
