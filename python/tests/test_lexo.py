"""The lexo package over LexoC, with the pack that LEXO_PACK_DIR names.

Run by CTest once per pack, with LEXO_TEST_LANGUAGE naming its language,
LEXO_PACK_DIR its folder and LEXO_C_LIBRARY the library built.
"""

import ctypes
import math
import os

import pytest

import lexo

LANGUAGE = os.environ.get("LEXO_TEST_LANGUAGE", "en")
INT_MIN, INT_MAX = -2**31, 2**31 - 1

# A few names of each pack, as its translators wrote them.
NAMES = {
    "en": {"long13": "Bottom water temperature", "upper13": "BOTTOM WATER TEMPERATURE", "short29": "kn"},
    "fr": {"long13": "Température du fond", "upper13": "TEMPÉRATURE DU FOND", "short29": "nd"},
}


def test_the_pack_of_the_environment_is_loaded():
    lexo.load()
    assert lexo.loaded_pack_dir() == os.path.abspath(os.environ["LEXO_PACK_DIR"])
    assert lexo.version().count(".") == 2
    names = NAMES[LANGUAGE]
    assert lexo.data.long_name(13) == names["long13"]
    assert lexo.data.long_name(13, upper=True) == names["upper13"]
    assert lexo.data.find(names["upper13"].lower()) == 13
    assert lexo.units.short_name(29) == names["short29"]
    with pytest.raises(RuntimeError):
        lexo.load(pack_dir=os.path.dirname(__file__))


def test_iteration_and_every_name_reads_back():
    kinds = list(lexo.data)
    assert len(kinds) == 140 and kinds[0] == 1 and kinds[-1] == 144 and 38 not in kinds
    assert list(reversed(lexo.data)) == kinds[::-1]
    assert lexo.data.next(144) is None and lexo.data.next(37) == 39 and lexo.data.previous(1) is None
    for kind in kinds:
        assert lexo.data.find(lexo.data.internal_name(kind)) == kind
        assert lexo.data.from_long_name(lexo.data.long_name(kind, upper=True)) == kind
        assert lexo.data.from_short_name(lexo.data.short_name(kind)) == kind
        number = lexo.data.secondary_number(kind)
        assert number is None or lexo.data.from_secondary_number(number) == kind
    units = list(lexo.units)
    assert len(units) == 51 and lexo.units.members(10002) == [8, 9, 10, 7, 14]
    for unit in units:
        assert lexo.units.from_internal_name(lexo.units.internal_name(unit)) == unit
        assert lexo.units.from_long_name(lexo.units.long_name(unit)) == unit
        assert all(lexo.units.in_group(unit, group) for group in lexo.units.groups_of(unit))
    assert lexo.units.groups()[:2] == [10000, 10001] and lexo.units.displayed_in_group(7, 10002)
    assert list(lexo.north) == [1, 2]
    assert [lexo.north.find(lexo.north.long_name(r)) for r in lexo.north] == [1, 2]
    assert lexo.labels.values(142) == [0, 1, 4, 2, 3]
    for code in lexo.labels.values(142):
        assert lexo.labels.from_short_name(142, lexo.labels.short_name(142, code)) == code
        assert lexo.labels.from_long_name(142, lexo.labels.long_name(142, code)) == code


def test_not_found_is_none():
    assert lexo.data.find("no such name") is None
    assert lexo.data.group(38) is None
    assert lexo.data.secondary_number(INT_MIN) is None
    assert lexo.data.unit_group(INT_MIN) is None
    assert lexo.data.register("", 3, "Nameless", "NL") is None
    assert lexo.units.from_short_name("no such unit") is None and lexo.units.find("distmetre") is None
    assert lexo.units.base_unit(lexo.NO_UNIT) is None
    assert lexo.units.to_base(1.0, lexo.NO_UNIT) is None and lexo.units.convert(1.0, INT_MIN, INT_MAX) is None
    assert lexo.north.find("REFNORDGEO") is None and lexo.north.from_internal_name("REFNORDGEO") == 1
    assert lexo.labels.values(3) == [] and lexo.labels.find(3, "x") is None
    assert lexo.labels.find(142, "no such label") is None
    assert lexo.translations.internal_name("no such name") is None
    assert lexo.translations.long_name("Unregistered") == "Unregistered"
    assert lexo.signalk.kind("no.such.path") is None and lexo.signalk.path(INT_MIN) is None
    assert lexo.signalk.enum_value(142, INT_MIN) is None and lexo.signalk.enum_code(142, "none") is None


def test_conversions_hold_together():
    values = [0.0, 1.0, -3.5, 250.0]
    for unit in list(lexo.units) + [INT_MIN, 0, 56]:
        base = lexo.units.base_unit(unit)
        for value in values:
            in_base = lexo.units.to_base(value, unit)
            if in_base is None:
                assert lexo.units.from_base(value, unit) is None
                assert lexo.units.convert(value, unit, unit) is None
                continue
            assert base is not None
            assert math.isclose(lexo.units.from_base(in_base, unit), value, rel_tol=1e-9, abs_tol=1e-9)
            assert math.isclose(lexo.units.convert(value, unit, unit), value, rel_tol=1e-9, abs_tol=1e-9)


