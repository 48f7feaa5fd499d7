"""The lexo program run as a person runs it: a pack it cannot use, a pack in
progress, a lost placeholder, the JSON against its schema, and the manual
page and completion against --help. Paths come from the build (CMake)."""

import json
import os
import re
import subprocess

import jsonschema
import pytest

LEXO = os.environ["LEXO"]
BUILD = os.environ["LEXO_BUILD_DIR"]
SOURCE = os.environ["LEXO_SOURCE_DIR"]
FIXTURES = os.path.join(SOURCE, "tests", "tool", "fixtures")
EMULATOR = os.environ.get("LEXO_EMULATOR", "").split()


def run(*args, env=None):
    merged = dict(os.environ, **(env or {}))
    done = subprocess.run(EMULATOR + [LEXO, *args], capture_output=True, env=merged, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


@pytest.mark.parametrize("args, env, said", [
    (["--pack", "/etc/passwd", "data", "3"], None, r"/etc/passwd is not a language pack the library can read: "
     r"it is not a readable resource module: it is not a Windows module"),
    (["--pack", os.path.join(SOURCE, "lang", "fr", "ResourceDLL.rc"), "signalk", "--base-deltas"], None,
     r"ResourceDLL.rc is not a language pack the library can read: it is a pack source"),
    (["--pack", os.path.join(BUILD, "nowhere.dll"), "dump"], None, r"nowhere.dll is not a language pack the library "
     r"can read: it is not a readable resource module: there is no such file"),
    (["--pack", os.path.join(BUILD, "tests", "tool", "fixtures", "Unrelated.dll"), "data"], None,
     r"Unrelated.dll is not a language pack the library can read: it holds none of the 594 texts"),
    (["--lang", "xx", "data"], None, r"no language pack for 'xx' \(there are: de en es fr it nb"),
    (["dump", "--json"], {"LEXO_PACK_DIR": "/nowhere"}, r"no language pack was read \(none \(/nowhere/ResourceDLL.dll"),
    (["signalk", "--base-deltas"], {"LEXO_PACK_DIR": "/nowhere"}, r"no language pack was read"),
    (["po", "export", os.path.join(BUILD, "nowhere.dll")], None, r"nowhere.dll is not a readable resource module"),
])
def test_no_usable_pack_is_exit_2_and_one_line(args, env, said):
    code, out, err = run(*args, env=env)
    if env:
        # The library's own reports of a load without a pack come first.
        err = "".join(line for line in err.splitlines(True) if not line.startswith("Error: Cannot load"))
    assert code == 2
    assert out == ""
    assert err.count("\n") == 1 and err.startswith("lexo: ") and re.search(said, err), err


def test_lang_runs_with_that_pack_and_the_overview_names_the_users_file():
    code, out, _ = run("--lang", "fr", "data", "3")
    assert code == 0 and "Vitesse fond" in out
    faulty = os.path.join(BUILD, "tests", "tool", "fixtures", "Faulty.dll")
    code, out, _ = run("--pack", faulty)
    assert code == 0 and "\nLanguage pack: " + faulty + "\n" in out


def test_packs_lists_every_built_language():
    code, out, _ = run("packs")
    assert code == 0
    rows = {line.split()[0]: line for line in out.splitlines()[1:]}
    assert {"de", "en", "es", "fr", "it", "nb"} <= set(rows)
    assert re.search(r"0x0C, 0x01 +594 of 594 +clean +\S+/lang/fr/ResourceDLL.dll$", rows["fr"])


def test_a_pack_in_progress_is_a_short_clean_summary():
    dutch = os.environ["LEXO_TEST_DUTCH_PACK"]
    code, out, _ = run("check", dutch)
    assert code == 0, out
    assert out.splitlines() == [
        dutch + ": 22 of the 594 texts the library reads (in progress); 0 errors, 0 warnings.",
        "  untranslated, in progress: 572 ('lexo check --verbose' lists them)",
        dutch + " is clean so far (in progress): 22 of the 594 identifiers the library reads hold texts, without "
        "collisions or unfilled placeholders.",
    ]
    code, out, _ = run("check", "--verbose", dutch)
    assert code == 0 and out.count(": untranslated; read by ") == 572


def test_a_partial_pack_not_in_progress_counts_its_untranslated_texts_once():
    # The Dutch source in a folder that does not say it is in progress.
    with open(os.environ["LEXO_TEST_DUTCH_SOURCE"], encoding="utf-8") as source:
        text = source.read()
    copy = os.path.join(BUILD, "tests", "tool", "partial", "ResourceDLL.rc")
    os.makedirs(os.path.dirname(copy), exist_ok=True)
    with open(copy, "w", encoding="utf-8") as out_file:
        out_file.write(text)
    code, out, _ = run("check", copy)
    assert code == 1
    assert len(out.splitlines()) == 3, out
    assert "  untranslated: 572 ('lexo check --verbose' lists them)" in out


def test_a_lost_placeholder_fails_check_import_and_the_build_check(tmp_path):
    lost = os.path.join(FIXTURES, "LostPlaceholder.po")
    code, _, err = run("po", "import", lost, "-o", str(tmp_path / "nl" / "ResourceDLL.rc"))
    assert code == 1
    assert re.search(r"LostPlaceholder.po:\d+: id 814: the placeholders differ from the English text's "
                     r"\(%1 in \"Vessel %1\", none in \"Vaartuig\"\)\.\n", err)
    assert not (tmp_path / "nl").exists()
    # The same file imported without the check's refusal: a source that lost %1.
    good = os.path.join(SOURCE, "tests", "packs", "fixtures", "DutchInProgress.po")
    code, _, _ = run("po", "import", good, "-o", str(tmp_path / "nl" / "ResourceDLL.rc"))
    assert code == 0
    rc = tmp_path / "nl" / "ResourceDLL.rc"
    rc.write_text(rc.read_text(encoding="utf-8").replace('"Vaartuig %1"', '"Vaartuig"'), encoding="utf-8")
    for args in (["check", "--in-progress", str(rc)], ["check", "--placeholders", str(rc)]):
        code, out, _ = run(*args)
        assert code == 1
        assert "id 814: placeholders differ from English (%1 in \"Vessel %1\", none in \"Vaartuig\")" in out


def test_po_import_fills_english_marked_and_makes_its_folder(tmp_path):
    good = os.path.join(SOURCE, "tests", "packs", "fixtures", "DutchInProgress.po")
    target = tmp_path / "lang" / "nl" / "ResourceDLL.rc"
    code, _, err = run("po", "import", "--fill-english", good, "-o", str(target))
    assert code == 0, err
    text = target.read_text(encoding="utf-8")
    assert text.count("// untranslated: English\n") == 572
    assert "    // untranslated: English\n    10004 \"COG\"\n" in text
    assert "    20003 \"Snelheid over de grond\"\n" in text
    code, out, _ = run("check", str(target))
    assert code == 0, out


def test_dump_json_follows_its_schema():
    with open(os.path.join(SOURCE, "tools", "lexo", "dump.schema.json"), encoding="utf-8") as schema:
        code, out, _ = run("dump", "--json")
        assert code == 0
        jsonschema.validate(json.loads(out), json.load(schema))


def test_man_page_and_completion_say_what_help_says():
    code, out, _ = run("--help")
    assert code == 0
    subcommands = re.findall(r"^  ([a-z]+)\b", out.split("Subcommands:\n")[1], re.M)
    assert "packs" in subcommands and "check" in subcommands
    man = open(os.environ["LEXO_MAN_PAGE"], encoding="utf-8").read()
    completion = open(os.environ["LEXO_BASH_COMPLETION"], encoding="utf-8").read()
    for name in subcommands:
        assert "\n.B " + name + " " in man, name
        assert "    " + name + ") " in completion, name
    for option in ["\\-\\-pack", "\\-\\-lang", "\\-\\-fill\\-english", "\\-\\-in\\-progress", "\\-\\-verbose"]:
        assert option in man
    for option in ["--pack", "--lang", "--fill-english", "--in-progress", "--verbose", "--base-deltas"]:
        assert option in completion
    check = subprocess.run(["bash", "-n", os.environ["LEXO_BASH_COMPLETION"]], capture_output=True)
    assert check.returncode == 0, check.stderr


def test_the_template_carries_the_english_sources_translator_comments():
    with open(os.path.join(SOURCE, "lang", "en", "ResourceDLL.rc"), encoding="utf-8") as source:
        lines = [line.strip() for line in source]
    expected = {}
    for i, line in enumerate(lines):
        entry = re.match(r"(\d+)\s*,?\s*\"", line)
        if not entry or not lines[i - 1].startswith("// Translators:"):
            continue
        top = i
        while lines[top - 1].startswith("// Translators:"):
            top -= 1
        texts = [lines[k][len("// Translators:"):].strip() for k in range(top, i)]
        expected[entry.group(1)] = ["Translators: " + texts[0]] + texts[1:]
    code, out, _ = run("po", "template")
    assert code == 0
    for identifier, comment in expected.items():
        block = out.split('\nmsgctxt "%s"\n' % identifier)[0].rsplit("\n\n", 1)[-1]
        assert "\n".join("#. " + text for text in comment) in block, identifier


def test_installed_lexo_finds_the_installed_packs_and_has_its_manual(tmp_path):
    if EMULATOR:
        pytest.skip("the Windows build installs no manual page")
    done = subprocess.run(["cmake", "--install", BUILD, "--prefix", str(tmp_path)], capture_output=True, timeout=300)
    assert done.returncode == 0, done.stderr
    assert (tmp_path / "share" / "man" / "man1" / "lexo.1").read_text(encoding="utf-8").startswith(".TH LEXO 1")
    assert "complete -F _lexo lexo" in (tmp_path / "share" / "bash-completion" / "completions" / "lexo").read_text(
        encoding="utf-8")
    installed = str(tmp_path / "bin" / "lexo")
    done = subprocess.run([installed, "packs"], capture_output=True, timeout=60)
    assert done.returncode == 0
    assert str(tmp_path / "share" / "lexo" / "lang" / "fr" / "ResourceDLL.dll") in done.stdout.decode("utf-8")
    done = subprocess.run([installed, "--lang", "fr", "data", "3"], capture_output=True, timeout=60)
    assert done.returncode == 0 and "Vitesse fond" in done.stdout.decode("utf-8")
