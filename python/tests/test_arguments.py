"""What the package refuses before the library sees it, and what it answers
for names the library cannot take; the lock that keeps registrations alone.

Run by CTest with the pack that LEXO_PACK_DIR names (see test_lexo.py).
"""

import threading

import pytest

import lexo

INT_MIN, INT_MAX = -2**31, 2**31 - 1

# Every call that takes a name, with the name as its one free argument.
NAME_CALLS = {
    "data.find": lambda n: lexo.data.find(n),
    "data.from_internal_name": lambda n: lexo.data.from_internal_name(n),
    "data.from_long_name": lambda n: lexo.data.from_long_name(n),
    "data.from_short_name": lambda n: lexo.data.from_short_name(n),
    "data.register internal": lambda n: lexo.data.register(n, 3, "Long", "Short"),
    "data.register long": lambda n: lexo.data.register("PyArgKind", 3, n, "Short"),
    "data.register short": lambda n: lexo.data.register("PyArgKind", 3, "Long", n),
    "labels.from_short_name": lambda n: lexo.labels.from_short_name(142, n),
    "labels.from_long_name": lambda n: lexo.labels.from_long_name(142, n),
    "labels.find": lambda n: lexo.labels.find(142, n),
    "labels.set long": lambda n: lexo.labels.set(-1, {1: (n, "S")}),
    "labels.set short": lambda n: lexo.labels.set(-1, {1: ("L", n)}),
    "units.find": lambda n: lexo.units.find(n),
    "units.from_internal_name": lambda n: lexo.units.from_internal_name(n),
    "units.from_long_name": lambda n: lexo.units.from_long_name(n),
    "units.from_short_name": lambda n: lexo.units.from_short_name(n),
    "north.find": lambda n: lexo.north.find(n),
    "north.from_internal_name": lambda n: lexo.north.from_internal_name(n),
    "north.from_long_name": lambda n: lexo.north.from_long_name(n),
    "north.from_short_name": lambda n: lexo.north.from_short_name(n),
    "translations.add internal": lambda n: lexo.translations.add(n, "Long", "Short"),
    "translations.add long": lambda n: lexo.translations.add("PyArgWord", n, "Short"),
    "translations.add short": lambda n: lexo.translations.add("PyArgWord", "Long", n),
    "translations.long_name": lambda n: lexo.translations.long_name(n),
    "translations.short_name": lambda n: lexo.translations.short_name(n),
    "translations.internal_name": lambda n: lexo.translations.internal_name(n),
    "translations.internal_name long": lambda n: lexo.translations.internal_name(n, by="long"),
    "translations.internal_name short": lambda n: lexo.translations.internal_name(n, by="short"),
    "signalk.kind": lambda n: lexo.signalk.kind(n),
    "signalk.enum_code": lambda n: lexo.signalk.enum_code(142, n),
    "signalk.north_of_path": lambda n: lexo.signalk.north_of_path(n),
}

