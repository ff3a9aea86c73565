#!/usr/bin/env bash
# Writes a seed corpus for fuzz_docs into the folder given (default: seeds/
# beside this script): packages and parts made by Python's writers (zipfile,
# python-docx, openpyxl, odfpy, reportlab), each prefixed with the mode byte
# the target expects.
set -euo pipefail
out=${1:-$(dirname "$0")/seeds}
mkdir -p "$out"
/usr/bin/python3 - "$out" <<'PY'
import io, os, sys, zipfile, zlib, struct
import docx, openpyxl
from odf.opendocument import OpenDocumentText, OpenDocumentSpreadsheet, OpenDocumentPresentation
from odf.text import P, H, Span
from odf.table import Table, TableRow, TableCell
from odf.draw import Page, Frame, TextBox
from odf.style import MasterPage, PageLayout
from reportlab.pdfgen import canvas
from reportlab import rl_config
out = sys.argv[1]
def seed(name, mode, data):
    open(os.path.join(out, name), 'wb').write(bytes([mode]) + data)
def saved(doc):
    b = io.BytesIO(); doc.save(b); return b.getvalue()

d = docx.Document(); d.add_heading('Título', 1)
p = d.add_paragraph('uno '); p.add_run('dos').bold = True; p.add_run('\ttres').italic = True
t = d.add_table(rows=2, cols=2); t.cell(0, 0).text = 'a'; t.cell(1, 1).text = 'b'
docx_bytes = saved(d)
seed('docx', 0, docx_bytes)
seed('document.xml', 1, zipfile.ZipFile(io.BytesIO(docx_bytes)).read('word/document.xml'))

wb = openpyxl.Workbook(); s = wb.active
s['A1'] = 'x'; s['C1'] = 'y'; s['B2'] = 3.5; s['XFD3'] = 'fin'; s['A4'] = '=B2*2'
xlsx = saved(wb)
seed('xlsx', 0, xlsx)
z = zipfile.ZipFile(io.BytesIO(xlsx))
shared = z.read('xl/sharedStrings.xml') if 'xl/sharedStrings.xml' in z.namelist() else (
    b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>uno</t></si>'
    b'<si><r><t>Hel</t></r><r><t>lo</t></r></si></sst>')
seed('sheet.xml', 3, shared + b'\0' + z.read('xl/worksheets/sheet1.xml'))

o = OpenDocumentText(); o.text.addElement(H(outlinelevel=2, text='Encabezado'))
o.text.addElement(P(text='texto   con   espacios'))
odt = saved(o)
seed('odt', 0, odt)
seed('content.xml', 2, zipfile.ZipFile(io.BytesIO(odt)).read('content.xml'))
sp = OpenDocumentSpreadsheet(); tb = Table(name='H'); tr = TableRow()
for v in ('1', '2'):
    tc = TableCell(); tc.addElement(P(text=v)); tr.addElement(tc)
tb.addElement(tr); sp.spreadsheet.addElement(tb)
seed('ods', 0, saved(sp))

def png(w, h, rgb):
    raw = b''.join(b'\x00' + bytes(rgb) * w for _ in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
ns = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
slide = ('<p:sld %s><p:cSld><p:bg><p:bgPr><a:solidFill><a:srgbClr val="336699"/></a:solidFill>'
         '<a:blipFill><a:blip r:embed="rId2"/></a:blipFill></p:bgPr></p:bg><p:spTree>'
         '<p:pic><p:blipFill><a:blip r:embed="rId1"/></p:blipFill><p:spPr><a:xfrm><a:off x="100" y="200"/>'
         '<a:ext cx="3000000" cy="2000000"/></a:xfrm></p:spPr></p:pic>'
         '<p:sp><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="9000000" cy="3000000"/></a:xfrm></p:spPr><p:txBody>'
         '<a:p><a:r><a:rPr sz="2400" b="1"/><a:t>Hola</a:t></a:r><a:r><a:t>mundo\ncon salto</a:t></a:r></a:p>'
         '</p:txBody></p:sp></p:spTree></p:cSld></p:sld>') % ns
rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="../media/image1.png"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media\\image2.png"/>'
        '</Relationships>')
b = io.BytesIO()
with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('ppt/presentation.xml', '<p:presentation %s><p:sldSz cx="12192000" cy="6858000"/></p:presentation>' % ns)
    z.writestr('ppt/slides/slide1.xml', slide)
    z.writestr('ppt/slides/_rels/slide1.xml.rels', rels)
    z.writestr('ppt/media/image1.png', png(4, 3, (200, 10, 10)))
    z.writestr('ppt/slides/media/image2.png', png(2, 2, (10, 200, 10)))
