#!/usr/bin/env bash
# Writes a seed corpus for fuzz_metadata into the folder given (default:
# seeds/ beside this script): small files of every recognised kind, made by
# the real tools (ImageMagick, exiftool, ffmpeg, flac, oggenc, mutagen, python-docx,
# Python's zipfile and struct, qpdf, LibreOffice) with metadata in them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${1:-$(dirname "$0")/seeds}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
q=(-q -overwrite_original)
convert -size 8x8 xc:red a.jpg
exiftool "${q[@]}" -Make=M -Model=X -UserComment=uc -XPTitle=xp -IPTC:Keywords=k1 -IPTC:Keywords=k2 \
  -XMP-dc:Title=t -XMP-dc:Subject=s -Comment=c a.jpg
convert -size 8x8 xc:blue -define png:exclude-chunks=date,time b.png
exiftool "${q[@]}" -PNG:Author=A -IFD0:Model=D -XMP-dc:Creator=B b.png
exiftool "${q[@]}" -z -PNG:Comment="$(printf 'zz %.0s' {1..30})" -PNG:Title="ƒ ƒ ƒ" b.png
convert -size 8x8 xc:red -define tiff:endian=msb -compress none c.tif
exiftool "${q[@]}" -Make=T -XPTitle=x c.tif
convert -size 8x8 xc:green d.webp
exiftool "${q[@]}" -Make=W -XMP-dc:Title=w d.webp
ffmpeg -v error -y -f lavfi -i anullsrc=r=8000:cl=mono -t 0.05 -fflags +bitexact s.wav
ffmpeg -v error -y -i s.wav -metadata title=T -metadata artist=A -fflags +bitexact e.wav
ffmpeg -v error -y -i s.wav -c:a libmp3lame -b:a 8k -fflags +bitexact f.mp3
/usr/bin/python3 - <<'PY'
import shutil
from mutagen.id3 import ID3, TIT2, TPE1, TXXX, COMM, USLT
t = ID3()
t.add(TIT2(encoding=0, text=['t'])); t.add(TPE1(encoding=1, text=['a', 'b']))
t.add(TXXX(encoding=3, desc='d', text=['v'])); t.add(COMM(encoding=1, lang='eng', desc='', text=['c']))
t.add(USLT(encoding=2, lang='eng', desc='', text='l'))
shutil.copy('f.mp3', 'g.mp3')
t.save('f.mp3', v2_version=3, v1=2); t.save('g.mp3', v2_version=4, v1=0)
PY
flac -s -f --tag=TITLE=t --tag=ARTIST=a -o h.flac s.wav
oggenc -Q -t t -a a -o i.ogg s.wav
ffmpeg -v error -y -i s.wav -c:a libopus -metadata title=o -fflags +bitexact j.opus
ffmpeg -v error -y -i s.wav -c:a aac -b:a 16k -metadata title=m -fflags +bitexact k.m4a
/usr/bin/python3 -c "
from mutagen.mp4 import MP4, MP4FreeForm
f = MP4('k.m4a'); f['----:com.apple.iTunes:x'] = [MP4FreeForm(b'v')]; f.save()"
ffmpeg -v error -y -f lavfi -i color=c=red:s=8x8:d=0.04 -c:v mpeg4 -metadata title=q -fflags +bitexact l.mov
/usr/bin/python3 - <<'PY'
import zipfile, docx
d = docx.Document(); d.core_properties.title = 't'; d.core_properties.author = 'a'; d.save('m.docx')
with zipfile.ZipFile('n.epub', 'w') as z:
    z.writestr('mimetype', 'application/epub+zip')
    z.writestr('META-INF/container.xml', '<container/>')
    z.writestr('OEBPS/content.opf', '<package><metadata><title>t</title></metadata></package>')
with zipfile.ZipFile('o.odt', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('meta.xml', '<m xmlns:x="u"><x:t a="b">v</x:t></m>')
PY
# The docx is big (thumbnail, styles): keep only what the reader looks at.
/usr/bin/python3 - <<'PY'
import zipfile
with zipfile.ZipFile('m.docx') as s, zipfile.ZipFile('p.docx', 'w', zipfile.ZIP_DEFLATED) as d:
    for n in s.namelist():
        if n.startswith('docProps/') and n.endswith('.xml'):
            d.writestr(n, s.read(n))
PY
# PDF: a hand-written classic file, qpdf's object streams (predictor 12), an
# exiftool update (incremental, XMP); compound files: struct-built and a
# LibreOffice .doc.
/usr/bin/python3 - <<'PY'
xmp = b"<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:CreatorTool='t'><dc:title><rdf:Alt><rdf:li xml:lang='x-default'>x</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>"
out = bytearray(b"%PDF-1.4\n"); off = {}
def obj(n, body, data=None):
    off[n] = len(out)
    out.extend(b"%d 0 obj\n" % n + body + ((b"\nstream\n" + data + b"\nendstream") if data is not None else b"") + b"\nendobj\n")
obj(1, b"<< /Type /Catalog /Pages 4 0 R /Metadata 3 0 R >>")
obj(2, b"<< /Title (\\376\\377\\000A) /Author <FEFF0042> /Subject (a\\(b\\)) /Keywords 5 0 R /Trapped /False >>")
obj(3, b"<< /Type /Metadata /Subtype /XML /Length %d >>" % len(xmp), xmp)
obj(4, b"<< /Type /Pages /Kids [6 0 R] /Count 1 >>")
obj(5, b"(caf\xe9)")
obj(6, b"<< /Type /Page /Parent 4 0 R /MediaBox [0 0 10 10] >>")
at = len(out)
out.extend(b"xref\n0 7\n0000000000 65535 f \n" + b"".join(b"%010d 00000 n \n" % off[n] for n in range(1, 7)))
out.extend(b"trailer\n<< /Size 7 /Root 1 0 R /Info 2 0 R >>\nstartxref\n%d\n%%%%EOF\n" % at)
open('q.pdf', 'wb').write(out)
PY
qpdf --object-streams=generate q.pdf r.pdf
cp q.pdf s.pdf
exiftool "${q[@]}" -Title=u -Author=v s.pdf
/usr/bin/python3 "$here/../data/make_cfb.py" .
rm -f shift10.cfb minishift7.cfb rootlast.cfb fatloop.cfb
printf '<?xml version="1.0" encoding="UTF-8"?><office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text"><office:meta><dc:title>t</dc:title><dc:creator>c</dc:creator></office:meta><office:body><office:text><text:p>x</text:p></office:text></office:body></office:document>' > t.fodt
soffice -env:UserInstallation="file://$work/lo" --headless --convert-to doc t.fodt > /dev/null 2>&1 || true
rm -rf t.fodt lo
rm m.docx s.wav
for f in *; do cp "$f" "$out/seed-$f"; done
