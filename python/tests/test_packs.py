"""Choosing a language pack, and knowing which one the library read.

A process loads the library once, so each load is tried in a fresh
interpreter of its own. Run by CTest with LEXO_PACK_DIR naming a built pack
folder (build/<preset>/lang/<tag>) and LEXO_C_LIBRARY the library built.
"""

import json
import os
import subprocess
import sys

import pytest

import lexo

REPORT = "Cannot load ResourceDLL.DLL"
BUILT_PACKS = os.path.dirname(os.path.abspath(os.environ["LEXO_PACK_DIR"]))


def run(code, **environment):
    """Runs code in a fresh interpreter, which prints one JSON value last;
    returns that value and the error reports on standard error. An
    environment variable given as None is unset."""
    env = dict(os.environ)
    for name, value in environment.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    done = subprocess.run([sys.executable, "-c", "import json, lexo\n" + code], env=env,
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout.splitlines()[-1]), done.stderr.count(REPORT)


# Prints the exception a load raises (or None), and what was read then.
TRY_LOAD = """
try:
    lexo.load({arguments})
    raised = None
except Exception as error:
    raised = [type(error).__name__, isinstance(error, OSError), isinstance(error, LookupError), str(error)]
loaded = lexo._state.lib is not None
print(json.dumps([raised, loaded and lexo.pack_path(), loaded and lexo.pack_language()]))
"""


def try_load(arguments, **environment):
    return run(TRY_LOAD.replace("{arguments}", arguments), **environment)


def test_the_packs_found_are_the_built_ones():
    found = lexo.packs()
    assert {"en", "fr"} <= set(found)
    assert list(found) == sorted(found)
    for tag, path in found.items():
        assert os.path.isfile(path) and os.path.basename(path) == lexo.PACK_FILE_NAME
        assert os.path.basename(os.path.dirname(path)) == tag
    assert found["fr"] == os.path.join(BUILT_PACKS, "fr", "ResourceDLL.dll")


def test_the_library_says_which_pack_it_read():
    lexo.load()
    folder = os.path.abspath(os.environ["LEXO_PACK_DIR"])
    assert lexo.pack_path() == os.path.join(folder, "ResourceDLL.dll")
    assert lexo.pack_language() == os.path.basename(folder)
    assert lexo.loaded_pack_dir() == folder


@pytest.mark.parametrize("language", ["fr", "en"])
def test_load_by_language(language):
    (raised, path, read), reports = try_load("language=%r" % language, LEXO_PACK_DIR=None)
    assert raised is None and reports == 0
    assert path == lexo.packs()[language] and read == language


def test_an_unknown_language_raises_before_loading():
    (raised, path, read), reports = try_load("language='xx'")
    assert raised[0] == "LookupError" and "'xx'" in raised[3] and "fr" in raised[3]
    assert path is False and reports == 0  # the library was not loaded
    with pytest.raises(LookupError):
        lexo.load(language="xx")
    # U+0000 in any argument of load is refused as os functions refuse it.
    for arguments in [{"language": "fr\0x"}, {"pack": "fr\0.dll"}, {"pack_dir": "lang\0fr"}, {"library": "x\0.so"}]:
        with pytest.raises(ValueError):
            lexo.load(**arguments)


def not_packs(tmp_path):
    tmp_path.mkdir(exist_ok=True)
    text = tmp_path / "passwd"
    text.write_text("root:x:0:0:root:/root:/bin/bash\n")
    source = tmp_path / "ResourceDLL.rc"
    source.write_text("STRINGTABLE\nBEGIN\n 20003 \"Speed\"\nEND\n")
    short = tmp_path / "short" / "ResourceDLL.dll"
    short.parent.mkdir()
    short.write_bytes(b"MZ")
    fake = tmp_path / "fake" / "ResourceDLL.dll"
    fake.parent.mkdir()
    fake.write_bytes(b"MZ" + b"\0" * 58 + (64).to_bytes(4, "little") + b"NE\0\0")
    (tmp_path / "empty").mkdir()
    return {
        "a text file": "pack=%r" % str(text),
        "a pack's source": "pack=%r" % str(source),
        "a file too short": "pack=%r" % str(short),
        "a file without PE headers": "pack_dir=%r" % str(fake.parent),
        "a missing file": "pack=%r" % str(tmp_path / "missing.dll"),
        "a folder as pack": "pack=%r" % str(tmp_path),
        "a folder without a pack": "pack_dir=%r" % str(tmp_path / "empty"),
        "a pack file as pack_dir": "pack_dir=%r" % lexo.packs()["fr"],
        "a device": "pack='/dev/zero'",
    }