# Every call that takes a number, with the number as its one free argument.
NUMBER_CALLS = {
    "data.next": lambda k: lexo.data.next(k),
    "data.previous": lambda k: lexo.data.previous(k),
    "data.internal_name": lambda k: lexo.data.internal_name(k),
    "data.long_name": lambda k: lexo.data.long_name(k),
    "data.short_name": lambda k: lexo.data.short_name(k),
    "data.group": lambda k: lexo.data.group(k),
    "data.secondary_number": lambda k: lexo.data.secondary_number(k),
    "data.from_secondary_number": lambda k: lexo.data.from_secondary_number(k),
    "data.unit_group": lambda k: lexo.data.unit_group(k),
    "data.register group": lambda g: lexo.data.register("PyArgGroup", g, "Long", "Short"),
    "labels.values": lambda k: lexo.labels.values(k),
    "labels.short_name kind": lambda k: lexo.labels.short_name(k, 0),
    "labels.short_name code": lambda v: lexo.labels.short_name(142, v),
    "labels.long_name code": lambda v: lexo.labels.long_name(142, v),
    "labels.find kind": lambda k: lexo.labels.find(k, "x"),
    "labels.set kind": lambda k: lexo.labels.set(k, {1: ("L", "S")}),
    "labels.set code": lambda v: lexo.labels.set(-1, {v: ("L", "S")}),
    "units.group_name": lambda g: lexo.units.group_name(g),
    "units.short_name": lambda u: lexo.units.short_name(u),
    "units.long_name": lambda u: lexo.units.long_name(u),
    "units.internal_name": lambda u: lexo.units.internal_name(u),
    "units.members": lambda g: lexo.units.members(g),
    "units.groups_of": lambda u: lexo.units.groups_of(u),
    "units.in_group": lambda g: lexo.units.in_group(7, g),
    "units.displayed_in_group": lambda u: lexo.units.displayed_in_group(u, 10002),
    "units.base_unit": lambda u: lexo.units.base_unit(u),
    "units.to_base": lambda u: lexo.units.to_base(1.0, u),
    "units.from_base": lambda u: lexo.units.from_base(1.0, u),
    "units.convert from": lambda u: lexo.units.convert(1.0, u, 30),
    "units.convert to": lambda u: lexo.units.convert(1.0, 29, u),
    "north.short_name": lambda r: lexo.north.short_name(r),
    "north.long_name": lambda r: lexo.north.long_name(r),
    "north.internal_name": lambda r: lexo.north.internal_name(r),
    "signalk.path": lambda k: lexo.signalk.path(k),
    "signalk.enum_value kind": lambda k: lexo.signalk.enum_value(k, 0),
    "signalk.enum_value code": lambda v: lexo.signalk.enum_value(142, v),
    "signalk.enum_code": lambda k: lexo.signalk.enum_code(k, "x"),
    "signalk.path_of_north kind": lambda k: lexo.signalk.path_of_north(k, 1),
    "signalk.path_of_north reference": lambda r: lexo.signalk.path_of_north(3, r),
    "signalk.path_units": lambda k: lexo.signalk.path_units(k),
    "signalk.from_signalk kind": lambda k: lexo.signalk.from_signalk(k, 1.0, 29),
    "signalk.from_signalk unit": lambda u: lexo.signalk.from_signalk(3, 1.0, u),
    "signalk.to_signalk kind": lambda k: lexo.signalk.to_signalk(k, 29, 1.0),
    "signalk.to_signalk unit": lambda u: lexo.signalk.to_signalk(3, u, 1.0),
    "signalk.path_context": lambda k: lexo.signalk.path_context(k),
    "signalk.path_member": lambda k: lexo.signalk.path_member(k),
}


@pytest.mark.parametrize("call", NAME_CALLS.values(), ids=NAME_CALLS.keys())
@pytest.mark.parametrize("name", ["VitFond\x00junk", b"VitFond\x00", "\x00"], ids=["str", "bytes", "alone"])
def test_a_name_holding_nul_is_refused(call, name):
    with pytest.raises(ValueError):
        call(name)


def test_nul_refused_before_anything_is_registered():
    with pytest.raises(ValueError):
        lexo.data.register("PyNul\x00tail", 3, "Py nul", "PN")
    with pytest.raises(ValueError):
        lexo.translations.add("PyNulWord", "Long\x00HIDDEN", "S")
    assert lexo.data.from_internal_name("PyNul") is None
    assert lexo.translations.long_name("PyNulWord") == "PyNulWord"


@pytest.mark.parametrize("call", NUMBER_CALLS.values(), ids=NUMBER_CALLS.keys())
def test_a_number_outside_c_int_is_refused(call):
    for number in [INT_MAX + 1, INT_MIN - 1, 2**32 + 3, -(2**32) + 3, 2**64 + 3]:
        with pytest.raises(OverflowError):
            call(number)
    call(INT_MIN)
    call(INT_MAX)


