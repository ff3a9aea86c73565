# Writes hand-built OLE2 compound files for tst_cfbmetadata into the folder
# given as the first argument (standard library only: struct).
import os
import struct
import sys

out = sys.argv[1]
END = 0xFFFFFFFE
FREE = 0xFFFFFFFF
FATSECT = 0xFFFFFFFD
FMTID = bytes.fromhex('e0859ff2f94f6810ab9108002b27b3d9')


def propset(props):
    """props: (id, type, raw value bytes, count) -> a property set stream."""
    values = b''
    table = b''
    offset = 8 + 8 * len(props)
    for pid, vt, raw, count in props:
        v = struct.pack('<II', vt, count) + raw
        v += b'\0' * (-len(v) % 4)
        table += struct.pack('<II', pid, offset + len(values))
        values += v
    section = struct.pack('<II', 8 + len(table) + len(values), len(props)) + table + values
    head = struct.pack('<HHI16sI', 0xFFFE, 0, 0x00020006, b'\0' * 16, 1) + FMTID + struct.pack('<I', 48)
    return head + section


def lpstr(pid, text):
    raw = text + b'\0\0\0'  # trailing NULs inside the counted length
    return (pid, 30, raw, len(raw))


def lpwstr(pid, text):
    raw = (text + '\0').encode('utf-16-le')
    return (pid, 31, raw, len(text) + 1)


def dir_entry(name, kind, start, size, child=FREE):
    n = (name + '\0').encode('utf-16-le') if name else b''
    e = n.ljust(64, b'\0') + struct.pack('<HBB', len(n), kind, 1)
    e += struct.pack('<III', FREE, FREE, child) + b'\0' * 16 + struct.pack('<I', 0) + b'\0' * 16
    e += struct.pack('<III', start, size, 0)
    assert len(e) == 128
    return e


def cfb(name, stream, shift=9, mini_shift=6, big=False, fat_loop=False, root_last=False):
    ss = 1 << shift
    sectors = []
    fat = {}

    def chain(data):
        n = max(1, -(-len(data) // ss))
        start = len(sectors)
        for i in range(n):
            sectors.append(data[i * ss:(i + 1) * ss].ljust(ss, b'\0'))
            fat[start + i] = start + i + 1 if i < n - 1 else END
        return start

    if big:
        stream = stream.ljust(4096 + 100, b'\0')
        summary_start = chain(stream)
        if fat_loop:
            fat[summary_start + len(stream) // ss] = summary_start  # last sector back to the first
        mini_start, mini_size, minifat_start = END, 0, END
    else:
        mini = stream.ljust(-(-len(stream) // 64) * 64, b'\0')
        mini_start, mini_size = chain(mini), len(mini)
        count = len(mini) // 64
        minifat = b''.join(struct.pack('<I', i + 1 if i < count - 1 else END) for i in range(count))
        minifat_start = chain(minifat.ljust(ss, b'\xff'))
        summary_start = 0
    # The root's child link names the stream (olefile walks the tree).
    root = dir_entry('Root Entry', 5, mini_start, mini_size, 0 if root_last else 1)
    summary = dir_entry('\x05SummaryInformation', 2, summary_start, len(stream) if not big else 4096 + 100)
    entries = [summary, root] if root_last else [root, summary]
    dir_start = chain(b''.join(entries).ljust(ss, b'\0'))
    fat_sector = len(sectors)
    fat[fat_sector] = FATSECT
    table = b''.join(struct.pack('<I', fat.get(i, FREE)) for i in range(ss // 4))
    sectors.append(table)
    header = bytes.fromhex('d0cf11e0a1b11ae1') + b'\0' * 16
    header += struct.pack('<HHHHH', 0x3E, 3 if shift == 9 else 4, 0xFFFE, shift, mini_shift)
    header += b'\0' * 6 + struct.pack('<IIIIIIIII', 0, 1, dir_start, 0, 4096, minifat_start,
                                       0 if minifat_start == END else 1, END, 0)
    header += struct.pack('<I', fat_sector) + struct.pack('<I', FREE) * 108
    assert len(header) == 512
    header = header.ljust(ss, b'\0')
    with open(os.path.join(out, name), 'wb') as f:
        f.write(header + b''.join(sectors))


props = propset([lpstr(2, b'Titulo con NULs'), lpwstr(4, 'Autora \u00e9\u4e2d'), (9, 30, b'7\0', 2),
                 lpstr(5, b'clave1 clave2'), (12, 64, b'\0' * 8, 0), lpwstr(18, 'Aplicaci\u00f3n')])
cfb('mini.cfb', props)
cfb('big.cfb', props, big=True)
cfb('shift12.cfb', props, shift=12)
cfb('shift10.cfb', props, shift=10)
cfb('minishift7.cfb', props, mini_shift=7)
cfb('fatloop.cfb', props, big=True, fat_loop=True)
cfb('rootlast.cfb', props, root_last=True)
