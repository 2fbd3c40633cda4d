#!/usr/bin/python3
"""Writes the workbooks the import tests read, into the folder given as the only argument.

The same sheet is saved as .xls (xlwt), .xlsx (openpyxl), .ods (odfpy) and .csv, so the tests
can check that every reader gives the same texts. Besides it: a sheet of more than 1,000 rows,
a sheet whose data starts at C3, password-protected, oversized and damaged workbooks, and
workbooks written record by record with the constructs the writers above never use.
"""

import datetime
import io
import os
import struct
import sys
import zipfile

import openpyxl
import xlwt
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import Style, TableColumnProperties
from odf.table import Table, TableCell, TableRow
from odf.text import P

PONDERI = (2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9)


def cnp(sex, an, luna, zi, judet, numar):
    """A CNP with its right check digit."""
    baza = "%d%02d%02d%02d%02d%03d" % (sex, an % 100, luna, zi, judet, numar)
    rest = sum(int(c) * p for c, p in zip(baza, PONDERI)) % 11
    return baza + str(1 if rest == 10 else rest)


NUME = ["ȘTEFĂNESCU", "POPESCU", "IONESCU", "ȚURCANU", "MUREȘAN", "BĂLAN"]
PRENUME_FETE = ["Ioana Maria", "Ana", "Elena Cristina"]
PRENUME_BAIETI = ["Ion Andrei", "Mihai", "Ștefan Radu"]
ANTET = ["Nr.", "Nume", "Prenume", "CNP", "Nume complet", "Data nasterii", "Media", "Observatii"]


def elevi():
    """The 30 students: one list of cell values per row; the CNP is a number."""
    randuri = []
    for i in range(1, 31):
        sex = (1, 2, 5, 6)[i % 4]
        an = 1995 if sex in (1, 2) else 2003
        luna, zi = (i - 1) % 12 + 1, (i * 7) % 28 + 1
        cod = cnp(sex, an, luna, zi, 12, i)
        nume = NUME[i % len(NUME)]
        prenume = (PRENUME_BAIETI if sex in (1, 5) else PRENUME_FETE)[i % 3]
        media = [9.63, 10, 8.5, 7.25, 9.05][i % 5]
        observatii = ["", "Bursier; \"merit\"", "Transferat", ""][i % 4]
        randuri.append([i, nume, prenume, int(cod), nume + " " + prenume,
                        datetime.date(an, luna, zi), media, observatii])
    return randuri


# The row under the students: a 14-digit number and an error value, neither of them a CNP.
RAND_FARA_CNP = [None, "Total", None, 12345678901234, None, None, None, "#DIV/0!"]

ALTA_FOAIE = [["Elev", "CNP"], ["Ana Pop", cnp(2, 1995, 1, 2, 12, 901)]]


def text_csv(valoare):
    if valoare is None:
        return ""
    if isinstance(valoare, datetime.date):
        return valoare.strftime("%d.%m.%Y")
    if isinstance(valoare, float):
        return ("%g" % valoare).replace(".", ",")
    if valoare == "#DIV/0!":
        return "#Eroare"
    return str(valoare)


def scrie_csv(cale, randuri, separator=";", codare="utf-8-sig"):
    with open(cale, "w", encoding=codare, newline="") as f:
        for rand in randuri:
            campuri = []
            for valoare in rand:
                text = text_csv(valoare)
                if separator in text or '"' in text or "\n" in text:
                    text = '"' + text.replace('"', '""') + '"'
                campuri.append(text)
            f.write(separator.join(campuri) + "\r\n")


def scrie_xls(cale, foi):
    carte = xlwt.Workbook(encoding="utf-8")
    data = xlwt.easyxf(num_format_str="DD.MM.YYYY")
    for nume, randuri in foi:
        foaie = carte.add_sheet(nume)
        for r, rand in enumerate(randuri):
            for c, valoare in enumerate(rand):
                if valoare is None:
                    continue
                if valoare == "#DIV/0!":
                    foaie.row(r).set_cell_error(c, valoare)
                elif isinstance(valoare, datetime.date):
                    foaie.write(r, c, valoare, data)
                else:
                    foaie.write(r, c, valoare)
    carte.save(cale)