@pytest.mark.parametrize("call", NUMBER_CALLS.values(), ids=NUMBER_CALLS.keys())
def test_a_number_of_another_type_is_refused(call):
    for number in ["3", b"3", 3.0, None, [3]]:
        with pytest.raises(TypeError):
            call(number)


@pytest.mark.parametrize("call", NAME_CALLS.values(), ids=NAME_CALLS.keys())
def test_a_name_of_another_type_is_refused(call):
    for name in [3, 3.5, ["VitFond"], object()]:
        with pytest.raises(TypeError):
            call(name)


def test_values_to_convert_are_real_numbers():
    for value in ["5", "nan", b"5", None, [5.0]]:
        for call in (lambda v: lexo.units.convert(v, 29, 30), lambda v: lexo.units.to_base(v, 29),
                     lambda v: lexo.units.from_base(v, 29), lambda v: lexo.signalk.from_signalk(3, v, 29),
                     lambda v: lexo.signalk.to_signalk(3, 29, v)):
            with pytest.raises(TypeError):
                call(value)
    assert lexo.units.convert(5, 29, 30) == pytest.approx(2.5722222)
    assert lexo.units.convert(True, 29, 29) == 1.0
    with pytest.raises(OverflowError):
        lexo.units.convert(10**400, 29, 30)


def test_integers_of_other_types_are_numbers():
    assert lexo.data.long_name(lexo.Kind.VitFond) == lexo.data.long_name(3)
    assert lexo.data.group(True) == lexo.data.group(1)


# Lone surrogates outside U+DC80 to U+DCFF (half an emoji pair from JSON):
# not UTF-8, so they name nothing, as invalid UTF-8 does through C.
LONE = ["\ud800", "SOG\ud83d", "\ud83dVitFond", "VitFond\udfff\ud800"]


@pytest.mark.parametrize("name", LONE)
def test_a_name_not_written_in_utf8_names_nothing(name):
    for lookup in ("data.find", "data.from_internal_name", "data.from_long_name", "data.from_short_name",
                   "units.find", "units.from_long_name", "north.find", "labels.find", "signalk.kind",
                   "signalk.enum_code", "translations.internal_name", "translations.internal_name short"):
        assert NAME_CALLS[lookup](name) is None, lookup
    assert lexo.data.register(name, 3, "Long", "Short") is None
    assert lexo.data.register("PyLone", 3, name, "Short") is None
    assert not lexo.translations.add(name, "Long", "Short")
    assert not lexo.translations.add("PyLone", "Long", name)
    assert not lexo.labels.set(-1, {1: (name, "S")})
    assert lexo.translations.long_name(name) == name
    assert lexo.translations.short_name(name) == name


def test_an_unregistered_name_comes_back_as_given():
    for name in ["Unregistered", "unreg\udcff", b"unreg\xff", "unreg\ud800", b"\xc3"]:
        assert lexo.translations.long_name(name) == name
        assert lexo.translations.long_name(name, upper=True) == name
        assert lexo.translations.short_name(name) == name
    assert lexo.translations.long_name(b"Unregistered") == "Unregistered"
    assert lexo.translations.long_name(None) == ""


def test_labels_are_long_and_short_pairs():
    kind = lexo.data.register("PyPairs", 25, "Python pairs", "PyPr")
    for labels in [{1: "ab"}, {1: b"ab"}, {1: ("One",)}, {1: ("One", "1", "x")}, {1: None}, ["ab"], [(1,)]]:
        with pytest.raises(TypeError):
            lexo.labels.set(kind, labels)
    assert lexo.labels.values(kind) == []
    assert lexo.labels.set(kind, [(1, ("One", "1")), (2, ["Two", "2"]), (1, ("Other", "O"))])
    assert lexo.labels.values(kind) == [1, 2] and lexo.labels.long_name(kind, 1) == "One"
    with pytest.raises(ValueError):
        lexo.translations.internal_name("x", by="kind")