seed('pptx', 0, b.getvalue())
seed('slide.xml', 5, slide.encode())
seed('memory-zip', 6, docx_bytes)

ons = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
       'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
       'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
       'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
       'xmlns:xlink="http://www.w3.org/1999/xlink" '
       'xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"')
ostyles = ('<office:document-styles %s><office:styles><draw:fill-image draw:name="F" xlink:href="Pictures/b.png"/>'
           '<style:style style:name="base" style:family="paragraph"><style:text-properties fo:font-size="24pt" '
           'fo:font-weight="bold"/></style:style></office:styles><office:automatic-styles>'
           '<style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/>'
           '</style:page-layout><style:style style:name="dpM" style:family="drawing-page"><style:drawing-page-properties '
           'draw:fill="bitmap" draw:fill-image-name="F" draw:fill-image-width="10cm" draw:fill-image-height="5cm"/>'
           '</style:style></office:automatic-styles><office:master-styles><style:master-page style:name="M" '
           'style:page-layout-name="PM1" draw:style-name="dpM"/></office:master-styles></office:document-styles>') % ons
ocontent = ('<office:document-content %s><office:automatic-styles><style:style style:name="dp1" style:family="drawing-page">'
            '<style:drawing-page-properties draw:fill="solid" draw:fill-color="#203040"/></style:style>'
            '<style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:textarea-vertical-align="middle"/>'
            '<style:paragraph-properties fo:text-align="center"/></style:style>'
            '<style:style style:name="P1" style:family="paragraph" style:parent-style-name="base"><style:text-properties '
            'fo:color="#ffcc00" fo:font-style="italic"/></style:style><style:style style:name="T1" style:family="text">'
            '<style:text-properties fo:font-size="0.5in"/></style:style></office:automatic-styles><office:body><office:presentation>'
            '<draw:page draw:style-name="dp1" draw:master-page-name="M"><draw:frame draw:style-name="gr1" svg:x="2cm" svg:y="2cm" '
            'svg:width="20cm" svg:height="8cm"><draw:text-box><text:p text:style-name="P1">uno<text:s text:c="3"/>'
            '<text:span text:style-name="T1">dos<text:line-break/>tres</text:span></text:p><text:list><text:list-item>'
            '<text:p>cuatro</text:p></text:list-item></text:list></draw:text-box></draw:frame><draw:g><draw:frame svg:x="1cm" '
            'svg:y="10cm" svg:width="6cm" svg:height="4cm"><draw:image xlink:href="Pictures/a.png"/></draw:frame></draw:g>'
            '</draw:page><draw:page draw:master-page-name="M"><draw:custom-shape svg:x="0cm" svg:y="0cm" svg:width="28cm" '
            'svg:height="15.75cm"><text:p>cinco</text:p></draw:custom-shape></draw:page></office:presentation></office:body>'
            '</office:document-content>') % ons
seed('odp-parts', 7, ocontent.encode() + b'\0' + ostyles.encode())
b = io.BytesIO()
with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('mimetype', 'application/vnd.oasis.opendocument.presentation', compress_type=zipfile.ZIP_STORED)
    z.writestr('content.xml', ocontent); z.writestr('styles.xml', ostyles)
    z.writestr('Pictures/a.png', png(4, 3, (200, 10, 10))); z.writestr('Pictures/b.png', png(2, 2, (10, 10, 200)))
seed('odp', 0, b.getvalue())

for name, compress in (('plain.pdf', 0), ('flate.pdf', 1)):
    rl_config.useA85 = 0
    pb = io.BytesIO(); c = canvas.Canvas(pb, pageCompression=compress)
    c.drawString(72, 720, 'Hola (mundo) \\ café'); c.showPage(); c.save()
    seed(name, 4, pb.getvalue())
seed('rtf', 8, b'{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\gen x}Hola \\u8364? \\\'e9\\par{\\header h}\\tab fin\\\'')
seed('csv', 9, b'a,"b, ""c""",d\r\n"uno\ndos",x\n\n\xef\xbb\xbfz\n')
b = io.BytesIO()
with zipfile.ZipFile(b, 'w') as z:
    z.writestr('visio/pages/page1.xml', '<PageContents><Shape><Text>Caja <cp/>uno</Text></Shape></PageContents>')
    z.writestr('visio/pages/page2.xml', '<PageContents><Text>Otra</Text></PageContents>')
seed('vsdx', 0, b.getvalue())
seed('tiny.pdf', 4, b'%PDF-1.4\n1 0 obj\n<< >>\nstream\nBT [(a) 120 (b)] TJ <FEFF0041> Tj (x\\101) Tj ET\nendstream\nendobj\n')
PY
echo "seeds in $out: $(ls "$out" | wc -l)"