def scrie_xlsx(cale, foi):
    carte = openpyxl.Workbook()
    carte.remove(carte.active)
    for nume, randuri in foi:
        foaie = carte.create_sheet(nume)
        for r, rand in enumerate(randuri):
            for c, valoare in enumerate(rand):
                if valoare is None:
                    continue
                celula = foaie.cell(row=r + 1, column=c + 1, value=valoare)
                if isinstance(valoare, datetime.date):
                    celula.number_format = "dd.mm.yyyy"
    carte.save(cale)


def celula_ods(valoare):
    if valoare is None:
        return TableCell()
    if isinstance(valoare, datetime.date):
        celula = TableCell(valuetype="date", datevalue=valoare.isoformat())
        celula.addElement(P(text=valoare.strftime("%d.%m.%Y")))
    elif isinstance(valoare, (int, float)):
        celula = TableCell(valuetype="float", value=repr(valoare))
        celula.addElement(P(text=str(valoare)))
    else:
        text = "#Eroare" if valoare == "#DIV/0!" else valoare
        celula = TableCell(valuetype="string")
        celula.addElement(P(text=text))
    return celula


def scrie_ods(cale, foi):
    carte = OpenDocumentSpreadsheet()
    for nume, randuri in foi:
        tabel = Table(name=nume)
        for rand in randuri:
            tr = TableRow()
            for valoare in rand:
                tr.addElement(celula_ods(valoare))
            tabel.addElement(tr)
        carte.spreadsheet.addElement(tabel)
    carte.save(cale)


def scrie_toate(dosar, nume, foi):
    scrie_xls(os.path.join(dosar, nume + ".xls"), foi)
    scrie_xlsx(os.path.join(dosar, nume + ".xlsx"), foi)
    scrie_ods(os.path.join(dosar, nume + ".ods"), foi)
    scrie_csv(os.path.join(dosar, nume + ".csv"), foi[0][1])


def parola_xls(dosar):
    """An .xls whose globals carry a FILEPASS record: the workbook is encrypted."""
    date = bytearray(open(os.path.join(dosar, "elevi.xls"), "rb").read())
    # WINDOWPROTECT (0x19, two bytes) becomes FILEPASS (0x2F) of the same size.
    i = date.find(b"\x19\x00\x02\x00\x00\x00")
    assert i > 0
    date[i:i + 2] = b"\x2f\x00"
    open(os.path.join(dosar, "parola.xls"), "wb").write(date)


def parola_xlsx(dosar):
    """What a spreadsheet program saves for a password-protected .xlsx: an OLE container with
    an EncryptedPackage stream (here the workbook stream of an .xls renamed)."""
    date = bytearray(open(os.path.join(dosar, "elevi.xls"), "rb").read())
    vechi = "Workbook".encode("utf-16-le")
    i = date.find(vechi + b"\x00\x00")
    assert i > 0
    nou = "EncryptedPackage".encode("utf-16-le") + b"\x00\x00"
    date[i:i + 64] = nou + bytes(64 - len(nou))
    struct.pack_into("<H", date, i + 64, len(nou))
    open(os.path.join(dosar, "parola.xlsx"), "wb").write(date)


