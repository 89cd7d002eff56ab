#!/usr/bin/env python3
"""Cuts a rectangle out of an X window dump (the screen file Xvfb keeps with
-fbdir) and writes it as a small PNG: palette colours when there are at most 256,
else RGB. Standard library only.

    xwd_crop_png.py SCREEN.xwd X Y WIDTH HEIGHT OUT.png
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    header_size = struct.unpack(">I", data[:4])[0]
    fields = struct.unpack(">25I", data[:100])
    (_, version, _, depth, width, height, _, byte_order, _, _, _, bits_per_pixel,
     bytes_per_line, _, _, _, _, _, _, ncolors) = fields[:20]
    if version != 7 or bits_per_pixel != 32 or depth != 24:
        sys.exit(f"{path}: only 24-bit screens in 32-bit pixels are read")
    start = header_size + ncolors * 12
    return data, start, width, height, bytes_per_line, byte_order


def crop(xwd, x, y, w, h):
    data, start, width, height, stride, byte_order = xwd
    if x < 0 or y < 0 or x + w > width or y + h > height:
        sys.exit("the rectangle is not inside the screen")
    # LSBFirst pixels are B, G, R, unused; MSBFirst the other way round.
    order = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = []
    for row in range(y, y + h):
        line = data[start + row * stride + x * 4:start + row * stride + (x + w) * 4]
        rows.append([bytes((line[i + order[0]], line[i + order[1]], line[i + order[2]]))
                     for i in range(0, len(line), 4)])
    return rows


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def png(rows):
    h, w = len(rows), len(rows[0])
    colours = sorted({p for r in rows for p in r})
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        depth = 8 if len(colours) > 16 else 4 if len(colours) > 4 else 2 if len(colours) > 2 else 1
        per_byte = 8 // depth
        lines = []
        for r in rows:
            values = [index[p] for p in r]
            packed = bytearray()
            for i in range(0, w, per_byte):
                byte = 0
                for j, v in enumerate(values[i:i + per_byte]):
                    byte |= v << (8 - depth * (j + 1))
                packed.append(byte)
            lines.append(b"\0" + bytes(packed))
        header = struct.pack(">IIBBBBB", w, h, depth, 3, 0, 0, 0)
        extra = chunk(b"PLTE", b"".join(colours))
    else:
        lines = [b"\0" + b"".join(r) for r in rows]
        header = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
        extra = b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    with open(sys.argv[6], "wb") as out:
        out.write(png(crop(read_xwd(sys.argv[1]), x, y, w, h)))


if __name__ == "__main__":
    main()
