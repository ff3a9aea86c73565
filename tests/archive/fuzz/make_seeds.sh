#!/usr/bin/env bash
# Writes a seed corpus for fuzz_archive into the folder given (default:
# seeds/ beside this script): small ZIP and TAR archives made by Python and
# the real tools, each prefixed with the wrapper byte the target expects
# (0: as is; 1, 2, 3: the target compresses the rest with gzip, bzip2, xz
# itself).
set -euo pipefail
out=${1:-$(dirname "$0")/seeds}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work" <<'PY'
import io, os, sys, tarfile, zipfile
w = sys.argv[1]
def tar(name, fmt):
    with tarfile.open(os.path.join(w, name), 'w', format=fmt) as t:
        for n, d in [('a/b.txt', b'hola'), ('a/' + 'x' * 120 + '/y', b'largo'), ('c', None)]:
            ti = tarfile.TarInfo(n); ti.mtime = 1.5e9
            if d is None:
                ti.type = tarfile.DIRTYPE; t.addfile(ti)
            else:
                ti.size = len(d); t.addfile(ti, io.BytesIO(d))
        ti = tarfile.TarInfo('h'); ti.type = tarfile.LNKTYPE; ti.linkname = 'a/b.txt'; t.addfile(ti)
        ti = tarfile.TarInfo('s'); ti.type = tarfile.SYMTYPE; ti.linkname = '../x'; t.addfile(ti)
tar('gnu.tar', tarfile.GNU_FORMAT)
tar('pax.tar', tarfile.PAX_FORMAT)
tar('ustar.tar', tarfile.USTAR_FORMAT)
with zipfile.ZipFile(os.path.join(w, 'd.zip'), 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('a/b.txt', b'hola ' * 50)
    z.writestr('lnk/c.txt', b'fuera')
    zi = zipfile.ZipInfo('s.txt'); zi.compress_type = zipfile.ZIP_STORED; z.writestr(zi, b'guardado')
    z.writestr('d/', b'')
with zipfile.ZipFile(os.path.join(w, 'e.zip'), 'w') as z:
    z.comment = b'comentario'
PY
printf 'texto plano\n' > "$work/plain.txt"
i=0
for f in "$work"/*.tar "$work"/*.zip; do
  for mode in 0 1 2 3; do
    case "$f" in *.zip) [ "$mode" = 0 ] || continue;; esac
    { printf "\\x0$mode"; cat "$f"; } > "$out/seed-$i-$mode"
  done
  i=$((i + 1))
done
for tool in gzip bzip2 xz; do
  { printf '\x00'; "$tool" -c < "$work/plain.txt"; } > "$out/seed-$tool"
  { printf '\x00'; "$tool" -c < "$work/gnu.tar"; } > "$out/seed-$tool-tar"
done
echo "seeds in $out: $(ls "$out" | wc -l)"
