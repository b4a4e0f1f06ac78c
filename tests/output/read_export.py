"""Reads an exported file with a real reader and prints what it holds as JSON.

Usage: read_export.py FORMAT PATH
Output: {"sheets": [{"name", "rows", ...}], ...}; numbers stay numbers, empty cells are null.
"""
import csv
import json
import sys


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                row.append(None if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) else cell.value)
            rows.append(row)
        bold = []
        if sheet.nrows:
            for c in range(sheet.ncols):
                xf = book.xf_list[sheet.cell_xf_index(0, c)]
                bold.append(bool(book.font_list[xf.font_index].bold))
        sheets.append({"name": sheet.name, "rows": rows, "captionBold": bold})
    return {"sheets": sheets}


def read_xlsx(path):
    import openpyxl
    from openpyxl.utils.escape import unescape
    # Values as a spreadsheet program shows them (a formula's cached value), and the formulas.
    book = openpyxl.load_workbook(path, data_only=True)
    formulas = openpyxl.load_workbook(path)
    sheets = []
    for sheet, formula_sheet in zip(book.worksheets, formulas.worksheets):
        rows = []
        links = {}
        for row in formula_sheet.iter_rows():
            for cell in row:
                if isinstance(cell.value, str) and cell.value.startswith("=HYPERLINK("):
                    links[cell.coordinate] = cell.value
        for row in sheet.iter_rows():
            # The file escapes control characters as _xHHHH_, as the format says; this
            # version of the reader leaves undoing that to its caller.
            rows.append([unescape(cell.value) if isinstance(cell.value, str) else cell.value for cell in row])
        sheets.append({
            "name": sheet.title,
            "rows": rows,
            "captionBold": [bool(cell.font.b) for cell in sheet[1]] if sheet.max_row else [],
            "freeze": sheet.freeze_panes,
            "autoFilter": sheet.auto_filter.ref,
            "links": links,
            "formulaCells": [cell.coordinate for row in formula_sheet.iter_rows() for cell in row
                             if cell.data_type == "f"],
            "widths": [sheet.column_dimensions[openpyxl.utils.get_column_letter(c + 1)].width
                       for c in range(sheet.max_column)],
        })
    return {"sheets": sheets}


def read_csv(path):
    with open(path, "rb") as f:
        raw = f.read()
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f, strict=True))
    return {"bom": raw.startswith(b"\xef\xbb\xbf"), "crlf": raw.count(b"\r\n"),
            "sheets": [{"rows": rows}]}


def read_json(path):
    with open(path, "rb") as f:
        raw = f.read()
    return {"bom": raw.startswith(b"\xef\xbb\xbf"), "records": json.loads(raw.decode("utf-8")),
            "keys": [list(o.keys()) for o in json.loads(raw.decode("utf-8"))]}


def read_txt(path):
    with open(path, "rb") as f:
        raw = f.read()
    bom = raw.startswith(b"\xef\xbb\xbf")
    text = raw.decode("utf-8-sig")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return {"bom": bom, "bareLf": text.replace("\r\n", "").count("\n"),
            "sheets": [{"rows": [line.split("\t") for line in lines]}]}


def read_html(path):
    import html5lib
    with open(path, "rb") as f:
        raw = f.read()
    # A strict parser raises on any parse error, so the page must be valid HTML5 syntax.
    document = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(raw)
    rows = []
    links = []
    groups = []
    for tr in document.iter("tr"):
        cells = [cell for cell in tr if cell.tag in ("td", "th")]
        rows.append(["".join(cell.itertext()) for cell in cells])
        if tr.get("class") == "group":
            groups.append(len(rows) - 1)
        for cell in cells:
            for a in cell.iter("a"):
                links.append([a.get("href"), "".join(a.itertext())])
    title = document.find("head/title")
    return {"title": title.text if title is not None else None, "doctype": raw.lstrip().lower().startswith(b"<!doctype html>"),
            "sheets": [{"rows": rows}], "links": links, "groupRows": groups}


def read_cfb(path):
    import hashlib
    from xlrd import compdoc
    with open(path, "rb") as f:
        stream = compdoc.CompDoc(f.read(), logfile=sys.stderr).get_named_stream("Workbook")
    return {"size": len(stream), "sha1": hashlib.sha1(stream).hexdigest()}


READERS = {"cfb": read_cfb, "xls": read_xls, "xlsx": read_xlsx, "csv": read_csv, "json": read_json, "txt": read_txt,
           "html": read_html}

if __name__ == "__main__":
    json.dump(READERS[sys.argv[1]](sys.argv[2]), sys.stdout, ensure_ascii=True)