def test_signalk_paths_read_back():
    for kind in lexo.data:
        path = lexo.signalk.path(kind)
        if path is not None:
            # a target's path that the own vessel shares reads as the own vessel's
            read = lexo.signalk.kind(path)
            assert read == kind or (lexo.signalk.path_context(kind) == 2 and lexo.signalk.path(read) == path)
        for code in lexo.labels.values(kind):
            value = lexo.signalk.enum_value(kind, code)
            if value is not None:
                assert lexo.signalk.enum_code(kind, value) == code


def test_signalk_north_units_context_member():
    sk = lexo.signalk
    assert sk.path_of_north(6, 1) == sk.path(6) == "navigation.headingTrue"
    assert sk.path_of_north(6, 2) == "navigation.headingMagnetic" and sk.kind("navigation.headingMagnetic") == 6
    assert sk.path_of_north(3, 2) is None and sk.path_of_north(6, 3) is None and sk.path_of_north(INT_MIN, 1) is None
    assert sk.north_of_path("navigation.headingMagnetic") == 2 and sk.north_of_path("navigation.headingTrue") == 1
    assert sk.north_of_path("navigation.speedOverGround") == 0 and sk.north_of_path(b"\xff") is None
    assert sk.north_of_path("navigation.nowhere") is None and sk.north_of_path("") is None
    assert sk.kind("propulsion.port.fuel.rate") == 90 and sk.kind("propulsion..fuel.rate") is None
    assert sk.kind("design.draft.maximum") == 126 and sk.path(126) == "design.draft.current"
    assert sk.enum_code(62, "Manual Input") == 7 and sk.enum_value(62, 7) == "Manual input"
    assert (sk.path_units(1), sk.path_units(3), sk.path_units(59), sk.path_units(13)) == ("deg", "m/s", "", None)
    assert (sk.path_context(3), sk.path_context(86), sk.path_context(13)) == (1, 2, None)
    assert (sk.path_member(2), sk.path_member(84), sk.path_member(3), sk.path_member(13)) == (
        "longitude", "overall", "", None)
    assert sk.from_signalk(1, 52.5, 2) == 52.5
    assert math.isclose(sk.from_signalk(1, 90.0, 5), math.pi / 2, rel_tol=1e-15)
    assert math.isclose(sk.from_signalk(3, 1852 / 3600, 29), 1.0, rel_tol=1e-12)
    assert math.isclose(sk.to_signalk(14, 33, 20.0), 293.15, rel_tol=1e-12)
    assert sk.from_signalk(3, 1.0, 7) is None and sk.to_signalk(13, 33, 1.0) is None
    assert sk.from_signalk(INT_MIN, 1.0, 2) is None


def test_registrations():
    kind = lexo.data.register("PyStates", 25, "Python states é", "PySt")
    assert kind is not None and kind < 0
    assert lexo.data.register("PyStates", 25, "PYTHON STATES É", "pyst") == kind
    assert lexo.data.register("PyStates", 25, "Other", "PySt") is None
    assert lexo.data.find("python states é") == kind and lexo.data.long_name(kind) == "Python states é"
    assert lexo.labels.set(kind, {1: ("Un é", "1"), 2: ("Deux", None)})
    assert lexo.labels.values(kind) == [1, 2] and lexo.labels.long_name(kind, 1) == "Un é"
    assert lexo.labels.short_name(kind, 2) == "" and lexo.labels.find(kind, "Deux") == 2
    assert not lexo.labels.set(kind, {1: ("Other", "1")}) and not lexo.labels.set(3, {1: ("A", "B")})
    assert lexo.translations.add("PyWord", "Python word", "PW")
    assert not lexo.translations.add("PyWord", "Other", "PW")
    assert lexo.translations.long_name("PyWord", upper=True) == "PYTHON WORD"
    assert lexo.translations.internal_name("pw", by="short") == "PyWord"
    assert lexo.translations.internal_name("PW", by="long") is None


def test_bad_input():
    # None is the empty name; bytes go as they are; bytes that are not UTF-8
    # name nothing, and a name that cannot be spelled is refused.
    assert lexo.data.find(None) == lexo.data.find("")
    assert lexo.data.find(b"VitFond") == 3
    for text in [b"\xff", b"Vit\xc3", b"\xc0\xaf", "\udcff"]:
        assert lexo.data.find(text) is None
        assert lexo.units.from_long_name(text) is None
        assert lexo.data.register(text, 3, "Long", "Short") is None
        assert not lexo.translations.add("PyBad", text, "B")
        assert lexo.signalk.kind(text) is None
    assert lexo.translations.long_name("PyBad") == "PyBad"
    with pytest.raises(TypeError):
        lexo.data.find(3)
    # A text longer than the package's first buffer comes whole.
    long_name = "é" * 400
    assert lexo.translations.add("PyLong", long_name, "PL")
    assert lexo.translations.long_name("PyLong") == long_name


def test_a_short_buffer_never_cuts_a_character():
    lib = lexo.library()
    assert lexo.translations.add("PyTemp", "Température", "Té")
    buffer = ctypes.create_string_buffer(16)
    for size, kept in [(0, b"#"), (1, b""), (5, b"Temp"), (6, b"Temp"), (7, "Tempé".encode()), (13, "Température".encode())]:
        buffer.raw = b"#" * 16
        assert lib.lexo_translation_long_name(b"PyTemp", 0, buffer if size else None, size) == 12
        assert buffer.value == kept or (size == 0 and buffer.raw == b"#" * 16)
    assert lib.lexo_translation_short_name(b"PyTemp", buffer, 3) == 3 and buffer.value == b"T"
