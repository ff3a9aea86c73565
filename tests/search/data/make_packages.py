# Writes the ZIP package fixtures of tst_packagemetadata into the folder
# given as the first argument (python-docx and the standard library).
import sys, os, datetime, zipfile, struct
out = sys.argv[1]
def p(name): return os.path.join(out, name)

import docx
d = docx.Document()
d.add_paragraph('hola')
cp = d.core_properties
cp.title = 'Informe'; cp.author = 'Ana'; cp.keywords = 'uno, dos'; cp.subject = 'Tema'
cp.comments = 'Notas'; cp.last_modified_by = 'Bob'; cp.revision = 1
cp.created = datetime.datetime(2024, 1, 2, 3, 4, 5); cp.modified = datetime.datetime(2024, 1, 2, 3, 4, 5)
d.save(p('plain.docx'))
custom = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
  '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
  'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
  '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="Proyecto">'
  '<vt:lpwstr>Tessa</vt:lpwstr></property></Properties>')
with zipfile.ZipFile(p('plain.docx')) as src, zipfile.ZipFile(p('props.docx'), 'w', zipfile.ZIP_DEFLATED) as dst:
    for item in src.infolist():
        dst.writestr(item, src.read(item.filename))
    dst.writestr('docProps/custom.xml', custom)

container = ('<?xml version="1.0"?><container version="1.0" '
  'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>'
  '<rootfile full-path="OEBPS/Content.OPF" media-type="application/oebps-package+xml"/>'
  '</rootfiles></container>')
opf = ('<?xml version="1.0" encoding="UTF-8"?>'
  '<package xmlns="http://www.idpf.org/2007/opf" xmlns:opf="http://www.idpf.org/2007/opf" version="2.0">'
  '<metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
  '<dc:title>Libro</dc:title><dc:creator opf:role="aut">Autora</dc:creator>'
  '<meta name="cover" content="img"/></metadata>'
  '<manifest><item id="c" href="c.xhtml" media-type="application/xhtml+xml"/></manifest>'
  '<spine><itemref idref="c"/></spine>'
  '<metadata><dc:language xmlns:dc="http://purl.org/dc/elements/1.1/">es</dc:language></metadata></package>')
def epub(name, with_container):
    with zipfile.ZipFile(p(name), 'w') as z:
        z.writestr('mimetype', 'application/epub+zip')
        if with_container:
            z.writestr('META-INF/container.xml', container)
        z.writestr('OEBPS/Content.OPF', opf, zipfile.ZIP_DEFLATED)
        z.writestr('OEBPS/c.xhtml', '<html/>')
epub('book.epub', True)
epub('nocontainer.epub', False)

meta = ('<?xml version="1.0" encoding="UTF-8"?>'
  '<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
  'xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" '
  'xmlns:dc="http://purl.org/dc/elements/1.1/"><office:meta>'
  '<dc:title>%s</dc:title></office:meta></office:document-meta>')
def one(name, members, comment=b'', method=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(p(name), 'w', method) as z:
        for n, data in members:
            z.writestr(n, data)
        z.comment = comment
one('comment.zip', [('meta.xml', meta % 'Con comentario')], comment=b'c' * 40000)
one('bzip2.zip', [('meta.xml', meta % 'Bzip2')], method=zipfile.ZIP_BZIP2)
one('plain.zip', [('a.txt', 'hola'), ('b/meta.xml.bak', meta % 'no')])
import warnings
warnings.simplefilter('ignore')
one('duplicate.zip', [('meta.xml', meta % 'Primero'), ('meta.xml', meta % 'Segundo')])
data = bytearray(open(p('comment.zip'), 'rb').read())
end = data.rfind(b'PK\x05\x06')
data[end + 3] = 0x07
open(p('damaged-end.zip'), 'wb').write(bytes(data))
# A comment holding a forged end record: the real one still decides.
one('forged.zip', [('meta.xml', meta % 'Real')], comment=b'x' + b'PK\x05\x06' + b'\xff' * 17)

both = meta.replace('</office:meta>', '<meta:keyword>k</meta:keyword></office:meta>')
core = ('<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
  'xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Core</dc:title></cp:coreProperties>')
one('both.odt', [('docProps/core.xml', core), ('meta.xml', both % 'Meta')])

xmp = ('<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="tk"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
  '<rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/" '
  'xmp:CreatorTool="Herramienta" xmp:Rating="5">'
  '<dc:title><rdf:Alt><rdf:li xml:lang="x-default">Titulo</rdf:li></rdf:Alt></dc:title>'
  '<dc:subject><rdf:Bag><rdf:li>a</rdf:li><rdf:li>b</rdf:li><rdf:li>c</rdf:li></rdf:Bag></dc:subject>'
  '</rdf:Description></rdf:RDF></x:xmpmeta>')
one('xmp.zip', [('meta.xml', xmp)])
one('malformed.zip', [('meta.xml', '<a><b>1</b><c>2</c><d>3</d><e>4</f></a>')])
bomb = ('<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lollollollollollollollollollol">'
  + ''.join('<!ENTITY lol%d "%s">' % (i, ('&lol%d;' % (i - 1) if i > 1 else '&lol;') * 10) for i in range(1, 10))
  + ']><cp:coreProperties xmlns:cp="c" xmlns:dc="d"><dc:title>&lol9;</dc:title><dc:creator>after</dc:creator></cp:coreProperties>')
one('bomb.docx', [('docProps/core.xml', bomb)])
one('long.zip', [('meta.xml', meta % ('v' * 5000))])
