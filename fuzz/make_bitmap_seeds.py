# Writes the seed pictures of fuzz_bitmap: one tiny file per format the reader knows.
import struct, os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "bitmap")
def info(w, h, bits, comp=0, size=0, used=0, hsize=40):
    b = struct.pack("<IiiHHIIiiII", hsize, w, h, 1, bits, comp, size, 0, 0, used, 0)
    return b + b"\0" * (hsize - 40)
def file(body, offset):
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, offset) + body
def table(cols):
    return b"".join(struct.pack("<I", c) for c in cols)
seeds = {}
seeds["rgb24.bmp"] = file(info(2, 2, 24) + bytes([0,0,255, 0,255,0, 0,0, 255,0,0, 255,255,255, 0,0]), 54)
seeds["pal8_topdown.bmp"] = file(info(3, -2, 8, used=4) + table([0, 0xFF0000, 0xFF00, 0xFF]) + bytes([1,2,3,0, 3,2,1,0]), 54 + 16)
seeds["pal4.bmp"] = file(info(4, 1, 4, used=4) + table([0, 0xFF0000, 0xFF00, 0xFF]) + bytes([0x12, 0x30, 0, 0]), 54 + 16)
seeds["mono.bmp"] = file(info(9, 1, 1) + table([0, 0xFFFFFF]) + bytes([0xAA, 0x80, 0, 0]), 54 + 8)
seeds["rle8.bmp"] = file(info(4, 2, 8, 1, 14, 3) + table([0, 0xFF0000, 0xFF00]) + bytes([3,1, 0,0, 0,3,2,1,2,0, 0,2,1,0, 0,1]), 54 + 12)
seeds["rle4.bmp"] = file(info(4, 2, 4, 2, 12, 4) + table([0, 0xFF0000, 0xFF00, 0xFF]) + bytes([4,0x12, 0,0, 0,3,0x32,0x10, 0,1]), 54 + 16)
seeds["fields16.bmp"] = file(info(2, 1, 16, 3) + struct.pack("<III", 0xF800, 0x7E0, 0x1F) + bytes([0xE0,0x07, 0x10,0x84]), 54 + 12)
v4 = bytearray(info(1, 1, 32, 3, hsize=108)); v4[40:52] = struct.pack("<III", 0xFF, 0xFF00, 0xFF0000)
seeds["fields32_v4.bmp"] = file(bytes(v4) + bytes([1,2,3,0]), 14 + 108)
core = struct.pack("<IHHHH", 12, 2, 1, 1, 8) + bytes([0,0,255, 0,255,0]) + b"\0" * (3 * 254) + bytes([0,1,0,0])
seeds["core.bmp"] = file(core, 0)
seeds["packed.dib"] = info(2, 1, 8, used=2) + table([0xFF, 0xFFFFFF]) + bytes([1, 0, 0, 0])
seeds["cluster_shape.bmp"] = file(info(192, 64, 8, used=2) + table([0, 0xFF00]) + bytes(192 * 64), 54 + 8)
# One small picture of every shape the game lays out, so the sheet build is reached at once.
def mono(w, h, fill=0x55):
    return bytes([fill]) * (((w + 31) // 32) * 4 * abs(h))
seeds["shape_cluster3_rle4.bmp"] = file(info(128, 64, 4, 2, 0, 2) + table([0, 0xFF]) + bytes([128, 0x01, 0, 0] * 64 + [0, 1]), 54 + 8)
seeds["shape_cluster4_topdown.bmp"] = file(info(160, -64, 1) + table([0, 0xFF00]) + mono(160, 64), 54 + 8)
seeds["shape_path.bmp"] = file(info(256, 128, 1) + table([0, 0xFF0000]) + mono(256, 128), 54 + 8)
seeds["shape_anim24.bmp"] = file(info(48, 384, 1) + table([0, 0xFFFFFF]) + mono(48, 384), 54 + 8)
seeds["shape_anim32.bmp"] = file(info(64, 352, 1) + table([0xFF, 0xFFFF]) + mono(64, 352), 54 + 8)
for name, data in seeds.items():
    open(os.path.join(out, name), "wb").write(data)