def parola_ods(dosar):
    """An .ods whose content.xml the manifest declares encrypted."""
    with zipfile.ZipFile(os.path.join(dosar, "parola.ods"), "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("META-INF/manifest.xml", """<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml" manifest:size="4000">
  <manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">
   <manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="AAAA"/>
   <manifest:key-derivation manifest:key-derivation-name="PBKDF2" manifest:iteration-count="1024" manifest:salt="AAAA"/>
  </manifest:encryption-data>
 </manifest:file-entry>
</manifest:manifest>""")
        z.writestr("content.xml", bytes(range(256)) * 16, compress_type=zipfile.ZIP_DEFLATED)


def bomba_xlsx(dosar):
    """An .xlsx whose sheet unpacks to 100 MiB (blanks inside the XML): a few hundred KiB."""
    sursa = zipfile.ZipFile(os.path.join(dosar, "elevi.xlsx"))
    with zipfile.ZipFile(os.path.join(dosar, "bomba.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        for info in sursa.infolist():
            date = sursa.read(info.filename)
            if info.filename == "xl/worksheets/sheet1.xml":
                i = date.index(b"<sheetData>")
                date = date[:i] + b" " * (100 << 20) + date[i:]
            z.writestr(info.filename, date)


def dimensiuni_xls(dosar):
    """An .xls that declares more rows than the format allows."""
    date = bytearray(open(os.path.join(dosar, "elevi.xls"), "rb").read())
    i = date.find(b"\x00\x02\x0e\x00")
    assert i > 0
    struct.pack_into("<IIHH", date, i + 4, 0, 0xFFFFFF00, 0, 0xFF00)
    open(os.path.join(dosar, "dimensiuni.xls"), "wb").write(date)


def repetari_ods(dosar):
    """An .ods whose one written row stands for two billion rows of 16,384 equal cells."""
    carte = OpenDocumentSpreadsheet()
    tabel = Table(name="Repetat")
    rand = TableRow(numberrowsrepeated=2000000000)
    celula = TableCell(valuetype="string", numbercolumnsrepeated=16384)
    celula.addElement(P(text="1950101123456"))
    rand.addElement(celula)
    tabel.addElement(rand)
    carte.spreadsheet.addElement(tabel)
    carte.save(os.path.join(dosar, "repetari.ods"))


BRUT_XLSX = {
    "[Content_Types].xml": """<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>""",
    "_rels/.rels": """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
 <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>""",
    "xl/workbook.xml": """<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
 <workbookPr date1904="1"/>
 <sheets><sheet name="Brut" sheetId="1" r:id="rId1"/><sheet name="Ascunsa" sheetId="2" state="hidden" r:id="rId4"/></sheets>
</workbook>""",
    "xl/_rels/workbook.xml.rels": """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
 <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
 <Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
 <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>
 <Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>""",
    "xl/sharedStrings.xml": """<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
 <si><t>Simplu</t></si>
 <si><r><t>Bo</t></r><r><rPr><b/></rPr><t xml:space="preserve">ld text</t></r><rPh sb="0" eb="1"><t>FONETIC</t></rPh></si>
 <si><t>A_x0009_B</t></si>
</sst>""",
    "xl/styles.xml": """<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <numFmts count="3">
  <numFmt numFmtId="164" formatCode="dd/mm/yyyy hh:mm"/>
  <numFmt numFmtId="165" formatCode="&quot;zi&quot; 0"/>
  <numFmt numFmtId="166" formatCode="[Red]0.00"/>
 </numFmts>
 <cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
 <cellXfs count="6">
  <xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="20"/><xf numFmtId="166"/>
 </cellXfs>
</styleSheet>""",
    "xl/worksheets/sheet1.xml": """<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <dimension ref="A1:XFD1048576"/>
 <sheetData>
  <row r="1">
   <c t="s"><v>0</v></c>
   <c t="s"><v>1</v></c>
   <c t="inlineStr"><is><t>Inline</t></is></c>
   <c t="b"><v>1</v></c>
   <c t="e"><v>#N/A</v></c>
   <c t="str"><f>A1</f><v>formula text</v></c>
   <c s="1"><v>1</v></c>
   <c s="2"><v>0.5</v></c>
   <c s="3"><v>7</v></c>
   <c s="4"><v>0.75</v></c>
   <c s="5"><v>-1.5</v></c>
   <c t="s"><v>99</v></c>
   <c><v>1234567890123</v></c>
   <c><v>abc</v></c>
   <c t="s"><v>2</v></c>
  </row>
  <row r="3"><c r="B3"><v>5</v></c><c><v>6</v></c></row>
 </sheetData>
</worksheet>""",
    "xl/worksheets/sheet2.xml": """<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
 <row r="2"><c r="C2" t="inlineStr"><is><t>doi</t></is></c></row>
</sheetData></worksheet>""",
}

BRUT_ODS = """<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"
 office:version="1.2"><office:body><office:spreadsheet>
 <table:table table:name="Brut">
  <table:table-column table:number-columns-repeated="9"/>
  <table:table-header-rows><table:table-row>
   <table:table-cell office:value-type="string"><text:p>A<text:s text:c="3"/>B</text:p></table:table-cell>
   <table:table-cell office:value-type="string"><text:p>L1</text:p><text:p>L2</text:p></table:table-cell>
   <table:table-cell office:value-type="string"><text:p>x<text:span>y</text:span></text:p></table:table-cell>
   <table:table-cell office:value-type="string"><office:annotation><text:p>comentariu</text:p></office:annotation><text:p>vizibil</text:p></table:table-cell>
   <table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>ADEVARAT</text:p></table:table-cell>
   <table:table-cell office:value-type="percentage" office:value="0.25"><text:p>25%</text:p></table:table-cell>
   <table:table-cell office:value-type="time" office:time-value="PT13H45M00S"><text:p>13:45</text:p></table:table-cell>
   <table:table-cell office:value-type="string" calcext:value-type="error"><text:p>#DIV/0!</text:p></table:table-cell>
   <table:table-cell office:value-type="date" office:date-value="2009-06-15T08:30:00"><text:p>15.06.09</text:p></table:table-cell>
  </table:table-row></table:table-header-rows>
  <table:table-row-group><table:table-row>
   <table:table-cell table:number-columns-repeated="3" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
   <table:covered-table-cell/>
   <table:table-cell office:value-type="float" office:value="1950101123456"><text:p>1,95E+12</text:p></table:table-cell>
  </table:table-row></table:table-row-group>
  <table:table-row table:number-rows-repeated="2"><table:table-cell office:value-type="string"><text:p>r</text:p></table:table-cell></table:table-row>
  <table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
 </table:table>
 <table:table table:name="Doi"/>
</office:spreadsheet></office:body></office:document-content>"""


def brute(dosar):
    """Workbooks written part by part, with the constructs the writers above never use."""
    with zipfile.ZipFile(os.path.join(dosar, "brut.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        for nume, continut in BRUT_XLSX.items():
            z.writestr(nume, continut)
    with zipfile.ZipFile(os.path.join(dosar, "brut.ods"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", BRUT_ODS)


def limite_xml(dosar):
    """Parts small on disk that would cost much memory to read: elements nested a thousand
    levels deep in an .xlsx sheet, an .ods cell of forty thousand spaces written as counts, and
    an .ods of 10,001 sheets."""
    with zipfile.ZipFile(os.path.join(dosar, "adanc.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        for nume, continut in BRUT_XLSX.items():
            if nume == "xl/worksheets/sheet1.xml":
                continut = continut.replace("<sheetData>",
                                            "<sheetData>" + "<x>" * 1000 + "</x>" * 1000)
            z.writestr(nume, continut)
    spatii = '<text:s text:c="1000"/>' * 40
    with zipfile.ZipFile(os.path.join(dosar, "spatii.ods"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", BRUT_ODS.replace("<text:p>L1</text:p>",
                                                   "<text:p>" + spatii + "</text:p>"))
    with zipfile.ZipFile(os.path.join(dosar, "foi_multe.ods"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", BRUT_ODS.replace('<table:table table:name="Doi"/>',
                                                   '<table:table table:name="F"/>' * 10000))


# ---------------------------------------------------------------------------------------------
# Compound files and BIFF records written by hand.

SFARSIT_LANT = 0xFFFFFFFE
SECTOR_LIBER = 0xFFFFFFFF
SECTOR_TABELA = 0xFFFFFFFD


def compus(fluxuri, putere=9):
    """An OLE compound file holding the given (name, bytes) streams in its root; streams under
    4096 bytes go to the mini stream, as the format wants."""
    marime = 1 << putere
    sectoare = []
    tabela = []

    def lant(date):
        if not date:
            return SFARSIT_LANT
        date += bytes(-len(date) % marime)
        primul = len(sectoare)
        n = len(date) // marime
        for i in range(n):
            sectoare.append(date[i * marime:(i + 1) * marime])
            tabela.append(primul + i + 1 if i + 1 < n else SFARSIT_LANT)
        return primul

    mini = b""
    tabela_mini = []
    intrari = []
    for nume, date in fluxuri:
        if len(date) >= 4096:
            intrari.append((nume, 2, lant(date), len(date)))
            continue
        n = (len(date) + 63) // 64
        primul = len(mini) // 64 if n else SFARSIT_LANT
        for i in range(n):
            tabela_mini.append(primul + i + 1 if i + 1 < n else SFARSIT_LANT)
        mini += date + bytes(-len(date) % 64)
        intrari.append((nume, 2, primul, len(date)))
    radacina = ("Root Entry", 5, lant(mini), len(mini))
    tabela_mini_date = b"".join(struct.pack("<I", x) for x in tabela_mini)
    primul_mini = lant(tabela_mini_date + b"\xff" * (-len(tabela_mini_date) % marime))
    sectoare_mini = (len(tabela_mini_date) + marime - 1) // marime

    director = b""
    toate = [radacina] + intrari
    for i, (nume, tip, primul, lungime) in enumerate(toate):
        text = nume.encode("utf-16-le") + b"\0\0"
        dreapta = i + 1 if 0 < i < len(toate) - 1 else SECTOR_LIBER
        copil = 1 if i == 0 and len(toate) > 1 else SECTOR_LIBER
        director += (text + bytes(64 - len(text)) +
                     struct.pack("<HBBIII", len(text), tip, 1, SECTOR_LIBER, dreapta, copil) +
                     bytes(36) + struct.pack("<IQ", primul, lungime))
    primul_director = lant(director)

    # The table's own sectors go last; they must cover themselves too.
    pe_sector = marime // 4
    n_tabela = 1
    while len(sectoare) + n_tabela > n_tabela * pe_sector:
        n_tabela += 1
    assert n_tabela <= 109
    sectoare_tabela = list(range(len(sectoare), len(sectoare) + n_tabela))
    tabela += [SECTOR_TABELA] * n_tabela
    tabela += [SECTOR_LIBER] * (n_tabela * pe_sector - len(tabela))
    date_tabela = b"".join(struct.pack("<I", x) for x in tabela)
    for i in range(n_tabela):
        sectoare.append(date_tabela[i * marime:(i + 1) * marime])

    antet = (b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(16) +
             struct.pack("<HHHHH", 0x3E, 3 if putere == 9 else 4, 0xFFFE, putere, 6) + bytes(6) +
             struct.pack("<IIIIIIIII", 0, n_tabela, primul_director, 0, 4096, primul_mini,
                         sectoare_mini, SFARSIT_LANT, 0) +
             b"".join(struct.pack("<I", x) for x in sectoare_tabela) +
             b"\xff" * 4 * (109 - n_tabela))
    return antet + bytes(marime - len(antet)) + b"".join(sectoare)


def rec(tip, date):
    return struct.pack("<HH", tip, len(date)) + date


def text8(text, lungime="<H"):
    """A BIFF8 text: its length, the options byte and the characters, in one byte each when
    they allow it."""
    try:
        caractere, optiuni = text.encode("latin-1"), 0
    except UnicodeEncodeError:
        caractere, optiuni = text.encode("utf-16-le"), 1
    return struct.pack(lungime + "B", len(text), optiuni) + caractere


def celula(tip, rand, coloana, date, xf=0):
    return rec(tip, struct.pack("<HHH", rand, coloana, xf) + date)


def rk_intreg(valoare, sutimi=False):
    return struct.pack("<i", (valoare << 2) | 2 | (1 if sutimi else 0))


def rk_real(valoare):
    return struct.pack("<I", struct.unpack("<Q", struct.pack("<d", valoare))[0] >> 32)


def formula(rand, coloana, rezultat, xf=0):
    return celula(0x0006, rand, coloana, rezultat + struct.pack("<HI", 0, 0) + b"\x00\x00", xf)


def registru(globale, foi):
    """A workbook stream: the globals, then each (BOUNDSHEET data after the position, records)
    sheet, the positions filled in."""
    bof = rec(0x0809, struct.pack("<HHHHII", 0x0600, 5, 0, 1997, 0, 6))
    fara_foi = bof + globale + b"".join(rec(0x0085, bytes(4) + antet) for antet, _ in foi) + \
        rec(0x000A, b"")
    pozitie = len(fara_foi)
    intrari = b""
    for antet, inregistrari in foi:
        intrari += rec(0x0085, struct.pack("<I", pozitie) + antet)
        pozitie += len(inregistrari)
    return bof + globale + intrari + rec(0x000A, b"") + b"".join(r for _, r in foi)


def brut_xls(dosar):
    """A BIFF8 workbook with every kind of cell record, texts of the shared table split over
    CONTINUE records, the 1904 date system, and a chart inside the sheet; small enough to live
    in the mini stream."""
    texte = [struct.pack("<II", 6, 5), text8("Simplu"),
             # Formatting runs and phonetic data, skipped.
             struct.pack("<HBHI", 9, 0x0C, 1, 4) + b"Bold text" + bytes(4) + b"FONE"]
    # "Ion Ștefan": four characters of one byte here, six of two in the CONTINUE.
    sst = b"".join(texte) + struct.pack("<HB", 10, 0) + b"Ion "
    continuari = [b"\x01" + "Ștefan".encode("utf-16-le"),
                  # A text that starts a record starts without an options byte; its runs go on
                  # in the next record.
                  struct.pack("<HBH", 3, 0x08, 2) + b"abc" + bytes(4),
                  bytes(4) + text8("ultim")]
    globale = (rec(0x0042, struct.pack("<H", 1200)) + rec(0x0022, struct.pack("<H", 1)) +
               rec(0x041E, struct.pack("<H", 164) + text8("dd/mm/yyyy hh:mm")) +
               rec(0x041E, struct.pack("<H", 165) + text8('"zi" 0')) +
               b"".join(rec(0x00E0, struct.pack("<HH", 0, f) + bytes(16))
                        for f in (0, 14, 164, 165, 20)) +
               rec(0x00FC, sst) + b"".join(rec(0x003C, c) for c in continuari))
    foaie = b"".join([
        rec(0x0809, struct.pack("<HHHHII", 0x0600, 0x10, 0, 1997, 0, 6)),
        rec(0x0200, struct.pack("<IIHHH", 0, 3, 0, 18, 0)),
        celula(0x00FD, 0, 0, struct.pack("<I", 0)),
        celula(0x00FD, 0, 1, struct.pack("<I", 1)),
        celula(0x00FD, 0, 2, struct.pack("<I", 2)),
        celula(0x0204, 0, 3, text8("Țară")),
        celula(0x0205, 0, 4, b"\x01\x00"),
        celula(0x0205, 0, 5, b"\x07\x01"),
        formula(0, 6, b"\x00" * 6 + b"\xff\xff"),
        rec(0x0207, struct.pack("<HB", 12, 0) + b"formula "),
        rec(0x003C, b"\x01" + "text".encode("utf-16-le")),
        celula(0x0203, 0, 7, struct.pack("<d", 1.0), xf=1),
        celula(0x027E, 0, 8, rk_real(0.5), xf=2),
        rec(0x00BD, struct.pack("<HH", 0, 9) + struct.pack("<H", 3) + rk_intreg(7) +
            struct.pack("<H", 4) + rk_real(0.75) + struct.pack("<H", 0) +
            rk_intreg(-150, sutimi=True) + struct.pack("<H", 11)),
        celula(0x00FD, 0, 12, struct.pack("<I", 99)),
        celula(0x0203, 0, 13, struct.pack("<d", 1234567890123.0)),
        formula(0, 14, b"\x01\x00\x01\x00\x00\x00\xff\xff"),
        formula(0, 15, b"\x02\x00\x07\x00\x00\x00\xff\xff"),
        formula(0, 16, struct.pack("<d", 2.5)),
        formula(0, 17, b"\x03\x00\x00\x00\x00\x00\xff\xff"),
        celula(0x00FD, 2, 0, struct.pack("<I", 3)),
        celula(0x00FD, 2, 1, struct.pack("<I", 4)),
        # A chart on the sheet: its records are not the sheet's cells.
        rec(0x0809, struct.pack("<HHHHII", 0x0600, 0x20, 0, 1997, 0, 6)),
        celula(0x0203, 5, 5, struct.pack("<d", 99.0)),
        rec(0x000A, b""),
        celula(0x0203, 2, 2, struct.pack("<d", 6.0)),
        rec(0x000A, b"")])
    ascunsa = (rec(0x0809, struct.pack("<HHHHII", 0x0600, 0x10, 0, 1997, 0, 6)) +
               celula(0x0204, 1, 2, text8("doi")) + rec(0x000A, b""))
    flux = registru(globale, [(b"\x00\x00" + text8("Brut", "<B"), foaie),
                              (b"\x01\x00" + text8("Ascunsă", "<B"), ascunsa)])
    open(os.path.join(dosar, "brut.xls"), "wb").write(compus([("Workbook", flux)]))


def biff5_xls(dosar):
    """An Excel 5.0/95 workbook (BIFF5, a "Book" stream) in code page 1250, in a compound file
    of 4096-byte sectors."""
    def text_octeti(text, lungime="<B"):
        octeti = text.encode("cp1250")
        return struct.pack(lungime, len(octeti)) + octeti
    bof = rec(0x0809, struct.pack("<HHHH", 0x0500, 5, 0, 1995))
    globale = (rec(0x0042, struct.pack("<H", 1250)) +
               rec(0x041E, struct.pack("<H", 164) + text_octeti("dd.mm.yyyy")) +
               b"".join(rec(0x00E0, struct.pack("<HH", 0, f) + bytes(12)) for f in (0, 164)))
    foaie = b"".join([
        rec(0x0809, struct.pack("<HHHH", 0x0500, 0x10, 0, 1995)),
        rec(0x0200, struct.pack("<HHHHH", 0, 2, 0, 3, 0)),
        celula(0x0204, 0, 0, text_octeti("Ştefănescu Ion", "<H")),
        celula(0x0203, 0, 1, struct.pack("<d", 1950101123456.0)),
        celula(0x0203, 0, 2, struct.pack("<d", 35000.0), xf=1),
        rec(0x000A, b"")])
    foaie_antet = b"\x00\x00" + text_octeti("Clasă")
    inainte = bof + globale + rec(0x0085, bytes(4) + foaie_antet) + rec(0x000A, b"")
    flux = (bof + globale + rec(0x0085, struct.pack("<I", len(inainte)) + foaie_antet) +
            rec(0x000A, b"") + foaie)
    # Padded past the mini stream's limit, as spreadsheet programs do.
    flux += bytes(max(0, 4096 - len(flux)))
    open(os.path.join(dosar, "biff5.xls"), "wb").write(compus([("Book", flux)], putere=12))


def stricate_xls(dosar):
    """Compound files damaged where a careless reader would read outside the file or loop."""
    date = bytes(open(os.path.join(dosar, "elevi.xls"), "rb").read())
    marime = 1 << struct.unpack_from("<H", date, 30)[0]
    director = (struct.unpack_from("<I", date, 48)[0] + 1) * marime

    # The name of the workbook's directory entry claims 5,632 bytes of its 64.
    nume = bytearray(date)
    i = nume.find("Workbook".encode("utf-16-le") + b"\0\0", director)
    assert i > 0
    struct.pack_into("<H", nume, i + 64, 0x1600)
    open(os.path.join(dosar, "nume_lung.xls"), "wb").write(nume)

    # The directory's chain points back to itself.
    cerc = bytearray(date)
    sector_tabela = struct.unpack_from("<I", date, 76)[0]
    sector_director = struct.unpack_from("<I", date, 48)[0]
    struct.pack_into("<I", cerc, (sector_tabela + 1) * marime + 4 * sector_director,
                     sector_director)
    open(os.path.join(dosar, "cerc.xls"), "wb").write(cerc)

    # A shared table that declares two thousand million texts.
    texte = bytearray(date)
    i = texte.find(b"\xfc\x00")
    assert i > 0
    struct.pack_into("<I", texte, i + 8, 2000000000)
    open(os.path.join(dosar, "texte_multe.xls"), "wb").write(texte)


def main():
    dosar = sys.argv[1]
    os.makedirs(dosar, exist_ok=True)
    randuri = [ANTET] + elevi() + [RAND_FARA_CNP]
    scrie_toate(dosar, "elevi", [("Elevi", randuri), ("Clasa a X-a B", ALTA_FOAIE)])

    mare = [["CNP", "Nume"]] + [[cnp(1, 1995, 1, 1, 12, i % 1000) if i < 1000 else
                                 cnp(2, 1996, 1, 1, 13, i % 1000), "Elev %d" % i]
                                for i in range(1005)]
    scrie_toate(dosar, "mare", [("Mare", mare)])

    afara = [[], [], [None, None, "Nume", "CNP"], [None, None, "Ion", cnp(1, 1995, 2, 3, 12, 1)]]
    scrie_toate(dosar, "a1_afara", [("Afara", afara)])

    parola_xls(dosar)
    parola_xlsx(dosar)
    parola_ods(dosar)
    bomba_xlsx(dosar)
    dimensiuni_xls(dosar)
    repetari_ods(dosar)
    brute(dosar)
    limite_xml(dosar)
    brut_xls(dosar)
    biff5_xls(dosar)
    stricate_xls(dosar)


if __name__ == "__main__":
    main()