def test_not_found_names_are_none_and_empty_names_empty():
    assert lexo.data.long_name(999) is None and lexo.data.short_name(999) is None
    assert lexo.data.internal_name(38) is None and lexo.data.long_name(lexo.DATA_TYPE_END) is None
    assert lexo.units.long_name(999) is None and lexo.units.short_name(0) is None
    assert lexo.units.internal_name(999) is None and lexo.units.group_name(12345) is None
    assert lexo.units.group_name(lexo.NO_UNIT_GROUP) == ""  # a group without a name
    assert lexo.units.short_name(lexo.NO_UNIT) == ""  # a unit without a symbol
    assert lexo.north.long_name(3) is None and lexo.north.internal_name(0) is None
    assert lexo.labels.long_name(142, 999) is None and lexo.labels.short_name(3, 0) is None


def test_named_numbers():
    assert lexo.Kind.VitFond == 3 and lexo.Unit.VitesseNoeud == 29 and lexo.Unit.VitesseMetreSeconde == 30
    assert len(lexo.Kind) == 140 and len(lexo.Unit) == 51
    assert lexo.Unit(7).name == "DistMetre"
    # The module's own example: knots to metres per second.
    assert lexo.units.convert(10.0, lexo.Unit.VitesseNoeud, lexo.Unit.VitesseMetreSeconde) == pytest.approx(5.1444444)


# --- The package's lock ---

def _in_thread(function):
    done = threading.Event()
    result = []

    def run():
        result.append(function())
        done.set()

    threading.Thread(target=run, daemon=True).start()
    return done, result


def test_a_registration_waits_for_calls_and_calls_wait_for_it():
    calls = lexo._state.calls
    lexo.data.find("VitFond")  # loaded, so that the lock is the one in use
    release = threading.Event()
    entered = threading.Event()

    def blocking():
        entered.set()
        release.wait(10)
        return "held"

    # A call in flight: a registration waits until it is over.
    holder, _ = _in_thread(lambda: calls.call(blocking, ()))
    assert entered.wait(10)
    registered, kind = _in_thread(lambda: lexo.data.register("PyLocked", 3, "Python locked", "PyL"))
    assert not registered.wait(0.3)
    release.set()
    assert holder.wait(10) and registered.wait(10) and kind[0] < 0

    # A registration in progress: calls wait until it is over.
    release.clear()
    entered.clear()
    holder, _ = _in_thread(lambda: calls.register(blocking, ()))
    assert entered.wait(10)
    found, kind_found = _in_thread(lambda: lexo.data.find("Python locked"))
    assert not found.wait(0.3)
    release.set()
    assert holder.wait(10) and found.wait(10) and kind_found == kind


def test_calls_run_side_by_side():
    calls = lexo._state.calls
    both = threading.Barrier(2, timeout=10)
    first, _ = _in_thread(lambda: calls.call(both.wait, ()))
    second, _ = _in_thread(lambda: calls.call(both.wait, ()))
    assert first.wait(10) and second.wait(10)


def test_readers_and_a_registering_thread_all_finish():
    found, kinds = [], []

    def read():
        found.append(sum(lexo.data.find("VitFond") == 3 for _ in range(2000)))

    def register():
        kinds.extend(lexo.data.register("PyBusy%d" % i, 3, "Python busy %d" % i, "PB%d" % i) for i in range(200))

    threads = [threading.Thread(target=read, daemon=True) for _ in range(4)]
    threads.append(threading.Thread(target=register, daemon=True))
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join(60)
    assert found == [2000] * 4
    assert len(kinds) == 200 and all(kind < 0 for kind in kinds) and len(set(kinds)) == 200
    assert all(lexo.data.find("Python busy %d" % i) == kind for i, kind in enumerate(kinds))
