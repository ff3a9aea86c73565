#!/usr/bin/python3
# Makes the conversion tests' source documents and reads converted ones with
# independent readers (python-docx, openpyxl, odfpy, csv, zipfile, PIL),
# printing JSON. Usage: docs.py <command> <path> [more…]
import csv, json, os, sys, zipfile


def out(value):
    print(json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def trimmed(rows):
    for r in rows:
        while r and r[-1] == "":
            r.pop()
    while rows and not rows[-1]:
        rows.pop()
    return rows


def xlsx_grid(path):
    import openpyxl
    ws = openpyxl.load_workbook(path).worksheets[0]
    rows = [["" if v is None else str(v) for v in r] for r in ws.iter_rows(values_only=True)]
    out({"title": ws.title, "rows": trimmed(rows)})


def csv_grid(path):
    with open(path, newline="", encoding="utf-8") as f:
        out(list(csv.reader(f)))


def docx_paragraphs(path):
    import docx
    out([p.text for p in docx.Document(path).paragraphs])


def odt_paragraphs(path):
    from odf.opendocument import load
    from odf import text, teletype
    out([teletype.extractText(p) for p in load(path).getElementsByType(text.P)])


def ods_grid(path):
    from odf.opendocument import load
    from odf import table, text, teletype
    t = load(path).getElementsByType(table.Table)[0]
    rows = []
    for r in t.getElementsByType(table.TableRow):
        rows.append(["\n".join(teletype.extractText(p) for p in c.getElementsByType(text.P))
                     for c in r.getElementsByType(table.TableCell)])
    out({"name": t.getAttribute("name"), "rows": trimmed(rows)})


def first_member(path):
    i = zipfile.ZipFile(path).infolist()[0]
    out([i.filename, i.compress_type])


def image(path):
    from PIL import Image
    with Image.open(path) as im:
        out({"format": im.format, "size": list(im.size), "mode": im.mode,
             "corner": list(im.convert("RGBA").getpixel((0, 0)))})


def ole(path):
    import olefile
    if not olefile.isOleFile(path):
        out({"ole": False})
        return
    with olefile.OleFileIO(path) as f:
        out({"ole": True, "streams": sorted("/".join(e) for e in f.listdir())})


def odp_pages(path):
    from odf.opendocument import load
    from odf import draw
    out(len(load(path).getElementsByType(draw.Page)))


def package(folder, name, members):
    with zipfile.ZipFile(os.path.join(folder, name), "w") as z:
        for n, data in members:
            z.writestr(n, data)


def make_sources(folder):
    import docx
    import openpyxl
    from odf.opendocument import OpenDocumentText
    from odf.text import P
    doc = docx.Document()
    doc.add_paragraph("Primer párrafo con <etiqueta> & más")
    doc.add_paragraph("Segundo")
    t = doc.add_table(rows=1, cols=2)
    t.cell(0, 0).text = "celda A"
    t.cell(0, 1).text = "celda B"
    doc.save(os.path.join(folder, "carta.docx"))
    odt = OpenDocumentText()
    odt.text.addElement(P(text="Línea uno"))
    odt.text.addElement(P(text="Línea dos"))
    odt.save(os.path.join(folder, "nota.odt"))
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Datos"
    ws["A1"] = "nombre"; ws["B1"] = "nota"; ws["D1"] = "lejos"
    ws["A2"] = "Pérez, Ana"; ws["B2"] = 7; ws["C2"] = 'dice "hola"'
    ws["A3"] = "dos\nlíneas"; ws["B3"] = "tab\tdentro"
    ws["A5"] = "tras un hueco"
    ws["B6"].font = openpyxl.styles.Font(bold=True)
    wb.save(os.path.join(folder, "tabla.xlsx"))
    a = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"'

    def slide(*paras):
        body = "".join("<a:p><a:r><a:t>%s</a:t></a:r></a:p>" % p for p in paras)
        return '<p:sld xmlns:p="p" %s><p:txBody>%s</p:txBody></p:sld>' % (a, body)
    package(folder, "charla.pptx", [("ppt/slides/slide10.xml", slide("Décima", "fin")),
                                    ("ppt/slides/slide2.xml", slide()),
                                    ("ppt/slides/slide1.xml", slide("Primera")),
                                    ("ppt/slides/_rels/slide1.xml.rels", "<x/>")])
    package(folder, "plano.vsdx", [
        ("visio/pages/pages.xml", "<Pages/>"),
        ("visio/pages/page1.xml", "<PageContents><Shape><Text>Caja <cp/>uno</Text></Shape></PageContents>"),
        ("visio/pages/page2.xml", "<PageContents/>"),
        ("visio/pages/page3.xml", "<PageContents><Text>Otra</Text><Text>  </Text></PageContents>")])


COMMANDS = {
    "xlsx-grid": xlsx_grid, "csv-grid": csv_grid, "docx-paragraphs": docx_paragraphs,
    "odt-paragraphs": odt_paragraphs, "ods-grid": ods_grid, "first-member": first_member,
    "image": image, "make-sources": make_sources, "ole": ole, "odp-pages": odp_pages,
}

if __name__ == "__main__":
    COMMANDS[sys.argv[1]](*sys.argv[2:])
