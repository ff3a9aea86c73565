# Makes the preview tests' documents and archives in the folder given as
# the first argument. Office files come from python-docx, openpyxl and
# odfpy; presentations, drawings, JARs and RAR archives are written
# member by member, so that each test sees exactly the parts it needs.
import io, os, struct, sys, tarfile, zipfile, zlib
from xml.sax.saxutils import escape

out = sys.argv[1]
P = lambda name: os.path.join(out, name)

# --- word processing, sheets, ODF ------------------------------------------
import docx
d = docx.Document()
d.add_paragraph("Informe trimestral de ventas")
d.add_paragraph("Segunda línea del documento")
d.save(P("informe.docx"))

import openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["Producto", "Precio"])
ws.append(["Manzanas", 3])
ws.append(["Peras", 5])
wb.save(P("precios.xlsx"))

from odf.opendocument import OpenDocumentText, OpenDocumentSpreadsheet, OpenDocumentPresentation
from odf.style import Style, MasterPage, PageLayout, PageLayoutProperties, TextProperties
from odf.text import P as TP
from odf.table import Table, TableRow, TableCell
from odf.draw import Page, Frame, TextBox

t = OpenDocumentText()
t.text.addElement(TP(text="Carta de texto ODF"))
t.save(P("carta.odt"))

s = OpenDocumentSpreadsheet()
table = Table(name="Hoja1")
for row in (("Ciudad", "Habitantes"), ("Lima", "9000000")):
    tr = TableRow()
    for v in row:
        c = TableCell()
        c.addElement(TP(text=v))
        tr.addElement(c)
    table.addElement(tr)
s.spreadsheet.addElement(table)
s.save(P("ciudades.ods"))

def odp(path, texts, width="28cm", height="21cm"):
    doc = OpenDocumentPresentation()
    layout = PageLayout(name="PL")
    layout.addElement(PageLayoutProperties(pagewidth=width, pageheight=height, printorientation="landscape"))
    doc.automaticstyles.addElement(layout)
    master = MasterPage(name="Default", pagelayoutname=layout)
    doc.masterstyles.addElement(master)
    for i, text in enumerate(texts):
        page = Page(name="p%d" % (i + 1), masterpagename=master)
        frame = Frame(width="20cm", height="4cm", x="2cm", y="2cm")
        box = TextBox()
        box.addElement(TP(text=text))
        frame.addElement(box)
        page.addElement(frame)
        doc.presentation.addElement(page)
    doc.save(path)

odp(P("charla.odp"), ["Primera diapositiva ODP", "Segunda diapositiva ODP"])
# A page layout far taller than wide: no slide can be drawn.
odp(P("torre.odp"), ["Texto de la torre"], width="1cm", height="500cm")

# --- presentations written by hand ------------------------------------------
def pptx(path, slides, cx=9144000, cy=6858000, backslash=False):
    z = zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED)
    z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr("ppt/presentation.xml",
               '<p:presentation xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main">'
               '<p:sldSz cx="%d" cy="%d"/></p:presentation>' % (cx, cy))
    for number, colour, text in slides:
        name = "ppt/slides/slide%d.xml" % number
        if backslash:
            name = name.replace("/", "\\")
        z.writestr(name,
            '<p:sld xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" '
            'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><p:cSld>'
            '<p:bg><p:bgPr><a:solidFill><a:srgbClr val="%s"/></a:solidFill></p:bgPr></p:bg><p:spTree>'
            '<p:sp><p:spPr><a:xfrm><a:off x="457200" y="457200"/><a:ext cx="8000000" cy="1500000"/></a:xfrm></p:spPr>'
            '<p:txBody><a:p><a:r><a:rPr sz="4000"/><a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>'
            '</p:spTree></p:cSld></p:sld>' % (colour, text))
    z.close()

