#!/usr/bin/env python3
"""Writes cp932_table.txt from this machine's iconv "CP932" converter (glibc).

The table pins what the code page 932 codec does, so that every platform's converter can be
checked against the same bytes. Run it again only when the codec's rules change:
    tests/report/make_cp932_table.py > tests/report/cp932_table.txt

Lines (hex bytes, "-" for none):
    D <cp932> <utf8> <cp932 again>   a byte or byte pair, what it decodes to and what that
                                     text encodes back to ("-": it is refused)
    R <utf8>                         a character that must be refused: it has no code page 932
                                     form of its own, or only one that reads back differently
Every single byte has a D line. A lead byte pair without a D line is not a character: it decodes
to U+FFFD followed by its second byte decoded alone.
"""
import ctypes
import ctypes.util
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]


class Converter:
    def __init__(self, to, frm):
        self.handle = libc.iconv_open(to.encode(), frm.encode())
        if self.handle in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {frm} to {to}")

    def __call__(self, data):
        """The whole of data converted, or None when any of it is refused or cut off."""
        libc.iconv(self.handle, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(64)
        inptr = ctypes.c_char_p(ctypes.addressof(inbuf))
        outptr = ctypes.c_char_p(ctypes.addressof(outbuf))
        inleft = ctypes.c_size_t(len(data))
        outleft = ctypes.c_size_t(64)
        rc = libc.iconv(self.handle, ctypes.byref(inptr), ctypes.byref(inleft),
                        ctypes.byref(outptr), ctypes.byref(outleft))
        if rc == ctypes.c_size_t(-1).value or inleft.value != 0:
            return None
        return outbuf.raw[:64 - outleft.value]


decode = Converter("UTF-8", "CP932")
encode = Converter("CP932", "UTF-8")
REPLACEMENT = "\ufffd".encode()
LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))


def hexof(data):
    return data.hex() if data else "-"


def line(cp932, utf8):
    again = encode(utf8) if utf8 != REPLACEMENT else None
    return f"D {cp932.hex()} {utf8.hex()} {hexof(again)}"


out = []
for byte in range(0x100):
    single = bytes([byte])
    out.append(line(single, decode(single) or REPLACEMENT))
for lead in LEADS:
    for trail in range(0x100):
        pair = bytes([lead, trail])
        utf8 = decode(pair)
        if utf8 is not None and len(utf8.decode()) == 1:
            out.append(line(pair, utf8))

# Characters that encode but do not read back as themselves: best-fit look-alikes.
for code in range(0x80, 0x10000):
    if 0xD800 <= code < 0xE000:
        continue
    utf8 = chr(code).encode()
    cp932 = encode(utf8)
    if cp932 is not None and decode(cp932) != utf8:
        out.append(f"R {utf8.hex()}")
# Best-fit candidates on other converters, and characters outside code page 932 altogether.
for text in ["\u00a5", "\u203e", "\u2212", "\u301c", "\u2016", "\u2014", "\u00a2", "\u00a3",
             "\u00ac", "\u2225", "\u00a6", "\u00b7", "\u00e9", "\U00020bb7", "\ud55c",
             "\U0001f600"]:
    utf8 = text.encode()
    if encode(utf8) is None and f"R {utf8.hex()}" not in out:
        out.append(f"R {utf8.hex()}")

print("\n".join(out))