def test_a_file_that_is_not_a_readable_pack_raises_before_loading(tmp_path):
    for what, arguments in not_packs(tmp_path).items():
        (raised, path, _), reports = try_load(arguments)
        assert raised is not None and raised[1], what  # an OSError
        assert path is False and reports == 0, what
    # With the library loaded already, still an OSError (and a RuntimeError).
    for what, arguments in not_packs(tmp_path / "again").items():
        with pytest.raises(OSError):
            exec("lexo.load(%s)" % arguments)


def test_a_module_without_the_texts_raises(tmp_path):
    # Whole PE headers, the resources cut off: the library opens the module
    # but finds none of its texts, so every name would be blank.
    cut = tmp_path / "ResourceDLL.dll"
    cut.write_bytes(open(lexo.packs()["fr"], "rb").read()[:1024])
    for arguments in ["pack=%r" % str(cut), "pack_dir=%r" % str(tmp_path)]:
        (raised, _, _), _ = try_load(arguments)
        assert raised is not None and raised[1] and "none of the texts" in raised[3], arguments


def test_a_pack_of_any_file_name(tmp_path):
    copy = tmp_path / "fr.dll"
    copy.write_bytes(open(lexo.packs()["fr"], "rb").read())
    (raised, path, read), reports = try_load("pack=%r" % str(copy))
    assert raised is None and reports == 0
    assert path == str(copy) and read == "fr"


def test_an_empty_pack_dir_or_language_is_unset(tmp_path):
    for arguments in ["pack_dir=''", "language=''"]:
        (raised, path, read), _ = try_load(arguments, LEXO_PACK_DIR=os.path.join(BUILT_PACKS, "fr"))
        assert raised is None and read == "fr", arguments
        (raised, path, read), _ = try_load(arguments, LEXO_PACK_DIR=None)
        assert raised is None and read == "en", arguments
    lexo.load(pack_dir="")  # loaded already: nothing asked, nothing raised


def test_without_a_pack_the_library_says_so(tmp_path):
    code = "print(json.dumps([lexo.pack_path(), lexo.pack_language(), lexo.loaded_pack_dir(), lexo.data.long_name(3)]))"
    (path, language, folder, name), reports = run(code, LEXO_PACK_DIR=str(tmp_path))
    assert reports == 287
    assert path is None and language is None and folder is None and name == ""


def test_loading_again_raises():
    lexo.load()
    with pytest.raises(RuntimeError):
        lexo.load(language="fr" if lexo.pack_language() != "fr" else "en")
    with pytest.raises(RuntimeError):
        lexo.load(library="/nonexistent/libLexoC.so.1")
    assert lexo.load(pack=lexo.pack_path()) is lexo.library()
    assert lexo.load(library=lexo._state.library_path) is lexo.library()


RELOAD = """
import importlib
lexo.load(language="fr")
state = lexo._state
{forget}
importlib.reload(lexo)
try:
    lexo.load(language="en")
    raised = None
except RuntimeError as error:
    raised = str(error)
print(json.dumps([raised, lexo.loaded_pack_dir(), lexo.pack_language(), lexo.data.long_name(3),
                  lexo._state.lib is not None and lexo._state is state]))
"""


@pytest.mark.parametrize("forget", ["", "del lexo._state"], ids=["reload", "reload_forgetting_the_state"])
def test_after_reload_the_package_knows_the_pack_loaded(forget):
    (raised, folder, language, name, kept), _ = run(RELOAD.replace("{forget}", forget), LEXO_PACK_DIR=None)
    assert raised is not None and kept == (forget == "")
    assert folder == os.path.dirname(lexo.packs()["fr"]) and language == "fr" and name == "Vitesse fond"


CHECKOUT_BUILD = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(lexo.__file__)))),
                              "build", "default")


@pytest.mark.skipif(not os.path.isdir(os.path.join(CHECKOUT_BUILD, "lang")), reason="no default build")
def test_from_a_checkout_the_default_build_serves():
    (raised, path, read), reports = try_load("language='fr'", LEXO_C_LIBRARY=None, LEXO_PACK_DIR=None)
    assert raised is None and reports == 0 and read == "fr"
    assert path == os.path.join(CHECKOUT_BUILD, "lang", "fr", "ResourceDLL.dll")


def test_the_pack_names_are_those_of_the_c_header():
    header = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(lexo.__file__)))),
                          "include", "lexo", "c.h")
    text = open(header, encoding="utf-8").read()
    assert '#define LEXO_PACK_DIR_VARIABLE "%s"' % lexo.PACK_DIR_VARIABLE in text
    assert '#define LEXO_PACK_FILE_NAME "%s"' % lexo.PACK_FILE_NAME in text