pptx(P("orden.pptx"), [(2, "00C000", "Dos"), (10, "0000FF", "Diez"), (1, "FF0000", "Uno")])
pptx(P("barras.pptx"), [(1, "FF0000", "Uno")], backslash=True)
pptx(P("treinta-y-una.pptx"), [(i, "808080", "Diapositiva %d" % i) for i in range(1, 32)])
pptx(P("mil.pptx"), [(i, "808080", "D%d" % i) for i in range(1, 1251)])
# Nine times as high as wide: only a few slides fit the strip.
pptx(P("alta.pptx"), [(i, "FF8000", "A%d" % i) for i in range(1, 31)], cx=1000000, cy=9000000)
# A slide size that no picture could hold.
pptx(P("aguja.pptx"), [(1, "FF8000", "X")], cx=1, cy=2000000000)

def vsdx(path, pages, folder="visio/pages/page%d.xml"):
    z = zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED)
    for number, lines in pages:
        body = "".join("<Shape><Text><t>%s</t></Text></Shape>" % escape(l) for l in lines)
        z.writestr(folder % number, '<PageContents xmlns="http://schemas.microsoft.com/office/visio/2012/main">'
                   '<Shapes>%s</Shapes></PageContents>' % body)
    z.close()

vsdx(P("plano.vsdx"), [(1, ["Entrada", "Pasillo"]), (2, []), (3, ["Cocina <&>"])])
vsdx(P("mayusculas.vsdx"), [(1, ["Oculto"])], folder="Visio/Pages/Page%d.xml")

# --- archives ---------------------------------------------------------------
with zipfile.ZipFile(P("fotos.zip"), "w") as z:
    z.writestr("vacaciones/playa.jpg", b"x")
    z.writestr("notas.txt", b"y")
with zipfile.ZipFile(P("herramienta.jar"), "w") as z:
    z.writestr("META-INF/MANIFEST.MF", b"Manifest-Version: 1.0\n")
    z.writestr("org/ejemplo/Principal.class", b"\xca\xfe\xba\xbe")
open(P("vacio.zip"), "wb").write(b"PK\x05\x06" + b"\0" * 18)

def tar(path, mode, names):
    with tarfile.open(path, mode) as t:
        for n in names:
            info = tarfile.TarInfo(n)
            data = b"contenido\n"
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))

tar(P("copia.tar"), "w", ["copia/uno.txt", "copia/dos.txt"])
tar(P("copia.tar.gz"), "w:gz", ["comprimido/tres.txt"])
tar(P("-v.tar"), "w", ["guion/cuatro.txt"])
# A listing of 6144 lines of 100 bytes: 600 KiB.
tar(P("larga.tar"), "w", ["%05d-" % i + "n" * 93 for i in range(6144)])

def rar(path, files):
    def header(kind, flags, body):
        rest = struct.pack("<BHH", kind, flags, 7 + len(body)) + body
        return struct.pack("<H", zlib.crc32(rest) & 0xFFFF) + rest
    data = b"Rar!\x1a\x07\x00" + header(0x73, 0, b"\0" * 6)
    for name, content in files:
        n = name.encode()
        body = struct.pack("<IIBIIBBHI", len(content), len(content), 3, zlib.crc32(content), 0x5A210000,
                           20, 0x30, len(n), 0o100644) + n
        data += header(0x74, 0x8000, body) + content
    data += header(0x7B, 0x4000, b"")
    open(path, "wb").write(data)

rar(P("musica.rar"), [("discos/lista.txt", b"uno\n")])

# --- text ---------------------------------------------------------------------
open(P("nota.rtf"), "w").write(r"{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs24 Hola RTF\par Segunda\par}")
open(P("solo-control.rtf"), "w").write(r"{\rtf1\ansi{\fonttbl}\par\b\i0}")

with zipfile.ZipFile(P("solo-cadenas.xlsx"), "w") as z:
    z.writestr("xl/sharedStrings.xml", '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
               '<si><t>Cadena suelta</t></si></sst>')

import wave
with wave.open(P("tono.wav"), "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(8000)
    w.writeframes(b"\0\1" * 800)
