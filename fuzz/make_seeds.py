#!/usr/bin/env python3
"""Writes the small crafted seeds of fuzz/corpus/resource_module: minimal
PE32 and PE32+ modules with a string table, and near-misses of the shapes the
reader must refuse or clamp. Run from the repository root; the output is
committed."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "resource_module")
RSRC_RVA = 0x1000
FILE_ALIGN = 0x200


def block(strings):
    """One RT_STRING block: 16 length-prefixed UTF-16LE strings."""
    out = b""
    for i in range(16):
        s = strings.get(i, "").encode("utf-16-le")
        out += struct.pack("<H", len(s) // 2) + s
    return out


def tree(blocks, self_ref=False, loop_block=None, cut=None):
    """A resource tree: type 6 -> one name per block -> its languages -> data.
    A block is (number, data) for language 0, or (number, [(language, data)]).
    self_ref points the type at the root, loop_block points that block's
    language directory at the block list, cut shortens every data entry's
    size by that many bytes."""
    blocks = [(n, d if isinstance(d, list) else [(0, d)]) for n, d in blocks]
    # Laid out in order: root, names, one language directory per block, the
    # data entries, then the blocks.
    root_off = 0
    names_off = 16 + 8
    lang_off = names_off + 16 + 8 * len(blocks)
    data_entries_off = lang_off + sum(16 + 8 * len(langs) for _, langs in blocks)
    data_off = data_entries_off + 16 * sum(len(langs) for _, langs in blocks)
    out = struct.pack("<IIHHHH", 0, 0, 0, 0, 0, 1)
    out += struct.pack("<II", 6, 0x80000000 | (root_off if self_ref else names_off))
    out += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, len(blocks))
    at = lang_off
    for number, langs in blocks:
        target = names_off if number == loop_block else at
        out += struct.pack("<II", number, 0x80000000 | target)
        at += 16 + 8 * len(langs)
    entry = data_entries_off
    for _, langs in blocks:
        out += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, len(langs))
        for language, _ in langs:
            out += struct.pack("<II", language, entry)
            entry += 16
    payload = b""
    for _, langs in blocks:
        for _, data in langs:
            size = max(len(data) - (cut or 0), 0)
            out += struct.pack("<IIII", RSRC_RVA + data_off + len(payload), size, 0, 0)
            payload += data
    return out + payload


def module(rsrc, plus=True):
    opt_fixed = 112 if plus else 96
    opt_size = opt_fixed + 16 * 8
    headers = 64 + 4 + 20 + opt_size + 40
    raw_ptr = (headers + FILE_ALIGN - 1) // FILE_ALIGN * FILE_ALIGN
    raw_size = (len(rsrc) + FILE_ALIGN - 1) // FILE_ALIGN * FILE_ALIGN
    dos = bytearray(64)
    dos[0:2] = b"MZ"
    struct.pack_into("<I", dos, 0x3C, 64)
    coff = struct.pack("<HHIIIHH", 0x8664 if plus else 0x14C, 1, 0, 0, 0, opt_size, 0x2022)
    opt = bytearray(opt_size)
    struct.pack_into("<H", opt, 0, 0x20B if plus else 0x10B)
    struct.pack_into("<I", opt, opt_fixed - 4, 16)
    struct.pack_into("<II", opt, opt_fixed + 2 * 8, RSRC_RVA, len(rsrc))
    section = struct.pack("<8sIIIIIIHHI", b".rsrc", len(rsrc), RSRC_RVA, raw_size, raw_ptr, 0, 0, 0, 0, 0x40000040)
    image = bytes(dos) + b"PE\0\0" + coff + bytes(opt) + section
    image += bytes(raw_ptr - len(image))
    return image + rsrc + bytes(raw_size - len(rsrc))


def main():
    os.makedirs(OUT, exist_ok=True)
    strings = tree([(1, block({0: "Zero", 1: "Hello", 2: "Temp\u00e9rature", 4: "x\U0001F600y"})),
                    (626, block({1: "Long 10001", 3: "Short 10003"})),
                    (4096, block({15: "Last"}))])
    seeds = {
        "empty": b"",
        "mz_only": b"MZ" + bytes(62),
        "pe32plus_strings": module(strings),
        "pe32_strings": module(strings, plus=False),
        "pe32plus_self_ref": module(tree([(1, block({1: "Loop"}))], self_ref=True)),
        "pe32plus_no_sections": module(strings)[:64 + 4 + 2] + b"\0\0" + module(strings)[64 + 4 + 4:],
        # One block in several languages, each a step of the language choice.
        "pe32plus_languages": module(tree([(1, [(0x0007, block({1: "0007"})), (0x000C, block({1: "000C"})),
                                                 (0x0409, block({1: "0409"})), (0x040C, block({1: "040C"}))]),
                                             (2, [(0x0005, block({0: "0005"})), (0x0410, block({0: "0410"}))])])),
        "pe32plus_block_loop": module(tree([(1, block({1: "Loop"})), (2, block({0: "Kept"}))], loop_block=1)),
        "pe32plus_truncated_blocks": module(tree([(1, block({0: "Zero", 1: "Hello"})), (2, block({15: "Last"}))],
                                                 cut=3)),
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
